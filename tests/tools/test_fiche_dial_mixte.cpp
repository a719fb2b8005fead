// The mixed text dialog: its buttons by kind, the viewer and the modal
// message box driven by real key and mouse events, printing in bands.
#include <gtest/gtest.h>

#include <QPdfWriter>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdlib>

#include "apercu_feuille.h"
#include "chemins.h"
#include "feuille.h"
#include "fiche_dial_mixte.h"
#include "fichier_feuille.h"
#include "outils_test.h"
#include "texte_qt.h"

namespace {

// Looks the five buttons up by object name, so the result follows the order of this list whatever
// their place in the window. isHidden is used rather than isVisible because a child of a window
// not yet shown is never visible, though it need not be hidden. Each name must belong to a
// QPushButton of the dialog.
std::vector<std::string> boutonsVisibles(TFicheDialMixteBMP& fiche) {
  std::vector<std::string> r;
  for (const char* nom : {"btnOUI", "btnOk", "BtnExpliquer", "BtnCancel", "btnNON"}) {
    auto* b = fiche.findChild<QPushButton*>(nom);
    if (!b->isHidden()) r.push_back(std::string(nom) + ":" + depuisQString(b->text()));
  }
  return r;
}

// One dialog goes through all the kinds in turn, so a button or a caption left over from the kind
// before would show up in the comparison.
TEST(FicheDialMixte, boutonsSelonLaSorte) {
  TFicheDialMixteBMP fiche;
  const std::pair<const char*, std::vector<std::string>> cas[] = {
      {"ok-imprimer", {"btnOk:OK", "BtnExpliquer:Imprimer"}},
      {"ok", {"btnOk:OK"}},
      {"ok-esc", {"btnOk:OK"}},
      {"ok-expli", {"btnOk:OK", "BtnExpliquer:Expliquer"}},
      {"ok-expli-solution", {"btnOk:OK", "BtnExpliquer:Solution"}},
      {"oui-non", {"btnOUI:Oui", "btnNON:Non"}},
      {"oui-non-esc", {"btnOUI:Oui", "BtnCancel:Annuler", "btnNON:Non"}},
  };
  for (const auto& [sorte, attendus] : cas) {
    fiche.ChoisirBoutons(sorte);
    EXPECT_EQ(boutonsVisibles(fiche), attendus) << sorte;
  }
}

// Gives null when the sheet can't be opened; the caller asserts on it before going on.
Alo* apercuExemple() {
  std::string chemin = std::string(VELTRUM_INSTALLATION) + "/Exercices/feuille-mixte.exo";
  FeuilleOuverte f = OuvrirFeuille(chemin);
  return f.feuille == nullptr ? nullptr : ApercuDe(itemsDe(f.feuille), 4).texte;
}

TEST(FicheDialMixte, visionneuseFermerEtImprimer) {
  TFicheDialMixteBMP fiche;
  Alo* apercu = apercuExemple();
  ASSERT_NE(apercu, nullptr);
  // AfficherMixte returns while the window stays open, which is why the test can go on to read it
  // and click in it.
  fiche.AfficherMixte(apercu, "ok-imprimer");
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&fiche));
  EXPECT_FALSE(fiche.isModal());
  // The same kind "ok-imprimer" gives "OK" through ChoisirBoutons alone; shown as a viewer, btnOk
  // reads "Fermer".
  EXPECT_EQ(boutonsVisibles(fiche), (std::vector<std::string>{"btnOk:Fermer", "BtnExpliquer:Imprimer"}));
  EXPECT_GT(fiche.miseEnPage().nombreLignes(), 20);
  if (const char* dossier = std::getenv("VELTRUM_DESSINS")) {
    fiche.resize(520, 640);
    QTest::qWait(20);
    fiche.grab().save(QString(dossier) + "/TFicheDialMixteBMP.png");
  }
  // a narrower window lays the text out again
  int lignes = fiche.miseEnPage().nombreLignes();
  // A visible widget gets its resize event at once, so the new line count can be read without
  // waiting.
  fiche.resize(300, 500);
  EXPECT_GT(fiche.miseEnPage().nombreLignes(), lignes);
  QTest::mouseClick(fiche.findChild<QPushButton*>("btnOk"), Qt::LeftButton);
  EXPECT_FALSE(fiche.isVisible()) << "Close closes the viewer";
}

// The modal box answers yes or no to the first letters of "debutOui" and
// "debutNon", and to its buttons.
TEST(FicheDialMixte, boiteModaleParTouchesEtBoutons) {
  TFicheDialMixteBMP fiche;
  struct Cas {
    std::function<void()> action;
    ResultatMixte attendu;
  } cas[] = {
      {[&] { QTest::keyClick(&fiche, Qt::Key_N); }, ResultatMixte::Non},
      {[&] { QTest::keyClick(&fiche, Qt::Key_O); }, ResultatMixte::Oui},
      {[&] { QTest::mouseClick(fiche.findChild<QPushButton*>("btnNON"), Qt::LeftButton); }, ResultatMixte::Non},
      {[&] { QTest::keyClick(&fiche, Qt::Key_Escape); }, ResultatMixte::Annuler},
  };
  for (const Cas& c : cas) {
    // DialogueMixte returns only once it has an answer, so the key or click is queued first and
    // runs from the dialog's own event loop. Queued after the call, it would never be reached.
    QTimer::singleShot(0, &fiche, c.action);
    EXPECT_EQ(fiche.DialogueMixte(L({C("Enregistrer"), S("VLT:CR"), C("la feuille ?")}), "oui-non-esc"), c.attendu);
    EXPECT_FALSE(fiche.isVisible());
  }
  EXPECT_EQ(fiche.geometrieDe(1), QRect(200, 150, 500, 180));
}

// Printing puts bands of 750 pixels, each 742 below the one before, on pages.
TEST(FicheDialMixte, impressionEnBandes) {
  TFicheDialMixteBMP fiche;
  Alo* texte = nullptr;
  // Each turn adds a word and a line break, which gives 120 short lines. The list starts as null,
  // so the head that ajouterEnFin returns has to be kept.
  for (int i = 0; i < 120; ++i) texte = ajouterEnFin(ajouterEnFin(texte, C("ligne " + std::to_string(i))), S("VLT:CR"));
  fiche.AfficherMixte(texte, "ok-imprimer");
  int h = fiche.miseEnPage().hauteur();
  ASSERT_GT(h, 2 * 750);
  DossierTemporaire dossier("dial_pdf");
  QPdfWriter pdf(QString::fromStdString(dossier / "bandes.pdf"));
  // The first band covers 750 pixels and each further one adds 742, with the division rounded up.
  // For h = 1492 this gives 1 + 1483 / 742 = 2 pages; for h = 1493, 1 + 1484 / 742 = 3.
  int attendu = 1 + (h - 750 + 741) / 742;
  EXPECT_EQ(fiche.Imprimer(pdf), attendu);
  fiche.hide();
}

TEST(FicheDialMixte, rapportsMontresDansLaVisionneuse) {
  TFicheDialMixteBMP fiche;
  RapportsDansDialogue rapports(fiche);
  // The installed reports object is a local of this test, so the previous one is kept and put back
  // before the local goes out of scope.
  InterfaceRapports* avant = installerRapports(&rapports);
  interfaceRapports().afficherMixte(L({C("Aucune"), C("faute.")}), "ok-imprimer");
  installerRapports(avant);
  EXPECT_TRUE(fiche.isVisible());
  EXPECT_EQ(fiche.miseEnPage().places().size(), 2u);
  fiche.hide();
}

} // namespace
