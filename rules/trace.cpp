/*
 * Filters trace lines and delivers them to a receiver and a file. The hooks for rules and methods
 * check their lists first, then build a line and hand it to tracer, which checks the marks and the
 * line limit before ecrire sends it out. Kernel lines reach tracer through the traceNoyau hook, so
 * brancherNoyau has to be called after a change of aucuneMarque. These steps share the settings
 * and the line counter in reglagesTrace.
 */
#include "trace.h"
#include "outils_texte.h"

#include <chrono>
#include <filesystem>
#include <fstream>

#include "dialogues.h"
#include "encodage.h"
#include "erreurs.h"
#include "imprimeur.h"
#include "installation.h"
#include "lecteur.h"
#include "liste.h"
#include "polynomes.h"
#include "raisonnement.h"
#include "symbole.h"
#include "valeurs.h"

ReglagesTrace reglagesTrace;

namespace {

constexpr size_t longueurMaximaleMarque = 8;
constexpr const char* nomFichierTrace = "TraceTAV.txt";

InterfaceTrace* receveur = nullptr;
bool limiteSignalee = false;

// A steady clock suits measuring elapsed time; its value is not a time of day.
long long maintenant() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

Alo* tous() { return symbole("*"); }
Alo* marqueTav() { return symbole("tav"); }

// The test against "*" compares addresses, so it relies on symbole giving the same object for the
// same name. A null list matches nothing.
bool dans(Alo* x, Alo* l) {
  return l != nullptr && (l == tous() || (estListe(l) && membre(x, l) != nullptr));
}

// Gives a reference, so the same choice serves for reading a list and for setting it.
Alo*& champ(ListeTrace quelle) {
  switch (quelle) {
  case ListeTrace::reglesAppariement: return reglagesTrace.reglesAppariement;
  case ListeTrace::reglesApplication: return reglagesTrace.reglesApplication;
  case ListeTrace::methodesAppariement: return reglagesTrace.methodesAppariement;
  default: return reglagesTrace.methodesApplication;
  }
}

// The file is opened in append mode and closed again for each line, so no stream stays open
// between two lines.
void ecrireDansFichier(const std::string& ligne) {
  if (reglagesTrace.fichier.empty()) return;
  std::ofstream f(cheminSysteme(reglagesTrace.fichier), std::ios::binary | std::ios::app);
  f << ligne << "\r\n";
  if (f) return;
  // the window keeps tracing; the file is given up and the user told once
  std::string chemin = reglagesTrace.fichier;
  // Cleared before the dialogue, so that a line traced while it is open does not try the file
  // again and raise a second one.
  reglagesTrace.fichier.clear();
  dialogues().messageSysteme("Erreur d'écriture du fichier trace " + chemin);
}

void ecrire(const std::string& ligne) {
  if (receveur != nullptr) receveur->ecrireLigneTrace(ligne);
  ecrireDansFichier(ligne);
}

// Two spaces per reasoning level: depth 3 gives six.
std::string retrait() { return std::string(static_cast<size_t>(2 * etatRaisonnement.profondeur), ' '); }

// "unif, x" gives the mark "unif"; without a comma the whole line serves as the mark.
void traceNoyauVersTrace(const std::string& ligne) { tracer(ligne.substr(0, ligne.find(',')), ligne); }

// The kernel writes its lines only while some mark is traced: building
// them costs as much as the work they describe.
void brancherNoyau() { traceNoyau = reglagesTrace.aucuneMarque ? nullptr : traceNoyauVersTrace; }

} // namespace

InterfaceTrace* installerTrace(InterfaceTrace* trace) {
  InterfaceTrace* avant = receveur;
  receveur = trace;
  return avant;
}

Alo* lireListeTrace(const std::string& reponse) {
  std::string t = sansBlancsAutour(reponse);
  if (t.empty()) return nullptr;
  if (t == "*") return tous();
  // Only the first character is tested: "R1 R2" becomes "(R1 R2)", while a text that starts with a
  // parenthesis is read as it stands.
  if (t.front() != '(') t = "(" + t + ")";
  Alo* l = lireTexte(t);
  rendrePermanent(l);
  return l;
}

void reglerListeTrace(ListeTrace quelle, Alo* l) {
  champ(quelle) = l;
  if (quelle != ListeTrace::reglesAppariement || l == nullptr || reglagesTrace.toutesMarques ||
      membre(marqueTav(), reglagesTrace.marques) != nullptr)
    return;
  // Put in front, `tav` appears last in texteMarques, since the marks are held in reverse.
  Alo* marques = cons(marqueTav(), reglagesTrace.marques);
  rendrePermanent(marques);
  reglagesTrace.marques = marques;
  // tracer returns at once while aucuneMarque is set, so adding the mark has no effect without
  // this.
  reglagesTrace.aucuneMarque = false;
  brancherNoyau();
}

Alo* listeTrace(ListeTrace quelle) { return champ(quelle); }

