// Equivalence of expressions, equations, inequations and linear systems,
// decided numerically over polynomials with extended real coefficients.
#pragma once

#include "alo.h"

// The solution set (a set of reals) of a Boolean expression in at most one
// variable, or the error expression; cached on the node.
Alo* SolutionUIntervalle(Alo* e);
// The canonical form of a linear equation: `vrai`, `faux`, or the linear
// polynomial equated to zero; the error expression otherwise. Cached.
Alo* FormeCanoRelationLineaire(Alo* e);
// A linear equation, or a conjunction of linear equations and Booleans
// without variable.
bool EstSystemeLineaire(Alo* e);
// `vrai`, `faux`, the reduced list of linear polynomials, or the error
// expression. Cached.
Alo* FormeCanoSystEqLineaire(Alo* e);
// Gauss-Jordan reduction of a list of linear polynomials (each equated to
// zero): the reduced rows, `faux` when they contradict each other, the error
// expression beyond 10 equations or 10 variables.
Alo* ResolutionSystEqLineaire(Alo* equations);
// `vrai` or `faux` for an equality read as an identity; raises for anything
// else.
Alo* ValeurIdentite(Alo* e);
// The two expressions denote the same function of their variables.
bool EquivalentsNumeriques(Alo* a, Alo* b);
// The status of `e` in proof mode: `BienForme` and `hors_domaine` become
// `BienForme` for `vrai`, `faux` and an equality whose two sides are
// well-formed non-Booleans (parentheses looked through), `hors_domaine` for
// anything else; the other statuses stay.
Alo* StatutEnPreuve(Alo* e);
// `typeProbleme` `TpbProuver` selects proof mode.
bool Equiv(Alo* typeProbleme, Alo* a, Alo* b);
// `Equiv` (outside proof mode) up to a renaming of the variables.
bool EquivSubst(Alo* a, Alo* b);
