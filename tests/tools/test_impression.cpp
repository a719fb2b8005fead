// Printed pages: the page count and order, the pages of a sample sheet as
// JPEG files and as one PDF, JPEG reading and writing, bad input.
#include <gtest/gtest.h>

#include <QImage>
#include <regex>

#include "boite.h"
#include "chemins.h"
#include "documents_boites.h"
#include "erreurs.h"
#include "feuille.h"
#include "fichier_feuille.h"
#include "images_jpeg.h"
#include "impression.h"
#include "liste.h"
#include "outils_test.h"
#include "parseur.h"
#include "rendu.h"

namespace {

const std::string feuilleExemple = std::string(VELTRUM_INSTALLATION) + "/Exercices/feuille-mixte.exo";

// The cases sit on both sides of each limit. A page is 700 x 750 and 124 pixels are added to each
// side of the document: 576 + 124 = 700 still fits one column, 577 needs a second, and 626 + 124 =
// 750 fills one row exactly. An empty document still has one page.
TEST(Impression, nombreDePagesSelonLaTaille) {
  struct Cas {
    int largeur, hauteur, colonnes, rangees;
  } cas[] = {
      {0, 0, 1, 1},     {576, 626, 1, 1},  {577, 626, 2, 1},   {576, 627, 1, 2},
      {1276, 626, 2, 1}, {1277, 626, 3, 1}, {576, 1376, 1, 2}, {576, 1377, 1, 3},
  };
  for (const Cas& c : cas) {
    DecoupagePages d = decouperPages(c.largeur, c.hauteur);
    EXPECT_EQ(d.colonnes, c.colonnes) << c.largeur << " x " << c.hauteur;
    EXPECT_EQ(d.rangees, c.rangees) << c.largeur << " x " << c.hauteur;
  }
  // column by column, top to bottom within a column
  DecoupagePages d{2, 3};
  const int attendus[][2] = {{0, 0}, {0, 750}, {0, 1500}, {700, 0}, {700, 750}, {700, 1500}};
  // Pages are numbered from 1. With three rows, page 4 has (4 - 1) / 3 = 1 as its column and (4 -
  // 1) % 3 = 0 as its row, hence the offset 700, 0.
  for (int n = 1; n <= 6; ++n) {
    EXPECT_EQ(d.decalageHorizontal(n), attendus[n - 1][0]) << n;
    EXPECT_EQ(d.decalageVertical(n), attendus[n - 1][1]) << n;
  }
}

// The first and last columns of ink of a page (-1 when blank).
std::pair<int, int> encre(const QImage& page) {
  // Goes through the columns from left to right and leaves a column at its first pixel darker than
  // mid-grey. Pale anti-aliased edges don't count as ink, which is one reason the callers allow a
  // few pixels of tolerance.
  int premiere = -1, derniere = -1;
  for (int x = 0; x < page.width(); ++x)
    for (int y = 0; y < page.height(); ++y)
      if (qGray(page.pixel(x, y)) < 128) {
        if (premiere < 0) premiere = x;
        derniere = x;
        break;
      }
  return {premiere, derniere};
}

// A document two columns wide and one row high prints its left half as
// page 1 and its right half as page 2.
TEST(Impression, documentDeuxColonnesGaucheEnPage1) {
  // A sum of 41 terms, meant to be wider than one page and no wider than two; the two assertions
  // on the width check this before any page is looked at.
  std::string somme = "a";
  for (int i = 0; i < 40; ++i) somme += "+a";
  DocumentImprime d = DocumentImprime::expression(ExpressionDeTexte(somme, false));
  ASSERT_GT(d.largeur() + extensionImpression, pasHorizontalPage);
  ASSERT_LE(d.largeur() + extensionImpression, 2 * pasHorizontalPage);
  ASSERT_EQ(d.pages().nombre(), 2);
  QImage gauche = d.imagePage(1), droite = d.imagePage(2);
  EXPECT_EQ(gauche.size(), QSize(700, 750));
  // glyphs keep a few pixels of side bearing inside their boxes
  EXPECT_NEAR(encre(gauche).first, margeEditeurImpression + 2, 2) << "the document starts at the editor's margin";
  EXPECT_EQ(encre(gauche).second, 699) << "and runs on over the page's edge";
  // Ink in the very first column shows that the sum is cut at the page edge and goes on without a
  // gap or a second margin.
  EXPECT_EQ(encre(droite).first, 0);
  // On the uncut drawing the document ends at the margin plus its width; taking off 700 moves that
  // to page 2. The 3 covers the step back to the last inked column and the blank side of the last
  // glyph.
  EXPECT_NEAR(encre(droite).second, margeEditeurImpression + d.largeur() - 700 - 3, 2);
}

// The page count of a sample sheet is the one the rule gives for the
// extent of its items drawn one under the other.
TEST(Impression, pagesDUneFeuilleEnJpeg) {
  FeuilleOuverte f = OuvrirFeuille(feuilleExemple);
  ASSERT_NE(f.feuille, nullptr) << f.message;
  int largeur = 0, hauteur = 0, n = 0;
  // Rebuilds the extent independently of DocumentImprime: the widest item gives the width, and the
  // heights add up with 16 pixels between neighbours. Items 50 and 30 high make 50 + 30 + 16 = 96.
  // The counter n keeps the gap from being added before the first item.
  for (Alo* l = itemsDe(f.feuille); estListe(l); l = reste(l), ++n) {
    TBoite* b = ConstruireBoiteDocument(tete(l), dossierDe(feuilleExemple));
    // The sizes are read only after Mesurer, and the boxes are freed once both have been added in.
    Mesurer(b);
    largeur = std::max(largeur, b->Largeur());
    hauteur += b->HauteurTotale() + (n > 0 ? 16 : 0);
    LibererBoites(b);
  }
  // Both divisions round up. A sheet 600 wide and 1400 high gives (600 + 823) / 700 = 2 columns
  // and (1400 + 873) / 750 = 3 rows, so 6 pages.
  int attendu = ((largeur + 124 + 699) / 700) * ((hauteur + 124 + 749) / 750);
  DocumentImprime d = DocumentImprime::feuille(f.feuille, 0, dossierDe(feuilleExemple));
  EXPECT_EQ(d.largeur(), largeur);
  EXPECT_EQ(d.hauteur(), hauteur);
  // A sheet fitting on one page would leave the numbering of the files untested.
  ASSERT_GT(attendu, 1);
  DossierTemporaire dossier("pages_jpeg");
  EXPECT_EQ(enregistrerPagesJpeg(d, dossier.chemin.string()), attendu);
  for (int p = 1; p <= attendu; ++p) {
    QImage page = lireJpeg(dossier / ("page-" + std::to_string(p) + ".jpg"));
    ASSERT_FALSE(page.isNull()) << p;
    EXPECT_EQ(page.size(), QSize(700, 750));
    EXPECT_GE(encre(page).first, 0) << "page " << p << " is not blank";
  }
  EXPECT_FALSE(std::filesystem::exists(dossier / ("page-" + std::to_string(attendu + 1) + ".jpg")));
  // one item alone
  DocumentImprime un = DocumentImprime::feuille(f.feuille, 1, dossierDe(feuilleExemple));
  EXPECT_EQ(un.pages().nombre(), 1);
  // Item numbers start at 1, and 0 asks for the whole sheet. A number past the end is an error,
  // not an empty document.
  EXPECT_EQ(messageErreur([&] { DocumentImprime::feuille(f.feuille, 99, "/"); }), "print: the sheet has no item 99");
}

TEST(Impression, pagesDUneFeuilleEnPdf) {
  FeuilleOuverte f = OuvrirFeuille(feuilleExemple);
  ASSERT_NE(f.feuille, nullptr) << f.message;
  DocumentImprime d = DocumentImprime::feuille(f.feuille, 0, dossierDe(feuilleExemple));
  DossierTemporaire dossier("pages_pdf");
  EXPECT_EQ(enregistrerPdf(d, dossier / "feuille.pdf"), d.pages().nombre());
  std::string pdf = contenuFichier(dossier / "feuille.pdf");
  // Checked before counting, since a page count in something that isn't a PDF would mean nothing.
  ASSERT_EQ(pdf.substr(0, 5), "%PDF-");
  std::regex page("/Type\\s*/Page[^s]");
  EXPECT_EQ(std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), page), std::sregex_iterator()),
            d.pages().nombre());
  EXPECT_EQ(messageErreur([&] { enregistrerPdf(d, "/nulle-part/feuille.pdf"); }),
            texteDe("fichier_pas_ouvert") + " : /nulle-part/feuille.pdf");
  // The folder is only found to be missing when the first page is written, so the message names
  // page-1.jpg and not the folder.
  EXPECT_EQ(messageErreur([&] { enregistrerPagesJpeg(d, "/nulle-part"); }),
            texteDe("fichier_pas_ouvert") + " : /nulle-part/page-1.jpg");
}

