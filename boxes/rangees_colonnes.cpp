// Rows and columns: how children are counted and placed side by side on a
// baseline, or one under the other around the child carrying the baseline;
// and the hit zones of the rows and columns that are tree nodes.
#include <algorithm>

#include "boites.h"

// ------------------------------------------------------------- rows

void TBoitesFilees::IntegrerFille(TBoite* fille, int) {
  if (fille->EstAjustable()) {
    fille->FixerHauteur(2);
    fille->FixerProfondeur(2);
  }
  FixerProfondeur(std::max(Profondeur(), fille->Profondeur()));
  FixerHauteur(std::max(Hauteur(), fille->Hauteur()));
  FixerLargeur(Largeur() + fille->Largeur());
}

int TBoitesFilees::DecalageY(TBoite* fille) { return Hauteur() - fille->Hauteur(); }
int TBoitesFilees::AvanceX(TBoite* fille) { return fille->Largeur(); }

// Tree nodes answer from where they were last painted, with the node
// margins of the tree editor (35 across, 30 + 15 up and down).
constexpr int margeNoeudX = 35;
constexpr int margeNoeudY = 30;
constexpr int margeNoeudYSupplement = 15;

TBoite* TBoitesNoeud2D::NoeudEn(int x, int y) {
  if (TBoite* b = TBoites::NoeudEn(x, y)) return b;
  if (!dessine_) return nullptr;
  int h = HauteurTotale();
  bool dansX = xDessin_ - margeNoeudX < x && x <= xDessin_ + Largeur() + margeNoeudX;
  bool dansY = yDessin_ + h / 2 - margeNoeudY - margeNoeudYSupplement < y &&
               y <= yDessin_ + h / 2 + margeNoeudY + margeNoeudYSupplement;
  return dansX && dansY ? this : nullptr;
}

void TBoitesNoeud2D::Dessiner(Toile& toile, int x, int y) {
  xDessin_ = x;
  yDessin_ = y;
  dessine_ = true;
  TBoitesFilees::Dessiner(toile, x, y);
}

// ------------------------------------------------------------- columns

TBoitesEmpilees::TBoitesEmpilees(int taille, Couleur couleur, int rangLigneDeBase)
    : TBoites(taille, couleur), rangLigneDeBase_(rangLigneDeBase) {}

void TBoitesEmpilees::IntegrerFille(TBoite* fille, int rang) {
  if (fille->EstAjustable()) fille->FixerLargeur(2);
  if (rang < rangLigneDeBase_) {
    FixerHauteur(Hauteur() + fille->HauteurTotale());
  } else if (rang > rangLigneDeBase_) {
    FixerProfondeur(Profondeur() + fille->HauteurTotale());
  } else {
    FixerProfondeur(Profondeur() + fille->Profondeur());
    FixerHauteur(Hauteur() + fille->Hauteur());
  }
  FixerLargeur(std::max(Largeur(), fille->Largeur()));
}

int TBoitesEmpilees::DecalageX(TBoite* fille) { return fille->EstAjustable() ? 0 : decalageFilles_; }
int TBoitesEmpilees::AvanceY(TBoite* fille) { return fille->HauteurTotale(); }

int TBoitesEmpileesCentrees::DecalageX(TBoite* fille) { return (Largeur() - fille->Largeur()) / 2; }

TBoite* TBoitesEmpileesCentreesMultiLignesHorizontalesNoeud2D::NoeudEn(int x, int y) {
  if (TBoite* b = TBoites::NoeudEn(x, y)) return b;
  if (!dessine_) return nullptr;
  int h = HauteurTotale();
  bool dansX = xDessin_ - margeNoeudX / 2 < x && x <= xDessin_ + Largeur() + margeNoeudX / 2;
  bool dansY = yDessin_ + h / 2 - margeNoeudY - margeNoeudYSupplement < y &&
               y <= yDessin_ + h / 2 + margeNoeudY + margeNoeudYSupplement;
  return dansX && dansY ? this : nullptr;
}

void TBoitesEmpileesCentreesMultiLignesHorizontalesNoeud2D::Dessiner(Toile& toile, int x, int y) {
  xDessin_ = x;
  yDessin_ = y;
  dessine_ = true;
  TBoitesEmpileesCentreesMultiLignesHorizontales::Dessiner(toile, x, y);
}
