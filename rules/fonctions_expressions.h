// The expression built-ins of the rule language: accessors, unifiers,
// terms of sums, products and quotients, builders, positions, unit
// monomials and combinations of relations over one variable.
//
// The accessors meant as if-needed properties take the expression itself;
// the others take the list of their evaluated arguments (several also take
// the expression itself and then read it as their only argument). A unifier
// takes (env x a1 a2 ...) and gives the list of the environments it makes,
// each new binding put in front of env; null means no match. Faults raise
// `erreur_gene` with the built-in's own message; what is not an expression
// gives the value each one documents, never a crash.
#pragma once

#include "alo.h"

// Shared pieces (fonctions_expressions_outils.cpp).
// `vrai` or null.
Alo* verite(bool b);
// An integer or an expression node.
bool estExpr(Alo* x);
// The expression itself, or the first element of a list (both forms).
Alo* expressionOuPremier(Alo* x);
// `x` has no variable.
bool sansVariable(Alo* x);
bool aOperateur(Alo* x, Alo* o);
// The operator has the property set to `vrai`.
bool operateurA(Alo* o, Alo* propriete);

// ------------------------------------ accessors (fonctions_expressions_accesseurs.cpp)
Alo* fonctionAPourOperateur(Alo* e);
Alo* fonctionAPourOperInfos(Alo* e);
Alo* fonctionAPourOperateurRelationnel(Alo* e);
Alo* fonctionAUneVariable(Alo* e);
Alo* fonctionADesVariables(Alo* e);
Alo* fonctionNbVariables(Alo* e);
Alo* fonctionListeArguments(Alo* e);
Alo* fonctionNbArguments(Alo* e);
Alo* fonctionAPourFacteur(Alo* e);
Alo* fonctionAPourFacteurCommun(Alo* e);
Alo* fonctionAPourFacteurPartiel(Alo* e);
Alo* fonctionEstExpression(Alo* a);
Alo* fonctionEstVariable(Alo* a);
Alo* fonctionEstBooleen(Alo* a);
Alo* fonctionEstNumerique(Alo* a);
Alo* fonctionTypeExp(Alo* a);
Alo* fonctionTypeNb(Alo* a);
Alo* fonctionNbOccurrences(Alo* a);

// ------------------------- enumeration unifiers (fonctions_expressions_unificateurs.cpp)
Alo* fonctionSousExpression(Alo* appel);
Alo* fonctionSousExpressionRelation(Alo* appel);
Alo* fonctionArgument(Alo* appel);
Alo* fonctionArgumentDirect(Alo* appel);
Alo* fonctionArgument1(Alo* appel);
Alo* fonctionArgument2(Alo* appel);

// -------------------- coefficient and body (fonctions_expressions_coefficients.cpp)
Alo* fonctionCoefPlusOuMoinsCorps(Alo* appel);
Alo* fonctionCoefEntierCorps(Alo* appel);
Alo* fonctionVraiCoefEntierCorps(Alo* appel);
Alo* fonctionCoefRationnelCorps(Alo* appel);
Alo* fonctionVraiCoefRationnelCorps(Alo* appel);
Alo* fonctionCoefEtCorps(Alo* appel);
Alo* fonctionNFactorise(Alo* a);

// -------------------------- builders and positions (fonctions_expressions_constructeurs.cpp)
Alo* fonctionExpression(Alo* a);
Alo* fonctionExpressBinSelonCetOrdre(Alo* a);
Alo* fonctionFactoriseDansSomme(Alo* a);
Alo* fonctionSubstituerExp(Alo* a);
Alo* fonctionDistribuerGaucheSurListe(Alo* a);
Alo* fonctionDistribuerDroiteSurListe(Alo* a);
Alo* fonctionDistribuerListeSurListe(Alo* a);
Alo* fonctionAppliquerUnaireSurListe(Alo* a);
Alo* fonctionSupprimerArgument(Alo* a);
Alo* fonctionRemplacerSousExpression(Alo* a);
Alo* fonctionPPPE(Alo* a);
Alo* fonctionConcatenePosition(Alo* a);
Alo* fonctionConcateneNotions(Alo* a);
Alo* fonctionOrientationHor(Alo* a);

// ---------------------- terms of sums and quotients (fonctions_expressions_termes.cpp)
Alo* fonctionListeTermesAdditifs(Alo* a);
Alo* fonctionSupprimeTermeAdditif(Alo* a);
Alo* fonctionListeTermesAuNumerateur(Alo* a);
Alo* fonctionListeTermesAuDenominateur(Alo* a);
Alo* fonctionAjouteAuNumerateur(Alo* a);
Alo* fonctionAjouteAuDenominateur(Alo* a);
Alo* fonctionSupprimeAuNumerateur(Alo* a);
Alo* fonctionSupprimeAuDenominateur(Alo* a);
Alo* fonctionMultiDifference(Alo* a);
Alo* fonctionIntersectionListesExpr(Alo* a);
Alo* fonctionInclusMultiEnsemble(Alo* a);

// ------------- unit monomials, divisibility, degree (fonctions_expressions_monomes.cpp)
Alo* fonctionMonomeUnitaire(Alo* a);
Alo* fonctionMultiEnsMonomesUnitaires(Alo* a);
Alo* fonctionNEstPasDivisiblePar(Alo* a);
Alo* fonctionNEstPasUnCarreParfait(Alo* a);
Alo* fonctionDegre1(Alo* a);

// ------------------- combinations of relations (fonctions_expressions_relations.cpp)
Alo* fonctionEstCombinaisonRelationVarCteMonoVar(Alo* a);
Alo* fonctionCombinaisonCanoniqueRelationVarCteMonoVar(Alo* a);
Alo* fonctionComplexiteCombinaisonRelationVarCteMonoVar(Alo* a);
