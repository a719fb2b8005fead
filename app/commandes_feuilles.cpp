// Commands on exercise sheets: `sheet` and its subcommands.
#include <cstdint>
#include <algorithm>
#include <string>

#include "affichage_rapports.h"
#include "allocation.h"
#include "apercu_feuille.h"
#include "chemins.h"
#include "commandes.h"
#include "feuille.h"
#include "fichier_feuille.h"
#include "lignes_feuille.h"
#include "memoire.h"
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

// The sheet of a file, or null once its message is on standard error. The
// sheet, which a command keeps to its end, is made permanent, and what
// reading it made besides (the parser's intermediate nodes and lists) is
// reclaimed: the commands then reclaim their own work the same way as they
// go, and permanent values, which leave the store's chains, cost nothing to
// these reclaimings.
objet* ouvrir(const std::string& chemin, LectureFeuille& lecture) {
  FeuilleOuverte f = OuvrirFeuille(chemin);
  if (f.feuille == nullptr) ecrireErreur(f.message);
  lecture = f.lecture;
  if (f.feuille != nullptr) {
    rendrePermanent(f.feuille);
    libererTout(niveauDurable);
  }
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

// The store's live lists, objects and strings.
int64_t valeursVivantes() {
  return int64_t{chainesMagasin.listes.nbVivants} + chainesMagasin.objets.nbVivants + chainesMagasin.chaines.nbVivants;
}

// Writes the text of VueListe(items, niveau) item by item as it is made (the
// line breaks at its two ends left out, as TexteRapportEnClair does). What
// the previews build (reports, steps) is reclaimed every 400000 values or so.
void ecrireApercuParItem(Alo* items, int niveau) {
  std::string enAttente; // line breaks not written yet: the last ones never are
  bool debut = true;
  int64_t apresRecuperation = valeursVivantes();
  for (Alo* l = items; estListe(l); l = reste(l)) {
    std::string t = TexteRapportEnClairEntier(VueListe(liste1(tete(l)), niveau));
    if (debut) t.erase(0, std::min(t.find_first_not_of(sautDeLigne), t.size()));
    size_t fin = t.find_last_not_of(sautDeLigne) + 1;
    if (fin == 0) {
      if (!debut) enAttente += t;
    } else {
      ecrireSortie(enAttente + t.substr(0, fin));
      enAttente = t.substr(fin);
      debut = false;
    }
    if (valeursVivantes() > apresRecuperation + 400000) {
      libererTout(niveauDurable);
      apresRecuperation = valeursVivantes();
    }
  }
  ecrireSortie("\n");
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
  ecrireApercuParItem(itemsDe(feuille), niveau);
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
