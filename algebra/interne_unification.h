// Pieces of the matching shared by its files: substitutions, the count of
// trials and the search of assignments of pattern arguments.
#pragma once

#include <functional>
#include <vector>

#include "liste.h"

// The binding (variable value) of a substitution whose variable has the
// text of `variable` (the same symbol, or a key of the same lower-cased
// text); null when there is none.
Alo* liaisonDans(Alo* substitution, Alo* variable);
// Each substitution of S with `variable` bound to `valeur`: the binding is
// added where the variable is unbound; a substitution that binds it to the
// same value (wrappers aside) is kept, one that binds it to another is
// dropped.
Alo* lierDansChacune(Alo* S, Alo* variable, Alo* valeur);

// Marks the outermost call of the matching: the count of trials starts
// again with it.
class AppelUnification {
public:
  AppelUnification();
  ~AppelUnification();
  AppelUnification(const AppelUnification&) = delete;
  AppelUnification& operator=(const AppelUnification&) = delete;
};
// One more pattern argument tried against an argument; raises past the
// limit.
void compterEssai(Alo* motif);

// `Unifier` and `UnifierCommutListe` inside a call already counted.
Alo* unifier(Alo* S, Alo* e, Alo* motif, bool ordonne);
Alo* unifierCommutListe(Alo* S, Alo* E, Alo* M);

// Every assignment of the patterns to distinct expressions (in increasing
// order of the expressions when `enSousSuite` is set, the arguments inside
// then matched in order too) under which each pattern matches its
// expression, in the order of `UnifierCommutListe`:
// `recevoir` gets the substitutions of the assignment and, for each
// pattern, the index of its expression.
using ReceveurAffectation = std::function<void(Alo* S, const std::vector<int>& indices)>;
void chercherAffectations(Alo* S, const std::vector<Alo*>& expressions, const std::vector<Alo*>& motifs,
                          bool enSousSuite, const ReceveurAffectation& recevoir);
