// The tree-edit marks of the tree representations: hovering near a node
// offers to insert a parent above it (with the node as its only, second or
// first argument), to insert a child below it, or to retype it; a click
// carries the offer out. The zones are measured from where each node was
// drawn.
#pragma once

#include <vector>

#include "alo.h"
#include "arbres.h" // the tree-edit modes

class QPainter;
class TBoite;
class TBoiteBranches;

// A node box (a tree label or a leaf) where it stands in the expression's
// frame, with the branches drawn under a label.
struct NoeudDessine {
  TBoite* boite = nullptr;
  Alo* position = nullptr; // the node's position in the expression
  int x = 0, y = 0, largeur = 0, hauteur = 0;
  bool etiquette = false;  // a tree label rather than a leaf
  TBoiteBranches* branches = nullptr;
  int xBranches = 0, yBranches = 0; // the branches box's corner
};
std::vector<NoeudDessine> noeudsDessines(TBoite* racine);

struct MarqueArbre {
  int mode = 0; // 0 none, else one of the tree-edit modes of arbres.h
  NoeudDessine noeud;
  int indiceEnfant = 0; // mode 3: where the new child goes
};

// The mark offered at (x, y) (expression frame). `selection` is the
// current selection; `glisser` a drag in progress; `videPermis` whether a
// child may be added under an empty node (an unscaffolded full tree).
MarqueArbre chercherMarqueArbre(const std::vector<NoeudDessine>& noeuds, int x, int y, Alo* selection, bool glisser,
                                bool videPermis);

// Paints the mark, the expression's origin being at (ox, oy) of the picture.
void dessinerMarqueArbre(QPainter& peintre, const MarqueArbre& marque, int ox, int oy);
