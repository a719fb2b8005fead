// Helpers of the algebra tests: reading texts, writing trees.
#pragma once

#include <string>

#include "arbre_texte.h"
#include "expression.h"
#include "imprimeur.h"
#include "lecteur.h"
#include "operateurs.h"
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

// An operator of a test, defined for the life of the guard: the operator
// table (and the function given to the name) is as before afterwards, so
// that the tests run in any order and again.
class OperateurDeTest {
public:
  explicit OperateurDeTest(const std::string& description) : nom(DefinirOperateur(lireTexte(description))) {}
  ~OperateurDeTest() {
    RetirerOperateur(nom);
    static_cast<alo::symbole*>(nom)->fonction = nullptr;
  }
  OperateurDeTest(const OperateurDeTest&) = delete;
  OperateurDeTest& operator=(const OperateurDeTest&) = delete;
  Alo* const nom;
};
