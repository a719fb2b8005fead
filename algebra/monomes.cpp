// Arithmetic of monomials and polynomials with extended real coefficients,
// and their stored lists.
#include "monomes.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "erreurs.h"
#include "expression.h"
#include "liste.h"
#include "nombres.h"
#include "polynomes.h"
#include "symbole.h"
#include "valeurs.h"

namespace {

bool estFini(long double x) { return std::isfinite(x); }

// A product or sum that overflowed shows up here as an infinity or a NaN.
bool coefficientsFinis(const Polynome& p) {
  for (const Monome& m : p)
    if (!estFini(m.coefficient)) return false;
  return true;
}

// m·n: coefficients multiplied, variable parts merged with exponents added.
bool produitMonomes(const Monome& m, const Monome& n, Monome& r) {
  r.coefficient = m.coefficient * n.coefficient;
  r.degre = m.degre + n.degre;
  r.variables.clear();
  r.variables.reserve(m.variables.size() + n.variables.size());
  size_t i = 0, j = 0;
  // Merges two sorted variable lists, so the result is sorted too: x^2·y times x·z gives x^3·y·z.
  // An exhausted list lets the other one run to its end.
  while (i < m.variables.size() || j < n.variables.size()) {
    if (j == n.variables.size() ||
        (i < m.variables.size() && variableAvant(m.variables[i].variable, n.variables[j].variable))) {
      r.variables.push_back(m.variables[i++]);
    } else if (i == m.variables.size() || m.variables[i].variable != n.variables[j].variable) {
      r.variables.push_back(n.variables[j++]);
    } else {
      // Added in 64 bits so that the limit is tested on the true sum before it is narrowed. On
      // false, r is only partly filled and must be dropped.
      int64_t e = int64_t{m.variables[i].exposant} + n.variables[j].exposant;
      if (e > maxExposant) return false;
      r.variables.push_back({m.variables[i].variable, static_cast<int32_t>(e)});
      ++i;
      ++j;
    }
  }
  return true;
}

// The development check of malformed stored monomials: shown, not raised.
void signalerNonListe(char role) {
  try {
    erreur(std::string(1, role) + " n'est pas une liste");
  } catch (const erreur_gene&) {
  }
}

// Reads one (variable exponent) pair; false when it is not one.
bool lirePaire(Alo* paire, PuissanceDeVariable& r) {
  if (!estListe(paire)) return false;
  Alo* v = tete(paire);
  Alo* n = second(paire);
  // The error value is refused explicitly, even where it passes the integer test.
  if (v == nullptr || v->sorte != Sorte::symbole || !estEntier(n) || n == valeurErreur()) return false;
  r = {v, valeurEntiere(n)};
  // An exponent of 0 is accepted here and removed later by normaliserVariables; a negative one
  // makes the whole polynomial unreadable.
  return r.exposant >= 0;
}

// Sorts the variables of a monomial read from a list and merges repeats.
void normaliserVariables(Monome& m) {
  // Sorting brings repeats of a variable side by side so that one pass can add them: (x 2) (y 1)
  // (x 1) becomes x^3·y, of degree 4. The degree is recounted from the result, as comparerParties
  // relies on it.
  auto& v = m.variables;
  std::stable_sort(v.begin(), v.end(), [](const PuissanceDeVariable& a, const PuissanceDeVariable& b) {
    return variableAvant(a.variable, b.variable);
  });
  std::vector<PuissanceDeVariable> r;
  for (const PuissanceDeVariable& p : v) {
    if (!r.empty() && r.back().variable == p.variable)
      r.back().exposant += p.exposant;
    else
      r.push_back(p);
  }
  r.erase(std::remove_if(r.begin(), r.end(), [](const PuissanceDeVariable& p) { return p.exposant == 0; }),
          r.end());
  v = std::move(r);
  m.degre = 0;
  for (const PuissanceDeVariable& p : v) m.degre += p.exposant;
}

// Puts monomials of any order in canonical order, like ones added in the
// order they come.
Polynome normaliser(Polynome p) {
  // The variables inside each monomial must already be sorted and merged, since comparerParties
  // compares them place by place.
  std::stable_sort(p.begin(), p.end(), [](const Monome& a, const Monome& b) { return comparerParties(a, b) < 0; });
  Polynome r;
  for (Monome& m : p) {
    if (!r.empty() && comparerParties(r.back(), m) == 0)
      r.back().coefficient += m.coefficient;
    else
      r.push_back(std::move(m));
  }
  // Zeros are removed only once all like terms are added: 2x + 3 - 2x leaves just 3.
  r.erase(std::remove_if(r.begin(), r.end(), [](const Monome& m) { return presqueNul(m.coefficient); }), r.end());
  return r;
}

// Tests what the merges in somme and produit rely on: no near-zero coefficient, strictly
// increasing variable parts, and inside each part strictly increasing variables with exponents of
// at least 1.
bool enOrdreCanonique(const Polynome& p) {
  for (size_t i = 0; i < p.size(); ++i) {
    if (presqueNul(p[i].coefficient)) return false;
    if (i > 0 && comparerParties(p[i - 1], p[i]) >= 0) return false;
    const auto& v = p[i].variables;
    for (size_t k = 0; k < v.size(); ++k)
      if (v[k].exposant < 1 || (k > 0 && !variableAvant(v[k - 1].variable, v[k].variable))) return false;
  }
  return true;
}

// The last gate for most results: too many monomials or a coefficient that is not finite turns the
// polynomial into nothing, which ecrirePolynome writes as the error expression.
PolynomeOuRien resultat(Polynome p) {
  if (p.size() > maxMonomes || !coefficientsFinis(p)) return std::nullopt;
  return p;
}

} // namespace

