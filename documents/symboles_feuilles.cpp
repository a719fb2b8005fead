/*
 * Defines the document symbols and shared state, and sets both at start-up.
 */
#include "symboles_feuilles.h"

namespace doc {
// Null until preparerDocuments has run.
Alo *SModeExecution, *ExerciceFormel, *Modelisation, *ExprReponse, *ConsigneBrouillon, *ExprBrouillon;
} // namespace doc

EtatDocuments etatDocuments;

void preparerDocuments() {
  doc::SModeExecution = symbole("SModeExecution");
  doc::ExerciceFormel = symbole("ExerciceFormel");
  doc::Modelisation = symbole("Modelisation");
  doc::ExprReponse = symbole("ExprReponse");
  doc::ConsigneBrouillon = symbole("ConsigneBrouillon");
  doc::ExprBrouillon = symbole("ExprBrouillon");
  // Puts the step counter back to 0, so a second call restarts the numbering.
  etatDocuments = EtatDocuments{};
}
