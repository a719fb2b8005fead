// The trial of a pupil's answer under the preview of an item: the answer
// the item expects, the answer typed by the teacher, its status, then the
// verdict of every comparison mode of the kernel, the item's own mode
// marked, as a mixed text list for the mixed text dialog.
#pragma once

#include "alo.h"

// The expected answer of an item: a section's `ExprProf`, else its
// `ExprEleve` when the pupil must find it (the section has a
// `comparaison`); null for anything else (an exercise expects no answer).
Alo* ReponseAttendueDe(Alo* element);

// The lines of the trial of `reponse` against the item's expected answer:
// a heading (`EssayerReponse`), the expected answer, the answer tried with
// its status, then one line per mode from the strictest: its name and
// `EssaiAccepte` (green) or `EssaiRefuse` (red); the item's `comparaison`
// in bold with `EssaiModeDeLItem`. The item's `TypeProbleme` goes to
// `Equiv`. Null when the item expects no answer.
Alo* TexteEssaiReponse(Alo* element, Alo* reponse);
