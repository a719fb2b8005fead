#include "aide_editeur.h"

#include "chemins.h"
#include "dialogues.h"
#include "installation.h"
#include "textes.h"

CrochetsAide crochetsAide;

namespace {

std::string pageRessources(const std::string& debut) {
  return cheminsInstallation.dossierRessources + "/" + debut + texteDe("CodeLangue") + ".htm";
}

// A missing page is named, and the teacher told that the help is installed
// with its own window.
bool existeSinonDire(const std::string& chemin) {
  if (fichierExiste(chemin)) return true;
  messageAttention(texteDe("fichier_existe_pas") + " : " + chemin + "\r" + texteDe("AideAVenir"));
  return false;
}

} // namespace

std::string cheminAide() { return pageRessources("AideVeltrumEditeur-"); }
std::string cheminManuel() { return pageRessources("ManuelVeltrumEditeur-"); }

void ouvrirAide() {
  std::string chemin = cheminAide();
  if (!existeSinonDire(chemin)) return;
  if (crochetsAide.ouvrirDocument) crochetsAide.ouvrirDocument(chemin);
}

void rechercherDansAide() {
  std::string manuel = cheminManuel();
  if (!existeSinonDire(manuel)) return;
  std::string mot;
  if (!demanderTexte(texteDe("RechercheAide"), texteDe("partieMot"), mot)) return;
  if (!crochetsAide.chercher) {
    messageAttention(texteDe("RechercheAideAVenir"));
    return;
  }
  std::string page;
  if (crochetsAide.chercher(mot, manuel, "Editeur", page) && crochetsAide.ouvrirDocument)
    crochetsAide.ouvrirDocument(page);
}
