// The exercise sheet in memory: a tree of objects whose property `Type`
// names their kind.
//
//   sheet     {[Type ListeExercices] [Exercices (item ...)] [Auteur ".."] [Email ".."]
//              [ModeExecution test|Entrainement] [DureeDuTest seconds]}
//   exercise  {[Type exercice] [consigne ".."] [TypeProbleme Tpb..] [expression <<..>>] [MotsCles ".."]}
//   problem   {[Type Probleme] [titre ".."] [MotsCles ".."] [Sections (section ...)]}
//   section   {[Type Section] [TitreSection ".."] [texte (mixed text)] [consigne ".."]
//              [TypeProbleme ..] [ExprEleve ..] [ExprProf ..] [ExprSchema ..]
//              [PreInvite (..)] [PostInvite (..)] [comparaison ..] [Etayage vrai|faux]
//              [TypeRepresentation ToutArbre|Usuelle|ChoixEleve]}
//
// The items of a sheet are exercises and problems; sections belong to their
// problem only. A property whose value is absent or the empty string counts
// as not there.
#pragma once

#include <string>

#include "alo.h"
#include "liste.h"
#include "objet.h"

// The value of `Type` when `x` is an object (not a symbol or any other value
// carrying properties), else null.
Alo* typeDe(Alo* x);
bool estListeExercices(Alo* x);
bool estExercice(Alo* x);
bool estProbleme(Alo* x);
bool estSection(Alo* x);

// New elements at the creation level, `Type` first. A new problem holds one
// new section.
objet* nouvelleFeuille();
objet* nouvelExercice();
objet* nouveauProbleme();
objet* nouvelleSection();

// `Exercices` of a sheet and `Sections` of a problem (null when absent).
Alo* itemsDe(Alo* feuille);
Alo* sectionsDe(Alo* probleme);

// The content kind of the header: `exercice` when every item is an exercise
// (also when there is none), `Probleme` when every item is a problem,
// `Mixte` otherwise.
Alo* natureContenu(Alo* feuille);

// `get_prop` when `x` is an object, null for any other value.
Alo* proprieteDe(Alo* x, Alo* nom);
// The text of a property: a string's text, a symbol's name, the text of any
// other value (quoting off); empty when absent.
std::string texteDePropriete(Alo* x, Alo* nom);
// The property is absent, or holds the empty string.
bool proprieteVide(Alo* x, Alo* nom);

// Removes the property from the object (nothing when it is not there); the
// property cell goes back to its free chain.
void retirerPropriete(Alo* x, Alo* nom);

// Checks that a value read from a file has the shape of a sheet: an object
// of `Type` `ListeExercices` whose `Exercices` is a list of objects with a
// `Type` symbol other than `Section` (exercises, problems, or items of a
// kind unknown here, which are kept as they are), each problem's `Sections`
// a list of objects. Raises the error
// "feuille incorrecte" + " : " + the first faulty value (cut after 60
// characters) otherwise, so that nothing later works on a value of another
// kind.
void verifierFeuille(Alo* feuille);
// Raises that error for `x`.
[[noreturn]] void feuilleIncorrecte(Alo* x);
