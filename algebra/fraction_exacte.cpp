#include "fraction_exacte.h"

#include <cstdlib>
#include <numeric>

namespace {

constexpr int64_t plusGrandEntier = 2147483642;

bool dansLesBornes(int64_t v) { return v <= plusGrandEntier && v >= -plusGrandEntier; }

} // namespace

bool FractionExacte::estDecimale() const {
  int64_t d = den;
  while (d % 2 == 0) d /= 2;
  while (d % 5 == 0) d /= 5;
  return d == 1;
}

std::optional<FractionExacte> fractionExacte(int64_t n, int64_t d) {
  // the parts come from 32-bit values or from products of two of them, so
  // that they and their opposites fit in 64 bits
  if (d == 0) return std::nullopt;
  if (d < 0) {
    n = -n;
    d = -d;
  }
  int64_t g = std::gcd(n, d);
  if (g > 1) {
    n /= g;
    d /= g;
  }
  if (!dansLesBornes(n) || !dansLesBornes(d)) return std::nullopt;
  return FractionExacte{n, d};
}

std::optional<FractionExacte> somme(FractionExacte a, FractionExacte b) {
  // each product stays below 2^62, their sum below 2^63
  return fractionExacte(a.num * b.den + b.num * a.den, a.den * b.den);
}

std::optional<FractionExacte> produit(FractionExacte a, FractionExacte b) {
  return fractionExacte(a.num * b.num, a.den * b.den);
}

std::optional<FractionExacte> oppose(FractionExacte a) { return fractionExacte(-a.num, a.den); }

std::optional<FractionExacte> quotient(FractionExacte a, FractionExacte b) {
  if (b.num == 0) return std::nullopt;
  return fractionExacte(a.num * b.den, a.den * b.num);
}

std::optional<FractionExacte> puissance(FractionExacte a, int64_t k) {
  if (a.num == 0) {
    if (k <= 0) return std::nullopt;
    return FractionExacte{0, 1};
  }
  if (k < 0) {
    std::optional<FractionExacte> inverse = quotient(FractionExacte{1, 1}, a);
    if (!inverse) return std::nullopt;
    a = *inverse;
    k = -k;
  }
  if (a.den == 1 && (a.num == 1 || a.num == -1)) return FractionExacte{k % 2 != 0 ? a.num : 1, 1};
  // any other base doubles at least at each step: beyond 31 steps it has
  // left the range
  if (k > 31) return std::nullopt;
  FractionExacte r{1, 1};
  for (int64_t i = 0; i < k; ++i) {
    std::optional<FractionExacte> p = produit(r, a);
    if (!p) return std::nullopt;
    r = *p;
  }
  return r;
}
