/*
 * Reads XML into Qt's document model after a first streaming pass that refuses malformed or too
 * deeply nested input. `parse` and `create` only raise here, so a kind of document has to override
 * the ones it uses. `GestionnaireXML` fills its MathML document from the template through the same
 * `lire`; another kind returns early and leaves the document null.
 */
#include "documents_xml.h"

#include <QFile>
#include <QXmlStreamReader>

#include "erreurs.h"
#include "installation.h"
#include "mathml_contenu.h"
#include "encodage.h"
#include "texte_qt.h"

namespace {

// Walks the whole document once with the stream reader: well-formedness and
// depth are judged before the document model sees it.
void verifierDocument(const QByteArray& octets) {
  QXmlStreamReader lecteur(octets);
  int profondeur = 0;
  while (!lecteur.atEnd()) {
    QXmlStreamReader::TokenType t = lecteur.readNext();
    // The root counts as level 1, so 200 nested elements pass and the 201st raises.
    if (t == QXmlStreamReader::StartElement && ++profondeur > profondeurMaxXml)
      erreur("lecture XML, imbrication trop profonde : plus de " + std::to_string(profondeurMaxXml) + " niveaux");
    if (t == QXmlStreamReader::EndElement) --profondeur;
  }
  // `atEnd` also becomes true on an error, so the loop stops there and the reason and position are
  // read afterwards.
  if (lecteur.hasError())
    erreur("lecture XML, " + depuisQString(lecteur.errorString()) + " : ligne " +
           std::to_string(lecteur.lineNumber()) + ", colonne " + std::to_string(lecteur.columnNumber()));
}

} // namespace

void TGenericXMLDoc::lire(const QByteArray& octets) {
  verifierDocument(octets);
  QString message;
  int ligne = 0, colonne = 0;
  // `true` turns on namespace processing, so elements carry their namespace and local name.
  if (!setContent(octets, true, &message, &ligne, &colonne))
    erreur("lecture XML, " + depuisQString(message) + " : ligne " + std::to_string(ligne) + ", colonne " +
           std::to_string(colonne));
}

std::string TGenericXMLDoc::texte() const { return toByteArray(2).toStdString(); }

void TGenericXMLDoc::parse() { erreur("Parsing spécifique non implémenté"); }

void TGenericXMLDoc::create(Alo*) { erreur("Création spécifique non implémentée"); }

std::string cheminModeleMathML() { return cheminsInstallation.dossierRessources + "/empty.xml"; }

GestionnaireXML::GestionnaireXML(const std::string& sorte) : GestionnaireXML(sorte, cheminModeleMathML()) {}

GestionnaireXML::GestionnaireXML(const std::string& sorte, const std::string& cheminModele) {
  if (sorte != "MathML Content") return;
  QFile f(QString::fromStdString(cheminSysteme(cheminModele)));
  if (!f.open(QIODevice::ReadOnly)) erreur("GestionnaireXML, modèle illisible : " + cheminModele);
  auto document = std::make_unique<TMathMLContentDocument>();
  document->lire(f.readAll());
  if (document->documentElement().isNull()) erreur("GestionnaireXML, modèle sans élément : " + cheminModele);
  document_ = std::move(document);
}
