// Sheet files made of any bytes: the header check, the body, the conversion
// of first-version files, the grid rows and the CSV export, the clipboard
// form of the items, the edit form of the section texts, and the
// verification and preview of every item at every level. A sheet that
// opens is written again: what is written must open, unconverted, and be
// written back to the same bytes (unless those bytes read as UTF-8).
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "affichage_rapports.h"
#include "apercu_feuille.h"
#include "encodage.h"
#include "ecrivain.h"
#include "erreurs.h"
#include "expression.h"
#include "lecteur.h"
#include "feuille.h"
#include "fichier_feuille.h"
#include "lignes_feuille.h"
#include "memoire.h"
#include "noyau.h"
#include "presse_papiers.h"
#include "symboles_feuilles.h"
#include "symboles_predefinis.h"
#include "valeurs.h"
#include "texte_mixte.h"
#include "verification_feuille.h"

namespace {

std::string fichierEntree, fichierRelu;

void ecrire(const std::string& chemin, const char* octets, size_t taille) {
  std::ofstream f(chemin, std::ios::binary | std::ios::trunc);
  f.write(octets, static_cast<std::streamsize>(taille));
}

[[noreturn]] void echec(const char* quoi, const std::string& detail) {
  std::fprintf(stderr, "sheet_reader: %s\n%s\n", quoi, detail.c_str());
  std::abort();
}

void parcourirTextes(Alo* feuille) {
  for (Alo* i = itemsDe(feuille); estListe(i); i = reste(i))
    for (Alo* s = sectionsDe(tete(i)); estListe(s); s = reste(s)) {
      try {
        EditionVersTexteMixte(TexteMixteVersEdition(proprieteDe(tete(s), sym::texte)));
      } catch (const erreur_gene&) {
      }
      TexteMixteEnClair(proprieteDe(tete(s), sym::texte));
    }
}

// Faults are reported, never raised: an error here ends the run.
void verifierEtApercevoir(Alo* feuille) {
  Alo* items = itemsDe(feuille);
  TexteRapportEnClair(VerificationDe(items).rapport);
  for (int niveau = 0; niveau <= 4; ++niveau) TexteRapportEnClair(ApercuDe(items, niveau).texte);
  for (Alo* i = items; estListe(i); i = reste(i)) {
    VerificationDe(tete(i));
    for (Alo* s = sectionsDe(tete(i)); estListe(s); s = reste(s)) {
      VerificationDe(tete(s));
      ApercuDe(tete(s), 4);
    }
  }
}

// Every expression of `x` reads back from its stored text as itself. The
// kernel's printer writes an implicit product of one-letter variables side
// by side, so that "r a c (4)" comes back as the root "rac(4)": a sheet
// holding such an expression changes once, on its first save.
bool expressionsRelisibles(Alo* x) {
  if (estListe(x)) {
    for (Alo* l = x; l != nullptr; l = reste(l))
      if (!expressionsRelisibles(tete(l))) return false;
    return true;
  }
  if (x != nullptr && x->sorte == Sorte::objet) {
    for (propriete* p = static_cast<objet*>(x)->premiere; p != nullptr; p = p->suivante())
      if (!expressionsRelisibles(p->valeur)) return false;
    return true;
  }
  if (!estNoeud(x)) return true;
  try {
    EnEcriture ecriture;
    return lireTexte(versTexte(x)) == x;
  } catch (const erreur_gene&) {
    return false;
  }
}

// Writes the sheet, reads it back and writes it again: the same bytes, or,
// for a sheet whose expressions do not all read back, the same bytes from
// the second save on.
// clang compiles narrow literals to UTF-8 only, so in this build the marks
// that the kernel's printer writes from its literals ("°", "¤", "£") come
// out as two bytes each, which the reader, taking the file as
// Windows-1252, does not read back; the Windows-1252 build does.
bool marquesDuNoyauEnUtf8(const std::string& texte) {
  for (const char* m : {"\xC2\xB0", "\xC2\xA4", "\xC2\xA3"})
    if (texte.find(m) != std::string::npos) return true;
  return false;
}

void relire(objet* feuille, bool premiere = true) {
  std::string texte = texteFeuilleEcrite(feuille);
  if (marquesDuNoyauEnUtf8(texte)) return;
  ecrire(fichierRelu, texte.data(), texte.size());
  FeuilleOuverte relue = OuvrirFeuille(fichierRelu);
  if (relue.feuille == nullptr) echec("a written sheet does not open", relue.message + "\n" + texte);
  if (relue.lecture.convertie) echec("a written sheet is converted again", texte);
  // Windows-1252 bytes that happen to be valid UTF-8 are read as UTF-8 (the
  // rule for every text file of the system): such a sheet cannot come back
  // the same
  if (estUtf8NonAscii(texte)) return;
  if (premiere && !expressionsRelisibles(feuille)) return relire(relue.feuille, false);
  std::string encore = texteFeuilleEcrite(relue.feuille);
  if (encore != texte) echec("a written sheet is not written back the same", texte + "\n----\n" + encore);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (!demarrerNoyau(VELTRUM_INSTALLATION)) std::abort();
  preparerDocuments();
  std::string base = "/tmp/veltrum_fuzz_sheet_" + std::to_string(getpid());
  fichierEntree = base + ".exo";
  fichierRelu = base + "_relu.exo";
  // values read while fuzzing are durable, so that each run gives them back
  modeNormal();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  ecrire(fichierEntree, reinterpret_cast<const char*>(donnees), taille);
  FeuilleOuverte o = OuvrirFeuille(fichierEntree);
  if (o.feuille != nullptr) {
    TexteCSV(LignesDeFeuille(o.feuille));
    ItemsDePressePapiers(TexteItemsPressePapiers(itemsDe(o.feuille)));
    parcourirTextes(o.feuille);
    verifierEtApercevoir(o.feuille);
    relire(o.feuille);
  }
  libererTout(niveauDurable);
  return 0;
}
