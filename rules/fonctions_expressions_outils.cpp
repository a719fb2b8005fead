// Small pieces shared by the expression built-ins.
#include "expression.h"
#include "fonctions_expressions.h"
#include "liste.h"
#include "nombres.h"
#include "objet.h"
#include "symboles_noyau.h"
#include "symboles_predefinis.h"

Alo* verite(bool b) { return b ? sym::vrai : nullptr; }

bool estExpr(Alo* x) { return estEntier(x) || estNoeud(x); }

Alo* expressionOuPremier(Alo* x) { return estListe(x) ? tete(x) : x; }

// Null and foreign values also count as having no variable, so a caller that needs an expression
// must test estExpr too.
bool sansVariable(Alo* x) { return !estNoeud(x) || x->Variable() == nullptr; }

// Checks estExpr first, so it may be called on any value.
bool aOperateur(Alo* x, Alo* o) { return estExpr(x) && !estFeuille(x) && x->Operateur() == o; }

bool operateurA(Alo* o, Alo* propriete) { return o != nullptr && get_prop(o, propriete) == sym::vrai; }
