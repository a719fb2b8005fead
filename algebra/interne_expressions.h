// Pieces of expression construction shared by the kernel's files.
#pragma once

#include "expression.h"

// Makes a node of the class and runs the analysis at creation.
ExpNonEnt* creerNoeud(int classe, Alo* operateur, Alo* operInfos, Alo* arguments, bool dev, int hcode);
// The analysis at creation (types, statuses, variables, values).
void analyserNoeud(ExpNonEnt* e);

int hcodeFeuille(Alo* operateur, Alo* atome);

// Does argument `a` of `op`, between its siblings `p` and `n` (null at the
// ends), need parentheses?
bool ParenthesesNecessaires(Alo* op, Alo* p, Alo* a, Alo* n);
// The arguments with required parentheses present and marked `vrai`, and
// parentheses that are not required marked null.
Alo* normaliserParentheses(Alo* op, Alo* arguments);
// The explicit-sign list of a product: the given indices and those the
// factors require, sorted, without duplicates.
Alo* signesExplicites(Alo* arguments, Alo* operInfos);
// The lowest priority over a whole tree.
int prioriteMinimale(Alo* e);
// The first (or last) leaf of a node, stopping at blocks and at bracketing
// operators.
Alo* premiereFeuille(Alo* e);
Alo* derniereFeuille(Alo* e);
bool estNaturel(Alo* x); // a natural number: an integer >= 0, a `nat` node or a digit leaf

// Numeric values (slots 36, 37, 54).
long double evaluerReel(ExpNonEnt* e);
int32_t evaluerEntier(ExpNonEnt* e);
void calculerExpoMinMax(ExpNonEnt* e);
