// Pieces shared by the files that compute polynomials, fractions, degrees
// and factorisation measures of expressions.
#pragma once

#include <exception>
#include <optional>
#include <vector>

#include "expression.h"
#include "monomes.h"
#include "objet.h"

// The property `nom` of the node `e`, computed by `calcul` and stored on
// first demand. An error raised during the computation (an arithmetic
// failure, a lack of memory) is stored as the error expression: numeric
// failures never leave the kernel as errors.
template <class Calcul> Alo* enCache(Alo* e, Alo* nom, Calcul calcul) {
  Alo* v = nullptr;
  if (proprietePresente(e, nom, v)) return v;
  try {
    v = calcul();
  } catch (const std::exception&) {
    v = expErreur();
  }
  put_prop(e, v, nom);
  return v;
}

struct FractionApprox {
  Polynome numerateur;
  Polynome denominateur;
};
using FractionOuRien = std::optional<FractionApprox>;

// The working forms of the cached results of an expression.
PolynomeOuRien polynomeDe(Alo* e);
FractionOuRien fractionDe(Alo* e);
// The stored normal fraction of a sum with a variable whose terms all have
// canonical fractions over 1, made on the stored lists; nil when the sum is
// not such a one (the general computation then makes it).
Alo* fractionDeSommeStockee(Alo* e);
// The normal fraction of `e` by the general computation, never cached and
// never through the shortcut of sums: what the shortcut must give.
Alo* fractionNormaleGenerale(Alo* e);
// The formal degrees of `e`; false when it has none.
bool degresDe(Alo* e, int64_t& numerateur, int64_t& denominateur);
// The polynomial degree: the numerator's formal degree when the
// denominator's is 0; -1 when `e` is not written as a polynomial.
int64_t degrePolynomial(Alo* e);

std::vector<Alo*> argumentsDe(Alo* e);
// The integer value of `e` when it has one, else false.
bool valeurEntiereDe(Alo* e, int64_t& v);
// `e` is an expression with no variable.
bool estNumerique(Alo* e);
