/*
 * Sizes and draws the operator signs with plain strokes. Each constructor fixes the width, height
 * and depth from the font size or the letter metrics, and `Tracer` later derives its end points
 * from those same values. In `Tracer`, (x, y) is the top left corner and y + `Hauteur()` the
 * baseline, so a change to a constructor's metrics also moves the strokes.
 */
#include "signes.h"

#include "liste.h"
#include "mesure_texte.h"
#include "symboles_predefinis.h"
#include "textes.h"

namespace {
// The floor keeps the sign legible in small fonts: size 20 would give 13 and gets 14, size 40
// gives 26.
int largeurPlus(int s) { return std::max(14, s * 65 / 100); }
int largeurMult(int s) { return std::max(12, s * 60 / 100); }
int largeurEgal(int s) { return std::max(18, s * 80 / 100); }
int largeurRelation() {
  return 2 * metriquesLettres.hauteurLettre + retraitRelationDroit + retraitRelationGauche;
}
} // namespace

// Height and depth share the width left between the insets, so both strokes span about the same
// length. Width 26 leaves 20, split 10 and 10; width 27 leaves 21, split 10 and 11, the depth
// taking the odd pixel.
TBoitePlus::TBoitePlus(int taille, Couleur couleur) : TBoiteDessin(taille, couleur) {
  int w = largeurPlus(taille);
  FixerLargeur(w);
  FixerHauteur((w - 2 * retraitTrait) / 2);
  FixerProfondeur(w - 2 * retraitTrait - Hauteur());
}

void TBoitePlus::Tracer(Toile& toile, int x, int y) {
  int w = Largeur(), h = Hauteur(), t = HauteurTotale();
  toile.ligne(x + retraitTrait, y + h - 1, x + w - retraitTrait, y + h - 1);
  int xv = x + retraitTrait + (w - 2 * retraitTrait) / 2;
  toile.ligne(xv, y - 1, xv, y + t);
}

// Takes its width from `largeurPlus`, so plus and minus are equally wide at a given size.
TBoiteMoins::TBoiteMoins(int taille, Couleur couleur)
    : TBoiteDessin(taille, couleur, largeurPlus(taille), metriquesLettres.hauteurLettre,
                   metriquesLettres.profondeurLettre) {}

void TBoiteMoins::Tracer(Toile& toile, int x, int y) {
  int h = Hauteur();
  toile.ligne(x + retraitTrait, y + h - 1, x + Largeur() - retraitTrait, y + h - 1);
}

Alo* TBoiteMoins::OperateurEn(int x, int y) {
  // The cast gives both branches of the conditional the same type.
  return BoiteEn(x, y) != nullptr ? liste1(sym::operateur) : static_cast<Alo*>(sym::rien);
}

// The total height is the width minus both insets, which puts the diagonals at 45 degrees: width
// 24 gives height 9 and depth 9, and strokes 18 across and 18 down.
TBoiteMult::TBoiteMult(int taille, Couleur couleur) : TBoiteDessin(taille, couleur) {
  int w = largeurMult(taille);
  FixerLargeur(w);
  FixerHauteur(w / 2 - 3);
  FixerProfondeur(w - 6 - Hauteur());
}

void TBoiteMult::Tracer(Toile& toile, int x, int y) {
  int w = Largeur(), t = HauteurTotale();
  // The thickness is read before the pen is reset to 1. For 2 or 3, a second cross one pixel to
  // the right does the thickening, with a pen of 1 or 2; any other thickness gets the single thin
  // cross.
  int epaisseur = toile.epaisseurStylo();
  toile.stylo(CouleurBoite(), 1);
  toile.ligne(x + retraitTrait, y, x + w - retraitTrait, y + t);
  toile.ligne(x + w - retraitTrait, y, x + retraitTrait, y + t);
  if (epaisseur == 2 || epaisseur == 3) {
    toile.stylo(CouleurBoite(), epaisseur == 3 ? 2 : 1);
    toile.ligne(x + retraitTrait + 1, y, x + w - retraitTrait + 1, y + t);
    toile.ligne(x + w - retraitTrait + 1, y, x + retraitTrait + 1, y + t);
  }
}

TBoiteEgal::TBoiteEgal(int taille, Couleur couleur)
    : TBoiteDessin(taille, couleur, largeurEgal(taille), metriquesLettres.hauteurLettre / 2,
                   metriquesLettres.profondeurLettre / 2) {}

