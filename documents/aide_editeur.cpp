/*
 * Locates the help page and the manual of the current language in the resources folder, checks
 * that the file is there, and leaves opening and searching to the hooks in `crochetsAide`. A hook
 * left empty is tested before it is called.
 */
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

bool existeSinonDire(const std::string& chemin) {
  if (fichierExiste(chemin)) return true;
  messageAttention(texteDe("fichier_existe_pas") + " : " + chemin);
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

bool chercherDansLAide() {
  std::string manuel = cheminManuel();
  if (!existeSinonDire(manuel)) return false;
  std::string mot;
  // Giving up the question ends the search without a message.
  if (!demanderTexte(texteDe("RechercheAide"), texteDe("partieMot"), mot)) return false;
  if (!crochetsAide.chercher) {
    messageAttention(texteDe("RechercheAideAVenir"));
    return false;
  }
  std::string page;
  // The search runs first and fills `page`; the opening hook is tested afterwards, so the pages
  // may be built even when false is returned.
  if (!crochetsAide.chercher(mot, manuel, "Editeur", page) || !crochetsAide.ouvrirDocument) return false;
  crochetsAide.ouvrirDocument(page);
  return true;
}
