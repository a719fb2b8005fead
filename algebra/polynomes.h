// Polynomials with extended real coefficients, normal fractions, formal
// degrees, coefficient lists and factorisation measures of expressions.
//
// A monomial is a list (coefficient (variable exponent) ...): a `decimal`
// coefficient then pairs sorted by variable (general order of the name
// symbols), each variable once, each exponent a positive `entier`. A
// polynomial is a list of monomials in canonical order without zero
// coefficient (|c| < 1E-10 counts as zero); the empty list is zero; the error
// expression stands for "not a polynomial". Canonical order: lower total
// degree first; for equal degrees, the exponents compared variable by
// variable from the smallest variable, the smaller exponent first (so 1, y,
// x, y², xy, x² for x < y). A normal fraction is the list (numerator
// denominator) of two polynomials, with no cancellation between them.
//
// Every function here answers for any value: a failure (not a polynomial, no
// real value, a non-finite coefficient, a result too large to be of use) is
// the error expression, never a raised error. The per-expression results are
// computed once and cached as properties of the node (`MultiPolyNormalApprox`,
// `FractionNormaleApprox`, `DegreFormelFrac`, `coefficients`,
// `DegreFactorisation`, `AntiDegreFactorisation`, `facteurs`,
// `FacteursCommuns`, `FacteursPartiels`); an `entier` caches nothing.
#pragma once

#include <cstdint>
#include <string>

#include "alo.h"

// ------------------------------------------------- arithmetic on polynomials

// Sum, in canonical order, like monomials added and zero results dropped;
// writes "eval, SommePolyMultiVarApprox, l1=# l2=# result=#" to the kernel
// trace when one is installed.
Alo* SommePolyMultiVarApprox(Alo* p, Alo* q);
Alo* ProduitPolyMultiVar(Alo* p, Alo* q);
// Every coefficient multiplied by x, zero results dropped.
Alo* ProduitParReel(Alo* p, long double x);
// The constant 1 for n = 0, p for n = 1, else p multiplied by itself; the
// error expression for n < 0.
Alo* PuissancePoly(int32_t n, Alo* p);
// The largest sum of exponents of a monomial; -1 for zero or the error
// expression.
int32_t DegreTotal(Alo* p);

// The kernel trace: null until the rule engine installs its trace writer.
extern void (*traceNoyau)(const std::string& ligne);

// ----------------------------------------------------------- of expressions

// The expanded polynomial of `e`, or the error expression when `e` is not a
// polynomial (a quotient by a non-constant, a power with a non-natural
// exponent, a root of a variable, a relation...).
Alo* MultiPolyNormalApprox(Alo* e);
// The normal fraction of a rational expression, or the error expression; a
// zero denominator is the error expression.
Alo* FractionNormaleApprox(Alo* e);
// (numerator degree denominator degree) from the shape of `e`, without
// cancellation, or the error expression; an integer's is (0 0).
Alo* DegreFormelFrac(Alo* e);
// c0 ... cn (decimals) in the single variable of `e`, missing degrees filled
// with 0; (value) without a variable; () for the zero polynomial; the error
// expression with several variables or no polynomial.
Alo* Coefficients(Alo* e);
// k with a = k·b when the polynomials of a and b have the same variable parts
// pairwise and proportional coefficients; 1 when both are zero; otherwise the
// no-real-value mark `reelSansValeur`.
long double CoefProportionnalite(Alo* a, Alo* b);

// ------------------------------------------------------------ factorisation

// The number of non-constant polynomial factors of `e`, a sum counting as
// one: an `entier`, or the error expression when `e` is not written as a
// product of polynomials.
Alo* DegreFactorisation(Alo* e);
// How many more factors `e` could still be split into (an `entier`), or the
// error expression.
Alo* AntiDegreFactorisation(Alo* e);
// A factorisation of a polynomial expression of degree 2 in exactly two
// variables into two factors of degree 1: the list (P1 P2) of their
// polynomials, whose product is the polynomial of `e`. Raises
// "MultiPolynomeFactorise, pas \"2 variables\"" when `e` does not have exactly
// two variables; "..., le dénominateur n'est pas 1" when it is not a
// polynomial (its normal fraction has a non-constant denominator); "..., pas
// de xy" when it has no part of degree 2; "..., trop de xy" when it has a
// part of degree above 2; "..., trop de degré 1" when its parts of degree 1
// and 0 do not fit a split of its part of degree 2 into real factors (no real
// factorisation).
Alo* MultiPolynomeFactorise(Alo* e);

// ------------------------------------------------------------- factor lists

// The distinct non-numeric factors of `e` in order of appearance (null when
// none; `rien` is what the cache holds then): a product gives the factors of
// its factors, an opposite or a quotient by a constant those of its
// numerator, a power a^n (n ≥ 1) itself and a, and any other expression with
// a variable itself. Parentheses and cursor wrappers are looked through.
Alo* Facteurs(Alo* e);
// For a sum: the factors common to every term (`FacteursCommuns`), and those
// shared by at least two terms but not by all (`FacteursPartiels`); both are
// computed together and cached. Null for anything else.
Alo* FacteursCommuns(Alo* e);
Alo* FacteursPartiels(Alo* e);
// The cofactor c of f in the term t, t = f·c, built from t's own factors
// (1 when t is f); the error expression when f is not among t's factors.
Alo* CoFacteur(Alo* t, Alo* f);

// Four integer measures of binary and n-ary nodes, read by the diagnostics
// of expanded and factorised forms; 2147483643 for leaves, unary nodes,
// integers and whenever the measure does not exist.
// The number of additive terms: the arguments of a sum, 2 for a difference,
// 1 for any other binary or n-ary node.
int32_t NbTermesAdditifs(Alo* e);
// The number of entries of `Facteurs`.
int32_t NbFacteursNonNumeriques(Alo* e);
// The number of monomials of the expanded polynomial.
int32_t NbMonomesDeveloppes(Alo* e);
// `DegreTotal` of the expanded polynomial (-1 for zero).
int32_t DegreTotalDeveloppe(Alo* e);
