// Exact values of numbers written with digits, decimal separators and
// fraction bars, the table of primes, and the small constructions of signs,
// sums, products and fractions that the exact arithmetic writes its results
// with.
#pragma once

#include <cstdint>
#include <string>

#include "alo.h"

// The exact value of a `Dec` node as an integer or a fraction (cached on the
// node); reduced when `reduire` is set; the error expression when its parts
// are not natural numbers or the value overflows.
Alo* ValeurDecimale(Alo* d, bool reduire);
// The integer n when d = 1, else diviser(|n|, d), under `moins` when n < 0;
// the error expression when n has no value.
Alo* EnRationnel(int32_t n, int32_t d);
// n/d written with a decimal separator: an integer when the reduced
// denominator is 1, else Dec(integer part, digits), under `moins` when
// negative. The error expression when n/d is not a decimal number, or when
// it needs more than 9 digits after the separator or a numerator beyond the
// 32-bit range.
Alo* EnDecimal(int32_t n, int32_t d);
// Greatest common divisor of |a| and |b|; 2147483643 when either has no
// value.
int32_t PGCD(int32_t a, int32_t b);
// In place: the sign of d moves to n, then both are divided by their PGCD
// (both become 2147483643 when it is undefined or the sign cannot move).
void Reduire(int32_t& n, int32_t& d);
// The digits of a natural number written as an integer, a `nat` string or a
// digit leaf, most significant first (leading zeros kept); false for
// anything else.
bool chiffresDe(Alo* x, std::string& chiffres);

// The built-in calling convention: a list stands for its first element.
Alo* premierSiListe(Alo* x);

// The i-th prime, 1-based (PremierNumero(1) = 2); the table grows on demand
// up to 300 primes. 2147483643 beyond the 300th prime or for i < 1.
int32_t PremierNumero(int i);
// Fills the table with the primes up to 101 (kernel start-up).
void preparerPremiers();

// The functions below that take one expression also take the list of their
// arguments (the built-in calling convention), and then work on its first
// element.

// The opposite of x in reduced form: y when x is moins(y) (a negative
// integer included), 0 for 0, else moins(x) as `CreerExpression` makes it.
// The error expression when x is not an expression.
Alo* AppliMoins(Alo* x);
// A new list of the opposites of the elements of l (or of the list that is
// l's first element).
Alo* AppliMoinsListe(Alo* l);
// x when k is the integer 1, AppliMoins(x) when k is -1; raises
// "AppliMoinsOuPas, le 1er argument n'est ni 1 ni -1" otherwise.
Alo* AppliMoinsOuPas(Alo* k, Alo* x);
// The sum of the terms of a (possibly nested) list: the integer 0 dropped,
// sums spliced; 0 when nothing remains, the term itself when one does. The
// error expression when a term is not an expression.
Alo* EnSomme(Alo* termes);
// The product of the factors of a (possibly nested) list: products
// spliced, every `moins` pulled out (the product is under `moins` when they
// are odd in number), then the integer 1 dropped; 1 when nothing remains.
Alo* EnProduit(Alo* facteurs);
// diviser(a, b).
Alo* EnFraction(Alo* a, Alo* b);
// a/b with a top `moins` taken off each and put in front of the fraction
// when exactly one was taken; just the numerator when b is 1.
Alo* EnFractionSemiReduite(Alo* a, Alo* b);
// The integer of e's integer value when it has one, else the decimal of its
// real value; the error expression when it has neither.
Alo* ValeurApprochee(Alo* e);
// The number written from e's integer value without leading zeros (an
// integer, or a digit string beyond 10^9), under `moins` when negative; the
// error expression when e has no integer value.
Alo* ReduireNat(Alo* e);
