// Helpers of the box tests: a measured box tree of an expression text,
// released at the end of the test.
#pragma once

#include <memory>
#include <string>

#include "boites.h"
#include "construction.h"
#include "parseur.h"
#include "rendu.h"

struct LibererArbre {
  void operator()(TBoite* b) const { LibererBoites(b); }
};
using ArbreBoites = std::unique_ptr<TBoite, LibererArbre>;

inline ArbreBoites boitesDe(const std::string& texte, int taille = tailleParDefaut, bool arbre = false) {
  TBoite* b = ConstruireBoiteExpression(ExpressionDeTexte(texte, false), taille, arbre);
  Mesurer(b);
  return ArbreBoites(b);
}

inline TBoites* conteneur(TBoite* b) { return dynamic_cast<TBoites*>(b); }
inline TBoite* fille(TBoite* b, int rang) { return conteneur(b)->Fille(rang); }
inline PointToile place(TBoite* b, int rang) { return conteneur(b)->Places()[rang]; }
