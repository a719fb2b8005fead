// The virtual keyboard clicked with the mouse: every button sends what the
// expression window's steps give for its text, the focus goes back to the
// expression window, the node mode and the wanted flag.
#include <gtest/gtest.h>

#include <QGridLayout>
#include <QLineEdit>
#include <QToolButton>

#include "arbres.h"
#include "dialogues.h"
#include "etape.h"
#include "etapes_edition.h"
#include "expression.h"
#include "fiche_calculette.h"
#include "fiche_tumo.h"
#include "imprimeur.h"
#include "lecteur.h"
#include "outils_fenetres.h"
#include "panneau_expression.h"
#include "parseur.h"
#include "symboles_predefinis.h"
#include "verification_syntaxe.h"

namespace {

// Checks the virtual keyboard by clicking its buttons with real mouse events and comparing what
// the expression window then holds with an expected text. The windows belong to the one editor
// shared by the whole run, so the fixture takes the program's dialogs away for the length of a
// test and puts them back after closing the window. A test first calls ouvrir(), which loads an
// expression and brings the keyboard back to input mode, then cliquer(). The table-driven test
// applies the same step to a separate editing session and expects both to end alike; the node mode
// test sets its document up by itself.
struct Clavier : testing::Test {
  TFicheTumo& f = editeur().tumo();
  TFicheCalculette& c = *f.calculette();
  InterfaceDialogues* dialogues = installerDialogues(nullptr);

