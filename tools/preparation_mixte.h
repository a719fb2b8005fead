// A mixed text list made ready for the mixed text dialog: nested lists
// flattened, strings cut into words, symbols other than markup replaced by
// the words of their localised texts.
#pragma once

#include <string>
#include <vector>

#include "alo.h"

struct ElementMixte {
  enum class Sorte { mot, balise, valeur } sorte = Sorte::mot;
  std::string mot;       // a word (Windows-1252)
  Alo* valeur = nullptr; // the markup symbol, or the expression (or any other value)
};

// The markup symbols the layout knows: `VLT:CR`, `VLT:SP`, `VLT:Head`, the
// colours, the styles, `NouvelleSection`, `FinProbleme` and the picture
// marker `VLT:IMG`; also the word "vlt:img" and a line break "\r" (letter
// case ignored), which are read as their symbols.
bool estBaliseMixte(Alo* symbole);

// The elements of `texte` in order. A carriage return inside a string gives
// `VLT:CR`; blanks separate words and are dropped. When texts are written
// right to left the order is reversed, each picture marker staying before
// its path.
std::vector<ElementMixte> PreparerTexteMixte(Alo* texte);
