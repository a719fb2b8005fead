// Structural tests up to a renaming of the variables.
#pragma once

#include "alo.h"

using TestExpressions = bool (*)(Alo* a, Alo* b);

// True when some one-to-one renaming of the variables of `a` onto those of
// `b` makes test(renamed a, b) hold. False when the two have different
// numbers of variables or more than 4. When they share a variable, each
// renaming goes through fresh letters (the first ones of a..z that neither
// uses) so that no variable is renamed twice. A value that is not an
// expression is tested as it is.
bool AuRenommagePres(Alo* a, Alo* b, TestExpressions test);
