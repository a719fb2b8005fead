// Editing an expression as a tree, one node at a time, and switching it
// between usual notation, full tree and tree of monomials.
//
// Expressions are shared and immutable: an operation rebuilds the path from
// the root to the node it changes and gives the new root. The nodes of
// `nonUnique` operators (documents and steps) are the exception: they are
// updated in place and stay the same objects.
//
// Positions are lists of argument indices from the root, possibly ended by a
// side mark `devant`, `derriere` or `dedans`, which these operations ignore.
// A position that does not exist (an element that is not an index, an index
// with no argument there) raises the operation's position error, and a
// position that ends on a `nonUnique` node its non-unique error; both carry
// the position as their value.
//
// In tree editing every rebuilt node is developed (`Dev`) unless stated
// otherwise, and a difference is the binary `Dif`. The tree editor's hole is
// the empty leaf (`feuilleVide`); the usual-notation hole is "?".
#pragma once

#include <string>

#include "alo.h"

// The tree-edit modes of the mouse commands: the integer `type` of the
// operations below.
constexpr int modeParentDessus = 2;   // an empty parent above, the node its only argument
constexpr int modeFils = 3;           // an empty child below
constexpr int modeNoeud = 4;          // the node's own label retyped
constexpr int modeParentADroite = 5;  // an empty parent, the node its second argument
constexpr int modeParentAGauche = 6;  // an empty parent, the node its first argument

// The empty leaf: an erroneous operator with an empty text and no argument,
// developed.
Alo* feuilleVide();
// Does `operateur` take `n` arguments? Yes when n is its arity, or when its
// arity is above 2 and n above 1.
bool accepteArguments(Alo* operateur, int n);

// Develops the node at the position once: a parenthesis with its content, a
// node with its required parentheses; a sum a + (-b) of two arguments becomes
// the difference Dif(a, b). Numbers other than negative ones, unmatched
// brackets and leaves other than erroneous operators are left as they are.
Alo* ArbreDev1FoisPos(Alo* e, Alo* position);
// Folds the node at the position once: Dif(a, b) becomes a + (-b), any other
// node loses its `Dev`; numbers, unmatched brackets and parentheses are left
// as they are. A non-required parenthesis above it whose content is no
// longer developed loses its `Dev` too.
Alo* ArbreReduit1FoisPos(Alo* e, Alo* position);

// The outcome of retyping a node: the new expression, or null when the text
// is refused (the expression is then unchanged), and the message shown.
struct ResultatModification {
  Alo* expression = nullptr;
  std::string message;
};
// Replaces the node at the position by what `texte` denotes. A node without
// arguments or a number gets a new leaf: a letter, a number (optionally
// signed, with the localised decimal separator), else (not strict) an
// erroneous operator with the text, (strict) an operator applied to
// placeholders, "?" for an empty text. Any other node gets a new operator
// when the text names one; when it needs more arguments, strict mode adds
// placeholders (in front for `modeParentADroite`, at the end otherwise) and
// loose mode keeps the node. Refusals (strict mode: a text naming nothing,
// an operator that takes fewer arguments) are shown with `messageAttention`.
ResultatModification ArbreModifiePos(Alo* e, Alo* position, bool strict, int type, const std::string& texte);

// An expression with the position of the node an operation points at.
struct ResultatPosition {
  Alo* expression = nullptr;
  Alo* position = nullptr; // a list of argument indices
};
// Inserts an empty child at index `indice` (clamped to the arguments) of the
// node at the position: "?" when `sorte` is `Mixte`, the empty leaf
// otherwise. A number or a leaf becomes an erroneous operator of its own
// text over the child; `moins` becomes `Dif`; an operator that cannot take
// one more argument becomes an erroneous operator of its tree label (`Mixte`)
// or of its read text. Gives the position of the new child.
ResultatPosition InsertionFilsVidePos(Alo* e, Alo* position, Alo* sorte, int indice);
// Removes argument `indice` of the node at the position. A child with one
// argument of its own is replaced by that argument. Otherwise the child is
// dropped when the operator takes one argument less; a two-argument `Dif`
// becomes `moins` of the other; a commutative and associative operator of
// two arguments keeps "?" in its place with `garderTrou`. Beyond that, in
// usual mode two arguments become the one left and other counts "?"; in
// tree mode the node becomes an erroneous operator of its read text (an
// erroneous operator is first read again from its text).
Alo* SuppressionFilsPos(Alo* e, Alo* position, bool usuel, int indice, bool garderTrou);
// Puts a new empty parent (an erroneous operator with an empty text,
// developed) above the node at the position: the node is its only argument,
// its second (`modeParentADroite`, after an empty argument) or its first
// (`modeParentAGauche`, before one); "?" is the empty argument when `usuel`
// is set. Gives the position of the new parent.
ResultatPosition InsertionPereVidePos(Alo* e, Alo* position, int type, bool usuel);
// Replaces the (empty) parent at the position by its second argument for
// `modeParentADroite`, by its first otherwise.
Alo* SuppressionPereVidePos(Alo* e, Alo* position, int type);
// Replaces the subexpression at the position by `x`; an empty position gives
// `x`. Raises "ChangeExpressionPos, position non terminée par entier" when
// the position ends with a side mark.
Alo* ChangeExpressionPos(Alo* e, Alo* position, Alo* x);
// The position of the nearest ancestor of the node at the position that is
// not a parenthesis; raises "PosparentSansParentheses" when the position
// does not exist or no such ancestor exists.
Alo* PosparentSansParentheses(Alo* e, Alo* position);

// Representation conversions. Nodes of `nonUnique` operators are never
// developed; their arguments are converted in place.
// Every parenthesis goes (the required ones come back, developed) and every
// node is developed, differences as `Dif`; numbers other than negative ones
// and unmatched brackets with their contents are kept.
Alo* EnToutArbre(Alo* e);
// Every node gets the given `Dev`, except numbers and unmatched brackets
// with their contents, which are kept, and leaves other than erroneous
// operators.
Alo* MarquerDev(Alo* e, bool dev);
// Numbers and monomials (a number, a variable, a variable to a natural
// power, a product of those, the opposite of one) in usual notation, every
// other node developed as by `EnToutArbre`, its parentheses kept.
Alo* EnArbreDeMonomes(Alo* e);
// Every empty leaf becomes "?".
Alo* VideEnTrou(Alo* e);
// Every "?" becomes the empty leaf.
Alo* TrouEnVide(Alo* e);
