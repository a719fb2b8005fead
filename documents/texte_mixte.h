// Mixed text lists: the texts of sections and answer prompts, made of
// strings, expressions and the line break `VLT:CR`, and their one-line edit
// form, in which a line break is CR LF and an expression stands between
// "<<" and ">>" in its stored linear text.
#pragma once

#include <string>

#include "alo.h"
#include "liste.h"

// The display text of a value (as the grid shows expressions), without the
// "<<" ">>" that the writing exchange switch would add.
std::string texteAffiche(Alo* x);

// The value of a mixed text property as a list: null stays null, a list is
// itself, any other value (a plain string) is a new one-element list.
Alo* enTexteMixte(Alo* valeur);

// The list of an edit form: the text trimmed, then cut at each CR LF (the
// text before it, then `VLT:CR`) and around each "<<" that has a ">>" after
// it (the text before it, then the expression read from the text between
// them), whichever comes first; what remains is the last string. Empty
// strings are left out. Null when an expression cannot be read.
Alo* EditionVersTexteMixte(const std::string& texte);

// The edit form of a mixed text: strings as they are, `VLT:CR` (a symbol or
// a string) as CR LF, expressions as "<<" + stored linear text + ">>". Any
// other element raises "TransformeTexte, cas non traité".
std::string TexteMixteVersEdition(Alo* texte);

// A mixed text as plain text for reports: strings and the localised texts
// of other symbols separated by one blank, `VLT:CR` as a line break ("\r"),
// `VLT:SP` as a blank, expressions as "<<" + display text + ">>", a
// picture as "vlt:img" + its path; nested lists are flattened; `VLT:Head`,
// the colour and style symbols and the problem markers are left out. Never
// raises for the kind of an element.
std::string TexteMixteEnClair(Alo* texte);
