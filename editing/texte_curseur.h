// The bracket-aware rules of editing on linear text with the cursor mark
// "|": scans that keep the nesting depth, the pairing of unmatched
// parentheses, the start of a block's arguments and the cursor moves.
//
// Depth counts "{", "[", "(" as opening and ")", "]", "}" as closing; the
// two-character marks "(#" and "#)" of unmatched parentheses neither open
// nor close. Indices are 0-based; `npos` stands for "not found".
#pragma once

#include <string>

#include "alo.h"

constexpr size_t npos = std::string::npos;

// Length of the operator text (other than the bracket groupings) that
// starts at i, or that ends just before i; 0 when there is none.
size_t jetonCommencantEn(const std::string& t, size_t i);
size_t jetonFinissantEn(const std::string& t, size_t i);

// The first character of `ensemble` at depth 0 from i rightwards (leftwards
// for the backward search); npos when the depth goes below 0 first.
size_t chercherAvant(const std::string& t, size_t i, const std::string& ensemble);
size_t chercherArriere(const std::string& t, size_t i, const std::string& ensemble);
// The "{" of the block that encloses i, and the number (from 0) of the
// argument i is in; npos when there is none.
size_t blocEnglobant(const std::string& t, size_t i, int* argument = nullptr);
// The "}" (or ")") that closes the bracket opened at i, or the opening one
// of the bracket closed at i.
size_t partenaire(const std::string& t, size_t i);

// Turns each "(#" ... "#)" pair into "(" ... ")". Raises "majDesDieses, #
// en 1DS sans parenthèse" for a "#" that is neither.
std::string majDesDieses(const std::string& t);
// Where argument n (from 1) of the block whose inside starts at i begins;
// after the block's closing character when it closes first; npos when
// neither is found.
size_t indiceDebutArgument(const std::string& t, size_t i, int n);
// Where the principal argument of the block opened by the "{" at i begins
// (mode 2: or its secondary argument when it has no principal one); npos
// when the block's operator declares none.
size_t indiceArgPpalOuSnd(const std::string& t, size_t i, int mode);

// The cursor mark moved one place right or left. Raise "curseurAdroite,
// curseur devant " + the character and "curseurAGauche, curseur derrière "
// + the character for a cursor against a bracket it cannot be next to.
std::string curseurAdroite(const std::string& t);
std::string curseurAGauche(const std::string& t);
// The cursor mark moved to the next or the previous field.
std::string champSuivant(const std::string& t);
std::string champPrecedent(const std::string& t);
