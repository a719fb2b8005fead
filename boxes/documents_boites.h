// Sheet items drawn as one document: a problem as the column of its
// sections, each with its text (a slice of the problem's banner), its
// framed question (the calculation zone, the scheme or the answer, with its
// statement and problem type) and a rule; an exercise as one such section
// whose text is its statement. Positions recorded inside a section with a
// text start with (section number, 0).
#pragma once

#include <string>

#include "boite.h"

// A new box tree (measured by `Mesurer` before painting) of a problem, a
// section or an exercise object; pictures with relative paths are looked
// for in `dossierImages`. Lays the problem's texts out into the banner.
TBoite* ConstruireBoiteDocument(Alo* element, const std::string& dossierImages);
