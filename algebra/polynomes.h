// Polynomials with extended real coefficients, normal fractions, formal
// degrees and coefficient lists of expressions; each cached on its node.
//
// A monomial is a list (coefficient (variable exponent) ...): a `decimal`
// coefficient then pairs sorted by variable. A polynomial is a list of
// monomials in canonical order without zero coefficient (|c| < 1E-10 counts
// as zero); the empty list is zero; the error expression stands for "not a
// polynomial". A normal fraction is the list (numerator denominator).
#pragma once

#include "alo.h"

Alo* MultiPolyNormalApprox(Alo* e);
Alo* FractionNormaleApprox(Alo* e);
// (numerator degree, denominator degree) from the shape of `e`, or the
// error expression.
Alo* DegreFormelFrac(Alo* e);
// c0 ... cn in the single variable of `e`, or the error expression.
Alo* Coefficients(Alo* e);
