// Sets of real numbers: sorted lists of disjoint intervals, each a pair of
// bounds (value kind); a value is a number or `MoinsInfini`/`PlusInfini`, a
// kind `inclus` or `exclus`. The empty set is the empty list; the whole line
// is ((MoinsInfini exclus) (PlusInfini exclus)).
#pragma once

#include <vector>

#include "alo.h"

// The same sets as C++ values, for the computations.
struct Borne {
  long double valeur = 0;
  int infini = 0; // -1: MoinsInfini, +1: PlusInfini, 0: a number
  bool inclus = false;
};
struct Intervalle {
  Borne bas, haut;
};
using Ensemble = std::vector<Intervalle>;

Ensemble ensembleVide();
Ensemble droiteEntiere();
Ensemble singleton(long double x);
Ensemble unionEnsembles(const Ensemble& a, const Ensemble& b);
Ensemble intersectionEnsembles(const Ensemble& a, const Ensemble& b);
Ensemble complementEnsemble(const Ensemble& a);
// The set written as a value of the store, and read back; false when the
// value is not a set of reals.
Alo* versValeur(const Ensemble& e);
bool depuisValeur(Alo* x, Ensemble& e);
// Two sets equal within the tolerance of extended reals.
bool ensemblesIdentiques(const Ensemble& a, const Ensemble& b);

// The same operations on values of the store (the error expression for a
// value that is not a set).
Alo* Union(Alo* a, Alo* b);
Alo* Intersection(Alo* a, Alo* b);
Alo* Complement(Alo* a);
Alo* DroiteEntiere();
