/*
 * Provides a console window in which typed lines are run as commands and output is appended to the
 * same text area. The event filter on memo_ catches Enter, executerLigneCourante passes the line
 * to executerLigne, and text written to the installed console comes back through ecrireLigne. The
 * menus load projects and files, remembering the last choice so that it can be reloaded, and drive
 * the trace window. The window installs itself as the console when built and puts the former one
 * back when destroyed.
 */
#include "fiche_tav.h"

#include <QActionGroup>
#include <QApplication>
#include <QFont>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTextBlock>

#include "alo.h"
#include "chargement.h"
#include "console_ligne.h"
#include "dialogues_fichiers.h"
#include "fiche_trace.h"
#include "installation.h"
#include "memoire.h"
#include "texte_qt.h"

namespace {

constexpr int taillePoliceConsole = 15;

// `cible` is the context of the connection: once that object is destroyed the action no longer
// calls the function, which may have captured it.
QAction* entree(QMenu* menu, const char* legende, const QObject* cible, std::function<void()> action) {
  QAction* a = menu->addAction(versQString(legende));
  QObject::connect(a, &QAction::triggered, cible, action);
  return a;
}

QAction* coche(QMenu* menu, const char* legende) {
  QAction* a = menu->addAction(versQString(legende));
  a->setCheckable(true);
  return a;
}

// Two entries of which one is checked.
void paireRadio(QMenu* menu, const char* oui, const char* non, bool valeur,
                std::function<void(bool)> regler) {
  // The group is exclusive, so checking one entry unchecks the other. The starting state is set
  // with setChecked, which doesn't emit triggered, so `regler` runs only when the user picks an
  // entry.
  auto* groupe = new QActionGroup(menu);
  QAction* a = coche(menu, oui);
  QAction* b = coche(menu, non);
  groupe->addAction(a);
  groupe->addAction(b);
  (valeur ? a : b)->setChecked(true);
  QObject::connect(a, &QAction::triggered, menu, [regler] { regler(true); });
  QObject::connect(b, &QAction::triggered, menu, [regler] { regler(false); });
}

// Accepts both separators and leaves out the last one; a bare file name gives an empty folder.
std::string dossierDe(const std::string& chemin) {
  size_t i = chemin.find_last_of("/\\");
  return i == std::string::npos ? std::string() : chemin.substr(0, i);
}

} // namespace

TFicheTAV::TFicheTAV(TFicheTrace* trace, QWidget* parent) : QMainWindow(parent), trace_(trace) {
  setObjectName("TFicheTAV");
  setWindowTitle("TAV");
  memo_ = new QPlainTextEdit(this);
  memo_->setObjectName("Memo1");
  QFont police("Courier New", taillePoliceConsole);
  police.setStyleHint(QFont::Monospace);
  memo_->setFont(police);
  memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // The text area receives the keys while it has the focus, so the window has to see them first to
  // run Enter as a command instead of a line break.
  memo_->installEventFilter(this);
  setCentralWidget(memo_);
  statusBar()->setObjectName("StatusBar1");
  creerMenus();
  resize(720, 480);
  // Done last, when memo_ exists and can take output. The former console is kept for the
  // destructor.
  avant_ = installerConsole(this);
}

// Without this the console would still point to a destroyed window. Consoles installed one over
// another must therefore be destroyed in reverse order.
TFicheTAV::~TFicheTAV() { installerConsole(avant_); }

void TFicheTAV::creerMenus() {
  QMenu* fichier = menuBar()->addMenu(versQString("&Fichier"));
  entree(fichier, "&Charger projet", this, [this] { chargerProjet(true); });
  // Both reload entries start disabled: this one is switched by activerRechargementProjet, the one
  // for files by chargerFichier once a file has been chosen.
  rechargerProjet_ = entree(fichier, "&Recharger", this, [this] { chargerProjet(false); });
  rechargerProjet_->setEnabled(false);
  chargerFichier_ = entree(fichier, "C&harger fichier", this, [this] { chargerFichier(true); });
  // Stays disabled until chargerProjet has run, as files are loaded after a project.
  chargerFichier_->setEnabled(false);
  rechargerFichier_ = entree(fichier, "R&echarger", this, [this] { chargerFichier(false); });
  rechargerFichier_->setEnabled(false);
  entree(fichier, "&Fermer TAV", this, [this] { close(); });
  // Stops the whole application, whereas the entry above closes just this window.
  entree(fichier, "&Quitter", this, [] { arreterAppli(); });

  QMenu* voir = menuBar()->addMenu(versQString("&Voir"));
  for (const char* quoi : {"Un symbole", "Une fonction"}) {
    QMenu* m = voir->addMenu(versQString(quoi));
    m->addAction(versQString("commençant par ..."));
    m->addAction(versQString("contenant ..."));
  }
  QAction* effacer = entree(voir, "Effacer la fenêtre TAV", this, [this] { memo_->clear(); });
  effacer->setShortcut(QKeySequence("Ctrl+N"));

  QMenu* afficher = menuBar()->addMenu(versQString("Afficher"));
  for (const char* c :
       {"Afficher &Réécritures", "Afficher &Méthodes", "Afficher &Noms des règles", "Afficher &Actions"})
    coche(afficher, c);
  afficher->addSeparator();
  paireRadio(afficher, "Afficher avec les guillemets", "Afficher sans les guillemets",
             etatConsole.afficherGuillemets, [](bool v) { etatConsole.afficherGuillemets = v; });
  afficher->addSeparator();
  paireRadio(afficher, "Afficher avec les références", "Afficher sans les références", false, [](bool) {});

  QMenu* ecr = menuBar()->addMenu(versQString("ECR"));
  for (const char* c : {"Voir la taxinomie complète", "Voir la taxinomie des connaissances",
                        "Voir la taxinomie des réécritures", "Duliquer un ECR", "Supprimer un ECR",
                        "Indiquer l'ECR courant", "Choisir l'ECR courant"})
    ecr->addAction(versQString(c));

  QMenu* menuTrace = menuBar()->addMenu(versQString("Trace"));
  entree(menuTrace, "re(Ouvrir) fichier trace", this, [this] { trace_->ouvrirFichierTrace(); });
  entree(menuTrace, "Fermer fichier trace", this, [] { fermerFichierTrace(); });
  entree(menuTrace, "Editer fichier trace", this, [this] { trace_->editerFichierTrace(); });
  entree(menuTrace, "Montrer la fenêtre de trace", this, [this] { trace_->montrerTrace(); });
  entree(menuTrace, "Ne plus tracer", this, [this] { trace_->neplusTracer(); });

  diagnostic_ = menuBar()->addMenu(versQString("Diagnostic"));
  coche(diagnostic_, "Choix manuel");
  coche(diagnostic_, "On garde une seule branche");
}

