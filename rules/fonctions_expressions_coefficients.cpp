// Splitting a term into a numeric coefficient and a body: the integer, the
// rational and the general decompositions, the unifiers built on them, and
// the test of a sum with no common numeric factor.
#include <cstdint>
#include <cstdlib>

#include "arithmetique_exacte.h"
#include "expression.h"
#include "fonctions_expressions.h"
#include "formes_nombres.h"
#include "liste.h"
#include "nombres.h"
#include "numerique.h"
#include "symboles_noyau.h"
#include "symboles_predefinis.h"

namespace {

// Reads as (num/den)·corps, with the sign carried by num. `explicite` says that a numeric factor
// or denominator was really written: -x has num -1 but is not explicit, -3x is.
struct Decomposition {
  int64_t num = 1;
  int64_t den = 1;
  Alo* corps = nullptr;
  bool explicite = false;
};

Alo* un() { return entier(1); }

// The factors after the first: their product when two or more remain.
Alo* facteursRestants(Alo* produit) {
  Alo* suite = reste(produit->Arguments());
  return reste(suite) == nullptr ? tete(suite) : EnProduit(suite);
}

// Narrows a 64-bit product to 32 bits; beyond ±2147483642 the result is entierSansValeur, so a
// large coefficient never wraps round to a wrong number.
int32_t borne(int64_t v) {
  return v > 2147483642 || v < -2147483642 ? entierSansValeur : static_cast<int32_t>(v);
}

// For -3x the minus is taken off first (signe -1), then the leading 3 goes to num and x remains,
// giving num -3, corps x, explicit. Only the first factor is looked at, so a number further on
// stays in the body.
Decomposition decompositionEntiere(Alo* x) {
  Decomposition d;
  d.corps = x;
  int64_t signe = 1;
  // A plain integer goes whole into num with 1 as body and is not explicit, since it multiplies
  // nothing.
  if (EstEntierBasique(x)) {
    d.num = x->ValNumInteger();
    d.corps = un();
  } else {
    if (aOperateur(x, op::moins)) {
      d.corps = SansEnveloppes(Argument(x, 0));
      signe = -1;
    }
    if (aOperateur(d.corps, op::multiplier) && EstNaturelBasique(Argument(d.corps, 0))) {
      d.explicite = true;
      d.num *= Argument(d.corps, 0)->ValNumInteger();
      d.corps = facteursRestants(d.corps);
    }
  }
  d.num *= signe;
  d.corps = SansEnveloppes(d.corps);
  // In 2*3 the split gives num 2 and body 3; a body that is itself a number means there is no
  // coefficient of anything, so the explicit mark is taken back.
  if (EstNaturelBasique(d.corps)) d.explicite = false;
  return d;
}

// The signed numerator and the denominator of a canonical rational.
void partiesRationnel(Alo* f, int64_t& n, int64_t& d) {
  f = SansEnveloppes(f);
  int64_t signe = 1;
  // The minus may stand outside the fraction: -(2/3) gives n = -2 and d = 3. An integer skips this
  // step because ValNumInteger already carries its sign.
  if (!estEntier(f) && aOperateur(f, op::moins)) {
    signe = -1;
    f = SansEnveloppes(Argument(f, 0));
  }
  if (aOperateur(f, op::diviser)) {
    n = signe * Argument(f, 0)->ValNumInteger();
    d = Argument(f, 1)->ValNumInteger();
  } else {
    n = signe * f->ValNumInteger();
    d = 1;
  }
}

// Starts from the integer split and refines its body. For -(2x/3) that split gives num -1 and body
// 2x/3; the denominator gives den 3, the numerator gives 2 and x, and the result is num -2, den 3,
// body x.
Decomposition decompositionRationnelle(Alo* x) {
  Decomposition d = decompositionEntiere(x);
  Alo* r = d.corps;
  if (aOperateur(r, op::diviser)) {
    if (EstNaturelCanonique(Argument(r, 1))) {
      d.explicite = true;
      d.den *= Argument(r, 1)->ValNumInteger();
      Decomposition e = decompositionEntiere(SansEnveloppes(Argument(r, 0)));
      if (e.explicite) d.explicite = true;
      d.num *= e.num;
      d.corps = SansEnveloppes(e.corps);
    }
  } else if (aOperateur(r, op::multiplier) && EstRationnelCanonique(Argument(r, 0))) {
    // A leading fraction such as (2/3)*x was left in the body by the integer split, which accepts
    // only a natural number as first factor; here it gives num 2, den 3 and body x.
    d.explicite = true;
    int64_t n = 1, q = 1;
    partiesRationnel(Argument(r, 0), n, q);
    d.num *= n;
    d.den = q;
    d.corps = facteursRestants(r);
  }
  if (EstNaturelBasique(d.corps)) d.explicite = false;
  return d;
}

// Takes a minus off rather than stacking a second one on it.
Alo* oppose(Alo* k) {
  if (!estEntier(k) && aOperateur(k, op::moins)) return Argument(k, 0);
  return CreerExpression(op::moins, nullptr, liste1(k));
}

// Steps of the general decomposition on (k, b): the sign, then the
// constant factors of a product.
void signeEtFacteurs(Alo*& k, Alo*& b) {
  if (!estEntier(b) && aOperateur(b, op::moins)) {
    b = SansEnveloppes(Argument(b, 0));
    k = oppose(k);
  }
  if (!aOperateur(b, op::multiplier)) return;
  ListeEnFin constants, variables;
  int avecVariable = 0;
  // The coefficient found so far, sign included, goes in first so that the product made below does
  // not lose it.
  constants.ajouter(k);
  bool unConstant = false;
  for (Alo* c = b->Arguments(); estListe(c); c = reste(c)) {
    if (sansVariable(tete(c))) {
      constants.ajouter(tete(c));
      unConstant = true;
    } else {
      variables.ajouter(SansEnveloppes(tete(c)));
      ++avecVariable;
    }
  }
  // With no constant factor k keeps its identity, which matters because decompositionGenerale
  // compares it with un() by address.
  if (!unConstant) return;
  k = EnProduit(constants.debut());
  b = avecVariable == 0 ? un() : avecVariable == 1 ? tete(variables.debut()) : EnProduit(variables.debut());
}

// A numerator or denominator without a variable is all coefficient and leaves 1 as its body.
void partieDeQuotient(Alo* x, Alo*& k, Alo*& b) {
  x = SansEnveloppes(x);
  if (sansVariable(x)) {
    k = x;
    b = un();
    return;
  }
  k = un();
  b = x;
  signeEtFacteurs(k, b);
}

// Unlike the two numeric splits, this one puts whatever has no variable in k. For 2x/(3y) the
// numerator gives 2 and x, the denominator 3 and y, so k is built from 1 and 2/3 and b is x/y.
void decompositionGenerale(Alo* u, Alo*& k, Alo*& b) {
  Alo* v = SansEnveloppes(u);
  if (sansVariable(v)) {
    k = v;
    b = un();
    return;
  }
  k = un();
  b = v;
  signeEtFacteurs(k, b);
  if (!aOperateur(b, op::diviser)) return;
  Alo *k1, *b1, *k2, *b2;
  partieDeQuotient(Argument(b, 0), k1, b1);
  partieDeQuotient(Argument(b, 1), k2, b2);
  // When neither side yields a constant the quotient is left as it is, instead of being rebuilt
  // with a 1/1 in k.
  if (k1 == un() && k2 == un()) return;
  k = EnProduit(liste2(k, CreerExpression(op::diviser, nullptr, liste2(k1, k2))));
  // A denominator that was all constant leaves no quotient by 1: x/3 has x as its body.
  b = b2 == un() ? b1 : CreerExpression(op::diviser, nullptr, liste2(b1, b2));
}

// ((c coefficient) (r body) . env), the one environment of a coefficient
// unifier.
Alo* unEnvironnement(Alo* appel, Alo* coefficient, Alo* corps) {
  Alo* env = tete(appel);
  return liste1(cons(liste2(troisieme(appel), coefficient), cons(liste2(quatrieme(appel), corps), env)));
}

// `appel` reads (env term c r). With `vrai` a coefficient that was not written is refused: x and
// -x give null, where the plain form answers 1 and -1.
Alo* coefEntier(Alo* appel, bool vrai) {
  Decomposition d = decompositionEntiere(second(appel));
  if (vrai && !d.explicite) return nullptr;
  return unEnvironnement(appel, entier(borne(d.num)), d.corps);
}

Alo* coefRationnel(Alo* appel, bool vrai) {
  Decomposition d = decompositionRationnelle(second(appel));
  if (vrai && !d.explicite) return nullptr;
  // Reduces the fraction: 2x/4 has num 2, den 4 and g 2, hence 1/2. A gcd of 0 is replaced by 1
  // because g divides both parts just below.
  int64_t g = PGCD(borne(d.num), borne(d.den));
  if (g == 0) g = 1;
  return unEnvironnement(appel, EnRationnel(borne(d.num / g), borne(d.den / g)), d.corps);
}

// The factors of a body that the test of common factors compares.
Alo* facteursDuCorps(Alo* r, bool premier) {
  if (aOperateur(r, op::multiplier)) {
    // Only the first term is filtered, since its constant factors are the candidates; later terms
    // give all their factors because they are merely searched for those candidates.
    if (!premier) return r->Arguments();
    ListeEnFin l;
    for (Alo* c = r->Arguments(); estListe(c); c = reste(c))
      if (sansVariable(tete(c))) l.ajouter(tete(c));
    return l.debut();
  }
  return sansVariable(r) ? liste1(r) : nullptr;
}

} // namespace

