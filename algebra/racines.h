// Real roots of polynomials of degree at most 4 in one variable, and the
// sets where such a polynomial is zero, negative, or negative or zero.
#pragma once

#include <optional>
#include <vector>

#include "intervalles.h"

// CoefficientsReels c0, c1, ..., cn (c[k] multiplies x^k).
using CoefficientsReels = std::vector<long double>;

// The real roots, sorted, each repeated by its multiplicity; nothing for a
// degree above 4 (or the zero polynomial).
std::optional<std::vector<long double>> racinesReelles(const CoefficientsReels& c);

enum class Relation { egal, inferieur, inferieurOuEgal };
// The set of x where P(x) = 0, P(x) < 0 or P(x) <= 0; nothing when the
// degree is above 4.
std::optional<Ensemble> ensembleOuPolynome(const CoefficientsReels& c, Relation r);
