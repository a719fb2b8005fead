// The expanded polynomial of an expression, its coefficient list in its
// variable and the proportionality of two polynomials.
#include "polynomes.h"

#include <cmath>

#include "nombres.h"
#include "polynomes_internes.h"
#include "symboles_noyau.h"
#include "symboles_predefinis.h"

namespace {

// A dense coefficient list longer than this is of no use to anyone.
constexpr int64_t maxDegreDense = 10000;

// The value is unusable when it is one of the two marks reelSansValeur and reelNonCalcule, or
// infinite or NaN. The marks are ordinary long double values, so v must be read only after a true
// result.
bool reelDe(Alo* e, long double& v) {
  v = e->ValNumReelle();
  return v != reelSansValeur && v != reelNonCalcule && std::isfinite(v);
}

// The divisor is judged by its expanded coefficients, not by its shape: x - x + 2 has the list
// (2), so dividing by it multiplies the numerator by 0.5. A divisor that expands to zero has no
// coefficient and is refused.
PolynomeOuRien polynomeDeQuotient(Alo* a, Alo* b) {
  Alo* c = Coefficients(b);
  // only a quotient by a non-zero constant is a polynomial
  if (!estListe(c) || reste(c) != nullptr || !estDecimal(tete(c))) return std::nullopt;
  long double diviseur = valeurDecimale(tete(c));
  if (presqueNul(diviseur)) return std::nullopt;
  PolynomeOuRien p = polynomeDe(a);
  if (!p) return std::nullopt;
  return produitParReel(*p, 1.0L / diviseur);
}

PolynomeOuRien polynomeDePuissance(Alo* a, Alo* b) {
  int64_t n;
  if (!valeurEntiereDe(b, n) || n < 0 || n > maxExposant) return std::nullopt;
  Alo* base = SansCurseur(a);
  // A bare variable gives its monomial directly, without a repeated product. The cursor wrapper is
  // removed first so that it does not hide the variable.
  if (estNoeud(base) && base->Operateur() == op::var)
    return puissanceDeVariable(base->Arguments(), static_cast<int32_t>(n));
  PolynomeOuRien p = polynomeDe(a);
  if (!p) return std::nullopt;
  return puissance(*p, n);
}

PolynomeOuRien calculerPolynome(Alo* e) {
  if (e->TypeValeur() == type::erreur) return std::nullopt;
  // This test precedes those on the operator, so an expression without a variable becomes a
  // constant through its real value, whatever its operator is.
  if (e->Variable() == nullptr) {
    long double v;
    if (!reelDe(e, v)) return std::nullopt;
    return constante(v);
  }
  Alo* o = e->Operateur();
  if (estFeuille(e)) {
    if (o != op::var) return std::nullopt;
    return puissanceDeVariable(e->Arguments(), 1);
  }
  std::vector<Alo*> a = argumentsDe(e);
  if (o == op::plus) {
    // All terms are collected before one call to sommeDe; a single term that is not a polynomial
    // makes the whole sum fail.
    std::vector<Polynome> termes;
    for (Alo* x : a) {
      PolynomeOuRien p = polynomeDe(x);
      if (!p) return std::nullopt;
      termes.push_back(std::move(*p));
    }
    return sommeDe(std::move(termes));
  }
  if (o == op::multiplier) {
    if (a.empty()) return std::nullopt;
    // the work of the whole chain of products is bounded as one product's
    // is: a product of 10^4 binomials has no normal form to compute
    size_t travail = 0;
    PolynomeOuRien r = polynomeDe(a[0]);
    for (size_t i = 1; i < a.size() && r; ++i) {
      PolynomeOuRien p = polynomeDe(a[i]);
      if (!p) return std::nullopt;
      // The pairs of monomials to multiply are counted before the product is made, so a product
      // over the bound is never started. For (x+1)(x+1)(x+1) the total is 2·2 = 4, then 4 + 3·2 =
      // 10.
      travail += r->size() * p->size();
      if (travail > maxProduitsMonomes) return std::nullopt;
      r = produit(*r, *p);
    }
    return r;
  }
  if (a.size() == 1) {
    if (estEnveloppeTransparente(e)) return polynomeDe(a[0]);
    if (o != op::moins) return std::nullopt;
    PolynomeOuRien p = polynomeDe(a[0]);
    if (!p) return std::nullopt;
    return produitParReel(*p, -1.0L);
  }
  if (a.size() != 2) return std::nullopt;
  if (o == op::Dif) {
    PolynomeOuRien p = polynomeDe(a[0]);
    PolynomeOuRien q = polynomeDe(a[1]);
    if (!p || !q) return std::nullopt;
    return difference(*p, *q);
  }
  if (o == op::diviser) return polynomeDeQuotient(a[0], a[1]);
  if (o == op::puissance) return polynomeDePuissance(a[0], a[1]);
  return std::nullopt;
}

Alo* calculerCoefficients(Alo* e) {
  if (e->TypeValeur() == type::erreur) return expErreur();
  Alo* v = e->Variable();
  if (v == nullptr) {
    long double x;
    return reelDe(e, x) ? liste1(decimal(x)) : expErreur();
  }
  if (v == type::multiVar || !estNoeud(v)) return expErreur();
  PolynomeOuRien p = polynomeDe(e);
  if (!p) return expErreur();
  int64_t degre = degreTotal(*p);
  // Checked before the allocation below, which takes degre + 1 places whatever the number of
  // monomials: x^10000 passes, x^10001 is refused although it has one monomial.
  if (degre > maxDegreDense) return expErreur();
  std::vector<long double> c(static_cast<size_t>(degre + 1), 0.0L);
  Alo* nom = v->Arguments();
  for (const Monome& m : *p) {
    // A constant monomial has no variables and goes to place 0. The others must hold the name
    // symbol of v and nothing else, or their degree would not be a valid place in c.
    if (!m.variables.empty() && (m.variables.size() > 1 || m.variables[0].variable != nom)) return expErreur();
    c[static_cast<size_t>(m.degre)] = m.coefficient;
  }
  liste* r = nullptr;
  // Going from the highest degree down puts c0 at the head: 3x² + 1 fills c with 1, 0, 3 and gives
  // the list (1 0 3).
  for (auto x = c.rbegin(); x != c.rend(); ++x) r = cons(decimal(*x), r);
  return r;
}

} // namespace

