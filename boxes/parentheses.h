// Parentheses and the brace of systems: drawn arcs that take the height of
// their row. A parenthesis is 6 + 6 + 0 wide (its ellipse radius 6, offset
// 6); the opening one (and a lone closing one) raises the row by 8 / 2
// above and below, at least to two thirds of the font size each way.
#pragma once

#include "dessins.h"

constexpr int rayonParenthese = 6;
constexpr int decalageParenthese = 6;
constexpr int largeurParenthese = 6 + 6 + 0;
constexpr int debordParenthese = 8 / 2;
constexpr int largeurAccolade = 4 + 6 + 10;
constexpr int debordAccolade = 4;

class TBoiteParentheseOuvrante : public TBoiteDessinAjustableVerticaleDebordanteTailleMin {
public:
  TBoiteParentheseOuvrante(int taille, Couleur couleur)
      : TBoiteDessinAjustableVerticaleDebordanteTailleMin(taille, couleur, largeurParenthese, 2, 2,
                                                          debordParenthese, debordParenthese, taille * 2 / 3,
                                                          taille * 2 / 3) {}
  const char* NomClasse() const override { return "TBoiteParentheseOuvrante"; }
  void Tracer(Toile& toile, int x, int y) override;
  Alo* OperateurEn(int x, int y) override;
};

class TBoiteParentheseFermante : public TBoiteDessinAjustableVerticale {
public:
  TBoiteParentheseFermante(int taille, Couleur couleur)
      : TBoiteDessinAjustableVerticale(taille, couleur, largeurParenthese, 2, 2) {}
  const char* NomClasse() const override { return "TBoiteParentheseFermante"; }
  void Tracer(Toile& toile, int x, int y) override;
  Alo* OperateurEn(int x, int y) override;
};

class TBoiteParentheseFermanteSeule : public TBoiteDessinAjustableVerticaleDebordanteTailleMin {
public:
  TBoiteParentheseFermanteSeule(int taille, Couleur couleur)
      : TBoiteDessinAjustableVerticaleDebordanteTailleMin(taille, couleur, largeurParenthese, 2, 2,
                                                          debordParenthese, debordParenthese, taille * 2 / 3,
                                                          taille * 2 / 3) {}
  const char* NomClasse() const override { return "TBoiteParentheseFermanteSeule"; }
  void Tracer(Toile& toile, int x, int y) override;
  Alo* OperateurEn(int x, int y) override;
};

// The left brace of a system, 20 wide, 4 above and below its lines.
class TBoiteDessinAccolade : public TBoiteDessinAjustableVerticaleDebordanteTailleMin {
public:
  TBoiteDessinAccolade(int taille, Couleur couleur)
      : TBoiteDessinAjustableVerticaleDebordanteTailleMin(taille, couleur, largeurAccolade, 20, 20,
                                                          debordAccolade, debordAccolade, 0, 0) {}
  const char* NomClasse() const override { return "TBoiteDessinAccolade"; }
  void Tracer(Toile& toile, int x, int y) override;
};
