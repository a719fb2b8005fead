// Pieces shared by the tree operations: the walk from the root to a node,
// and the ways a node is rebuilt.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "arbres.h"
#include "expression.h"

// An `entier`, a digit leaf, or a `nat` or `Dec` node.
bool estNombreExpression(Alo* x);
bool estNonUnique(Alo* x);
// `x` without the parentheses around it.
Alo* sansParentheses(Alo* x);
// `x` without the parenthesis its parent required (marked `vrai`): what
// takes a new parent gets the parentheses that one requires.
Alo* sansParentheseRequise(Alo* x);

// An erroneous operator with the text, over the arguments, developed.
Alo* noeudErrone(const std::string& texte, Alo* arguments);
// The erroneous text of an erroneous operator.
std::string texteErrone(Alo* x);
// The operator's read text, spaces trimmed (that of `moins` for `Dif`).
std::string texteLu(Alo* operateur);
// `operateur` over the arguments taken from another node; its constant for
// an operator of arity 0 given none. A parenthesis the other node required
// and this one does not is dropped.
Alo* appliquerOperateur(Alo* operateur, Alo* operInfos, Alo* arguments, bool dev);
// `e`'s operator, `OperInfos` and `Dev` over other arguments.
Alo* reconstruire(Alo* e, Alo* arguments);
// The node developed over the arguments, a sum a + (-b) of two arguments as
// Dif(a, b), with its required parentheses developed.
Alo* noeudDeveloppe(Alo* operateur, Alo* operInfos, std::vector<Alo*> arguments);

// What an operation makes of the node it is applied to: the new node (null
// when it refuses, and nothing changes) and the path, inside the new node, of
// what it points at.
struct ResultatNoeud {
  Alo* expression = nullptr;
  std::vector<Alo*> chemin;
};
struct OperationArbre {
  std::string erreurPosition;  // raised, with the position, when it does not exist
  std::string erreurNonUnique; // raised when it ends on a `nonUnique` node
  std::function<ResultatNoeud(Alo* noeud)> appliquer;
  // Applied to each ancestor rebuilt on the way back up, when given.
  std::function<Alo*(Alo* ancetre)> remonter;
};
// Applies the operation at the position. The new position is the path from
// the root to what the operation points at, following the parentheses that
// rebuilt ancestors add and the arguments they splice in.
ResultatPosition appliquerAPosition(Alo* e, Alo* position, const OperationArbre& operation);
[[noreturn]] void erreurDePosition(const OperationArbre& operation, Alo* position);
