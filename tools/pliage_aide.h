// The units of a help page's text and their folding: accents, HTML
// character entities and letter case are ignored when words of the manual
// are compared with a searched word.
#pragma once

#include <string>

// One unit read from a line: a character, or a character entity from "&" up
// to and including the next ";" (to the end of the line without one).
struct UniteAide {
  std::string brut; // the unit's text as it stands in the line
  std::string plie; // lower-cased, then folded to its plain letter
  size_t longueur() const { return brut.size(); }
};

// The unit that begins at `position` (< line size) of `ligne` (Windows-1252).
UniteAide lireUnite(const std::string& ligne, size_t position);

// The folded form of an entity name or of one character: the plain letter of
// the folding table, else the name itself. `nom` is lower-cased first; an
// empty name folds to a blank.
std::string plierNom(const std::string& nom);

// The folded form folds to exactly one word character: "a"-"z", "0"-"9",
// the apostrophe or the hyphen.
bool estCaractereDeMot(const std::string& plie);

// The search key of a typed word: blanks around it dropped, every unit
// (entities included) lower-cased and folded.
std::string cleDeRecherche(const std::string& motTape);