// The computation asks for its operands through polynomeDe, which comes back here, so each
// non-integer sub-expression leaves its own cached result and later requests only reread the
// stored list.
Alo* MultiPolyNormalApprox(Alo* e) {
  if (!estExpression(e)) return expErreur();
  if (estEntier(e)) return ecrirePolynome(constante(valeurEntiere(e)));
  return enCache(e, sym::MultiPolyNormalApprox, [e] { return ecrirePolynome(calculerPolynome(e)); });
}

Alo* Coefficients(Alo* e) {
  if (!estExpression(e)) return expErreur();
  if (estEntier(e)) return liste1(decimal(valeurEntiere(e)));
  return enCache(e, sym::coefficients, [e] { return calculerCoefficients(e); });
}

// Canonical order lets the monomials be paired by index. Ratios are compared by cross products
// with the first coefficients c and d: for 2x + 4 and x + 2, c = 4 and d = 2, the x terms give 2·2
// = 4·1, and the result is 4 / 2 = 2. The final division relies on polynomials storing no zero
// coefficient.
long double CoefProportionnalite(Alo* a, Alo* b) {
  PolynomeOuRien p = polynomeDe(a);
  PolynomeOuRien q = polynomeDe(b);
  if (!p || !q || p->size() != q->size()) return reelSansValeur;
  if (p->empty()) return 1.0L;
  long double c = (*p)[0].coefficient, d = (*q)[0].coefficient;
  for (size_t i = 0; i < p->size(); ++i) {
    if (comparerParties((*p)[i], (*q)[i]) != 0) return reelSansValeur;
    if (!presqueEgaux(d * (*p)[i].coefficient, c * (*q)[i].coefficient)) return reelSansValeur;
  }
  return c / d;
}

// ------------------------------------------------------ shared pieces

PolynomeOuRien polynomeDe(Alo* e) { return lirePolynome(MultiPolyNormalApprox(e)); }

bool degresDe(Alo* e, int64_t& numerateur, int64_t& denominateur) {
  Alo* d = DegreFormelFrac(e);
  if (!estListe(d) || !estEntier(tete(d)) || !estEntier(second(d))) return false;
  numerateur = valeurEntiere(tete(d));
  denominateur = valeurEntiere(second(d));
  return true;
}

int64_t degrePolynomial(Alo* e) {
  int64_t n, d;
  // The result -1 covers both an expression without formal degrees and one whose denominator has a
  // degree other than 0.
  if (!degresDe(e, n, d) || d != 0) return -1;
  return n;
}

std::vector<Alo*> argumentsDe(Alo* e) {
  std::vector<Alo*> v;
  // A leaf is excluded because its Arguments field need not be a list of operands: for a variable
  // it holds the name symbol.
  if (!estNoeud(e) || estFeuille(e)) return v;
  for (Alo* l = e->Arguments(); estListe(l); l = reste(l)) v.push_back(tete(l));
  return v;
}

bool valeurEntiereDe(Alo* e, int64_t& v) {
  if (!estExpression(e)) return false;
  int32_t x = e->ValNumInteger();
  // Values at or beyond entierSansValeur, on either side of zero, are not taken as integers; v is
  // then left unchanged.
  if (x >= entierSansValeur || x <= -entierSansValeur) return false;
  v = x;
  return true;
}

bool estNumerique(Alo* e) { return estExpression(e) && e->Variable() == nullptr; }
