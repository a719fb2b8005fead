// Combining positions of one expression: smallest enclosing position, what
// is left of one once another is taken away, and their relation.
#include <algorithm>

#include "expression.h"
#include "interne_positions.h"
#include "objet.h"
#include "operateurs.h"
#include "symboles_noyau.h"
#include "symboles_predefinis.h"
#include "valeurs.h"

namespace {

// Steps and rewritings: their arguments are separate expressions, never
// selected together.
bool estRaisonnement(Alo* e) {
  Alo* t = get_prop(operateurDe(e), sym::type_resultat);
  return t == type::raisonnement || (estListe(t) && membre(type::raisonnement, t) != nullptr);
}

// A selection of `compte` arguments of e, made by `faire` unless it would
// cover them all (then the node itself).
template <class F> Alo* selectionSaufTout(int compte, Alo* e, F faire) {
  if (compte >= NbArgs(e)) return nullptr;
  return liste1(faire());
}

Alo* selectionIntervalle(int lo, int hi, Alo* e) {
  return selectionSaufTout(hi - lo + 1, e, [&] { return multiIntervalle(lo, hi); });
}

Alo* selectionIndices(std::vector<int> indices, Alo* e) {
  std::sort(indices.begin(), indices.end());
  indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
  return selectionSaufTout(static_cast<int>(indices.size()), e, [&] { return multiDe(indices); });
}

// Both positions start with an argument number.
Alo* pppeIndices(Alo* p, Alo* q, Alo* e, bool connexe) {
  int a = indiceDe(tete(p)), b = indiceDe(tete(q));
  if (a == b) {
    if (reste(p) != nullptr && reste(q) != nullptr) {
      Alo* dedans = pppeGen(reste(p), reste(q), Argument(e, a), connexe);
      return dedans == sym::rien ? static_cast<Alo*>(sym::rien) : cons(tete(p), dedans);
    }
    if (estRaisonnement(e)) return reste(p) == nullptr ? p : q;
    return liste1(tete(p));
  }
  if (estRaisonnement(e)) return p;
  if (a > b) {
    std::swap(p, q);
    std::swap(a, b);
  }
  // the points just after the first and just before the last argument do
  // not take those arguments in
  int lo = second(p) == sym::derriere ? a + 1 : a;
  int hi = second(q) == sym::devant ? b - 1 : b;
  if (lo >= hi) return selectionSaufTout(1, e, [&] { return entier(lo); });
  if (connexe) return selectionIntervalle(lo, hi, e);
  return selectionSaufTout(2, e, [&] { return multiDe({lo, hi}); });
}

// The sign of a `moins` node e with the position r from e, in the operator
// form (m operateur (0 X)): X is a factor or factors of the product.
Alo* pppeSigneEtPartie(Alo* r, Alo* e, bool connexe) {
  // the sign together with a part that already has the sign
  if (estListe(r) && estFormeOperateur(tete(r))) return r;
  return pppe_operateur_m(r, e, connexe);
}

// Removes from `indices` every run of consecutive indices that holds one of
// `otes`.
std::vector<int> sansSuites(std::vector<int> indices, const std::vector<int>& otes) {
  for (int j : otes) {
    auto it = std::find(indices.begin(), indices.end(), j);
    if (it == indices.end()) continue;
    auto debut = it, fin = it + 1;
    while (debut != indices.begin() && *(debut - 1) == *debut - 1) --debut;
    while (fin != indices.end() && *fin == *(fin - 1) + 1) ++fin;
    indices.erase(debut, fin);
  }
  return indices;
}

Alo* resteDIndices(const std::vector<int>& indices) {
  if (indices.empty()) return sym::rien;
  if (indices.size() == 1) return liste1(entier(indices[0]));
  return liste1(multiDe(indices));
}

// The position designates argument 0 of a product's first factor: its
// second element is 0 or a multi-selection holding 0.
bool touchePremierFacteur(Alo* x) {
  Alo* s = second(x);
  if (estIndice(s)) return indiceDe(s) == 0;
  if (!estMultiSelection(s)) return false;
  std::vector<int> i = indicesMulti(s);
  return std::find(i.begin(), i.end(), 0) != i.end();
}

bool contientIndice(Alo* m, int i) {
  std::vector<int> indices = indicesMulti(m);
  return std::find(indices.begin(), indices.end(), i) != indices.end();
}

Alo* subpositionMultiSelections(Alo* p, Alo* m1, Alo* m2) {
  bool op1 = estFormeOperateur(m1), op2 = estFormeOperateur(m2);
  // both with the sign: the sign goes, what is left of the first part stays
  if (op1 && op2) return subposition(troisieme(m1), troisieme(m2));
  if (op1 || op2) {
    // A `moins` node has one argument, so this pair never comes from two
    // valid positions of one node: nothing is left when the part with the
    // sign covers the other selection, else the first position stays.
    Alo* x = op1 ? troisieme(m1) : troisieme(m2);
    Alo* autre = liste1(op1 ? m2 : m1);
    Alo* relation = comparePositions(x, autre);
    return relation == sym::egal || relation == sym::contient ? sym::rien : p;
  }
  return resteDIndices(sansSuites(indicesMulti(m1), indicesMulti(m2)));
}

Alo* avecSigne(Alo* r) {
  if (r == sym::egal) return sym::contient;
  if (r == sym::contenu) return sym::chevauche;
  return r;
}

Alo* dansSigne(Alo* r) {
  if (r == sym::egal) return sym::contenu;
  if (r == sym::contient) return sym::chevauche;
  return r;
}

Alo* ensembleIndices(Alo* m) {
  std::vector<Alo*> l;
  for (int i : indicesMulti(m)) l.push_back(entier(i));
  return versListe(l);
}

} // namespace

