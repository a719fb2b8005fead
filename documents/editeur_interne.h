// Small helpers shared by the files of the problem editor's model.
#pragma once

#include "arbres.h"
#include "expression.h"
#include "notations.h"

namespace editeur {

// An expression other than the placeholder, else null.
inline Alo* expressionPleine(Alo* x) { return estNoeud(x) && x != expInterrogation() ? x : nullptr; }

// Without tree marks, differences in usual notation.
inline Alo* sansMarques(Alo* e) { return e == nullptr ? nullptr : EnUsuel(MarquerDev(e, false)); }
inline Alo* enArbreMarque(Alo* e) { return e == nullptr ? nullptr : MarquerDev(e, true); }
} // namespace editeur
