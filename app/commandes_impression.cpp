// Printed pages from the command line: an expression or the items of a
// sheet cut into pages, saved as JPEG pictures or as one PDF.
#include <charconv>

#include "chemins.h"
#include "commandes.h"
#include "erreurs.h"
#include "fichier_feuille.h"
#include "impression.h"
#include "parseur.h"
#include "sortie.h"
#include "textes.h"

namespace {

// An `item` of 0 means that no `--item` was given; `lireEntier` refuses 0, so the two cannot be
// confused.
struct OptionsImpression {
  std::string jpeg, pdf, feuille, texte;
  int item = 0;
};

// The whole text must be a number: "12a" fails because `fin` stops before the "a", "" and an
// overflowing number fail through `ec`, and "0" fails the last test.
bool lireEntier(const std::string& t, int& n) {
  auto [fin, ec] = std::from_chars(t.data(), t.data() + t.size(), n);
  return ec == std::errc() && fin == t.data() + t.size() && n >= 1;
}

// The options, or the message of a bad usage.
std::string lireOptions(const Arguments& a, OptionsImpression& o) {
  for (size_t i = 0; i < a.size(); ++i) {
    const std::string& x = a[i];
    bool avecValeur = x == "--jpeg" || x == "--pdf" || x == "--sheet" || x == "--item";
    // Tested before any `++i` below, which can then read the next argument without passing the
    // end.
    if (avecValeur && i + 1 >= a.size()) return x + " needs a value";
    if (x == "--jpeg") o.jpeg = a[++i];
    else if (x == "--pdf") o.pdf = a[++i];
    else if (x == "--sheet") o.feuille = a[++i];
    else if (x == "--item") {
      if (!lireEntier(a[++i], o.item)) return "--item takes a number from 1";
    } else if (o.texte.empty() && !x.empty()) o.texte = x;
    else return "print takes one TEXT";
  }
  // The two sides are equal when both options are given or when neither is, so just one of them
  // passes. The next line applies the same test to the sheet and the text.
  if (o.jpeg.empty() == o.pdf.empty()) return "print takes --jpeg DIR or --pdf OUT.pdf";
  if (o.feuille.empty() == o.texte.empty()) return "print takes --sheet FILE.exo or TEXT";
  if (o.item != 0 && o.feuille.empty()) return "--item goes with --sheet";
  return {};
}

// Relies on `lireOptions` having left exactly one source filled. The sheet's own folder goes along
// with its items.
DocumentImprime documentAImprimer(const OptionsImpression& o) {
  if (!o.texte.empty()) return DocumentImprime::expression(ExpressionDeTexte(o.texte, false));
  FeuilleOuverte f = OuvrirFeuille(o.feuille);
  if (f.feuille == nullptr) erreur(f.message);
  return DocumentImprime::feuille(f.feuille, o.item, dossierDe(o.feuille));
}

} // namespace

int commandePrint(const Arguments& arguments) {
  OptionsImpression o;
  std::string faute = lireOptions(arguments, o);
  if (!faute.empty()) return signalerUsage(faute);
  // Tested before the document is built, so a wrong folder costs no reading or layout.
  if (!o.jpeg.empty() && !dossierExiste(o.jpeg)) {
    ecrireErreur(texteDe("repertoire_existe_pas") + " " + o.jpeg);
    return sortieEchec;
  }
  DocumentImprime document = documentAImprimer(o);
  // Just one of the two paths is set here; either way the page count is what goes to standard
  // output.
  int pages = o.jpeg.empty() ? enregistrerPdf(document, o.pdf) : enregistrerPagesJpeg(document, o.jpeg);
  ecrireSortie(std::to_string(pages) + "\n");
  return sortieReussie;
}
