// Linear equations and systems: canonical forms by Gauss-Jordan elimination.
#include <algorithm>
#include <cmath>
#include <vector>

#include "equivalence.h"
#include "erreurs.h"
#include "expression.h"
#include "objet.h"
#include "polynomes.h"
#include "symboles_noyau.h"
#include "symboles_predefinis.h"
#include "valeurs.h"

namespace {

// Absolute threshold, not scaled to the size of the coefficients: 1e-11 counts as zero in the
// elimination and in the result.
constexpr long double zero = 1e-10L;
constexpr size_t maximum = 10; // equations and variables

// A cached property that may hold null: found, and its value.
bool enCache(Alo* e, Alo* nom, Alo*& valeur) {
  // The list is scanned by hand so that a stored null is told apart from a missing property; on a
  // miss valeur is left untouched.
  auto* n = noeud(e);
  if (n == nullptr || n->proprietes == nullptr) return false;
  for (propriete* p = n->proprietes->premiere; p != nullptr; p = p->suivante())
    if (p->nom == nom) {
      valeur = p->valeur;
      return true;
    }
  return false;
}

long double coefficient(Alo* monome) {
  Alo* c = tete(monome);
  return estEntier(c) ? valeurEntiere(c) : valeurDecimale(c);
}

// Reduces left = right to the polynomial left - right, understood as equal to zero: 2x + 1 = x + 4
// gives x - 3. The result may also be expVrai, expFaux or expErreur, which callers must test
// before using it as a polynomial.
Alo* calculerFormeRelation(Alo* e) {
  if (NbArgs(e) != 2) return expErreur();
  Alo* p = MultiPolyNormalApprox(SansEnveloppes(Argument(e, 0)));
  Alo* q = MultiPolyNormalApprox(SansEnveloppes(Argument(e, 1)));
  // The degrees are tested before subtracting, so an equation with squares on both sides is
  // refused even if they would cancel.
  if (p == expErreur() || q == expErreur() || DegreTotal(p) > 1 || DegreTotal(q) > 1) return expErreur();
  Alo* difference = SommePolyMultiVarApprox(p, ProduitParReel(q, -1));
  if (difference == expErreur()) return expErreur();
  // A null difference is the zero polynomial, so the sides are identical. A constant one, such as
  // -2 from x + 1 = x + 3, can't be zero.
  if (difference == nullptr) return expVrai();
  if (DegreTotal(difference) == 0) return expFaux();
  return difference;
}

// Equations that reduce to expVrai or expFaux count as linear too; only expErreur rules one out.
bool estEquationLineaire(Alo* e) {
  e = SansEnveloppes(e);
  return estNoeud(e) && e->Operateur() == op::egal && FormeCanoRelationLineaire(e) != expErreur();
}

bool estBooleen(Alo* e) { return e != nullptr && e->EstExpression() && e->TypeValeur() == type::booleen; }

// The truth value of a Boolean without variable.
bool vraie(Alo* e) {
  // An error and a null solution both count as false.
  Alo* s = SolutionUIntervalle(e);
  return s != expErreur() && s != nullptr;
}

// The members of a conjunction, inner conjunctions (parenthesised or not)
// opened in place, each without its wrappers.
void membresConjonction(Alo* e, std::vector<Alo*>& membres) {
  e = SansEnveloppes(e);
  if (!estNoeud(e) || e->Operateur() != op::et) {
    membres.push_back(e);
    return;
  }
  for (Alo* a : versVecteur(e->Arguments())) membresConjonction(a, membres);
}

// A row: the constant term then one coefficient per variable.
using Ligne = std::vector<long double>;

// Turns the members into polynomials for the elimination. A false member settles the whole
// conjunction at once, and true ones are dropped since they constrain nothing.
Alo* calculerFormeSysteme(Alo* brut) {
  Alo* e = SansEnveloppes(brut);
  if (e == expVrai() || e == expFaux()) return e;
  std::vector<Alo*> membres;
  membresConjonction(e, membres);
  std::vector<Alo*> formes;
  for (Alo* s : membres) {
    // A member without variables is evaluated, so it need not be an equation.
    if (estBooleen(s) && s->Variable() == nullptr) {
      if (!vraie(s)) return expFaux();
      continue;
    }
    Alo* f = FormeCanoRelationLineaire(s);
    if (f == expErreur()) return expErreur();
    if (f == expFaux()) return expFaux();
    if (f == expVrai()) continue;
    formes.push_back(f);
  }
  if (formes.empty()) return expVrai();
  return ResolutionSystEqLineaire(versListe(formes));
}

} // namespace

Alo* FormeCanoRelationLineaire(Alo* brut) {
  Alo* e = SansEnveloppes(brut);
  if (!estNoeud(e) || e->Operateur() != op::egal) return expErreur();
  Alo* r;
  if (enCache(e, sym::FormeCanoRelationLineaire, r)) return r;
  r = calculerFormeRelation(e);
  // Failures are stored as well, so a refused equation is not worked out again.
  put_prop(e, r, sym::FormeCanoRelationLineaire);
  return r;
}