// ------------------------------------------------- smallest enclosing

Alo* pppe(Alo* p, Alo* q, Alo* e) { return pppeGen(p, q, e, false); }
Alo* pppeConnexe(Alo* p, Alo* q, Alo* e) { return pppeGen(p, q, e, true); }

Alo* pppeGen(Alo* p, Alo* q, Alo* e, bool connexe) {
  if (p == nullptr || q == nullptr) return nullptr;
  if (p == sym::rien) return q;
  if (q == sym::rien) return p;
  if (!estListe(p) || !estListe(q)) return sym::rien;
  if (operateurDe(e) == op::nat) connexe = true;
  Alo *a = tete(p), *b = tete(q);
  if (estIndice(a) && estIndice(b)) return pppeIndices(p, q, e, connexe);
  if (a == sym::operateur && b == sym::operateur) return liste1(sym::operateur);
  // a point at this level: only the node itself holds it with the other
  if (estMarqueDeCote(a) || estMarqueDeCote(b)) return nullptr;
  if (a == sym::operateur) return pppeSigneEtPartie(q, e, connexe);
  if (b == sym::operateur) return pppeSigneEtPartie(p, e, connexe);
  if (estMultiSelection(a) && estIndice(b)) return pppe_1_m(q, a, e, connexe);
  if (estIndice(a) && estMultiSelection(b)) return pppe_1_m(p, b, e, connexe);
  if (estMultiSelection(a) && estMultiSelection(b)) return pppe_m_m(a, b, e, connexe);
  return sym::rien;
}

Alo* pppe_operateur_m(Alo* r, Alo* e, bool connexe) {
  if (!estListe(r) || !estIndice(tete(r)) || indiceDe(tete(r)) != 0) return sym::rien;
  Alo* produit = SansCurseur(Argument(e, 0));
  if (operateurDe(produit) != op::multiplier || reste(r) == nullptr) return nullptr;
  int n = NbArgs(produit);
  Alo* x = second(r);
  if (estIndice(x)) {
    int j = indiceDe(x);
    if (j + 1 == n && (connexe || j == 0)) return nullptr;
    // in contiguous mode the sign takes every factor up to j with it
    if (connexe && j > 0) return liste1(multiOperateur(liste2(entier(0), multiIntervalle(0, j))));
    return liste1(multiOperateur(liste2(entier(0), x)));
  }
  std::vector<int> indices = indicesMulti(x);
  // a point or a sign inside the argument: the whole `moins` node
  if (indices.empty()) return nullptr;
  if (!connexe) return liste1(multiOperateur(liste2(entier(0), x)));
  int dernier = indices.back();
  if (dernier + 1 == n) return nullptr;
  return liste1(multiOperateur(liste2(entier(0), multiIntervalle(0, dernier))));
}

Alo* pppe_1_m(Alo* q, Alo* m, Alo* e, bool connexe) {
  int i = indiceDe(tete(q));
  if (i == 0 && estFormeOperateur(m)) {
    Alo* r = pppeGen(q, troisieme(m), e, connexe);
    if (r == sym::rien || r == nullptr) return r;
    return pppe_operateur_m(r, e, connexe);
  }
  std::vector<int> indices = indicesMulti(m);
  if (indices.empty()) return sym::rien;
  if (std::find(indices.begin(), indices.end(), i) != indices.end()) return liste1(m);
  if (connexe) return selectionIntervalle(std::min(i, indices.front()), std::max(i, indices.back()), e);
  indices.push_back(i);
  return selectionIndices(indices, e);
}

