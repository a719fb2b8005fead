// The terms of sums, products and quotients: listing them, removing one,
// adding a factor to a numerator or a denominator, and multisets of terms
// compared through their normal forms.
#include <deque>
#include <vector>

#include "expression.h"
#include "fonctions_expressions.h"
#include "liste.h"
#include "nombres.h"
#include "normes.h"
#include "numerique.h"
#include "symboles_noyau.h"
#include "symboles_predefinis.h"
#include "valeurs.h"

namespace {

Alo* moinsDe(Alo* x) { return CreerExpression(op::moins, nullptr, liste1(x)); }
Alo* quotient(Alo* n, Alo* d) { return CreerExpression(op::diviser, nullptr, liste2(n, d)); }
bool estProduitOuQuotient(Alo* x) { return aOperateur(x, op::multiplier) || aOperateur(x, op::diviser); }

// The walk over the multiplicative terms of the arguments: the integer -1
// in the work list marks the element after it as negated.
class TermesMultiplicatifs {
public:
  // The walk empties this work list as it goes, so one object serves for one walk only.
  explicit TermesMultiplicatifs(Alo* arguments) {
    for (Alo* c = arguments; estListe(c); c = reste(c)) travail_.push_back(tete(c));
  }

  Alo* numerateur() {
    parcourir(true);
    return fin();
  }
  Alo* denominateur() {
    parcourir(false);
    return fin();
  }

private:
  std::deque<Alo*> travail_;
  Alo* resultat_ = nullptr;

  // Each new term goes to the front, so the list comes out in reverse order of discovery.
  void ajouter(Alo* x) {
    if (membre(x, resultat_) == nullptr) resultat_ = cons(x, resultat_);
  }
  // The term 1 is in the result whatever the walk found, so arguments without usable terms give
  // the list (1).
  Alo* fin() {
    ajouter(entier(1));
    return resultat_;
  }
  // Puts the elements at the front of the work list, in order, the first
  // preceded by the mark when `marque`.
  void devant(std::vector<Alo*> elements, bool marque) {
    // Pushing from the last element to the first keeps their order at the front. Without the test
    // on an empty vector, the mark would fall on an unrelated element already waiting.
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) travail_.push_front(*it);
    if (marque && !elements.empty()) travail_.push_front(entier(-1));
  }

  void parcourir(bool auNumerateur) {
    // The mark is recognised by address, so the walk relies on entier(-1) giving the same object
    // each time.
    Alo* marque = entier(-1);
    while (!travail_.empty()) {
      Alo* x = travail_.front();
      travail_.pop_front();
      bool negatif = false;
      if (x == marque) {
        // A -1 with nothing after it negates nothing, and the walk ends there.
        if (travail_.empty()) break;
        x = travail_.front();
        travail_.pop_front();
        negatif = true;
      }
      // A skipped element takes its mark away with it, so the sign does not pass to the next one.
      if (x == nullptr || x == entier(0) || x == entier(1) || !estExpr(x)) continue;
      // A node is recorded whole before its parts are visited. The argument -(a*b) gives the terms
      // -(a*b), a*b, a, -a, b and 1.
      if (auNumerateur) {
        ajouter(x);
        if (negatif) ajouter(moinsDe(x));
      }
      if (estFeuille(x)) continue;
      Alo* o = x->Operateur();
      if (o == op::moins) {
        Alo* y = Argument(x, 0);
        // The sign is passed down only to a product or a quotient, where it has to reach a part.
        // For -a with a leaf a, the whole is already recorded and a follows unmarked.
        devant({y}, estProduitOuQuotient(y));
      } else if (o == op::multiplier || o == op::parenthese) {
        // The mark falls on the first factor alone, as -(a*b) is (-a)*b.
        devant(versVecteur(x->Arguments()), negatif);
      } else if (o == op::diviser) {
        // The sign of a quotient goes with its dividend, and is also applied to what the divisor
        // contributes below.
        devant({Argument(x, 0)}, negatif);
        Alo* d = Argument(x, 1);
        if (auNumerateur) {
          // In the numerator, a divisor d counts as the factor 1/d.
          Alo* inverse = quotient(entier(1), d);
          ajouter(negatif ? moinsDe(inverse) : inverse);
        } else {
          // The divisor gets a walk of its own, since its numerator terms are the denominator
          // terms here: a/(b*c) gives b*c, b, c and 1.
          for (Alo* c = TermesMultiplicatifs(liste1(d)).numerateur(); estListe(c); c = reste(c))
            ajouter(negatif ? moinsDe(tete(c)) : tete(c));
        }
      }
    }
  }
};

// A top `moins` taken off, flipping the sign.
Alo* sansMoins(Alo* x, bool& negatif) {
  // One sign is removed, not a chain: -(-a) becomes -a with `negatif` flipped once.
  if (aOperateur(x, op::moins)) {
    negatif = !negatif;
    return Argument(x, 0);
  }
  return x;
}

