// The problem editor window driven with the keyboard and the mouse: opened
// from the problem list on an exercise and on a problem, fields typed into
// the items and the rows, a new exercise and a new two-section problem with
// a picture and an answer, navigation, then saved and read back.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "affichage_rapports.h"
#include "apercu_feuille.h"
#include "dialogues_fichiers.h"
#include "ecrivain.h"
#include "expression.h"
#include "feuille.h"
#include "fiche_dial_mixte.h"
#include "fiche_dialogues.h"
#include "fiche_editeur.h"
#include "fiche_liste_pb.h"
#include "fiche_tumo.h"
#include "grille_liste_pb.h"
#include "imprimeur.h"
#include "objet.h"
#include "outils_fenetres.h"
#include "outils_tumo.h"
#include "parseur.h"
#include "rapports.h"
#include "symboles_predefinis.h"
#include "texte_qt.h"
#include "textes.h"
#include "valeurs.h"
#include "verification_feuille.h"
#include "volet_expression.h"

namespace {

namespace fs = std::filesystem;

// Works the problem editor as a user would, from the list of problems to the saved file, and
// checks the typed values in the model, in the rows of the list and in the widgets. The fixture
// gives each test its own folder and replaces the hook that opens the expression window by one
// that returns prepared texts; FichiersDuTest does the same for the file dialogs. Prepared answers
// must be queued before the click that uses them, since an empty queue counts as a cancel. The
// windows are shared by the whole run, so the hook, the list and the dialogs are put back at the
// end of a test.
const fs::path exercices = fs::path(VELTRUM_INSTALLATION) / "Exercices";

// A missing property reads as an empty text, so a comparison fails plainly instead of printing a
// null expression.
std::string lineaire(Alo* e) { return e == nullptr ? "" : ToStrExpression(e, false); }
// `ecriture` is built before versTexte() runs and lives until the text is made; the result serves
// to compare a sheet before saving with the same sheet read back.
std::string texteFichier(Alo* x) {
  EnEcriture ecriture;
  return versTexte(x);
}

// Answers the file dialogs with the next path (cancel when none is left).
class FichiersDuTest : public InterfaceFichiers {
public:
  std::vector<std::string> reponses;
  // The interface in place before is kept and put back by the destructor, so an object of this
  // class acts for the length of the block that declares it.
  FichiersDuTest() { avant_ = installerFichiers(this); }
  ~FichiersDuTest() override { installerFichiers(avant_); }
  bool ouvrir(DemandeFichier& d) override { return repondre(d); }
  bool enregistrer(DemandeFichier& d) override { return repondre(d); }

private:
  bool repondre(DemandeFichier& d) {
    if (reponses.empty()) return false;
    d.nomFichier = reponses.front();
    // The folder is what comes before the last "/" of the name. On this platform a backslash does
    // not separate, so "c:\Images\plan.jpg" gives an empty folder.
    d.dossier = fs::path(d.nomFichier).parent_path().string();
    reponses.erase(reponses.begin());
    return true;
  }
  InterfaceFichiers* avant_;
};

// References into the shared editor, plus what a test may change: its folder and the queue of the
// scripted expression window. The members are initialised in the order written, so `liste` must
// stay before `fiche`, and `fiche` before `modele`.
struct FenetreEditeur : testing::Test {
  TFicheListePb& liste = editeur().listePb();
  TFicheEditeur& fiche = *liste.editeur();
  EditeurProbleme& modele = fiche.modele();
  GrilleListePb* grille = liste.grille();
  fs::path dossier;
  std::vector<std::string> rendues; // what the scripted expression window gives back
  // The program's own hook, copied before the constructor's body replaces it; the destructor puts
  // it back, and one test uses it to open the real window.
  std::function<Alo*(Alo*)> fenetreExpression = modele.crochets.editerEtape;

