// Exact rationals for the arithmetic on written numbers: a reduced fraction
// whose numerator and denominator stay within the 32-bit range of the
// kernel's values (magnitudes up to 2147483642). Every operation computes
// in 64 bits, reduces, and fails (gives nothing) when a part leaves that
// range or when it divides by zero.
#pragma once

#include <cstdint>
#include <optional>

struct FractionExacte {
  int64_t num = 0;
  int64_t den = 1; // > 0

  bool estEntiere() const { return den == 1; }
  // the denominator has no prime factor other than 2 and 5
  bool estDecimale() const;
};

// n/d reduced, the sign carried by the numerator.
std::optional<FractionExacte> fractionExacte(int64_t n, int64_t d);
std::optional<FractionExacte> somme(FractionExacte a, FractionExacte b);
std::optional<FractionExacte> produit(FractionExacte a, FractionExacte b);
std::optional<FractionExacte> oppose(FractionExacte a);
std::optional<FractionExacte> quotient(FractionExacte a, FractionExacte b);
// a^k for an integer k; nothing for 0 to a power k <= 0.
std::optional<FractionExacte> puissance(FractionExacte a, int64_t k);
