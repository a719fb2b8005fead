// Helpers of the algebra tests: reading texts, writing trees.
#pragma once

#include <string>

#include "arbre_texte.h"
#include "expression.h"
#include "imprimeur.h"
#include "outils_test.h"
#include "parseur.h"
#include "symboles_noyau.h"

inline Alo* lit(const std::string& texte) { return ExpressionDeTexte(texte, false); }
inline std::string arbre(const std::string& texte) { return texteArbre(lit(texte)); }
inline Alo* V(const std::string& nom) { return CreerVariable(nom); }
inline Alo* N(Alo* o, std::initializer_list<Alo*> args, bool dev = false) {
  return CreerExpression(o, nullptr, L(args), dev);
}
inline std::string statut(Alo* e) { return texte(e->Statut()); }
