// Integer and real values of nodes and their ranges of decimal exponents.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "interne_expressions.h"
#include "numerique.h"
#include "symboles_noyau.h"
#include "symboles_predefinis.h"

namespace {

// The five int32 values above this bound stay free of results, so a computed value cannot be taken
// for one of the marks kept beyond it.
constexpr int64_t plusGrandEntier = 2147483642; // largest magnitude of a value

// Rejects `entierSansValeur`, whatever lies beyond it, and their opposites, so a negated mark is
// not read as a number either.
bool defini(int64_t v) { return v < entierSansValeur && v > -entierSansValeur; }

// An exact result, or the overflow mark when it does not fit.
int32_t resultat(int64_t v) {
  if (v > plusGrandEntier || v < -plusGrandEntier) return entierDebordement;
  return static_cast<int32_t>(v);
}

// Null arguments keep their place in the vector, which is why `entierDe`, `reelDe` and `bornes`
// test for null.
std::vector<Alo*> argumentsDe(ExpNonEnt* e) {
  std::vector<Alo*> v;
  for (Alo* l = e->arguments; estListe(l); l = reste(l)) v.push_back(tete(l));
  return v;
}

// A mark given by `ValNumInteger` passes through unchanged, so callers test the result with
// `defini` before computing with it.
int32_t entierDe(Alo* x) { return x != nullptr && x->EstExpression() ? x->ValNumInteger() : entierSansValeur; }

// v is written before it is tested: after a false result it may hold a sentinel and must not be
// used.
bool reelDe(Alo* x, long double& v) {
  if (x == nullptr || !x->EstExpression()) return false;
  v = x->ValNumReelle();
  return v != reelSansValeur && v != reelNonCalcule && std::isfinite(v);
}

// The floating root may be off by one, so the two loops settle r as the largest integer with r² <=
// x. For 50, r is 7 and 49 differs from 50: `entierNonExact`, as for a negative x.
int32_t racineEntiere(int64_t x) {
  if (x < 0) return entierNonExact;
  int64_t r = static_cast<int64_t>(std::sqrt(static_cast<long double>(x)));
  while (r * r > x) --r;
  while ((r + 1) * (r + 1) <= x) ++r;
  return r * r == x ? static_cast<int32_t>(r) : entierNonExact;
}

// The order of the tests matters: zero with a null or negative exponent is refused first, then 1
// and -1, exact under any exponent, are answered before negative exponents are turned away.
// Removing 0 and ±1 also keeps the loop short however large n is.
int32_t puissanceEntiere(int64_t a, int64_t n) {
  if (a == 0 && n <= 0) return entierDebordement;
  if (a == 1) return 1;
  if (a == -1) return n % 2 != 0 ? -1 : 1;
  if (n < 0) return entierNonExact;
  if (a == 0) return 0;
  int64_t p = 1;
  for (int64_t i = 0; i < n; ++i) {
    p *= a; // |a| >= 2: at most 31 steps before the overflow
    // Tested at each step: p and a both stay below 2^31 in magnitude, so the next product fits in
    // 64 bits.
    if (p > plusGrandEntier || p < -plusGrandEntier) return entierDebordement;
  }
  return static_cast<int32_t>(p);
}

// Squares a once per binary digit of n and multiplies r where the digit is 1: for n = 5 (101), r
// takes a, then a^4. A zero base with a negative n must be excluded by the caller, as
// `evaluerReel` does.
long double puissanceReelle(long double a, int64_t n) {
  if (n < 0) {
    a = 1 / a;
    n = -n;
  }
  long double r = 1;
  while (n > 0) {
    if (n & 1) r *= a;
    a *= a;
    n >>= 1;
  }
  return r;
}

bool estOperateur(Alo* o, std::initializer_list<Alo*> liste) {
  for (Alo* x : liste)
    if (o == x) return true;
  return false;
}

} // namespace

