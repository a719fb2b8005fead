// MathML content export and import of expressions.
#include <cstdio>
#include <optional>
#include <string>

#include "commandes.h"
#include "encodage.h"
#include "erreurs.h"
#include "ligne_expression.h"
#include "mathml_contenu.h"
#include "parseur.h"
#include "sortie.h"

namespace {

// An empty file gives an empty string, and only a failure gives no value, so the caller can tell
// them apart. Binary mode keeps the bytes as they are in the file.
std::optional<std::string> octetsDe(const std::string& chemin) {
  std::FILE* f = std::fopen(cheminSysteme(chemin).c_str(), "rb");
  if (f == nullptr) return std::nullopt;
  std::string octets;
  char tampon[65536];
  for (size_t n; (n = std::fread(tampon, 1, sizeof tampon, f)) > 0;) octets.append(tampon, n);
  // `fread` returns 0 at the end of the file and on an error alike; `ferror` tells which, and must
  // be asked before `fclose`.
  bool erreurLecture = std::ferror(f) != 0;
  std::fclose(f);
  if (erreurLecture) return std::nullopt;
  return octets;
}

int exporter(const std::string& texte) {
  // the document is UTF-8 already: written as it is
  std::string document = ExporterEnMathML(ExpressionDeTexte(texte, false));
  std::fwrite(document.data(), 1, document.size(), stdout);
  return sortieReussie;
}

int importer(const std::string& chemin) {
  std::optional<std::string> octets = octetsDe(chemin);
  if (!octets) {
    ecrireErreur("mathml import, fichier illisible : " + chemin);
    return sortieEchec;
  }
  // An imported expression has no cursor, so the field is given as a ready-made JSON null.
  ecrireSortie(ligneExpression(ImporterMathML(*octets), {{"cursor", "null"}}));
  return sortieReussie;
}

} // namespace

int commandeMathml(const Arguments& arguments) {
  if (arguments.size() != 2 || (arguments[0] != "export" && arguments[0] != "import"))
    return signalerUsage("mathml takes export TEXT or import FILE");
  // Errors thrown while parsing or converting, in either direction, end here; a file that cannot
  // be read is reported by `importer` itself.
  try {
    return arguments[0] == "export" ? exporter(arguments[1]) : importer(arguments[1]);
  } catch (const erreur_gene& e) {
    ecrireErreur(e.message());
    return sortieEchec;
  }
}
