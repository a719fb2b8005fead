// The engine console without its window: lines of the console's input
// language run one after the other.
#include <iostream>
#include <string>
#include <vector>

#include "erreurs.h"

#include "chargement.h"
#include "commandes.h"
#include "console.h"
#include "console_ligne.h"
#include "encodage.h"
#include "sortie.h"
#include "trace.h"

namespace {

// Console lines on standard output as they come; the errors the console
// swallows on standard error.
class ConsoleSortie : public InterfaceConsole {
public:
  void ecrireLigne(const std::string& ligne) override { ecrireSortie(ligne + "\n"); }
  void signalerErreur(const std::string& message) override { ecrireErreur(message); }
};

// The trace lines of one console line, printed after its result.
class TraceSortie : public InterfaceTrace {
public:
  // Held back until vider, so that trace lines do not mix with the console lines, which are
  // written at once.
  std::vector<std::string> lignes;
  void ecrireLigneTrace(const std::string& ligne) override { lignes.push_back(ligne); }
  // Marks each line with "# " to set it apart from results, then empties the list so that the next
  // console line starts with none.
  void vider() {
    for (const std::string& l : lignes) ecrireSortie("# " + l + "\n");
    lignes.clear();
  }
};

// SETTINGS: "key=value" settings separated by ";", read as the trace window
// reads its edits and dialogs: marques, regles-appariement,
// regles-application, methodes-appariement, methodes-application,
// maxi-lignes, messages (avec or sans). Gives the fault, empty when none.
std::string reglerTrace(const std::string& reglages) {
  // The bound includes the size so that the last piece is handled like the others. With "a=1;b=2",
  // debut goes 0, 4, then 8, which is past the size 7 and ends the loop. A final ";" only yields
  // an empty piece, skipped below.
  size_t debut = 0;
  while (debut <= reglages.size()) {
    size_t fin = reglages.find(';', debut);
    std::string reglage = reglages.substr(debut, fin == std::string::npos ? std::string::npos : fin - debut);
    debut = fin == std::string::npos ? reglages.size() + 1 : fin + 1;
    if (reglage.find_first_not_of(' ') == std::string::npos) continue;
    // Cuts at the first "=", so the value may contain others. The key is compared exactly, spaces
    // included.
    size_t egal = reglage.find('=');
    if (egal == std::string::npos) return "--trace: no '=' in " + reglage;
    std::string cle = reglage.substr(0, egal);
    std::string valeur = utf8VersWindows1252(reglage.substr(egal + 1));
    // The four list settings differ only in the list they fill, so one table serves them; connue
    // then skips the single-value settings below.
    const std::pair<const char*, ListeTrace> listes[] = {
        {"regles-appariement", ListeTrace::reglesAppariement},
        {"regles-application", ListeTrace::reglesApplication},
        {"methodes-appariement", ListeTrace::methodesAppariement},
        {"methodes-application", ListeTrace::methodesApplication}};
    bool connue = false;
    for (const auto& [nom, quelle] : listes)
      if (cle == nom) {
        try {
          reglerListeTrace(quelle, lireListeTrace(valeur));
        } catch (const erreur_gene& e) {
          return "--trace: " + cle + ": " + windows1252VersUtf8(e.message());
        }
        connue = true;
      }
    if (connue) continue;
    std::string affiche;
    if (cle == "marques") {
      if (!reglerMarques(valeur, affiche)) return "--trace: marques: " + reglage.substr(egal + 1);
    } else if (cle == "maxi-lignes") {
      try {
        // std::stoi throws on a text without a leading number or on one out of range, and both
        // exceptions are caught here.
        reglagesTrace.maxiLignes = std::stoi(valeur);
      } catch (const std::exception&) {
        return "--trace: maxi-lignes: " + valeur;
      }
    } else if (cle == "messages") {
      if (valeur != "avec" && valeur != "sans") return "--trace: messages: avec or sans";
      reglagesTrace.avecMessages = valeur == "avec";
    } else {
      // Settings are applied as they are read, so those before a faulty one have already taken
      // effect when the fault is returned.
      return "--trace: unknown setting " + cle;
    }
  }
  return {};
}

} // namespace

int commandeConsole(const Arguments& arguments) {
  size_t i = 0;
  std::string projet;
  std::string trace;
  bool avecTrace = false;
  // Each option takes the next argument as its value, and a repeated option keeps the last one.
  // The first argument without "--" starts the lines to run.
  for (; i < arguments.size() && arguments[i].rfind("--", 0) == 0; ++i) {
    if (arguments[i] != "--project" && arguments[i] != "--trace")
      return signalerUsage("unknown option: " + arguments[i]);
    if (i + 1 >= arguments.size()) return signalerUsage(arguments[i] + " needs a value");
    if (arguments[i] == "--trace") {
      trace = arguments[++i];
      avecTrace = true;
    } else {
      projet = arguments[++i];
    }
  }
  // The project is loaded before the console and trace receivers below are installed, so what the
  // load writes does not pass through them. A failed load ends the command before any line runs.
  if (!projet.empty() && !ouvrirProjet(projet).reussi()) return sortieEchec;
  if (avecTrace) {
    std::string faute = reglerTrace(trace);
    if (!faute.empty()) return signalerUsage(faute);
  }
  ConsoleSortie sortie;
  TraceSortie lignesTrace;
  // The previous receivers are kept and put back at the end, because the new ones are locals that
  // cease to exist when this function returns.
  InterfaceConsole* avant = installerConsole(&sortie);
  InterfaceTrace* traceAvant = installerTrace(&lignesTrace);
  // Runs one line, then prints the trace it left, so each trace follows its own result.
  auto executer = [&](const std::string& ligne) {
    executerLigne(ligne);
    lignesTrace.vider();
  };
  if (i < arguments.size()) {
    for (; i < arguments.size(); ++i) executer(arguments[i]);
  } else {
    // Standard input is read only when no line was given as an argument. Its lines are converted
    // here, whereas the arguments are passed on as they are.
    std::string ligne;
    while (std::getline(std::cin, ligne)) executer(utf8VersWindows1252(ligne));
  }
  installerTrace(traceAvant);
  installerConsole(avant);
  return sortieReussie;
}
