// The writer of linear expression text. The stored form (bracket mode)
// reads back through the parser to the same tree: the arguments of
// two-dimensional blocks stand between "[" and "]" and absorbing blocks are
// marked "{@" ... "@}". The display form drops the brackets around single
// digits. Both can carry the cursor at a position.
#pragma once

#include <string>

#include "alo.h"

// Slot 0 of expressions: the stored form with the exchange switch set as
// given for the duration, between "<<" and ">>" when it is on.
std::string ToStrExpression(Alo* e, bool echange);
// The stored form, between "<<" and ">>" while writing in exchange mode.
std::string ExpToStr(Alo* e);
// The display text of a value: lists element by element, expressions in
// display form; empty for null.
std::string TexteAffichage(Alo* x);
// `e` written with the cursor at `position`; the cursor text `t` (when
// given) is spliced in there, its first "?" (or its end) standing for the
// cursor mark.
std::string ExpToStrAvecCurseur(Alo* e, Alo* position, const std::string* t, bool crochets);
// The recursive writer: `t` is put at the cursor of `position`.
std::string ExpToStrPlus1(Alo* e, Alo* position, const std::string* t, bool crochets);
