// The fraction bar: 3 x 4 x 3 before fitting; overhangs of 1 + 2 + 12 / 2
// (9 pixels) on each side of the wider of numerator and denominator.
#pragma once

#include "dessins.h"

constexpr int epaisseurFraction = 6;
constexpr int debordFraction = 1 + 2 + 12 / 2;
constexpr int retraitBarreFraction = 2;

class TBoiteFraction : public TBoiteDessinAjustableHorizontaleDebordante {
public:
  TBoiteFraction(int taille, Couleur couleur)
      : TBoiteDessinAjustableHorizontaleDebordante(taille, couleur, 3, epaisseurFraction / 2 + 1,
                                                   epaisseurFraction / 2, debordFraction, debordFraction) {}
  const char* NomClasse() const override { return "TBoiteFraction"; }
  void Tracer(Toile& toile, int x, int y) override {
    int ligne = y + Hauteur() - 1;
    toile.ligne(x + retraitBarreFraction, ligne, x + Largeur() - retraitBarreFraction, ligne);
  }
};
