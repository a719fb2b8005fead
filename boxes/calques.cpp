/*
 * Builds the marks laid over an expression: cursor, selection background and step outline. The
 * Calque methods follow a position down to its target box and return a new mark with its corner in
 * the caller's frame. The functions ending in De wrap that mark in a container as large as the
 * expression, and the Poser functions install it as a named layer. Sizes and offsets are read when
 * the mark is built, so the expression must be measured first and the mark posed again after it
 * changes.
 */
#include "calques.h"

#include "erreurs.h"
#include "liste.h"
#include "mesure_texte.h"
#include "nombres.h"
#include "symbole.h"
#include "symboles_noyau.h"
#include "symboles_predefinis.h"

EtatCurseur etatCurseur;

// ------------------------------------------------------------- marks

TBoiteCurseur::TBoiteCurseur(int largeur, int hauteur, int profondeur, Alo* cote)
    : TBoiteDessin(tailleParDefaut, couleurs::encre, largeur, hauteur, profondeur), cote_(cote) {}

// The last box and place are recorded before the early return, so they are up to date even when
// the cursor is hidden. The corner (0, 0) paints nothing, and without a visibility callback the
// cursor counts as visible.
void TBoiteCurseur::Dessiner(Toile& toile, int x, int y) {
  etatCurseur.derniereBoite = this;
  etatCurseur.dernierX = x;
  etatCurseur.dernierY = y;
  if ((x == 0 && y == 0) || (etatCurseur.visible != nullptr && !etatCurseur.visible())) return;
  TBoiteDessin::Dessiner(toile, x, y);
}

void TBoiteCurseur::Tracer(Toile& toile, int x, int y) {
  int w = Largeur(), h = Hauteur();
  int i = metriquesLettres.hauteurI, d = metriquesLettres.profondeurLettre;
  if (cote_ == sym::dedans) {
    toile.stylo(couleurs::encre, 1);
    toile.rectangleArrondi(x, y, x + w - 1, y + HauteurTotale() - 1, 2, couleurs::curseurDedans);
    return;
  }
  // The mark is 4 wider than its target and starts 2 to its left. For a mark at x = 100 and 20
  // wide, the target covers 102 to 117, and the stem falls just outside it, at 118 behind or 101
  // in front.
  int gauche = cote_ == sym::derriere ? x + w - 3 : x;
  int tige = cote_ == sym::derriere ? x + w - 2 : x + 1;
  // y + h is the target's baseline, so the stem has the height of a letter however tall the target
  // is.
  int haut = y + h - i, bas = y + h + d + 2;
  toile.ligne(gauche, haut, gauche + 3, haut);
  toile.ligne(tige, haut, tige, bas);
  toile.ligne(gauche, bas, gauche + 3, bas);
}

TBoiteCache::TBoiteCache(int largeur, int hauteur, int profondeur)
    : TBoiteDessin(tailleParDefaut, couleurs::calque, largeur, hauteur, profondeur) {}

// As for the cursor, the corner (0, 0) means that nothing is painted.
void TBoiteCache::Dessiner(Toile& toile, int x, int y) {
  if (x == 0 && y == 0) return;
  StyloSauve s(toile);
  Tracer(toile, x, y);
}

void TBoiteCache::Tracer(Toile& toile, int x, int y) {
  toile.stylo(couleurs::encre, 1);
  toile.rectangleArrondi(x, y, x + Largeur() - 1, y + HauteurTotale() - 1, 2, couleurs::fondSelection);
}

TBoiteContourEtape::TBoiteContourEtape(int largeur, int hauteur, int profondeur)
    : TBoiteDessin(tailleParDefaut, couleurs::calque, largeur, hauteur, profondeur) {}

void TBoiteContourEtape::Dessiner(Toile& toile, int x, int y) {
  if (x == 0 && y == 0) return;
  StyloSauve s(toile);
  Tracer(toile, x, y);
}

