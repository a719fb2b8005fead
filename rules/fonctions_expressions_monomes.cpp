// Unit monomials (a term without its coefficient: xyy for -3xy²) and their
// multisets, and the integer tests of divisibility, perfect squares and
// degree 1.
#include <cmath>
#include <cstdint>
#include <vector>

#include "arithmetique_exacte.h"
#include "bibliotheque.h"
#include "expression.h"
#include "fonctions_expressions.h"
#include "liste.h"
#include "nombres.h"
#include "normes.h"
#include "numerique.h"
#include "objet.h"
#include "symboles_noyau.h"
#include "symboles_predefinis.h"

namespace {

// Declared ahead because it and calculMonome call each other; going through it at each level
// caches the monomials of subexpressions too.
Alo* monome(Alo* x);

// The computation of a unit monomial; null when there is none.
Alo* calculMonome(Alo* x) {
  // Comes before the leaf test, so a constant leaf counts as 1 and not as itself.
  if (sansVariable(x)) return entier(1);
  if (estFeuille(x)) return x;
  Alo* o = x->Operateur();
  if (o == op::moins || o == op::parenthese) return monome(Argument(x, 0));
  // A constant denominator belongs to the coefficient and is dropped; one with a variable rules
  // out a monomial.
  if (o == op::diviser) return sansVariable(Argument(x, 1)) ? monome(Argument(x, 0)) : nullptr;
  std::vector<Alo*> facteurs;
  if (o == op::multiplier) {
    for (Alo* c = x->Arguments(); estListe(c); c = reste(c)) {
      Alo* m = monome(tete(c));
      if (m == nullptr) return nullptr;
      // Constants come back as 1 and are left out. For 3x² the 3 vanishes, x² gives x·x, and that
      // single factor is returned as it is.
      if (m != entier(1)) facteurs.push_back(m);
    }
  } else if (o == op::puissance) {
    Alo* m = monome(Argument(x, 0));
    Alo* n = Argument(x, 1);
    // The exponent must be a positive integer: x^0 and x^n have no monomial here.
    if (m == nullptr || !estEntier(n) || valeurEntiere(n) <= 0) return nullptr;
    // The power is written out, y² becoming two copies of y, so that it is treated like the
    // product y·y.
    facteurs.assign(static_cast<size_t>(valeurEntiere(n)), m);
  } else {
    return nullptr;
  }
  if (facteurs.empty()) return nullptr;
  if (facteurs.size() == 1) return facteurs[0];
  return NormeAC(CreerExpression(op::multiplier, nullptr, versListe(facteurs)));
}

// Read from the node's property, computed on first demand (`faux` is kept
// when there is none).
template <class Calcul> Alo* enCache(Alo* x, Alo* champ, Calcul calcul) {
  // Only nodes can hold a property; anything else is computed anew on each call.
  if (!estNoeud(x)) return calcul(x);
  Alo* v = nullptr;
  if (!proprietePresente(x, champ, v)) {
    v = calcul(x);
    put_prop(x, v == nullptr ? sym::faux : v, champ);
  }
  return v == sym::faux ? nullptr : v;
}

Alo* monome(Alo* x) {
  if (!estExpr(x)) return nullptr;
  return enCache(x, sym::MonomeUnitaire, calculMonome);
}

// One term without a monomial cancels the whole result. Repeats are kept, so 2x+3x gives x twice,
// and the final sort makes the list independent of the order of the terms.
Alo* multiEnsemble(Alo* x) {
  if (!aOperateur(x, op::plus)) {
    Alo* m = monome(x);
    return m == nullptr ? nullptr : liste1(m);
  }
  ListeEnFin l;
  for (Alo* c = x->Arguments(); estListe(c); c = reste(c)) {
    Alo* m = monome(tete(c));
    if (m == nullptr) return nullptr;
    l.ajouter(m);
  }
  return trierSelonInf(l.debut());
}

} // namespace

Alo* fonctionMonomeUnitaire(Alo* a) { return monome(expressionOuPremier(a)); }

Alo* fonctionMultiEnsMonomesUnitaires(Alo* a) {
  Alo* x = expressionOuPremier(a);
  if (!estExpr(x)) return nullptr;
  return enCache(x, sym::MutliEnsMonomeUnitaire, multiEnsemble);
}

// Answers with the symbols `oui` and `non`, not with `vrai` or null.
Alo* fonctionNEstPasDivisiblePar(Alo* a) { return EstDivisiblePar(a) == sym::vrai ? sym::non : sym::oui; }

Alo* fonctionNEstPasUnCarreParfait(Alo* a) {
  Alo* n = premierSiListe(a);
  int64_t v = estExpr(n) ? n->ValNumInteger() : entierSansValeur;
  // Whatever has no usable value, or a negative one, counts as not being a square.
  if (v < 0 || v >= entierSansValeur) return sym::vrai;
  int64_t r = std::llround(std::sqrt(static_cast<long double>(v)));
  // Trying both neighbours makes up for rounding in the root. For 49, r is 7 and k = 7 matches,
  // giving null; for 50 the squares 36, 49 and 64 all miss.
  for (int64_t k = r - 1; k <= r + 1; ++k)
    if (k >= 0 && k * k == v) return nullptr;
  return sym::vrai;
}

Alo* fonctionDegre1(Alo* a) { return verite(fonctionDegreFormel(a) == entier(1)); }