bool variableAvant(Alo* a, Alo* b) {
  if (a == b) return false;
  // variables are name symbols: their order is that of their keys
  if (a->sorte == Sorte::symbole && b->sorte == Sorte::symbole)
    return static_cast<alo::symbole*>(a)->cle < static_cast<alo::symbole*>(b)->cle;
  return inf(a, b);
}

// Degree decides first, then the variables from the left, where a higher power of an earlier
// variable comes later. In degree 2 with x before y, the order is y^2, x·y, x^2. Coefficients are
// not looked at, so 0 means like terms.
int comparerParties(const Monome& a, const Monome& b) {
  if (a.degre != b.degre) return a.degre < b.degre ? -1 : 1;
  size_t n = std::min(a.variables.size(), b.variables.size());
  for (size_t i = 0; i < n; ++i) {
    const PuissanceDeVariable& x = a.variables[i];
    const PuissanceDeVariable& y = b.variables[i];
    // a variable that only one of them has at this place is missing from the
    // other one, whose exponent of it is 0: that other one comes first
    if (x.variable != y.variable) return variableAvant(x.variable, y.variable) ? 1 : -1;
    if (x.exposant != y.exposant) return x.exposant < y.exposant ? -1 : 1;
  }
  if (a.variables.size() == b.variables.size()) return 0;
  return a.variables.size() < b.variables.size() ? -1 : 1;
}

// The coefficient only separates like terms.
bool monomeAvant(const Monome& a, const Monome& b) {
  int c = comparerParties(a, b);
  return c != 0 ? c < 0 : a.coefficient < b.coefficient;
}

// Zero is the polynomial without monomials, so a near-zero constant gives an empty list and not a
// monomial with coefficient 0.
PolynomeOuRien constante(long double c) {
  if (!estFini(c)) return std::nullopt;
  if (presqueNul(c)) return Polynome{};
  return Polynome{Monome{c, {}, 0}};
}

// An exponent of 0 or less gives the constant 1, as a monomial in canonical form holds no exponent
// below 1.
Polynome puissanceDeVariable(Alo* variable, int32_t n) {
  if (n <= 0) return Polynome{Monome{1.0L, {}, 0}};
  return Polynome{Monome{1.0L, {{variable, n}}, n}};
}

