/*
 * Computes exactly on lists of expression arguments. The arithmetic built-ins choose a reader for
 * their arguments and a way to write the result, then go through calculer: lireValeurs turns the
 * arguments into fractions, CombinerExactement works on these alone, and EcrireValeurExacte builds
 * the expression. The functions that need a pair of integers get it from deuxEntiers first. A
 * failed step travels up as false or an empty optional and becomes expErreur, or null in the
 * divisibility test. No state is kept between calls.
 */
#include "arithmetique_exacte.h"

#include "expression.h"
#include "formes_nombres.h"
#include "liste.h"
#include "numerique.h"
#include "symboles_noyau.h"
#include "symboles_predefinis.h"

namespace {

// entierSansValeur and its opposite are both marks and not numbers, hence the strict bounds on
// each side.
bool defini(int64_t v) { return v < entierSansValeur && v > -entierSansValeur; }

// Null is left to versVecteur like a list; wrapping it would make one argument that is null.
std::vector<Alo*> argumentsDe(Alo* arguments) {
  if (arguments != nullptr && !estListe(arguments)) return {arguments};
  return versVecteur(arguments);
}

// How an argument of a family becomes an exact value.
using Lecteur = bool (*)(Alo* x, FractionExacte& v);

// Goes by the integer value and not by the written form, unlike the two readers below: any
// expression whose ValNumInteger is defined is accepted.
bool lireEntier(Alo* x, FractionExacte& v) {
  x = SansEnveloppes(x);
  if (x == nullptr || !x->EstExpression() || !defini(x->ValNumInteger())) return false;
  v = FractionExacte{x->ValNumInteger(), 1};
  return true;
}

bool lireDecimal(Alo* x, FractionExacte& v) { return ValeurExacte(x, FormeBasique::decimal, v); }
bool lireRationnel(Alo* x, FractionExacte& v) { return ValeurExacte(x, FormeBasique::rationnel, v); }

// The values of the arguments; false when one cannot be read or when their
// number is not `attendus` (-1: any number).
bool lireValeurs(Alo* arguments, Lecteur lire, int attendus, std::vector<FractionExacte>& valeurs) {
  std::vector<Alo*> a = argumentsDe(arguments);
  if (attendus >= 0 && static_cast<int>(a.size()) != attendus) return false;
  for (Alo* x : a) {
    FractionExacte v;
    if (!lire(x, v)) return false;
    valeurs.push_back(v);
  }
  return true;
}

// The -1 means any number to lireValeurs. It is also the answer for an operator outside the five,
// which CombinerExactement then refuses, since no size equals -1.
int nombreAttendu(Alo* operateur) {
  if (operateur == op::moins) return 1;
  if (operateur == op::diviser || operateur == op::puissance) return 2;
  return -1;
}

// One operation of a family: read, combine, write.
Alo* calculer(Alo* arguments, Alo* operateur, Lecteur lire, bool enDecimal) {
  std::vector<FractionExacte> valeurs;
  if (!lireValeurs(arguments, lire, nombreAttendu(operateur), valeurs)) return expErreur();
  std::optional<FractionExacte> r = CombinerExactement(operateur, valeurs);
  if (!r) return expErreur();
  return EcrireValeurExacte(*r, enDecimal);
}

Alo* calculerEntier(Alo* arguments, Alo* operateur) {
  return calculer(arguments, operateur, lireEntier, false);
}
Alo* calculerDecimal(Alo* arguments, Alo* operateur) {
  return calculer(arguments, operateur, lireDecimal, true);
}
Alo* calculerRationnel(Alo* arguments, Alo* operateur) {
  return calculer(arguments, operateur, lireRationnel, false);
}

// On false a and b are left unset, so callers have to test the result before looking at either.
bool deuxEntiers(Alo* arguments, int64_t& a, int64_t& b) {
  std::vector<FractionExacte> v;
  if (!lireValeurs(arguments, lireEntier, 2, v)) return false;
  a = v[0].num;
  b = v[1].num;
  return true;
}

} // namespace

