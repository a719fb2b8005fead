/*
 * Runs Qt's open or save dialog on a request: both entry points meet in montrer, which returns
 * true with the chosen path in nomFichier, or false with nomFichier emptied when the user cancels.
 */
#include "fiche_fichiers.h"
#include "encodage.h"

#include <QFileDialog>

#include "encodage.h"
#include "texte_qt.h"

QString filtresQt(const std::string& filtre) {
  QStringList morceaux = versQString(filtre).split(QChar('|'));
  QStringList filtres;
  // Pieces go in pairs, name then pattern, and an odd last piece is dropped: "Textes|*.a;*.b"
  // becomes "Textes (*.a *.b)".
  for (int i = 0; i + 1 < morceaux.size(); i += 2)
    filtres << morceaux[i] + " (" + morceaux[i + 1].replace(QChar(';'), QChar(' ')) + ")";
  return filtres.join(u";;"_qs);
}

bool TFicheFichiers::ouvrir(DemandeFichier& d) { return montrer(d, false); }
bool TFicheFichiers::enregistrer(DemandeFichier& d) { return montrer(d, true); }

bool TFicheFichiers::montrer(DemandeFichier& d, bool enregistrement) {
  QFileDialog dialogue(parent_, versQString(d.titre), QString::fromStdString(cheminSysteme(d.dossier)),
                       filtresQt(d.filtre));
  dialogue.setObjectName("TFicheFichiers");
  dialogue.setAcceptMode(enregistrement ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialogue.setFileMode(enregistrement ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialogue.setDefaultSuffix(versQString(d.extensionDefaut));
  // An empty name is not passed on, so the dialog then opens without a preselected file.
  if (!d.nomFichier.empty()) dialogue.selectFile(QString::fromStdString(cheminSysteme(d.nomFichier)));
  if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty()) {
    d.nomFichier.clear();
    return false;
  }
  d.nomFichier = cheminDepuisSysteme(dialogue.selectedFiles().front().toStdString());
  return true;
}