// A single merge pass over two polynomials that must both be in canonical order; the result is
// then in that order without sorting.
PolynomeOuRien somme(const Polynome& p, const Polynome& q) {
  Polynome r;
  r.reserve(p.size() + q.size());
  size_t i = 0, j = 0;
  while (i < p.size() || j < q.size()) {
    // An exhausted side counts as larger, so the rest of the other one is copied.
    int c = i == p.size() ? 1 : j == q.size() ? -1 : comparerParties(p[i], q[j]);
    if (c < 0) {
      r.push_back(p[i++]);
    } else if (c > 0) {
      r.push_back(q[j++]);
    } else {
      // Like terms that cancel within the tolerance leave no monomial behind.
      long double s = p[i].coefficient + q[j].coefficient;
      if (!presqueNul(s)) {
        r.push_back(p[i]);
        r.back().coefficient = s;
      }
      ++i;
      ++j;
    }
    // Stops as soon as the limit is passed instead of building the rest first.
    if (r.size() > maxMonomes) return std::nullopt;
  }
  return resultat(std::move(r));
}

// Gathers the monomials of all terms and sorts them once, rather than merging the terms one after
// another. The terms are moved from, so the caller must not read them afterwards. A single term is
// handed back as it is, without normalising or the checks of resultat.
PolynomeOuRien sommeDe(std::vector<Polynome>&& termes) {
  if (termes.empty()) return Polynome{};
  if (termes.size() == 1) return std::move(termes[0]);
  size_t total = 0;
  for (const Polynome& t : termes) total += t.size();
  if (total > maxProduitsMonomes) return std::nullopt;
  Polynome tous;
  tous.reserve(total);
  for (Polynome& t : termes)
    for (Monome& m : t) tous.push_back(std::move(m));
  return resultat(normaliser(std::move(tous)));
}

// The variable parts do not change, so the order holds. A coefficient that becomes nearly zero is
// dropped, and multiplying by 0 gives the empty polynomial.
PolynomeOuRien produitParReel(const Polynome& p, long double x) {
  if (!estFini(x)) return std::nullopt;
  Polynome r;
  for (const Monome& m : p) {
    long double c = m.coefficient * x;
    if (presqueNul(c)) continue;
    r.push_back(m);
    r.back().coefficient = c;
  }
  return resultat(std::move(r));
}

PolynomeOuRien difference(const Polynome& p, const Polynome& q) {
  PolynomeOuRien moinsQ = produitParReel(q, -1.0L);
  if (!moinsQ) return std::nullopt;
  return somme(p, *moinsQ);
}

PolynomeOuRien produit(const Polynome& p, const Polynome& q) {
  if (p.empty() || q.empty()) return Polynome{};
  // Exact comparison on purpose: a coefficient merely close to 1 must still be multiplied in.
  auto estUn = [](const Polynome& x) { return x.size() == 1 && x[0].degre == 0 && x[0].coefficient == 1.0L; };
  if (estUn(p)) return q;
  if (estUn(q)) return p;
  // Bounds the work before any product is formed, as the monomial count of the result is known
  // only after like terms merge.
  if (p.size() * q.size() > maxProduitsMonomes) return std::nullopt;
  // The shorter factor drives the outer loop, which keeps the number of merges down. For (1 +
  // x)(-1 + x), the first pass gives -1 + x, the second adds -x + x^2, and the x terms cancel to
  // leave -1 + x^2.
  const Polynome& court = p.size() <= q.size() ? p : q;
  const Polynome& long_ = p.size() <= q.size() ? q : p;
  Polynome total;
  Polynome partiel;
  for (const Monome& m : court) {
    // the canonical order is a monomial order: m times an ordered polynomial
    // is ordered, and one merge adds it in
    partiel.clear();
    for (const Monome& n : long_) {
      Monome mn;
      if (!produitMonomes(m, n, mn)) return std::nullopt;
      if (!presqueNul(mn.coefficient)) partiel.push_back(std::move(mn));
    }
    PolynomeOuRien s = somme(total, partiel);
    if (!s) return std::nullopt;
    total = std::move(*s);
  }
  return resultat(std::move(total));
}

