// The process-wide preference object: an object whose properties are the
// preference variables that typing and display read. Nothing in this
// program fills it, so it stays absent and every variable reads as unset;
// each reader then does what it does without a preference.
//
//   variable                        value that changes behaviour
//   FrappeParentheses               Equilibree: "(" types "(?)"
//   FrappeFraction                  Prefixee: "/" types "{?/?}"
//   PositionIncitationCommentaire   NullePart, Partout...: where the invitation to
//                                   comment steps is shown
#pragma once

#include <string>

#include "alo.h"

struct EtatPreferences {
  Alo* objet = nullptr; // the preference object, absent until something makes one
};
extern EtatPreferences etatPreferences;

// The value of a variable (a symbol or its name); null when it is unset or
// the object is absent.
Alo* LirePreference(Alo* variable);
Alo* LirePreference(const std::string& variable);
// Sets the variable on the preference object; does nothing when it is
// absent.
void EcrirePreference(Alo* variable, Alo* valeur);
void EcrirePreference(const std::string& variable, Alo* valeur);

// The variable holds that symbol (`Equilibree`, `Prefixee`...).
bool preferenceVaut(const std::string& variable, const std::string& valeur);
