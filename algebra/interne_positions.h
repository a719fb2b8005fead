// Pieces of position handling shared by the kernel's position files.
#pragma once

#include <vector>

#include "liste.h"
#include "nombres.h"
#include "positions.h"

// The indices of a multi-selection (m i1 ... ik); empty when one of them is
// not an integer (the operator form included).
std::vector<int> indicesMulti(Alo* m);
// The multi-selection (m i1 ... ik).
Alo* multiDe(const std::vector<int>& indices);
// The multi-selection (m lo lo+1 ... hi).
Alo* multiIntervalle(int lo, int hi);
// (m operateur X).
Alo* multiOperateur(Alo* x);
// The node that the integer steps at the head of p lead to from e, and the
// rest of p after them; null when a step does not exist.
Alo* suivreIndices(Alo* p, Alo* e, Alo** suite = nullptr);
// A position of integer steps followed by the element `fin` (none when null).
Alo* positionDIndices(const std::vector<int>& indices, Alo* fin = nullptr);
inline bool estIndice(Alo* x) { return estEntier(x); }
inline int indiceDe(Alo* x) { return valeurEntiere(x); }