  ~Clavier() override {
    f.close();
    installerDialogues(dialogues);
  }
  // The text is parsed for its expression and its cursor position; a position equal to sym::rien
  // is handed over as null. `selection` is a path in the expression such as "(1)", null for none.
  // The return type has to stay void, as the ASSERT macros leave the function with a bare return.
  void ouvrir(const std::string& texte, const char* selection = nullptr) {
    ResultatAnalyse r = AnalyserTexte(texte, false);
    ArgumentsEtape a;
    a.expression = r.expression;
    f.FixerDocument(CreerEtape(a), selection != nullptr ? lireTexte(selection) : nullptr,
                    r.position == sym::rien ? nullptr : r.position);
    f.show();
    QApplication::setActiveWindow(&f);
    // Focus can be given and observed only in an active window, so the activation is waited for
    // before setFocus().
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.setFocus();
    c.Placer();
    // The keyboard is shared between tests: without this, one that ended in node mode would leave
    // its buttons off for the next.
    c.ChangerMode(ModeCalculette::saisie);
  }
  void cliquer(const std::string& bouton) {
    QToolButton* b = c.bouton(bouton);
    ASSERT_NE(b, nullptr) << bouton;
    // Qt drops a click on a disabled button without a word; the check turns that into a clear
    // failure here rather than a wrong text later.
    ASSERT_TRUE(b->isEnabled()) << bouton;
    QTest::mouseClick(b, Qt::LeftButton);
  }
};

// One row of the table: the object name to click and the step that must have the same effect on a
// plain session.
struct CasBouton {
  const char* bouton;
  const char* etape; // the step of `veltrum edit` the button amounts to
};

// The texts of the buttons as the keyboard's table gives them ("£" the
// selection, "@" the term before the cursor).
const CasBouton casBoutons[] = {
    {"SpeedButton0", "ins:0"},
    {"SpeedButton1", "ins:1"},
    {"SpeedButton2", "ins:2"},
    {"SpeedButton3", "ins:3"},
    {"SpeedButton4", "ins:4"},
    {"SpeedButton5", "ins:5"},
    {"SpeedButton6", "ins:6"},
    {"SpeedButton7", "ins:7"},
    {"SpeedButton8", "ins:8"},
    {"SpeedButton9", "ins:9"},
    {"SpeedButtonA", "ins:a"},
    {"SpeedButtonB", "ins:b"},
    {"SpeedButtonX", "ins:x"},
    {"SpeedButtonY", "ins:y"},
    {"SpeedButtonVirgule", "ins:,"},
    {"SpeedButtonPlus", "ins:+"},
    {"SpeedButtonMoins", "ins:-"},
    {"SpeedButtonMult", "ins:*"},
    {"SpeedButtonSlash", "ins:/"},
    {"SpeedButtonEgal", "ins:="},
    {"SpeedButtonInferieur", "ins:<"},
    {"SpeedButtonSuperieur", "ins:>"},
    {"SpeedButtonLE", "ins:<="},
    {"SpeedButtonGE", "ins:>="},
    {"SpeedButtonDifferent", "ins:<>"},
    {"SpeedButtonET", "ins:et"},
    {"SpeedButtonOU", "ins:ou"},
    {"SpeedButtonPar", "ins:(\xA3)"},
    {"SpeedButtonOuvrante", "ins:("},
    {"SpeedButtonFermante", "ins:)"},
    {"SpeedButtonCarre", "ins:{@^[2]};{\xA3^[2]}"},
    {"SpeedButtonPuis", "ins:{@^[?]};{\xA3^[?]}"},
    {"SpeedButtonRacine", "ins:{rac[\xA3]}"},
    {"SpeedButtonNum", "ins:{[\xA3]/[?]}"},
    {"SpeedButtonDeno", "ins:{[?]/[\xA3]}"},
    {"SpeedButtonDel", "del"},
    {"SpeedButtonBkSp", "bs"},
    {"SpeedButtonGauche", "left"},
    {"SpeedButtonDroite", "right"},
    {"SpeedButtonHaut", "up"},
    {"SpeedButtonBas", "down"},
};

class Bouton : public Clavier, public testing::WithParamInterface<CasBouton> {};

// Each button from three places: after a term, inside a fraction, over a
// selection.
TEST_P(Bouton, envoieSonTexteEtRendLeFocus) {
  const CasBouton& b = GetParam();
  const std::pair<const char*, const char*> departs[] = {
      {"2x+1|", nullptr}, {"{[a|]/[b]}", nullptr}, {"x+1", "(1)"}};
  // The expected text is not written out: `temoin` starts from the same text and selection and
  // receives the step directly. For SpeedButton7 at "2x+1|" the click goes through the window and
  // "ins:7" through appliquerEtape, and both texts, cursor included, must agree.
  for (const auto& [depart, selection] : departs) {
    ouvrir(depart, selection);
    SessionEdition temoin = sessionDeTexte(depart, false);
    if (selection != nullptr) temoin.selectionner(lireTexte(selection));
    appliquerEtape(temoin, b.etape);
    cliquer(b.bouton);
    EXPECT_EQ(texteAvecCurseur(f.session()), texteAvecCurseur(temoin)) << b.bouton << " from " << depart;
    EXPECT_EQ(QApplication::focusWidget(), &f) << b.bouton;
  }
}

// The button's name becomes the end of the test's name. GoogleTest wants such names unique and
// made of letters, digits and underscores, so a button can stand in the table once.
INSTANTIATE_TEST_SUITE_P(Cas, Bouton, testing::ValuesIn(casBoutons),
                         [](const auto& i) { return std::string(i.param.bouton); });

TEST_F(Clavier, leNumerateurPrendLaSelection) {
  ouvrir("x+1");
  // A null path selects the whole expression here, which is why all of x+1 lands in the numerator
  // and the denominator is left as "?".
  f.session().selectionner(nullptr);
  cliquer("SpeedButtonNum");
  EXPECT_EQ(ExpToStr(f.Expression()), "{[x+1]/[?]}");
}

TEST_F(Clavier, leBoutonDeLaVirguleSeulAvecLaVirguleDecimale) {
  ouvrir("|?");
  EXPECT_FALSE(c.bouton("SpeedButtonVirgule")->isHidden());
  EXPECT_TRUE(c.bouton("SpeedButtonPoint")->isHidden());
  // at the same place of the same panel
  auto place = [this](const char* nom) {
    // The cell is looked up in the grid of the button's own parent. The cast is unchecked, so both
    // buttons must sit in a panel laid out by a QGridLayout; the spans are read but not compared.
    auto* g = static_cast<QGridLayout*>(c.bouton(nom)->parentWidget()->layout());
    int l, col, rs, cs;
    g->getItemPosition(g->indexOf(c.bouton(nom)), &l, &col, &rs, &cs);
    return std::pair(l, col);
  };
  EXPECT_EQ(place("SpeedButtonPoint"), place("SpeedButtonVirgule"));
}

TEST_F(Clavier, enModeNoeudSansNoeudEditeToutEstEteint) {
  ouvrir("|?");
  // Node mode is entered here without any node being edited, so even a digit has nowhere to go.
  // Going back to input mode must light the buttons again.
  c.ChangerMode(ModeCalculette::noeud);
  for (const char* b : {"SpeedButton1", "SpeedButtonPlus", "SpeedButtonBkSp", "SpeedButtonNum"})
    EXPECT_FALSE(c.bouton(b)->isEnabled()) << b;
  c.ChangerMode(ModeCalculette::saisie);
  EXPECT_TRUE(c.bouton("SpeedButtonNum")->isEnabled());
}

TEST_F(Clavier, fermeParSaCaseIlNeRevientQueParLeMenu) {
  ouvrir("|?");
  ASSERT_TRUE(c.isVisible());
  c.close();
  // A change of mode may show the keyboard again, but not once the user has closed it; the menu
  // lifts that, and the last mode change must leave it shown.
  c.ChangerMode(ModeCalculette::saisie);
  EXPECT_FALSE(c.isVisible());
  f.action("Menuclavier_virtuel")->trigger();
  EXPECT_TRUE(c.isVisible());
  c.ChangerMode(ModeCalculette::saisie);
  EXPECT_TRUE(c.isVisible());
}

TEST_F(Clavier, lesTouchesTapeesSurLeClavierVontALaFenetre) {
  ouvrir("|?");
  // The key is sent to the keyboard's window, yet it is the expression window's "?" that becomes
  // 7.
  QTest::keyClick(&c, Qt::Key_7, Qt::NoModifier);
  EXPECT_EQ(ExpToStr(f.Expression()), "7");
}

} // namespace

