// Commands on exercise sheets: `sheet` and its subcommands.
#include <string>

#include "commandes.h"
#include "fichier_feuille.h"
#include "lignes_feuille.h"
#include "sortie.h"
#include "textes.h"

namespace {

struct SousCommande {
  const char* nom;
  size_t minimum, maximum; // numbers of arguments
  int (*executer)(const Arguments& arguments);
};

// The sheet of a file, or null once its message is on standard error.
objet* ouvrir(const std::string& chemin, bool& convertie) {
  FeuilleOuverte f = OuvrirFeuille(chemin);
  if (f.feuille == nullptr) ecrireErreur(f.message);
  convertie = f.convertie;
  return f.feuille;
}

int lister(const Arguments& a) {
  bool convertie;
  objet* feuille = ouvrir(a[0], convertie);
  if (feuille == nullptr) return sortieEchec;
  std::string sortie;
  for (const LigneGrille& l : LignesDeFeuille(feuille))
    sortie += l.numero + "\t" + l.titre + "\t" + l.expression + "\n";
  ecrireSortie(sortie);
  return sortieReussie;
}

int exporterCsv(const Arguments& a) {
  bool convertie;
  objet* feuille = ouvrir(a[0], convertie);
  if (feuille == nullptr) return sortieEchec;
  std::vector<LigneGrille> lignes = LignesDeFeuille(feuille);
  if (a.size() == 1) {
    ecrireSortie(TexteCSV(lignes));
    return sortieReussie;
  }
  if (ExporterCSV(lignes, a[1])) return sortieReussie;
  ecrireErreur(messageEchecEnregistrement(a[1]));
  return sortieEchec;
}

int enregistrer(const Arguments& a) {
  bool convertie;
  objet* feuille = ouvrir(a[0], convertie);
  if (feuille == nullptr) return sortieEchec;
  if (convertie) ecrireErreur(texteDe("ConversionProbleme"));
  if (dureeTestManquante(feuille)) {
    ecrireErreur(texteDe("InfoDureeTestPositive"));
    return sortieEchec;
  }
  if (EnregistrerFeuille(feuille, a[1])) return sortieReussie;
  ecrireErreur(messageEchecEnregistrement(a[1]));
  return sortieEchec;
}

const SousCommande sousCommandes[] = {
    {"list", 1, 1, lister},
    {"csv", 1, 2, exporterCsv},
    {"save", 2, 2, enregistrer},
};

} // namespace

int commandeSheet(const Arguments& arguments) {
  if (arguments.empty()) return signalerUsage("sheet needs a subcommand");
  Arguments suite(arguments.begin() + 1, arguments.end());
  for (const SousCommande& s : sousCommandes) {
    if (arguments[0] != s.nom) continue;
    if (suite.size() < s.minimum || suite.size() > s.maximum)
      return signalerUsage(std::string("wrong number of arguments for sheet ") + s.nom);
    return s.executer(suite);
  }
  return signalerUsage("unknown sheet subcommand: " + arguments[0]);
}
