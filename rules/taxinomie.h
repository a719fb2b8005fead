// Reading the taxonomy back: its layout as text (the problem types are in
// types_probleme.h).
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