// Takes off one outer minus and looks no deeper, so it gives an environment whatever the term,
// with 1 when there is no minus.
Alo* fonctionCoefPlusOuMoinsCorps(Alo* appel) {
  Alo* u = second(appel);
  if (aOperateur(u, op::moins)) return unEnvironnement(appel, entier(-1), Argument(u, 0));
  return unEnvironnement(appel, un(), u);
}

Alo* fonctionCoefEntierCorps(Alo* appel) { return coefEntier(appel, false); }
Alo* fonctionVraiCoefEntierCorps(Alo* appel) { return coefEntier(appel, true); }
Alo* fonctionCoefRationnelCorps(Alo* appel) { return coefRationnel(appel, false); }
Alo* fonctionVraiCoefRationnelCorps(Alo* appel) { return coefRationnel(appel, true); }

Alo* fonctionCoefEtCorps(Alo* appel) {
  Alo *k, *b;
  decompositionGenerale(second(appel), k, b);
  // Only the coefficient goes through the arithmetic; the body is bound as the decomposition built
  // it.
  Alo* c = Arithm5Operations(k, sym::rationnel, true, sym::fraction, true, true, true);
  return unEnvironnement(appel, c, b);
}

// Keeps three running values over the terms: the gcd N of numerators, the gcd D of denominators
// and the constant factors still shared. 2x+4 ends with N = 2 and gives null; 2x+3 ends with N = D
// = 1 and no candidate and gives `vrai`, as does whatever is not a sum.
Alo* fonctionNFactorise(Alo* a) {
  Alo* x = expressionOuPremier(a);
  if (!aOperateur(x, op::plus)) return sym::vrai;
  Alo* termes = x->Arguments();
  Decomposition d = decompositionRationnelle(tete(termes));
  int64_t N = std::llabs(d.num), D = std::llabs(d.den);
  Alo* candidats = facteursDuCorps(d.corps, true);
  for (Alo* c = reste(termes); estListe(c); c = reste(c)) {
    Decomposition t = decompositionRationnelle(tete(c));
    N = PGCD(borne(N), borne(std::llabs(t.num)));
    // D is a gcd, not a common multiple: x/2+y/2 ends with D = 2, a shared 1/2, whereas x/2+y/3
    // ends with 1.
    D = PGCD(borne(D), borne(std::llabs(t.den)));
    Alo* facteurs = facteursDuCorps(t.corps, false);
    ListeEnFin gardes;
    // A candidate survives only if each term so far has it, so the list can only shrink.
    for (Alo* k = candidats; estListe(k); k = reste(k))
      if (membre(tete(k), facteurs) != nullptr) gardes.ajouter(tete(k));
    candidats = gardes.debut();
  }
  return verite(N == 1 && D == 1 && candidats == nullptr);
}
