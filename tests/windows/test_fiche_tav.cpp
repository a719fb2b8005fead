// The console window and the trace window driven with keys, menus and
// edits: a line typed and Enter, the memory shortcuts, a project loaded
// from the menu, the trace settings changing what is traced.
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "chargement.h"
#include "dialogues_fichiers.h"
#include "fiche_liste_pb.h"
#include "fiche_tav.h"
#include "fiche_trace.h"
#include "outils_fenetres.h"
#include "outils_test.h"
#include "trace.h"

namespace {

namespace fs = std::filesystem;

// Results are read from the last line of a memo. Splitting an empty text still gives one empty
// string, so an empty memo yields an empty line.
QString derniereLigne(QPlainTextEdit* t) {
  QStringList lignes = t->toPlainText().split('\n');
  return lignes.isEmpty() ? QString() : lignes.last();
}

// Captions are compared exactly, ampersands included. A menu bar entry without a submenu is
// returned itself, whatever entree says. Only the first level of a menu is searched, and nullptr
// means not found, so callers that use the result directly need exact captions.
QAction* action(QMainWindow* w, const QString& menu, const QString& entree) {
  for (QAction* m : w->menuBar()->actions()) {
    if (m->text() != menu) continue;
    if (m->menu() == nullptr) return m;
    for (QAction* a : m->menu()->actions())
      if (a->text() == entree) return a;
  }
  return nullptr;
}

// Moves to the end first, as a result or a selection may have left the cursor elsewhere. The
// leading newline gives the text a line of its own, so that Return runs it without the output
// above it.
void taper(QPlainTextEdit* memo, const char* ligne) {
  memo->moveCursor(QTextCursor::End);
  memo->insertPlainText(QString("\n") + ligne);
  QTest::keyClick(memo, Qt::Key_Return);
}

// Answers the open dialog with a file.
class FichierChoisi : public InterfaceFichiers {
public:
  // Takes the place of the installed file handler and keeps the former one for the destructor.
  // Objects of this class must therefore end in the reverse order of their creation, or an old
  // handler would be put back too early.
  explicit FichierChoisi(std::string chemin) : chemin_(std::move(chemin)) {
    avant_ = installerFichiers(this);
  }
  ~FichierChoisi() override { installerFichiers(avant_); }
  bool ouvrir(DemandeFichier& d) override {
    // Kept so that the test can check afterwards which file types the command asked for.
    filtre = d.filtre;
    d.nomFichier = chemin_;
    return true;
  }
  bool enregistrer(DemandeFichier&) override { return false; }
  std::string filtre;

private:
  std::string chemin_;
  InterfaceFichiers* avant_;
};

TEST(FicheTAV, ctrlShiftTDansLaFenetrePrincipaleMontreLaConsole) {
  editeur().listePb().show();
  auto* a = editeur().listePb().findChild<QAction*>("ActionConsoleTAV");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->shortcut(), QKeySequence("Ctrl+Shift+T"));
  // The shortcut was only read above; the action is run directly, so no key is sent and the window
  // need not be active.
  a->trigger();
  EXPECT_TRUE(editeur().console().isVisible());
  editeur().console().close();
  editeur().listePb().hide();
}

// A value is added to the typed line after " = " and an error after " : ". With a selection, the
// result is alone on the last line.
TEST(FicheTAV, uneLigneTapeeEtEntreeEcritSonResultat) {
  QPlainTextEdit* memo = editeur().console().memo();
  taper(memo, "(+ 1 2)");
  EXPECT_EQ(derniereLigne(memo), "(+ 1 2) = 3");
  taper(memo, "(a b)");
  EXPECT_EQ(derniereLigne(memo), QString::fromUtf16(u"(a b) : a n'est ni une fonction ni une méthode"));
  memo->moveCursor(QTextCursor::End);
  memo->insertPlainText("\n(ReconnaitreCarre <<x^2+2x y+y^2>>) et la suite");
  QTextCursor c = memo->textCursor();
  c.movePosition(QTextCursor::StartOfBlock);
  // 35 characters is the exact length of the bracketed call: 1 for the bracket, 16 for the name, 1
  // space, 16 for the expression with its << >>, and the closing bracket. " et la suite" stays
  // outside.
  c.movePosition(QTextCursor::Right, QTextCursor::KeepAnchor, 35);
  memo->setTextCursor(c);
  QTest::keyClick(memo, Qt::Key_Return);
  EXPECT_EQ(derniereLigne(memo), "(x+y)^2") << "the selection runs, not the whole line";
}