Alo* S(Alo* e, Alo* a);

// Rules shared by the removal from a numerator and from a denominator: an
// opposite of an opposite, an opposite or a parenthesis, a product.
template <class Retrait> bool retraitCommun(Alo* e, Alo* a, Retrait retrait, Alo*& r) {
  // Two signs cancel, so taking -a out of -(a*b) is taking a out of a*b, which leaves b.
  if (aOperateur(e, op::moins) && aOperateur(a, op::moins)) {
    r = retrait(Argument(e, 0), Argument(a, 0));
    return true;
  }
  // The sign or parenthesis is put back around what remains: a taken out of -(a*b) gives -b. A
  // null, meaning that nothing could be removed, is passed up unwrapped.
  if (aOperateur(e, op::moins) || aOperateur(e, op::parenthese)) {
    Alo* x = retrait(Argument(e, 0), a);
    r = x == nullptr ? nullptr : CreerExpression(e->Operateur(), nullptr, liste1(x));
    return true;
  }
  if (aOperateur(e, op::multiplier)) {
    std::vector<Alo*> facteurs = versVecteur(e->Arguments());
    r = nullptr;
    // The loop stops at the first factor that yields, so one occurrence goes: a taken out of a*a*b
    // leaves a*b. A factor reduced to 1 is dropped, and a product left with one factor becomes
    // that factor.
    for (size_t i = 0; i < facteurs.size(); ++i) {
      Alo* x = retrait(facteurs[i], a);
      if (x == nullptr) continue;
      if (x == entier(1))
        facteurs.erase(facteurs.begin() + static_cast<long>(i));
      else
        facteurs[i] = x;
      if (facteurs.empty())
        r = entier(1);
      else if (facteurs.size() == 1)
        r = facteurs[0];
      else
        r = CreerExpression(op::multiplier, nullptr, versListe(facteurs));
      return true;
    }
    return true;
  }
  return false;
}

Alo* S(Alo* e, Alo* a) {
  // This is where the recursion succeeds; T has no such case, because it must first reach a
  // divisor.
  if (e == a) return entier(1);
  Alo* r = nullptr;
  if (retraitCommun(e, a, S, r)) return r;
  if (aOperateur(e, op::diviser)) {
    Alo* n = Argument(e, 0);
    Alo* d = Argument(e, 1);
    // The dividend is tried first with the whole of a: a taken out of (a*b)/c gives b/c.
    if (Alo* x = S(n, a)) return quotient(x, d);
    // Otherwise a quotient p/q is removed part by part, p from the dividend and q from the
    // divisor, and both must succeed.
    if (aOperateur(a, op::diviser)) {
      Alo* x = S(n, Argument(a, 0));
      Alo* y = S(d, Argument(a, 1));
      if (x != nullptr && y != nullptr) return quotient(x, y);
    }
  }
  return nullptr;
}

Alo* T(Alo* e, Alo* a) {
  Alo* r = nullptr;
  if (retraitCommun(e, a, T, r)) return r;
  if (aOperateur(e, op::diviser)) {
    Alo* n = Argument(e, 0);
    Alo* d = Argument(e, 1);
    // Removing from the denominator is S applied to the divisor: b taken out of a/(b*c) gives a/c.
    // A divisor used up stays as 1, so b taken out of a/b gives a/1.
    if (Alo* x = S(d, a)) return quotient(n, x);
    // Dividing by p/q is multiplying by q/p, so the parts cross over: p/q taken out of the
    // denominator of (x*q)/(p*y) leaves x/y.
    if (aOperateur(a, op::diviser)) {
      Alo* x = S(n, Argument(a, 1));
      Alo* y = S(d, Argument(a, 0));
      if (x != nullptr && y != nullptr) return quotient(x, y);
    }
  }
  return nullptr;
}

// Order and duplicates are kept, and the list is new, so callers can sort it without touching
// their arguments.
Alo* formesNormales(Alo* l) {
  ListeEnFin r;
  for (Alo* c = l; estListe(c); c = reste(c)) r.ajouter(NormeAC(tete(c)));
  return r.debut();
}

} // namespace

Alo* fonctionListeTermesAdditifs(Alo* a) {
  Alo* x = expressionOuPremier(a);
  // The copy keeps callers from changing the argument list of the sum itself.
  if (aOperateur(x, op::plus)) return copylist(x->Arguments());
  return liste1(x);
}

