// The non-numeric factors of an expression as it is written, the factors
// shared by the terms of a sum, the cofactor of a factor in a term, and four
// integer measures of expanded and factorised forms.
#include <algorithm>

#include "liste.h"
#include "nombres.h"
#include "polynomes.h"
#include "polynomes_internes.h"
#include "symboles_noyau.h"
#include "symboles_predefinis.h"

namespace {

// Nodes are shared, so equal factors are the same pointer and x·x yields one entry; the order of
// first appearance is kept.
void ajouter(std::vector<Alo*>& r, Alo* x) {
  if (std::find(r.begin(), r.end(), x) == r.end()) r.push_back(x);
}

// n when e is a power with a natural exponent n ≥ 1, else 0.
int64_t exposantNaturel(Alo* e) {
  int64_t n;
  if (e->Operateur() != op::puissance || NbArgs(e) != 2 || !valeurEntiereDe(Argument(e, 1), n) || n < 1) return 0;
  return n;
}

// Signs, products and numeric denominators are looked through, and numbers are dropped: (2·x³·(y +
// 1))/5 gives x³, x and y + 1.
void ajouterFacteurs(Alo* x, std::vector<Alo*>& r) {
  x = SansEnveloppes(x);
  if (!estExpression(x) || estNumerique(x)) return;
  Alo* o = x->Operateur();
  std::vector<Alo*> a = argumentsDe(x);
  if (o == op::moins && a.size() == 1) {
    ajouterFacteurs(a[0], r);
  } else if (o == op::multiplier) {
    for (Alo* f : a) ajouterFacteurs(f, r);
  } else if (o == op::diviser && a.size() == 2 && estNumerique(a[1])) {
    ajouterFacteurs(a[0], r);
  } else if (exposantNaturel(x) > 0) {
    // A power enters whole and through its base, so that x² and x·y can share x. The base is not
    // split further: (x·y)² gives itself and x·y, but neither x nor y.
    ajouter(r, x);
    Alo* base = SansEnveloppes(a[0]);
    if (!estNumerique(base)) ajouter(r, base);
  } else {
    ajouter(r, x);
  }
}

// `rien` records a result computed without factors, which differs from a property not yet set;
// sansRien turns it back into null for callers.
Alo* enListeOuRien(const std::vector<Alo*>& v) { return v.empty() ? static_cast<Alo*>(sym::rien) : versListe(v); }
Alo* sansRien(Alo* x) { return x == sym::rien ? nullptr : x; }

Alo* produitSans(const std::vector<Alo*>& facteurs) {
  if (facteurs.empty()) return entier(1);
  if (facteurs.size() == 1) return facteurs[0];
  return CreerExpression(op::multiplier, nullptr, versListe(facteurs), false);
}

// Stores the common and the partial factors of the sum e.
void analyserSomme(Alo* e) {
  std::vector<std::vector<Alo*>> listes;
  for (Alo* t : argumentsDe(e)) listes.push_back(versVecteur(Facteurs(t)));
  std::vector<Alo*> tous, communs, partiels;
  for (const auto& l : listes)
    for (Alo* f : l) ajouter(tous, f);
  for (Alo* f : tous) {
    // Each list is free of duplicates, so n counts terms and not occurrences. In x·y + x·z + y,
    // both x and y are in two of three terms, hence partial; in x·y + x², x is common.
    size_t n = std::count_if(listes.begin(), listes.end(), [f](const std::vector<Alo*>& l) {
      return std::find(l.begin(), l.end(), f) != l.end();
    });
    if (n == listes.size())
      communs.push_back(f);
    else if (n >= 2)
      partiels.push_back(f);
  }
  // Both properties are stored in one pass, so a later question about the other one is answered
  // from the node.
  put_prop(e, enListeOuRien(communs), champ::FacteursCommuns);
  put_prop(e, enListeOuRien(partiels), champ::FacteursPartiels);
}

Alo* facteursDeSomme(Alo* e, Alo* nom) {
  if (!estNoeud(e)) return nullptr;
  Alo* v = nullptr;
  if (proprietePresente(e, nom, v)) return sansRien(v);
  if (e->Operateur() != op::plus) return nullptr;
  analyserSomme(e);
  return sansRien(get_prop(e, nom));
}

// Gives t without one factor f, or expErreur when f is not found. Factors are compared by pointer,
// so f must arrive without wrappers. The shapes looked through are those of ajouterFacteurs.
Alo* cofacteur(Alo* t, Alo* f) {
  t = SansEnveloppes(t);
  if (t == f) return entier(1);
  if (!estNoeud(t) || estNumerique(t)) return expErreur();
  Alo* o = t->Operateur();
  std::vector<Alo*> a = argumentsDe(t);
  if (o == op::moins && a.size() == 1) {
    Alo* c = cofacteur(a[0], f);
    return c == expErreur() ? c : CreerExpression(op::moins, nullptr, liste1(c), false);
  }
  if (o == op::multiplier) {
    // The first factor containing f is the one changed: x·y·x without x gives y·x. For 2·x²·y and
    // x, x² becomes x; a factor whose cofactor is 1 is erased.
    for (size_t i = 0; i < a.size(); ++i) {
      Alo* c = cofacteur(a[i], f);
      if (c == expErreur()) continue;
      if (c == entier(1))
        a.erase(a.begin() + static_cast<std::ptrdiff_t>(i));
      else
        a[i] = c;
      return produitSans(a);
    }
    return expErreur();
  }
  if (o == op::diviser && a.size() == 2 && estNumerique(a[1])) {
    Alo* c = cofacteur(a[0], f);
    return c == expErreur() ? c : CreerExpression(op::diviser, nullptr, liste2(c, a[1]), false);
  }
  int64_t n = exposantNaturel(t);
  // Just the base matches here: x⁵ without x gives x⁴, while x⁵ without x² gives expErreur.
  if (n > 0 && SansEnveloppes(a[0]) == f) {
    if (n == 1) return entier(1);
    if (n == 2) return a[0];
    return CreerExpression(op::puissance, nullptr, liste2(a[0], entier(static_cast<int32_t>(n - 1))), false);
  }
  return expErreur();
}

// Leaves and unary nodes fail this test, and the four measures below then answer entierSansValeur.
bool estBinaireOuNaire(Alo* e) { return estNoeud(e) && noeud(e)->classe() >= 2; }

} // namespace

