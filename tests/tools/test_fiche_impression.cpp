// The print window: the preview's page buttons and page field, printing a
// range of pages.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPrinter>
#include <QTest>
#include <QToolButton>
#include <cstdlib>
#include <regex>

#include "fiche_impression.h"
#include "outils_test.h"
#include "parseur.h"

namespace {

// A document three pages high: a column of equations.
std::unique_ptr<DocumentImprime> documentDeTroisPages() {
  // Builds "x=1 et x=2 ... et x=89", that is 89 equations. The tests assert or read the resulting
  // page count instead of relying on an exact height.
  std::string systeme = "x=1";
  for (int i = 2; i < 90; ++i) systeme += " et x=" + std::to_string(i);
  auto d = std::make_unique<DocumentImprime>(DocumentImprime::expression(ExpressionDeTexte(systeme, false)));
  return d;
}

// Counts the page objects in the raw bytes of the file. The character class after "Page" leaves
// out the page tree node: "/Type /Page" followed by a line end counts, "/Type /Pages" doesn't.
// This works only while those objects stand uncompressed in the file.
int pagesDuPdf(const std::string& chemin) {
  std::string pdf = contenuFichier(chemin);
  std::regex page("/Type\\s*/Page[^s]");
  return static_cast<int>(std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), page), std::sregex_iterator()));
}

TEST(FicheImpression, apercuEtBoutonsDePages) {
  TFicheImpression fiche;
  fiche.FixerDocument(documentDeTroisPages());
  int pages = fiche.nombreDePages();
  // With fewer than three pages, page 2 could be the last one and the steps below would no longer
  // tell "next" from "last".
  ASSERT_GE(pages, 3);
  fiche.ApercuAvantImpression();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&fiche));
  EXPECT_EQ(fiche.findChild<QWidget*>("PanelCommandeApercu")->height(), 40);
  auto* precedente = fiche.findChild<QToolButton*>("SpeedButton1");
  auto* suivante = fiche.findChild<QToolButton*>("SpeedButton2");
  auto* numero = fiche.findChild<QLineEdit*>("EditlNumeroDePage");
  QTest::mouseClick(precedente, Qt::LeftButton);
  EXPECT_EQ(fiche.pageCourante(), 1) << "no page before the first";
  QTest::mouseClick(suivante, Qt::LeftButton);
  EXPECT_EQ(fiche.pageCourante(), 2);
  EXPECT_EQ(numero->text(), "2");
  // The field holds "2" at this point; without the selection the typed digits would be added to it
  // instead of replacing it. The page changes as the digits arrive, with no Enter key.
  numero->selectAll();
  QTest::keyClicks(numero, QString::number(pages));
  EXPECT_EQ(fiche.pageCourante(), pages);
  QTest::mouseClick(suivante, Qt::LeftButton);
  EXPECT_EQ(fiche.pageCourante(), pages) << "no page after the last";
  numero->clear();
  EXPECT_EQ(fiche.pageCourante(), pages) << "an empty field does nothing";
  if (const char* dossier = std::getenv("VELTRUM_DESSINS")) {
    fiche.AllerALaPage(1);
    QTest::qWait(20);
    fiche.grab().save(QString(dossier) + "/TFicheImpression.png");
  }
  QTest::mouseClick(fiche.findChild<QWidget*>("BoutonFermerApercuAvantImpression"), Qt::LeftButton);
  EXPECT_FALSE(fiche.isVisible());
  // The command panel is 40 pixels high during the preview and folds to 0 when it closes.
  EXPECT_EQ(fiche.findChild<QWidget*>("PanelCommandeApercu")->height(), 0);
}

TEST(FicheImpression, plageDePagesImprimee) {
  TFicheImpression fiche;
  fiche.FixerDocument(documentDeTroisPages());
  DossierTemporaire dossier("fiche_impression");
  // The range 0, 0 stands for the whole document, while 2, 3 includes both ends and so gives two
  // pages.
  for (auto [de, a, attendu] : {std::tuple{0, 0, fiche.nombreDePages()}, std::tuple{2, 3, 2}}) {
    QPrinter imprimante;
    imprimante.setOutputFormat(QPrinter::PdfFormat);
    // The file is named after the first page of the range, so the two runs write p0.pdf and p2.pdf
    // and neither count reads the other's file.
    std::string chemin = dossier / ("p" + std::to_string(de) + ".pdf");
    imprimante.setOutputFileName(QString::fromStdString(chemin));
    EXPECT_EQ(fiche.ImprimerPages(imprimante, de, a), attendu);
    // Counted in the file itself, so that a returned number that doesn't match what was written is
    // noticed.
    EXPECT_EQ(pagesDuPdf(chemin), attendu);
  }
}

} // namespace
