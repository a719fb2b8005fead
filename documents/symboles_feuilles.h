// The symbols of the sheet files that are not predefined, and the
// process-wide state of the documents.
#pragma once

#include <cstdint>

#include "symbole.h"

namespace doc {
// `SModeExecution` and the first-version names that only the conversion
// reads.
extern Alo *SModeExecution, *ExerciceFormel, *Modelisation, *ExprReponse, *ConsigneBrouillon, *ExprBrouillon;
} // namespace doc

struct EtatDocuments {
  int32_t numeroEtape = 0; // the number the next step node receives
};
extern EtatDocuments etatDocuments;

// Makes the symbols above (start-up, after the kernel, in loading mode so
// that they are permanent).
void preparerDocuments();
