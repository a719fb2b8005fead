// Help search from the command line: the search pages built as the editor
// builds them.
#include <QDir>

#include "aide_editeur.h"
#include "aide_recherche.h"
#include "chemins.h"
#include "commandes.h"
#include "encodage.h"
#include "installation.h"
#include "sortie.h"
#include "textes.h"

// Searches the manual for one word and writes the text of both frames, then the occurrence count
// on its own line. Without DIR the system's temporary folder serves, and a folder that does not
// exist ends the command with status 1 before the search starts.
int commandeHelpSearch(const Arguments& arguments) {
  if (arguments.empty() || arguments.size() > 2) return signalerUsage("help-search takes WORD [DIR]");
  std::string dossier =
      arguments.size() == 2 ? arguments[1] : cheminDepuisSysteme(QDir::tempPath().toStdString());
  if (!dossierExiste(dossier)) {
    ecrireErreur(texteDe("repertoire_existe_pas") + " " + dossier);
    return sortieEchec;
  }
  ResultatRecherche resultat = rechercherDansAide(arguments[0], cheminManuel(), dossier, "Editeur");
  if (!resultat.reussi) return sortieEchec;
  ecrireSortie(resultat.deuxCadres + "\n");
  ecrireSortie(std::to_string(resultat.occurrences) + "\n");
  return sortieReussie;
}
