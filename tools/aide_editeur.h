// The help of the editor: the help page and the search in the manual, as
// the Help and Search menus run them. Documents are opened with the
// desktop's program for them (`QDesktopServices`), never through a shell
// command line.
#pragma once

#include <string>

// The help page and the manual of the language in use:
// dossierRessources + "/AideVeltrumEditeur-" + CodeLangue + ".htm", and the
// same with "ManuelVeltrumEditeur-".
std::string cheminAideEditeur();
std::string cheminManuelEditeur();

// Opens a local file with the desktop's program for it; false when the
// desktop refused. Replaceable, so that tests open nothing.
using OuvreurDocuments = bool (*)(const std::string& chemin);
bool ouvrirDocument(const std::string& chemin);
OuvreurDocuments installerOuvreur(OuvreurDocuments ouvreur); // null restores the desktop's; gives the previous

// Help (F1): opens the help page, or shows "fichier_existe_pas" + " : " +
// the path when it is missing.
void ouvrirAideEditeur();
// Search: the manual must exist (else the same message); the word is asked
// (question "RechercheAide", prompt "partieMot"); the search pages are built
// in `dossier` (the temporary folder when empty) with the title word
// "Editeur" and the two-frame page is opened. False when nothing was opened.
bool rechercherDansAideEditeur(const std::string& dossier = {});
