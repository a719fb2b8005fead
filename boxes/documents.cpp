// Document nodes (problems, sections, attempts, given questions, steps).
#include "construction.h"

TBoite* construireDocument(Alo*, const ContexteConstruction&) { return nullptr; }