Alo* fonctionSupprimeTermeAdditif(Alo* a) {
  Alo* e = tete(a);
  Alo* t = second(a);
  Alo* normeE = NormeAC(e);
  if (normeE == NormeAC(estListe(t) ? tete(t) : t)) return entier(0);
  if (!estListe(t)) t = liste1(t);
  std::vector<Alo*> W = aOperateur(e, op::plus) ? versVecteur(e->Arguments()) : std::vector<Alo*>{e};
  for (Alo* c = t; estListe(c) && !W.empty(); c = reste(c)) {
    // Terms match through their normal forms, but what remains keeps its original writing. Each
    // term erases one match, so a removed from a+b+a leaves b+a; a term not found makes the result
    // nil.
    Alo* norme = NormeAC(tete(c));
    size_t i = 0;
    while (i < W.size() && NormeAC(W[i]) != norme) ++i;
    if (i == W.size()) return nullptr;
    W.erase(W.begin() + static_cast<long>(i));
  }
  if (W.empty()) return entier(0);
  if (W.size() == 1) return W[0];
  return CreerExpression(op::plus, nullptr, versListe(W));
}

Alo* fonctionListeTermesAuNumerateur(Alo* a) { return TermesMultiplicatifs(a).numerateur(); }
Alo* fonctionListeTermesAuDenominateur(Alo* a) { return TermesMultiplicatifs(a).denominateur(); }

Alo* fonctionAjouteAuNumerateur(Alo* a) {
  bool negatif = false;
  // Both signs are taken off into the same flag, so two of them cancel and a single one is put
  // back around the result.
  Alo* e = sansMoins(tete(a), negatif);
  Alo* x = sansMoins(second(a), negatif);
  if (!estExpr(e) || !estExpr(x)) return expErreur();
  Alo* r = aOperateur(e, op::diviser) ? quotient(EnProduit(liste2(x, Argument(e, 0))), Argument(e, 1))
                                      : EnProduit(liste2(x, e));
  return negatif ? moinsDe(r) : r;
}

Alo* fonctionAjouteAuDenominateur(Alo* a) {
  bool negatif = false;
  Alo* e = sansMoins(tete(a), negatif);
  Alo* x = sansMoins(second(a), negatif);
  if (!estExpr(e) || !estExpr(x)) return expErreur();
  // A quotient gets the factor in its divisor, a/b with x giving a/(x*b); another expression e
  // becomes e/x.
  Alo* r = aOperateur(e, op::diviser) ? quotient(Argument(e, 0), EnProduit(liste2(x, Argument(e, 1))))
                                      : quotient(e, x);
  return negatif ? moinsDe(r) : r;
}

Alo* fonctionSupprimeAuNumerateur(Alo* a) {
  return estExpr(tete(a)) && estExpr(second(a)) ? S(tete(a), second(a)) : nullptr;
}
Alo* fonctionSupprimeAuDenominateur(Alo* a) {
  return estExpr(tete(a)) && estExpr(second(a)) ? T(tete(a), second(a)) : nullptr;
}

Alo* fonctionMultiDifference(Alo* a) {
  // With both lists sorted by `inf`, one parallel pass is enough. Equal heads cancel one for one,
  // so (a a b) minus (a) gives (a b), in normal forms.
  Alo* l1 = trierSelonInf(formesNormales(tete(a)));
  Alo* l2 = trierSelonInf(formesNormales(second(a)));
  ListeEnFin r;
  while (estListe(l1)) {
    if (!estListe(l2)) {
      r.ajouterTous(l1);
      break;
    }
    if (tete(l1) == tete(l2)) {
      l1 = reste(l1);
      l2 = reste(l2);
    } else if (!inf(tete(l1), tete(l2))) {
      // The head of l2 comes before what is left of l1, so it can cancel nothing more.
      l2 = reste(l2);
    } else {
      r.ajouter(tete(l1));
      l1 = reste(l1);
    }
  }
  return r.debut();
}

Alo* fonctionIntersectionListesExpr(Alo* a) {
  // Duplicates go before the comparison, so a common form appears once: (a a b) and (a a) give
  // (a).
  Alo* l1 = trierSansDoublons(formesNormales(tete(a)));
  Alo* l2 = trierSansDoublons(formesNormales(second(a)));
  ListeEnFin r;
  for (Alo* c = l1; estListe(c); c = reste(c))
    if (membre(tete(c), l2) != nullptr) r.ajouter(tete(c));
  return r.debut();
}

Alo* fonctionInclusMultiEnsemble(Alo* a) {
  Alo* l1 = tete(a);
  Alo* l2 = second(a);
  // Inclusion is strict: equal lists give nil.
  if (!estListeOuVide(l1) || !estListeOuVide(l2) || egalSouple(l1, l2)) return nullptr;
  Alo* c2 = l2;
  for (Alo* c = l1; estListe(c); c = reste(c)) {
    while (estListe(c2) && tete(c2) != tete(c)) c2 = reste(c2);
    if (!estListe(c2)) return nullptr;
    // Moving past the match makes each duplicate need its own partner, so (a a) is not in (a b).
    // As c2 never goes back, both lists must follow the same order.
    c2 = reste(c2);
  }
  return sym::vrai;
}