Alo* Facteurs(Alo* e) {
  if (!estNoeud(e)) return nullptr;
  Alo* r = enCache(e, champ::facteurs, [e] {
    std::vector<Alo*> v;
    ajouterFacteurs(e, v);
    return enListeOuRien(v);
  });
  return estListe(r) ? r : nullptr;
}

Alo* FacteursCommuns(Alo* e) { return facteursDeSomme(e, champ::FacteursCommuns); }
Alo* FacteursPartiels(Alo* e) { return facteursDeSomme(e, champ::FacteursPartiels); }

Alo* CoFacteur(Alo* t, Alo* f) {
  if (!estExpression(t) || !estExpression(f)) return expErreur();
  return cofacteur(t, SansEnveloppes(f));
}

int32_t NbTermesAdditifs(Alo* e) {
  if (!estBinaireOuNaire(e)) return entierSansValeur;
  if (e->Operateur() == op::plus) return NbArgs(e);
  return e->Operateur() == op::Dif ? 2 : 1;
}

// A power of a non-numeric base counts twice, whole and as its base: 3·x²·y gives 3.
int32_t NbFacteursNonNumeriques(Alo* e) {
  if (!estBinaireOuNaire(e)) return entierSansValeur;
  return longueur(Facteurs(e));
}

int32_t NbMonomesDeveloppes(Alo* e) {
  if (!estBinaireOuNaire(e)) return entierSansValeur;
  PolynomeOuRien p = polynomeDe(e);
  return p ? static_cast<int32_t>(p->size()) : entierSansValeur;
}

int32_t DegreTotalDeveloppe(Alo* e) {
  if (!estBinaireOuNaire(e)) return entierSansValeur;
  PolynomeOuRien p = polynomeDe(e);
  // The degree is capped at maxExposant before it is narrowed to 32 bits.
  return p ? static_cast<int32_t>(std::min<int64_t>(degreTotal(*p), maxExposant)) : entierSansValeur;
}
