// Projects: the list of knowledge files and the global macros; the loads
// that the rest of the program asks for.
#include "atomes.h"
#include "base.h"
#include "chemins.h"
#include "console.h"
#include "erreurs.h"
#include "installation.h"
#include "interne_chargement.h"
#include "liste.h"
#include "objet.h"
#include "symboles_predefinis.h"
#include "textes.h"
#include "valeurs.h"

namespace chargement {

namespace {

// Loads knowledge bases, either from a project file that lists the knowledge files and global
// macros, or from file names given directly. The entry points at the end run their steps through
// `charger`, which opens the `Session` where errors are counted and closes the load with its
// report. For a project, `chargerProjetDans` reads the instructions, `chargerFichiersDans` reads
// the files and builds the taxonomy, then the levels are completed. `chargerProjet` relies on the
// name and folder that `ouvrirProjet` stores in `etatConnaissances`, which also makes it the way
// to reload.
const char* const extensionTav = ".tav";

// Ignores case, so "F.TAV" passes. The length test comes first because the subtraction would wrap
// around on a shorter name.
bool finitParTav(const std::string& nom) {
  size_t n = std::string(extensionTav).size();
  return nom.size() >= n && minuscules(nom.substr(nom.size() - n)) == extensionTav;
}

// The companions that a pattern "*x.tav" gives the listed files: fx.tav for
// each f.tav, when it exists.
void ajouterCompagnons(const std::string& dossier, const NomFichier& motif,
                       const std::vector<NomFichier>& fichiers, std::vector<std::string>& chemins) {
  if (!finitParTav(motif.nom)) return compterErreur("fichier avec \"*\" sans \".tav\"", motif.lieu);
  // "*fin.tav" has 8 characters, so 8 - 1 - 4 = 3 are taken from index 1: "fin". The listed file
  // calc.tav then gives calcfin.tav. The first character is dropped unread: the caller must pass a
  // name that begins with "*".
  std::string milieu = motif.nom.substr(1, motif.nom.size() - 1 - std::string(extensionTav).size());
  if (milieu.empty()) return compterErreur("fichier avec \"*\", \".tav\" et rien d'autre", motif.lieu);
  for (const NomFichier& f : fichiers) {
    if (!finitParTav(f.nom)) continue;
    std::string chemin = joindre(dossier, f.nom.substr(0, f.nom.size() - 4) + milieu + extensionTav);
    // A companion is optional: a missing one is passed over without an error.
    if (fichierExiste(chemin)) chemins.push_back(chemin);
  }
}

// The (Fichiers f1 f2 ...) instruction of a project: sets the files and the
// patterns.
void lireFichiers(Alo* instruction, const Lieu& lieu, std::vector<NomFichier>& fichiers,
                  std::vector<NomFichier>& motifs) {
  // A second `Fichiers` instruction replaces the first instead of adding to it.
  fichiers.clear();
  motifs.clear();
  for (Alo* x : versVecteur(reste(instruction))) {
    if (!estSymbole(x) && !estChaine(x)) {
      erreurKB("Fichiers, # n'est ni un symbole ni une chaîne", x, lieu);
      continue;
    }
    // `rfind` from position 0 can match only at the start: "*x.tav" is a pattern, "a*b.tav" an
    // ordinary file name.
    std::string nom = texteAtome(x);
    (nom.rfind('*', 0) == 0 ? motifs : fichiers).push_back(NomFichier{nom, lieu});
  }
}

void chargerProjetDans() {
  EtatConnaissances& e = etatConnaissances;
  // The properties must go before the list, which is what tells the symbols that carry them;
  // otherwise a macro removed from the project would survive a reload.
  for (Alo* m : versVecteur(e.macrosGlobales)) effacerPropriete(m, sym::MacroGlobale);
  e.macrosGlobales = nullptr;
  reinitialiserBase();
  std::string chemin = joindre(e.dossierProjet, e.nomProjet);
  ecrireConsole("CHARGEMENT DU PROJET " + e.nomProjet + " (" + chemin + ")");
  std::vector<ValeurLue> valeurs;
  // `true` has the expressions parsed during the reading. On failure the error is already
  // reported, and neither the files nor the levels are processed.
  if (!lireValeurs(chemin, true, valeurs)) {
    ecrireConsole("ERREUR(S) dans le projet, on ne charge pas les fichiers");
    return;
  }
  if (valeurs.empty() || valeurs[0].valeur != sym::ProjetTav)
    erreurKB("le fichier ne commence pas par ProjetTAV", valeurs.empty() ? sym::sansArg : valeurs[0].valeur,
             Lieu{chemin, valeurs.empty() ? 0 : valeurs[0].ligne});
  std::vector<NomFichier> fichiers, motifs;
  for (size_t i = 1; i < valeurs.size(); ++i) {
    Alo* v = valeurs[i].valeur;
    Lieu lieu{chemin, valeurs[i].ligne};
    // An atom gives a null instruction and so ends in the error branch, like a list with an
    // unknown head.
    Alo* instruction = estListe(v) ? tete(v) : nullptr;
    if (instruction == sym::MacroGlobale)
      definirMacroGlobale(v, lieu);
    else if (instruction == sym::Fichiers)
      lireFichiers(v, lieu, fichiers, motifs);
    else
      erreurKB("OVNI dans projet", v, lieu);
  }
  // Patterns alone are not enough, since they only derive names from the listed files.
  if (fichiers.empty()) erreurKB("le projet ne comporte pas de fichier", sym::sansArg, Lieu{chemin, 0});
  chargerFichiersDans(e.dossierProjet, fichiers, motifs);
  // Comes after the files because it walks the instances that `construireTaxinomie` has just
  // linked.
  completerNiveaux();
  console().cacherDiagnostic();
}

// Runs one load: nothing escapes it, an unforeseen error is counted.
template <class F> BilanChargement charger(F etapes) {
  // Has to exist before the steps, which report errors to the current session, and to outlive
  // `terminerChargement`. That call stands after the `try`, so the report is made even when a step
  // raised.
  Session s;
  try {
    etapes();
  } catch (const erreur_gene& e) {
    compterErreur(e.message(), Lieu{});
  }
  terminerChargement();
  return s.bilan;
}

} // namespace

void chargerFichiersDans(const std::string& dossier, const std::vector<NomFichier>& fichiers,
                         const std::vector<NomFichier>& motifs) {
  std::vector<std::string> chemins;
  // Listed files come first, then the companions pattern by pattern: a.tav and b.tav with "*x.tav"
  // give a, b, ax, bx.
  for (const NomFichier& f : fichiers) chemins.push_back(joindre(dossier, f.nom));
  for (const NomFichier& m : motifs) ajouterCompagnons(dossier, m, fichiers, chemins);
  std::vector<FichierKB> lus;
  // All files are read before the taxonomy is built in one go, so an object can complement one
  // declared in a later file.
  for (const std::string& c : chemins) lus.push_back(chargerFichierKB(c));
  construireTaxinomie(lus);
  if (!etatConnaissances.premierChargement) {
    // the rules are compiled here once the reasoning exists
    ecrireConsole("---- Analyse des règles ----");
    ecrireConsole("---- Fin de l'analyse des règles ----");
  }
}

} // namespace chargement

