// Tree representation: a node's label above the row of its subtrees,
// joined by branches. Subtrees are 480 x 10 / 100 = 48 pixels apart; the
// branches are u x n x 2 / 3 + 30 high (u = 5 x 320 / 100 = 16, n the
// children of the row, gaps included), 60 for a single subtree.
#pragma once

#include "boites.h"
#include "dessins.h"

struct ReglagesArbre {
  int espacementHorizontal = 480; // percent of 10 pixels between subtrees
  int espacementVertical = 320;   // percent of 5 pixels per child of branch height
};
extern ReglagesArbre reglagesArbre;

int ecartSousArbres();
int hauteurBranches(int enfantsRangee);

class TBoitesRacineEtSousArbres : public TBoitesEmpileesCentrees {
public:
  using TBoitesEmpileesCentrees::TBoitesEmpileesCentrees;
  const char* NomClasse() const override { return "TBoitesRacineEtSousArbres"; }
};

// The branches from the label's bottom centre to the top centre of each
// subtree (subtrees at the even ranks of the row below).
class TBoiteBranches : public TBoiteDessin {
public:
  TBoiteBranches(int taille, Couleur couleur, int enfantsRangee);
  const char* NomClasse() const override { return "TBoiteBranches"; }
  void Tracer(Toile& toile, int x, int y) override;
  // Where the branches ended when last painted (x from the box, y absolute).
  std::vector<PointToile> extremites;
};
