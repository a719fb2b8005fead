// Formal degrees of expressions: the degrees of the numerator and of the
// denominator that the shape of an expression gives, before any expansion
// or cancellation.
#include <algorithm>
#include <cstdlib>

#include "nombres.h"
#include "polynomes.h"
#include "operateurs.h"
#include "polynomes_internes.h"
#include "symboles_noyau.h"
#include "symboles_predefinis.h"

namespace {

struct Degres {
  int64_t n = 0; // numerator
  int64_t d = 0; // denominator
};
using DegresOuRien = std::optional<Degres>;

DegresOuRien degres(Alo* e) {
  Degres r;
  if (!degresDe(e, r.n, r.d)) return std::nullopt;
  return r;
}

// The degrees of the fraction a + b (or a - b).
Degres degresSomme(Degres a, Degres b) { return {std::max(a.n + b.d, b.n + a.d), a.d + b.d}; }

bool estRelation(Alo* o) {
  return o == op::egal || o == op::different || o == op::inferieur || o == op::superieur ||
         o == op::inferieurOuEgal || o == op::superieurOuEgal;
}

DegresOuRien degresDeFeuille(Alo* e) {
  Alo* o = e->Operateur();
  if (o == op::chiffre || o == op::bool_) return Degres{0, 0};
  if (o == op::var) return Degres{1, 0};
  return std::nullopt;
}

DegresOuRien degresNaire(Alo* o, const std::vector<Alo*>& a) {
  if (o == op::nat) return Degres{0, 0};
  bool somme = o == op::plus, produit = o == op::multiplier, logique = o == op::et || o == op::ou;
  if (a.empty() || !(somme || produit || logique)) return std::nullopt;
  DegresOuRien r = degres(a[0]);
  for (size_t i = 1; i < a.size() && r; ++i) {
    DegresOuRien x = degres(a[i]);
    if (!x) return std::nullopt;
    if (somme)
      r = degresSomme(*r, *x);
    else if (produit)
      r = Degres{r->n + x->n, r->d + x->d};
    else
      r = Degres{std::max(r->n, x->n), std::max(r->d, x->d)};
  }
  return r;
}

DegresOuRien degresUnaire(Alo* e, Alo* a) {
  Alo* o = e->Operateur();
  if (o == op::moins || o == op::non || estEnveloppeTransparente(e)) return degres(a);
  if (o == op::racine && estNumerique(a)) return Degres{0, 0};
  return std::nullopt;
}

DegresOuRien degresBinaire(Alo* o, Alo* a, Alo* b) {
  if (o == op::Dec) return Degres{0, 0};
  DegresOuRien x = degres(a);
  if (!x) return std::nullopt;
  if (o == op::puissance) {
    int64_t k;
    if (!valeurEntiereDe(b, k)) return std::nullopt;
    int64_t m = std::llabs(k);
    Degres r{m * x->n, m * x->d};
    if (k < 0) std::swap(r.n, r.d);
    return r;
  }
  DegresOuRien y = degres(b);
  if (!y) return std::nullopt;
  if (o == op::diviser) return Degres{x->n + y->d, x->d + y->n};
  if (o == op::Dif) return degresSomme(*x, *y);
  if (estRelation(o)) return Degres{std::max(x->n + y->d, x->d + y->n), x->d + y->d};
  return std::nullopt;
}

// The list (n d): one permanent list per pair of small degrees, shared by
// every node that caches it (it is never changed in place); others are
// made each time.
Alo* paireDegres(int64_t n, int64_t d) {
  constexpr int64_t partages = 16;
  auto ecrire = [](int64_t a, int64_t b) {
    return liste2(entier(static_cast<int32_t>(a)), entier(static_cast<int32_t>(b)));
  };
  if (n >= partages || d >= partages) return ecrire(n, d);
  static Alo* paires[partages][partages] = {};
  Alo*& p = paires[n][d];
  if (p == nullptr) {
    p = ecrire(n, d);
    rendrePermanent(p);
  }
  return p;
}

Alo* calculerDegres(Alo* e) {
  DegresOuRien r;
  std::vector<Alo*> a = argumentsDe(e);
  Alo* o = e->Operateur();
  if (estFeuille(e))
    r = degresDeFeuille(e);
  else if (o == op::nat || AriteDe(o) > 2)
    r = degresNaire(o, a);
  else if (a.size() == 1)
    r = degresUnaire(e, a[0]);
  else if (a.size() == 2)
    r = degresBinaire(o, a[0], a[1]);
  // degrees beyond the integers' range are no degrees
  if (!r || r->n < 0 || r->d < 0 || r->n > maxExposant || r->d > maxExposant) return expErreur();
  return paireDegres(r->n, r->d);
}

} // namespace

Alo* DegreFormelFrac(Alo* e) {
  if (!estExpression(e)) return expErreur();
  if (estEntier(e)) return paireDegres(0, 0);
  return enCache(e, sym::DegreFormelFrac, [e] { return calculerDegres(e); });
}
