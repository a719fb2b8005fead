// The help on the desktop: documents opened with the desktop's program for
// them (`QDesktopServices`, never through a shell command line) and the
// search pages built by the help search, installed into the help hooks that
// the Help and Search menus run (aide_editeur.h).
#pragma once

#include <string>

// Opens a local file with the desktop's program for it; false when the
// desktop refused. Replaceable, so that tests open nothing.
using OuvreurDocuments = bool (*)(const std::string& chemin);
bool ouvrirDocument(const std::string& chemin);
OuvreurDocuments installerOuvreur(OuvreurDocuments ouvreur); // null restores the desktop's; gives the previous

// Fills `crochetsAide`: documents are opened by `ouvrirDocument`, the search
// pages are built in `dossier` (the temporary folder when empty).
void installerAideBureau(const std::string& dossier = {});
