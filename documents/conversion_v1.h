// The conversion of the items of first-version sheets (header version 1 or
// less) to the present model.
//
//   {[Type ExerciceFormel] ...}            the exercise, `Type` `exercice`
//   {[Type Modelisation] [titre] [MotsCles] [texte] [consigne1] [expression]
//    [comparaison] [consigne2] [TypeProbleme]}
//       a problem: section "1." (texte and consigne1 joined by two line
//       breaks, ExprProf = expression, comparaison), and with consigne2 and
//       TypeProbleme a section "2." (texte = consigne2, TypeProbleme,
//       RecopieReponsePrecedente oui)
//   any other item                         a problem whose `Exercices` become
//       its `Sections`, each section converted (titre, ExprReponse,
//       ExprBrouillon, ConsigneBrouillon, TitreReponse to the present names)
//
// A property that "takes" the value of another keeps its own value when the
// other is absent, so that converting items that are already in the present
// form loses nothing they hold.
#pragma once

#include "alo.h"

// Converts the list in place (a `Modelisation` item is replaced in its
// cell). Raises on the first element that is not an object, on sections
// that are not a list of objects, and on texts that cannot be converted;
// the items before it stay converted.
void convertirItemsV1(Alo* items);
// The same, catching the error: true unless an error was raised.
bool ConvertirFeuilleV1(Alo* items);
