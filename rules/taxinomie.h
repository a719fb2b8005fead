// Reading the taxonomy back: its layout as text, and the problem types that
// the windows offer.
#pragma once

#include <string>
#include <vector>

#include "alo.h"

// The tree under `racine`, one node per line: two spaces per depth, then the
// node's name (`racine` itself at depth 0), its instances below it in their
// order. A node met a second time (under a second parent, or in a cycle) is
// written with " ..." after its name and not walked again. Lines end with
// "\n".
std::string texteTaxinomie(Alo* racine);

// A symbol whose `sorteDe` is `TypeProbleme`: a type loaded from the
// knowledge base (`estTypeProbleme` of the documents also knows the types
// that stand in while none is loaded).
bool estInstanceTypeProbleme(Alo* x);
// The problem types the windows offer: the instances of `TypeProbleme` in
// their order, without `TpbEnArbre` and `TpbEnUsuelle`.
std::vector<Alo*> typesProblemesOfferts();
