// The forms of the numbers a pupil writes, basic and canonical, their exact
// values, and their canonical writing.
//
// Basic forms: naturel (a `nat` string or a natural integer), entier (a
// naturel, or the opposite of a positive one), décimal (an entier, a `Dec`
// number with an exact value, or its opposite), rationnel (a décimal, or a
// quotient of naturels with a non-zero denominator, with at most one
// `moins`, on the quotient or on the numerator). Canonical forms: the
// integer objects, `Dec` numbers whose integer part is a natural integer and
// whose digits do not end with 0 (or their opposites), and quotients of
// natural integers with a denominator above 1 and a PGCD of 1 (or their
// opposites).
//
// Every test reads its argument through the `parenthese`, `curseur` and
// `selection` wrappers at its top; anything that is not an expression
// passes none.
#pragma once

#include "alo.h"
#include "expression.h"
#include "fraction_exacte.h"


bool EstNaturelBasique(Alo* x);
bool EstNaturelCanonique(Alo* x);
bool EstEntierBasique(Alo* x);
bool EstEntierCanonique(Alo* x);
bool EstDecimalBasique(Alo* x);
bool EstDecimalCanonique(Alo* x);
bool EstRationnelBasique(Alo* x);
bool EstRationnelCanonique(Alo* x);
// 1/n (or its opposite) for a non-zero naturel basique n.
bool EstInverseEntierBasique(Alo* x);

// Numbers: no variable, and a value type at or below naturel (resp.
// entier, decimal, rationnel).
bool EstNbNaturel(Alo* x);
bool EstNbEntier(Alo* x);
bool EstNbDecimal(Alo* x);
bool EstNbRationnel(Alo* x);
// Expressions whose coefficient type (`CalculTypeCoef`) is at or below
// naturel (resp. entier, decimal, rationnel).
bool EstExpNaturel(Alo* x);
bool EstExpEntier(Alo* x);
bool EstExpDecimal(Alo* x);
bool EstExpRationnel(Alo* x);

// The basic forms a value is read from, each admitting those below it.
enum class FormeBasique { entier, decimal, rationnel };
// The exact value of `x` when it is a basic number of that form or of a
// form below it.
bool ValeurExacte(Alo* x, FormeBasique forme, FractionExacte& valeur);

// The conversions below also take the list of their arguments and then work
// on its first element.

// The canonical form of a basic form; the argument unchanged when it is not
// one.
Alo* EntierToCanonique(Alo* x);
Alo* DecimalToCanonique(Alo* x);
Alo* RationnelToCanonique(Alo* x);
// A décimal basique as a decimal fraction: an entier basique as itself, a
// `Dec` as its unreduced value (314/100), the opposite of a `Dec` as the
// opposite of that; the error expression for anything else.
Alo* DecimalToFractionDecimale(Alo* x);
// `naturel`, `entier` or `rationnel` for a canonical form (a canonical
// decimal counts as `rationnel`), null otherwise.
Alo* TypeNumeriqueCanonique(Alo* x);

// A value written as the kernel writes exact results: an integer, a `Dec`
// number when `enDecimal` is set (`EnDecimal`: the error expression when the
// value is not decimal), else a reduced fraction; under `moins` when
// negative. The error expression when a part written would exceed 10^9,
// since such a number does not read back as itself.
Alo* EcrireValeurExacte(FractionExacte v, bool enDecimal);
