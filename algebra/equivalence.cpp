/*
 * Decides whether two expressions are equivalent. `Equiv` first checks their status, then takes
 * one of three routes: truth values of identities in proof mode, solution sets or linear systems
 * for Booleans, and cross-multiplied polynomial fractions for the rest. A pair that cannot be
 * decided, or that raises `erreur_gene` on the way, counts as not equivalent.
 */
#include "equivalence.h"

#include "atomes.h"
#include "erreurs.h"
#include "expression.h"
#include "imprimeur.h"
#include "intervalles.h"
#include "nombres.h"
#include "polynomes.h"
#include "renommage.h"
#include "symboles_noyau.h"
#include "symboles_predefinis.h"
#include "valeurs.h"

namespace {

std::string booleenTexteCourt(bool b) { return b ? "vrai" : "faux"; }

bool estBooleen(Alo* e) { return e != nullptr && e->EstExpression() && e->TypeValeur() == type::booleen; }

long double valeurNombre(Alo* x) { return estEntier(x) ? valeurEntiere(x) : valeurDecimale(x); }

// Two polynomials (or lists of them) with the same shape and coefficients
// equal within the tolerance of extended reals.
bool polynomesIdentiques(Alo* a, Alo* b) {
  // Shared nodes make pointer equality a quick yes; otherwise numbers are compared with tolerance,
  // lists element by element and the rest by `egal`.
  if (a == b) return true;
  if (estNombre(a) && estNombre(b)) return presqueEgaux(valeurNombre(a), valeurNombre(b));
  if (estListe(a) && estListe(b)) {
    while (estListe(a) && estListe(b)) {
      if (!polynomesIdentiques(tete(a), tete(b))) return false;
      a = reste(a);
      b = reste(b);
    }
    // Both lists must end together: (1 2) against (1 2 3) leaves one side non-null and fails.
    return a == nullptr && b == nullptr;
  }
  return egal(a, b);
}

// A failed computation may show as the error expression, as something other than a list, or as a
// value printed as "erreur"; all three are refused.
bool fractionValide(Alo* f) { return f != expErreur() && estListe(f) && versTexte(f) != "erreur"; }

bool estIdentiteBienFormee(Alo* e) {
  Alo* x = SansEnveloppes(e);
  if (x == expVrai() || x == expFaux()) return true;
  if (!estNoeud(x) || x->Operateur() != op::egal || NbArgs(x) != 2) return false;
  for (Alo* cote : versVecteur(x->Arguments()))
    if (estBooleen(cote) || cote->Statut() != sym::BienForme) return false;
  return true;
}

bool bienFormePreuve(Alo* e) { return StatutEnPreuve(e) == sym::BienForme; }

// The single variable of the two, null for none; false when there are two.
bool auPlusUneVariable(Alo* a, Alo* b) {
  Alo* va = a->Variable();
  Alo* vb = b->Variable();
  if (va == type::multiVar || vb == type::multiVar) return false;
  return va == nullptr || vb == nullptr || va == vb;
}

// Meant for an expression without variable: a non-empty solution set reads as true. The empty set
// (null) and the error expression both read as false.
bool valeurDeVerite(Alo* e) {
  Alo* s = SolutionUIntervalle(e);
  return s != expErreur() && s != nullptr;
}

bool ensemblesEgaux(Alo* a, Alo* b) {
  Ensemble x, y;
  Alo* sa = SolutionUIntervalle(a);
  Alo* sb = SolutionUIntervalle(b);
  // A side without a solution set makes the answer false, even when both sides fail.
  if (sa == expErreur() || sb == expErreur()) return false;
  return depuisValeur(sa, x) && depuisValeur(sb, y) && ensemblesIdentiques(x, y);
}

// The cases go from simplest to broadest: no variable, at most one variable in common, then linear
// systems. Two expressions that fit none of them are not equivalent.
bool equivalentsBooleens(Alo* a, Alo* b) {
  if (a->Variable() == nullptr && b->Variable() == nullptr) return valeurDeVerite(a) == valeurDeVerite(b);
  if (auPlusUneVariable(a, b)) return ensemblesEgaux(a, b);
  bool systemeA = EstSystemeLineaire(a), systemeB = EstSystemeLineaire(b);
  // A system in several variables can still reduce to `vrai` or `faux`; being shared nodes, these
  // are compared by pointer with the constant side.
  if (a->Variable() == nullptr && systemeB)
    return FormeCanoSystEqLineaire(b) == (valeurDeVerite(a) ? expVrai() : expFaux());
  if (b->Variable() == nullptr && systemeA)
    return FormeCanoSystEqLineaire(a) == (valeurDeVerite(b) ? expVrai() : expFaux());
  if (systemeA && systemeB) {
    Alo* fa = FormeCanoSystEqLineaire(a);
    Alo* fb = FormeCanoSystEqLineaire(b);
    // Without the error tests, two failed reductions would be the same node and pass as equal.
    bool r = fa != expErreur() && fb != expErreur() && polynomesIdentiques(fa, fb);
    if (traceNoyau != nullptr)
      traceNoyau("equiv, sortie de equivalenceSystEqLineaires e=" + TexteAffichage(a) + " f=" + TexteAffichage(b) +
                 " result=" + booleenTexteCourt(r));
    return r;
  }
  return false;
}

} // namespace

