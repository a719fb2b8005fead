// The windows reached from the main window and the expression window: the
// reports and previews in the mixed text dialog with the trial of an
// answer, the help page and the search in the manual, printing from the
// expression window, and the search over the sheets of a folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QTreeWidget>

#include <filesystem>

#include "affichage_rapports.h"
#include "aide_bureau.h"
#include "aide_editeur.h"
#include "apercu_feuille.h"
#include "dialogues.h"
#include "etape.h"
#include "fiche_dial_mixte.h"
#include "fiche_impression.h"
#include "fiche_editeur.h"
#include "fiche_liste_pb.h"
#include "fiche_recherche_feuilles.h"
#include "fiche_tumo.h"
#include "grille_liste_pb.h"
#include "installation.h"
#include "lecteur.h"
#include "outils_fenetres.h"
#include "outils_tumo.h"
#include "parseur.h"
#include "rapports.h"
#include "symbole.h"
#include "textes.h"
#include "verification_feuille.h"

namespace {

namespace fs = std::filesystem;

// The test data lies beside the installation folder, so it is reached from there; the ".." stays
// in the path and is resolved when a file is opened.
const fs::path donnees = fs::path(VELTRUM_INSTALLATION) / ".." / "tests" / "data";

// The documents the desktop was asked to open.
std::vector<std::string> ouverts;
// Returning true makes the caller take the opening as successful while nothing reaches the
// desktop. The paths stay in the order of the requests, which the tests rely on when they index
// the list.
bool noterOuverture(const std::string& chemin) {
  ouverts.push_back(chemin);
  return true;
}

// The messages asked of the message dialog, answered with the default.
struct DialoguesNotes : InterfaceDialogues {
  std::vector<std::string> textes;
  // Answers at once without showing a window, so an action that raises a message does not block
  // the test. Messages from here and from messageSysteme share one list, in order of arrival.
  ResultatDialogue montrer(DemandeDialogue& d) override {
    textes.push_back(d.texte);
    return ResultatDialogue::OK;
  }
  void messageSysteme(const std::string& t) override { textes.push_back(t); }
};

// The windows are references into the editor's shared ones, so their state passes from one test to
// the next. What a test changes must therefore be put back, here in the destructor or at the end
// of the test itself.
struct Liaisons : testing::Test {
  TFicheListePb& liste = editeur().listePb();
  TFicheDialMixteBMP& dial = editeur().dialMixte();
  TFicheTumo& tumo = editeur().tumo();
  fs::path dossier;
  OuvreurDocuments ouvreurAvant;