namespace {

// ouvrir() is not used, since the document must be shown as a tree for a node to be edited, and
// the mode must come from LanceEditionNoeud and not from the test.
TEST_F(Clavier, enModeNoeudLesBoutonsEcriventDansLaBoiteDuNoeud) {
  ArgumentsEtape a;
  a.expression = EnToutArbre(AnalyserTexte("a+b", false).expression);
  a.representation = CreerTexteAlg("ToutArbre");
  a.etayage = CreerTexteAlg("faux");
  f.FixerDocument(CreerEtape(a));
  f.show();
  QApplication::setActiveWindow(&f);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
  c.Placer();
  f.LanceEditionNoeud(lireTexte("(0)"), "", modeNoeud);
  ASSERT_EQ(c.mode(), ModeCalculette::noeud);
  EXPECT_FALSE(c.bouton("SpeedButtonNum")->isEnabled()) << "a template has no place in a label";
  cliquer("SpeedButton7");
  // In a label the power button writes a plain "^" instead of its template: 7, power, 2 give
  // "7^2". Backspace then leaves "7^" and the left arrow moves the cursor from 2 to 1.
  cliquer("SpeedButtonPuis");
  cliquer("SpeedButton2");
  EXPECT_EQ(f.edit1D()->text(), u"7^2"_qs);
  cliquer("SpeedButtonBkSp");
  cliquer("SpeedButtonGauche");
  EXPECT_EQ(f.edit1D()->text(), u"7^"_qs);
  EXPECT_EQ(f.edit1D()->cursorPosition(), 1);
  EXPECT_TRUE(f.enEditionNoeud()) << "the keyboard keeps the node edit open";
  // Return ends the node edit, which the clicks on the keyboard had to leave open.
  QTest::keyClick(f.edit1D(), Qt::Key_Return);
  EXPECT_FALSE(f.enEditionNoeud());
}

} // namespace
