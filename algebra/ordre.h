// What the general order of values asks of expressions (installed in the
// store's hooks by `preparerExpressions`).
#pragma once

#include "alo.h"

// True when `x` is a canonical rational (an integer, a canonical decimal or
// a reduced fraction, possibly wrapped); gives its value.
bool ValeurRationnelleCanonique(Alo* x, long long& numerateur, long long& denominateur);
// True when `x` has a formal degree; gives the degree of its numerator.
bool DegreFormelDe(Alo* x, long long& degre);
