// The step node: the expression node (operator `etape`) that wraps the
// expression of an exercise or section wherever it is shown or edited.
//
//   etape(expression, transition comment, step comment, problem type,
//         representation, scaffolding)
//
// Arguments 2 to 6 are text expressions (`TexteAlg`).
#pragma once

#include "alo.h"

struct ArgumentsEtape {
  Alo* expression = nullptr;     // null: the placeholder "?"
  Alo* transition = nullptr;     // a string, a text expression or null, as the four below
  Alo* commentaire = nullptr;    // the step comment
  Alo* type = nullptr;           // the problem type's name
  Alo* representation = nullptr; // null: "usuelle"
  Alo* etayage = nullptr;        // null: "vrai"
  int versionFeuille = 0;        // the header version of the sheet the step shows (0: a sheet never read)
};

// A new step node, numbered with the process-wide step counter (property
// `numeroEtape`). A value of another kind in arguments 2 to 6 is shown in a
// message and replaced by the empty text. An empty transition comment takes
// the localised text of the type's name when the sheet's header version is
// 2 or less.
Alo* CreerEtape(const ArgumentsEtape& arguments);

// The node wrapped by a step, and its problem type (null when empty).
Alo* ExpressionDEtape(Alo* etape);
Alo* TypeDEtape(Alo* etape);
