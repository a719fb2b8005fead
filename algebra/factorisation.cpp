// Factorisation measures: how many non-constant factors an expression is
// written with, and how many more it could still be split into.
#include <algorithm>
#include <cmath>

#include "erreurs.h"
#include "nombres.h"
#include "polynomes.h"
#include "operateurs.h"
#include "polynomes_internes.h"
#include "symboles_noyau.h"
#include "symboles_predefinis.h"

namespace {

using Mesure = std::optional<int64_t>;
using FonctionMesure = Alo* (*)(Alo*);

Mesure lireMesure(Alo* m) {
  if (!estEntier(m) || m == valeurErreur()) return std::nullopt;
  return valeurEntiere(m);
}

Alo* ecrireMesure(Mesure m) {
  if (!m || *m < 0 || *m > maxExposant) return expErreur();
  return entier(static_cast<int32_t>(*m));
}

// The rules the two measures share on unary and binary nodes, each reading
// its own measure of the arguments; `somme` gives the measure of a
// difference, which is a sum.
Mesure mesureUnaireOuBinaire(Alo* e, FonctionMesure mesure, Mesure (*somme)(Alo*)) {
  Alo* o = e->Operateur();
  std::vector<Alo*> a = argumentsDe(e);
  if (a.size() == 1) {
    if (o == op::moins || estEnveloppeTransparente(e)) return lireMesure(mesure(a[0]));
    if (o == op::racine && degrePolynomial(e) == 0) return 0;
    return std::nullopt;
  }
  if (o == op::Dec) return 0;
  Mesure ma = lireMesure(mesure(a[0]));
  Mesure mb = lireMesure(mesure(a[1]));
  if (!ma || !mb) return std::nullopt;
  if (o == op::Dif) return somme(e);
  if (o == op::diviser) return degrePolynomial(a[1]) == 0 ? ma : std::nullopt;
  int64_t n;
  if (o == op::puissance && valeurEntiereDe(a[1], n) && n >= 0) return n * *ma;
  return std::nullopt;
}

bool estUnaireOuBinaire(Alo* e) {
  Alo* o = e->Operateur();
  return o != op::nat && AriteDe(o) <= 2 && (NbArgs(e) == 1 || NbArgs(e) == 2);
}

// ------------------------------------------------------ DegreFactorisation

// A sum is one factor when it is not constant.
Mesure degreDeSomme(Alo* e) {
  int64_t d = degrePolynomial(e);
  if (d < 0) return std::nullopt;
  return d == 0 ? 0 : 1;
}

Mesure calculerDegreFactorisation(Alo* e) {
  Alo* o = e->Operateur();
  if (estFeuille(e)) {
    if (o == op::chiffre || o == op::bool_) return 0;
    if (o == op::var) return 1;
    return std::nullopt;
  }
  if (o == op::nat) return 0; // a digit string is a number, as an integer is
  if (estUnaireOuBinaire(e)) return mesureUnaireOuBinaire(e, DegreFactorisation, degreDeSomme);
  if (o == op::plus) return degreDeSomme(e);
  if (o != op::multiplier || degrePolynomial(e) < 0) return std::nullopt;
  int64_t total = 0;
  for (Alo* a : argumentsDe(e)) {
    Mesure m = lireMesure(DegreFactorisation(a));
    if (!m) return std::nullopt;
    total += *m;
  }
  return total;
}

// -------------------------------------------------- AntiDegreFactorisation

// A sum in one variable of expanded degree n: one of degree 2 splits once
// when its discriminant is not negative; one of degree 3 or more may split
// d - 1 more times. A sum whose expanded degree is below its formal degree d
// counts the difference as further splits.
Mesure antiDegreSommeMonoVariable(Alo* e, int64_t d, int64_t m) {
  Alo* c = Coefficients(e);
  if (!estListeOuVide(c)) return m;
  // the zero polynomial counts as a constant
  int64_t n = std::max(0, longueur(c) - 1);
  if (n <= 1) {
    m = 0;
  } else if (n == 2) {
    long double c0 = valeurDecimale(tete(c)), c1 = valeurDecimale(second(c)), c2 = valeurDecimale(troisieme(c));
    long double discriminant = c1 * c1 - 4 * c2 * c0;
    m = discriminant >= 0 || presqueNul(discriminant) ? 1 : 0;
  }
  if (d != n) m = n == 0 ? d + m - 1 : d + m - n;
  return std::max<int64_t>(0, m);
}

Mesure antiDegreDeSomme(Alo* e) {
  int64_t d = degrePolynomial(e);
  if (d < 0) return std::nullopt;
  int64_t m = std::max<int64_t>(0, d - 1);
  int variables = longueur(e->Variables());
  if (variables <= 1) return antiDegreSommeMonoVariable(e, d, m);
  if (variables == 2 && d <= 2) {
    try {
      MultiPolynomeFactorise(e);
      return 1;
    } catch (const erreur_gene&) {
      return 0;
    }
  }
  return m;
}

Mesure calculerAntiDegreFactorisation(Alo* e) {
  Alo* o = e->Operateur();
  if (estFeuille(e)) {
    if (o == op::chiffre || o == op::var) return 0;
    return std::nullopt;
  }
  if (estUnaireOuBinaire(e)) return mesureUnaireOuBinaire(e, AntiDegreFactorisation, antiDegreDeSomme);
  int64_t d = degrePolynomial(e);
  if (d < 0) return std::nullopt;
  int64_t m = std::max<int64_t>(0, d - 1);
  if (o == op::plus) return antiDegreDeSomme(e);
  if (o != op::multiplier) return m;
  int64_t total = 0;
  for (Alo* a : argumentsDe(e)) {
    Mesure x = lireMesure(AntiDegreFactorisation(a));
    if (!x) return m;
    total += *x;
  }
  return total;
}

// ------------------------------------------------- MultiPolynomeFactorise

[[noreturn]] void echec(const std::string& raison) { erreur("MultiPolynomeFactorise, " + raison); }

// The coefficients of a x² + b xy + c y² + d x + e y + f.
struct Quadrique {
  long double a = 0, b = 0, c = 0, d = 0, e = 0, f = 0;
};

Quadrique lireQuadrique(const Polynome& p, Alo* x, Alo* y) {
  Quadrique q;
  bool degre2 = false;
  for (const Monome& m : p) {
    if (m.degre > 2) echec("trop de xy");
    const auto& v = m.variables;
    long double k = m.coefficient;
    if (m.degre == 2) degre2 = true;
    if (v.empty())
      q.f = k;
    else if (v.size() == 2)
      q.b = k;
    else if (v[0].variable == x)
      (v[0].exposant == 2 ? q.a : q.d) = k;
    else if (v[0].variable == y)
      (v[0].exposant == 2 ? q.c : q.e) = k;
  }
  if (!degre2) echec("pas de xy");
  return q;
}

// u·x + v·y + w, in canonical order.
Polynome lineaire(Alo* x, long double u, Alo* y, long double v, long double w) {
  Polynome r;
  for (Monome m : {Monome{w, {}, 0}, Monome{v, {{y, 1}}, 1}, Monome{u, {{x, 1}}, 1}}) {
    if (presqueNul(m.coefficient)) continue;
    PolynomeOuRien s = somme(r, Polynome{m});
    if (!s) echec("trop de degré 1"); // a coefficient beyond the reals' range
    r = std::move(*s);
  }
  return r;
}

// With a ≠ 0, P read as a quadratic in x splits into real linear factors
// exactly when its discriminant in x, (b y + d)² − 4a(c y² + e y + f), is the
// square of a real linear polynomial s y + t.
bool facteursSelonX(const Quadrique& q, Alo* x, Alo* y, Polynome& f1, Polynome& f2) {
  long double A = q.b * q.b - 4 * q.a * q.c;
  long double B = 2 * q.b * q.d - 4 * q.a * q.e;
  long double C = q.d * q.d - 4 * q.a * q.f;
  if ((A < 0 && !presqueNul(A)) || (C < 0 && !presqueNul(C))) return false;
  long double s = std::sqrt(std::max(A, 0.0L));
  long double t = std::sqrt(std::max(C, 0.0L));
  if (B < 0) t = -t;
  if (!presqueEgaux(B, 2 * s * t)) return false;
  f1 = lineaire(x, q.a, y, (q.b - s) / 2, (q.d - t) / 2);
  f2 = lineaire(x, 1, y, (q.b + s) / (2 * q.a), (q.d + t) / (2 * q.a));
  return true;
}

// b xy + d x + e y + f = (b x + e)(y + d/b) when f = d e / b.
bool facteursSansCarre(const Quadrique& q, Alo* x, Alo* y, Polynome& f1, Polynome& f2) {
  if (!presqueEgaux(q.f * q.b, q.d * q.e)) return false;
  f1 = lineaire(x, q.b, y, 0, q.e);
  f2 = lineaire(x, 0, y, 1, q.d / q.b);
  return true;
}

} // namespace

