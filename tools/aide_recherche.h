// Help search: the manual copied into a folder with every occurrence of a
// word marked in red and numbered, a menu of links to the occurrences and a
// two-frame page showing the menu beside the marked manual.
#pragma once

#include <string>

// The names of the pages one search writes, built from the title word
// (`suffixe`, "Editeur" for the editor).
struct PagesRecherche {
  std::string manuelMarque; // "ManuelVeltrum" + suffix + "Cherche.htm"
  std::string menu;         // "Menu" + suffix + "Cherche.htm"
  std::string deuxCadres;   // "Veltrum" + suffix + "Cherche.htm"
};
PagesRecherche pagesRecherche(const std::string& suffixe);

struct ResultatRecherche {
  bool reussi = false;   // at least one occurrence and the two-frame page written
  int occurrences = 0;
  std::string deuxCadres; // full path of the two-frame page
};

// One search of `mot` (Windows-1252, as typed) in the manual `cheminManuel`,
// writing the pages into `dossier`. Shows its own messages through the
// program's dialogs: a word of two characters or fewer ("plusDeLettres"), a
// manual that cannot be read ("fichier_existe_pas"), no occurrence
// ("pasDansAide"). The manual's text is read as the system reads text files;
// the marked manual is written in the manual's own encoding, the menu and the
// two-frame page in ASCII (other characters as numeric references).
ResultatRecherche rechercherDansAide(const std::string& mot, const std::string& cheminManuel,
                                     const std::string& dossier, const std::string& suffixe);

// `rechercherDansAide(...).reussi`; the caller then opens the two-frame page.
bool CreerPageRecherche(const std::string& mot, const std::string& cheminManuel, const std::string& dossier,
                        const std::string& suffixe);
