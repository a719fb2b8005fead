// The interpreter of the rule language: evaluation of terms in an
// environment, matching, rule conditions and conclusions, and the runs of
// methods (forward-chaining rule sets and rewriting systems).
//
// An environment is a list of bindings (variable value), the newest first.
// A variable is a symbol for which `estInconnue` holds (a name beginning
// with "?", or a one-letter name); it is looked up by its text, the first
// binding found winning. Every failure raises `erreur_gene` and ends the run
// that met it.
#pragma once

#include <unordered_set>

#include "alo.h"

struct EtatRaisonnement {
  int profondeur = 0;           // nested method runs under way
  int profondeurMaximale = 200; // beyond it a run raises instead of exhausting the stack
  long long debut = 0;          // start time stamp of the current top-level run (ms)
};
extern EtatRaisonnement etatRaisonnement;

// The bound on the cycles of a rule method and on the passes of a rewriting
// method.
constexpr int maximumCycles = 1000;

// ------------------------------------------------------------ environments
bool estVariable(Alo* x);
// Finds the binding of `v`; false when it is unbound.
bool chercherVariable(Alo* v, Alo* env, Alo*& valeur);
// The bound value; an unbound variable raises its text + " n'a pas été
// trouvé dans" + " : " + the environment.
Alo* valeurVariable(Alo* v, Alo* env);
// A new environment: (v x) in front of env.
Alo* lier(Alo* env, Alo* v, Alo* x);
// The term with its bound variables replaced (new lists; expressions through
// `Instancier`); unbound variables stay.
Alo* substituer(Alo* terme, Alo* env);

// -------------------------------------------------------------- evaluation
// Evaluates a term: a list headed by `Eval`/`nonEval`, a method call, a
// built-in call (when `avecAppels`), or a list of evaluated elements; an
// expression instanciated (and evaluated with `EvalExp` when `avecAppels`);
// a variable's value (an unbound "?" variable raises, an unbound one-letter
// name stays itself); any other atom itself.
Alo* evaluer(bool avecAppels, Alo* terme, Alo* env);

// Matches the pattern `p` against `v` under `env`: true with the extended
// environment in `resultat`, or false. A variable of the pattern binds (or
// must loosely equal its value); "(?a | ?r)" binds ?r to the rest of a list.
bool apparier(Alo* env, Alo* p, Alo* v, Alo*& resultat);

// ------------------------------------------------------- rules and methods
bool estMethode(Alo* x);
bool estRegle(Alo* x);
// The symbol is a declared property of the base.
bool estProprieteDeclaree(Alo* p);
bool estMultiValuee(Alo* p);

// The environments of `envs` that satisfy every condition, in turn.
Alo* appliquerConditions(Alo* conditions, Alo* envs);
// Applies the conclusions of the rule bound to `?Regle` in `env` (and, for
// a rewriting rule, its rewrite); gives the rule's result.
Alo* appliquerRegle(Alo* env);

// The rules that a method reaches, filtered by the learner-model key and the
// status, sorted by the method's `ordre`.
Alo* reglesDe(Alo* methode, Alo* cle, Alo* statutVoulu);
// ((pn an) ... (p1 a1) (?donnee a1) (?Methode m)).
Alo* environnementInitial(Alo* methode, Alo* arguments);
// The applicable instances of `regle` in a run of `methode` on
// `arguments`: the environments that satisfy its conditions (or its
// rewrite) and pass the applied-instances check.
Alo* instancesApplicables(Alo* methode, Alo* arguments, Alo* regle);

// Runs a method on its arguments (any mode); the depth counter goes up for
// the run and comes back after it.
Alo* appliquerMethode(Alo* methode, Alo* arguments);
// A top-level run: resets the depth counter and the start time; any error
// gives null.
Alo* appliquerMethodeRacine(Alo* methode, Alo* arguments);

// Rewriting (reecriture.cpp): the run of a method in mode `reecriture`, and
// one rewriting rule matched and applied on its own. The `reecriture` of a
// rule is an expression whose first argument is the left side and whose
// second, when it has one, is the right side (a rule without one rewrites
// to the error expression); anything else raises "régle " + the rule + " le
// champ réécriture n'est pas une expression" + " : " + its value.
Alo* appliquerMethodeReecriture(Alo* methode, Alo* arguments);
// The environments in which the rewrite of `regle` matches `donnee` (each
// binding `?position`), filtered by the rule's conditions: at every place,
// or with `premierePlace` only at the first place (in pre-order) where some
// remain. `sansCorrespondance` (with `premierePlace`) holds the nodes where
// the rule's left side matches nowhere, kept from one pass to the next.
Alo* apparierReecriture(Alo* methode, Alo* regle, Alo* env, Alo* donnee, bool premierePlace = false,
                        std::unordered_set<Alo*>* sansCorrespondance = nullptr);
// Applies one of those environments: the conclusions, then the right side
// put at `?position` of `?donnee`; gives the new data (the error expression
// on failure) and the environment with `?Source` and `?Resultat`.
Alo* appliquerReecriture(Alo* regle, Alo*& env);
// The conclusions of a rewriting rule before its rewrite (conclusions.cpp):
// they stop at the first that gives the error expression, which is the
// result; `env` comes back extended by their `soit`.
Alo* appliquerConclusionsSeules(Alo* regle, Alo*& env);
