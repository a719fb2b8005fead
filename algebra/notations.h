// Usual and tree notation of differences. In tree notation a difference is
// the binary node Dif(a, b); in usual notation it is plus(a, moins(b)). A
// negative integer counts as a `moins` node. Each function gives `e` itself
// when there is nothing to change, and rebuilds only the nodes above a
// change, keeping their `OperInfos` and `Dev`.
#pragma once

#include "alo.h"

// Every Dif(a, b) becomes plus(a, moins(b)), both taking the Dif's `Dev`.
Alo* EnUsuel(Alo* e);
// Every two-term plus(a, moins(b)) becomes Dif(a, b) with the sum's `Dev`.
Alo* EnArbre(Alo* e);
// For a partly developed tree: a Dif without `Dev` goes to usual notation,
// a developed two-term plus(a, moins(b)) to tree notation.
Alo* EnMixte(Alo* e);
