// Solution sets of Boolean expressions in one variable.
#include <cmath>
#include <vector>

#include "equivalence.h"
#include "erreurs.h"
#include "expression.h"
#include "imprimeur.h"
#include "intervalles.h"
#include "numerique.h"
#include "objet.h"
#include "operateurs.h"
#include "polynomes.h"
#include "polynomes_internes.h"
#include "racines.h"
#include "symboles_noyau.h"
#include "symboles_predefinis.h"
#include "valeurs.h"

namespace {

// The dense coefficients of a polynomial (a list of monomials) in at most one
// variable; false when it has several variables or is not a polynomial.
bool coefficientsDense(Alo* polynome, CoefficientsReels& c) {
  c.clear();
  if (polynome == expErreur() || !estListeOuVide(polynome)) return false;
  Alo* variable = nullptr;
  for (Alo* m : versVecteur(polynome)) {
    Alo* coefficient = tete(m);
    long double v = estEntier(coefficient) ? valeurEntiere(coefficient) : valeurDecimale(coefficient);
    int degre = 0;
    for (Alo* paire : versVecteur(reste(m))) {
      if (variable != nullptr && tete(paire) != variable) return false;
      variable = tete(paire);
      degre += valeurEntiere(second(paire));
    }
    if (degre > 64) return false;
    if (c.size() <= static_cast<size_t>(degre)) c.resize(degre + 1, 0);
    c[degre] += v;
  }
  return true;
}

// The relation to solve after the reduction to =, < and <=, and whether its
// set is then complemented.
struct Reduite {
  Relation relation;
  bool complement;
};

bool reduire(Alo* o, Reduite& r) {
  if (o == op::egal) r = {Relation::egal, false};
  else if (o == op::inferieur) r = {Relation::inferieur, false};
  else if (o == op::inferieurOuEgal) r = {Relation::inferieurOuEgal, false};
  else if (o == op::different) r = {Relation::egal, true};
  else if (o == op::superieur) r = {Relation::inferieurOuEgal, true};
  else if (o == op::superieurOuEgal) r = {Relation::inferieur, true};
  else return false;
  return true;
}

std::optional<Ensemble> signe(const CoefficientsReels& c, Relation r, bool complement) {
  std::optional<Ensemble> e = ensembleOuPolynome(c, r);
  if (e && complement) return complementEnsemble(*e);
  return e;
}

// The denominator a node hides: the divisor of a quotient, the base of a
// power with a negative integer exponent (a^-k is 1/a^k); null otherwise.
Alo* denominateurCache(Alo* e) {
  if (NbArgs(e) != 2) return nullptr;
  if (e->Operateur() == op::diviser) return Argument(e, 1);
  int64_t k;
  if (e->Operateur() == op::puissance && valeurEntiereDe(Argument(e, 1), k) && k < 0) return Argument(e, 0);
  return nullptr;
}

// The points where the denominators hidden inside `e` that hold a variable
// vanish through their own denominators.
bool retirerPolesInterieurs(Alo* e, Ensemble& ensemble) {
  if (!estNoeud(e) || estFeuille(e)) return true;
  Alo* cache = denominateurCache(e);
  if (cache != nullptr && cache->Variable() != nullptr) {
    Alo* f = FractionNormaleApprox(cache);
    CoefficientsReels d;
    if (f == expErreur() || !coefficientsDense(second(f), d)) return false;
    std::optional<Ensemble> zeros = ensembleOuPolynome(d, Relation::egal);
    if (!zeros) return false;
    if (!d.empty()) ensemble = intersectionEnsembles(ensemble, complementEnsemble(*zeros));
  }
  for (Alo* a : versVecteur(e->Arguments()))
    if (!retirerPolesInterieurs(a, ensemble)) return false;
  return true;
}

// N ρ D as sign conditions on the numerator and the denominator.
std::optional<Ensemble> resoudreQuotient(const CoefficientsReels& n, const CoefficientsReels& d, Alo* o) {
  auto nZero = ensembleOuPolynome(n, Relation::egal), nNeg = ensembleOuPolynome(n, Relation::inferieur);
  auto nNegOuZero = ensembleOuPolynome(n, Relation::inferieurOuEgal);
  auto dZero = ensembleOuPolynome(d, Relation::egal), dNeg = ensembleOuPolynome(d, Relation::inferieur);
  auto dNegOuZero = ensembleOuPolynome(d, Relation::inferieurOuEgal);
  if (!nZero || !nNeg || !nNegOuZero || !dZero || !dNeg || !dNegOuZero) return std::nullopt;
  Ensemble nPos = complementEnsemble(*nNegOuZero), dPos = complementEnsemble(*dNegOuZero);
  Ensemble dNonNul = complementEnsemble(*dZero), nNonNul = complementEnsemble(*nZero);
  Ensemble egal = intersectionEnsembles(*nZero, dNonNul);
  Ensemble negatif = unionEnsembles(intersectionEnsembles(*nNeg, dPos), intersectionEnsembles(nPos, *dNeg));
  Ensemble positif = unionEnsembles(intersectionEnsembles(nPos, dPos), intersectionEnsembles(*nNeg, *dNeg));
  if (o == op::egal) return egal;
  if (o == op::different) return intersectionEnsembles(nNonNul, dNonNul);
  if (o == op::inferieur) return negatif;
  if (o == op::superieur) return positif;
  if (o == op::inferieurOuEgal) return unionEnsembles(negatif, egal);
  if (o == op::superieurOuEgal) return unionEnsembles(positif, egal);
  return std::nullopt;
}

// The formal degrees (numerator, denominator) of an expression.
bool degres(Alo* e, long long& n, long long& d) {
  Alo* x = DegreFormelFrac(e);
  if (x == expErreur() || !estListe(x)) return false;
  n = valeurEntiere(tete(x));
  d = valeurEntiere(second(x));
  return true;
}

// L ρ R is solved through E = L − R, whose polynomial, normal fraction and
// formal degrees are those of the two sides combined (E itself is not
// built).
Alo* resoudreRelation(Alo* e) {
  Alo* o = e->Operateur();
  Reduite reduite;
  if (NbArgs(e) != 2 || !reduire(o, reduite)) return expErreur();
  Alo* gauche = Argument(e, 0);
  Alo* droite = Argument(e, 1);
  long long nG, dG, nD, dD;
  if (!degres(gauche, nG, dG) || !degres(droite, nD, dD)) return expErreur();
  std::optional<Ensemble> ensemble;
  bool polynomial = dG + dD == 0;
  Alo* p = polynomial ? SommePolyMultiVarApprox(MultiPolyNormalApprox(gauche),
                                                ProduitParReel(MultiPolyNormalApprox(droite), -1))
                      : expErreur();
  CoefficientsReels c;
  // the polynomial case; a quotient whose formal degree hides its
  // denominator (1/(1/x)) has no polynomial and is solved as a quotient
  if (p != expErreur() && coefficientsDense(p, c)) {
    ensemble = signe(c, reduite.relation, reduite.complement);
  } else {
    Alo* fG = FractionNormaleApprox(gauche);
    Alo* fD = FractionNormaleApprox(droite);
    if (fG == expErreur() || fD == expErreur()) return expErreur();
    Alo* n = SommePolyMultiVarApprox(ProduitPolyMultiVar(tete(fG), second(fD)),
                                     ProduitParReel(ProduitPolyMultiVar(tete(fD), second(fG)), -1));
    Alo* d = ProduitPolyMultiVar(second(fG), second(fD));
    CoefficientsReels cn, cd;
    if (!coefficientsDense(n, cn) || !coefficientsDense(d, cd)) return expErreur();
    ensemble = resoudreQuotient(cn, cd, o);
    if (ensemble && (!retirerPolesInterieurs(gauche, *ensemble) || !retirerPolesInterieurs(droite, *ensemble)))
      return expErreur();
  }
  if (!ensemble) return expErreur();
  return versValeur(*ensemble);
}

Alo* calculerSolution(Alo* e) {
  if (e->Variable() == type::multiVar) return expErreur();
  Alo* o = e->Operateur();
  if (o == op::et || o == op::ou) {
    Ensemble r = o == op::et ? droiteEntiere() : ensembleVide();
    for (Alo* a : versVecteur(e->Arguments())) {
      Ensemble x;
      if (!depuisValeur(SolutionUIntervalle(a), x)) return expErreur();
      r = o == op::et ? intersectionEnsembles(r, x) : unionEnsembles(r, x);
    }
    return versValeur(r);
  }
  if (o == op::non) {
    Ensemble x;
    if (NbArgs(e) != 1 || !depuisValeur(SolutionUIntervalle(Argument(e, 0)), x)) return expErreur();
    return versValeur(complementEnsemble(x));
  }
  if (aPropriete(o, sym::relationnel) && get_prop(o, sym::relationnel) == sym::vrai) return resoudreRelation(e);
  if (e == expVrai()) return DroiteEntiere();
  if (e == expFaux()) return nullptr;
  return expErreur();
}

} // namespace

Alo* SolutionUIntervalle(Alo* brut) {
  Alo* e = SansEnveloppes(brut);
  if (!estNoeud(e)) return expErreur();
  auto* n = static_cast<ExpNonEnt*>(e);
  if (n->proprietes != nullptr) {
    objet* o = objetDe(e, "SolutionUIntervalle");
    for (propriete* p = o->premiere; p != nullptr; p = p->suivante())
      if (p->nom == sym::IntervallesSolution) return p->valeur;
  }
  Alo* r;
  try {
    r = calculerSolution(e);
  } catch (const erreur_gene&) {
    r = expErreur();
  }
  put_prop(e, r, sym::IntervallesSolution);
  if (traceNoyau != nullptr)
    traceNoyau("equiv, SolutionUIntervalle, e = " + TexteAffichage(e) + " resultat = " + versTexte(r));
  return r;
}
