// The mixed text lists that verification and preview build: the pupil's
// text, then comment lines of four kinds, each shown from a display level.
//
//   kind       level  colour        label
//   reponse    1      VLT:clBlue    text of `reponse` + "> "
//   erreur     2      VLT:clRed     text of `erreur` + "> "
//   conseil    3      VLT:clPurple  text of `conseil` + "> "
//   remarque   4      VLT:clGreen   text of `remarque` + "> "
//
// A comment line is the colour symbol, the label string, the comment (a
// string, an expression or a mixed text list kept as one element), then
// `VLT:CR`; a comment of no kind (level 0) is the bare element and `VLT:CR`.
#pragma once

#include <string>

#include "alo.h"
#include "liste.h"

enum class SorteCommentaire { aucune, reponse, erreur, conseil, remarque };

// The display levels: 0 shows no comment, 4 every kind. Verification always
// reports at the highest level.
constexpr int niveauSimple = 0;
constexpr int niveauComplet = 4;

// The level from which a kind is shown, its colour symbol (null for
// `aucune`) and the key of its label (empty for `aucune`).
int niveauDe(SorteCommentaire sorte);
Alo* couleurDe(SorteCommentaire sorte);
const char* cleEtiquette(SorteCommentaire sorte);

// The faults that a report lists: its comment lines of the kinds error,
// advice and remark (their colour symbols at the top of the list).
int NombreDeFautes(Alo* rapport);

// A mixed text list built by appending at its end, each element in constant
// time.
class TexteEnConstruction {
public:
  void ajouter(Alo* x);
  // Every element of `elements` (null or a list) appended in order.
  void ajouterElements(Alo* elements);
  // The list so far (null when empty); it stays shared with the builder.
  liste* texte() const { return elements_.debut(); }
  bool vide() const { return elements_.vide(); }

private:
  ListeEnFin elements_;
};

// The lines of a check or a preview at a display level. With `voulu` false
// nothing is kept: only the fault flag is followed.
class Rapport {
public:
  explicit Rapport(int niveau, bool voulu = true) : niveau_(niveau), voulu_(voulu) {}

  int niveau() const { return niveau_; }
  // An element of the pupil's text, kept at every level.
  void ajouter(Alo* x);
  void ajouterElements(Alo* elements);
  // A comment line, kept when the display level reaches its kind's.
  void commentaire(SorteCommentaire sorte, Alo* element);
  // A fault: recorded whatever the level, shown as `commentaire` does.
  void faute(SorteCommentaire sorte, Alo* element);
  bool aUneFaute() const { return faute_; }
  Alo* lignes() const { return texte_.texte(); }

private:
  int niveau_;
  bool voulu_;
  bool faute_ = false;
  TexteEnConstruction texte_;
};

// A message: the text of `cle` cut at its "^1", "^2"... into strings and
// the elements of `parametres` (a list; the n-th element for "^n").
Alo* messageAvec(const std::string& cle, Alo* parametres);
// The text of `cle` as a string value.
Alo* messageSimple(const std::string& cle);
