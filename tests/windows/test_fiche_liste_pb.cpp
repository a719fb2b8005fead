// The problem list window driven with the keyboard and the mouse: opening
// a sheet through the file window, the rows, the author panel, cut and
// paste, delete, save, CSV export, new sheets and the questions.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "erreurs.h"
#include "fiche_dialogues.h"
#include "fiche_liste_pb.h"
#include "fichier_feuille.h"
#include "grille_liste_pb.h"
#include "outils_fenetres.h"
#include "panneau_auteur.h"
#include "symbole.h"
#include "textes.h"

namespace {

namespace fs = std::filesystem;

// Sample sheets of the installation. Tests open them through copie(), so the originals stay
// untouched and can serve as the reference for a copy that must not have changed.
const fs::path exercices = fs::path(VELTRUM_INSTALLATION) / "Exercices";

// Binary mode keeps \r\n and the Windows-1252 letters as they are stored, so comparisons are byte
// for byte. A file that cannot be opened gives an empty string: comparing two missing files would
// succeed.
std::string contenu(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// Each test gets a new fixture but the window comes by reference from editeur() and is not owned
// here. What a test changes in it lasts until preparer() runs, so nothing may rely on the state a
// former test left.
struct FenetreListe : testing::Test {
  TFicheListePb& f = editeur().listePb();
  // Initialised from f, so it has to stay declared after it: members are built in the order of
  // their declaration.
  GrilleListePb* grille = f.grille();
  fs::path dossier;

  FenetreListe() {
    // The process id and the test's name together keep test programs running side by side out of
    // each other's files. The folder is emptied first in case an earlier process with the same id
    // left one.
    dossier = fs::temp_directory_path() / ("veltrum_fen_" + std::to_string(getpid()) + "_" +
                                           testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dossier);
    fs::create_directories(dossier);
    // Puts a fresh sheet in the window before anything else. Some tests count on it: one reads a
    // SansNom title at once, another expects a single row that holds no item to cut.
    f.actions().preparer();
    f.show();
    reprendre();
  }
  // The window active again with the grid focused, as after a dialog.
  void reprendre() {
    // the offscreen platform does not give the activation back when a dialog closes
    QApplication::setActiveWindow(&f);
    // Qt matches a window's shortcuts only while that window is active, so Ctrl+S sent too early
    // could be lost. As an EXPECT, a failed wait is reported and the focus is still set.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
    grille->setFocus();
  }
  // gtest destroys the fixture even when an ASSERT has left the test early, so the sheet is reset
  // and the folder removed in that case too.
  ~FenetreListe() override {
    f.actions().preparer(); // nothing left to ask about
    fs::remove_all(dossier);
  }

  // copy_file throws when the target exists, so a test can copy a given sample only once. The name
  // is kept because the window title shows it.
  fs::path copie(const char* exemple) {
    fs::copy_file(exercices / exemple, dossier / exemple);
    return dossier / exemple;
  }
  // Types the path into the file window that the next command opens.
  void choisirFichier(const fs::path& chemin) {
    // The path is captured by value because the answer runs later, when the command opens its
    // dialog. With choisirFichier(dossier / "liste") the argument is a temporary that is gone
    // before the command is triggered.
    repondreAuDialogue([chemin](QWidget* d) {
      auto* nom = d->findChild<QLineEdit*>("fileNameEdit");
      // Leaves the lambda only: the test itself goes on after this failure. The name looked up is
      // the one Qt gives the entry line of its own file dialog, so a native dialog would not be
      // found.
      ASSERT_NE(nom, nullptr);
      nom->setText(QString::fromStdString(chemin.string()));
      QTest::keyClick(nom, Qt::Key_Return);
    });
  }
  // The answer is prepared before the key is sent, since the key opens the file window. When
  // keyClick returns the sheet is expected to be loaded, and callers read the rows straight away.
  void ouvrirParLeMenu(const fs::path& chemin) {
    choisirFichier(chemin);
    QTest::keyClick(&f, Qt::Key_O, Qt::ControlModifier);
  }
  // Asks the model and not the painted grid, so a row scrolled out of sight is read like the
  // others.
  QString cellule(int rang, int colonne) const {
    return grille->model()->data(grille->model()->index(rang, colonne)).toString();
  }
  // Clicks the middle of the title cell. visualRect gives viewport coordinates, which is why the
  // event goes to the viewport and not to the grid. Rows count from 0, unlike the numbers shown in
  // column 0.
  void cliquerLigne(int rang, Qt::KeyboardModifiers touches = {}) {
    QRect r = grille->visualRect(grille->model()->index(rang, 1));
    QTest::mouseClick(grille->viewport(), Qt::LeftButton, touches, r.center());
  }
  // One string per row, number and title joined by a space. The space stays when the title is
  // empty, so a new sheet gives "1 " and not "1".
  std::vector<QString> titres() const {
    std::vector<QString> t;
    for (int r = 0; r < grille->model()->rowCount(); ++r) t.push_back(cellule(r, 0) + " " + cellule(r, 1));
    return t;
  }
  // windowTitle() returns a copy, so replace() does not touch the window. Qt's "[*]" placeholder
  // is taken out so that the name compares the same whether or not the sheet is marked as changed.
  std::string titreFenetre() const { return f.windowTitle().replace(u"[*]"_qs, QString()).toStdString(); }
};

// Four items make ten rows: the two exercises take one each, and each problem takes a heading with
// a blank expression plus one row per section, numbered 2.1 to 2.4 and 4.1 to 4.2. Section
// expressions are indented by two spaces.
TEST_F(FenetreListe, ouvrirUneFeuilleMontreChaqueLigneEtSonNumero) {
  ouvrirParLeMenu(copie("feuille-mixte.exo"));
  struct Ligne {
    const char16_t *numero, *titre, *expression;
  } attendues[] = {
      {u"1", u"Développer et réduire", u"(x+3)(x-3)"},
      {u"2", u"Le jardin rectangulaire", u" "},
      {u"2.1",
       u"1. : Un jardin rectangulaire mesure <<x+5>> mètres de long et <<x>> mètres de large.  "
       u"vlt:img ..\\Images\\jardin%20plan.jpg   On veut que son aire soit de 50 m².  Exprimer l'aire "
       u"du jardin en fonction de <<x>>.",
       u"  x(x+5)"},
      {u"2.2", u"2. : Développer l'aire.", u"  x(x+5)"},
      {u"2.3", u"3. : Écrire l'équation que vérifie <<x>>.", u"  x^2+5x=50"},
      {u"2.4", u"4. : Résoudre cette équation.", u"  x^2+5x-50=0"},
      {u"3", u"Factoriser", u"x^2+5x-50"},
      {u"4", u"Arbres et écritures", u" "},
      {u"4.1", u"1. : Représenter <<3*(x+2)>> par un arbre.", u"  3*(x+2)"},
      {u"4.2", u"2. : Écrire en notation usuelle.", u"  3x+6"},
  };
  // Has to stop the test when it fails, because the loop below would otherwise ask for rows the
  // model does not have.
  ASSERT_EQ(grille->model()->rowCount(), int(std::size(attendues)));
  for (int r = 0; r < int(std::size(attendues)); ++r) {
    EXPECT_EQ(cellule(r, 0), QString::fromUtf16(attendues[r].numero)) << r;
    EXPECT_EQ(cellule(r, 1), QString::fromUtf16(attendues[r].titre)) << r;
    EXPECT_EQ(cellule(r, 2), QString::fromUtf16(attendues[r].expression)) << r;
  }
  EXPECT_EQ(titreFenetre(), "feuille-mixte.exo");
  // Loading fills the author panel's fields, and that must not count as an edit by the user.
  EXPECT_FALSE(f.isWindowModified());
  EXPECT_EQ(f.panneau()->auteur()->text(), u"Équipe Veltrum"_qs);
  EXPECT_EQ(f.panneau()->mode()->currentIndex(), 1);
  EXPECT_EQ(f.panneau()->duree()->value(), 30);
  EXPECT_EQ(grille->model()->headerData(1, Qt::Horizontal).toString(), u"Exercice"_qs);
}

// The list is read right after the keys, before any save or change of focus, so each edit has to
// reach it as it is typed.
TEST_F(FenetreListe, modifierLePanneauDeLAuteur) {
  f.actions().ouvrirFichier(copie("resoudre.exo"));
  QLineEdit* auteur = f.panneau()->auteur();
  QTest::mouseClick(auteur, Qt::LeftButton);
  // Without the selection, the typed name would be inserted into whatever the field already holds.
  auteur->selectAll();
  QTest::keyClicks(auteur, "Jeanne Martin");
  EXPECT_EQ(f.actions().liste().panneau.auteur, "Jeanne Martin");
  EXPECT_TRUE(f.isWindowModified());
  // choosing a mode applies the mode rule: a duration of 0 or 1 becomes 30 minutes
  QSpinBox* duree = f.panneau()->duree();
  duree->setFocus();
  duree->selectAll();
  QTest::keyClicks(duree, "1");
  EXPECT_EQ(f.actions().liste().panneau.dureeMinutes, 1);
  QComboBox* mode = f.panneau()->mode();
  mode->setFocus();
  // Down picks the next entry and does nothing on the last one, so the sample's mode must not be
  // the last in the list. Here 1 minute was typed just before, and the new mode turns it into 30.
  QTest::keyClick(mode, Qt::Key_Down);
  EXPECT_EQ(f.actions().liste().panneau.mode, mode->currentIndex());
  EXPECT_EQ(duree->value(), 30);
  EXPECT_EQ(duree->minimum(), 1);
  QTest::keyClick(&f, Qt::Key_S, Qt::ControlModifier);
  EXPECT_FALSE(f.isWindowModified());
  EXPECT_NE(contenu(dossier / "resoudre.exo").find("[Auteur \"Jeanne Martin\"]"), std::string::npos);
}

TEST_F(FenetreListe, couperDeuxItemsEtLesCollerAilleurs) {
  f.actions().ouvrirFichier(copie("feuille-mixte.exo"));
  std::vector<QString> avant = titres();
  cliquerLigne(0);
  cliquerLigne(1, Qt::ShiftModifier); // the exercise and the problem, with its four sections
  QTest::keyClick(grille, Qt::Key_X, Qt::ControlModifier);
  // The Shift click took six rows, one for the exercise and five for the problem, heading
  // included: 10 - 6 = 4 rows are left.
  ASSERT_EQ(titres().size(), 4u);
  EXPECT_EQ(cellule(0, 1), u"Factoriser"_qs);
  // Row 3 is now the last section of the remaining problem. The paste must land after that whole
  // problem, not between its sections, so the pasted items start at row 4 as numbers 3 and 4.
  cliquerLigne(3);
  QTest::keyClick(grille, Qt::Key_V, Qt::ControlModifier);
  std::vector<QString> apres = titres();
  ASSERT_EQ(apres.size(), avant.size());
  EXPECT_EQ(apres[0], u"1 Factoriser"_qs);
  EXPECT_EQ(apres[1], u"2 Arbres et écritures"_qs);
  EXPECT_EQ(apres[4], u"3 Développer et réduire"_qs);
  EXPECT_EQ(apres[5], u"4 Le jardin rectangulaire"_qs);
  EXPECT_EQ(apres[9], u"4.4 4. : Résoudre cette équation."_qs);
  // Four rows stood before the paste and six were added, so the last pasted row is 4 + 6 - 1 = 9,
  // and it becomes the current one.
  EXPECT_EQ(grille->currentIndex().row(), 9);
  EXPECT_TRUE(f.isWindowModified());
  // a cut pastes once
  QTest::keyClick(grille, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(titres().size(), avant.size());
}

// Two rounds on the same row. Cancel leaves the ten rows; btnOUI removes the heading at row 7 with
// its two sections, which leaves seven and "Factoriser" last.
TEST_F(FenetreListe, laToucheSupprDemandeAvantDeSupprimer) {
  f.actions().ouvrirFichier(copie("feuille-mixte.exo"));
  cliquerLigne(7); // the second problem
  std::string question;
  // Capturing by reference holds here because the dialog is answered inside the keyClick below,
  // while question is still alive.
  repondreAuDialogue([&](QWidget* d) {
    question = d->objectName().toStdString();
    QTest::mouseClick(d->findChild<QPushButton*>("BtnCancel"), Qt::LeftButton);
  });
  QTest::keyClick(grille, Qt::Key_Delete);
  EXPECT_EQ(question, "TFicheDialogues");
  EXPECT_EQ(titres().size(), 10u);
  reprendre();
  std::string classe;
  cliquerDansLeDialogue("btnOUI", &classe);
  QTest::keyClick(grille, Qt::Key_Delete);
  EXPECT_EQ(classe, "TFicheDialogues");
  EXPECT_EQ(titres().size(), 7u);
  EXPECT_EQ(titres().back(), u"3 Factoriser"_qs);
}

TEST_F(FenetreListe, enregistrerPuisRouvrirRendLaMemeFeuille) {
  fs::path feuille = copie("feuille-mixte.exo");
  f.actions().ouvrirFichier(feuille);
  cliquerLigne(6);
  QTest::keyClick(grille, Qt::Key_C, Qt::ControlModifier);
  QTest::keyClick(grille, Qt::Key_V, Qt::ControlModifier);
  std::vector<QString> avant = titres();
  QTest::keyClick(&f, Qt::Key_S, Qt::ControlModifier);
  EXPECT_FALSE(f.isWindowModified());
  // Replaces the content by a new sheet between saving and reopening. Without it, equal titles
  // could simply be the rows that never left the window.
  f.actions().preparer();
  ouvrirParLeMenu(feuille);
  EXPECT_EQ(titres(), avant);
  EXPECT_EQ(titreFenetre(), "feuille-mixte.exo");
}

TEST_F(FenetreListe, exporterEnCSV) {
  f.actions().ouvrirFichier(copie("feuille-mixte.exo"));
  // The name is given without an extension on purpose, so that the export has to add one.
  choisirFichier(dossier / "liste");
  f.action("MenuEnregistrerFmtCSV")->trigger();
  ASSERT_TRUE(fs::exists(dossier / "liste.csv")); // the default extension
  std::string csv = contenu(dossier / "liste.csv");
  EXPECT_EQ(csv, f.actions().texteCSV());
  EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 10);               // one line per row
  // The first line is 35 bytes with one byte per accented letter: 21 for the title, 10 for the
  // expression, two semicolons and \r\n. In UTF-8 it would be two bytes longer.
  EXPECT_EQ(csv.substr(0, 35), "Développer et réduire;(x+3)(x-3);\r\n"); // Windows-1252
}

TEST_F(FenetreListe, uneNouvelleFeuillePrendLeNumeroSuivant) {
  // the window shows a new sheet already: the next one takes the number after it
  std::string nom = titreFenetre();
  ASSERT_EQ(nom.substr(0, 7), "SansNom");
  // Skips the seven letters checked just above, and stoi stops at the dot: "SansNom3.exo" gives 3,
  // so the next sheet must be "SansNom4.exo".
  int n = std::stoi(nom.substr(7));
  f.action("MenuNouvelleListe")->trigger();
  EXPECT_EQ(titreFenetre(), "SansNom" + std::to_string(n + 1) + ".exo");
  EXPECT_EQ(titres(), std::vector<QString>{u"1 "_qs});
}

// Closes twice. After Cancel the window must still be there; after btnNON it closes and the file
// on disk still equals the installed sample, so the typed address was dropped.
TEST_F(FenetreListe, fermerAvecDesChangementsDemandeDAbord) {
  f.actions().ouvrirFichier(copie("resoudre.exo"));
  QTest::keyClicks(f.panneau()->email(), "a@b.fr");
  ASSERT_TRUE(f.isWindowModified());
  QString texte;
  repondreAuDialogue([&](QWidget* d) {
    texte = editeur().dialogues().lignes().front().texte;
    QTest::mouseClick(d->findChild<QPushButton*>("BtnCancel"), Qt::LeftButton);
  });
  f.close();
  EXPECT_TRUE(f.isVisible());
  EXPECT_EQ(texte, u"La feuille d'exercices a été modifiée."_qs);
  cliquerDansLeDialogue("btnNON");
  f.close();
  EXPECT_FALSE(f.isVisible());
  EXPECT_EQ(contenu(dossier / "resoudre.exo"), contenu(exercices / "resoudre.exo"));
}

TEST_F(FenetreListe, unEnregistrementEchoueGardeLaMarque) {
  fs::path feuille = copie("resoudre.exo");
  f.actions().ouvrirFichier(feuille);
  QTest::keyClicks(f.panneau()->auteur(), "X");
  // the sheet's file has become a folder: it cannot be replaced
  fs::remove(feuille);
  fs::create_directory(feuille);
  // A file inside keeps the folder from being empty, so neither a plain remove nor a rename can
  // put the sheet in its place. Its content is read again at the end to show that the failed save
  // left it alone.
  std::ofstream(feuille / "garde.txt") << "garde";
  std::string message;
  repondreAuDialogue([&](QWidget* d) {
    // The lines are joined so that the search does not depend on which of them carries the words.
    for (const auto& l : editeur().dialogues().lignes()) message += l.texte.toStdString() + " ";
    QTest::mouseClick(d->findChild<QPushButton*>("btnOk"), Qt::LeftButton);
  });
  QTest::keyClick(&f, Qt::Key_S, Qt::ControlModifier);
  EXPECT_NE(message.find("Impossible d'enregistrer"), std::string::npos) << message;
  // The change exists only in memory after the failure. Clearing the mark would let the window
  // close without a question and lose it.
  EXPECT_TRUE(f.isWindowModified());
  EXPECT_EQ(contenu(feuille / "garde.txt"), "garde");
  EXPECT_EQ(titreFenetre(), "resoudre.exo");
}

TEST_F(FenetreListe, lesLegendesViennentDesTextes) {
  EXPECT_EQ(f.action("MenuFichier")->text(), u"&Fichier"_qs);
  EXPECT_EQ(f.action("MenuOuvrirListe")->text(), u"&Ouvrir une feuille..."_qs);
  EXPECT_EQ(f.action("MenuOuvrirListe")->shortcut(), QKeySequence(u"Ctrl+O"_qs));
  EXPECT_EQ(f.action("MenuppCouper")->text(), u"Couper"_qs); // no access key in the popup
  EXPECT_FALSE(f.action("MenuImprimerListe")->isVisible());
  EXPECT_EQ(f.findChild<QLabel*>("LAuteur")->text(), u"Auteur"_qs);
  // every caption fits: nothing shows as a missing key
  for (QAction* a : f.findChildren<QAction*>())
    EXPECT_FALSE(a->text().startsWith(u'_')) << a->objectName().toStdString();
  for (QLabel* l : f.panneau()->findChildren<QLabel*>())
    EXPECT_GE(l->width(), l->sizeHint().width()) << l->objectName().toStdString();
}

TEST_F(FenetreListe, lesMenusSurgissantsSuiventLeursJumeaux) {
  EXPECT_FALSE(f.action("MenuCouper")->isEnabled()); // the empty row holds no item
  EXPECT_FALSE(f.action("MenuppCouper")->isEnabled());
  f.actions().ouvrirFichier(copie("resoudre.exo"));
  cliquerLigne(0);
  // Each popup entry is paired with the menu entry whose name lacks the "pp", as MenuppCouper with
  // MenuCouper, and both must be enabled or disabled together.
  for (const char* nom : {"Couper", "Copier", "Coller", "Supprimer", "Modifier", "NouvelExercice"})
    EXPECT_EQ(f.action(std::string("Menupp") + nom)->isEnabled(),
              f.action(std::string("Menu") + nom)->isEnabled())
        << nom;
  EXPECT_TRUE(f.action("MenuppCouper")->isEnabled());
}

TEST_F(FenetreListe, ctrlMajYMontreLaMemoire) {
  QTest::keyClick(&f, Qt::Key_Y, Qt::ControlModifier | Qt::ShiftModifier);
  QWidget* memoire = f.findChild<QWidget*>("TFicheMemoire");
  ASSERT_NE(memoire, nullptr);
  EXPECT_TRUE(memoire->isVisible());
  EXPECT_TRUE(memoire->findChild<QLabel*>("Label1")->text().startsWith(u"Mémoire : "_qs));
  // The window lives on as a child of f after the test, so it is hidden to keep it from standing
  // over the windows of later tests.
  memoire->hide();
}

TEST_F(FenetreListe, leMenuSurgissantAgitSurLesLignesChoisies) {
  f.actions().ouvrirFichier(copie("feuille-mixte.exo"));
  cliquerLigne(6);
  QRect r = grille->visualRect(grille->model()->index(6, 1));
  QTest::mouseClick(grille->viewport(), Qt::RightButton, {}, r.center());
  // A right click sent by QTest does not make Qt produce the context menu event, so the signal is
  // emitted by hand with the same viewport point.
  emit grille->customContextMenuRequested(r.center());
  ASSERT_TRUE(f.popup()->isVisible());
  f.popup()->hide();
  f.action("MenuppCopier")->trigger();
  EXPECT_NE(QGuiApplication::clipboard()->text().indexOf(u"Factoriser"_qs), -1);
  // Row 9 is the last section of the last problem. The copied exercise must follow that problem as
  // item 5, not join its sections.
  cliquerLigne(9);
  f.action("MenuppColler")->trigger();
  EXPECT_EQ(titres().back(), u"5 Factoriser"_qs);
}

// An object whose handler raises the program's error.
struct Fautif : QObject {
  bool event(QEvent* e) override {
    if (e->type() == QEvent::User) erreur("calcul, cas non traité : x");
    return QObject::event(e);
  }
};

TEST_F(FenetreListe, uneErreurEchappeeAUnGestionnaireEstMontreeEtLeProgrammeContinue) {
  Fautif fautif;
  QString message;
  repondreAuDialogue([&](QWidget* d) {
    message = editeur().dialogues().lignes().front().texte;
    QTest::mouseClick(d->findChild<QPushButton*>("btnOk"), Qt::LeftButton);
  });
  QEvent e(QEvent::User);
  // There is no try block here: an error not caught while the event is being delivered would end
  // the test on this line instead of filling message.
  QCoreApplication::sendEvent(&fautif, &e);
  EXPECT_EQ(message, u"calcul, cas non traité : x"_qs);
}

TEST_F(FenetreListe, apresUneErreurFataleLesFenetresNeReagissentPlus) {
  f.actions().ouvrirFichier(copie("feuille-mixte.exo"));
  cliquerLigne(0);
  // Sets by hand the state a fatal error leaves. Without it the Ctrl+X below would cut row 0 and
  // mark the sheet as changed.
  etatErreurs.etatProgramme = symbole("Fin");
  QTest::keyClick(grille, Qt::Key_X, Qt::ControlModifier);
  // Cleared before the checks, because the state is global: left in place, it would make the
  // windows of the following tests ignore their input too.
  etatErreurs.etatProgramme = nullptr;
  EXPECT_EQ(titres().size(), 10u);
  EXPECT_FALSE(f.isWindowModified());
}

// The shortcut is pressed twice and a message box is answered each time. The second press also
// puts the shared flag back to false for the tests that follow.
TEST_F(FenetreListe, ctrlMajEMontreToutesLesErreurs) {
  std::string dit;
  repondreAuDialogue([&](QWidget* d) {
    dit = d->metaObject()->className();
    QTest::keyClick(d, Qt::Key_Return);
  });
  QTest::keyClick(&f, Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_TRUE(etatErreurs.montrerErreurs);
  EXPECT_EQ(dit, "QMessageBox"); // the system's plain message box
  repondreAuDialogue([](QWidget* d) { QTest::keyClick(d, Qt::Key_Return); });
  reprendre();
  QTest::keyClick(&f, Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_FALSE(etatErreurs.montrerErreurs);
}

} // namespace
