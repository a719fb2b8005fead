/*
 * Reads and writes preference variables as properties of one shared object. Names are interned
 * first, so the symbol form and the text form of a call reach the same property.
 */
#include "preferences.h"

#include "objet.h"
#include "symbole.h"

EtatPreferences etatPreferences;

Alo* LirePreference(Alo* variable) {
  if (etatPreferences.objet == nullptr) return nullptr;
  return get_prop(etatPreferences.objet, variable);
}

Alo* LirePreference(const std::string& variable) { return LirePreference(symbole(variable)); }

void EcrirePreference(Alo* variable, Alo* valeur) {
  if (etatPreferences.objet == nullptr) return;
  put_prop(etatPreferences.objet, valeur, variable);
}

void EcrirePreference(const std::string& variable, Alo* valeur) {
  EcrirePreference(symbole(variable), valeur);
}

bool preferenceVaut(const std::string& variable, const std::string& valeur) {
  Alo* v = LirePreference(variable);
  // An unset variable fails the first test, so it does not match the null symbol of a blank
  // `valeur`.
  return estSymbole(v) && v == symbole(valeur);
}
