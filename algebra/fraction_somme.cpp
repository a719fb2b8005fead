// The normal fraction of a sum of polynomial terms, computed on the terms'
// stored fractions.
//
// A sum is made anew at each step of a rewriting, and its creation asks for
// its normal fraction. Read into the working form, every monomial and every
// variable of every term costs a heap allocation, then the sum is sorted and
// written back: most of the time of a rewriting went there. When each term's
// fraction is over 1 and stored as the kernel writes it (monomials in
// canonical order, finite non-zero coefficients), the sum's fraction is the
// terms' monomials stably sorted by variable part, like ones added in the
// order of the terms, over 1: what the general computation does. This file
// does that on the stored lists; anything less ordinary is left to the
// general computation, so the result is the same in every case.
#include <algorithm>
#include <cmath>
#include <vector>

#include "liste.h"
#include "monomes.h"
#include "nombres.h"
#include "polynomes.h"
#include "polynomes_internes.h"
#include "symboles_noyau.h"

namespace {

// A monomial read from a stored list: its variable part lies at `debut` in
// the pool of pairs of the sum being made.
struct MonomeLu {
  Alo* stocke;    // the stored monomial, when it reads back as it would be written
  Alo* variables; // its stored (variable exponent) pairs
  long double coefficient;
  int64_t degre;
  uint32_t debut, nombre;
  uint32_t rang; // place among the monomials of all the terms, for a stable order
};

struct Lecture {
  std::vector<MonomeLu> monomes;
  std::vector<PuissanceDeVariable> paires;
  Alo* denominateur = nullptr; // a stored polynomial 1
};

liste* cellule(Alo* l) { return estListe(l) ? static_cast<liste*>(l) : nullptr; }

// The canonical order of variable parts, as comparerParties orders them.
int comparerLus(const Lecture& lu, const MonomeLu& a, const MonomeLu& b) {
  if (a.degre != b.degre) return a.degre < b.degre ? -1 : 1;
  uint32_t n = std::min(a.nombre, b.nombre);
  for (uint32_t i = 0; i < n; ++i) {
    const PuissanceDeVariable& x = lu.paires[a.debut + i];
    const PuissanceDeVariable& y = lu.paires[b.debut + i];
    if (x.variable != y.variable) return variableAvant(x.variable, y.variable) ? 1 : -1;
    if (x.exposant != y.exposant) return x.exposant < y.exposant ? -1 : 1;
  }
  if (a.nombre == b.nombre) return 0;
  return a.nombre < b.nombre ? -1 : 1;
}

// Reads a stored monomial as the working form would hold it; false when it
// is not one in canonical form (the general computation then decides).
bool lireMonome(Alo* m, Lecture& lu, MonomeLu& r) {
  liste* c = cellule(m);
  if (c == nullptr) return false;
  Alo* k = c->tete;
  if (!estNombre(k) || k == valeurErreur()) return false;
  r.coefficient = estEntier(k) ? valeurEntiere(k) : valeurDecimale(k);
  if (!std::isfinite(r.coefficient) || presqueNul(r.coefficient)) return false;
  // the sum writes its coefficients as decimals
  r.stocke = estDecimal(k) ? m : nullptr;
  r.variables = c->reste;
  r.degre = 0;
  r.debut = static_cast<uint32_t>(lu.paires.size());
  for (Alo* l = c->reste; l != nullptr;) {
    liste* cl = cellule(l);
    if (cl == nullptr) return false;
    liste* paire = cellule(cl->tete);
    liste* suite = paire == nullptr ? nullptr : cellule(paire->reste);
    if (suite == nullptr || suite->reste != nullptr) return false;
    Alo* v = paire->tete;
    Alo* n = suite->tete;
    if (v == nullptr || v->sorte != Sorte::symbole || !estEntier(n) || n == valeurErreur()) return false;
    int32_t e = valeurEntiere(n);
    if (e < 1) return false;
    if (lu.paires.size() > r.debut && !variableAvant(lu.paires.back().variable, v)) return false;
    lu.paires.push_back({v, e});
    r.degre += e;
    l = cl->reste;
  }
  r.nombre = static_cast<uint32_t>(lu.paires.size() - r.debut);
  return true;
}

// Appends the monomials of a term's stored fraction when it is a canonical
// polynomial over exactly 1.
bool ajouterTerme(Alo* terme, Lecture& lu) {
  if (estEntier(terme)) {
    // an integer's fraction is made anew on each demand: its value is read
    if (valeurEntiere(terme) != 0)
      lu.monomes.push_back({nullptr, nullptr, static_cast<long double>(valeurEntiere(terme)), 0, 0, 0, 0});
    return true;
  }
  liste* f = cellule(FractionNormaleApprox(terme));
  liste* d = f == nullptr ? nullptr : cellule(f->reste);
  if (d == nullptr || d->reste != nullptr) return false;
  liste* denominateur = cellule(d->tete);
  if (denominateur == nullptr || denominateur->reste != nullptr) return false;
  MonomeLu un;
  if (!lireMonome(denominateur->tete, lu, un) || un.nombre != 0 || un.coefficient != 1.0L) return false;
  if (lu.denominateur == nullptr && un.stocke != nullptr) lu.denominateur = denominateur;
  size_t debut = lu.monomes.size();
  for (Alo* l = f->tete; l != nullptr;) {
    liste* c = cellule(l);
    MonomeLu m;
    if (c == nullptr || !lireMonome(c->tete, lu, m)) return false;
    if (lu.monomes.size() > debut && comparerLus(lu, lu.monomes.back(), m) >= 0) return false;
    lu.monomes.push_back(m);
    l = c->reste;
  }
  return lu.monomes.size() - debut <= maxMonomes;
}

// A monomial of the sum. The stored lists of the terms are shared, as the
// lists of variables of nodes are: a monomial no like one was added to is
// the term's own; another one takes the term's variable part.
Alo* ecrireMonome(const MonomeLu& m) {
  if (m.stocke != nullptr) return m.stocke;
  return cons(decimal(m.coefficient), m.variables);
}

} // namespace