  Liaisons() {
    // The process number and the test name keep apart the folders of tests that run at the same
    // time.
    dossier = fs::temp_directory_path() / ("veltrum_liaisons_" + std::to_string(getpid()) + "_" +
                                           testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dossier);
    fs::create_directories(dossier);
    ouverts.clear();
    ouvreurAvant = installerOuvreur(noterOuverture);
    liste.actions().preparer();
    liste.show();
    // Qt gives window shortcuts to the active window, so the list must be active before a test
    // sends it keys such as F1.
    QApplication::setActiveWindow(&liste);
  }
  ~Liaisons() override {
    installerOuvreur(ouvreurAvant);
    // The level is global. A fatal check inside the loop over the levels would leave a lower one
    // behind for the following tests.
    fixerNiveauVisualisation(niveauComplet);
    dial.hide();
    liste.actions().preparer();
    fs::remove_all(dossier);
  }
  // ASSERT_TRUE needs a function that returns void. When it fails it leaves this helper, and the
  // calling test goes on with its next line.
  void ouvrir(const fs::path& fichier) { ASSERT_TRUE(liste.actions().ouvrirFichier(fichier.string())); }
  // Reads the list the dialog holds at the moment of the call, so it must be called again after
  // each action that fills the dialog.
  std::string texteAffiche() const { return TexteRapportEnClair(dial.listeAffichee()); }
};

TEST_F(Liaisons, verifierEtVisualiserToutMontrentLeDialogueMixteAChaqueNiveau) {
  ouvrir(donnees / "feuilles" / "fautes.exo");
  liste.action("MenuVerifierTout")->trigger();
  ASSERT_TRUE(dial.isVisible());
  // The label comes from texteDe, the program's own texts, so the check follows their wording
  // instead of a copy of it.
  EXPECT_NE(texteAffiche().find(texteDe("erreur") + "> "), std::string::npos) << texteAffiche();
  EXPECT_TRUE(dial.findChild<QPushButton*>("BtnExpliquer")->isVisible()) << "the print button";

  ouvrir(fs::path(VELTRUM_INSTALLATION) / "Exercices" / "feuille-mixte.exo");
  // the sample's picture is missing: its warning, once
  DialoguesNotes notes;
  // notes lives on this test's stack, so the previous dialogs must be installed again before the
  // test ends.
  InterfaceDialogues* avant = installerDialogues(&notes);
  for (int niveau = niveauSimple; niveau <= niveauComplet; ++niveau) {
    fixerNiveauVisualisation(niveau);
    liste.action("MenuVisualiserTout")->trigger();
    ASSERT_TRUE(dial.isVisible());
    std::string t = texteAffiche();
    EXPECT_NE(t.find("Le jardin rectangulaire"), std::string::npos) << niveau;
    // Compares two truth values: at level 0 the answer label must be absent (false and false),
    // from level 1 on it must be present (true and true).
    EXPECT_EQ(t.find(texteDe("reponse") + "> ") != std::string::npos, niveau >= 1) << niveau << t;
    if (niveau == niveauSimple)
      for (const char* cle : {"reponse", "erreur", "conseil", "remarque"})
        EXPECT_EQ(t.find(texteDe(cle) + "> "), std::string::npos) << "no comment at level 0";
    EXPECT_FALSE(dial.findChild<QWidget*>("PanelEssaiReponse")->isVisible()) << "no trial for a whole sheet";
  }
  installerDialogues(avant);
  // The preview is asked for and hidden through the reports' interface, then looked up on the
  // window itself, which shows that both speak of the same dialog.
  EXPECT_TRUE(interfaceRapports().apercuVisible());
  interfaceRapports().cacherApercu();
  EXPECT_FALSE(dial.isVisible());
}

TEST_F(Liaisons, uneFeuilleSansFauteDitQuElleEstBonne) {
  ouvrir(fs::path(VELTRUM_INSTALLATION) / "Exercices" / "developper.exo");
  std::string classe;
  // The click is arranged before the action that opens the dialog. classe is filled in when the
  // click happens, so it is read after trigger().
  cliquerDansLeDialogue("btnOk", &classe);
  liste.action("MenuVerifierTout")->trigger();
  EXPECT_EQ(classe, "TFicheDialMixteBMP");
  EXPECT_NE(texteAffiche().find(messageVerificationOk(symbole("tout"))), std::string::npos) << texteAffiche();
}

TEST_F(Liaisons, essayerUneReponseMontreLaMatriceSousLApercuDeLaSection) {
  Alo* section = lireTexte("{[Type Section] [TitreSection \"1.\"] [ExprProf <<a+b>>] [comparaison =AC01]}");
  VisualiserElements(section, niveauComplet);
  ASSERT_TRUE(dial.isVisible());
  auto* essayer = dial.findChild<QPushButton*>("BtnEssayerReponse");
  ASSERT_TRUE(essayer->isVisible());
  // the teacher types the pupil's answer in the expression window, Enter gives it
  bool modal = false;
  // The reply is prepared before the click on the button, and its lambda writes to modal by
  // reference; both the flag and the comparison with tumo are read once the click has returned.
  repondreAuDialogue([&](QWidget* w) {
    modal = w == &tumo;
    for (const char* t : {"b", "+", "a"}) taper(&tumo, t);
    taper(&tumo, "Return");
  });
  QTest::mouseClick(essayer, Qt::LeftButton);
  EXPECT_TRUE(modal) << "the expression window opened modally";
  std::string t = texteAffiche();
  EXPECT_NE(t.find(texteDe("EssayerReponse")), std::string::npos) << t;
  // The answer b+a differs from the expected a+b by the order of the terms alone. The modes "idem"
  // and "=Asso" refuse it, since neither lets terms change places; "=AC" and "Equiv" accept it.
  for (const auto& [mode, verdict] : {std::pair{"idem :", "EssaiRefuse"}, std::pair{"=Asso :", "EssaiRefuse"},
                                      std::pair{"=AC :", "EssaiAccepte"}, std::pair{"Equiv :", "EssaiAccepte"}})
    EXPECT_NE(t.find(std::string(mode) + " " + texteDe(verdict)), std::string::npos) << mode << "\n" << t;
  EXPECT_NE(t.find("=AC01 : " + texteDe("EssaiAccepte") + " " + texteDe("EssaiModeDeLItem")),
            std::string::npos)
      << "the section's own mode is marked\n"
      << t;
  EXPECT_EQ(dial.findChild<QLabel*>("LReponseEssayee")->text(), "b+a");

  // an exercise expects no answer: no field
  VisualiserElements(lireTexte("{[Type exercice] [expression <<x+1>>] [TypeProbleme TpbCalculer]}"), 4);
  // The dialog and its button are the same objects as above, so this also checks that a new
  // preview hides what the previous one showed.
  EXPECT_FALSE(essayer->isVisible());
}

TEST_F(Liaisons, laideEtLaRechercheDepuisLesMenus) {
  QTest::keyClick(&liste, Qt::Key_F1);
  // A fatal check, because reading ouverts[0] in an empty list would be undefined.
  ASSERT_EQ(ouverts.size(), 1u);
  EXPECT_EQ(ouverts[0], cheminAide());

  // The dialog is given the beginning of a word, not a whole one.
  repondreAuDialogue([](QWidget* d) {
    d->findChild<QLineEdit*>("Edit1")->setText("developp");
    QTest::mouseClick(d->findChild<QWidget*>("btnOk"), Qt::LeftButton);
  });
  liste.action("MenuRechercher")->trigger();
  ASSERT_EQ(ouverts.size(), 2u);
  // Just the file name is compared, since the folder of the result page is chosen by
  // installerAideBureau and may be the system's temporary one.
  EXPECT_EQ(fs::path(ouverts[1]).filename(), "VeltrumEditeurCherche.htm");

  // F1 in the expression window while typing is allowed
  tumo.OuvrirSurEtapeVide();
  QApplication::setActiveWindow(&tumo);
  QTest::keyClick(&tumo, Qt::Key_F1);
  tumo.close();
  ASSERT_EQ(ouverts.size(), 3u);
  EXPECT_EQ(ouverts[2], cheminAide());
}

TEST_F(Liaisons, unManuelAbsentDonneLeMessageEtNOuvreRien) {
  std::string ressources = cheminsInstallation.dossierRessources;
  // The test's empty folder stands in for the resources, so neither the help page nor the manual
  // can be found.
  cheminsInstallation.dossierRessources = dossier.string();
  DialoguesNotes notes;
  InterfaceDialogues* avant = installerDialogues(&notes);
  QTest::keyClick(&liste, Qt::Key_F1);
  // No reply to the search dialog is prepared: the test relies on the missing manual being
  // reported before a word is asked for.
  liste.action("MenuRechercher")->trigger();
  installerDialogues(avant);
  // Paths and dialogs are put back before the checks, because a failed ASSERT leaves the test at
  // once and would skip this.
  cheminsInstallation.dossierRessources = ressources;
  EXPECT_TRUE(ouverts.empty());
  ASSERT_EQ(notes.textes.size(), 2u);
  EXPECT_EQ(notes.textes[0], texteDe("fichier_existe_pas") + " : " + dossier.string() + "/AideVeltrumEditeur-fr.htm");
  EXPECT_EQ(notes.textes[1], texteDe("fichier_existe_pas") + " : " + dossier.string() + "/ManuelVeltrumEditeur-fr.htm");
}

TEST_F(Liaisons, ctrlPDansLaFenetreDExpressionImprimeSesPagesOuLesEnregistreEnJpeg) {
  tumo.OuvrirSurEtapeVide();
  QApplication::setActiveWindow(&tumo);
  for (const char* t : {"x", "+", "1"}) taper(&tumo, t);
  std::string classe;
  repondreAuDialogue([&](QWidget* d) {
    classe = d->metaObject()->className();
    static_cast<QDialog*>(d)->reject(); // cancelling prints nothing
  });
  taper(&tumo, "Ctrl+P");
  EXPECT_EQ(classe, "QPrintDialog");
  TFicheImpression* impression = tumo.impression();
  ASSERT_NE(impression, nullptr);
  EXPECT_FALSE(impression->isVisible()) << "the print window stays hidden";
  ASSERT_EQ(impression->nombreDePages(), 1);
  // Closing the expression window does not destroy its print window; the rest of the test goes on
  // using the same pointer.
  tumo.close();

  // the pages of a three-page document as JPEG pictures, by the name rule
  std::string systeme = "x=1";
  // Adds x=2 to x=89, which makes 89 equations with the first, enough to fill at least three
  // pages.
  for (int i = 2; i < 90; ++i) systeme += " et x=" + std::to_string(i);
  impression->FixerDocument(
      std::make_unique<DocumentImprime>(DocumentImprime::expression(ExpressionDeTexte(systeme, false))));
  int pages = impression->nombreDePages();
  ASSERT_GE(pages, 3);
  // The return value is the number of pages written. A name without extension receives ".jpg"; the
  // first page keeps the plain name and the following ones add "-2", "-3".
  EXPECT_EQ(impression->EnregistrerPagesJpeg((dossier / "feuille").string()), pages);
  for (const char* nom : {"feuille.jpg", "feuille-2.jpg", "feuille-3.jpg"}) {
    QImage image(QString::fromStdString((dossier / nom).string()), "JPEG");
    EXPECT_EQ(image.size(), QSize(700, 750)) << nom;
  }
  // Pages 2 to 3 give two files. The first one written takes the name as given, though it is page
  // 2; the next is numbered by its page in the document, hence "-3" and not "-2". The extension
  // keeps its capitals.
  EXPECT_EQ(impression->EnregistrerPagesJpeg((dossier / "plage.JPEG").string(), 2, 3), 2);
  EXPECT_TRUE(fs::exists(dossier / "plage.JPEG"));
  EXPECT_TRUE(fs::exists(dossier / "plage-3.JPEG"));
}

TEST_F(Liaisons, laRechercheDansLesFeuillesListeEtOuvreUneCorrespondance) {
  // The recursive copy brings the subfolder "problemes" along, which the expected rows need.
  fs::copy(donnees / "recherche", dossier, fs::copy_options::recursive);
  ouvrir(dossier / "quasi.exo");
  liste.action("MenuChercherFeuilles")->trigger();
  TFicheRechercheFeuilles* r = liste.rechercheFeuilles();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(r));
  // The search starts in the folder of the sheet that is open.
  EXPECT_EQ(r->dossier(), dossier.string());
  r->findChild<QLineEdit*>("EMotif")->clear(); // the dialog keeps the last pattern
  QTest::keyClicks(r->findChild<QLineEdit*>("EMotif"), "(a+b)^2");
  QTest::keyClick(r->findChild<QLineEdit*>("EMotif"), Qt::Key_Return);
  QTreeWidget* lignes = r->liste();
  ASSERT_EQ(lignes->topLevelItemCount(), 4);
  // Sheet, item number and field of each match, in display order. Item 1.2 takes two rows because
  // the pattern is found in two of its fields.
  const char* attendues[][3] = {{"exercices.exo", "1", "expression"},
                                {"problemes/identites.exo", "1.1", "texte[1]"},
                                {"problemes/identites.exo", "1.2", "ExprProf"},
                                {"problemes/identites.exo", "1.2", "ExprSchema"}};
  for (int i = 0; i < 4; ++i)
    for (int c = 0; c < 3; ++c) EXPECT_EQ(lignes->topLevelItem(i)->text(c).toStdString(), attendues[i][c]);

  // a double-click opens that sheet on that row in the problem editor, as the list opens a row
  QRect ligne = lignes->visualItemRect(lignes->topLevelItem(2));
  // visualItemRect gives viewport coordinates, so the events go to the viewport and not to the
  // tree. The first click makes this the pressed row, which the view compares with the row of the
  // double-click.
  QTest::mouseClick(lignes->viewport(), Qt::LeftButton, {}, ligne.center());
  QTest::mouseDClick(lignes->viewport(), Qt::LeftButton, {}, ligne.center());
  // quasi.exo was open until now, so the name proves that the sheet was replaced. Row 2 of the
  // results is item 1.2, which must become the current row.
  EXPECT_EQ(liste.actions().nom(), "identites.exo");
  int courante = liste.actions().liste().ligneCourante();
  EXPECT_EQ(liste.actions().liste().lignes()[courante].numero, "1.2");
  EXPECT_TRUE(liste.editeur()->isVisible());
  liste.editeur()->close();

  // The search window is shared as well and would stay on screen for the next test.
  r->hide();
}

} // namespace
