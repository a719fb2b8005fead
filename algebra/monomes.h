// The working form of polynomials: the kernel computes on these vectors and
// converts from and to the stored lists of polynomes.h only at the ends.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "alo.h"

struct PuissanceDeVariable {
  Alo* variable;    // the variable's name symbol
  int32_t exposant; // at least 1
};

struct Monome {
  long double coefficient = 0;
  std::vector<PuissanceDeVariable> variables; // sorted by variable, each once
  int64_t degre = 0;                          // sum of the exponents
};

// Monomials in canonical order, no two with the same variable part, no zero
// coefficient; empty for zero. An operation that fails gives no value
// (std::nullopt), which stands for the error expression.
using Polynome = std::vector<Monome>;
using PolynomeOuRien = std::optional<Polynome>;

// Limits past which a computation gives up rather than run for minutes on an
// expression no exercise needs: monomials in one polynomial, monomial
// products in one product, and the degree of a power of a polynomial of
// several monomials.
constexpr size_t maxMonomes = 10000;
constexpr size_t maxProduitsMonomes = 4000000;
constexpr int64_t maxDegrePuissance = 1000;
constexpr int32_t maxExposant = 2147483642;

// The general order of two variable name symbols.
bool variableAvant(Alo* a, Alo* b);
// Canonical order of the variable parts: -1 when a comes first, 1 when b
// does, 0 when they are the same. It is a monomial order: multiplying both by
// one monomial keeps it.
int comparerParties(const Monome& a, const Monome& b);
// Canonical order of monomials; equal variable parts by coefficient.
bool monomeAvant(const Monome& a, const Monome& b);

// The constant c (zero when |c| < 1E-10); no value when c is not finite.
PolynomeOuRien constante(long double c);
// The monomial 1·v^n (the constant 1 for n = 0).
Polynome puissanceDeVariable(Alo* variable, int32_t n);

PolynomeOuRien somme(const Polynome& p, const Polynome& q);
// The sum of all the terms at once (one sort rather than one merge per
// term); like monomials are added in the order of the terms.
PolynomeOuRien sommeDe(std::vector<Polynome>&& termes);
PolynomeOuRien difference(const Polynome& p, const Polynome& q);
PolynomeOuRien produit(const Polynome& p, const Polynome& q);
PolynomeOuRien produitParReel(const Polynome& p, long double x);
PolynomeOuRien puissance(const Polynome& p, int64_t n);
int64_t degreTotal(const Polynome& p); // -1 for zero
// True when p is one constant monomial (zero is not), its value in `c`.
bool estConstanteNonNulle(const Polynome& p, long double& c);

// The stored list of a polynomial. A value that is not a list of monomials
// (the error expression among others) gives no value. A monomial or pair that
// is not a list shows "<role> n'est pas une liste" through the error display
// and is left out; the reading goes on. Monomials out of order, repeated
// variables and zero coefficients are put right.
PolynomeOuRien lirePolynome(Alo* p, char role = 'm');
// The stored list, or the error expression for no value.
Alo* ecrirePolynome(const PolynomeOuRien& p);
