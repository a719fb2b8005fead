// The syntax check of an expression. The parser accepts almost anything, so
// the mistakes of a typed expression live in its tree: placeholders "?",
// erroneous operators, unmatched brackets, operators with the wrong number
// of arguments, and the statuses the nodes gave themselves when they were
// made. The check walks the tree and lists each mistake, in the words of the
// localised texts, with the position of the node concerned.
#pragma once

#include <string>
#include <vector>

#include "alo.h"

struct VerificationSyntaxe {
  // A list of pairs (message position), in the order of the tree (a node's
  // own faults before those of its arguments): the message is a localised
  // `chaine`, the position a list of argument indices from the root.
  Alo* erreurs = nullptr;
  bool bienFormee = false;  // the expression's status is `BienForme`
  bool convertible = true;  // no erroneous operator, unmatched bracket or arity mismatch
};

// Checks `e`, whose own position is `position` (a list; null for the root):
// every position of the result begins with it. With `signalerManquants`, each
// empty node (see `EstVide`) is reported as a missing argument; without it,
// empty nodes say nothing and the status of the nodes above them tells.
// Raises "ErreurSyntaxeExpression, l'expression est nil" when `e` is null;
// a value that is not an expression (at the top or as an argument) is passed
// over, and a position that is not a list counts as the root.
VerificationSyntaxe ErreurSyntaxeExpression(Alo* e, Alo* position, bool signalerManquants);

// The placeholder "?" itself, or an erroneous operator with an empty text
// and no argument.
bool EstVide(Alo* e);

// The texts an operator is written with (prefix, infix and postfix), between
// double quotes: the parameter of the arity messages.
std::string textesOperateur(Alo* o);

// The user command: shows `expressionVide` for an empty expression,
// `ExpressionCorrecte` for a well-formed one without faults, otherwise the
// faults (missing arguments included) in the syntax-check dialog, or the
// text `ErreurDeSyntaxe` when there is no fault to list.
void VerifierSyntaxe(Alo* e);

// ------------------------------------------------------ syntax-check dialog

// What the syntax-check dialog shows: its caption, the explanation above the
// list (empty for none), the caption of its button, and one line per fault
// with the position to select when the line is clicked. The positions are
// store lists and live as long as the error list they come from.
struct LigneVerifSyntaxe {
  std::string message;
  Alo* position = nullptr;
};
struct DemandeVerifSyntaxe {
  std::string titre;       // the text `VerifSyntaxe`
  std::string explication; // the text of the caller's explanation key, or empty
  std::string texteBouton; // the text `ok`
  std::vector<LigneVerifSyntaxe> lignes;
};

// The window that shows a syntax check. The expression window installs one;
// by default the lines go, one per line, to the message dialog of the
// dialogs interface, under the caption and followed by the explanation.
class InterfaceVerifSyntaxe {
public:
  virtual ~InterfaceVerifSyntaxe() = default;
  virtual void montrer(const DemandeVerifSyntaxe& demande) = 0;
};
// Installs another window (null restores the default); gives the previous
// one.
InterfaceVerifSyntaxe* installerVerifSyntaxe(InterfaceVerifSyntaxe* fenetre);

// Shows an error list of `ErreurSyntaxeExpression` in the syntax-check
// dialog, with the text of `cleExplication` (none when it is empty).
void montrerErreursSyntaxe(Alo* erreurs, const std::string& cleExplication = {});
