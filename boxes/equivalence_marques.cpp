#include "equivalence_marques.h"

void TBoiteDessinEquivalenceSimple::Tracer(Toile& toile, int x, int y) {
  int t = HauteurTotale();
  bool equation = sorte_ % 2 == 1 && sorte_ > 1;
  if (sorte_ == 1) {
    toile.ligne(x + 20, y + 2, x + 20, y + t - 3);
  } else {
    toile.ligne(x + 18, y + 2, x + 18, y + t - 3);
    toile.ligne(x + 22, y + 2, x + 22, y + t - 3);
  }
  if (equation) {
    toile.ligne(x + 20, y, x + 16, y + 4);
    toile.ligne(x + 20, y, x + 24, y + 4);
    toile.ligne(x + 20, y + t - 1, x + 16, y + t - 5);
    toile.ligne(x + 20, y + t - 1, x + 24, y + t - 5);
  }
  if (sorte_ >= 4) {
    toile.ligne(x + 10, y + 6, x + 30, y + t - 6);
    toile.ligne(x + 10, y + t - 6, x + 30, y + 6);
  }
}
