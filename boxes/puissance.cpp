// x^n: the exponent, smaller, with its bottom (base height / 2 + 1) above
// the baseline.
#include "boites.h"
#include "construction.h"

// The three ranges shrink gently at small sizes: 10 gives 9, 14 gives 12, and 18 gives 72 / 5 =
// 14. An exponent within an exponent shrinks again, to 12.
int tailleExposant(int s) {
  if (s < 11) return s - 1;
  if (s < 15) return s - 2;
  return s * 4 / 5;
}

TBoite* construirePuissance(Alo* e, const ContexteConstruction& c) {
  auto* rangee = new TBoitesNoeud2D(c.taille, c.couleur);
  pour(rangee, e, c, true);
  TBoite* base = ConstruireBoite(Argument(e, 0), contexteArgument(c, 0));
  ContexteConstruction ce = contexteArgument(c, 1);
  ce.taille = tailleExposant(c.taille);
  TBoite* exposant = ConstruireBoite(Argument(e, 1), ce);
  int bas = base->Hauteur() / 2 + 1;
  auto* haut = TBoiteConteneur::AvecProfondeur(ce.taille, c.couleur, 0, 0, 0, bas, 0, exposant);
  pour(haut, e, c);
  rangee->AjouterFille(base);
  rangee->AjouterFille(haut);
  rangee->EntreePosition(0, {0});
  // The exponent is the only child of its container, itself second in the row, hence two steps.
  rangee->EntreePosition(1, {1, 0});
  return rangee;
}