void TBoiteContourEtape::Tracer(Toile& toile, int x, int y) {
  int w = Largeur(), t = HauteurTotale();
  toile.stylo(couleurs::encre, 1);
  toile.rectangle(x, y, x + w - 1, y + t);
  toile.stylo(couleurs::contourEtapeInterieur, 1);
  toile.rectangle(x + 2, y + 2, x + w - 3, y + t - 2);
  // The arrow starts below the outline, outside the height this box reports.
  TracerFlecheDuplication(toile, x + w - 20, y + t + 2);
}

// The duplication arrow ("Nouvelle etape") under the outline's bottom right
// corner: a framed arrow pointing down to where the new step goes.
void TBoiteContourEtape::TracerFlecheDuplication(Toile& toile, int x, int y) {
  toile.stylo(couleurs::encre, 1);
  toile.rectangle(x, y, x + tailleFleche - 1, y + tailleFleche - 1);
  int milieu = x + tailleFleche / 2;
  toile.ligne(milieu, y + 3, milieu, y + tailleFleche - 4);
  toile.ligne(milieu - 4, y + tailleFleche - 8, milieu, y + tailleFleche - 4);
  toile.ligne(milieu + 4, y + tailleFleche - 8, milieu, y + tailleFleche - 4);
}

// ------------------------------------------------------------- walks

namespace {

// The right and bottom edges, x + largeur and y + hauteur, are exclusive.
struct Rectangle {
  int x, y, largeur, hauteur;
};

Rectangle autour(TBoite* b, int x, int y) { return {x, y, b->Largeur(), b->HauteurTotale()}; }

// Leaves 2 pixels on each side, hence 4 more in each dimension, and writes the new corner into m.
// The caller owns the box returned.
TBoite* cacheAutour(const Rectangle& r, Marque& m) {
  m.x = r.x - 2;
  m.y = r.y - 2;
  return new TBoiteCache(r.largeur + 4, r.hauteur + 4, 0);
}

// For {10, 0, 20, 8} and {30, 2, 5, 10} the result is {10, 0, 25, 12}.
Rectangle reunion(const Rectangle& a, const Rectangle& b) {
  int x1 = std::min(a.x, b.x), y1 = std::min(a.y, b.y);
  int x2 = std::max(a.x + a.largeur, b.x + b.largeur), y2 = std::max(a.y + a.hauteur, b.y + b.hauteur);
  return {x1, y1, x2 - x1, y2 - y1};
}

[[noreturn]] void positionFinie() { erreur("la boite ne devrait pas etre vide ou la position finie"); }

// The rectangles a selection covers, from box b at (x, y).
void rectanglesSelection(TBoite* b, Alo* s, int x, int y, std::vector<Rectangle>& sortie) {
  // An integer goes down into that argument, the operator symbol selects the first child, and a
  // list headed by m selects several parts. Anything else, including an empty rest, covers the
  // whole box.
  Alo* t = estListe(s) ? tete(s) : nullptr;
  auto* c = b->EstConteneur() ? static_cast<TBoites*>(b) : nullptr;
  if (estEntier(t)) {
    if (c == nullptr) positionFinie();
    Lieu l = c->BoiteArgument(valeurEntiere(t), x, y);
    if (l.boite == nullptr) positionFinie();
    rectanglesSelection(l.boite, reste(s), l.x, l.y, sortie);
    return;
  }
  if (t == sym::operateur && c != nullptr && c->NbFilles() > 0) {
    const PointToile& p = c->Places()[0];
    sortie.push_back(autour(c->Fille(0), x + p.x, y + p.y));
    return;
  }
  if (estListe(t) && tete(t) == sym::m && c != nullptr) {
    Alo* suite = reste(t);
    if (tete(suite) == sym::operateur) {
      const PointToile& p = c->Places()[0];
      sortie.push_back(autour(c->Fille(0), x + p.x, y + p.y));
      // What follows the operator is itself a selection, read from the same box and corner, so it
      // may again be a list headed by m.
      rectanglesSelection(b, second(suite), x, y, sortie);
      return;
    }
    // Neighbouring arguments given in rising order share one rectangle: (m 1 2 4) yields one for 1
    // and 2 and another for 4. Starting at -2 keeps argument 0 from passing for the successor of
    // -1 and being merged with a rectangle already in the list.
    int precedent = -2;
    for (Alo* l = suite; estListe(l); l = reste(l)) {
      if (!estEntier(tete(l))) continue;
      int i = valeurEntiere(tete(l));
      Lieu a = c->BoiteArgument(i, x, y);
      if (a.boite == nullptr) positionFinie();
      Rectangle r = autour(a.boite, a.x, a.y);
      if (i == precedent + 1 && !sortie.empty())
        sortie.back() = reunion(sortie.back(), r);
      else
        sortie.push_back(r);
      precedent = i;
    }
    return;
  }
  sortie.push_back(autour(b, x, y));
}

TBoite* marqueDeRectangles(const std::vector<Rectangle>& rs, Marque& m) {
  if (rs.empty()) return nullptr;
  if (rs.size() == 1) return cacheAutour(rs[0], m);
  Rectangle tout = rs[0];
  for (const Rectangle& r : rs) tout = reunion(tout, r);
  // Several rectangles become layers of one common size, each placing its own by margins. If the
  // union starts at x = 10, the mark starts at 8, and a rectangle at x = 30 gets a left margin of
  // 28 - 8 = 20.
  auto* s = new TBoitesSuperposees(tailleParDefaut, couleurs::calque);
  m.x = tout.x - 2;
  m.y = tout.y - 2;
  for (const Rectangle& r : rs) {
    Marque interne;
    TBoite* cache = cacheAutour(r, interne);
    s->AjouterFille(TBoiteConteneur::DeTaille(tailleParDefaut, couleurs::calque, tout.largeur + 4,
                                              tout.hauteur + 4, 0, interne.y - m.y, interne.x - m.x, cache));
  }
  return s;
}

} // namespace

