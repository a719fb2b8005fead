/*
 * Decides which mark joins two expressions of a step and paints it. verdictEquivalence turns the
 * pair into a kind and a colour, which each mark box keeps through MarqueEquivalence. When a box
 * is painted, its Tracer combines the shared strokes, arrow heads and cross according to that
 * kind. The branch marks and the lower marks are separate boxes whose strokes must line up, so
 * their offsets of 18 and 22 have to agree.
 */
#include "equivalence_marques.h"

#include "equivalence.h"
#include "expression.h"
#include "objet.h"
#include "symboles_predefinis.h"

ReglagesEquivalence reglagesEquivalence;

Verdict verdictEquivalence(Alo* typeProbleme, Alo* a, Alo* b, int base) {
  if (!reglagesEquivalence.automatique) return {1, couleurs::encre};
  // Cleared before the checks, so the request is dropped whatever the result. With automatic
  // checking off, the return above leaves it untouched.
  put_prop(b, sym::faux, sym::CalculEquivalenceDemande);
  bool bienFormes = a->Statut() == sym::BienForme && b->Statut() == sym::BienForme;
  // Tested first, so Equiv receives only well-formed expressions. From base 3, an ill-formed pair
  // gives 5 and a pair that is not equivalent gives 7.
  if (!bienFormes) return {base + 2, couleurErreur()};
  if (!Equiv(typeProbleme, a, b)) return {base + 4, couleurAvertissement()};
  return {base, couleurs::encre};
}

// Printing in black and white keeps failing marks blue and red.
Couleur MarqueEquivalence::CouleurTrait() const {
  if (couleur_ == couleurs::encre && (sorte_ == 4 || sorte_ == 5)) return couleurs::impressionBleu;
  if (couleur_ == couleurs::encre && (sorte_ == 6 || sorte_ == 7)) return couleurs::impressionRouge;
  return couleur_;
}

void MarqueEquivalence::Verticale(Toile& toile, int x, int y1, int y2, int simple) const {
  // The offset simple matters for kind 1 only; double strokes stay at 18 and 22, centred on the
  // arrow tips at x + 20.
  if (sorte_ == 1) {
    toile.ligne(x + simple, y1, x + simple, y2);
  } else {
    toile.ligne(x + 18, y1, x + 18, y2);
    toile.ligne(x + 22, y1, x + 22, y2);
  }
}

void MarqueEquivalence::Fleches(Toile& toile, int x, int yHaut, int yBas, bool enHaut, bool enBas) const {
  // Only odd kinds above 1 pass, that is 3, 5 and 7, so a relation keeps its arrow heads when its
  // mark is crossed out.
  if (!Equation()) return;
  if (enHaut) {
    toile.ligne(x + 20, yHaut, x + 16, yHaut + 4);
    toile.ligne(x + 20, yHaut, x + 24, yHaut + 4);
  }
  if (enBas) {
    toile.ligne(x + 20, yBas, x + 16, yBas - 4);
    toile.ligne(x + 20, yBas, x + 24, yBas - 4);
  }
}

void MarqueEquivalence::Croix(Toile& toile, int x, int y, int t) const {
  if (sorte_ < 4) return;
  toile.ligne(x + 10, y + 6, x + 30, y + t - 6);
  toile.ligne(x + 10, y + t - 6, x + 30, y + 6);
}

void TBoiteDessinEquivalenceSimple::Actualiser() {
  FixerCouleur(couleur_);
  FixerMesuree(true);
}

void TBoiteDessinEquivalenceSimple::Tracer(Toile& toile, int x, int y) {
  int t = HauteurTotale();
  // Dessiner has already set the box's colour; this replaces it with the stroke colour, which can
  // differ for failing marks.
  toile.stylo(CouleurTrait(), 1);
  Verticale(toile, x, y + 2, y + t - 3);
  Fleches(toile, x, y, y + t - 5, true, true);
  Croix(toile, x, y, t);
}

// The right overhang of 10 widens the column so that the line meets the next one; the end mark has
// nothing to reach and gets 0.
TBoiteDessinEquivalenceEmbranchement::TBoiteDessinEquivalenceEmbranchement(int taille, Verdict v, Place place)
    : TBoiteDessinAjustableHorizontaleDebordante(taille, v.couleur, 30, 30, 10, 0,
                                                 place == Place::fin ? 0 : 10),
      MarqueEquivalence(v.sorte, v.couleur), place_(place) {}

const char* TBoiteDessinEquivalenceEmbranchement::NomClasse() const {
  if (place_ == Place::debut) return "TBoiteDessinEquivalenceDebut";
  if (place_ == Place::intermediaire) return "TBoiteDessinEquivalenceIntermediaire";
  return "TBoiteDessinEquivalenceFin";
}

void TBoiteDessinEquivalenceEmbranchement::Actualiser() {
  FixerCouleur(couleur_);
  FixerMesuree(true);
}

void TBoiteDessinEquivalenceEmbranchement::Ajuster(TBoites* conteneur, int x, int y) {
  // the end mark keeps its own width; the others reach the next column
  if (place_ == Place::fin) {
    FixerLargeur(30);
    return;
  }
  TBoiteDessinAjustableHorizontaleDebordante::Ajuster(conteneur, x, y);
}

// The vertical strokes stand over those of the mark below them, which
// follows the transition comment of its column; the horizontal line runs
// from the start's strokes to the end's, under the expression above.
void TBoiteDessinEquivalenceEmbranchement::Tracer(Toile& toile, int x, int y) {
  int decalage = 0;
  if (TBoites* colonne = Parent();
      colonne != nullptr && colonne->NbFilles() > 1 && colonne->Fille(1)->EstConteneur()) {
    auto* lien = static_cast<TBoites*>(colonne->Fille(1));
    // Takes the width of the comment before the lower mark: with a comment 40 wide, double strokes
    // fall at x + 58 and x + 62, right above those below. Without such a row the shift stays 0.
    if (lien->NbFilles() > 1) decalage = lien->Fille(0)->Largeur();
  }
  int w = Largeur(), t = HauteurTotale();
  int xt = x + decalage;
  int haut = y + 6;
  toile.stylo(CouleurTrait(), 1);
  if (place_ == Place::debut) {
    toile.ligne(xt + 22, haut, x + w, haut);
    Verticale(toile, xt, y, y + t, 22);
    // No lower heads are drawn here, so the 0 for the bottom is unused; TBoiteDessinBasEquivalence
    // draws them.
    Fleches(toile, xt, y, 0, true, false);
  } else {
    toile.ligne(x, haut, place_ == Place::fin ? xt + 22 : x + w, haut);
    Verticale(toile, xt, haut, y + t, 22);
  }
  Croix(toile, xt, y + 4, t - 4);
}

void TBoiteDessinBasEquivalence::Actualiser() {
  FixerCouleur(couleur_);
  FixerMesuree(true);
}

void TBoiteDessinBasEquivalence::Tracer(Toile& toile, int x, int y) {
  int t = HauteurTotale();
  toile.stylo(CouleurTrait(), 1);
  // Starts 3 above its own top to join the strokes above. The single line is at 22, as in the
  // branch marks.
  toile.ligne(x + 22, y - 3, x + 22, y + t - 3);
  if (sorte_ != 1) toile.ligne(x + 18, y - 3, x + 18, y + t - 3);
  Fleches(toile, x, 0, y + t - 1, false, true);
}
