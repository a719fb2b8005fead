/*
 * Recognises the written forms of numbers, reads their exact value as a fraction and writes that
 * value back in canonical form. Forms widen from integers to decimals to rationals, and each wider
 * test accepts the narrower ones. A basic form is any plain writing of a number, while a canonical
 * form is the one writing kept for its value. The public functions strip outer parentheses and
 * editing marks where form matters, then call private helpers that expect an unwrapped value.
 */
#include "formes_nombres.h"

#include <string>

#include "expression.h"
#include "liste.h"
#include "nombres.h"
#include "numerique.h"
#include "operateurs.h"
#include "symboles_noyau.h"

namespace {

constexpr int64_t bornePartie = 1000000000; // the largest number written as an integer object

// Both bounds are excluded, because entierSansValeur marks a node without an integer value.
bool defini(int64_t v) { return v < entierSansValeur && v > -entierSansValeur; }
bool estExp(Alo* x) { return x != nullptr && x->EstExpression(); }
bool estOperation(Alo* x, Alo* o) { return estExp(x) && x->Operateur() == o; }
Alo* premier(Alo* x) { return tete(x->Arguments()); }

bool valeurEntiereDe(Alo* x, int64_t& v) {
  if (!estExp(x)) return false;
  v = x->ValNumInteger();
  return defini(v);
}

// ------------------------------------------------------- forms, unwrapped

bool naturelBasique(Alo* x) {
  int64_t v;
  return estOperation(x, op::nat) && valeurEntiereDe(x, v) && v >= 0;
}

// Required under a minus and as a denominator, so that neither −0 nor a division by zero passes as
// a basic form.
bool naturelNonNul(Alo* x) { return naturelBasique(x) && x->ValNumInteger() > 0; }

bool entierBasique(Alo* x) {
  return naturelBasique(x) || (estOperation(x, op::moins) && naturelNonNul(premier(x)));
}

// A `Dec` number whose parts are natural numbers and whose value is exact.
bool nombreDecimal(Alo* x) {
  return estNoeud(x) && x->Operateur() == op::Dec && NbArgs(x) == 2 &&
         ValeurDecimale(x, false) != expErreur();
}

bool decimalBasique(Alo* x) {
  return entierBasique(x) || nombreDecimal(x) || (estOperation(x, op::moins) && nombreDecimal(premier(x)));
}

// numerateurSigne admits a numerator such as −3. It is off beneath an outer minus, so a basic
// fraction carries at most one sign.
bool fractionBasique(Alo* x, bool numerateurSigne) {
  if (!estNoeud(x) || x->Operateur() != op::diviser || NbArgs(x) != 2) return false;
  Alo* n = Argument(x, 0);
  bool numerateur = numerateurSigne ? entierBasique(n) : naturelBasique(n);
  return numerateur && naturelNonNul(Argument(x, 1));
}

bool rationnelBasique(Alo* x) {
  return decimalBasique(x) || fractionBasique(x, true) ||
         (estOperation(x, op::moins) && fractionBasique(premier(x), false));
}

// Canonical naturals are integer objects; a digit-string node may be basic but is not canonical.
bool naturelCanonique(Alo* x) { return estEntier(x) && valeurEntiere(x) >= 0; }

bool decimalPositifCanonique(Alo* x) {
  if (!nombreDecimal(x) || !naturelCanonique(Argument(x, 0))) return false;
  std::string chiffres;
  // A last digit of 0 is refused: 2,5 is canonical but 2,50 is not, and 2,0 is left to the integer
  // 2.
  return chiffresDe(Argument(x, 1), chiffres) && !chiffres.empty() && chiffres.back() != '0';
}

// A negative integer is an integer object in itself, whereas a negative decimal is a minus node
// around a positive one.
bool decimalCanonique(Alo* x) {
  return estEntier(x) || decimalPositifCanonique(x) ||
         (estOperation(x, op::moins) && decimalPositifCanonique(premier(x)));
}

// A denominator of 1 is left to the integer, so that each rational has one
// canonical fraction.
bool fractionPositiveCanonique(Alo* x) {
  if (!estNoeud(x) || x->Operateur() != op::diviser || NbArgs(x) != 2) return false;
  Alo* n = Argument(x, 0);
  Alo* d = Argument(x, 1);
  // 3/4 passes, 6/4 fails with a common divisor of 2, and 0/5 fails because PGCD(0, 5) is 5, which
  // leaves zero to the integer.
  return naturelCanonique(n) && naturelCanonique(d) && valeurEntiere(d) > 1 &&
         PGCD(valeurEntiere(n), valeurEntiere(d)) == 1;
}

bool fractionCanonique(Alo* x) {
  return fractionPositiveCanonique(x) ||
         (estOperation(x, op::moins) && fractionPositiveCanonique(premier(x)));
}

bool rationnelCanonique(Alo* x) { return decimalCanonique(x) || fractionCanonique(x); }

// ------------------------------------------------------------ exact values

bool valeurDecimale(Alo* d, FractionExacte& v) {
  Alo* q = ValeurDecimale(d, false);
  if (q == expErreur()) return false;
  // The value arrives either as an integer or as a quotient of two integers. v is written only on
  // success.
  std::optional<FractionExacte> f =
      estEntier(q) ? fractionExacte(valeurEntiere(q), 1)
                   : fractionExacte(valeurEntiere(Argument(q, 0)), valeurEntiere(Argument(q, 1)));
  if (!f) return false;
  v = *f;
  return true;
}

// The caller must have checked fractionBasique, which guarantees two defined integer values and a
// positive denominator.
bool valeurFraction(Alo* q, FractionExacte& v) {
  std::optional<FractionExacte> f =
      fractionExacte(Argument(q, 0)->ValNumInteger(), Argument(q, 1)->ValNumInteger());
  if (!f) return false;
  v = *f;
  return true;
}

// Callers fill v in the call that computes lu. As v is a reference, it is negated after that call
// has ended, and a failed reading leaves it alone.
bool opposer(bool lu, FractionExacte& v) {
  if (lu) v.num = -v.num;
  return lu;
}

bool sousType(Alo* t, Alo* attendu) { return t != nullptr && EstSousType(t, attendu); }

// The value itself must be a number, so any variable rules it out; expressionDeType sets no such
// condition and looks at the type given by CalculTypeCoef.
bool estNombreDeType(Alo* x, Alo* type) {
  return estExp(x) && x->Variable() == nullptr && sousType(x->TypeValeur(), type);
}

bool expressionDeType(Alo* x, Alo* type) { return estExp(x) && sousType(x->CalculTypeCoef(), type); }

} // namespace