bool EstSystemeLineaire(Alo* brut) {
  Alo* e = SansEnveloppes(brut);
  if (!estBooleen(e)) return false;
  // A lone equation is accepted here; anything else must be a conjunction, so a lone Boolean
  // without variable is refused.
  if (estEquationLineaire(e)) return true;
  if (!estNoeud(e) || e->Operateur() != op::et) return false;
  std::vector<Alo*> membres;
  membresConjonction(e, membres);
  for (Alo* s : membres)
    if (!(estBooleen(s) && s->Variable() == nullptr) && !estEquationLineaire(s)) return false;
  return true;
}

Alo* FormeCanoSystEqLineaire(Alo* brut) {
  Alo* e = SansEnveloppes(brut);
  if (!estNoeud(e)) return expErreur();
  Alo* r;
  if (enCache(e, sym::FormeCanoSystEqLineaire, r)) return r;
  try {
    // The constants expVrai and expFaux are admitted by name because EstSystemeLineaire refuses
    // them when they stand alone.
    r = EstSystemeLineaire(e) || e == expVrai() || e == expFaux() ? calculerFormeSysteme(e) : expErreur();
  } catch (const erreur_gene&) {
    // An erreur_gene raised during the computation becomes an ordinary expErreur, which is then
    // cached like any other result.
    r = expErreur();
  }
  put_prop(e, r, sym::FormeCanoSystEqLineaire);
  return r;
}

// Takes polynomials of degree 1, each meaning "= 0", and returns the reduced ones, expFaux if they
// contradict each other, or expErreur beyond the size limit. For x + y - 3 and x - y - 1 the rows
// are [-3 1 1] and [-1 1 -1]. Column 1 turns the second into [2 0 -2]; column 2 scales it to [-1 0
// 1] and the first becomes [-2 1 0], that is x - 2 and y - 1.
Alo* ResolutionSystEqLineaire(Alo* equations) {
  std::vector<Alo*> lignes = versVecteur(equations);
  if (lignes.size() > maximum) return expErreur();
  // the variables, in the general order
  std::vector<Alo*> variables;
  for (Alo* p : lignes)
    for (Alo* m : versVecteur(p))
      for (Alo* paire : versVecteur(reste(m)))
        if (std::find(variables.begin(), variables.end(), tete(paire)) == variables.end())
          variables.push_back(tete(paire));
  if (variables.size() > maximum) return expErreur();
  // Sorting fixes the columns, so they don't depend on the order in which the equations mention
  // the variables.
  std::sort(variables.begin(), variables.end(), [](Alo* a, Alo* b) { return inf(a, b); });
  size_t n = variables.size();
  std::vector<Ligne> a;
  for (Alo* p : lignes) {
    Ligne l(n + 1, 0);
    for (Alo* m : versVecteur(p)) {
      Alo* paires = reste(m);
      if (paires == nullptr) {
        l[0] += coefficient(m);
        continue;
      }
      // Only the first variable of the monomial is looked at, and its degree is ignored: callers
      // must pass linear polynomials.
      auto it = std::find(variables.begin(), variables.end(), tete(tete(paires)));
      if (it == variables.end()) erreur("ResolutionSystEqLineaire, variable pas trouvée");
      l[1 + (it - variables.begin())] += coefficient(m);
    }
    a.push_back(l);
  }
  // Gauss-Jordan: each pivot made 1 and cleared from every other row
  size_t rang = 0;
  // rang counts the pivots found and advances only with one; a column without a pivot leaves its
  // variable free.
  for (size_t colonne = 1; colonne <= n && rang < a.size(); ++colonne) {
    size_t pivot = rang;
    // Taking the largest entry as pivot limits the growth of rounding errors.
    for (size_t i = rang; i < a.size(); ++i)
      if (std::fabs(a[i][colonne]) > std::fabs(a[pivot][colonne])) pivot = i;
    if (std::fabs(a[pivot][colonne]) < zero) continue;
    std::swap(a[rang], a[pivot]);
    // Copied first, because the division below also changes the pivot entry itself.
    long double p = a[rang][colonne];
    for (long double& x : a[rang]) x /= p;
    for (size_t i = 0; i < a.size(); ++i) {
      if (i == rang) continue;
      long double f = a[i][colonne];
      if (std::fabs(f) < zero) continue;
      for (size_t k = 0; k <= n; ++k) a[i][k] -= f * a[rang][k];
    }
    ++rang;
  }
  std::vector<Alo*> reduites;
  for (size_t i = 0; i < a.size(); ++i) {
    bool nulle = true;
    for (size_t k = 1; k <= n; ++k)
      if (std::fabs(a[i][k]) >= zero) nulle = false;
    if (nulle) {
      if (std::fabs(a[i][0]) >= zero) return expFaux(); // 0 = c: no solution
      continue;
    }
    std::vector<Alo*> monomes;
    // Negligible terms are left out; the constant comes first, then the variables in column order.
    if (std::fabs(a[i][0]) >= zero) monomes.push_back(liste1(decimal(a[i][0])));
    for (size_t k = 1; k <= n; ++k)
      if (std::fabs(a[i][k]) >= zero) monomes.push_back(liste2(decimal(a[i][k]), liste2(variables[k - 1], entier(1))));
    reduites.push_back(versListe(monomes));
  }
  return versListe(reduites);
}
