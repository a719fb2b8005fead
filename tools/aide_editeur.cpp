/*
 * Opens the editor's help page and takes a search in its manual from the question to the result.
 * Both commands first check that their page exists and end in `ouvrirDocument`, which goes through
 * one replaceable function pointer. The search hands the typed word to `rechercherDansAide` and
 * opens the two-frame page only when that reports success.
 */
#include "aide_editeur.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>

#include "aide_recherche.h"
#include "chemins.h"
#include "dialogues.h"
#include "encodage.h"
#include "installation.h"
#include "textes.h"

namespace {

bool ouvrirAvecLeBureau(const std::string& chemin) {
  return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(cheminSysteme(chemin))));
}

OuvreurDocuments ouvreur = ouvrirAvecLeBureau;

bool existeSinonMessage(const std::string& chemin) {
  if (fichierExiste(chemin)) return true;
  messageAttention(texteDe("fichier_existe_pas") + " : " + chemin);
  return false;
}

std::string cheminRessource(const std::string& nom) {
  return cheminsInstallation.dossierRessources + "/" + nom + "-" + texteDe("CodeLangue") + ".htm";
}

} // namespace

std::string cheminAideEditeur() { return cheminRessource("AideVeltrumEditeur"); }
std::string cheminManuelEditeur() { return cheminRessource("ManuelVeltrumEditeur"); }

bool ouvrirDocument(const std::string& chemin) { return ouvreur(chemin); }

OuvreurDocuments installerOuvreur(OuvreurDocuments nouveau) {
  OuvreurDocuments avant = ouvreur;
  // Null puts the desktop's function back, so `ouvreur` is never null and `ouvrirDocument` can
  // call it unchecked.
  ouvreur = nouveau != nullptr ? nouveau : ouvrirAvecLeBureau;
  return avant;
}

void ouvrirAideEditeur() {
  if (existeSinonMessage(cheminAideEditeur())) ouvrirDocument(cheminAideEditeur());
}

bool rechercherDansAideEditeur(const std::string& dossier) {
  std::string manuel = cheminManuelEditeur();
  if (!existeSinonMessage(manuel)) return false;
  std::string mot;
  if (!demanderTexte(texteDe("RechercheAide"), texteDe("partieMot"), mot)) return false;
  // Qt gives the temporary folder in the system's form; it is converted because paths here pass
  // through `cheminSysteme` again when a file is opened.
  std::string cible = dossier.empty() ? cheminDepuisSysteme(QDir::tempPath().toStdString()) : dossier;
  ResultatRecherche resultat = rechercherDansAide(mot, manuel, cible, "Editeur");
  return resultat.reussi && ouvrirDocument(resultat.deuxCadres);
}
