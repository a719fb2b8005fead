// Operator signs drawn with strokes: sizes follow the font size S and the
// letter metrics a (height) and d (depth) of the letter "a".
#pragma once

#include "dessins.h"

// Inset of the strokes of +, -, x and of the arrow.
constexpr int retraitTrait = 3;
// Left and right insets of relation signs.
constexpr int retraitRelationGauche = 4;
constexpr int retraitRelationDroit = 6;

// Width max(14, S x 65 / 100); height (W - 6) / 2, depth the rest of W - 6.
class TBoitePlus : public TBoiteDessin {
public:
  TBoitePlus(int taille, Couleur couleur);
  const char* NomClasse() const override { return "TBoitePlus"; }
  void Tracer(Toile& toile, int x, int y) override;
};

// The horizontal stroke of the plus sign, at the letter height and depth;
// answers `OperateurEn` with (operateur).
class TBoiteMoins : public TBoiteDessin {
public:
  TBoiteMoins(int taille, Couleur couleur);
  const char* NomClasse() const override { return "TBoiteMoins"; }
  void Tracer(Toile& toile, int x, int y) override;
  Alo* OperateurEn(int x, int y) override;
};

// A cross, width max(12, S x 60 / 100).
class TBoiteMult : public TBoiteDessin {
public:
  TBoiteMult(int taille, Couleur couleur);
  const char* NomClasse() const override { return "TBoiteMult"; }
  void Tracer(Toile& toile, int x, int y) override;
};

class TBoiteEgal : public TBoiteDessin {
public:
  TBoiteEgal(int taille, Couleur couleur);
  const char* NomClasse() const override { return "TBoiteEgal"; }
  void Tracer(Toile& toile, int x, int y) override;
};

class TBoiteDifferent : public TBoiteDessin {
public:
  TBoiteDifferent(int taille, Couleur couleur);
  const char* NomClasse() const override { return "TBoiteDifferent"; }
  void Tracer(Toile& toile, int x, int y) override;
};

// <, >, <=, >=: width 2a + 10.
class TBoiteRelation : public TBoiteDessin {
public:
  enum class Sens { inferieur, superieur };
  TBoiteRelation(int taille, Couleur couleur, Sens sens, bool ouEgal);
  const char* NomClasse() const override;
  void Tracer(Toile& toile, int x, int y) override;

private:
  Sens sens_;
  bool ouEgal_;
};

// The arrow "-->": width 3a + 10.
class TBoiteFleche : public TBoiteDessin {
public:
  TBoiteFleche(int taille, Couleur couleur);
  const char* NomClasse() const override { return "TBoiteFleche"; }
  void Tracer(Toile& toile, int x, int y) override;
};
