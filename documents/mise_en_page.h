// The line layout of sheet files: a value written in the object text syntax
// (quoting on) in lines of at most `largeurPage` characters, lists and
// objects down to depth 3 one element per line, deeper ones packed.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "alo.h"

constexpr size_t largeurPage = 100;

// The lines of `x` written at depth 0 and indent 0, without line ends.
// Properties whose value is absent or the empty string are left out at
// every depth. A string codes its own control characters (lecteur.h); any
// left in another atom are written as blanks (the reader reads them so). An
// atom longer than a line stands alone on its line. When everything fits on
// one line, that line comes after an empty first line.
std::vector<std::string> MettreEnPage(Alo* x);
// The same lines handed to `sortie` one by one as they are made.
void MettreEnPageLigneParLigne(Alo* x, const std::function<void(const std::string&)>& sortie);
