// Verification of the items of a sheet before pupils get them: every
// exercise and section checked against what the pupil's environment can
// handle (well-formed expressions, problem types that fit the expression,
// limits on degrees and unknowns, an answer that fits its scheme, variables
// the pupil cannot know). Faults are reported as comment lines (`rapports.h`),
// never raised; any value the sheet reader accepts can be checked.
#pragma once

#include <string>

#include "alo.h"

// ------------------------------------------------------ the problem types

struct Capacite {
  bool acceptee = false;
  // When refused: a string (the text of the refusal's key, empty for a
  // relation without polynomial degree) or a message list carrying the
  // expression in cause, or the limit (4 for degrees, 10 for unknowns).
  Alo* message = nullptr;
};
// Whether the pupil's environment can work on `expression` for the problem
// type (`TpbCalculer`, `TpbDevelopper`, `TpbFactoriser`, `TpbResoudre`,
// `TpbProuver`, `TpbEnArbre`, `TpbEnUsuelle`; any other value is an unknown
// type). Parentheses and cursor marks at the top are looked through. For
// `TpbProuver` the status is the proof-mode one (`StatutEnPreuve`); an
// expression accepted otherwise but out of the domain is refused with
// `ExpHorsDomaine`. `et`, `ou` and `non` under `TpbResoudre` are accepted when
// each argument is, else refused as their first refused argument.
Capacite VerifierCapacite(Alo* expression, Alo* typeProbleme);

// --------------------------------------------------- answers and schemes

// Null when `reponse` is a well-formed expression; else the message
// `ExpHorsDomaine` (out of the domain) or `ExpPasbienformee` with it.
Alo* FauteDeForme(Alo* reponse);
// The scheme with every placeholder "?" replaced by the integer 1, as its
// well-formedness is judged.
Alo* SchemaSansTrous(Alo* schema);
// The answer fits the scheme: the scheme is "?"; or it is a leaf or a
// natural number and the answer is the same expression; or both have the
// same operator and number of arguments and each argument fits.
bool CorrespondAuSchema(Alo* reponse, Alo* schema);
// The variables of the section's `ExprProf` (in their order) that occur in
// none of the bracketed expressions of the edit form of its `texte`
// followed by a blank and that of its `Question`; the placeholders "?" of
// an unfinished answer do not count. Null when there are none.
Alo* VariablesHorsTexte(Alo* section);

// ---------------------------------------------------------- the items

struct Verification {
  bool faute = false;    // a comment of any kind was found
  Alo* lignes = nullptr; // the comment lines at the level asked (null when not wanted)
};
// An exercise with an `expression`: its `TypeProbleme` must accept it
// (`VerifierCapacite`), and without a type the error `Champ_Vide` names the
// text of `TypeExercice`. An exercise without expression has no fault.
Verification VerifierExercice(Alo* exercice, bool rapportVoulu, int niveau);
// A section: a calculation zone (`ExprEleve`) as an exercise; else an
// answer (`ExprProf`) well formed, a scheme (`ExprSchema`) well formed and
// fitted by the answer (`MauvaisSchema`), and, unless the comparison is a
// "-subst" mode, the advice `K_CompareTexteExpr2` (several) or
// `K_CompareTexteExpr22` (one) naming the variables outside the text; else
// the error `ExprReponseAttendue`.
Verification VerifierSection(Alo* section, bool rapportVoulu, int niveau);
// A problem's part of a report: when a section has faults, `VLT:CR`,
// heading (`VLT:Head`, text of `Probleme`, `titre`, `VLT:CR`), then for
// each such section its heading (`VLT:Head`, text of `Section`,
// `TitreSection`, `VLT:CR`) and lines.
Verification VerifierProbleme(Alo* probleme, bool rapportVoulu, int niveau);

// The verification of a target at the highest level.
struct VerificationElements {
  bool cibleConnue = false; // a list, an exercise, a problem or a section
  bool faute = false;
  Alo* rapport = nullptr; // the items' parts in the order of the list
  Alo* nature = nullptr;  // `tout` for a list, else the item's `Type`
};
// A list (the sheet's `Exercices`; null is the empty list) has its problems
// and exercises examined in order, anything else skipped.
VerificationElements VerificationDe(Alo* cible);
// The text of `K_Verification_Ok` with the text of the kind's name as ^1.
std::string messageVerificationOk(Alo* nature);
// Verifies and shows (`affichage_rapports.h`): the report in the mixed text
// viewer ("ok-imprimer") when a fault was found, else the OK message; a
// target of any other kind shows the text `Type non connu`.
void VerifierElements(Alo* cible);

// ------------------------------------------------------------- helpers

// A property read as a symbol: a symbol itself, a non-empty string the
// symbol of its text, null when absent or empty; any other value as it is.
Alo* symboleDePropriete(Alo* x, Alo* nom);