bool EstNaturelBasique(Alo* x) { return naturelBasique(SansEnveloppes(x)); }
bool EstNaturelCanonique(Alo* x) { return naturelCanonique(SansEnveloppes(x)); }
bool EstEntierBasique(Alo* x) { return entierBasique(SansEnveloppes(x)); }
bool EstEntierCanonique(Alo* x) { return estEntier(SansEnveloppes(x)); }
bool EstDecimalBasique(Alo* x) { return decimalBasique(SansEnveloppes(x)); }
bool EstDecimalCanonique(Alo* x) { return decimalCanonique(SansEnveloppes(x)); }
bool EstRationnelBasique(Alo* x) { return rationnelBasique(SansEnveloppes(x)); }
bool EstRationnelCanonique(Alo* x) { return rationnelCanonique(SansEnveloppes(x)); }

// The minus is removed first, so −(1/3) passes, but a signed numerator does not: (−1)/3 is
// refused. 1/1 is accepted.
bool EstInverseEntierBasique(Alo* x) {
  x = SansEnveloppes(x);
  if (estOperation(x, op::moins)) x = premier(x);
  return fractionBasique(x, false) && Argument(x, 0)->ValNumInteger() == 1;
}

bool EstNbNaturel(Alo* x) { return estNombreDeType(x, type::naturel); }
bool EstNbEntier(Alo* x) { return estNombreDeType(x, type::entier); }
bool EstNbDecimal(Alo* x) { return estNombreDeType(x, type::decimal); }
bool EstNbRationnel(Alo* x) { return estNombreDeType(x, type::rationnel); }
bool EstExpNaturel(Alo* x) { return expressionDeType(x, type::naturel); }
bool EstExpEntier(Alo* x) { return expressionDeType(x, type::entier); }
bool EstExpDecimal(Alo* x) { return expressionDeType(x, type::decimal); }
bool EstExpRationnel(Alo* x) { return expressionDeType(x, type::rationnel); }