// Nothing for a negative n. The power 0 is tested before the empty polynomial, so 0 to the power 0
// gives 1.
PolynomeOuRien puissance(const Polynome& p, int64_t n) {
  if (n < 0) return std::nullopt;
  if (n == 0) return Polynome{Monome{1.0L, {}, 0}};
  if (n == 1) return p;
  if (p.empty()) return Polynome{};
  if (p.size() == 1) {
    // one monomial: its coefficient to the power n, its exponents times n
    Monome m = p[0];
    // Computed directly, without repeated products: (2x^3)^4 gives 16x^12. The order of the
    // variables is unchanged, and the degree is summed again from the new exponents.
    m.coefficient = std::pow(p[0].coefficient, static_cast<long double>(n));
    m.degre = 0;
    for (PuissanceDeVariable& v : m.variables) {
      int64_t e = v.exposant * n;
      if (e > maxExposant) return std::nullopt;
      v.exposant = static_cast<int32_t>(e);
      m.degre += e;
    }
    if (presqueNul(m.coefficient)) return Polynome{};
    return resultat(Polynome{m});
  }
  // The limit on n comes first, so the degree is multiplied only by an n already within bounds.
  if (n > maxDegrePuissance || degreTotal(p) * n > maxDegrePuissance) return std::nullopt;
  Polynome r = p;
  for (int64_t k = 1; k < n; ++k) {
    // r starts as p, so n - 1 products are made: two for a cube. Any of them may pass a limit and
    // end the whole computation.
    PolynomeOuRien s = produit(r, p);
    if (!s) return std::nullopt;
    r = std::move(*s);
  }
  return r;
}

// -1 for the zero polynomial, which sets it apart from a constant, of degree 0.
int64_t degreTotal(const Polynome& p) {
  int64_t d = -1;
  for (const Monome& m : p) d = std::max(d, m.degre);
  return d;
}

// Relies on canonical form, where zero has no monomials and a coefficient present is not zero. c
// is written only when the answer is true.
bool estConstanteNonNulle(const Polynome& p, long double& c) {
  if (p.size() != 1 || p[0].degre != 0) return false;
  c = p[0].coefficient;
  return true;
}

// ------------------------------------------------------------ stored lists

PolynomeOuRien lirePolynome(Alo* p, char role) {
  // A monomial is stored as (coefficient (variable exponent) ...). Entries that are not lists are
  // reported under the name role and skipped, while a bad coefficient or a bad pair makes the
  // whole reading fail.
  if (!estListeOuVide(p)) return std::nullopt;
  Polynome r;
  for (Alo* l = p; estListe(l); l = reste(l)) {
    Alo* m = tete(l);
    if (!estListe(m)) {
      signalerNonListe(role);
      continue;
    }
    Alo* c = tete(m);
    if (!estNombre(c) || c == valeurErreur()) return std::nullopt;
    Monome monome;
    monome.coefficient = estEntier(c) ? valeurEntiere(c) : valeurDecimale(c);
    for (Alo* v = reste(m); estListe(v); v = reste(v)) {
      PuissanceDeVariable paire;
      if (!estListe(tete(v))) {
        signalerNonListe(role);
        continue;
      }
      if (!lirePaire(tete(v), paire)) return std::nullopt;
      monome.variables.push_back(paire);
      monome.degre += paire.exposant;
    }
    r.push_back(std::move(monome));
  }
  // A list already in canonical order is taken without sorting.
  if (enOrdreCanonique(r)) return resultat(std::move(r));
  // Variables first, because monomials can be compared only once their own variables are in order.
  // ((2 (x 1)) (3) (1 (x 1))) then reads as 3 + 3x.
  for (Monome& m : r) normaliserVariables(m);
  return resultat(normaliser(std::move(r)));
}

