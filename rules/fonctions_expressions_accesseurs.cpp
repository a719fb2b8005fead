// Accessors of expressions: operator, variables, arguments, factors, types
// and the counting of occurrences.
#include "erreurs.h"
#include "expression.h"
#include "fonctions_expressions.h"
#include "liste.h"
#include "nombres.h"
#include "objet.h"
#include "polynomes.h"
#include "symboles_noyau.h"
#include "symboles_predefinis.h"

namespace {

// Matches are found by address, so only the very object x counts, not a separate look-alike. The
// descent adds up the arguments: looking for a in a+b*a gives 1 for the first term and 0+1 for the
// product, so 2.
int occurrences(Alo* x, Alo* e) {
  if (e == x) return 1;
  // A Dec node can match as a whole on the line above, but its arguments are not searched;
  // integers and leaves end the descent as well.
  if (!estNoeud(e) || estFeuille(e) || e->Operateur() == op::Dec) return 0;
  int n = 0;
  for (Alo* a = e->Arguments(); estListe(a); a = reste(a)) n += occurrences(x, tete(a));
  return n;
}

} // namespace

Alo* fonctionAPourOperateur(Alo* e) {
  if (!estExpr(e)) erreurClasse("Operateur", e);
  return e->Operateur();
}

Alo* fonctionAPourOperInfos(Alo* e) {
  if (!estExpr(e)) erreurClasse("OperInfos", e);
  return e->OperInfos();
}

Alo* fonctionAPourOperateurRelationnel(Alo* e) {
  if (!estExpr(e)) erreurClasse("Operateur", e);
  Alo* o = e->Operateur();
  // An expression whose operator is not relational gives null; the fault is kept for what is not
  // an expression.
  return operateurA(o, sym::relationnel) ? o : nullptr;
}

Alo* fonctionAUneVariable(Alo* e) {
  if (!estNoeud(e)) return nullptr;
  Alo* v = e->Variable();
  // Variable() answers with the marker multiVar instead of a variable when there are several, so
  // null here covers both none and several.
  return v == type::multiVar ? nullptr : v;
}

Alo* fonctionADesVariables(Alo* e) { return estNoeud(e) ? e->Variables() : nullptr; }

// An integer gives null here, not 0, because only nodes are asked for their variables.
Alo* fonctionNbVariables(Alo* e) { return estNoeud(e) ? entier(longueur(e->Variables())) : nullptr; }

Alo* fonctionListeArguments(Alo* e) { return estExpr(e) ? e->Arguments() : nullptr; }

Alo* fonctionNbArguments(Alo* e) {
  if (!estExpr(e)) erreurAvecValeur("NbArguments sur", e);
  return entier(NbArgs(e));
}

// The kernel caches the factor lists on the node (`rien` when there is
// none, read back as null).
Alo* fonctionAPourFacteur(Alo* e) { return estNoeud(e) ? Facteurs(e) : nullptr; }
Alo* fonctionAPourFacteurCommun(Alo* e) { return estNoeud(e) ? FacteursCommuns(e) : nullptr; }
Alo* fonctionAPourFacteurPartiel(Alo* e) { return estNoeud(e) ? FacteursPartiels(e) : nullptr; }

Alo* fonctionEstExpression(Alo* a) { return verite(estExpr(tete(a))); }

Alo* fonctionEstVariable(Alo* a) {
  Alo* e = expressionOuPremier(a);
  return verite(estNoeud(e) && e->Operateur() == op::var);
}

Alo* fonctionEstBooleen(Alo* a) {
  Alo* e = expressionOuPremier(a);
  return verite(estExpr(e) && e->TypeValeur() == type::booleen);
}

Alo* fonctionEstNumerique(Alo* a) {
  Alo* e = expressionOuPremier(a);
  return verite(estExpr(e) && sansVariable(e));
}

Alo* fonctionTypeExp(Alo* a) {
  Alo* e = expressionOuPremier(a);
  return estExpr(e) ? e->TypeValeur() : nullptr;
}

Alo* fonctionTypeNb(Alo* a) {
  Alo* e = expressionOuPremier(a);
  // Stricter than fonctionTypeExp: as soon as a variable occurs the answer is null.
  return estExpr(e) && sansVariable(e) ? e->TypeValeur() : nullptr;
}

// The expression looked for comes first, the one searched second.
Alo* fonctionNbOccurrences(Alo* a) { return entier(occurrences(tete(a), second(a))); }
