// The normal fraction of a rational expression: a numerator and a
// denominator polynomial, combined by the rules of fractions without any
// cancellation between them.
#include <cmath>
#include <cstdlib>

#include "nombres.h"
#include "polynomes.h"
#include "polynomes_internes.h"
#include "symboles_noyau.h"
#include "symboles_predefinis.h"

namespace {

const Polynome& un() {
  static const Polynome p{Monome{1.0L, {}, 0}};
  return p;
}

FractionOuRien fraction(PolynomeOuRien n, PolynomeOuRien d) {
  if (!n || !d) return std::nullopt;
  return FractionApprox{std::move(*n), std::move(*d)};
}

// N/D + N'/D' = (N·D' + N'·D) / (D·D')
FractionOuRien sommeFractions(const FractionApprox& a, const FractionApprox& b, bool soustraire) {
  PolynomeOuRien gauche = produit(a.numerateur, b.denominateur);
  PolynomeOuRien droite = produit(b.numerateur, a.denominateur);
  if (!gauche || !droite) return std::nullopt;
  PolynomeOuRien n = soustraire ? difference(*gauche, *droite) : somme(*gauche, *droite);
  return fraction(std::move(n), produit(a.denominateur, b.denominateur));
}

FractionOuRien produitFractions(const FractionApprox& a, const FractionApprox& b) {
  return fraction(produit(a.numerateur, b.numerateur), produit(a.denominateur, b.denominateur));
}

bool estUn(const Polynome& p) { return p.size() == 1 && p[0].degre == 0 && p[0].coefficient == 1.0L; }

// The terms accumulated from the first; a run of terms over 1 (the
// polynomial terms) is summed at once and then counts as one term.
FractionOuRien fractionDeSomme(const std::vector<Alo*>& termes) {
  FractionOuRien r;
  std::vector<Polynome> surUn;
  auto ajouterSurUn = [&r, &surUn]() {
    if (surUn.empty()) return true;
    PolynomeOuRien p = sommeDe(std::move(surUn));
    surUn.clear();
    if (!p) return false;
    FractionApprox f{std::move(*p), un()};
    r = r ? sommeFractions(*r, f, false) : std::move(f);
    return r.has_value();
  };
  for (Alo* t : termes) {
    FractionOuRien f = fractionDe(t);
    if (!f) return std::nullopt;
    if (estUn(f->denominateur)) {
      surUn.push_back(std::move(f->numerateur));
      continue;
    }
    if (!ajouterSurUn()) return std::nullopt;
    r = r ? sommeFractions(*r, *f, false) : std::move(f);
    if (!r) return std::nullopt;
  }
  if (!ajouterSurUn()) return std::nullopt;
  return r;
}

FractionOuRien fractionDePuissance(Alo* a, Alo* b) {
  int64_t k;
  if (!valeurEntiereDe(b, k)) return std::nullopt;
  int64_t n = std::llabs(k);
  FractionOuRien r;
  Alo* base = SansCurseur(a);
  if (estNoeud(base) && base->Operateur() == op::var) {
    r = FractionApprox{puissanceDeVariable(base->Arguments(), static_cast<int32_t>(n)), un()};
  } else {
    FractionOuRien f = fractionDe(a);
    if (!f) return std::nullopt;
    r = fraction(puissance(f->numerateur, n), puissance(f->denominateur, n));
  }
  if (r && k < 0) std::swap(r->numerateur, r->denominateur);
  return r;
}

FractionOuRien calculerFraction(Alo* e) {
  if (e->Variable() == nullptr) {
    long double v = e->ValNumReelle();
    if (v == reelSansValeur || v == reelNonCalcule || !std::isfinite(v)) return std::nullopt;
    return fraction(constante(v), un());
  }
  Alo* o = e->Operateur();
  if (estFeuille(e)) {
    if (o != op::var) return std::nullopt;
    return FractionApprox{puissanceDeVariable(e->Arguments(), 1), un()};
  }
  std::vector<Alo*> a = argumentsDe(e);
  if (o == op::plus) return a.empty() ? std::nullopt : fractionDeSomme(a);
  if (o == op::multiplier) {
    if (a.empty()) return std::nullopt;
    // the work of the whole chain of products is bounded as one product's
    // is (see the normal polynomial)
    size_t travail = 0;
    FractionOuRien r = fractionDe(a[0]);
    for (size_t i = 1; i < a.size() && r; ++i) {
      FractionOuRien f = fractionDe(a[i]);
      if (!f) return std::nullopt;
      travail +=
          r->numerateur.size() * f->numerateur.size() + r->denominateur.size() * f->denominateur.size();
      if (travail > maxProduitsMonomes) return std::nullopt;
      r = produitFractions(*r, *f);
    }
    return r;
  }
  if (a.size() == 1) {
    if (estEnveloppeTransparente(e)) return fractionDe(a[0]);
    if (o != op::moins) return std::nullopt;
    FractionOuRien f = fractionDe(a[0]);
    if (!f) return std::nullopt;
    return fraction(produitParReel(f->numerateur, -1.0L), f->denominateur);
  }
  if (a.size() != 2) return std::nullopt;
  if (o == op::puissance) return fractionDePuissance(a[0], a[1]);
  FractionOuRien f = fractionDe(a[0]);
  FractionOuRien g = fractionDe(a[1]);
  if (!f || !g) return std::nullopt;
  if (o == op::Dif) return sommeFractions(*f, *g, true);
  if (o == op::diviser)
    return fraction(produit(f->numerateur, g->denominateur), produit(f->denominateur, g->numerateur));
  return std::nullopt;
}

// The polynomial 1, written once for every denominator that is 1 (a
// permanent list, never changed in place).
Alo* denominateurUn() {
  static Alo* un = nullptr;
  if (un == nullptr) {
    un = liste1(liste1(decimal(1.0L)));
    rendrePermanent(un);
  }
  return un;
}

Alo* ecrireFraction(const FractionOuRien& f) {
  // a zero denominator (a quotient by an expression that is zero) is no
  // fraction at all
  if (!f || f->denominateur.empty()) return expErreur();
  Alo* d = estUn(f->denominateur) ? denominateurUn() : ecrirePolynome(f->denominateur);
  return liste2(ecrirePolynome(f->numerateur), d);
}

} // namespace

Alo* FractionNormaleApprox(Alo* e) {
  if (!estExpression(e)) return expErreur();
  if (estEntier(e)) return e->CalculFractionNormaleApprox();
  return enCache(e, sym::FractionNormaleApprox, [e] {
    // a parenthesis (or a cursor mark) has the fraction of what it holds:
    // the same list, not a copy
    if (estEnveloppeTransparente(e)) return FractionNormaleApprox(Argument(e, 0));
    if (Alo* f = fractionDeSommeStockee(e)) return f;
    return ecrireFraction(calculerFraction(e));
  });
}

Alo* fractionNormaleGenerale(Alo* e) {
  try {
    return ecrireFraction(calculerFraction(e));
  } catch (const std::exception&) {
    return expErreur();
  }
}

FractionOuRien fractionDe(Alo* e) {
  // an integer's fraction is not cached: made here, not written and read
  if (estEntier(e)) return fraction(constante(static_cast<long double>(valeurEntiere(e))), un());
  Alo* f = FractionNormaleApprox(e);
  if (!estListe(f)) return std::nullopt;
  return fraction(lirePolynome(tete(f), 'm'), lirePolynome(second(f), 'n'));
}
