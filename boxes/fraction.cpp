// a/b: numerator, bar and denominator centred, the bar on the axis.
#include "fraction.h"

#include "construction.h"

TBoite* construireFraction(Alo* e, const ContexteConstruction& c) {
  auto* colonne = new TBoitesEmpileesCentreesMultiLignesHorizontalesNoeud2D(c.taille, c.couleur, 1);
  pour(colonne, e, c, true);
  colonne->AjouterFille(ConstruireBoite(Argument(e, 0), contexteArgument(c, 0)));
  // The bar is registered for the fraction node itself, with the context of the whole rather than
  // that of an argument.
  colonne->AjouterFille(pour(new TBoiteFraction(c.taille, c.couleur), e, c));
  colonne->AjouterFille(ConstruireBoite(Argument(e, 1), contexteArgument(c, 1)));
  colonne->EntreePosition(0, {0});
  // The bar is child 1, so the denominator, argument 1, is at child 2.
  colonne->EntreePosition(1, {2});
  return colonne;
}
