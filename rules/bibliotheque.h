// The built-in functions of the rule language. Each is a symbol whose
// `fonction` slot holds the host function (it takes the list of its
// evaluated arguments) and whose `comFonction` holds its one-line
// description (`definirFonction`, symbole.h).
#pragma once

#include <span>

#include "symbole.h"

// Where the computation of a registered name comes from.
enum class Origine {
  moteur, // a function of the rule engine (the `fonction` of the row)
  noyau,  // found by name in the tables of built-ins the kernel offers
  aVenir  // not built yet: raises "<nom>, fonction non disponible"
};

struct FonctionMoteur {
  const char* nom;
  Origine origine;
  FonctionPredefinie fonction;
  const char* description;
};

// The registry, every name in registration order.
std::span<const FonctionMoteur> registreFonctions();

// Registers every built-in of the engine, in the order of the registry
// (start-up step 9, once: a second registration of a name raises "fonction
// définie 2 fois"). A name of the kernel missing from its tables is fatal.
void enregistrerFonctionsPredefinies();

// ------------------------------------------- the engine's own (fonctions_moteur.cpp)
Alo* fonctionHalt(Alo* arguments);      // raises "termine"
Alo* fonctionPermanent(Alo* arguments); // makes its first argument permanent; vrai
Alo* fonctionVrai(Alo* arguments);      // the console and window entries that do nothing
Alo* fonctionNulle(Alo* arguments);     // `lire`
Alo* fonctionNouvelleInstance(Alo* arguments);
Alo* fonctionNouvelleInstanceNommee(Alo* arguments);
Alo* fonctionConcatSymboles(Alo* arguments);
Alo* fonctionConcatSymbolesCroissants(Alo* arguments);
Alo* fonctionEnChaine(Alo* arguments);
Alo* fonctionSubstituerAvecContraintes(Alo* arguments);

// --------------------------------- rule applicability (fonctions_regles.cpp)
Alo* fonctionUneApplicabiliteRegle(Alo* arguments);
Alo* fonctionLesApplicabilitesRegle(Alo* arguments);
Alo* fonctionAppliquerRegle(Alo* arguments);
Alo* fonctionPremiereRegleApplicable(Alo* arguments);
Alo* fonctionLesReglesApplicables(Alo* arguments);
Alo* fonctionApplicationsDesRegles(Alo* arguments);
Alo* fonctionRegleApplicableContient(Alo* arguments); // a unifier: (env ra v)
Alo* fonctionAppliquerMethodeSurListe(Alo* arguments);

// ---------------- lists, order, properties and files (fonctions_magasin.cpp)
Alo* fonctionAffecte(Alo* arguments);
Alo* fonctionPutProp(Alo* arguments);
Alo* fonctionLireFichier(Alo* arguments);
Alo* fonctionEcrireFichier(Alo* arguments);
Alo* fonctionAjouterFichier(Alo* arguments);
Alo* fonctionInferieur(Alo* arguments);
Alo* fonctionInferieurOuEgal(Alo* arguments);
Alo* fonctionSuperieur(Alo* arguments);
Alo* fonctionSuperieurOuEgal(Alo* arguments);
Alo* fonctionEstListe(Alo* arguments);
Alo* fonctionEstListeNonVide(Alo* arguments);
Alo* fonctionCons(Alo* arguments);
Alo* fonctionPremier(Alo* arguments);
Alo* fonctionEnListe(Alo* arguments);
Alo* fonctionDeuxieme(Alo* arguments);
Alo* fonctionSuite(Alo* arguments);
Alo* fonctionAppartient(Alo* arguments);
Alo* fonctionLongueur(Alo* arguments);
Alo* fonctionListeCroissante(Alo* arguments);

// -------------------- kernel operations without a table (fonctions_algebre.cpp)
Alo* fonctionDegreFormel(Alo* arguments);
Alo* fonctionEquivalents(Alo* arguments);
Alo* fonctionCoefProportionnalite(Alo* arguments);
Alo* fonctionCoefProportionnaliteEntier(Alo* arguments);
Alo* fonctionProportionnel(Alo* arguments);
Alo* fonctionEstEquationResolue(Alo* arguments);
Alo* fonctionEstExpressionVide(Alo* arguments);
Alo* fonctionBienFormee(Alo* arguments);
Alo* fonctionEquiv(Alo* arguments);
Alo* fonctionEquivSubst(Alo* arguments);
Alo* fonctionRacinePolyMonovarDegre1(Alo* arguments);

// --------------------------- the expression window (fonctions_fenetre.cpp)
Alo* fonctionExpressionDeLaPremiereEtape(Alo* arguments);
Alo* fonctionExpressionDeLaDeuxiemeEtape(Alo* arguments);
Alo* fonctionSetPremiereEtape(Alo* arguments);
Alo* fonctionAfficherBandeau(Alo* arguments);
Alo* fonctionCacherBandeau(Alo* arguments);
Alo* fonctionInformation(Alo* arguments);
Alo* fonctionAfficherTypeProbleme(Alo* arguments);
Alo* fonctionTerminerExercice(Alo* arguments);