int32_t evaluerEntier(ExpNonEnt* e) {
  Alo* o = e->operateur;
  std::vector<Alo*> a = argumentsDe(e);
  if (a.size() == 1 && e->classe() == 1) {
    int64_t x = entierDe(a[0]);
    // Wrappers come before the `defini` test so that the mark of their content, such as an
    // overflow, goes up unchanged.
    if (estOperateur(o, {op::parenthese, op::curseur, op::selection})) return static_cast<int32_t>(x);
    if (!defini(x)) return entierSansValeur;
    if (o == op::moins) return resultat(-x);
    if (o == op::racine) return racineEntiere(x);
    return entierSansValeur;
  }
  if (e->classe() == 2 && a.size() == 2) {
    int64_t x = entierDe(a[0]), y = entierDe(a[1]);
    if (o == op::Dec) {
      if (!defini(x) || !defini(y)) return entierSansValeur;
      // Only a fraction part worth zero leaves an integer: 3.0 gives 3, 3.5 gives
      // `entierNonExact`.
      return y == 0 ? static_cast<int32_t>(x) : entierNonExact;
    }
    if (!defini(x) || !defini(y)) return entierSansValeur;
    if (o == op::Dif) return resultat(x - y);
    // 6/3 gives 2; 7/2 and a division by zero both give `entierNonExact`.
    if (o == op::diviser) return (y != 0 && x % y == 0) ? resultat(x / y) : entierNonExact;
    if (o == op::puissance) return puissanceEntiere(x, y);
    return entierSansValeur;
  }
  if (e->classe() == 3) {
    if (o == op::nat) {
      int64_t v = 0;
      for (Alo* c : a) {
        int64_t d = entierDe(SansCurseur(c));
        if (!defini(d)) return entierSansValeur;
        v = v * 10 + d;
        if (v > plusGrandEntier) return entierDebordement;
      }
      return static_cast<int32_t>(v);
    }
    bool somme = o == op::plus;
    if (!somme && o != op::multiplier) return entierSansValeur;
    int64_t v = somme ? 0 : 1;
    for (Alo* c : a) {
      int64_t x = entierDe(c);
      // Unlike the one and two argument operators above, sums and products pass an argument's
      // overflow on instead of reducing it to `entierSansValeur`.
      if (!defini(x)) return x == entierDebordement ? entierDebordement : entierSansValeur;
      v = somme ? v + x : v * x;
      if (v > plusGrandEntier || v < -plusGrandEntier) return entierDebordement;
    }
    return static_cast<int32_t>(v);
  }
  return entierSansValeur;
}

long double evaluerReel(ExpNonEnt* e) {
  Alo* o = e->operateur;
  if (e->classe() == 0) return o == op::chiffre ? valeurEntiere(e->arguments) : reelSansValeur;
  std::vector<Alo*> a = argumentsDe(e);
  std::vector<long double> v(a.size());
  bool nat = o == op::nat;
  // The fraction part of a `Dec` is not evaluated here, because its leading zeros count: 3.05
  // would otherwise read like 3.5. Its digits are taken as text below.
  for (size_t i = 0; i < a.size(); ++i)
    if (!(o == op::Dec && i == 1) && !reelDe(nat ? SansCurseur(a[i]) : a[i], v[i])) return reelSansValeur;
  long double r = reelSansValeur;
  if (e->classe() == 1 && a.size() == 1) {
    if (estOperateur(o, {op::parenthese, op::curseur, op::selection}))
      r = v[0];
    else if (o == op::moins)
      r = -v[0];
    else if (o == op::racine && v[0] >= 0)
      r = std::sqrt(v[0]);
  } else if (e->classe() == 2 && a.size() == 2) {
    if (o == op::Dec) {
      std::string chiffres;
      if (!chiffresDe(SansCurseur(a[1]), chiffres)) return reelSansValeur;
      long double p = 0.1L;
      r = v[0];
      for (char c : chiffres) {
        // The weight p drops tenfold per digit: 3.25 is 3 + 2·0.1 + 5·0.01.
        r += (c - '0') * p;
        p /= 10;
      }
    } else if (o == op::Dif) {
      r = v[0] - v[1];
    } else if (o == op::diviser) {
      if (v[1] != 0) r = v[0] / v[1];
    } else if (o == op::puissance) {
      int64_t n = entierDe(a[1]);
      // The exponent must have an integer value, even for a real result; refusing 0 with n < 1
      // keeps `puissanceReelle` from inverting zero.
      if (!defini(n) || (v[0] == 0 && n < 1)) return reelSansValeur;
      r = puissanceReelle(v[0], n);
    }
  } else if (e->classe() == 3) {
    if (nat) {
      r = 0;
      for (long double d : v) r = r * 10 + d;
    } else if (o == op::plus) {
      r = 0;
      for (long double x : v) r += x;
    } else if (o == op::multiplier) {
      r = 1;
      for (long double x : v) r *= x;
    }
  }
  // An operator or arity that no branch handled still holds `reelSansValeur`; an infinite or
  // undefined result becomes it too.
  return std::isfinite(r) ? r : reelSansValeur;
}

