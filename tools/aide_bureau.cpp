/*
 * Opens documents with the desktop and connects the help hooks to that. Requests go through one
 * replaceable function, so a test can record them instead. installerAideBureau must run before the
 * hooks are used; its search writes the result page and hands back its path.
 */
#include "aide_bureau.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>

#include "aide_editeur.h"
#include "aide_recherche.h"
#include "encodage.h"

namespace {

bool ouvrirAvecLeBureau(const std::string& chemin) {
  return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(cheminSysteme(chemin))));
}

OuvreurDocuments ouvreur = ouvrirAvecLeBureau;

} // namespace

bool ouvrirDocument(const std::string& chemin) { return ouvreur(chemin); }

OuvreurDocuments installerOuvreur(OuvreurDocuments nouveau) {
  OuvreurDocuments avant = ouvreur;
  // Null brings the desktop's opener back, so ouvreur can always be called.
  ouvreur = nouveau != nullptr ? nouveau : ouvrirAvecLeBureau;
  return avant;
}

void installerAideBureau(const std::string& dossier) {
  crochetsAide.ouvrirDocument = [](const std::string& chemin) { ouvrirDocument(chemin); };
  crochetsAide.chercher = [dossier](const std::string& mot, const std::string& manuel, const std::string& suffixe,
                                    std::string& page) {
    // With no folder given, the result page goes to the system's temporary folder.
    std::string cible = dossier.empty() ? cheminDepuisSysteme(QDir::tempPath().toStdString()) : dossier;
    ResultatRecherche resultat = rechercherDansAide(mot, manuel, cible, suffixe);
    page = resultat.deuxCadres;
    return resultat.reussi;
  };
}