Alo* DegreFactorisation(Alo* e) {
  if (!estExpression(e)) return expErreur();
  if (estEntier(e)) return entier(0);
  return enCache(e, sym::DegreFactorisation, [e] { return ecrireMesure(calculerDegreFactorisation(e)); });
}

Alo* AntiDegreFactorisation(Alo* e) {
  if (!estExpression(e)) return expErreur();
  if (estEntier(e)) return entier(0);
  return enCache(e, sym::AntiDegreFactorisation, [e] { return ecrireMesure(calculerAntiDegreFactorisation(e)); });
}

Alo* MultiPolynomeFactorise(Alo* e) {
  if (!estExpression(e) || longueur(e->Variables()) != 2) echec("pas \"2 variables\"");
  FractionOuRien f = fractionDe(e);
  long double denominateur;
  if (!f || !estConstanteNonNulle(f->denominateur, denominateur)) echec("le dénominateur n'est pas 1");
  PolynomeOuRien p = produitParReel(f->numerateur, 1.0L / denominateur);
  if (!p) echec("le dénominateur n'est pas 1");
  Alo* x = tete(e->Variables())->Arguments();
  Alo* y = second(e->Variables())->Arguments();
  Quadrique q = lireQuadrique(*p, x, y);
  Polynome f1, f2;
  bool trouve;
  if (!presqueNul(q.a))
    trouve = facteursSelonX(q, x, y, f1, f2);
  else if (!presqueNul(q.c))
    trouve = facteursSelonX({q.c, q.b, q.a, q.e, q.d, q.f}, y, x, f1, f2);
  else
    trouve = facteursSansCarre(q, x, y, f1, f2);
  if (!trouve) echec("trop de degré 1");
  return liste2(ecrirePolynome(f1), ecrirePolynome(f2));
}