using namespace chargement;

BilanChargement ouvrirProjet(const std::string& chemin) {
  EtatConnaissances& e = etatConnaissances;
  e.nomProjet = nomDeFichier(chemin);
  e.dossierProjet = dossierDe(chemin);
  // Without a file name nothing is loaded and the report is empty, but the former project's name
  // and folder are already replaced.
  if (e.nomProjet.empty()) {
    console().activerRechargementProjet(false, "&Recharger projet");
    return {};
  }
  console().activerRechargementProjet(true, "&Recharger " + e.nomProjet);
  return chargerProjet();
}

BilanChargement chargerProjet() {
  BilanChargement bilan = charger(chargerProjetDans);
  // Cleared only after the load, because `declarer` refuses names that already have properties
  // while it is true. Errors in the load don't keep it set.
  etatConnaissances.premierChargement = false;
  return bilan;
}

// Adds to the present base without resetting it, and leaves the project's name and folder alone.
// The name comes from no instruction, hence the unknown place.
BilanChargement chargerFichierSeul(const std::string& chemin) {
  EtatConnaissances& e = etatConnaissances;
  e.nomFichier = nomDeFichier(chemin);
  e.dossierFichier = dossierDe(chemin);
  return charger([&e] { chargerFichiersDans(e.dossierFichier, {NomFichier{e.nomFichier, Lieu{}}}, {}); });
}

// The caller separates files from patterns itself; nothing here sorts them as `lireFichiers` does.
BilanChargement chargerFichiers(const std::string& dossier, const std::vector<std::string>& fichiers,
                                const std::vector<std::string>& motifs) {
  auto noms = [](const std::vector<std::string>& v) {
    std::vector<NomFichier> r;
    for (const std::string& n : v) r.push_back(NomFichier{n, Lieu{}});
    return r;
  };
  return charger([&] { chargerFichiersDans(dossier, noms(fichiers), noms(motifs)); });
}

BilanChargement chargerProjetParDefaut() {
  std::string chemin = cheminsInstallation.dossierAlgebre + "/calculs.psi";
  // Tested before `ouvrirProjet`, so a missing file leaves the current project's name in place. No
  // session is open here, so the message is put in the report by hand.
  if (!fichierExiste(chemin)) {
    std::string message = texteDe("fichier_existe_pas") + sautDeLigne + chemin;
    erreurFatale(message);
    BilanChargement bilan;
    bilan.erreurs.push_back(message);
    return bilan;
  }
  return ouvrirProjet(chemin);
}
