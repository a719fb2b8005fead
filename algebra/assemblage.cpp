// Signs, sums, products and fractions assembled from their parts, in the
// reduced forms the exact arithmetic and the rules write.
#include <cmath>
#include <vector>

#include "erreurs.h"
#include "expression.h"
#include "liste.h"
#include "nombres.h"
#include "numerique.h"
#include "symboles_noyau.h"

namespace {

bool estOperation(Alo* x, Alo* o) { return x != nullptr && x->EstExpression() && x->Operateur() == o; }

// The elements of a possibly nested list of expressions (a single
// expression stands for itself); false when one is not an expression.
bool elementsDe(Alo* l, std::vector<Alo*>& elements) {
  // Null elements are skipped without failing. On false, elements keeps what was collected before
  // the bad one.
  for (Alo* x : versVecteur(aplatir(l))) {
    if (x == nullptr) continue;
    if (!x->EstExpression()) return false;
    elements.push_back(x);
  }
  return true;
}

} // namespace

// Never stacks two signs: the opposite of -x is x, and 0 stays 0. The test against entier(0)
// compares pointers, so it relies on equal integers being one shared object, as do the similar
// tests below.
Alo* AppliMoins(Alo* x) {
  x = premierSiListe(x);
  if (x == nullptr || !x->EstExpression()) return expErreur();
  if (x->Operateur() == op::moins) return tete(x->Arguments());
  if (x == entier(0)) return x;
  return CreerExpression(op::moins, nullptr, liste1(x), false);
}

// Also takes a list whose first element is the list to treat. An element that is no expression
// becomes expErreur in its place, so the result keeps the length and order.
Alo* AppliMoinsListe(Alo* l) {
  if (estListe(tete(l))) l = tete(l);
  std::vector<Alo*> opposes;
  for (Alo* x : versVecteur(l)) opposes.push_back(AppliMoins(x));
  return versListe(opposes);
}

Alo* AppliMoinsOuPas(Alo* k, Alo* x) {
  if (k == entier(1)) return x;
  if (k == entier(-1)) return AppliMoins(x);
  erreur("AppliMoinsOuPas, le 1er argument n'est ni 1 ni -1");
}

// Opens inner sums one level deep: x, 0 and y + z give x + y + z. With no term left the sum is 0,
// and a single term is returned bare.
Alo* EnSomme(Alo* termes) {
  std::vector<Alo*> elements, somme;
  if (!elementsDe(termes, elements)) return expErreur();
  for (Alo* t : elements) {
    if (t == entier(0)) continue;
    if (estOperation(t, op::plus))
      for (Alo* a : versVecteur(t->Arguments())) somme.push_back(a);
    else
      somme.push_back(t);
  }
  if (somme.empty()) return entier(0);
  if (somme.size() == 1) return somme[0];
  return CreerExpression(op::plus, nullptr, versListe(somme), false);
}

// Gathers the signs of all factors into one in front. For -2, x * (-y) and 1, the sign flips at -2
// and again at -y, and the 1 is dropped, which leaves 2 * x * y without a sign.
Alo* EnProduit(Alo* facteurs) {
  std::vector<Alo*> aTraiter, produit;
  if (!elementsDe(facteurs, aTraiter)) return expErreur();
  bool negatif = false;
  // a worklist: the factors of a product and the argument of an opposite
  // are looked at in turn, in their order
  for (size_t i = 0; i < aTraiter.size(); ++i) {
    Alo* f = aTraiter[i];
    while (estOperation(f, op::moins)) {
      negatif = !negatif;
      f = tete(f->Arguments());
    }
    if (estOperation(f, op::multiplier)) {
      std::vector<Alo*> fils = versVecteur(f->Arguments());
      // Inserting right after position i keeps the factors in reading order. The loop goes by
      // index because an insertion invalidates iterators.
      aTraiter.insert(aTraiter.begin() + static_cast<long>(i) + 1, fils.begin(), fils.end());
    } else if (f != entier(1)) {
      produit.push_back(f);
    }
  }
  Alo* p = produit.empty()       ? entier(1)
           : produit.size() == 1 ? produit[0]
                                 : CreerExpression(op::multiplier, nullptr, versListe(produit), false);
  return negatif ? CreerExpression(op::moins, nullptr, liste1(p), false) : p;
}

Alo* EnFraction(Alo* a, Alo* b) { return CreerExpression(op::diviser, nullptr, liste2(a, b), false); }

// Settles only the signs and a denominator of 1; common factors stay. So -6 over -4 gives 6/4, and
// -3 over 1 gives -3.
Alo* EnFractionSemiReduite(Alo* a, Alo* b) {
  if (a == nullptr || b == nullptr || !a->EstExpression() || !b->EstExpression()) return expErreur();
  bool negatif = false;
  if (a->Operateur() == op::moins) {
    a = tete(a->Arguments());
    negatif = !negatif;
  }
  if (b->Operateur() == op::moins) {
    b = tete(b->Arguments());
    negatif = !negatif;
  }
  Alo* q = b == entier(1) ? a : EnFraction(a, b);
  return negatif ? CreerExpression(op::moins, nullptr, liste1(q), false) : q;
}

// The integer value is preferred when it is defined, so an expression worth exactly 3 gives the
// integer 3 and not a decimal. The real value is the fallback.
Alo* ValeurApprochee(Alo* e) {
  e = premierSiListe(e);
  if (e == nullptr || !e->EstExpression()) return expErreur();
  int32_t v = e->ValNumInteger();
  if (v < entierSansValeur && v > -entierSansValeur) return entier(v);
  long double r = e->ValNumReelle();
  // Both marks for a missing real value are refused, and so are infinities and NaN, which cannot
  // be written as a decimal.
  if (r == reelSansValeur || r == reelNonCalcule || !std::isfinite(r)) return expErreur();
  return decimal(r);
}