void TBoiteEgal::Tracer(Toile& toile, int x, int y) {
  int w = Largeur(), t = HauteurTotale();
  // The bars lie on the top and bottom edges of the box, so the gap between them is the total
  // height set by the constructor.
  toile.ligne(x + retraitRelationGauche, y, x + w - retraitRelationDroit, y);
  toile.ligne(x + retraitRelationGauche, y + t, x + w - retraitRelationDroit, y + t);
}

TBoiteDifferent::TBoiteDifferent(int taille, Couleur couleur)
    : TBoiteDessin(taille, couleur, largeurEgal(taille), metriquesLettres.hauteurLettre,
                   metriquesLettres.profondeurLettre) {}

void TBoiteDifferent::Tracer(Toile& toile, int x, int y) {
  int w = Largeur(), h = Hauteur(), p = Profondeur(), t = HauteurTotale();
  int g = x + retraitRelationGauche, d = x + w - retraitRelationDroit;
  toile.ligne(g, y + h / 2, d, y + h / 2);
  toile.ligne(g, y + h + p / 2, d, y + h + p / 2);
  // The slash runs from the bottom left to the top right corner of the inset area, across both
  // bars.
  toile.ligne(g, y + t, d, y);
}

TBoiteRelation::TBoiteRelation(int taille, Couleur couleur, Sens sens, bool ouEgal)
    : TBoiteDessin(taille, couleur, largeurRelation(), metriquesLettres.hauteurLettre,
                   metriquesLettres.profondeurLettre),
      sens_(sens), ouEgal_(ouEgal) {}

const char* TBoiteRelation::NomClasse() const {
  if (sens_ == Sens::inferieur) return ouEgal_ ? "TBoiteInferieurOuEgal" : "TBoiteInferieur";
  return ouEgal_ ? "TBoiteSuperieurOuEgal" : "TBoiteSuperieur";
}

void TBoiteRelation::Tracer(Toile& toile, int x, int y) {
  int w = Largeur(), h = Hauteur(), p = Profondeur(), t = HauteurTotale();
  int g = x + retraitRelationGauche, d = x + w - retraitRelationDroit;
  // `rfind` from position 0 can only match the first character, so this tests whether the
  // localised text starts with 4; an empty text gives the single bar.
  bool deuxBarres = ouEgal_ && texteDe("@DessinInferieurEgal").rfind('4', 0) == 0;
  int pointe = y + h - 1;
  int bas = y + t;
  if (ouEgal_) {
    // The apex is raised to leave room for the bar. With y = 0 and h = 10 it goes from 9 to 8 for
    // one bar, or to 6 for two, and the lower branch then ends at 17 or 13.
    pointe = y + h - (deuxBarres ? 4 : 2);
    bas = pointe + (pointe - (y - 1)); // keep the angle symmetric about its apex
  }
  // The apex points right for the greater signs and left for the lesser ones; both branches open
  // towards the other side.
  int xPointe = sens_ == Sens::superieur ? d : g;
  int xBranches = sens_ == Sens::superieur ? g : d;
  toile.stylo(CouleurBoite(), 1);
  toile.ligne(xPointe, pointe, xBranches, y - 1);
  toile.ligne(xPointe, pointe, xBranches, bas);
  if (!ouEgal_) return;
  if (deuxBarres) {
    toile.ligne(g, pointe + p + 4, d, pointe + p + 4);
    toile.ligne(g, pointe + p + 7, d, pointe + p + 7);
  } else {
    // The single bar is slanted: it starts 4 below the apex and has dropped a further p + 1 when
    // it reaches the open side.
    toile.ligne(xPointe, pointe + 4, xBranches, pointe + p + 5);
  }
}

TBoiteFleche::TBoiteFleche(int taille, Couleur couleur)
    : TBoiteDessin(taille, couleur,
                   3 * metriquesLettres.hauteurLettre + retraitRelationDroit + retraitRelationGauche,
                   metriquesLettres.hauteurLettre, metriquesLettres.profondeurLettre) {}

void TBoiteFleche::Tracer(Toile& toile, int x, int y) {
  int w = Largeur(), h = Hauteur(), p = Profondeur();
  toile.ligne(x + retraitTrait, y + h - 1, x + w - retraitTrait, y + h - 1);
  // Each barb goes d back and d up or down, hence 45 degrees. Limiting d to the depth keeps the
  // lower barb inside the box: width 40 and depth 3 give d = 3.
  int d = std::min(w * 2 / 3, p);
  toile.ligne(x + w - d - 4, y + h - d - 1, x + w - 4, y + h - 1);
  toile.ligne(x + w - d - 4, y + h + d - 1, x + w - 4, y + h - 1);
}