// forme is the widest form allowed: 2,5 is refused for entier but read for decimal and rationnel.
// v is set only when the result is true.
bool ValeurExacte(Alo* x, FormeBasique forme, FractionExacte& v) {
  x = SansEnveloppes(x);
  if (entierBasique(x)) {
    v = FractionExacte{x->ValNumInteger(), 1};
    return true;
  }
  if (forme == FormeBasique::entier) return false;
  if (nombreDecimal(x)) return valeurDecimale(x, v);
  if (estOperation(x, op::moins) && nombreDecimal(premier(x)))
    return opposer(valeurDecimale(premier(x), v), v);
  if (forme == FormeBasique::decimal) return false;
  if (fractionBasique(x, true)) return valeurFraction(x, v);
  if (estOperation(x, op::moins) && fractionBasique(premier(x), false))
    return opposer(valeurFraction(premier(x), v), v);
  return false;
}

Alo* EcrireValeurExacte(FractionExacte v, bool enDecimal) {
  int64_t n = v.num < 0 ? -v.num : v.num;
  // In decimal form the bound is checked here for whole values alone; other values are left to
  // EnDecimal.
  if (enDecimal) return n > bornePartie && v.den == 1 ? expErreur() : EnDecimal(v.num, v.den);
  // Keeping both parts within bornePartie is what lets the casts below narrow to 32 bits without
  // loss.
  if (n > bornePartie || v.den > bornePartie) return expErreur();
  return EnRationnel(static_cast<int32_t>(v.num), static_cast<int32_t>(v.den));
}

// A value that is not a basic integer comes back as given, wrappers included, rather than as an
// error.
Alo* EntierToCanonique(Alo* x) {
  x = premierSiListe(x);
  Alo* n = SansEnveloppes(x);
  return entierBasique(n) ? EcrireValeurExacte(FractionExacte{n->ValNumInteger(), 1}, false) : x;
}

Alo* DecimalToCanonique(Alo* x) {
  x = premierSiListe(x);
  FractionExacte v;
  if (!decimalBasique(SansEnveloppes(x)) || !ValeurExacte(x, FormeBasique::decimal, v)) return x;
  return EcrireValeurExacte(v, true);
}

Alo* RationnelToCanonique(Alo* x) {
  x = premierSiListe(x);
  Alo* n = SansEnveloppes(x);
  // Decimals are tried before fractions, so 2,50 is rewritten as a decimal and not as a fraction.
  if (decimalBasique(n)) return DecimalToCanonique(x);
  FractionExacte v;
  if (!rationnelBasique(n) || !ValeurExacte(n, FormeBasique::rationnel, v)) return x;
  return EcrireValeurExacte(v, false);
}

// Unlike the canonical conversions, this one answers expErreur for a value of another form, even a
// fraction.
Alo* DecimalToFractionDecimale(Alo* x) {
  x = premierSiListe(x);
  x = SansEnveloppes(x);
  if (entierBasique(x)) return x;
  if (nombreDecimal(x)) return ValeurDecimale(x, false);
  if (estOperation(x, op::moins) && nombreDecimal(premier(x)))
    return AppliMoins(ValeurDecimale(premier(x), false));
  return expErreur();
}

Alo* TypeNumeriqueCanonique(Alo* x) {
  x = premierSiListe(x);
  x = SansEnveloppes(x);
  // The narrowest type must be tested first, since rationnelCanonique accepts integers too: 2
  // gives naturel, −2 entier and 2,5 rationnel, while the non-canonical 6/4 gives null.
  if (naturelCanonique(x)) return type::naturel;
  if (estEntier(x)) return type::entier;
  if (rationnelCanonique(x)) return type::rationnel;
  return nullptr;
}
