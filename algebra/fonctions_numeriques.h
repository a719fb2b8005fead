// The built-ins on numbers by their names in the rule language: exact
// arithmetic, number forms, signs, sums, products and approximate values.
// Each takes the list of its evaluated arguments and gives a value; the
// tests give `vrai` or null.
#pragma once

#include <span>
#include <string>

#include "fonctions_nommees.h"

// In the order of the built-in library.
std::span<const FonctionNommee> fonctionsNumeriques();
// The built-in of that name (compared without regard to case), or null.
FonctionPredefinie fonctionNumerique(const std::string& nom);