// Looks through wrappers and parentheses, but reports the expression as it was received.
Alo* ValeurIdentite(Alo* brut) {
  Alo* e = SansEnveloppes(brut);
  if (e == expVrai() || e == expFaux()) return e;
  if (!estNoeud(e) || e->Operateur() != op::egal || NbArgs(e) != 2)
    erreurAvecValeur("ValeurIdentite, n'est pas une égalité", brut);
  return EquivalentsNumeriques(Argument(e, 0), Argument(e, 1)) ? expVrai() : expFaux();
}

// Compares n1/d1 with n2/d2 through n1 * d2 = n2 * d1, so the fractions need no common form: (x 2)
// and (2x 4) both give 4x.
bool EquivalentsNumeriques(Alo* a, Alo* b) {
  Alo* fa = FractionNormaleApprox(a);
  Alo* fb = FractionNormaleApprox(b);
  if (!fractionValide(fa) || !fractionValide(fb)) return false;
  Alo* gauche = ProduitPolyMultiVar(tete(fa), second(fb));
  Alo* droite = ProduitPolyMultiVar(tete(fb), second(fa));
  if (gauche == expErreur() || droite == expErreur()) return false;
  return polynomesIdentiques(gauche, droite);
}

bool Equiv(Alo* typeProbleme, Alo* a, Alo* b) {
  if (a == nullptr || b == nullptr || !a->EstExpression() || !b->EstExpression()) return false;
  bool preuve = typeProbleme == sym::TpbProuver;
  try {
    if (preuve) {
      if (!bienFormePreuve(a) || !bienFormePreuve(b)) return false;
      // The check above let through only `vrai`, `faux` and equalities, the shapes
      // `ValeurIdentite` accepts. Two false identities are equivalent: 1 = 2 and x = x + 1 both
      // give `faux`.
      return ValeurIdentite(a) == ValeurIdentite(b);
    }
    if (a->Statut() != sym::BienForme || b->Statut() != sym::BienForme) return false;
    bool booleenA = estBooleen(a), booleenB = estBooleen(b);
    // A Boolean is never equivalent to a non-Boolean; mixed pairs fall through to false.
    if (booleenA && booleenB) return equivalentsBooleens(SansEnveloppes(a), SansEnveloppes(b));
    if (!booleenA && !booleenB) return EquivalentsNumeriques(a, b);
    return false;
  } catch (const erreur_gene&) {
    return false;
  }
}

// In proof mode an identity that is out of the domain only because of its
// many variables counts as well formed.
Alo* StatutEnPreuve(Alo* e) {
  Alo* s = e->Statut();
  if (s != sym::BienForme && s != sym::hors_domaine) return s;
  return estIdentiteBienFormee(e) ? sym::BienForme : sym::hors_domaine;
}

bool EquivSubst(Alo* a, Alo* b) {
  return AuRenommagePres(a, b, [](Alo* x, Alo* y) { return Equiv(nullptr, x, y); });
}
