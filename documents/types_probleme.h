// The problem types and comparison modes that exercises and sections name.
//
// The problem types are the instances of the knowledge-base class
// `TypeProbleme`, known once the rule engine's files are loaded. Until then
// (and in a program that loads none) the types the checks know stand in for
// them, so that the windows and tools still offer a choice.
#pragma once

#include <string>
#include <vector>

#include "alo.h"

// The types the checks know, in their order: compute, expand, factorise,
// solve, prove, then the two transform kinds of sections.
std::vector<Alo*> typesProblemeConnus();
// The instances of `TypeProbleme` (symbols, in the order of its `instances`
// list); the known types when none is loaded.
std::vector<Alo*> typesProbleme();
// The types offered for a choice: `typesProbleme` without `TpbEnArbre` and
// `TpbEnUsuelle`.
std::vector<Alo*> typesProblemeOfferts();
// `x` is a symbol whose `sorteDe` is `TypeProbleme`; while no instance is
// loaded, one of the known types.
bool estTypeProbleme(Alo* x);

struct ModeComparaison {
  Alo* symbole;        // value of `comparaison`
  const char* cleTexte; // key of its label
  bool substitution;   // also up to a change of variable names
};
// `idem`, `=AC01`, `Equiv` and their `-subst` forms.
const std::vector<ModeComparaison>& modesComparaison();
// The mode of a `comparaison` value, or null.
const ModeComparaison* modeComparaison(Alo* valeur);
