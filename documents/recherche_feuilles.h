// Structural search over the expressions of a sheet: where a pattern
// matches, anywhere inside the expressions of exercises (`expression`) and
// sections (`ExprEleve`, `ExprProf`, `ExprSchema`, and the expressions of
// `texte`).
//
// The pattern is matched as the rule engine matches premises
// (`unification.h`): each of its variables stands for any sub-expression,
// the same variable for the same one; sums, products and connectives also
// match part of their arguments. Arguments are matched in order unless
// `commutatif` asks for every order of commutative arguments.
#pragma once

#include <string>
#include <vector>

#include "alo.h"

struct Correspondance {
  Alo* element = nullptr; // the exercise or section
  std::string numero;     // its row number in the problem list ("3", "2.1")
  // The property ("expression", "ExprEleve", "ExprProf", "ExprSchema"), or
  // "texte[k]" for the k-th expression (from 1) of the section's text.
  std::string champ;
  Alo* position = nullptr; // argument indices from that expression's root, then the multi-selection of a part match
  Alo* liaisons = nullptr; // the bindings of the pattern's variables, newest first
};

// Every match in the order of the rows, of the fields as listed above, and
// of the places in pre-order. Raises the kernel's error when a pattern
// would need too many trials (`etatUnification.limiteEssais`).
std::vector<Correspondance> ChercherDansFeuille(Alo* feuille, Alo* motif, bool commutatif);
