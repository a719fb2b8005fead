// Built-ins over kernel operations that the kernel's tables do not hold:
// formal degree, proportionality, equivalence and syntax questions.
#include <cmath>
#include <numeric>

#include "bibliotheque.h"
#include "equivalence.h"
#include "expression.h"
#include "liste.h"
#include "nombres.h"
#include "numerique.h"
#include "operateurs.h"
#include "ordre.h"
#include "polynomes.h"
#include "symboles_noyau.h"
#include "symboles_predefinis.h"
#include "verification_syntaxe.h"

namespace {
Alo* verite(bool b) { return b ? sym::vrai : nullptr; }

// An integer when the real is one (within 1E-10), else null.
Alo* entierExact(long double x) {
  long double r = std::round(x);
  if (std::fabs(x - r) >= 1e-10L || std::fabs(r) >= 2147483643.0L) return nullptr;
  return entier(static_cast<int32_t>(r));
}

long double reel(Alo* x) { return estEntier(x) ? valeurEntiere(x) : valeurDecimale(x); }

long double coefficient(Alo* a) { return CoefProportionnalite(tete(a), second(a)); }
} // namespace

Alo* fonctionDegreFormel(Alo* a) {
  long long d = 0;
  return DegreFormelDe(premierSiListe(a), d) ? entier(static_cast<int32_t>(d)) : nullptr;
}

Alo* fonctionEquivalents(Alo* a) { return verite(EquivalentsNumeriques(tete(a), second(a))); }

Alo* fonctionCoefProportionnalite(Alo* a) {
  long double k = coefficient(a);
  if (k == reelSansValeur) return nullptr;
  if (Alo* n = entierExact(k)) return n;
  return decimal(k);
}

Alo* fonctionCoefProportionnaliteEntier(Alo* a) {
  long double k = coefficient(a);
  return k == reelSansValeur ? nullptr : entierExact(k);
}

Alo* fonctionProportionnel(Alo* a) { return verite(coefficient(a) != reelSansValeur); }

Alo* fonctionEstEquationResolue(Alo* a) {
  Alo* e = SansEnveloppes(premierSiListe(a));
  if (!estNoeud(e) || e->Operateur() != sym::egal || NbArgs(e) != 2) return nullptr;
  Alo* g = SansEnveloppes(Argument(e, 0));
  Alo* d = SansEnveloppes(Argument(e, 1));
  auto estVar = [](Alo* x) { return estNoeud(x) && x->Operateur() == op::var; };
  auto numerique = [](Alo* x) { return x != nullptr && x->Variable() == nullptr; };
  return verite((estVar(g) && numerique(d)) || (estVar(d) && numerique(g)));
}

Alo* fonctionEstExpressionVide(Alo* a) { return verite(EstVide(premierSiListe(a))); }

Alo* fonctionBienFormee(Alo* a) {
  Alo* e = premierSiListe(a);
  return verite(estExpression(e) && e->Statut() == sym::BienForme);
}

Alo* fonctionEquiv(Alo* a) { return verite(Equiv(nullptr, tete(a), second(a))); }
Alo* fonctionEquivSubst(Alo* a) { return verite(EquivSubst(tete(a), second(a))); }

Alo* fonctionRacinePolyMonovarDegre1(Alo* a) {
  Alo* c = Coefficients(premierSiListe(a));
  if (!estListe(c) || longueur(c) != 2) return nullptr;
  long double c0 = reel(tete(c)), c1 = reel(second(c));
  if (std::fabs(c1) < 1e-10L) return nullptr;
  Alo* n = entierExact(-c0);
  Alo* d = entierExact(c1);
  if (n == nullptr || d == nullptr) return decimal(-c0 / c1);
  int32_t num = valeurEntiere(n), den = valeurEntiere(d);
  int32_t g = std::gcd(num, den);
  if (g != 0) num /= g, den /= g;
  if (den < 0) num = -num, den = -den;
  if (den == 1) return entier(num);
  Alo* q = EnFraction(entier(std::abs(num)), entier(den));
  return num < 0 ? AppliMoins(q) : q;
}
