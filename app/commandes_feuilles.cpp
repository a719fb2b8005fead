// Commands on exercise sheets: `sheet` and its subcommands.
#include <cstdint>
#include <string>

#include "affichage_rapports.h"
#include "apercu_feuille.h"
#include "chemins.h"
#include "commandes.h"
#include "feuille.h"
#include "fichier_feuille.h"
#include "lignes_feuille.h"
#include "rapports.h"
#include "sortie.h"
#include "textes.h"
#include "verification_feuille.h"

namespace {

struct SousCommande {
  const char* nom;
  size_t minimum, maximum; // numbers of arguments
  int (*executer)(const Arguments& arguments);
};

// Written, but with "?" in place of characters that the file cannot hold:
// the message names them.
constexpr int sortieCaracteresPerdus = 4;

// The sheet of a file, or null once its message is on standard error.
objet* ouvrir(const std::string& chemin, LectureFeuille& lecture) {
  FeuilleOuverte f = OuvrirFeuille(chemin);
  if (f.feuille == nullptr) ecrireErreur(f.message);
  lecture = f.lecture;
  return f.feuille;
}

objet* ouvrir(const std::string& chemin) {
  LectureFeuille lecture;
  return ouvrir(chemin, lecture);
}

// The status of a write: the failure, or the characters that the file could
// not hold (also those lost when the sheet was read), on standard error.
int statutEcriture(const ResultatEcriture& r, const std::string& chemin, const std::string& perdusALaLecture = {}) {
  if (!r) {
    ecrireErreur(messageEchecEnregistrement(chemin, r.raison));
    return sortieEchec;
  }
  std::string perdus = reunionCaracteres(perdusALaLecture, r.etrangers);
  if (perdus.empty()) return sortieReussie;
  ecrireErreur(messageCaracteresNonGardes(chemin, perdus));
  return sortieCaracteresPerdus;
}

int lister(const Arguments& a) {
  objet* feuille = ouvrir(a[0]);
  if (feuille == nullptr) return sortieEchec;
  std::string sortie;
  for (const LigneGrille& l : LignesDeFeuille(feuille))
    sortie += l.numero + "\t" + l.titre + "\t" + l.expression + "\n";
  ecrireSortie(sortie);
  return sortieReussie;
}

int exporterCsv(const Arguments& a) {
  objet* feuille = ouvrir(a[0]);
  if (feuille == nullptr) return sortieEchec;
  std::vector<LigneGrille> lignes = LignesDeFeuille(feuille);
  if (a.size() == 1) {
    ecrireSortie(TexteCSV(lignes));
    return sortieReussie;
  }
  return statutEcriture(ExporterCSV(lignes, a[1]), a[1]);
}

int enregistrer(const Arguments& a) {
  LectureFeuille lecture;
  objet* feuille = ouvrir(a[0], lecture);
  if (feuille == nullptr) return sortieEchec;
  if (lecture.convertie) ecrireErreur(texteDe("ConversionProbleme"));
  if (dureeTestManquante(feuille)) {
    ecrireErreur(texteDe("InfoDureeTestPositive"));
    return sortieEchec;
  }
  return statutEcriture(EnregistrerFeuille(feuille, a[1]), a[1], lecture.caracteresAbsents);
}

// One sheet file named alone: its report without heading or summary.
int verifierUneFeuille(const Arguments& a) {
  objet* feuille = ouvrir(a[0]);
  if (feuille == nullptr) return sortieEchec;
  VerificationElements v = VerificationDe(itemsDe(feuille));
  if (!v.faute) {
    ecrireSortie(messageVerificationOk(v.nature) + "\n");
    return sortieReussie;
  }
  ecrireSortie(TexteRapportEnClair(v.rapport) + "\n");
  return sortieFautes;
}

// The level of "--level N": one digit from 0 to 4, else -1.
int verifier(const Arguments& a) {
  if (a.size() == 1 && a[0] != "--json" && !dossierExiste(a[0])) return verifierUneFeuille(a);
  return verifierFeuilles(a);
}

int niveauLu(const std::string& t) {
  if (t.size() != 1 || t[0] < '0' || t[0] > '0' + niveauComplet) return -1;
  return t[0] - '0';
}

int apercu(const Arguments& a) {
  int niveau = niveauSimple;
  std::string chemin = a.back();
  if (a.size() != 1) {
    if (a.size() != 3 || a[0] != "--level") return signalerUsage("sheet preview takes [--level N] FILE");
    niveau = niveauLu(a[1]);
    if (niveau < 0) return signalerUsage("the preview level is a number from 0 to 4: " + a[1]);
  }
  objet* feuille = ouvrir(chemin);
  if (feuille == nullptr) return sortieEchec;
  ecrireSortie(TexteRapportEnClair(VueListe(itemsDe(feuille), niveau)) + "\n");
  return sortieReussie;
}

const SousCommande sousCommandes[] = {
    {"list", 1, 1, lister},
    {"csv", 1, 2, exporterCsv},
    {"save", 2, 2, enregistrer},
    {"verify", 1, SIZE_MAX, verifier},
    {"find", 2, SIZE_MAX, trouverDansFeuilles},
    {"preview", 1, 3, apercu},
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
