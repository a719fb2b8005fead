// The expression window driven with real key and mouse events: keys give
// what the same keys give through the editing steps of `veltrum edit`,
// representations change and come back, Enter returns the expression to
// a modal caller, undo and redo through the menu, hidden shortcuts, and
// bad input that must never break the window.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <filesystem>
#include <fstream>
#include <random>
#include <unistd.h>

#include "arbres.h"
#include "atomes.h"
#include "dialogues.h"
#include "edit2d.h"
#include "erreurs.h"
#include "etape.h"
#include "etapes_edition.h"
#include "expression.h"
#include "fiche_calculette.h"
#include "fiche_liste_pb.h"
#include "fiche_tav.h"
#include "fiche_trace.h"
#include "fiche_tumo.h"
#include "imprimeur.h"
#include "lecteur.h"
#include "mathml_contenu.h"
#include "outils_fenetres.h"
#include "outils_tumo.h"
#include "panneau_expression.h"
#include "parseur.h"
#include "symboles_noyau.h"
#include "symboles_predefinis.h"
#include "verification_syntaxe.h"

namespace {

// The window on a step of `texte` ("|" the cursor), active, with messages
// sent to standard error (nobody answers a dialog here).
struct FenetreTumo : testing::Test {
  TFicheTumo& f = editeur().tumo();
  // Set before the constructor body runs, and keeps the former handler for the destructor, which
  // closes the window first so that closing it cannot wait for an answer either.
  InterfaceDialogues* dialogues = installerDialogues(nullptr);