TEST(FicheTAV, lesRaccourcisMemoireEcriventDansLaBarreDeStatut) {
  QPlainTextEdit* memo = editeur().console().memo();
  QStatusBar* barre = editeur().console().statusBar();
  QTest::keyClick(memo, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(barre->currentMessage(), QString::fromUtf16(u"RAZ mémoire"));
  QTest::keyClick(memo, Qt::Key_X, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_TRUE(barre->currentMessage().startsWith("MemDiff: ")) << barre->currentMessage().toStdString();
  // Nothing runs between the reset and this reading, so the Li figure has to be 0.
  EXPECT_TRUE(barre->currentMessage().contains(" Li=0")) << barre->currentMessage().toStdString();
  for (Qt::Key k : {Qt::Key_Q, Qt::Key_W, Qt::Key_S}) {
    QTest::keyClick(memo, k, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(barre->currentMessage().startsWith("Mem")) << barre->currentMessage().toStdString();
  }
}

TEST(FicheTAV, unProjetSeChargeDepuisLeMenu) {
  fs::path dossier = fs::temp_directory_path() / ("veltrum-tav-" + std::to_string(getpid()));
  fs::create_directories(dossier);
  std::ofstream(dossier / "p.psi") << "ProjetTav\n(Fichiers \"a.tav\")\n";
  // Accord is a method whose rule list holds only Toujours, and that rule answers "entendu".
  // Typing (Accord) later gives this word only if the project file led to this one and its rules
  // were loaded.
  std::ofstream(dossier / "a.tav")
      << "{[nom TypeFonctionnement] [sorteDe propriete]}\n{[nom Essais] [sorteDe connaissance]}\n"
         "{[nom Accord] [sorteDe Essais] [TypeFonctionnement Methode] [moderaisonnement AppliquerPremiere]\n"
         " [lesRegles (Toujours)]}\n{[nom Toujours] [sorteDe Essais] [alors (entendu)]}\n";
  TFicheTAV& tav = editeur().console();
  QAction* charger = action(&tav, "&Fichier", "&Charger projet");
  ASSERT_NE(charger, nullptr);
  {
    // Lives in a block of its own so that the former file handler is back as soon as the project
    // is loaded.
    FichierChoisi choix((dossier / "p.psi").string());
    charger->trigger();
    EXPECT_EQ(choix.filtre, "Projet TAV (*.psi)|*.psi");
  }
  EXPECT_TRUE(action(&tav, "&Fichier", "C&harger fichier")->isEnabled());
  taper(tav.memo(), "(Accord)");
  EXPECT_EQ(derniereLigne(tav.memo()), "entendu");
  // The loaded rules are shared by the whole program. The default project is put back so that
  // later tests do not run on this small one.
  chargerProjetParDefaut();
  fs::remove_all(dossier);
}

TEST(FicheTrace, sesReglagesChangentCeQuiEstTrace) {
  TFicheTrace& trace = editeur().trace();
  QPlainTextEdit* memo = editeur().console().memo();
  trace.neplusTracer();
  trace.raz();
  // Answers the input questions in place of a real dialog: the requests are kept in demandes, and
  // saisieRendue is what the user is taken to have typed.
  DialoguesEnregistres dialogues;
  dialogues.rendreSaisie = true;
  dialogues.saisieRendue = "ReconnaitreCarre";
  action(&trace, QString::fromUtf16(u"&Méthodes"), "A&pplication")->trigger();
  ASSERT_EQ(dialogues.demandes.size(), 1u);
  EXPECT_EQ(dialogues.demandes[0].texte, "Liste des METHODES dont on trace l'APPLICATION (* pour toutes)");
  taper(memo, "(ReconnaitreCarre <<x^2+2x y+y^2>>)");
  EXPECT_TRUE(trace.texte()->toPlainText().isEmpty()) << "no mark, nothing traced";

  trace.marques()->setText("tav longmarkname");
  // setText() does not send editingFinished, which Qt keeps for Return and the loss of focus, so
  // the signal is emitted here. The field then keeps "tav " and drops the longer mark.
  emit trace.marques()->editingFinished();
  EXPECT_EQ(trace.marques()->text(), "tav ");
  taper(memo, "(ReconnaitreCarre <<x^2+2x y+y^2>>)");
  EXPECT_EQ(derniereLigne(trace.texte()), QString::fromUtf16(u"tav, méthode ReconnaitreCarre = (x+y)^2"));

  trace.raz();
  // No editingFinished is sent this time: the limit has to count as soon as the text changes. With
  // 1, one traced line passes and the notice follows, hence two lines.
  trace.maxiLignes()->setText("1");
  taper(memo, "(ReconnaitreCarre <<x^2+2x y+y^2>>)");
  EXPECT_EQ(trace.texte()->toPlainText().split('\n').size(), 2);
  EXPECT_EQ(derniereLigne(trace.texte()),
            QString::fromUtf16(u"tav, trace arrêtée après 1 lignes (maxi lignes)"));
  // Raised again before the next traces, which would otherwise stop after a single line.
  trace.maxiLignes()->setText("500");

  trace.raz();
  dialogues.saisieRendue = "";
  action(&trace, QString::fromUtf16(u"&Méthodes"), "A&pplication")->trigger();
  taper(memo, "(ReconnaitreCarre <<x^2+2x y+y^2>>)");
  EXPECT_TRUE(trace.texte()->toPlainText().isEmpty()) << "an empty answer traces no method";

  dialogues.saisieRendue = "CarreDUneSomme";
  action(&trace, QString::fromUtf16(u"&Règles"), "&Appariement")->trigger();
  // The same call is typed, but now the matching of one rule is traced and not the method: the
  // line names the rule, its method in brackets and the number of instances found.
  taper(memo, "(ReconnaitreCarre <<x^2+2x y+y^2>>)");
  EXPECT_EQ(derniereLigne(trace.texte()),
            "tav,   appariement de CarreDUneSomme (ReconnaitreCarre) : 1 instance(s)");
  trace.neplusTracer();
  EXPECT_TRUE(trace.marques()->text().isEmpty());
  // The list of rules goes back to nullptr, so stopping the trace clears the choices made above as
  // well as the marks.
  EXPECT_EQ(listeTrace(ListeTrace::reglesAppariement), nullptr);
}

} // namespace
