// The reader of linear expression text: the one-line form of expressions in
// files (between "<<" and ">>"), on the clipboard and in keyboard editing.
//
// An operator-precedence parser with an operand stack and an operator stack,
// driven by the operator table. Ordinary mistakes are never rejected: a
// missing operand becomes the placeholder "?", an unmatched bracket is closed
// or opened where it stands. Only characters no token reads and broken
// internal marks raise errors.
#pragma once

#include <string>

#include "alo.h"

struct ResultatAnalyse {
  Alo* expression = nullptr;
  Alo* position = nullptr; // the cursor's position, or the symbol `rien`
};

// Reads a whole text with the exchange switch set as given (restored
// afterwards), in strict reading; the cursor is discarded.
Alo* ExpressionDeTexte(const std::string& texte, bool echange);
// Reads a text, the cursor mark "|" included; `strict` is set by readers of
// stored text and cleared by the editors (which ignore an infix operator
// typed where no left operand stands).
ResultatAnalyse AnalyserTexte(const std::string& texte, bool strict);
