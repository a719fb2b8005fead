/*
 * Turns a position in an expression into a mark laid over its drawn tree. The placing functions
 * ask NoeudDessine for the node's label box and corner, allocate a mark, size it from the label or
 * the branches, and return it with its offset from the expression's corner. PoserMarque then wraps
 * the mark in a container and installs it as a layer, where its Tracer draws it.
 */
#include "marques_arbre.h"

#include <algorithm>
#include <cmath>

#include "arbre.h"
#include "liste.h"
#include "nombres.h"

ReglagesMarques reglagesMarques;

namespace {
constexpr int epaisseurMarques = 2;
constexpr int carreMarque = 12;
constexpr int ecartMarqueParent = 6;

// The size is halved as an integer before scaling: 18 gives 9 x 0.32 = 2.88, rounded to 3. The
// scale is read at each call, so a change affects only marks built afterwards.
int hauteurInsertion(int taille) {
  return static_cast<int>(std::lround((taille / 2) * reglagesMarques.echelleInsertion / 100.0));
}
} // namespace

TBoiteInsertionParent::TBoiteInsertionParent(int taille, Place place)
    : TBoiteDessin(taille, couleurs::editionArbre, taille / 3, hauteurInsertion(taille),
                   hauteurInsertion(taille)),
      place_(place) {}

const char* TBoiteInsertionParent::NomClasse() const {
  if (place_ == Place::gauche) return "TBoiteInsertionParentGauche";
  if (place_ == Place::droite) return "TBoiteInsertionParentDroit";
  return "TBoiteInsertionParent";
}

void TBoiteInsertionParent::Tracer(Toile& toile, int x, int y) {
  toile.stylo(couleurs::editionArbre, epaisseurMarques);
  int w = Largeur(), t = HauteurTotale();
  // The square sits on the left edge, right edge or middle, but the line ends at the bottom
  // middle: with x = 100 and w = 40, cx is 100, 140 or 120.
  int cx = place_ == Place::gauche ? x : place_ == Place::droite ? x + w : x + w / 2;
  toile.rectangle(cx - carreMarque / 2, y, cx + carreMarque / 2, y + carreMarque / 2);
  toile.ligne(cx, y + carreMarque / 2, x + w / 2, y + t);
}

TBoiteEditionNoeud::TBoiteEditionNoeud(int taille)
    : TBoiteDessin(taille, couleurs::editionArbre, taille, taille / 2, taille / 2) {}

void TBoiteEditionNoeud::Tracer(Toile& toile, int x, int y) {
  toile.stylo(couleurs::editionArbre, epaisseurMarques);
  toile.rectangle(x, y, x + Largeur(), y + HauteurTotale());
}

TBoiteInsertionEnfant::TBoiteInsertionEnfant(int taille)
    : TBoiteDessin(taille, couleurs::editionArbre, taille, taille / 2, taille / 2) {}

void TBoiteInsertionEnfant::Tracer(Toile& toile, int x, int y) {
  toile.stylo(couleurs::editionArbre, epaisseurMarques);
  int x1 = x + depart.x, y1 = y + depart.y;
  int x2 = x + fin.x, y2 = y + fin.y;
  toile.ligne(x1, y1, x2, y2);
  toile.rectangle(x2 - carreMarque / 2, y2, x2 + carreMarque / 2, y2 + carreMarque);
}

Lieu NoeudDessine(TBoite* expression, Alo* position) {
  Lieu l = expression->CoordonneesPosition(position, 0, 0);
  // parentheses of a tree are rows of one child, drawn as nothing
  while (std::string(l.boite->NomClasse()) == "TBoitesFilees" &&
         static_cast<TBoites*>(l.boite)->NbFilles() == 1) {
    // Nested parentheses are peeled one row per turn, adding each child's offset so that l stays
    // relative to the expression's corner.
    auto* r = static_cast<TBoites*>(l.boite);
    const PointToile& p = r->Places()[0];
    l = {r->Fille(0), l.x + p.x, l.y + p.y};
  }
  if (auto* arbre = dynamic_cast<TBoitesRacineEtSousArbres*>(l.boite);
      arbre != nullptr && arbre->NbFilles() > 0) {
    const PointToile& p = arbre->Places()[0];
    return {arbre->Fille(0), l.x + p.x, l.y + p.y};
  }
  return l;
}