  FenetreEditeur() {
    // The process number and the test's name keep two runs, or two tests, out of each other's
    // files.
    dossier = fs::temp_directory_path() / ("veltrum_ed_" + std::to_string(getpid()) + "_" +
                                           testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dossier);
    fs::create_directories(dossier);
    // The row numbers used below count from the start of the list, so nothing of a former test may
    // be left in it.
    liste.actions().preparer();
    liste.show();
    // Stands for the expression window: it parses the next text of `rendues` and takes it off the
    // queue, or returns null, a cancel, when none is left. It captures `this`, so it must not
    // outlive the fixture.
    modele.crochets.editerEtape = [this](Alo*) -> Alo* {
      if (rendues.empty()) return nullptr;
      std::string t = rendues.front();
      rendues.erase(rendues.begin());
      return ExpressionDeTexte(t, false);
    };
  }
  ~FenetreEditeur() override {
    modele.crochets.editerEtape = fenetreExpression;
    fiche.close();
    liste.actions().preparer();
    fs::remove_all(dossier);
  }
  // The tests type into sheets and save them, so they open a copy and leave the source tree's
  // example as it is.
  std::string copie(const char* exemple) {
    fs::copy_file(exercices / exemple, dossier / exemple, fs::copy_options::overwrite_existing);
    return (dossier / exemple).string();
  }
  void doubleClicSurLaLigne(int rang) {
    // visualRect() counts from the viewport, so the double click goes to the viewport and not to
    // the grid, whose headers would shift the point. The row must be in the visible part of the
    // list.
    QRect r = grille->visualRect(grille->model()->index(rang, 1));
    QTest::mouseDClick(grille->viewport(), Qt::LeftButton, {}, r.center());
    ASSERT_TRUE(fiche.isVisible());
    QApplication::setActiveWindow(&fiche);
  }
  // The cast is unchecked: the type asked for must be the component's real class or one of its
  // bases.
  template <class T> T* w(const char* nom) { return static_cast<T*>(fiche.composant(nom)); }
  void cliquer(const char* nom) { QTest::mouseClick(fiche.composant(nom), Qt::LeftButton); }
  // Types where the field's cursor stands and replaces nothing by itself; a test that needs the
  // end of the text sends End first. Inside the fixture this name hides the free function taper().
  void taper(const char* nom, const QString& texte) {
    QWidget* champ = fiche.composant(nom);
    champ->setFocus();
    QTest::keyClicks(champ, texte);
  }
  std::string titreLigne(int rang) {
    return depuisQString(grille->model()->index(rang, 1).data().toString());
  }
};

TEST_F(FenetreEditeur, surUnExerciceChaqueFrappeVaDansLItemEtLaLigne) {
  liste.actions().ouvrirFichier(copie("feuille-mixte.exo"));
  doubleClicSurLaLigne(0);
  EXPECT_FALSE(modele.modeProbleme());
  EXPECT_TRUE(w<QWidget>("PnlExercice")->isVisible());
  EXPECT_FALSE(w<QWidget>("PnlProbleme")->isVisible());
  EXPECT_EQ(w<QLineEdit>("EConsigneExo")->text(), u"Développer et réduire"_qs);
  EXPECT_FALSE(fiche.panneau(Panneau::expression)->image().isNull());
  // Opening the editor on an item is not a change; the first key typed below is what marks the
  // sheet.
  EXPECT_FALSE(liste.isWindowModified());

  QTest::keyClick(w<QLineEdit>("EConsigneExo"), Qt::Key_End);
  taper("EConsigneExo", u" les produits"_qs);
  EXPECT_EQ(texteDePropriete(modele.exercice(), sym::consigne), "Développer et réduire les produits");
  EXPECT_EQ(titreLigne(0), "Développer et réduire les produits");
  EXPECT_TRUE(liste.isWindowModified());
  EXPECT_TRUE(w<QWidget>("SBtnEnregistrer")->isEnabled());
  // the list's cut and copy wait while the editor is shown
  EXPECT_FALSE(liste.action("MenuCouper")->isEnabled());
}

TEST_F(FenetreEditeur, surUnProblemeLesSectionsSeSuivent) {
  liste.actions().ouvrirFichier(copie("feuille-mixte.exo"));
  // Row 0 is an exercise and row 1 the title of a problem, with its sections on the rows after it.
  doubleClicSurLaLigne(1);
  EXPECT_TRUE(modele.modeProbleme());
  EXPECT_EQ(modele.numeroSection(), 1);
  EXPECT_EQ(w<QLineEdit>("ETitreConsigne")->text(), u"Le jardin rectangulaire"_qs);
  taper("ETitreConsigne", u" et son allee"_qs);
  EXPECT_EQ(titreLigne(1), "Le jardin rectangulaire et son allee");
  EXPECT_TRUE(liste.isWindowModified());

  QTest::mouseClick(w<QToolButton>("SBtnSectionSuivante"), Qt::LeftButton);
  EXPECT_EQ(w<QLineEdit>("ENumeroSection")->text(), u"2"_qs);
  w<QTabWidget>("PageControl")->setCurrentIndex(1);
  EXPECT_TRUE(w<QWidget>("PnlZoneCalculs")->isVisible());
  EXPECT_FALSE(fiche.panneau(Panneau::calcul)->image().isNull());
  taper("EditTitreSection", u" Le calcul"_qs);
  // Row 1 is the title and row 2 the first section, so section 2 is on row 3. rfind(..., 0) == 0
  // asks whether the row begins with the text; what follows the colon is left open.
  EXPECT_EQ(titreLigne(3).rfind("2. Le calcul : ", 0), 0u) << titreLigne(3);

  // problem mode moves by problems: past the four sections, onto exercise 3
  QTest::mouseClick(w<QToolButton>("SBtnSuivant"), Qt::LeftButton);
  EXPECT_FALSE(modele.modeProbleme());
  // The title on row 1 and its four sections on rows 2 to 5 are passed together, which leads to
  // row 6.
  EXPECT_EQ(modele.rang(), 6);
  QTest::mouseClick(w<QToolButton>("SBtnDernier"), Qt::LeftButton);
  EXPECT_EQ(modele.rang(), 7);
  EXPECT_FALSE(w<QToolButton>("SBtnSuivant")->isEnabled());
  // the section title box was the one typed in: it now shows the other problem's
  EXPECT_NE(w<QLineEdit>("EditTitreSection")->text(), u"2. Le calcul"_qs);
}

TEST_F(FenetreEditeur, uneFeuilleFaiteDansLEditeurSeRelitChampParChamp) {
  FichiersDuTest fichiers;
  // The name has a blank and the picture lies in a subfolder, so that the mark read back at the
  // end shows how both are written.
  fs::path image = dossier / "Images" / "le plan.png";
  fs::create_directories(image.parent_path());
  QImage(40, 30, QImage::Format_RGB32).save(QString::fromStdString(image.string()));

  // a new exercise: statement, type and an expression typed in the expression window
  liste.commande(CommandeListePb::NouvelExercice);
  ASSERT_TRUE(fiche.isVisible());
  QApplication::setActiveWindow(&fiche);
  taper("EConsigneExo", u"Trouver x"_qs);
  auto* type = w<QComboBox>("ComboTypeExo");
  type->setFocus();
  int resoudre = type->findText(u"Résoudre"_qs);
  // findText() gives -1 when the text is missing, and the first entry would not do either, as
  // choosing it might change nothing.
  ASSERT_GT(resoudre, 0);
  type->setCurrentIndex(resoudre);
  // QComboBox emits activated() for a user's choice, not for setCurrentIndex(), so the signal is
  // sent by hand.
  emit type->activated(resoudre);
  rendues = {"2x+1=3"};
  cliquer("BtnEditer");
  Alo* exercice = modele.exercice();
  EXPECT_EQ(lineaire(get_prop(exercice, sym::expression)), "2x+1=3");
  EXPECT_EQ(get_prop(exercice, sym::TypeProbleme), sym::TpbResoudre);
  EXPECT_FALSE(fiche.panneau(Panneau::expression)->image().isNull());

  // a new problem of two sections: a text with a picture, then a given answer
  fiche.action("MenuProbleme")->trigger();
  ASSERT_TRUE(modele.modeProbleme());
  taper("ETitreConsigne", u"Le jardin"_qs);
  taper("EditTitreSection", u"1."_qs);
  auto* texte = w<QPlainTextEdit>("MemoTexte");
  texte->setFocus();
  QTest::keyClicks(texte, u"Voici le plan."_qs);
  QTextCursor c = texte->textCursor();
  // Position 8 is just after "Voici le". textCursor() returns a copy, so the move counts only once
  // it is set back.
  c.setPosition(8);
  texte->setTextCursor(c);
  fichiers.reponses = {image.string()};
  fiche.action("MenuppInsererUneImage")->trigger();
  EXPECT_NE(get_prop(modele.section(), sym::texte), nullptr);
  EXPECT_NE(texte->toPlainText().indexOf(u"vlt:img "_qs), -1) << texte->toPlainText().toStdString();

  cliquer("BtnNouvelleSection");
  EXPECT_EQ(modele.numeroSection(), 2);
  // The next keys go straight to the title box, so the new section must have put the focus there.
  EXPECT_TRUE(w<QLineEdit>("EditTitreSection")->hasFocus());
  QTest::keyClicks(w<QLineEdit>("EditTitreSection"), u"2."_qs);

  // verified now, the report names what each section lacks: its answer
  TFicheDialMixteBMP& dial = editeur().dialMixte();
  // Runs the verification, reads the report as plain text and counts how often the phrase for a
  // missing expected answer occurs. The report is hidden again so that the next call shows that it
  // opens anew.
  auto manques = [&] {
    fiche.action("MenuVerifierTout")->trigger();
    EXPECT_TRUE(dial.isVisible());
    std::string rapport = TexteRapportEnClair(dial.listeAffichee());
    dial.hide();
    int n = 0;
    for (size_t i = rapport.find(texteDe("ExprReponseAttendue")); i != std::string::npos;
         i = rapport.find(texteDe("ExprReponseAttendue"), i + 1))
      ++n;
    return n;
  };
  // Neither section has an answer yet, hence 2; once the second has received "x=1" the count falls
  // to 1.
  EXPECT_EQ(manques(), 2);
  texte->setFocus();
  // The same text box now belongs to section 2; the text of section 1 is looked at again after the
  // file is read back.
  QTest::keyClicks(texte, u"Quelle est la solution ?"_qs);
  w<QTabWidget>("PageControl")->setCurrentIndex(1);
  EXPECT_TRUE(w<QWidget>("PnlTypeRep")->isVisible());
  cliquer("BtnOK"); // the single answer is the kind chosen at first
  EXPECT_TRUE(w<QWidget>("PnlRep")->isVisible());
  rendues = {"x=1"};
  cliquer("BtnEditerReponse");
  Alo* section = modele.section();
  EXPECT_EQ(lineaire(get_prop(section, sym::ExprProf)), "x=1");
  // No comparison was chosen: this is the one set along with the answer.
  EXPECT_EQ(get_prop(section, sym::comparaison), sym::egal_AC01);
  EXPECT_TRUE(w<QWidget>("PnlModeDeComparaison")->isVisible());
  EXPECT_EQ(manques(), 1) << "the second section has its answer now";

  // the preview of the whole sheet at level 4 shows the problem and its expected answer
  fixerNiveauVisualisation(niveauComplet);
  liste.action("MenuVisualiserTout")->trigger();
  ASSERT_TRUE(dial.isVisible());
  std::string apercu = TexteRapportEnClair(dial.listeAffichee());
  EXPECT_NE(apercu.find("Le jardin"), std::string::npos) << apercu;
  EXPECT_NE(apercu.find(texteDe("reponse") + "> "), std::string::npos) << apercu;
  interfaceRapports().cacherApercu();

  // saved through the save-as dialog, then read back
  std::string chemin = (dossier / "faite.exo").string();
  // The sheet has no file name yet, so Ctrl+S goes through the save dialog, which takes this path.
  fichiers.reponses = {chemin};
  QApplication::setActiveWindow(&fiche);
  QTest::keyClick(&fiche, Qt::Key_S, Qt::ControlModifier);
  ASSERT_TRUE(fs::exists(chemin));
  EXPECT_FALSE(liste.isWindowModified());
  // Taken before the file is opened, as opening replaces the sheet in memory. The two texts must
  // be equal, and opening must also close the editor, whose item is gone.
  std::string avant = texteFichier(itemsDe(liste.actions().liste().feuille()));
  ASSERT_TRUE(liste.actions().ouvrirFichier(chemin));
  EXPECT_FALSE(fiche.isVisible());
  EXPECT_EQ(texteFichier(itemsDe(liste.actions().liste().feuille())), avant);

  doubleClicSurLaLigne(0);
  EXPECT_EQ(w<QLineEdit>("EConsigneExo")->text(), u"Trouver x"_qs);
  EXPECT_EQ(w<QComboBox>("ComboTypeExo")->currentIndex(), resoudre);
  EXPECT_EQ(lineaire(fiche.panneau(Panneau::expression)->expression()), "2x+1=3");
  // The exercise is row 0, the problem's title row 1 and its sections rows 2 and 3, so this opens
  // the editor directly on the second section.
  doubleClicSurLaLigne(3);
  EXPECT_EQ(w<QLineEdit>("ETitreConsigne")->text(), u"Le jardin"_qs);
  EXPECT_EQ(w<QLineEdit>("EditTitreSection")->text(), u"2."_qs);
  EXPECT_EQ(texte->toPlainText(), u"Quelle est la solution ?"_qs);
  EXPECT_EQ(lineaire(fiche.panneau(Panneau::reponse)->expression()), "x=1");
  QTest::mouseClick(w<QToolButton>("SBtnSectionPrecedente"), Qt::LeftButton);
  // The path is kept relative to the sheet, with a backslash and %20 for the blank. The two blanks
  // before "plan." are the one that ends the mark and the one already in the text.
  EXPECT_EQ(texte->toPlainText(), u"Voici le vlt:img Images\\le%20plan.png  plan."_qs);
}

TEST_F(FenetreEditeur, lExpressionSeTapeDansLaFenetreDExpressionOuverteEnModal) {
  modele.crochets.editerEtape = fenetreExpression; // the program's: the expression window
  liste.commande(CommandeListePb::NouvelExercice);
  ASSERT_TRUE(fiche.isVisible());
  TFicheTumo& tumo = editeur().tumo();
  // The click on BtnEditer does not return while the expression window is open, so the typing is
  // queued first and runs in that window's event loop. The final Return accepts the expression and
  // closes the window, which lets the click return.
  QTimer::singleShot(0, &tumo, [&tumo] {
    tumo.setFocus();
    for (const char* t : {"2", "x", "+", "1", "Return"}) ::taper(&tumo, t);
  });
  cliquer("BtnEditer");
  EXPECT_FALSE(tumo.isVisible());
  EXPECT_EQ(lineaire(get_prop(modele.exercice(), sym::expression)), "2x+1");
  EXPECT_EQ(depuisQString(grille->model()->index(0, 2).data().toString()), "2x+1");
  // closed without Enter: nothing changes
  QTimer::singleShot(0, &tumo, [&tumo] { tumo.action("MenuQuitter")->trigger(); });
  cliquer("BtnEditer");
  EXPECT_EQ(lineaire(get_prop(modele.exercice(), sym::expression)), "2x+1");
}

TEST_F(FenetreEditeur, lesImagesQuiNePeuventPasSeMontrerSontDitesEtRienNEstInsere) {
  FichiersDuTest fichiers;
  // the header of a PNG picture of 20000 x 20000 pixels: read, never decoded
  const char enorme[] =
      "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x4e\x20\x00\x00\x4e"
      "\x20\x08\x02\x00\x00\x00\x6c\x12\xd1\x6e\x00\x00\x00\x0b\x49\x44\x41\x54\x78\x9c\x63\x60"
      "\x80\x00\x00\x00\x08\x00\x01\xb7\x58\x73\x95\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82";
  // The array holds zero bytes, so its length comes from sizeof and not from a string function;
  // the 1 taken off is the zero that ends the literal. The unnamed stream closes at the end of the
  // statement, so the file is complete before it is used.
  std::ofstream(dossier / "enorme.png", std::ios::binary).write(enorme, sizeof enorme - 1);
  std::ofstream(dossier / "texte.png") << "pas une image";
  liste.commande(CommandeListePb::NouveauProbleme);
  ASSERT_TRUE(fiche.isVisible());
  auto* texte = w<QPlainTextEdit>("MemoTexte");
  texte->setFocus();
  QTest::keyClicks(texte, u"Le plan"_qs);
  struct Cas {
    std::string fichier, message;
  };
  // `message` is a part to be found in what the dialog shows, so the last three cases need not
  // spell out their changing folder.
  const Cas cas[] = {{"c:\\Images\\plan.jpg", "Ce fichier est introuvable : c:\\Images\\plan.jpg"},
                     {(dossier / "absente.png").string(), "Ce fichier est introuvable"},
                     {(dossier / "texte.png").string(), "impossible de charger l'image"},
                     {(dossier / "enorme.png").string(), "L'image demandée est trop grande"}};
  for (const Cas& c : cas) {
    fichiers.reponses = {c.fichier};
    std::string message;
    repondreAuDialogue([&](QWidget* d) {
      // The dialog wraps a long message at its blanks; joining its lines with a blank makes a
      // sentence cut in two whole again for the search.
      for (const auto& l : editeur().dialogues().lignes()) message += depuisQString(l.texte) + " ";
      QTest::mouseClick(d->findChild<QPushButton*>("btnOk"), Qt::LeftButton);
    });
    fiche.action("MenuppInsererUneImage")->trigger();
    EXPECT_NE(message.find(c.message), std::string::npos) << c.fichier << " : " << message;
    // Checked after every case, as a mark left by one refused picture would also spoil the
    // following comparisons.
    EXPECT_EQ(texte->toPlainText(), u"Le plan"_qs);
  }
}

} // namespace
