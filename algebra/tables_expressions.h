// The four tables in which nodes are shared, one per class (leaf, unary,
// binary, n-ary), and the chain of non-unique nodes.
//
// A node is found by a 64-bit key mixed from its operator, `OperInfos`,
// arguments and `Dev`; arguments are themselves shared, so the key and the
// comparison look at the argument references only, never at whole trees.
#pragma once

#include <cstdint>

#include "expression.h"

uint64_t cleDeNoeud(Alo* operateur, Alo* operInfos, Alo* arguments, bool dev);
// The shared node of class `classe` equal to these fields, or null.
ExpNonEnt* chercherNoeud(int classe, uint64_t cle, Alo* operateur, Alo* operInfos, Alo* arguments, bool dev);
void insererNoeud(ExpNonEnt* e);
void ajouterNonUnique(ExpNonEnt* e);
// A node of the class, fresh or taken back from those the purge freed.
ExpNonEnt* allouerNoeud(int classe);
// Number of nodes in the table of a class.
size_t nombreNoeuds(int classe);