std::optional<FractionExacte> CombinerExactement(Alo* operateur, const std::vector<FractionExacte>& v) {
  bool somme = operateur == op::plus;
  if (somme || operateur == op::multiplier) {
    // Starting from the neutral value makes an empty sum 0 and an empty product 1.
    std::optional<FractionExacte> r = FractionExacte{somme ? 0 : 1, 1};
    for (const FractionExacte& x : v) {
      // The local flag somme hides the function of that name, hence the leading colons. The test
      // that follows must stay inside the loop, because the next turn dereferences r; an overflow
      // halfway therefore fails the whole operation.
      r = somme ? ::somme(*r, x) : produit(*r, x);
      if (!r) return std::nullopt;
    }
    return r;
  }
  if (static_cast<int>(v.size()) != nombreAttendu(operateur)) return std::nullopt;
  if (operateur == op::moins) return oppose(v[0]);
  if (operateur == op::diviser) return quotient(v[0], v[1]);
  // An exponent that is not an integer falls through to the empty result.
  if (operateur == op::puissance && v[1].estEntiere()) return puissance(v[0], v[1].num);
  return std::nullopt;
}

Alo* PlusEntier(Alo* arguments) { return calculerEntier(arguments, op::plus); }
Alo* MoinsEntier(Alo* arguments) { return calculerEntier(arguments, op::moins); }
Alo* MultiplierEntier(Alo* arguments) { return calculerEntier(arguments, op::multiplier); }

Alo* DiviserEntier(Alo* arguments) {
  int64_t a, b;
  if (!deuxEntiers(arguments, a, b) || b == 0) return expErreur();
  // C++ division drops the fractional part, so -7 and 2 give -3 and not -4.
  return EcrireValeurExacte(FractionExacte{a / b, 1}, false);
}

Alo* PuissanceEntier(Alo* arguments) {
  int64_t a, n;
  // A negative exponent would leave the integers, as 2^-1 is 1/2, so it is refused before
  // calculerEntier reads the arguments again.
  if (!deuxEntiers(arguments, a, n) || n < 0) return expErreur();
  return calculerEntier(arguments, op::puissance);
}

Alo* EstDivisiblePar(Alo* arguments) {
  int64_t a, b;
  if (!deuxEntiers(arguments, a, b) || b == 0) return nullptr;
  // Only a zero remainder counts, so signs do not matter: -6 is divisible by 4 no more than 6 is,
  // and both are divisible by 3.
  return a % b == 0 ? sym::vrai : nullptr;
}

Alo* PGCD(Alo* arguments) {
  int64_t a, b;
  if (!deuxEntiers(arguments, a, b)) return expErreur();
  return entier(PGCD(static_cast<int32_t>(a), static_cast<int32_t>(b)));
}

Alo* ReduireNumEtDeno(Alo* arguments) {
  int64_t a, b;
  if (!deuxEntiers(arguments, a, b)) return expErreur();
  std::optional<FractionExacte> q = fractionExacte(a, b);
  return q ? EcrireValeurExacte(*q, false) : expErreur();
}

Alo* PlusDecimal(Alo* arguments) { return calculerDecimal(arguments, op::plus); }
Alo* MoinsDecimal(Alo* arguments) { return calculerDecimal(arguments, op::moins); }
Alo* MultiplierDecimal(Alo* arguments) { return calculerDecimal(arguments, op::multiplier); }
// The quotient has to be writable as a decimal: 1 and 4 give 0.25, while 1 and 3 give the error
// expression.
Alo* DiviserDecimal(Alo* arguments) { return calculerDecimal(arguments, op::diviser); }
Alo* PuissanceDecimal(Alo* arguments) { return calculerDecimal(arguments, op::puissance); }

Alo* PlusRationnel(Alo* arguments) { return calculerRationnel(arguments, op::plus); }
Alo* MoinsRationnel(Alo* arguments) { return calculerRationnel(arguments, op::moins); }
Alo* MultiplierRationnel(Alo* arguments) { return calculerRationnel(arguments, op::multiplier); }
Alo* DiviserRationnel(Alo* arguments) { return calculerRationnel(arguments, op::diviser); }
Alo* PuissanceRationnel(Alo* arguments) { return calculerRationnel(arguments, op::puissance); }