void TFicheTAV::ouvrirConsole() {
  show();
  raise();
  activateWindow();
}

// With `demander` the user picks a project, otherwise the last one is loaded again. Cancelling
// returns before projet_ is changed, so the earlier project can still be reloaded.
void TFicheTAV::chargerProjet(bool demander) {
  if (demander) {
    std::string dossier = cheminsInstallation.dossierAppli, nom;
    if (!dialogueOuvrir("Charger projet", "Projet TAV (*.psi)|*.psi", dossier, nom, "psi")) return;
    projet_ = nom;
  }
  // Covers a reload asked for before any project was chosen.
  if (projet_.empty()) return;
  modeChargement();
  ouvrirProjet(projet_);
  modeNormal();
  chargerFichier_->setEnabled(true);
}

// Works like chargerProjet, but keeps the folder and the file name apart because chargerFichiers
// takes them separately.
void TFicheTAV::chargerFichier(bool demander) {
  if (demander) {
    std::string dossier = cheminsInstallation.dossierAppli, nom;
    if (!dialogueOuvrir("Charger fichier", "Fichier TAV (*.tav)|*.tav", dossier, nom, "tav")) return;
    dossierFichier_ = dossierDe(nom);
    // "C:/p/a.tav" gives the folder "C:/p", 4 characters long, so the name starts at 5, after the
    // separator: "a.tav". With an empty folder the name starts at 0.
    fichier_ = nom.substr(dossierFichier_.empty() ? 0 : dossierFichier_.size() + 1);
    rechargerFichier_->setEnabled(!fichier_.empty());
    // The caption names the file that would be reloaded, as in "&Recharger a.tav".
    rechargerFichier_->setText(versQString(fichier_.empty() ? "&Recharger" : "&Recharger " + fichier_));
  }
  if (fichier_.empty()) return;
  modeChargement();
  chargerFichiers(dossierFichier_, {fichier_}, {});
  modeNormal();
}

void TFicheTAV::ecrireLigne(const std::string& ligne) { memo_->appendPlainText(versQString(ligne)); }

void TFicheTAV::activerRechargementProjet(bool actif, const std::string& legende) {
  rechargerProjet_->setEnabled(actif);
  // An empty caption falls back to the plain one, so the entry is not left blank.
  rechargerProjet_->setText(versQString(legende.empty() ? "&Recharger" : legende));
}

// The menu bar shows a menu through its action, so hiding that action removes the entry from the
// bar.
void TFicheTAV::cacherDiagnostic() { diagnostic_->menuAction()->setVisible(false); }

// Runs the selection if there is one, otherwise the line holding the cursor, so an earlier line
// can be run again by going back to it.
void TFicheTAV::executerLigneCourante() {
  QTextCursor c = memo_->textCursor();
  QString texte = c.hasSelection() ? c.selectedText() : c.block().text();
  // Qt marks line breaks in a selection with a paragraph separator. Turning these and the control
  // characters into spaces makes one command of several lines: "a" above "b" is run as "a b".
  for (QChar& ch : texte)
    if (ch.unicode() < 32 || ch == QChar::ParagraphSeparator) ch = ' ';
  // Moving to the end comes after the text is read, since it drops the selection, and before the
  // run, so the cursor is already below the earlier text.
  c.movePosition(QTextCursor::End);
  memo_->setTextCursor(c);
  executerLigne(depuisQString(texte));
}

// Shows a memory report in the status bar for the five keys handled; false means the key is not
// one of them and must go on to the text area.
bool TFicheTAV::raccourciMemoire(int touche) {
  std::string rapport;
  switch (touche) {
  case Qt::Key_Q: rapport = rapportMemoireCourt(); break;
  case Qt::Key_S: rapport = differenceMemoireCourte(); break;
  case Qt::Key_W: rapport = rapportMemoire(); break;
  case Qt::Key_X: rapport = differenceMemoire(); break;
  case Qt::Key_Z: rapport = razMemoire(); break;
  default: return false;
  }
  statusBar()->showMessage(versQString(rapport));
  return true;
}

bool TFicheTAV::eventFilter(QObject* objet, QEvent* evenement) {
  if (objet != memo_ || evenement->type() != QEvent::KeyPress)
    return QMainWindow::eventFilter(objet, evenement);
  auto* k = static_cast<QKeyEvent*>(evenement);
  // The modifiers must be exactly Ctrl+Shift. Returning true swallows the key, so the text area
  // doesn't act on it as well.
  if (k->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier) && raccourciMemoire(k->key())) return true;
  // Enter with Shift held is not taken here and still breaks the line in the text area.
  if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && k->modifiers() == Qt::NoModifier) {
    executerLigneCourante();
    return true;
  }
  return QMainWindow::eventFilter(objet, evenement);
}
