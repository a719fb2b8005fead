// The box model: every expression or document shown in natural notation is
// a tree of boxes, built (construction.h), measured by `Actualiser` on the
// root, painted by `Dessiner` and hit-tested by the walks below.
//
// A box is an expression object of the store (`ExpNonEnt`) whose operator
// is the box operator `boite` (`nonUnique`, so never shared); a text box
// showing "-" has the operator `operateur`, the visible sign of an operator.
// Boxes are owned by their parent container: deleting a root deletes its
// whole tree. They are not reclaimed by the store.
//
// Metrics are integer pixels: `Largeur` (width), `Hauteur` (height above the
// baseline), `Profondeur` (depth below it). Coordinates (x, y) given to a
// box are its top-left corner, y growing downwards; the baseline is at
// y + Hauteur. Every division truncates toward zero.
//
// Positions are lists of the store as positions.h describes them, walked
// from their head, relative to the expression the box tree shows.
#pragma once

#include <string>
#include <vector>

#include "couleurs.h"
#include "expression.h"
#include "toile.h"

class TBoite;
class TBoites;

// The drawing record of a box.
struct TBitmapAugmente {
  int hauteur = 0;
  int largeur = 0;
  int profondeur = 0;
  int taille = 18; // font size, points
  bool gras = false, italique = false, souligne = false, barre = false;
  Couleur couleur = couleurs::encre;
};

// A box reached by a walk and the point found there (frame of the root).
struct Lieu {
  TBoite* boite = nullptr;
  int x = 0, y = 0;
};

// A layer mark: the box to show and its top-left corner.
struct Marque {
  TBoite* boite = nullptr;
  int x = 0, y = 0;
};

constexpr int tailleParDefaut = 18;

struct RectangleBoite {
  int gauche, haut, droite, bas;
};

class TBoite : public ExpNonEnt {
public:
  // A leaf of width 5, height 3, depth 2 unless given.
  TBoite(int taille, Couleur couleur);
  TBoite(int taille, Couleur couleur, int largeur, int hauteur, int profondeur);
  ~TBoite() override;
  const char* NomClasse() const override { return "TBoite"; }
  // "<TBoiteX l h p>": a box is never written as an expression.
  std::string ToStr(bool quoted) override;

  // 1. Back to an empty box of that size and colour (children dropped).
  virtual void Reinitialiser(int taille, Couleur couleur);
  // 2, 6, 7. The mark of a layer for the position (the selection, the
  // step) walked from this box at (x, y); containers descend first. The
  // mark is a new box owned by the caller; `boite` is null when there is
  // nothing to show.
  virtual Marque CalqueCurseur(Alo* position, int x, int y);
  virtual Marque CalqueSelection(Alo* selection, int x, int y);
  virtual Marque CalqueContourEtape(Alo* position, int x, int y);
  // 8. Colours and metrics, children first. Raises "pas actualisation ici"
  // for a class that cannot be measured.
  virtual void Actualiser();
  // 9. The innermost box whose rectangle holds (x, y) (edges included),
  // x and y relative to this box; null outside.
  virtual TBoite* BoiteEn(int x, int y);
  // 10. The tree node or node label whose hit zone holds the point, from
  // where they were last painted (absolute coordinates); null when none.
  virtual TBoite* NoeudEn(int x, int y);
  // 11. The position of the operator sign at (x, y), or `rien`.
  virtual Alo* OperateurEn(int x, int y);
  // 12. A copy; raises "31102000a dupliquer boite ..." unless a text box.
  virtual TBoite* Dupliquer();
  // 13. Paints the box with its top-left corner at (x, y). Raises "pas de
  // dessin ici" for a class that cannot be painted.
  virtual void Dessiner(Toile& toile, int x, int y);
  // 14. Drawing resources are attached from construction on; kept for the
  // callers of the design.
  virtual void PreparerDessin(bool oui) { dessinPrepare_ = oui; }
  // 15. The position nearest to (x, y) (relative to this box).
  virtual Alo* PositionProche(int x, int y);
  // 16, 17. Distances from the point to the box's rectangle.
  virtual int Distance(int x, int y);
  virtual int DistanceMultiLigne(int x, int y);
  // 18. `devant` left of two thirds of the width, else `derriere`.
  virtual Alo* CoteEn(int x, int y);
  // 19-24 in one walk: the box the position reaches from this box at
  // (x, y) and the caret's point there (x + width for `derriere`). Raises
  // "la boite ne devrait pas etre vide ou la position finie" when the
  // position goes on through a leaf or beyond the arguments.
  virtual Lieu Atteindre(Alo* position, int x, int y);
  int AbscissePosition(Alo* position, int x) { return Atteindre(position, x, 0).x; }
  int OrdonneePosition(Alo* position, int y) { return Atteindre(position, 0, y).y; }
  int LargeurPosition(Alo* position) { return Atteindre(position, 0, 0).boite->Largeur(); }
  int HauteurPosition(Alo* position) { return Atteindre(position, 0, 0).boite->HauteurTotale(); }
  TBoite* BoitePosition(Alo* position) { return Atteindre(position, 0, 0).boite; }
  Lieu CoordonneesPosition(Alo* position, int x, int y) { return Atteindre(position, x, y); }
  // 25, 26. Step contents and step boxes, in painting order.
  virtual void ContenusEtapes(std::vector<TBoite*>& sortie);
  virtual void BoitesEtapes(std::vector<TBoite*>& sortie);
  // 27-32.
  void FixerLargeur(int v) { dessin_.largeur = v; }
  void FixerHauteur(int v) { dessin_.hauteur = v; }
  void FixerProfondeur(int v) { dessin_.profondeur = v; }
  int Largeur() const { return dessin_.largeur; }
  int Hauteur() const { return dessin_.hauteur; }
  int Profondeur() const { return dessin_.profondeur; }
  int HauteurTotale() const { return dessin_.hauteur + dessin_.profondeur; }

