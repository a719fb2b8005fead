// Names of sheets that have never been saved: the text `SansNom`, a number
// and the text `@ExtensionExo` ("SansNom1.exo").
#pragma once

#include <string>
#include <vector>

// The next such name: its number is one more than the largest number found
// in the captions that contain the `SansNom` text (the caption after that
// text up to the first ".", as an integer; 0 when it is not one).
std::string NomNouvelleFeuille(const std::vector<std::string>& legendes);
// The name still contains the `SansNom` text: the sheet goes through the
// save-as dialog.
bool jamaisEnregistree(const std::string& nom);
