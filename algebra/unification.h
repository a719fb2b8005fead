// One-way matching of expression patterns: every way of binding the
// variables of a pattern to sub-expressions of an expression.
//
// A pattern is an expression; each of its variable leaves is a pattern
// variable, and the operator `~` stands for any operator marked
// `relationnel` (the operator matched is bound under the symbol `~`).
// Patterns and expressions are both read through their `parenthese`,
// `curseur` and `selection` wrappers.
//
// A substitution is a list of bindings (variable value), the newest first,
// each variable at most once; a variable is the symbol of the pattern's leaf
// and is looked up as the rule engine does, by its text. A value bound is
// the sub-expression itself (the same node) without its wrappers. Matching
// takes a list of substitutions (the caller's current ones; `(())` for
// none) and gives the list of its refinements, one per way of matching, in
// the order they are found; the empty list is failure.
//
// Commutative operators are matched in every assignment of the pattern's
// arguments to the expression's arguments (each assignment once, even when
// two of them give the same bindings), unless `ordonne` asks for the order
// as written. The assignment search drops early every pattern argument that
// cannot match a given argument, and every partial assignment after which
// the remaining pattern arguments cannot all find distinct arguments.
// One call (with all the matching it does inside) tries at most
// `etatUnification.limiteEssais` pattern arguments against arguments; past
// that it raises "unifier, trop de combinaisons à essayer : " + the pattern
// argument being tried. Two million trials take about a second.
#pragma once

#include <functional>
#include <span>
#include <unordered_set>

#include "alo.h"
#include "fonctions_nommees.h"

struct EtatUnification {
  long limiteEssais = 2000000; // trials allowed in one outermost call
  long essais = 0;             // tried during the current outermost call
  int profondeur = 0;          // calls in progress
};
extern EtatUnification etatUnification;

// e against the pattern under each substitution of S:
// - a variable pattern binds e where the variable is unbound, keeps the
//   substitutions that bind it to e and drops the others;
// - any other leaf, and a digit string, matches only the same node;
// - otherwise the operators must be the same (or `~` against a relational
//   operator) and the numbers of arguments equal; the arguments are matched
//   in order when the operator is not `commutatif` or `ordonne` is set,
//   else with `UnifierCommutListe`.
Alo* Unifier(Alo* S, Alo* e, Alo* motif, bool ordonne);

// The patterns of the list M against distinct expressions of the list E, in
// every assignment: the first pattern against each expression in turn, the
// remaining patterns against the remaining expressions; the results of all
// the assignments concatenated. Expressions left over when E is the longer
// list stay unused; a pattern left over fails. Writes "unif,
// unifierCommutListe, Sortie, le=#, lp=#, lsubst=#" to the kernel trace when
// one is installed.
Alo* UnifierCommutListe(Alo* S, Alo* E, Alo* M);

// As `Unifier` at the top, and also:
// - a node with more arguments than the pattern is matched in part when its
//   operator is `associatif` and `commutatif` and `partiel` is set: the
//   pattern's arguments against distinct arguments of e, in any order, or
//   as a subsequence when `ordonne` is set; the other arguments stay out;
// - when `variablePosition` is not null, `position` (the position of e, a
//   list of argument indices) is bound under it in every result (replacing
//   an earlier binding), followed after a part match by the multi-selection
//   (m i1 ... ik) of the arguments taken, in increasing order. When e was
//   given inside wrappers, that position leads through them to the node
//   whose arguments were taken.
// Raises "unifierParmi1, l'argument n'est pas une expression : " + e.
Alo* UnifierParmi1(Alo* S, Alo* e, Alo* motif, bool ordonne, Alo* position, Alo* variablePosition,
                   bool partiel = true);

// `UnifierParmi1` at e (unless e is a wrapper, whose argument is tried in
// its place) and at every sub-expression, in pre-order, with the positions
// extended from `position`; numbers (integers, digit strings, `Dec` numbers
// and their opposites) and leaves are not entered. A `curseur` wrapper at
// the root takes no step, as positions read it. The results of every place
// concatenated. Raises "unifierDans1, l'argument n'est pas une expression
// : " + e.
Alo* UnifierDans1(Alo* S, Alo* e, Alo* motif, Alo* position, bool ordonne, Alo* variablePosition,
                  bool partiel = true);

// The first place of `UnifierDans1` (from the root, in the same order) whose
// results `filtre` keeps: `filtre` gets the results of each place in turn
// and gives those it keeps (null for none); the search stops at the first
// place where it keeps some, and gives them. The rewriting methods of the
// rule engine use it to find the first match that their conditions accept
// without enumerating every other. `sansCorrespondance`, when given, holds
// nodes in whose tree the pattern matches nowhere (under the bindings of S,
// which the caller keeps the same): they are skipped, and every tree
// searched without a match is added, so that the search of a rewritten
// expression does not walk again the parts that did not change.
Alo* UnifierDans1Premier(Alo* S, Alo* e, Alo* motif, bool ordonne, Alo* variablePosition, bool partiel,
                         const std::function<Alo*(Alo*)>& filtre,
                         std::unordered_set<Alo*>* sansCorrespondance = nullptr);
// The position variable of a variable: "?#" put in front of a one-character
// name, "#" after the first character of a longer one (?x gives ?#x, x
// gives ?#x). Raises "insereDieze, n'est pas un symbole : " + the value.
Alo* insereDieze(Alo* symbole);

// The list (n a) of the integers with x = n·a², a as large as possible, for
// an entier basique x (read through wrappers); n is negative when x is, and
// has no value (the error value) when the table of primes runs out before
// the search ends. Cached on x as its property `pseudoCarre`. Raises
// "PseudoCarreEntier, n'est pas un entier basique : " + x.
Alo* DecompositionPseudoCarre(Alo* x);

// The unifier (?x PseudoCarreEntier ?n ?a) with the calling convention of
// the rule language: takes (env x n a) and gives the list of the one
// environment env with n and a bound to the decomposition of x. A variable
// (`estInconnue`) is bound; a value must equal its part of the
// decomposition, else the result is null.
Alo* PseudoCarreEntier(Alo* appel);

// The unifiers above by their names in the rule language.
std::span<const FonctionNommee> fonctionsUnification();