  // hovering moves the platform's cursor: no other window may stand over this one
  FenetreTumo() { editeur().listePb().hide(); }
  ~FenetreTumo() override {
    f.close();
    installerDialogues(dialogues);
  }
  // Analyses the text, wraps the expression in a step and gives it to the window with the cursor
  // found. A position of sym::rien is passed as nullptr. With arbre, the expression becomes a full
  // tree and the step says "ToutArbre" with "faux", the free tree. Callers get an active, focused
  // window, ready for keys.
  void ouvrir(const std::string& texte, bool arbre = false) {
    ResultatAnalyse r = AnalyserTexte(texte, false);
    ArgumentsEtape a;
    a.expression = r.expression;
    if (arbre) {
      a.expression = EnToutArbre(r.expression);
      a.representation = CreerTexteAlg("ToutArbre");
      a.etayage = CreerTexteAlg("faux");
    }
    f.FixerDocument(CreerEtape(a), nullptr, r.position == sym::rien ? nullptr : r.position);
    f.show();
    QApplication::setActiveWindow(&f);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.setFocus();
  }
  std::string texte() { return texteAvecCurseur(f.session()); }
};

// Gives an empty string both for an absent argument and for one that is not a TexteAlg. The tests
// are in this order because Operateur() may only be asked of a node that exists.
std::string texteDArgument(Alo* etape, int i) {
  Alo* a = Argument(etape, i);
  return a != nullptr && estNoeud(a) && a->Operateur() == op::TexteAlg ? texteAtome(a->Arguments())
                                                                       : std::string();
}

// The same keys through the step language, from the same text.
std::string parLesEtapes(const std::string& depart, const std::vector<std::string>& touches, bool arbre) {
  // The reference for the Frappe tests: a session without a window takes the same keys as "key:"
  // steps. The result is the text with its cursor, a space, then the expression, the form the test
  // builds for the window.
  SessionEdition s = sessionDeTexte(depart, arbre);
  for (const std::string& t : touches) appliquerEtape(s, "key:" + t);
  return texteAvecCurseur(s) + " " + ExpToStr(s.expression());
}

// One typing case. The "|" in depart is the cursor, touches holds key names understood by taper()
// and by the "key:" steps alike, and a case that leaves arbre out runs in the usual notation.
struct CasFrappe {
  const char* nom;
  const char* depart;
  std::vector<std::string> touches;
  bool arbre = false;
};

// The names become test names. "\xB2" is the single Latin-1 byte for the superscript two, not its
// UTF-8 form, so both paths must accept a key written that way.
const CasFrappe casFrappe[] = {
    {"chiffresEtLettres", "|?", {"2", "x", "+", "1"}},
    {"fractionEtFleches", "|?", {"1", "/", "2", "Right", "+", "a"}},
    {"puissanceParLaToucheChapeau", "|?", {"x", "^", "3", "Right", "-", "y"}},
    {"carreDuTermeAvant", "|?", {"a", "+", "b", "\xB2"}},
    {"parenthesesEtRetour", "|?", {"(", "a", "+", "b", ")", "Backspace", "Backspace"}},
    {"suppressionEtDebutFin", "a+b|", {"Home", "Delete", "End", "Left", "Backspace"}},
    {"altInverseLesCaracteres", "|?", {"Alt+5", "x", "Right", "Alt+/"}},
    {"ctrlFleches", "12+34|", {"Ctrl+Left", "Ctrl+Backspace", "Alt+Delete", "Up", "Down"}},
    {"separateurDecimal", "|?", {"3", ",", "5", ".", "2"}},
    {"relations", "|?", {"x", "<", "=", "2", "Tab", "Shift+Tab"}},
    {"annulerEtRefaire", "|?", {"a", "b", "Ctrl+Z", "Ctrl+Z", "Ctrl+Y"}},
    {"copierColler", "x+1|", {"Left", "Left", "Ctrl+C", "Ctrl+V"}},
    {"effacerLEtape", "a+b|", {"Ctrl+Delete", "y"}},
    {"arbreSansSaisie", "a+b|", {"x", "Left", "Backspace"}, true},
};

class Frappe : public FenetreTumo, public testing::WithParamInterface<CasFrappe> {};

// No expected text is written down: the window and the step language get the same keys and must
// agree. A behaviour changed in both at once would therefore still pass.
TEST_P(Frappe, donneCeQueDonnentLesEtapesDeVeltrumEdit) {
  const CasFrappe& c = GetParam();
  ouvrir(c.depart, c.arbre);
  // both clipboards hold the same text: the window's is the system's
  QGuiApplication::clipboard()->setText(u"y"_qs);
  pressePapiers() = "y";
  for (const std::string& t : c.touches) taper(&f, t);
  EXPECT_EQ(texte() + " " + ExpToStr(f.session().expression()), parLesEtapes(c.depart, c.touches, c.arbre));
  EXPECT_EQ(f.Expression(), f.session().expression()) << "argument 0 of the step follows the editor";
}

// Test names come from nom, which gtest requires to be unique and made of ASCII letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Cas, Frappe, testing::ValuesIn(casFrappe),
                         [](const auto& i) { return std::string(i.param.nom); });

// A key that reached the editor twice, for instance as a key press and as a shortcut, would give
// "a|bc".
TEST_F(FenetreTumo, uneFlecheNeDeplaceQuUneFois) {
  ouvrir("abc|");
  taper(&f, "Left");
  EXPECT_EQ(texte(), "ab|c");
}

TEST_F(FenetreTumo, ctrlAltRelachesDansLOrdreCollentAutrement) {
  ouvrir("a+b|");
  taper(&f, "Left");
  // The witness starts from the same text and also gets the Left key, since the final comparison
  // includes the cursor.
  SessionEdition temoin = sessionDeTexte("a+b|", false);
  appliquerEtape(temoin, "key:Left");
  // the Ctrl–Alt sequence: Ctrl, Alt, release Ctrl, release Alt
  auto sequence = [this](bool altDAbord) {
    QTest::keyPress(&f, Qt::Key_Control);
    QTest::keyPress(&f, Qt::Key_Alt, Qt::ControlModifier);
    if (altDAbord) {
      QTest::keyRelease(&f, Qt::Key_Alt, Qt::ControlModifier);
      QTest::keyRelease(&f, Qt::Key_Control);
    } else {
      QTest::keyRelease(&f, Qt::Key_Control, Qt::AltModifier);
      QTest::keyRelease(&f, Qt::Key_Alt);
    }
  };
  std::string avant = texte();
  sequence(true);
  EXPECT_EQ(texte(), avant) << "Ctrl, Alt, release Alt does nothing";
  taper(&f, "Ctrl+X");
  taper(&f, "Ctrl+V");
  std::string colle = texte();
  // Ctrl is released first this time, and that order is what "key:Ctrl+Alt" stands for. It comes
  // after a cut and a paste, which the witness repeats below before the same step.
  sequence(false);
  appliquerEtape(temoin, "key:Ctrl+X");
  appliquerEtape(temoin, "key:Ctrl+V");
  appliquerEtape(temoin, "key:Ctrl+Alt");
  EXPECT_EQ(texte(), texteAvecCurseur(temoin));
  (void)colle;
}

