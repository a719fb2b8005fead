// The tree of an expression written out, for tools and tests: an integer as
// its value (-3), a digit leaf as "#" and the digit, a variable as its name,
// an algebraic text as a quoted string, any other leaf as its operator's
// name; a node as its operator's name, "°" when developed, "{" infos "}"
// when it has `OperInfos`, then its arguments' trees in parentheses, e.g.
// multiplier{(1)}(2,x) and plus(a,moins(b)).
#pragma once

#include <string>

#include "alo.h"

std::string texteArbre(Alo* e);
