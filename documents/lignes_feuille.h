// The rows of the problem list: one per exercise, per problem and per
// section (a problem's sections follow it), with the number, title and
// expression texts that the grid shows and the CSV export writes.
#pragma once

#include <string>
#include <vector>

#include "alo.h"
#include "ecriture_atomique.h"

// `inconnu`: an item of a kind this program does not know, kept as read.
enum class SorteLigne { vide, exercice, probleme, section, inconnu };

struct LigneGrille {
  Alo* element = nullptr; // the exercise, problem or section; null for an empty row
  SorteLigne sorte = SorteLigne::vide;
  std::string numero;     // column 0
  std::string titre;      // column 1
  std::string expression; // column 2
};

// The row kind of an item or section, from its `Type` (`vide` for null or
// a value without a `Type`, `inconnu` for another `Type`).
SorteLigne sorteDeLigne(Alo* element);

// Fills the title and expression texts of a row from its element:
// - exercise: `consigne`, or when empty the localised text of its
//   `TypeProbleme` (a blank without one); the display text of `expression`;
// - problem: `titre`; a blank;
// - item of an unknown kind: the text `K_ElementInconnu` with its `Type` as
//   parameter ^1; nothing;
// - section: `TitreSection` + " : " + the edit form of `texte` with every
//   control character as a blank (either alone when the other is empty);
//   two blanks + the display text of `ExprEleve`, or of `ExprProf` when that
//   one is empty.
// A `texte` that has no edit form (it holds markup) is shown as plain text.
void RemplirLigne(LigneGrille& ligne);

// Column 0: exercises, problems and empty rows numbered 1, 2, 3... in row
// order; each section "p.s", p the number of the problem above it and s
// counting from 1 (empty for a section with no problem above).
void RenumeroterLignes(std::vector<LigneGrille>& lignes);

// The rows of a sheet, filled and numbered.
std::vector<LigneGrille> LignesDeFeuille(Alo* feuille);

// One line per row: title, ";", expression, ";", CR LF. No quoting and no
// header line.
std::string TexteCSV(const std::vector<LigneGrille>& lignes);
// Writes `TexteCSV` atomically (`ecrireTexteAtomique`): the reason of a
// failure and the characters written "?" come back.
ResultatEcriture ExporterCSV(const std::vector<LigneGrille>& lignes, const std::string& chemin);