Alo* fractionDeSommeStockee(Alo* e) {
  if (e->Operateur() != op::plus || e->Variable() == nullptr) return nullptr;
  Alo* termes = e->Arguments();
  size_t nombre = 0;
  for (liste* c = cellule(termes); c != nullptr; c = cellule(c->reste)) ++nombre;
  if (nombre < 2) return nullptr;
  Lecture lu;
  lu.monomes.reserve(2 * nombre);
  lu.paires.reserve(2 * nombre);
  // in the order of the terms, stopping where the general computation would
  // first do something else
  for (liste* c = cellule(termes); c != nullptr; c = cellule(c->reste))
    if (!ajouterTerme(c->tete, lu)) return nullptr;
  if (lu.monomes.size() > maxProduitsMonomes) return nullptr;
  for (size_t i = 0; i < lu.monomes.size(); ++i) lu.monomes[i].rang = static_cast<uint32_t>(i);
  // like monomials stay in the order of the terms (their rank breaks ties),
  // so their coefficients are added in the same order as by sommeDe
  std::sort(lu.monomes.begin(), lu.monomes.end(), [&lu](const MonomeLu& a, const MonomeLu& b) {
    int c = comparerLus(lu, a, b);
    return c != 0 ? c < 0 : a.rang < b.rang;
  });
  std::vector<MonomeLu> somme;
  somme.reserve(lu.monomes.size());
  for (const MonomeLu& m : lu.monomes) {
    if (!somme.empty() && comparerLus(lu, somme.back(), m) == 0) {
      somme.back().coefficient += m.coefficient;
      somme.back().stocke = nullptr;
    } else
      somme.push_back(m);
  }
  somme.erase(
      std::remove_if(somme.begin(), somme.end(), [](const MonomeLu& m) { return presqueNul(m.coefficient); }),
      somme.end());
  if (somme.size() > maxMonomes) return nullptr;
  for (const MonomeLu& m : somme)
    if (!std::isfinite(m.coefficient)) return nullptr;
  liste* numerateur = nullptr;
  for (auto m = somme.rbegin(); m != somme.rend(); ++m) numerateur = cons(ecrireMonome(*m), numerateur);
  return liste2(numerateur, lu.denominateur != nullptr ? lu.denominateur : liste1(liste1(decimal(1.0L))));
}