// The position must end here, since a plain box has no arguments; an empty one puts the cursor in
// front. Adding 2 to both height and depth, with the corner 2 higher, keeps the mark's baseline on
// the target's.
Marque TBoite::CalqueCurseur(Alo* position, int x, int y) {
  Alo* t = estListe(position) ? tete(position) : nullptr;
  if (estEntier(t)) positionFinie();
  Alo* cote = t == nullptr ? sym::devant : t;
  return {new TBoiteCurseur(Largeur() + 4, Hauteur() + 2, Profondeur() + 2, cote), x - 2, y - 2};
}

Marque TBoites::CalqueCurseur(Alo* position, int x, int y) {
  Alo* t = estListe(position) ? tete(position) : nullptr;
  if (!estEntier(t)) return TBoite::CalqueCurseur(position, x, y);
  Lieu l = BoiteArgument(valeurEntiere(t), x, y);
  if (l.boite == nullptr) positionFinie();
  return l.boite->CalqueCurseur(reste(position), l.x, l.y);
}

Marque TBoite::CalqueSelection(Alo* selection, int x, int y) {
  Marque m{nullptr, x, y};
  // The null box returned for an empty selection is turned into an empty drawing by enCalque.
  if (selection == sym::rien) return m;
  std::vector<Rectangle> rs;
  rectanglesSelection(this, selection, x, y, rs);
  m.boite = marqueDeRectangles(rs, m);
  return m;
}

Marque TBoites::CalqueSelection(Alo* selection, int x, int y) {
  // No descent is needed here because rectanglesSelection walks through the containers itself.
  return TBoite::CalqueSelection(selection, x, y);
}

Marque TBoite::CalqueContourEtape(Alo* position, int x, int y) {
  Alo* t = estListe(position) ? tete(position) : nullptr;
  if (estEntier(t)) positionFinie();
  // The outline lies inside the target, 2 pixels from each edge, with the same baseline.
  return {new TBoiteContourEtape(Largeur() - 4, Hauteur() - 2, Profondeur() - 2), x + 2, y + 2};
}

