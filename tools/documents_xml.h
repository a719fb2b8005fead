// XML documents of the tools, on Qt's document model: a document that reads
// itself into an expression (parse) and is built from one (create), and the
// manager that makes a document of a named kind from its template file.
#pragma once

#include <QByteArray>
#include <QDomDocument>
#include <memory>
#include <string>

#include "alo.h"

// The deepest nesting of elements a document may have when it is read; a
// deeper one is refused before any node is built, so that neither the
// document model nor the expressions read from it recurse without bound.
constexpr int profondeurMaxXml = 200;

class TGenericXMLDoc : public QDomDocument {
public:
  virtual ~TGenericXMLDoc() = default;

  // Replaces the content by the document of `octets` (any encoding the XML
  // declaration names, UTF-8 by default). Raises "lecture XML, " + Qt's
  // reason + the line and column for a document that is not well formed,
  // and "lecture XML, imbrication trop profonde" beyond `profondeurMaxXml`.
  void lire(const QByteArray& octets);
  // The document as text, UTF-8, indented by two blanks.
  std::string texte() const;

  // The document read into the kind's own value; here raises "Parsing
  // spécifique non implémenté".
  virtual void parse();
  // Fills the document from an expression; here raises "Création
  // spécifique non implémentée".
  virtual void create(Alo* expression);
};

// Makes and owns the document of a kind: "MathML Content" gives a
// `TMathMLContentDocument` read from the template "empty.xml" of the
// resources folder; any other kind gives no document.
class GestionnaireXML {
public:
  explicit GestionnaireXML(const std::string& sorte);
  // Raises when the template of the kind cannot be read.
  GestionnaireXML(const std::string& sorte, const std::string& cheminModele);
  // Null for a kind without document.
  TGenericXMLDoc* document() const { return document_.get(); }

private:
  std::unique_ptr<TGenericXMLDoc> document_;
};

// The path of the template of MathML content documents.
std::string cheminModeleMathML();
