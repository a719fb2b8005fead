// Drawn symbols: boxes painted with lines, arcs and rectangles by `Tracer`
// inside their measured rectangle (signs are never glyphs of a font), and
// the adjustable ones whose size follows their container.
#pragma once

#include "boites.h"

class TBoiteDessin : public TBoite {
public:
  // 5 x 3 x 2 unless given.
  TBoiteDessin(int taille, Couleur couleur);
  TBoiteDessin(int taille, Couleur couleur, int largeur, int hauteur, int profondeur);
  const char* NomClasse() const override { return "TBoiteDessin"; }
  void Actualiser() override;
  void Dessiner(Toile& toile, int x, int y) override;
  bool EstDessin() const override { return true; }
  // Paints the symbol at (x, y) with the box's colour (the default: the
  // two diagonals of its rectangle).
  virtual void Tracer(Toile& toile, int x, int y);
};

class TBoiteDessinVide : public TBoiteDessin {
public:
  TBoiteDessinVide(int taille, Couleur couleur) : TBoiteDessin(taille, couleur, 0, 0, 0) {}
  const char* NomClasse() const override { return "TBoiteDessinVide"; }
  void Tracer(Toile&, int, int) override {}
};

// A blank: takes room, paints nothing; a cursor beside it is always in front.
class TBoiteDessinBlanc : public TBoiteDessin {
public:
  TBoiteDessinBlanc(int taille, Couleur couleur, int largeur = 4, int hauteur = 3, int profondeur = 3)
      : TBoiteDessin(taille, couleur, largeur, hauteur, profondeur) {}
  const char* NomClasse() const override { return "TBoiteDessinBlanc"; }
  void Tracer(Toile&, int, int) override {}
  Alo* CoteEn(int x, int y) override;
};

// The separator between two attempts: a line on the baseline.
class TBoiteEntreEssai : public TBoiteDessin {
public:
  TBoiteEntreEssai(int taille, Couleur couleur) : TBoiteDessin(taille, couleur, 25, 30, 30) {}
  const char* NomClasse() const override { return "TBoiteEntreEssai"; }
  void Tracer(Toile& toile, int x, int y) override;
};

// Drawn symbols whose size follows their container (`Ajuster`, run when
// the container has counted every child; x and y are the sums of the
// widths and heights of the children before it).
class TBoiteDessinAjustable : public TBoiteDessin {
public:
  using TBoiteDessin::TBoiteDessin;
  bool EstAjustable() const override { return true; }
  virtual void Ajuster(TBoites* conteneur, int x, int y) = 0;
};

// Width = the container's width.
class TBoiteDessinAjustableHorizontale : public TBoiteDessinAjustable {
public:
  using TBoiteDessinAjustable::TBoiteDessinAjustable;
  const char* NomClasse() const override { return "TBoiteDessinAjustableHorizontale"; }
  void Ajuster(TBoites* conteneur, int x, int y) override;
};

// The container grows by the overhangs and the symbol takes its width.
class TBoiteDessinAjustableHorizontaleDebordante : public TBoiteDessinAjustableHorizontale {
public:
  TBoiteDessinAjustableHorizontaleDebordante(int taille, Couleur couleur, int largeur, int hauteur,
                                             int profondeur, int debordGauche, int debordDroit)
      : TBoiteDessinAjustableHorizontale(taille, couleur, largeur, hauteur, profondeur),
        debordGauche_(debordGauche), debordDroit_(debordDroit) {}
  const char* NomClasse() const override { return "TBoiteDessinAjustableHorizontaleDebordante"; }
  void Ajuster(TBoites* conteneur, int x, int y) override;

private:
  int debordGauche_, debordDroit_;
};

// Height and depth = the container's.
class TBoiteDessinAjustableVerticale : public TBoiteDessinAjustable {
public:
  using TBoiteDessinAjustable::TBoiteDessinAjustable;
  const char* NomClasse() const override { return "TBoiteDessinAjustableVerticale"; }
  void Ajuster(TBoites* conteneur, int x, int y) override;
};

// The container grows by the overhangs above and below (and at least to the
// minima), and the symbol takes its height and depth.
class TBoiteDessinAjustableVerticaleDebordante : public TBoiteDessinAjustableVerticale {
public:
  TBoiteDessinAjustableVerticaleDebordante(int taille, Couleur couleur, int largeur, int hauteur,
                                           int profondeur, int debordHaut, int debordBas, int hauteurMin = 0,
                                           int profondeurMin = 0)
      : TBoiteDessinAjustableVerticale(taille, couleur, largeur, hauteur, profondeur),
        debordHaut_(debordHaut), debordBas_(debordBas), hauteurMin_(hauteurMin),
        profondeurMin_(profondeurMin) {}
  const char* NomClasse() const override { return "TBoiteDessinAjustableVerticaleDebordante"; }
  void Ajuster(TBoites* conteneur, int x, int y) override;

private:
  int debordHaut_, debordBas_, hauteurMin_, profondeurMin_;
};

// The same with minimum height and depth (a separate class in the design).
class TBoiteDessinAjustableVerticaleDebordanteTailleMin : public TBoiteDessinAjustableVerticaleDebordante {
public:
  using TBoiteDessinAjustableVerticaleDebordante::TBoiteDessinAjustableVerticaleDebordante;
  const char* NomClasse() const override { return "TBoiteDessinAjustableVerticaleDebordanteTailleMin"; }
};