namespace {

// The list ((x k)) that ends the variable part of a monomial whose last
// variable is the symbol x: one permanent list per pair, shared by every
// polynomial written (they are never changed in place, and the store never
// reclaims a permanent cell under a durable one). Most of the cells of the
// normal forms cached on every node are these.
liste* queueVariable(Alo* variable, int32_t exposant) {
  static std::map<std::pair<Alo*, int32_t>, liste*> queues;
  // A new key creates a null entry; the reference lets the list built below be stored without a
  // second lookup.
  liste*& q = queues[{variable, exposant}];
  if (q == nullptr) {
    q = liste1(liste2(variable, entier(exposant)));
    // The static map keeps the pointer for the whole run, so the list must outlive the value that
    // first needed it.
    rendrePermanent(q);
  }
  return q;
}

} // namespace

// Both loops run backwards because cons adds at the front, which leaves the lists in canonical
// order: 3 + 2x^2 is written ((3) (2 (x 2))). The zero polynomial comes out as null, the empty
// list, and is distinct from the error expression.
Alo* ecrirePolynome(const PolynomeOuRien& p) {
  if (!p) return expErreur();
  liste* r = nullptr;
  for (auto m = p->rbegin(); m != p->rend(); ++m) {
    liste* variables = nullptr;
    for (auto v = m->variables.rbegin(); v != m->variables.rend(); ++v) {
      // a variable that is an expression node may be reclaimed: never shared
      if (variables == nullptr && estSymbole(v->variable))
        variables = queueVariable(v->variable, v->exposant);
      else
        variables = cons(liste2(v->variable, entier(v->exposant)), variables);
    }
    r = cons(cons(decimal(m->coefficient), variables), r);
  }
  return r;
}

// -------------------------------------------------- on the stored lists

void (*traceNoyau)(const std::string& ligne) = nullptr;

namespace {

// The letters are the names shown when an operand holds an entry that is not a list. A limit
// passed inside f also ends as the error expression, through ecrirePolynome.
Alo* operationBinaire(Alo* p, Alo* q, PolynomeOuRien (*f)(const Polynome&, const Polynome&)) {
  PolynomeOuRien a = lirePolynome(p, 'm');
  PolynomeOuRien b = lirePolynome(q, 'n');
  if (!a || !b) return expErreur();
  return ecrirePolynome(f(*a, *b));
}

} // namespace

Alo* SommePolyMultiVarApprox(Alo* p, Alo* q) {
  Alo* r = operationBinaire(p, q, somme);
  // The texts are built only when a trace is set, since writing three polynomials out is wasted
  // work otherwise.
  if (traceNoyau != nullptr)
    traceNoyau("eval, SommePolyMultiVarApprox, l1=" + versTexte(p) + " l2=" + versTexte(q) +
               " result=" + versTexte(r));
  return r;
}

Alo* ProduitPolyMultiVar(Alo* p, Alo* q) { return operationBinaire(p, q, produit); }

Alo* ProduitParReel(Alo* p, long double x) {
  PolynomeOuRien a = lirePolynome(p);
  if (!a) return expErreur();
  return ecrirePolynome(produitParReel(*a, x));
}

// A negative n gives the error expression, as puissance refuses it.
Alo* PuissancePoly(int32_t n, Alo* p) {
  PolynomeOuRien a = lirePolynome(p);
  if (!a) return expErreur();
  return ecrirePolynome(puissance(*a, n));
}

int32_t DegreTotal(Alo* p) {
  PolynomeOuRien a = lirePolynome(p);
  // The degree is capped at maxExposant before it is narrowed to 32 bits. -1 stands both for the
  // zero polynomial and for a list that cannot be read.
  return a ? static_cast<int32_t>(std::min<int64_t>(degreTotal(*a), maxExposant)) : -1;
}
