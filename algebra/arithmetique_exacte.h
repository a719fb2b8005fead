// Exact arithmetic on the numbers a pupil writes. Each built-in takes the
// list of its evaluated arguments (an argument that is not a list stands for
// the one-argument list) and reads each argument through the `parenthese`,
// `curseur` and `selection` wrappers at its top.
//
// The integer family works on the arguments' integer values; the decimal
// family on décimal basique arguments and writes its result with a decimal
// separator; the rational family on rationnel basique arguments and writes
// a reduced fraction. Every computation is exact (reduced fractions of
// 32-bit parts). Any failure — a wrong argument or number of arguments, a
// division by zero, an overflow, a result that is not of the family, or a
// part of the result beyond 10^9 — gives the error expression.
#pragma once

#include <optional>
#include <vector>

#include "alo.h"
#include "fraction_exacte.h"

Alo* PlusEntier(Alo* arguments);
Alo* MoinsEntier(Alo* arguments);
Alo* MultiplierEntier(Alo* arguments);
// The quotient truncated toward zero.
Alo* DiviserEntier(Alo* arguments);
// Error for a negative exponent and for 0^0.
Alo* PuissanceEntier(Alo* arguments);
// `vrai` when the second value is not 0 and divides the first; null
// otherwise, also when an argument has no integer value.
Alo* EstDivisiblePar(Alo* arguments);
Alo* PGCD(Alo* arguments);
// a/b reduced, the sign in front: an integer or a fraction.
Alo* ReduireNumEtDeno(Alo* arguments);

Alo* PlusDecimal(Alo* arguments);
Alo* MoinsDecimal(Alo* arguments);
Alo* MultiplierDecimal(Alo* arguments);
Alo* DiviserDecimal(Alo* arguments);
// The exponent is an entier basique.
Alo* PuissanceDecimal(Alo* arguments);

Alo* PlusRationnel(Alo* arguments);
Alo* MoinsRationnel(Alo* arguments);
Alo* MultiplierRationnel(Alo* arguments);
Alo* DiviserRationnel(Alo* arguments);
Alo* PuissanceRationnel(Alo* arguments);

// The value of one of the five operations `plus`, `multiplier` (any number
// of values), `moins` (one), `diviser` and `puissance` (two, an integer
// exponent) on exact values; nothing when it fails.
std::optional<FractionExacte> CombinerExactement(Alo* operateur, const std::vector<FractionExacte>& valeurs);

// Exact computation of a node of the five operations, for the rules and the
// virtual keyboard:
// - `ensemble`: the numbers that count, a symbol of the value hierarchy
//   (`naturel`, `entier`, `decimal`, `rationnel`; each holds those below
//   it) or a list of them; null for all. Decimals count only when the set
//   holds `decimal`, fractions only when it holds `rationnel`, and a result
//   outside the set leaves the node as it is;
// - `aTraversParentheses`: numbers are read through wrappers;
// - `forme`: `decimal` writes the value with a decimal separator, `auto`
//   does so for `plus`, `moins` and `multiplier`; otherwise (or when the
//   value is not decimal) it is written as a fraction;
// - `garderNeutre`: a 0 in a sum or a 1 in a product is kept;
// - `stopSiNonNombre`: an argument that is not a number stops the
//   computation, else it is kept beside the value in a sum or a product;
// - `recursif`: the inner operations are computed first.
// A node that is already a basic number is given in canonical form; any
// other node is given back as it is (with its inner operations computed
// when `recursif` is set). Raises "Arithm5Operations, £ non trouvé" when
// the place of the value in the arguments is lost.
Alo* Arithm5Operations(Alo* e, Alo* ensemble, bool aTraversParentheses, Alo* forme, bool garderNeutre,
                       bool stopSiNonNombre, bool recursif);
