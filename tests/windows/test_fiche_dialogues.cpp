// The message dialog: its layout, buttons, results, edit line and keys,
// driven through the program's dialogs with the keyboard and the mouse.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include "dialogues.h"
#include "erreurs.h"
#include "fiche_dialogues.h"
#include "outils_fenetres.h"
#include "textes.h"

namespace {

// Drives the message dialog through the functions the program calls, and compares their results
// with the button or key used. Those calls block until the dialog closes, so a test first hands
// its answer to repondreAuDialogue(), then makes the call; the answer runs inside it, which lets
// it write to the test's local variables. The layout test needs no modal window: it fills a
// request, calls preparer() and measures the result. All work on the editor's single dialog, whose
// lines and buttons stay readable after it closes.
TFicheDialogues& fiche() { return editeur().dialogues(); }

// The buttons shown, in their order, with their captions.
std::string boutonsMontres() {
  // isHidden() tells whether the button itself was hidden, so the list is also right for a dialog
  // prepared but not shown, where isVisible() would be false for every button.
  std::string r;
  for (ResultatDialogue b :
       {ResultatDialogue::OK, ResultatDialogue::Oui, ResultatDialogue::Non, ResultatDialogue::Annuler})
    if (!fiche().bouton(b)->isHidden()) r += (r.empty() ? "" : " ") + fiche().bouton(b)->text().toStdString();
  return r;
}

TEST(FicheDialogues, chaqueDialogueMontreSesBoutonsEtRendLeChoix) {
  // The results are brought to int to fit one table: a yes/no question gives 1 or 0, a three-way
  // one its enumerator, and a plain message a 0 that stands for nothing.
  struct Cas {
    const char* nom;
    std::function<int()> appel;
    const char* bouton; // clicked
    const char* montres;
    int attendu;
  } cas[] = {
      {"message",
       [] {
         messageAttention("m");
         return 0;
       },
       "btnOk", "OK", 0},
      {"oui", [] { return int(questionOuiNon("q")); }, "btnOUI", "Oui Non", 1},
      {"non", [] { return int(questionOuiNon("q")); }, "btnNON", "Oui Non", 0},
      {"annuler", [] { return int(questionOuiNonAnnuler("q")); }, "BtnCancel", "Oui Non Annuler",
       int(ResultatDialogue::Annuler)},
      {"non des trois", [] { return int(questionOuiNonAnnuler("q")); }, "btnNON", "Oui Non Annuler",
       int(ResultatDialogue::Non)},
  };
  for (const Cas& c : cas) {
    std::string montres;
    // The captions are read before the click, while the dialog is still up for this case.
    repondreAuDialogue([&](QWidget* d) {
      montres = boutonsMontres();
      QTest::mouseClick(d->findChild<QPushButton*>(c.bouton), Qt::LeftButton);
    });
    EXPECT_EQ(c.appel(), c.attendu) << c.nom;
    EXPECT_EQ(montres, c.montres) << c.nom;
  }
}

TEST(FicheDialogues, echapEstAnnulerSeulementQuandIlEstMontre) {
  repondreAuDialogue([](QWidget* d) { QTest::keyClick(d, Qt::Key_Escape); });
  EXPECT_EQ(questionOuiNonAnnuler("q"), ResultatDialogue::Annuler);
  // without Cancel Escape does nothing: the dialog stays until Yes is clicked
  bool encoreLa = false;
  // The dialog must still be there after Escape, and the click on Yes is what lets the call
  // return. `encoreLa` starts false, so it also proves that the answer ran.
  repondreAuDialogue([&](QWidget* d) {
    QTest::keyClick(d, Qt::Key_Escape);
    encoreLa = d->isVisible();
    QTest::mouseClick(d->findChild<QPushButton*>("btnOUI"), Qt::LeftButton);
  });
  EXPECT_TRUE(questionOuiNon("q"));
  EXPECT_TRUE(encoreLa);
}

TEST(FicheDialogues, entreeChoisitLeBoutonParDefaut) {
  // Return goes to the widget that has the focus, so these calls check that the default named by
  // the caller is the button reached: "non" gives Non, "oui" gives true.
  repondreAuDialogue([](QWidget* d) { QTest::keyClick(d->focusWidget(), Qt::Key_Return); });
  EXPECT_EQ(questionOuiNonAnnuler("q", "non"), ResultatDialogue::Non);
  repondreAuDialogue([](QWidget* d) { QTest::keyClick(d->focusWidget(), Qt::Key_Return); });
  EXPECT_TRUE(questionOuiNon("q", "oui"));
}

TEST(FicheDialogues, laLigneDeSaisieRendCeQuiEstTape) {
  // `saisie` goes both ways: it holds the initial text before the call and the typed text after
  // it.
  std::string saisie = "x+1";
  std::string focus;
  repondreAuDialogue([&](QWidget* d) {
    focus = d->focusWidget()->objectName().toStdString();
    QTest::keyClicks(d->focusWidget(), "2y");
    QTest::keyClick(d->focusWidget(), Qt::Key_Return);
  });
  EXPECT_TRUE(demanderTexte("Titre", "Tapez", saisie));
  EXPECT_EQ(focus, "Edit1");
  EXPECT_EQ(saisie, "2y"); // the initial text is selected: typing replaces it
  repondreAuDialogue([&](QWidget* d) {
    QTest::keyClicks(d->focusWidget(), "zz");
    QTest::keyClick(d, Qt::Key_Escape);
  });
  saisie = "a";
  EXPECT_FALSE(demanderTexte("Titre", "Tapez", saisie));
  // The typed text comes back even on Escape, so a caller has to go by the returned bool and not
  // by the string.
  EXPECT_EQ(saisie, "zz");
}

TEST(FicheDialogues, miseEnPage) {
  DemandeDialogue d;
  d.couleur = couleurBoutons;
  d.boutons = "ok";
  d.boutonDefaut = "ok";
  // a line of 300 characters without blanks stays whole
  d.texte = std::string(300, 'm');
  fiche().preparer(d);
  ASSERT_EQ(fiche().lignes().size(), 1u);
  EXPECT_LE(fiche().width(), TFicheDialogues::largeurImage + 43);
  // a long sentence is wrapped at blanks, every line within the text area
  d.texte.clear();
  for (int i = 0; i < 40; ++i) d.texte += "mot" + std::to_string(i) + " ";
  // The "\r" forces a line break: whatever the wrapping makes of the forty words, "fin" must be
  // alone on the last line.
  d.texte += "\rfin";
  fiche().preparer(d);
  // The widths are measured with the dialog's own font; another one would make the limit below
  // meaningless.
  QFontMetrics m(fiche().font());
  ASSERT_GT(fiche().lignes().size(), 2u);
  for (const auto& l : fiche().lignes())
    EXPECT_LE(m.horizontalAdvance(l.texte), TFicheDialogues::largeurImage - 20);
  EXPECT_EQ(fiche().lignes().back().texte, "fin");
  EXPECT_EQ(fiche().lignes().front().haut, 10); // no heading
  // the buttons are spread evenly and below the text
  d.boutons = "oui-non-esc";
  d.titre = "Question";
  d.texte = "Court";
  fiche().preparer(d);
  // A heading pushes the first line below the 10 it has without one.
  EXPECT_GT(fiche().lignes().front().haut, 10);
  QPushButton* oui = fiche().bouton(ResultatDialogue::Oui);
  QPushButton* non = fiche().bouton(ResultatDialogue::Non);
  QPushButton* annuler = fiche().bouton(ResultatDialogue::Annuler);
  // The left margin serves as the expected gap. QRect::right() is x + width - 1, hence the extra
  // 1: a button at 20 of width 80 has right() 99, and a next one at 120 gives 120 - 99 - 1 = 20.
  int s = oui->x();
  EXPECT_EQ(non->x() - oui->geometry().right() - 1, s);
  EXPECT_EQ(annuler->x() - non->geometry().right() - 1, s);
  EXPECT_GT(oui->y(), fiche().lignes().front().haut);
  EXPECT_LE(annuler->geometry().bottom(), fiche().height());
  // captions given by the caller replace Yes and No
  d.texteOui = "Garder";
  d.texteNon = "Jeter";
  fiche().preparer(d);
  EXPECT_EQ(boutonsMontres(), "Garder Jeter Annuler");
}

TEST(FicheDialogues, unMessageCommencantParMicroNAPasDeTitre) {
  // The title starts as "?" so that an empty one at the end can only come from the dialog.
  std::string titre = "?";
  repondreAuDialogue([&](QWidget* d) {
    titre = fiche().titre().toStdString();
    QTest::mouseClick(d->findChild<QPushButton*>("btnOUI"), Qt::LeftButton);
  });
  questionOuiNon("µsans titre");
  EXPECT_EQ(titre, "");
  EXPECT_EQ(fiche().lignes().front().texte.toStdString(), "sans titre");
}

TEST(FicheDialogues, montrerLesErreursLesAfficheQuandElleSontLevees) {
  // With this global flag on, erreur() shows its text before it throws, so an answer must be ready
  // or the call would wait for good.
  etatErreurs.montrerErreurs = true;
  std::string vu;
  repondreAuDialogue([&](QWidget* d) {
    vu = fiche().lignes().front().texte.toStdString();
    QTest::mouseClick(d->findChild<QPushButton*>("btnOk"), Qt::LeftButton);
  });
  // EXPECT and not ASSERT: the test goes on after a failure and the flag is always put back.
  EXPECT_THROW(erreur("calcul impossible"), erreur_gene);
  etatErreurs.montrerErreurs = false;
  EXPECT_EQ(vu, "ERREUR, calcul impossible");
}

} // namespace
