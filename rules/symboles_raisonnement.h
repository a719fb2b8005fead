// The symbols of the reasoning that are not predefined: reserved variables,
// reasoning modes and markers named by the rule language. Made at start-up
// (step 14), after the operator table is read.
#pragma once

#include "symbole.h"

namespace tav {
extern Alo *q_e,                   // "?e", the parameter of `PseudoMethode`
    *q_position,                   // "?position", where a rewriting rule matched
    *MRA,                          // "MRA%", the holder of the applied rule instances
    *RA,                           // "RA%", that holder for a method called without arguments
    *barre,                        // "|", the rest of a list in a pattern
    *preTraitement,                // what a rewriting method applies first
    *PasDeRegleApplicable,         // the reasoning mode that only tests
    *CycleJusquaNilAvecLiberation, // the console's repeated method run
    *PseudoMethode,                // the predefined method of rule applicability
    *Normal;                       // an abstraction level read as `PeuAbstrait`
} // namespace tav

void creerSymbolesRaisonnement();