bool reglerMarques(const std::string& texte, std::string& texteAffiche) {
  Alo* lu = nullptr;
  try {
    // Read before any setting is touched, so a failure leaves the marks and texteAffiche as they
    // were.
    lu = aplatir(lireTexte("(" + texte + ")"));
  } catch (const erreur_gene&) {
    return false;
  }
  Alo* gardes = nullptr;
  texteAffiche.clear();
  for (Alo* c = lu; estListe(c); c = reste(c))
    if (estSymbole(tete(c)) && versTexteVide(tete(c)).size() <= longueurMaximaleMarque) {
      // "unif eval" is kept as (eval unif), while the text shown keeps the typed order, "unif eval
      // ".
      gardes = cons(tete(c), gardes);
      texteAffiche += versTexteVide(tete(c)) + " ";
    }
  rendrePermanent(gardes);
  reglagesTrace.marques = gardes;
  reglagesTrace.toutesMarques = membre(tous(), gardes) != nullptr;
  // An empty text, or one whose names are all too long, turns the trace off and unhooks the
  // kernel.
  reglagesTrace.aucuneMarque = gardes == nullptr;
  brancherNoyau();
  return true;
}

std::string texteMarques() {
  std::string t;
  // The copy protects the stored marks from whatever inverser does to its argument.
  for (Alo* c = inverser(copylist(reglagesTrace.marques)); estListe(c); c = reste(c))
    t += versTexteVide(tete(c)) + " ";
  return t;
}

void razTrace() {
  reglagesTrace.debut = maintenant();
  reglagesTrace.lignes = 0;
  limiteSignalee = false;
}

bool ouvrirFichierTrace(const std::string& dossier, const std::string& dossierSecours) {
  fermerFichierTrace();
  for (const std::string& d : {dossier, dossierSecours}) {
    if (d.empty()) continue;
    // With an error code a failed creation does not throw; the opening below decides whether the
    // folder will do.
    std::error_code e;
    std::filesystem::create_directories(cheminSysteme(d), e);
    std::string chemin = d + "/" + nomFichierTrace;
    // Opening empties the trace of an earlier run; ecrireDansFichier then only appends.
    std::ofstream f(cheminSysteme(chemin), std::ios::binary | std::ios::trunc);
    if (!f) continue;
    reglagesTrace.fichier = chemin;
    return true;
  }
  return false;
}

void fermerFichierTrace() { reglagesTrace.fichier.clear(); }

void tracer(const std::string& marque, const std::string& ligne) {
  if (reglagesTrace.aucuneMarque) return;
  if (!reglagesTrace.toutesMarques && membre(symbole(marque), reglagesTrace.marques) == nullptr) return;
  if (reglagesTrace.lignes >= reglagesTrace.maxiLignes) {
    // With a limit of 500, the 501st line accepted by the marks triggers this notice and is itself
    // dropped, like those after it. The notice goes straight to ecrire, so it is not counted;
    // razTrace makes it possible again.
    if (!limiteSignalee)
      ecrire("tav, trace arrêtée après " + std::to_string(reglagesTrace.maxiLignes) +
             " lignes (maxi lignes)");
    limiteSignalee = true;
    return;
  }
  ++reglagesTrace.lignes;
  ecrire(ligne);
}

// Either list is enough: the rule or its method. The test comes before the line is built, which
// spares the cost of the text when nothing is traced.
void tracerAppariementRegle(Alo* methode, Alo* regle, Alo* environnements) {
  if (!dans(regle, reglagesTrace.reglesAppariement) && !dans(methode, reglagesTrace.methodesAppariement))
    return;
  tracer("tav", "tav, " + retrait() + "appariement de " + versTexte(regle) + " (" + versTexte(methode) +
                    ") : " + std::to_string(longueur(environnements)) + " instance(s)");
}

void tracerApplicationRegle(Alo* methode, Alo* regle, Alo* resultat) {
  if (!dans(regle, reglagesTrace.reglesApplication) && !dans(methode, reglagesTrace.methodesApplication))
    return;
  tracer("tav", "tav, " + retrait() + "application de " + versTexte(regle) + " (" + versTexte(methode) +
                    ") = " + TexteAffichage(resultat));
}

void tracerEntreeMethode(Alo* methode, Alo* arguments) {
  if (!dans(methode, reglagesTrace.methodesApplication)) return;
  tracer("tav", "tav, " + retrait() + "méthode " + versTexte(methode) + " sur " + TexteAffichage(arguments));
}

void tracerSortieMethode(Alo* methode, Alo* resultat) {
  if (!dans(methode, reglagesTrace.methodesApplication)) return;
  tracer("tav", "tav, " + retrait() + "méthode " + versTexte(methode) + " = " + TexteAffichage(resultat));
}

// No list is consulted here, but the mark `tav` must still be among those traced.
void tracerErreur(const std::string& message) {
  if (reglagesTrace.avecMessages) tracer("tav", "tav, erreur : " + message);
}

void preparerTrace() {
  brancherNoyau();
  fermerTraceCrochet = fermerFichierTrace;
  razTrace();
}