Marque MarqueInsertionParent(TBoite* expression, Alo* position, TBoiteInsertionParent::Place place) {
  Lieu n = NoeudDessine(expression, position);
  auto* m = new TBoiteInsertionParent(tailleParDefaut, place);
  m->FixerLargeur(n.boite->Largeur());
  return {m, n.x, n.y - ecartMarqueParent - m->HauteurTotale()};
}

Marque MarqueEditionNoeud(TBoite* expression, Alo* position) {
  Lieu n = NoeudDessine(expression, position);
  auto* m = new TBoiteEditionNoeud(tailleParDefaut);
  // The frame grows by 4 in width and by 2 + 4 in total height; shifted by -2, -2, it leaves 2
  // pixels left, right and above, and 4 below.
  m->FixerLargeur(n.boite->Largeur() + 4);
  m->FixerHauteur(n.boite->Hauteur() + 2);
  m->FixerProfondeur(n.boite->Profondeur() + 4);
  return {m, n.x - 2, n.y - 2};
}

Marque MarqueInsertionEnfant(TBoite* expression, Alo* position, int rang) {
  Lieu n = NoeudDessine(expression, position);
  Lieu l = expression->CoordonneesPosition(position, 0, 0);
  // From here l pairs the enclosing box with the label's corner, not with its own corner; the
  // branch offset below relies on this.
  if (n.boite != l.boite) l = {n.boite->Parent(), n.x, n.y}; // the tree column holding the label
  auto* m = new TBoiteInsertionEnfant(tailleParDefaut);
  auto* arbre = dynamic_cast<TBoitesRacineEtSousArbres*>(l.boite);
  auto* branches =
      arbre != nullptr && arbre->NbFilles() > 1 ? dynamic_cast<TBoiteBranches*>(arbre->Fille(1)) : nullptr;
  if (branches == nullptr || branches->extremites.empty()) {
    // the default place: at the right of the node
    m->fin = {m->Largeur() / 2, 0};
    // With both points equal, the line shrinks to a point on the square's top edge.
    m->depart = m->fin;
    return {m, l.x + l.boite->Largeur() - 40, l.y - 2};
  }
  const PointToile& p = arbre->Places()[1];
  // Subtracting the label's place gives the column's corner, and adding p gives that of the
  // branches: label at 100, places 30 and 0, bx = 70.
  int bx = l.x - arbre->Places()[0].x + p.x, by = l.y - arbre->Places()[0].y + p.y;
  const auto& e = branches->extremites;
  // Clamping keeps e[k - 1] and e[k] in range. With ends at 10, 50 and 90, ranks 0, 1 and 3 give
  // ex = -14, 30 and 114; rank 7 counts as 3.
  int k = std::clamp(rang, 0, static_cast<int>(e.size()));
  // between the ends of branches k - 1 and k, or beyond the first or last
  int ex = k == 0                            ? e.front().x - 24
           : k == static_cast<int>(e.size()) ? e.back().x + 24
                                             : (e[k - 1].x + e[k].x) / 2;
  // The mark takes the size and corner of the branches, so the coordinates in extremites serve
  // unchanged as its own.
  m->FixerLargeur(branches->Largeur());
  m->FixerHauteur(branches->Hauteur());
  m->FixerProfondeur(branches->Profondeur());
  m->depart = {branches->Largeur() / 2, 5};
  m->fin = {ex, branches->HauteurTotale() * 2 / 3};
  return {m, bx, by};
}

void PoserMarque(TBoitesSuperposees* calques, TBoite* expression, Marque marque, Alo* nom) {
  // A mark without a box becomes an empty drawing, so the layer is still set.
  TBoite* b =
      marque.boite != nullptr ? marque.boite : new TBoiteDessinVide(tailleParDefaut, couleurs::calque);
  calques->FixerCalque(TBoiteConteneur::DeTaille(tailleParDefaut, couleurs::calque, expression->Largeur(),
                                                 expression->Hauteur(), expression->Profondeur(), marque.y,
                                                 marque.x, b),
                       nom);
  calques->Actualiser();
}
