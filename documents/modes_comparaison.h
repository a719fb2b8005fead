// The comparison modes that sections name (`comparaison`): how the pupil's
// answer is compared with the expected one.
#pragma once

#include <vector>

#include "alo.h"

struct ModeComparaison {
  Alo* symbole;        // value of `comparaison`
  const char* cleTexte; // key of its label
  bool substitution;   // also up to a change of variable names
};
// `idem`, `=AC01`, `Equiv` and their `-subst` forms.
const std::vector<ModeComparaison>& modesComparaison();
// The mode of a `comparaison` value, or null.
const ModeComparaison* modeComparaison(Alo* valeur);
