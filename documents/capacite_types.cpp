// The problem-type check of `verification_feuille.h`.
#include "atomes.h"
#include "equivalence.h"
#include "expression.h"
#include "liste.h"
#include "nombres.h"
#include "objet.h"
#include "polynomes.h"
#include "rapports.h"
#include "symboles_noyau.h"
#include "symboles_predefinis.h"
#include "verification_feuille.h"

namespace {

// Beyond these the pupil's solver gives up (the degrees of Ferrari's
// method, the size of its linear systems).
constexpr int32_t degreMaximum = 4;
// Inclusive: a system of 10 unknowns is accepted, one of 11 is refused.
constexpr int32_t inconnuesMaximum = 10;

Capacite acceptee() { return {true, nullptr}; }
Capacite refusee(Alo* message) { return {false, message}; }
Capacite refuseeAvec(const char* cle, Alo* valeur) { return refusee(messageAvec(cle, liste1(valeur))); }
Capacite refuseeSimple(const char* cle) { return refusee(messageSimple(cle)); }

// The numerator's formal degree when the denominator's is 0; -1 when there
// is none.
int32_t degrePolynomial(Alo* e) {
  if (estEntier(e)) return 0;
  Alo* d = DegreFormelFrac(e);
  // The list holds the numerator's degree, then the denominator's: (3 0) gives 3, (3 1) gives -1.
  // A result of any other shape also gives -1.
  if (!estListe(d) || !estEntier(tete(d)) || !estEntier(second(d))) return -1;
  return valeurEntiere(second(d)) == 0 ? valeurEntiere(tete(d)) : -1;
}

bool estRelation(Alo* operateur) { return get_prop(operateur, sym::relationnel) == sym::vrai; }

Capacite pourResoudre(Alo* e) {
  if (e->TypeValeur() != type::booleen) return refuseeSimple("ResoudreDemandeBooleen");
  Alo* o = e->Operateur();
  // Several variables are accepted only as a linear system, so the degree limits below concern the
  // other expressions.
  if (e->Variable() == type::multiVar) {
    if (!EstSystemeLineaire(e)) return refuseeSimple("ResoudreMuliVarDemandeSysLin");
    if (longueur(e->Variables()) > inconnuesMaximum)
      return refuseeAvec("SystMultiMaxInconnues", entier(inconnuesMaximum));
    return acceptee();
  }
  int32_t d = degrePolynomial(e);
  // Must come before the degree limits: -1 is not greater than 4, so a relation without a
  // polynomial degree would pass them.
  if (estRelation(o) && d < 0) return refusee(chaineVide());
  if (o == op::egal)
    return d > degreMaximum ? refuseeAvec("EquaMonoMaxDg", entier(degreMaximum)) : acceptee();
  if (estRelation(o))
    return d > degreMaximum ? refuseeAvec("InequaMonoMaxDg", entier(degreMaximum)) : acceptee();
  if (o == op::et || o == op::ou || o == op::non) {
    Capacite c = acceptee();
    // Goes back through `VerifierCapacite`, so each argument examined has its own status and type
    // checked. The loop stops at the first refusal, whose message becomes that of the whole
    // expression.
    for (Alo* l = e->Arguments(); estListe(l) && c.acceptee; l = reste(l))
      c = VerifierCapacite(tete(l), sym::TpbResoudre);
    return c;
  }
  return acceptee();
}

Capacite selonLeType(Alo* e, Alo* type) {
  // Solving and proving are settled before the boolean test below, which would otherwise refuse
  // the equations they need.
  if (type == sym::TpbResoudre) return pourResoudre(e);
  if (type == sym::TpbProuver)
    return e->Operateur() == op::egal ? acceptee() : refuseeSimple("ProuverDemandeEgalite");
  if (e->TypeValeur() == type::booleen) return refuseeSimple("PasResoudreDemandePasBooleen");
  int32_t d = degrePolynomial(e);
  int n = longueur(e->Variables());
  if (type == sym::TpbDevelopper) return d >= 0 ? acceptee() : refuseeSimple("DevSurPoly");
  // One variable is accepted at any polynomial degree, two variables up to degree 2, three or more
  // not at all: with two variables, degree 2 passes and degree 3 is refused.
  if (type == sym::TpbFactoriser)
    return d < 0 || (n == 2 && d > 2) || n > 2 ? refuseeSimple("FactoSurPoly1var") : acceptee();
  if (type == sym::TpbCalculer) return n > 0 ? refuseeSimple("CalculMaxi0Var") : acceptee();
  if (type == sym::TpbEnArbre || type == sym::TpbEnUsuelle) return acceptee();
  return refuseeSimple("TypePBinconnu");
}

} // namespace

Capacite VerifierCapacite(Alo* expression, Alo* typeProbleme) {
  if (!estExpression(expression)) return refuseeAvec("ExpPasbienformee", expression);
  Alo* statut = typeProbleme == sym::TpbProuver ? StatutEnPreuve(expression) : expression->Statut();
  // An expression out of its domain goes on for now, so that a refusal due to the problem type is
  // reported first; it is refused after that check if the type suits it.
  if (statut != sym::BienForme && statut != sym::hors_domaine)
    return refuseeAvec("ExpPasbienformee", expression);
  // The type is judged without the envelopes, while the messages of this method name the
  // expression as it was given.
  Capacite c = selonLeType(SansEnveloppes(expression), typeProbleme);
  if (c.acceptee && statut == sym::hors_domaine) return refuseeAvec("ExpHorsDomaine", expression);
  return c;
}