Alo* pppe_m_m(Alo* m1, Alo* m2, Alo* e, bool connexe) {
  if (estFormeOperateur(m1) && estFormeOperateur(m2)) {
    Alo* d = pppeGen(troisieme(m1), troisieme(m2), e, connexe);
    if (d == sym::rien || d == nullptr) return d;
    return liste1(multiOperateur(d));
  }
  std::vector<int> i1 = indicesMulti(m1), i2 = indicesMulti(m2);
  if (i1.empty() || i2.empty()) return sym::rien;
  if (connexe)
    return selectionIntervalle(std::min(i1.front(), i2.front()), std::max(i1.back(), i2.back()), e);
  i1.insert(i1.end(), i2.begin(), i2.end());
  return selectionIndices(i1, e);
}

// ---------------------------------------------------------- subposition

Alo* subposition(Alo* p, Alo* q) {
  if (p == sym::rien) return sym::rien;
  if (q == sym::rien) return p;
  if (p == nullptr || q == nullptr) return sym::rien;
  if (!estListe(p) || !estListe(q)) return p;
  Alo *a = tete(p), *b = tete(q);
  if (estIndice(a) && estIndice(b)) {
    if (a != b) return p;
    if (reste(p) == nullptr || reste(q) == nullptr) return sym::rien;
    Alo* r = subposition(reste(p), reste(q));
    return r == sym::rien ? static_cast<Alo*>(sym::rien) : cons(a, r);
  }
  if (a == sym::operateur && b == sym::operateur) return sym::rien;
  if (estFormeOperateur(a) && b == sym::operateur) return troisieme(a);
  if (a == sym::operateur && estFormeOperateur(b)) return sym::rien;
  // the sign alone and a part of the argument do not meet
  if (a == sym::operateur || b == sym::operateur) return p;
  if (estFormeOperateur(a) && estIndice(b)) {
    Alo* x = troisieme(a);
    Alo* r = subposition(x, q);
    if (r == sym::rien) return sym::rien;
    // the sign stays with what is left when it still holds the first factor
    // or never held it
    if (!touchePremierFacteur(x) || touchePremierFacteur(r)) return liste1(multiOperateur(r));
    return r;
  }
  if (estMultiSelection(a) && estIndice(b)) return resteDIndices(sansSuites(indicesMulti(a), {indiceDe(b)}));
  if (estIndice(a) && estMultiSelection(b))
    return estFormeOperateur(b) || contientIndice(b, indiceDe(a)) ? sym::rien : p;
  if (estMultiSelection(a) && estMultiSelection(b)) return subpositionMultiSelections(p, a, b);
  // a point takes nothing away, and nothing is taken from a point
  return p;
}

// ------------------------------------------------------------ comparing

Alo* comparePositions(Alo* p, Alo* q) {
  if (p == sym::rien && q == sym::rien) return sym::egal;
  if (p == sym::rien || q == sym::rien) return valeurErreur();
  if (p == nullptr && q == nullptr) return sym::egal;
  if (p == nullptr) return sym::contient;
  if (q == nullptr) return sym::contenu;
  if (!estListe(p) || !estListe(q)) return valeurErreur();
  // the same cursor twice is one place
  if (egal(p, q)) return sym::egal;
  Alo *a = tete(p), *b = tete(q);
  if (estIndice(a) && estIndice(b)) return a == b ? comparePositions(reste(p), reste(q)) : sym::disjoint;
  // the sign alone lies inside the sign taken with a part of the argument
  if (a == sym::operateur)
    return b == sym::operateur ? sym::egal : estFormeOperateur(b) ? sym::contenu : sym::disjoint;
  if (b == sym::operateur) return estFormeOperateur(a) ? sym::contient : sym::disjoint;
  if (estMultiSelection(a) && estIndice(b)) {
    if (estFormeOperateur(a)) return avecSigne(comparePositions(troisieme(a), q));
    return contientIndice(a, indiceDe(b)) ? sym::contient : sym::disjoint;
  }
  if (estIndice(a) && estMultiSelection(b)) {
    if (estFormeOperateur(b)) return dansSigne(comparePositions(p, troisieme(b)));
    return contientIndice(b, indiceDe(a)) ? sym::contenu : sym::disjoint;
  }
  if (estMultiSelection(a) && estMultiSelection(b)) {
    if (estFormeOperateur(a) && estFormeOperateur(b)) {
      // both hold the sign
      Alo* r = comparePositions(troisieme(a), troisieme(b));
      return r == sym::disjoint ? sym::chevauche : r;
    }
    if (estFormeOperateur(a) || estFormeOperateur(b)) return valeurErreur();
    return comparerEnsembles(ensembleIndices(a), ensembleIndices(b));
  }
  return valeurErreur();
}
