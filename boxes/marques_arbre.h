// The marks of the tree editor, in the tree-edit colour with a pen 2
// pixels wide: where a parent will be inserted above a node (centred, on
// its left or on its right), where a child will be inserted between two
// children, and the frame of the node being edited. Their sizes follow the
// font size S: S / 3 by round((S / 2) x 32 / 100) for the parent mark, S
// by S / 2 + S / 2 for the others, until the editor gives them their size.
#pragma once

#include "calques.h"

struct ReglagesMarques {
  int echelleInsertion = 32; // percent
  int echelleBouton = 160;   // percent, of the expansion button
};
extern ReglagesMarques reglagesMarques;

class TBoiteInsertionParent : public TBoiteDessin {
public:
  enum class Place { centre, gauche, droite };
  TBoiteInsertionParent(int taille, Place place = Place::centre);
  const char* NomClasse() const override;
  void Tracer(Toile& toile, int x, int y) override;

private:
  Place place_;
};

class TBoiteEditionNoeud : public TBoiteDessin {
public:
  explicit TBoiteEditionNoeud(int taille);
  const char* NomClasse() const override { return "TBoiteEditionNoeud"; }
  void Tracer(Toile& toile, int x, int y) override;
};

// A line from the start point (the foot of the node's label) to the place
// of the new child, ending in a 12-pixel square there; both points are
// relative to the box, which covers the node's branches.
class TBoiteInsertionEnfant : public TBoiteDessin {
public:
  explicit TBoiteInsertionEnfant(int taille);
  const char* NomClasse() const override { return "TBoiteInsertionEnfant"; }
  void Tracer(Toile& toile, int x, int y) override;
  PointToile depart{0, 0};
  PointToile fin{0, 0};
};

// The label box of the tree node at `position` of the expression's box
// tree and its top-left corner (the node's own box when it is not drawn as
// a tree). Raises as the position walk does.
Lieu NoeudDessine(TBoite* expression, Alo* position);

// The marks of the tree-edit modes, placed for the node at `position`:
// the parent mark as wide as the node, 6 pixels above it; the node frame 4
// wider, 2 higher and 4 deeper, 2 above and 2 left of it; the child mark
// between children `rang` - 1 and `rang` of the node (at its right edge
// when the node has no branches).
Marque MarqueInsertionParent(TBoite* expression, Alo* position, TBoiteInsertionParent::Place place);
Marque MarqueEditionNoeud(TBoite* expression, Alo* position);
Marque MarqueInsertionEnfant(TBoite* expression, Alo* position, int rang);

// Sets a mark as the layer `nom` of the superposition (a container as
// large as the expression's box, the mark at its place), measured.
void PoserMarque(TBoitesSuperposees* calques, TBoite* expression, Marque marque, Alo* nom);
