// The container of one child with four margins.
#include "boites.h"
#include "dessins.h"

TBoiteConteneur::TBoiteConteneur(int taille, Couleur couleur, int gauche, int droite, int haut, int bas,
                                 TBoite* fille)
    : TBoites(taille, couleur), gauche_(gauche), droite_(droite), haut_(haut), bas_(bas) {
  // A missing child becomes a blank, so the other methods can rely on Fille(0).
  AjouterFille(fille != nullptr ? fille : Blanc(5));
}

// Holds a single child: a second call replaces the first one. The size follows the child's present
// measures and the margins.
void TBoiteConteneur::AjouterFille(TBoite* fille) {
  if (NbFilles() > 0) {
    RemplacerFille(0, fille);
  } else {
    TBoites::AjouterFille(fille);
  }
  FixerLargeur(gauche_ + fille->Largeur() + droite_);
  FixerHauteur(haut_ + fille->Hauteur());
  FixerProfondeur(bas_ + fille->Profondeur());
  InvaliderPlaces();
}

TBoiteConteneur* TBoiteConteneur::AvecProfondeur(int taille, Couleur couleur, int gauche, int droite,
                                                 int haut, int bas, int profondeur, TBoite* fille) {
  auto* c = new TBoiteConteneur(taille, couleur, gauche, droite, haut, bas, fille);
  c->FixerProfondeur(profondeur);
  // The given depth is taken out of the total: margins 2 and 3 around a child of 20 with depth 10
  // leave a height of 15.
  c->FixerHauteur(haut + bas + c->Fille(0)->HauteurTotale() - profondeur);
  return c;
}

TBoiteConteneur* TBoiteConteneur::DeTaille(int taille, Couleur couleur, int largeur, int hauteur,
                                           int profondeur, int haut, int gauche, TBoite* fille) {
  auto* c = new TBoiteConteneur(taille, couleur, gauche, 0, haut, 0, fille);
  TBoite* f = c->Fille(0);
  // The right and bottom margins take what is left: width 100, left margin 10 and a child of 30
  // give 60 on the right. A child too big makes them negative.
  c->FixerMarges(gauche, largeur - f->Largeur() - gauche, haut,
                 hauteur + profondeur - f->HauteurTotale() - haut);
  c->FixerLargeur(largeur);
  c->FixerHauteur(hauteur);
  c->FixerProfondeur(profondeur);
  return c;
}

// Leaves the container's own size alone; only the child's place is computed again.
void TBoiteConteneur::FixerMarges(int gauche, int droite, int haut, int bas) {
  gauche_ = gauche;
  droite_ = droite;
  haut_ = haut;
  bas_ = bas;
  InvaliderPlaces();
}

void TBoiteConteneur::Actualiser() {
  CouleurTexte();
  TBoite* f = Fille(0);
  // The construction colour is consulted first because the mark is replaced below by the real
  // colour, and a later refresh must still find it.
  Couleur base = f->CouleurDeConstruction();
  Couleur fc = base == couleurs::marqueErreur || base == couleurs::marqueIndefini ? base : f->CouleurBoite();
  bool curseur = std::string(f->NomClasse()) == "TBoiteCurseur";
  if (fc == couleurs::marqueErreur)
    f->FixerCouleur(couleurErreur());
  else if (fc == couleurs::marqueIndefini)
    f->FixerCouleur(couleurAvertissement());
  else if (!curseur && !(fc == couleurs::grisGarde || fc == couleurs::quasiBlanc || fc.aucune))
    f->FixerCouleur(CouleurBoite());
  // Must come after the child's colour is set and before its size is read.
  f->Actualiser();
  int t = f->HauteurTotale() + haut_ + bas_;
  FixerLargeur(f->Largeur() + gauche_ + droite_);
  if (Hauteur() == 0 && Profondeur() == 0) {
    FixerHauteur(f->Hauteur() + haut_);
    FixerProfondeur(f->Profondeur() + bas_);
  } else if (Profondeur() == 0) {
    FixerHauteur(t);
  } else if (Hauteur() != 0) {
    // the total grows in proportion and keeps the old split
    int h = Hauteur() * t / (Hauteur() + Profondeur());
    // Height 10 and depth 5 with a new total of 20 give 13 and 7; the depth takes the rounding.
    FixerHauteur(h);
    FixerProfondeur(t - h);
  } else {
    FixerProfondeur(t - Hauteur());
  }
  InvaliderPlaces();
  FixerMesuree(true);
}

// The frame: a rectangle 1 pixel inside the edge.
void TBoiteConteneurEncadre::Dessiner(Toile& toile, int x, int y) {
  TBoiteConteneur::Dessiner(toile, x, y);
  StyloSauve s(toile);
  toile.stylo(CouleurBoite(), 1);
  // Width 50 at x = 0 puts the sides at 1 and 48.
  toile.rectangle(x + 1, y + 1, x + Largeur() - 2, y + HauteurTotale() - 2);
}
