// (a), "(#" and "#)" without their mates, and systems of equations.
#include "parentheses.h"

#include "construction.h"
#include "dessins.h"
#include "liste.h"
#include "symboles_noyau.h"
#include "symboles_predefinis.h"

namespace {
// The pen is 1 pixel wider for large parentheses, so that they keep the
// weight of the glyphs beside them.
int epaisseurArc(int taille) { return taille >= 24 ? 2 : 1; }

// BoiteEn serves only as a hit test: the box it finds is dropped, and the answer is a one-element
// list holding the side, or rien outside the box.
Alo* siDedans(TBoite* b, int x, int y, Alo* cote) {
  return b->BoiteEn(x, y) != nullptr ? liste1(cote) : static_cast<Alo*>(sym::rien);
}
} // namespace

// The ellipse spans x + 6 to x + 18, but only its left half is drawn, from the top round to the
// bottom, so the ink stays within the 12-pixel width.
void TBoiteParentheseOuvrante::Tracer(Toile& toile, int x, int y) {
  toile.stylo(CouleurBoite(), epaisseurArc(Taille()));
  toile.arc(x + decalageParenthese, y, x + decalageParenthese + 2 * rayonParenthese, y + HauteurTotale(), 90,
            180);
}
Alo* TBoiteParentheseOuvrante::OperateurEn(int x, int y) { return siDedans(this, x, y, sym::devant); }

// The ellipse starts 6 pixels left of the box and only its right half is drawn, from x to x + 6,
// which leaves the blank on the outer side.
void TBoiteParentheseFermante::Tracer(Toile& toile, int x, int y) {
  toile.stylo(CouleurBoite(), epaisseurArc(Taille()));
  toile.arc(x - decalageParenthese, y, x + decalageParenthese, y + HauteurTotale(), 270, 180);
}
Alo* TBoiteParentheseFermante::OperateurEn(int x, int y) { return siDedans(this, x, y, sym::derriere); }

// Same arc as the matched closing parenthesis; the difference lies in the base class, since no
// opening parenthesis is there to enlarge the row.
void TBoiteParentheseFermanteSeule::Tracer(Toile& toile, int x, int y) {
  toile.stylo(CouleurBoite(), epaisseurArc(Taille()));
  toile.arc(x - decalageParenthese, y, x + decalageParenthese, y + HauteurTotale(), 270, 180);
}
Alo* TBoiteParentheseFermanteSeule::OperateurEn(int x, int y) { return siDedans(this, x, y, sym::derriere); }

// A left brace 6 pixels right of x: hooks of 18 pixels at both ends, two
// vertical strokes, and the point in the middle made of two small arcs.
void TBoiteDessinAccolade::Tracer(Toile& toile, int x, int y) {
  int t = HauteurTotale();
  int xb = x + 6;  // the strokes
  int crochet = 9; // radius of the end hooks (18 pixels high)
  // The pieces must meet: with t = 60 the strokes run from y + 9 to y + 25 and from y + 35 to y +
  // 51, and the two small arcs join them at the tip, 5 pixels left of xb.
  int milieu = y + t / 2;
  toile.arc(xb, y, xb + 2 * crochet, y + 2 * crochet, 90, 90);
  toile.ligne(xb, y + crochet, xb, milieu - 5);
  toile.arc(xb - 10, milieu - 10, xb, milieu, 270, 90);
  toile.arc(xb - 10, milieu, xb, milieu + 10, 0, 90);
  toile.ligne(xb, milieu + 5, xb, y + t - crochet);
  toile.arc(xb, y + t - 2 * crochet, xb + 2 * crochet, y + t, 180, 90);
}

TBoite* construireParentheses(Alo* e, const ContexteConstruction& c) {
  Alo* o = e->Operateur();
  if (o == op::parenthese) {
    // Where trees are allowed, these parentheses become a row of one child with no arcs, the shape
    // that NoeudDessine looks through to reach the node.
    bool transparente = c.arbreAutorise && (e->Dev() || e->OperInfos() == sym::vrai);
    if (transparente) {
      auto* rangee = new TBoitesFilees(c.taille, c.couleur);
      pour(rangee, e, c);
      rangee->AjouterFille(ConstruireBoite(Argument(e, 0), contexteArgument(c, 0, true)));
      rangee->EntreePosition(0, {0});
      return rangee;
    }
    auto* rangee = new TBoitesNoeud2D(c.taille, c.couleur);
    pour(rangee, e, c, true);
    rangee->AjouterFille(pour(new TBoiteParentheseOuvrante(c.taille, c.couleur), e, c));
    rangee->AjouterFille(ConstruireBoite(Argument(e, 0), contexteArgument(c, 0)));
    rangee->AjouterFille(pour(new TBoiteParentheseFermante(c.taille, c.couleur), e, c));
    // The path is the child's index in the row: 1 here because the opening arc comes first, 0 in
    // the transparent row. Changing the order of the children means changing the path.
    rangee->EntreePosition(0, {1});
    return rangee;
  }
  // an unmatched bracket is drawn in green
  const Couleur vert = couleurs::marqueErreur;
  auto* rangee = new TBoitesFilees(c.taille, c.couleur);
  pour(rangee, e, c);
  // Built before the test because both cases need it; an operator other than ouvrante takes the
  // closing form.
  TBoite* argument = ConstruireBoite(Argument(e, 0), contexteArgument(c, 0));
  if (o == op::ouvrante) {
    rangee->AjouterFille(pour(new TBoiteParentheseOuvrante(c.taille, vert), e, c));
    rangee->AjouterFille(argument);
    rangee->EntreePosition(0, {1});
  } else {
    rangee->AjouterFille(argument);
    rangee->AjouterFille(pour(new TBoiteParentheseFermanteSeule(c.taille, vert), e, c));
    rangee->EntreePosition(0, {0});
  }
  return rangee;
}

TBoite* construireSysteme(Alo* e, const ContexteConstruction& c) {
  int n = NbArgs(e);
  auto* rangee = new TBoitesNoeud2D(c.taille, c.couleur);
  pour(rangee, e, c, true);
  auto* lignes = new TBoitesEmpileesMultiLignesHorizontales(c.taille, c.couleur, n);
  pour(lignes, e, c);
  lignes->AjouterFille(Blanc(6));
  for (int i = 0; i < n; ++i) {
    lignes->AjouterFille(ConstruireBoite(Argument(e, i), contexteArgument(c, i)));
    lignes->AjouterFille(Blanc(5));
    // Blanks hold the even places of the column, so argument i is its child 2i + 1: the third
    // argument has path {1, 5}. The leading 1 is the column itself, which must therefore be added
    // to the row after the brace.
    rangee->EntreePosition(i, {1, 2 * i + 1});
  }
  rangee->AjouterFille(pour(new TBoiteDessinAccolade(c.taille, c.couleur), e, c));
  rangee->AjouterFille(lignes);
  rangee->AjouterFille(Blanc(6));
  return rangee;
}
