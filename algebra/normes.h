// Normal forms of expressions and the ladder of structural equalities built
// on them. Two expressions are equal at a rung exactly when their normal
// forms of that rung are the same node (nodes are shared).
//
// Each normal form is computed once per node and cached as its property
// (`NormeUsuel`, `NormeAsso`, `NormeAc`, `NormeAC01`); an integer, a leaf
// and a node of a `nonUnique` operator are their own normal forms and cache
// nothing. Normal forms are rebuilt by `CreerExpression` without `Dev` and
// without `OperInfos` (except the text of an `OpErr`, which names its
// operator), so required parentheses and explicit product signs are
// recomputed; the editing marks `curseur` and `selection` are dropped.
// Anything that is not an expression is its own normal form.
#pragma once

#include <span>

#include "alo.h"
#include "fonctions_nommees.h"

// Usual notation (differences as sums of opposites), arguments normalised.
Alo* NormeUsuel(Alo* e);
// As `NormeUsuel`, with typed parentheses dropped and nested sums, products
// and other n-ary operators of one operator flattened.
Alo* NormeAsso(Alo* e);
// As `NormeAsso`, with the arguments sorted: those of every n-ary node
// (other than `nat`), and those of a `commutatif` operator.
Alo* NormeAC(Alo* e);
// As `NormeAC`, with the terms 0 of sums and the factors 1 of products
// removed, and a product with a factor 0 reduced to 0.
Alo* NormeAC01(Alo* e);

// The same value; for two expressions, the same tree up to `Dev` and
// `OperInfos` (parentheses count), numbers (integers, leaves, `nat`, `Dec`)
// compared by identity; other values as `egalSouple` compares them.
bool Identique(Alo* a, Alo* b);
bool EgalExp(Alo* a, Alo* b);
bool EgalAsso(Alo* a, Alo* b);
bool EgalAC(Alo* a, Alo* b);
bool EgalAC01(Alo* a, Alo* b);
// The same tests up to a renaming of the variables (see renommage.h).
bool IdemSubst(Alo* a, Alo* b);
bool EgalACSubst(Alo* a, Alo* b);
bool EgalAC01Subst(Alo* a, Alo* b);

// The order in which normal forms sort arguments: the general order `inf`,
// and, between two different values that it does not separate, their
// structure, so that every order of the same arguments sorts alike.
bool avantDansTri(Alo* a, Alo* b);

// The built-ins of the comparisons (`=`, `<>`, `idem`, `=Exp`, `=Asso`,
// `=AC`, `=AC01`, `idem-subst`, `=AC-subst`, `=AC01-subst`: `vrai` or null
// for two arguments, a list standing for its first element) and `NormeAC`.
std::span<const FonctionNommee> fonctionsNormes();
