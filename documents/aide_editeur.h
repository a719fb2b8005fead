// The help of the editor: the help page and the search in the manual, from
// the problem list and from the problem editor. The pages are opened and
// the search pages built through process-wide hooks that the windows fill
// (the command-line tool and the tests leave them empty or record).
#pragma once

#include <functional>
#include <string>

struct CrochetsAide {
  // Opens a local file with the program the system gives it (never through
  // a command line).
  std::function<void(const std::string& chemin)> ouvrirDocument;
  // Builds the search pages of `mot` from the manual in `dossier` with the
  // title word `suffixe`, and gives the path of the two-frame page (false
  // when nothing was built).
  std::function<bool(const std::string& mot, const std::string& manuel, const std::string& suffixe,
                     std::string& page)>
      chercher;
};
extern CrochetsAide crochetsAide;

// `dossierRessources` + "/AideVeltrumEditeur-" + `CodeLangue` + ".htm", and
// the manual "ManuelVeltrumEditeur-".
std::string cheminAide();
std::string cheminManuel();

// The help page opened; a missing page shows `fichier_existe_pas` + " : " +
// its path, and nothing is opened.
void ouvrirAide();
// The word asked (`RechercheAide`, prompt `partieMot`), then the search
// pages built and the two-frame page opened; false when nothing was opened.
// The manual must exist (else the same message); without a search hook the
// text `RechercheAideAVenir` says so.
bool chercherDansLAide();