void calculerExpoMinMax(ExpNonEnt* e) {
  Alo* o = e->operateur;
  int mini = 0, maxi = 0;
  auto fixer = [&] {
    // The bounds are computed as int and clamped here so that they fit the 16-bit fields.
    e->expoMin = static_cast<int16_t>(std::max(-30000, std::min(30000, mini)));
    e->expoMax = static_cast<int16_t>(std::max(-30000, std::min(30000, maxi)));
  };
  if (e->classe() == 0) {
    if ((o == op::chiffre && valeurEntiere(e->arguments) != 0) || o == op::var) maxi = 1;
    fixer();
    return;
  }
  std::vector<Alo*> a = argumentsDe(e);
  auto bornes = [](Alo* x, int& lo, int& hi) {
    if (x == nullptr || !x->EstExpression()) {
      lo = hi = 0;
      return;
    }
    lo = x->ExpoMin();
    hi = x->ExpoMax();
  };
  if (e->classe() == 1 && a.size() == 1) {
    bornes(a[0], mini, maxi);
    if (o == op::racine) {
      // Halves are rounded away from zero: 3 gives 2, -3 gives -2, 4 gives 2.
      auto moitie = [](int b) { return b % 2 == 0 ? b / 2 : (b > 0 ? (b + 1) / 2 : (b - 1) / 2); };
      mini = moitie(mini);
      maxi = moitie(maxi);
    }
  } else if (e->classe() == 2 && a.size() == 2) {
    int lo1, hi1, lo2, hi2;
    bornes(a[0], lo1, hi1);
    bornes(a[1], lo2, hi2);
    if (o == op::Dif) {
      // the range of the sum of both terms, a zero term left out
      bool sans1 = estEntier(a[0]) && valeurEntiere(a[0]) == 0;
      bool sans2 = estEntier(a[1]) && valeurEntiere(a[1]) == 0;
      if (sans1 && sans2) {
        mini = maxi = 0;
      } else if (sans1 || sans2) {
        mini = sans1 ? lo2 : lo1;
        maxi = sans1 ? hi2 : hi1;
      } else {
        mini = std::min(lo1, lo2);
        maxi = std::max(hi1, hi2);
      }
    } else if (a[0] == nullptr || a[1] == nullptr || !a[0]->EstExpression() || !a[1]->EstExpression() ||
               a[0]->Statut() != sym::BienForme || a[1]->Statut() != sym::BienForme) {
      mini = maxi = 0;
    } else if (o == op::diviser) {
      // The extremes cross: 0 to 3 divided by 0 to 1 gives -1 to 3.
      mini = lo1 - hi2;
      maxi = hi1 - lo2;
    } else if (o == op::puissance) {
      int64_t k = a[1]->ValNumInteger();
      if (k < -100 || k > 100) {
        mini = -100;
        maxi = 100;
      } else if (k < 0) {
        // A negative exponent swaps the bounds: 0 to 2 raised to -3 gives -6 to 0.
        mini = static_cast<int>(hi1 * k);
        maxi = static_cast<int>(k * lo1);
      } else {
        mini = static_cast<int>(k * lo1);
        maxi = static_cast<int>(hi1 * k);
      }
    } else if (o == op::Dec) {
      std::string chiffres;
      chiffresDe(SansCurseur(a[1]), chiffres);
      int n = static_cast<int>(chiffres.size());
      int32_t vi = a[0]->ValNumInteger(), vf = a[1]->ValNumInteger();
      if (vi == 0 && vf == 0) {
        mini = maxi = 0;
      } else if (vi != 0 && vf == 0) {
        mini = lo1;
        maxi = hi1;
      } else if (vi != 0) {
        // The n fraction digits lower the minimum by n. When the integer part is a power of ten
        // its bounds are equal, and the fraction pushes the number past it: 10 has 1 to 1, so 10.5
        // gets a maximum of 2.
        mini = lo2 - n;
        maxi = lo1 == hi1 ? hi1 + 1 : hi1;
      } else {
        // With a zero integer part the fraction's own range is shifted by its digit count: in 0.05
        // the digits 05 have 0 to 1, which gives -2 to -1.
        mini = lo2 - n;
        maxi = hi2 - n;
      }
    } else {
      mini = std::min(lo1, lo2);
      maxi = std::max(hi1, hi2);
    }
  } else if (e->classe() == 3) {
    if (o == op::nat) {
      std::string chiffres;
      for (Alo* c : a) chiffres += static_cast<char>('0' + valeurEntiere(SansCurseur(c)->Arguments()) % 10);
      size_t debut = chiffres.find_first_not_of('0');
      if (debut != std::string::npos) {
        size_t fin = chiffres.find_last_not_of('0');
        int z = static_cast<int>(chiffres.size() - 1 - fin);
        std::string significatifs = chiffres.substr(debut);
        mini = z;
        // The minimum is the count of trailing zeros and the maximum the count of digits after
        // leading zeros: 1200 gives 2 to 4. An exact power of ten has equal bounds, 100 giving 2
        // to 2, and `Dec` relies on that equality.
        maxi = static_cast<int>(significatifs.size());
        if (significatifs[0] == '1' && significatifs.find_first_not_of('0', 1) == std::string::npos) maxi = z;
      }
    } else if (o == op::plus || o == op::et || o == op::ou) {
      mini = 100;
      maxi = -100;
      for (Alo* x : a) {
        int lo, hi;
        bornes(x, lo, hi);
        mini = std::min(mini, lo);
        maxi = std::max(maxi, hi);
      }
    } else if (o == op::multiplier || o == op::multiplierImplicite) {
      for (Alo* x : a) {
        int lo, hi;
        bornes(x, lo, hi);
        // Ranges add up in a product: 0 to 2 times 0 to 1 gives 0 to 3.
        mini += lo;
        maxi += hi;
      }
    }
  }
  // Operators that no branch handles reach this point with 0 to 0.
  fixer();
}