  // The rectangles of the box painted at (x, y), as (left, top, right,
  // bottom): exact; enlarged by 1 on the top left and 10 on the bottom
  // right (what a repaint must cover, marks included); and the band of a
  // step (1 pixel lower, 3 shorter).
  RectangleBoite RectangleExact(int x, int y) const { return {x, y, x + Largeur(), y + Hauteur()}; }
  RectangleBoite RectangleAgrandi(int x, int y) const {
    return {x - 1, y - 1, x + Largeur() + 10, y + Hauteur() + 10};
  }
  RectangleBoite BandeEtape(int x, int y) const { return {x, y + 1, x + Largeur(), y + Hauteur() - 3}; }

  int Taille() const { return dessin_.taille; }
  Couleur CouleurBoite() const { return dessin_.couleur; }
  // The colour the box was built with: a transient mark given at
  // construction stays a mark however often the tree is measured.
  Couleur CouleurDeConstruction() const { return couleurConstruction_; }
  void FixerCouleur(Couleur c) { dessin_.couleur = c; }
  TBitmapAugmente& Dessin() { return dessin_; }

  // The expression the box shows (null when none).
  Alo* ExpressionRepresentee() const { return expressionRepresentee_; }
  void FixerExpressionRepresentee(Alo* e) { expressionRepresentee_ = e; }

  // The position of the node the box shows, recorded by node rows, tree
  // node columns and text boxes at construction: a new list, or the symbol
  // `rien` when the box records none.
  Alo* PositionNoeud() const;
  bool APositionNoeud() const { return aPosition_; }
  const std::vector<int>& CheminNoeud() const { return chemin_; }
  void FixerPositionNoeud(const std::vector<int>& chemin) {
    chemin_ = chemin;
    aPosition_ = true;
  }

  // Kinds asked by containers and walks.
  virtual bool EstAjustable() const { return false; }
  virtual bool EstDessin() const { return false; }
  virtual bool EstConteneur() const { return false; }
  // The container of this box, null for a root.
  TBoites* Parent() const { return parent_; }

  bool Mesuree() const { return mesuree_; }
  void FixerMesuree(bool m) { mesuree_ = m; }

protected:
  // The colour rule of drawn boxes (ink unless the node is at fault).
  void CouleurDessin();
  // The colour rule of text boxes and containers.
  void CouleurTexte();

private:
  friend class TBoites;
  TBitmapAugmente dessin_;
  Couleur couleurConstruction_;
  Alo* expressionRepresentee_ = nullptr;
  TBoites* parent_ = nullptr;
  std::vector<int> chemin_;
  bool aPosition_ = false;
  bool dessinPrepare_ = true;
  bool mesuree_ = false;
};

// A leaf that is not drawn and takes no room (`TBoiteDessinVide`) and the
// blanks of fixed size that stand where a box is missing or as spacing.
// `Blanc(k)` is blank k (1 to 6): 10x100x50, 10x30x20, 50x15x10, 10x15x10,
// 4x3x3 (the default blank) and 10x3x2, white.
TBoite* Blanc(int k);

// Releases a tree of boxes (null is allowed).
void LibererBoites(TBoite* racine);

// The number of boxes alive (shown by the memory counters).
int nombreBoites();

// The box operator, the fonts of the text settings and the letter metrics;
// called once at start-up after the kernel, before any box is made (needs a
// QGuiApplication for the fonts), and again after the fonts change (the
// glyph cache is emptied).
void preparerBoites();
