// The input language of the engine console: one line typed by a developer
// (a term, a built-in call, a method call) run and its result written in the
// console.
#pragma once

#include <string>

#include "alo.h"

// Runs one console input. The text is trimmed and read as one value:
// - a symbol or an expression writes nothing;
// - a list whose head is not a symbol writes the list + " : " + the head +
//   " n'est pas un symbole";
// - a built-in call is evaluated and written as its display text + " = " +
//   the display text of the value (`AffiArbre` writes the value's tree;
//   `diagnostiquer` and `diag` do nothing);
// - a method call runs the method on the rest of the list (unevaluated) and
//   writes the result's display text; a method whose
//   `CycleJusquaNilAvecLiberation` is `vrai` runs again until it gives null
//   (at most `maximumCycles` runs), each result followed by
//   "--- Libération des listes et objets non permanents" and a bulk
//   reclamation;
// - any other head writes the list + " : " + the head + " n'est ni une
//   fonction ni une méthode"; any other value its text + " n'est ni un
//   symbole, ni une expression, ni une liste".
// An empty text writes an empty line. Errors of reading or running are
// swallowed (the console's `signalerErreur` hears of them); the quoting
// flag of writing follows `afficherGuillemets` during the line and is off
// after it.
void executerLigne(const std::string& texte);

// The expression tree written by `AffiArbre`: one line per node, eight
// spaces per level; numbers and leaves by their text, other nodes by their
// operator's name (the text of `OperInfos` for the error operator), with
// "°" when the node is shown developed. Lines end with "\n".
std::string texteAffiArbre(Alo* e);

// Registers `AffiArbre`, the console's own built-in (it gives its argument,
// whose tree the console writes).
void enregistrerFonctionsConsole();