TEST(ImagesJpeg, ecritureEtRelecture) {
  DossierTemporaire dossier("jpeg");
  QImage image(64, 40, QImage::Format_RGB32);
  image.fill(QColor(200, 30, 40));
  // The left half becomes green and the right half keeps the red fill, with the border at x = 32.
  for (int x = 0; x < 32; ++x)
    for (int y = 0; y < 40; ++y) image.setPixel(x, y, qRgb(20, 160, 60));
  ASSERT_TRUE(ecrireJpeg(image, dossier / "a.jpg", 95));
  EXPECT_EQ(tailleJpeg(dossier / "a.jpg")->largeur, 64);
  EXPECT_EQ(tailleJpeg(dossier / "a.jpg")->hauteur, 40);
  QImage relue = lireJpeg(dossier / "a.jpg");
  ASSERT_EQ(relue.size(), image.size());
  // JPEG loses detail, mostly near sharp edges. The two points lie 24 pixels from the border, in
  // the middle of each half, and each channel may still differ by 8.
  for (QPoint p : {QPoint(8, 20), QPoint(56, 20)}) {
    QColor a(image.pixel(p)), b(relue.pixel(p));
    EXPECT_NEAR(a.red(), b.red(), 8);
    EXPECT_NEAR(a.green(), b.green(), 8);
    EXPECT_NEAR(a.blue(), b.blue(), 8);
  }
  // A grey JPEG has one component per pixel instead of three, so reading has to spread it over
  // red, green and blue.
  QImage gris(10, 10, QImage::Format_Grayscale8);
  gris.fill(100);
  ASSERT_TRUE(gris.save(QString::fromStdString(dossier / "gris.jpg"), "JPEG"));
  EXPECT_EQ(QColor(lireJpeg(dossier / "gris.jpg").pixel(5, 5)).green(), 100) << "grey pictures are read";
  // not a picture, a cut picture, no file, no folder to write into
  dossier.fichier("texte.jpg", "pas une image");
  std::string octets = contenuFichier(dossier / "a.jpg");
  // A third of the file keeps the start signature but loses part of the data, unlike the text
  // file, which isn't a JPEG from its first byte.
  dossier.fichier("coupee.jpg", octets.substr(0, octets.size() / 3));
  EXPECT_TRUE(lireJpeg(dossier / "texte.jpg").isNull());
  EXPECT_FALSE(tailleJpeg(dossier / "texte.jpg"));
  QImage coupee = lireJpeg(dossier / "coupee.jpg"); // libjpeg fills what is missing
  // Either outcome is accepted, but a picture that does come back must have the full size given by
  // the header.
  EXPECT_TRUE(coupee.isNull() || coupee.size() == image.size());
  EXPECT_TRUE(lireJpeg(dossier / "absente.jpg").isNull());
  EXPECT_FALSE(ecrireJpeg(image, "/nulle-part/a.jpg"));
  EXPECT_FALSE(ecrireJpeg(QImage(), dossier / "vide.jpg"));
}

// Only the last extension counts, and its letter case is kept when it is already a JPEG one.
// Otherwise .jpg is added at the end without removing anything, so page.bmp becomes page.bmp.jpg.
TEST(ImagesJpeg, regleDesNomsJpeg) {
  const std::pair<const char*, const char*> cas[] = {
      {"page", "page.jpg"},          {"page.jpg", "page.jpg"},   {"page.JPEG", "page.JPEG"},
      {"page.Jpg", "page.Jpg"},      {"page.bmp", "page.bmp.jpg"}, {"page.jpg.txt", "page.jpg.txt.jpg"},
  };
  for (const auto& [nom, attendu] : cas) EXPECT_EQ(nomJpeg(nom), attendu) << nom;
}

} // namespace
