// The engine console without its window: lines of the console's input
// language run one after the other.
#include <iostream>

#include "chargement.h"
#include "commandes.h"
#include "console.h"
#include "console_ligne.h"
#include "encodage.h"
#include "sortie.h"

namespace {

// Console lines on standard output as they come; the errors the console
// swallows on standard error.
class ConsoleSortie : public InterfaceConsole {
public:
  void ecrireLigne(const std::string& ligne) override { ecrireSortie(ligne + "\n"); }
  void signalerErreur(const std::string& message) override { ecrireErreur(message); }
};

} // namespace

int commandeConsole(const Arguments& arguments) {
  size_t i = 0;
  std::string projet;
  for (; i < arguments.size() && arguments[i].rfind("--", 0) == 0; ++i) {
    if (arguments[i] != "--project") return signalerUsage("unknown option: " + arguments[i]);
    if (i + 1 >= arguments.size()) return signalerUsage("--project needs a project file");
    projet = arguments[++i];
  }
  if (!projet.empty() && !ouvrirProjet(projet).reussi()) return sortieEchec;
  ConsoleSortie sortie;
  InterfaceConsole* avant = installerConsole(&sortie);
  if (i < arguments.size()) {
    for (; i < arguments.size(); ++i) executerLigne(arguments[i]);
  } else {
    std::string ligne;
    while (std::getline(std::cin, ligne)) executerLigne(utf8VersWindows1252(ligne));
  }
  installerConsole(avant);
  return sortieReussie;
}
