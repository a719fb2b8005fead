/*
 * Draws a root as a row: a sloping start sign, then a column with the bar above the radicand. The
 * sign's size depends on the finished row, so it is set in Ajuster rather than at construction.
 */
#include "racine.h"

#include "construction.h"
#include "liste.h"
#include "symboles_predefinis.h"

void TBoiteDebutRacine::Ajuster(TBoites* conteneur, int, int) {
  int avant = Largeur();
  // A row 40 high gives 40 / 5 + 2 = 10. The old width is kept above so that the row grows by the
  // difference only.
  FixerLargeur(conteneur->HauteurTotale() / 5 + 2);
  FixerHauteur(conteneur->Hauteur());
  FixerProfondeur(conteneur->Profondeur());
  // the row counted the start at its width before fitting
  conteneur->FixerLargeur(conteneur->Largeur() + Largeur() - avant);
  // Places computed with the old width would put the column in the wrong spot.
  conteneur->InvaliderPlaces();
}

void TBoiteDebutRacine::Tracer(Toile& toile, int x, int y) {
  int w = Largeur(), t = HauteurTotale();
  toile.polyligne({{x + w, y + 1}, {x + 3 * (w / 4), y + t}, {x + retraitDebutRacine, y + t / 2}});
}

Alo* TBoiteDebutRacine::OperateurEn(int x, int y) {
  return BoiteEn(x, y) != nullptr ? liste1(sym::devant) : static_cast<Alo*>(sym::rien);
}

void TBoiteBarreRacine::Tracer(Toile& toile, int x, int y) {
  int ligne = y + Hauteur() - 1;
  int fin = x + Largeur() - 1 - finBarreRacine;
  toile.ligne(x, ligne, fin, ligne);
  toile.ligne(fin, ligne, fin, y + Hauteur() + 2);
}

TBoite* construireRacine(Alo* e, const ContexteConstruction& c) {
  auto* rangee = new TBoitesNoeud2D(c.taille, c.couleur);
  pour(rangee, e, c, true);
  auto* colonne = new TBoitesEmpileesCentrees(c.taille, c.couleur, 1);
  pour(colonne, e, c);
  colonne->AjouterFille(pour(new TBoiteBarreRacine(c.taille, c.couleur), e, c));
  colonne->AjouterFille(ConstruireBoite(Argument(e, 0), contexteArgument(c, 0)));
  rangee->AjouterFille(pour(new TBoiteDebutRacine(c.taille, c.couleur), e, c));
  rangee->AjouterFille(colonne);
  // Column second in the row, radicand second under the bar.
  rangee->EntreePosition(0, {1, 1});
  return rangee;
}
