// The problem types that exercises and sections name (the one place that
// tells them).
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