Marque TBoites::CalqueContourEtape(Alo* position, int x, int y) {
  Alo* t = estListe(position) ? tete(position) : nullptr;
  if (estEntier(t)) {
    Lieu l = BoiteArgument(valeurEntiere(t), x, y);
    if (l.boite == nullptr) positionFinie();
    return l.boite->CalqueContourEtape(reste(position), l.x, l.y);
  }
  // down through the step's first child and past title rows to the frame
  TBoite* b = this;
  // Columns are followed through their baseline child and step nodes through child 0. The walk
  // ends at a framed container, an empty one, any other kind of container, or after 8 levels.
  for (int garde = 0; garde < 8 && b->EstConteneur(); ++garde) {
    auto* c = static_cast<TBoites*>(b);
    if (dynamic_cast<TBoiteConteneurEncadre*>(c) != nullptr || c->NbFilles() == 0) break;
    int rang = 0;
    if (auto* col = dynamic_cast<TBoitesEmpilees*>(c))
      rang = col->RangLigneDeBase();
    else if (!(estNoeud(c->ExpressionRepresentee()) && c->ExpressionRepresentee()->Operateur() == op::etape))
      break;
    if (rang >= c->NbFilles()) break;
    const PointToile& p = c->Places()[rang];
    x += p.x;
    y += p.y;
    b = c->Fille(rang);
  }
  // The qualified call skips virtual dispatch. When b is still this container, a virtual call
  // would start the same walk again without end.
  return b->TBoite::CalqueContourEtape(nullptr, x, y);
}

// ------------------------------------------------------------- layers

namespace {
Alo* nomExpression() { return symbole("CalqueExpression"); }

// The layer takes the expression's exact height and depth, so that matching baselines also lines
// up their origins. DeTaille expects the top margin before the left one, hence m.y before m.x.
TBoiteConteneur* enCalque(TBoite* expression, Marque m) {
  TBoite* marque = m.boite != nullptr ? m.boite : new TBoiteDessinVide(tailleParDefaut, couleurs::calque);
  auto* c = TBoiteConteneur::DeTaille(tailleParDefaut, couleurs::calque, expression->Largeur(),
                                      expression->Hauteur(), expression->Profondeur(), m.y, m.x, marque);
  return c;
}
} // namespace

// The expression goes to the stack, which owns it from then on; the Poser functions still need it
// to measure against.
TBoitesSuperposees* Superposer(TBoite* expression) {
  auto* s = new TBoitesSuperposees(tailleParDefaut, couleurs::calque);
  s->FixerCalque(expression, nomExpression());
  return s;
}

TBoiteConteneur* CalqueCurseurDe(TBoite* expression, Alo* position) {
  // Starting the walk at (0, 0) gives the corner in the expression's own frame, ready to serve as
  // margins. It can be negative: a cursor on a target at the left edge gives -2.
  return enCalque(expression, expression->CalqueCurseur(position, 0, 0));
}

TBoiteConteneur* CalqueSelectionDe(TBoite* expression, Alo* selection) {
  return enCalque(expression, expression->CalqueSelection(selection, 0, 0));
}

TBoiteConteneur* CalqueContourEtapeDe(TBoite* expression, Alo* position) {
  return enCalque(expression, expression->CalqueContourEtape(position, 0, 0));
}

void PoserCurseur(TBoitesSuperposees* calques, TBoite* expression, Alo* position) {
  // Posing again under the same name replaces the previous layer, so a stack holds one cursor at a
  // time.
  calques->FixerCalque(CalqueCurseurDe(expression, position), sym::CalqueSimpleCurseur);
}

void PoserSelection(TBoitesSuperposees* calques, TBoite* expression, Alo* selection) {
  calques->FixerCalque(CalqueSelectionDe(expression, selection), sym::CalqueComplexeFondBleuSelection);
}

void PoserContourEtape(TBoitesSuperposees* calques, TBoite* expression, Alo* position) {
  calques->FixerCalque(CalqueContourEtapeDe(expression, position), sym::CalqueSimpleContourEtape);
}
