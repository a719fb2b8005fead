// The marks between the successive expressions of a step: a double line
// (arrows at both ends for equations) when the pair is equivalent, crossed
// in the error or warning colour when it is not; a single line while the
// equivalence is not computed (kind 1).
#pragma once

#include "dessins.h"

class TBoiteDessinEquivalenceSimple : public TBoiteDessin {
public:
  TBoiteDessinEquivalenceSimple(int taille, Couleur couleur, int sorte)
      : TBoiteDessin(taille, couleur, 30, 20, 10), sorte_(sorte) {}
  const char* NomClasse() const override { return "TBoiteDessinEquivalenceSimple"; }
  void Tracer(Toile& toile, int x, int y) override;
  int Sorte() const { return sorte_; }

private:
  int sorte_;
};