TEST_F(FenetreTumo, leCopierVaDansLePressePapiersDuSystemeEtEnRevient) {
  ouvrir("|?");
  for (const char* t : {"x", "+", "1"}) taper(&f, t);
  f.session().selectionner(nullptr); // the whole expression
  taper(&f, "Ctrl+C");
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "x+1");
  // Changed from outside the window, which still has its own "x+1" copied. Getting "2y" shows that
  // the paste reads the system's clipboard.
  QGuiApplication::clipboard()->setText(u"2y"_qs);
  ouvrir("|?");
  taper(&f, "Ctrl+V");
  EXPECT_EQ(ExpToStr(f.Expression()), "2y");
}

// How much one undo takes back is left open: the expression must differ after it, and one redo
// must bring back the typed text.
TEST_F(FenetreTumo, annulerEtRefaireParLeMenu) {
  ouvrir("|?");
  for (const char* t : {"a", "+", "b"}) taper(&f, t);
  std::string tape = ExpToStr(f.Expression());
  f.action("Menudefaire")->trigger();
  EXPECT_NE(ExpToStr(f.Expression()), tape);
  f.action("Menurefaire")->trigger();
  EXPECT_EQ(ExpToStr(f.Expression()), tape);
  // the menu's shortcut does the same
  QTest::keyClick(&f, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_NE(ExpToStr(f.Expression()), tape);
  QTest::keyClick(&f, Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(ExpToStr(f.Expression()), tape);
}

struct CasRepresentation {
  const char* nom;
  const char* texte;
  Representation r;
  bool etayage;
};

class AllerRetour : public FenetreTumo, public testing::WithParamInterface<CasRepresentation> {};

// Both changes are asserted because a refused one leaves the expression as it was, and comparing
// the texts alone would then prove nothing.
TEST_P(AllerRetour, garderLExpression) {
  const CasRepresentation& c = GetParam();
  ouvrir(c.texte);
  std::string avant = ExpToStr(f.Expression());
  ASSERT_TRUE(f.ChangerRepresentation(c.r, c.etayage));
  EXPECT_EQ(f.session().representation(), c.r);
  ASSERT_TRUE(f.ChangerRepresentation(Representation::usuelle, true));
  EXPECT_EQ(ExpToStr(f.Expression()), avant);
  EXPECT_EQ(f.session().representation(), Representation::usuelle);
}

const CasRepresentation casRepresentation[] = {
    {"arbreLibre", "a*(b+c)-{[1]/[x]}", Representation::toutArbre, false},
    {"arbreEtaye", "x^2-3x+2=0", Representation::toutArbre, true},
    {"mixte", "2(x+1)", Representation::mixte, true},
};
INSTANTIATE_TEST_SUITE_P(Cas, AllerRetour, testing::ValuesIn(casRepresentation),
                         [](const auto& i) { return std::string(i.param.nom); });

TEST_F(FenetreTumo, leMenuSurgissantChangeLaRepresentationEtLaCoche) {
  ouvrir("a-b|");
  QMenu* rep = f.action("MItRepresentation")->menu();
  f.action("MItRepArbreLibre")->trigger();
  EXPECT_EQ(f.session().representation(), Representation::toutArbre);
  // The representation is also written in the step, as its argument 4, so the document must follow
  // the session.
  EXPECT_EQ(texteDArgument(f.Document(), 4), "ToutArbre");
  // The check marks and enabled states are refreshed when the submenu is about to show. It is
  // never opened here, so the signal is emitted by hand.
  emit rep->aboutToShow();
  EXPECT_TRUE(f.action("MItRepArbreLibre")->isChecked());
  EXPECT_FALSE(f.action("MItRepUsuelle")->isChecked());
  f.action("MItRepUsuelle")->trigger();
  EXPECT_EQ(ExpToStr(f.Expression()), "a-b");
  f.PermettreChoixRepresentation(false);
  emit rep->aboutToShow();
  EXPECT_FALSE(f.action("MItRepMixte")->isEnabled());
  // Allowed again because the window is shared: the tests that change the representation need it.
  f.PermettreChoixRepresentation(true);
}

TEST_F(FenetreTumo, uneExpressionMalEcriteNePassePasEnNotationUsuelle) {
  ouvrir("a+b|", true);
  // an empty child under the sum: the tree is no longer well formed
  taper(&f, "Backspace");
  Alo* avant = f.Expression();
  // If the tree is still well formed after the Backspace there is nothing to refuse, so the test
  // is skipped and does not fail.
  if (ErreurSyntaxeExpression(VideEnTrou(avant), nullptr, false).erreurs == nullptr) GTEST_SKIP();
  EXPECT_FALSE(f.ChangerRepresentation(Representation::usuelle, true));
  // Compares pointers: a refused change must leave the very same expression, not an equal copy.
  EXPECT_EQ(f.Expression(), avant);
}

TEST_F(FenetreTumo, entreeFermeLaFenetreModaleEtRendLExpression) {
  // EditerModal returns only when the window closes, so the keys are queued beforehand. The zero
  // timer fires once its event loop runs, and Return then ends the loop and gives back "2x".
  QTimer::singleShot(0, &f, [this] {
    f.setFocus();
    for (const char* t : {"2", "x", "Return"}) taper(&f, t);
  });
  Alo* e = f.EditerModal(CreerEtape({}));
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(ExpToStr(e), "2x");
  EXPECT_FALSE(f.isVisible());
}

// Same queued call as for Enter, but leaving through the menu must give nullptr, which a caller
// can tell from an expression.
TEST_F(FenetreTumo, fermerSansEntreeNeRendRien) {
  QTimer::singleShot(0, &f, [this] { f.action("MenuQuitter")->trigger(); });
  EXPECT_EQ(f.EditerModal(CreerEtape({})), nullptr);
}

TEST_F(FenetreTumo, lesMenusDeLEnvironnementSontCachesAChaqueActivation) {
  ouvrir("x|");
  // Made visible against the window's rule, then the window is deactivated and activated again:
  // only the work done on activation can hide it.
  f.action("MenuEtape")->setVisible(true);
  QApplication::setActiveWindow(nullptr);
  QApplication::setActiveWindow(&f);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
  for (const char* m : {"MenuEtape", "DVPT1"}) EXPECT_FALSE(f.action(m)->isVisible()) << m;
  for (const char* m : {"MenuFichier", "MenuEdition", "MenuQuitter", "Menudefaire"})
    EXPECT_TRUE(f.action(m)->isVisible()) << m;
  for (const char* m : {"MenuOuvrir", "MenuEnregistrerSous", "MenuImprimer", "MenuExporterEnMathML1"})
    EXPECT_FALSE(f.action(m)->isVisible()) << m;
  // a hidden item keeps its shortcut: Ctrl+Del empties the step
  QTest::keyClick(&f, Qt::Key_Delete, Qt::ControlModifier);
  // The emptied step holds the very object expInterrogation() returns, as the comparison is on
  // pointers.
  EXPECT_EQ(f.Expression(), expInterrogation());
  // a disabled one never runs
  EXPECT_FALSE(f.action("MenuVerifier")->isEnabled());
}

// Pressed twice, so the shared flag ends with the value it had.
TEST_F(FenetreTumo, ctrlShiftEBasculeLAffichageDesErreurs) {
  ouvrir("x|");
  bool avant = etatErreurs.montrerErreurs;
  QTest::keyClick(&f, Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_NE(etatErreurs.montrerErreurs, avant);
  QTest::keyClick(&f, Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(etatErreurs.montrerErreurs, avant);
}

TEST_F(FenetreTumo, uneToucheArriveePendantUneOperationEstIgnoree) {
  ouvrir("x|");
  {
    // Counts as a running operation until the block ends. The key is dropped and not kept for
    // later: the text is unchanged after the block too.
    OperationNommee o("traitement");
    taper(&f, "y");
  }
  EXPECT_EQ(texte(), "x|");
}

TEST_F(FenetreTumo, unClicPendantUneOperationEstRejoueApres) {
  ouvrir("abcdef|");
  f.editeur().Montrer();
  {
    OperationNommee o("traitement");
    // The point is close to the left end of the expression while the cursor stands at its right
    // end, so a replayed click is sure to move it.
    QTest::mouseClick(f.panneau(), Qt::LeftButton, Qt::NoModifier, QPoint(margeEditeur + 2, margeEditeur + 10));
    EXPECT_EQ(texte(), "abcdef|");
  }
  // Fires the timer by hand, without waiting: the click kept during the operation is played again
  // on its timeout.
  QMetaObject::invokeMethod(f.minuterie(), "timeout");
  EXPECT_NE(texte(), "abcdef|") << "the click moved the cursor once replayed";
}

TEST_F(FenetreTumo, unClicSurUneMarqueDArbreOuvreLEditionDUnNoeud) {
  ouvrir("a+b|", true);
  f.editeur().Montrer();
  // hover until a tree-edit mark is offered, then click there
  bool trouve = false;
  int mode = 0;
  // Scans the panel every 2 pixels, because where the marks stand depends on the layout. Both
  // loops watch trouve, so the scan ends at the first mark.
  for (int y = 0; y < f.panneau()->height() && !trouve; y += 2)
    for (int x = 0; x < f.panneau()->width() && !trouve; x += 2) {
      QTest::mouseMove(f.panneau(), QPoint(x, y));
      // Set by the hover just above, 0 when no mark is offered. The click must go to the same
      // point, or it could miss the mark.
      mode = f.editeur().Marque().mode;
      if (mode != 0) {
        QTest::mouseClick(f.panneau(), Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
        trouve = true;
      }
    }
  ASSERT_TRUE(trouve) << "no tree-edit mark offered";
  ASSERT_TRUE(f.enEditionNoeud()) << "mode " << mode;
  EXPECT_TRUE(f.edit1D()->isVisible());
  f.edit1D()->setText(u"x"_qs);
  QTest::keyClick(f.edit1D(), Qt::Key_Return);
  EXPECT_FALSE(f.enEditionNoeud());
  EXPECT_FALSE(f.edit1D()->isVisible());
  EXPECT_NE(ExpToStr(f.Expression()).find('x'), std::string::npos)
      << ExpToStr(f.Expression()) << " mode " << mode;
}

TEST_F(FenetreTumo, supprSurUneSelectionDArbreLibreOuvreLaSaisieDuNoeudQuiLaRemplace) {
  ouvrir("a+b*c|", true);
  // The selected branch holds c. Delete opens the entry line in its place, and once y is entered
  // the expression must have y and no c left.
  ASSERT_TRUE(f.Etape("select:(1)"));
  taper(&f, "Delete");
  ASSERT_TRUE(f.enEditionNoeud());
  QTest::keyClicks(f.edit1D(), u"y"_qs);
  QTest::keyClick(f.edit1D(), Qt::Key_Return);
  EXPECT_FALSE(f.enEditionNoeud());
  EXPECT_EQ(ExpToStr(VideEnTrou(f.Expression())).find('c'), std::string::npos) << ExpToStr(f.Expression());
  EXPECT_NE(ExpToStr(f.Expression()).find('y'), std::string::npos) << ExpToStr(f.Expression());
}

TEST_F(FenetreTumo, aucuneSuiteDeTouchesNeCasseLaFenetre) {
  const char* touches[] = {"a",          "x",           "2",      "0",      "+",         "-",
                           "*",          "/",           "(",      ")",      "=",         "<",
                           ">",          ",",           "^",      "\xB2",   "Backspace", "Delete",
                           "Left",       "Right",       "Up",     "Down",   "Home",      "End",
                           "Tab",        "Shift+Tab",   "Alt+5",  "Alt+/",  "Alt+)",     "Ctrl+Backspace",
                           "Alt+Delete", "Ctrl+Delete", "Ctrl+Z", "Ctrl+Y", "Ctrl+X",    "Ctrl+C",
                           "Ctrl+V",     "Escape",      "F5"};
  // The fixed seed gives the same keys on each run, so a failure can be repeated. The raw output
  // of mt19937 is set by the C++ standard; a distribution could pick other keys with another
  // library.
  std::mt19937 alea(16);
  // The generator is not restarted between the two passes, so the tree gets 1500 other keys than
  // the usual notation.
  for (bool arbre : {false, true}) {
    ouvrir("|?", arbre);
    for (int i = 0; i < 1500; ++i) taper(&f, touches[alea() % std::size(touches)]);
    EXPECT_EQ(f.Expression(), f.session().expression());
    EXPECT_NO_THROW(ExpToStr(f.Expression()));
  }
}

TEST_F(FenetreTumo, aucunCollageNeCasseLaFenetre) {
  std::string binaire;
  // Sixteen rounds of the 256 byte values, control characters and zeros included. The length is
  // passed to fromLatin1 below because the first byte is a zero and would otherwise end the text
  // at once.
  for (int i = 0; i < 4096; ++i) binaire += static_cast<char>(i % 256);
  // Covers length (30000 letters), depth (2000 open brackets), broken syntax, raw bytes and an
  // expression followed by words. The text is opened again for each, so a bad paste cannot hide
  // the effect of the next.
  const QString textes[] = {QString(30000, u'x'),
                            u"((((((("_qs,
                            u"a+*/=)(<>"_qs,
                            QString::fromLatin1(binaire.data(), static_cast<int>(binaire.size())),
                            QString(2000, u'(') + u"x"_qs,
                            u"<<x+1>> et la suite"_qs};
  for (const QString& t : textes) {
    ouvrir("a+|b");
    QGuiApplication::clipboard()->setText(t);
    taper(&f, "Ctrl+V");
    EXPECT_EQ(f.Expression(), f.session().expression());
  }
}

TEST_F(FenetreTumo, ctrlSEnregistreUneFeuilleDeCalculs) {
  namespace fs = std::filesystem;
  fs::path dossier = fs::temp_directory_path() / ("veltrum_calculs_" + std::to_string(getpid()));
  fs::create_directories(dossier);
  ouvrir("2x+1|");
  repondreAuDialogue([dossier](QWidget* d) {
    auto* nom = d->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(nom, nullptr);
    nom->setText(QString::fromStdString((dossier / "calculs").string()));
    QTest::keyClick(nom, Qt::Key_Return);
  });
  // Opens the file window, answered above with a name that has no extension: "calculs" must become
  // "calculs.alg".
  QTest::keyClick(&f, Qt::Key_S, Qt::ControlModifier);
  fs::path fichier = dossier / "calculs.alg";
  ASSERT_TRUE(fs::exists(fichier));
  std::ifstream lu(fichier, std::ios::binary);
  std::string contenu((std::istreambuf_iterator<char>(lu)), std::istreambuf_iterator<char>());
  // rfind with position 0 tests the beginning only: the header has to be the first bytes of the
  // file, \r\n included.
  EXPECT_EQ(contenu.rfind(";FeuilleDeCalculs;3;\r\n", 0), 0u) << contenu;
  EXPECT_NE(contenu.find("FeuilleDeCalculs"), std::string::npos);
  EXPECT_NE(contenu.find("2x+1"), std::string::npos) << contenu;
  EXPECT_EQ(f.windowTitle().toStdString().rfind("Veltrum : ", 0), 0u);
  EXPECT_FALSE(f.modifie());
  fs::remove_all(dossier);
}

TEST_F(FenetreTumo, glisserDeposerALaSourisCommeLesEtapesDeVeltrumEdit) {
  ouvrir("a+b+c|");
  ASSERT_TRUE(f.Etape("select:(1)"));
  // Fixed pixel points, valid only for the present layout of the expression: the first lies on the
  // selected term, the second further right on the same line.
  QPoint depart(47, 22), arrivee(82, 22);
  QTest::mousePress(f.panneau(), Qt::LeftButton, Qt::NoModifier, depart);
  QTest::mouseMove(f.panneau(), QPoint(60, 22));
  QTest::mouseMove(f.panneau(), arrivee);
  QTest::mouseRelease(f.panneau(), Qt::LeftButton, Qt::NoModifier, arrivee);
  SessionEdition temoin = sessionDeTexte("a+b+c|", false);
  // Has the panel's width and height so that the coordinates of the "drag" step fall on the same
  // places as the mouse events.
  TEdit2D editeur(temoin, 24, f.panneau()->width(), f.panneau()->height());
  appliquerEtape(temoin, "select:(1)", &editeur);
  appliquerEtape(temoin, "drag:47,22,82,22", &editeur);
  EXPECT_EQ(texte(), texteAvecCurseur(temoin));
  // Guards the comparison above: if the points missed the term on both sides, the two texts would
  // agree without anything having moved.
  EXPECT_NE(ExpToStr(f.Expression()), "a+b+c") << "the term moved";
}

TEST_F(FenetreTumo, lExportMathMLCacheEcritLExpressionAuCurseur) {
  namespace fs = std::filesystem;
  fs::path dossier = fs::temp_directory_path() / ("veltrum_mathml_" + std::to_string(getpid()));
  fs::create_directories(dossier);
  ouvrir("x^2+3|");
  ASSERT_TRUE(f.Etape("select:()")); // the whole expression: no cursor
  EXPECT_FALSE(f.action("MenuExporterEnMathML1")->isVisible());
  EXPECT_TRUE(f.action("MenuExporterEnMathML1")->shortcut().isEmpty());
  repondreAuDialogue([dossier](QWidget* d) {
    auto* nom = d->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(nom, nullptr);
    nom->setText(QString::fromStdString((dossier / "carre").string()));
    QTest::keyClick(nom, Qt::Key_Return);
  });
  // The action is hidden and has no shortcut, so it can only be run from code.
  f.action("MenuExporterEnMathML1")->activate(QAction::Trigger);
  std::ifstream lu(dossier / "carre.xml", std::ios::binary);
  std::string document((std::istreambuf_iterator<char>(lu)), std::istreambuf_iterator<char>());
  // The stream is not checked on opening: a file that was never written reads as an empty text and
  // stops the test here.
  ASSERT_FALSE(document.empty());
  // Compares with the expression's pointer and not its text, so importing the document must give
  // back the same object.
  EXPECT_EQ(ImporterMathML(document), f.Expression());
  fs::remove_all(dossier);
}

TEST_F(FenetreTumo, unTexteDeposeSeColleAuPointDeDepot) {
  ouvrir("|?");
  f.editeur().Montrer();
  // Called directly with the point and the text, without a drag event. The point falls on the lone
  // "?", which the dropped text replaces.
  f.panneau()->texteDepose(margeEditeur + 1, margeEditeur + 5, u"y+2"_qs);
  EXPECT_EQ(ExpToStr(f.Expression()), "y+2");
}

} // namespace

namespace {

// The Outils menu shows the rule engine's console and trace windows.
TEST_F(FenetreTumo, lesOutilsMontrentLaConsoleEtLaTrace) {
  ouvrir("x|");
  f.action("MenuConsoleTAV")->trigger();
  EXPECT_TRUE(editeur().console().isVisible());
  f.action("MenuTraceTAV")->trigger();
  EXPECT_TRUE(editeur().trace().isVisible());
  // The fixture closes only its own window, so the two tool windows are hidden here to leave the
  // screen clear for other tests.
  editeur().console().hide();
  editeur().trace().hide();
}

} // namespace
