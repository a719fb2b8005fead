/*
 * Builds the trace window and turns its widgets into changes of the engine's trace settings. The
 * constructor installs the window as the engine's trace interface and the destructor puts back the
 * one it replaced. Menu entries and input fields write to `reglagesTrace` or go through functions
 * such as `reglerListeTrace` and `reglerMarques`, so the settings live in the engine and the
 * widgets only mirror them. Traced lines come back through `ecrireLigneTrace`, which appends them
 * to the read-only text area.
 */
#include "fiche_trace.h"

#include <QActionGroup>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QUrl>
#include <QVBoxLayout>

#include "dialogues.h"
#include "encodage.h"
#include "erreurs.h"
#include "installation.h"
#include "texte_qt.h"
#include "valeurs.h"

namespace {

struct DemandeListe {
  ListeTrace quelle;
  const char* invite;
};

constexpr DemandeListe demandes[] = {
    {ListeTrace::reglesAppariement, "Liste des REGLES dont on trace l'APPARIEMENT (* pour toutes)"},
    {ListeTrace::reglesApplication, "Liste des REGLES dont on trace l'APPLICATION (* pour toutes)"},
    {ListeTrace::methodesAppariement, "Liste des METHODES dont on trace l'APPARIEMENT (* pour toutes)"},
    {ListeTrace::methodesApplication, "Liste des METHODES dont on trace l'APPLICATION (* pour toutes)"},
};

const char* inviteDe(ListeTrace quelle) {
  for (const DemandeListe& d : demandes)
    if (d.quelle == quelle) return d.invite;
  return "";
}

} // namespace

TFicheTrace::TFicheTrace(QWidget* parent) : QMainWindow(parent) {
  setObjectName("TFicheTrace");
  setWindowTitle("Trace");
  auto* centre = new QWidget(this);
  auto* colonne = new QVBoxLayout(centre);
  auto* haut = new QHBoxLayout();
  auto* razBouton = new QPushButton(versQString("RA&Z trace"), centre);
  marques_ = new QLineEdit(centre);
  marques_->setObjectName("marques");
  maxiLignes_ = new QLineEdit("500", centre);
  maxiLignes_->setObjectName("maxiLignes");
  maxiLignes_->setMaximumWidth(80);
  haut->addWidget(razBouton);
  haut->addWidget(new QLabel(versQString("marques à tracer"), centre));
  haut->addWidget(marques_, 1);
  haut->addWidget(new QLabel(versQString("maxi lignes"), centre));
  haut->addWidget(maxiLignes_);
  colonne->addLayout(haut);
  texte_ = new QPlainTextEdit(centre);
  texte_->setObjectName("Memo1");
  texte_->setReadOnly(true);
  colonne->addWidget(texte_, 1);
  setCentralWidget(centre);
  connect(razBouton, &QPushButton::clicked, this, [this] { raz(); });
  // Marks are applied when editing ends (Enter or loss of focus), so a half-typed list has no
  // effect. The line limit below follows each change of its text.
  connect(marques_, &QLineEdit::editingFinished, this, [this] { marquesChangees(); });
  connect(maxiLignes_, &QLineEdit::textChanged, this, [this] { maxiLignesChange(); });
  creerMenus();
  resize(640, 420);
  // Installed last: `ecrireLigneTrace` writes to `texte_`, which must exist before the engine can
  // send a line.
  avant_ = installerTrace(this);
}

// Leaves the engine no pointer to a destroyed window. Trace interfaces must nest: one installed
// after this window has to be removed before it, or this call would displace it.
TFicheTrace::~TFicheTrace() { installerTrace(avant_); }

void TFicheTrace::creerMenus() {
  QAction* fermer = menuBar()->addAction(versQString("&Fermer"));
  connect(fermer, &QAction::triggered, this, [this] { hide(); });
  QMenu* affichage = menuBar()->addMenu(versQString("&Affichage"));
  // An action group is exclusive by default, so checking one entry unchecks the other.
  auto* groupe = new QActionGroup(affichage);
  QAction* avec = affichage->addAction(versQString("&Avec messages"));
  QAction* sans = affichage->addAction(versQString("&Sans messages"));
  for (QAction* a : {avec, sans}) {
    a->setCheckable(true);
    groupe->addAction(a);
  }
  (reglagesTrace.avecMessages ? avec : sans)->setChecked(true);
  connect(avec, &QAction::triggered, this, [] { reglagesTrace.avecMessages = true; });
  connect(sans, &QAction::triggered, this, [] { reglagesTrace.avecMessages = false; });
  const std::pair<const char*, std::pair<ListeTrace, ListeTrace>> menus[] = {
      {"&Règles", {ListeTrace::reglesAppariement, ListeTrace::reglesApplication}},
      {"&Méthodes", {ListeTrace::methodesAppariement, ListeTrace::methodesApplication}}};
  for (const auto& [nom, listes] : menus) {
    QMenu* m = menuBar()->addMenu(versQString(nom));
    // Copied into plain variables because a lambda cannot capture a structured binding before
    // C++20, and captured by value because the menus outlive the loop.
    ListeTrace appariement = listes.first, application = listes.second;
    connect(m->addAction(versQString("&Appariement")), &QAction::triggered, this,
            [this, appariement] { demanderListe(appariement); });
    connect(m->addAction(versQString("A&pplication")), &QAction::triggered, this,
            [this, application] { demanderListe(application); });
  }
  QMenu* fichier = menuBar()->addMenu(versQString("Fichier &trace"));
  connect(fichier->addAction(versQString("(re)&Ouvrir pour tracer")), &QAction::triggered, this,
          [this] { ouvrirFichierTrace(); });
  connect(fichier->addAction(versQString("&Fermer")), &QAction::triggered, this,
          [] { fermerFichierTrace(); });
  connect(fichier->addAction(versQString("&Editer")), &QAction::triggered, this,
          [this] { editerFichierTrace(); });
}

void TFicheTrace::montrerTrace() {
  show();
  raise();
}

// The window stays installed as the trace interface; hiding it does not detach it from the engine.
void TFicheTrace::neplusTracer() {
  for (const DemandeListe& d : demandes) reglerListeTrace(d.quelle, nullptr);
  std::string affiche;
  reglerMarques("", affiche);
  marques_->clear();
  hide();
}

void TFicheTrace::raz() {
  razTrace();
  texte_->clear();
}

void TFicheTrace::demanderListe(ListeTrace quelle) {
  Alo* courante = listeTrace(quelle);
  std::string saisie = courante == nullptr ? std::string() : versTexte(courante);
  if (!demanderTexte("Trace", inviteDe(quelle), saisie)) return;
  try {
    // `lireListeTrace` runs first, so a text it rejects by throwing leaves the previous list in
    // force.
    reglerListeTrace(quelle, lireListeTrace(saisie));
  } catch (const erreur_gene& e) {
    dialogues().messageSysteme(e.message());
    return;
  }
  marques_->setText(versQString(texteMarques()));
}

void TFicheTrace::marquesChangees() {
  std::string affiche;
  // The field is rewritten only when `reglerMarques` returns true. `setText` does not emit
  // `editingFinished`, so this does not call itself again.
  if (reglerMarques(depuisQString(marques_->text()), affiche)) marques_->setText(versQString(affiche));
}

void TFicheTrace::maxiLignesChange() {
  bool ok = false;
  int n = maxiLignes_->text().trimmed().toInt(&ok);
  // A text that is no integer keeps the last limit: clearing "500" to type "200" passes through an
  // empty field without effect.
  if (ok) reglagesTrace.maxiLignes = n;
}

void TFicheTrace::ouvrirFichierTrace() {
  std::string secours =
      cheminDepuisSysteme(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString());
  // The `::` is needed: without it the lookup would stop at this method, which takes no arguments.
  if (!::ouvrirFichierTrace(cheminsInstallation.dossierAppli, secours)) dialogues().messageSysteme("Erreur");
}

void TFicheTrace::editerFichierTrace() {
  // The path is copied before the file is closed, so what closing does to the setting does not
  // matter here. With no path recorded, the default name in the installation folder is opened.
  std::string chemin = reglagesTrace.fichier;
  fermerFichierTrace();
  if (chemin.empty()) chemin = cheminsInstallation.dossierAppli + "/TraceTAV.txt";
  QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(cheminSysteme(chemin))));
}

void TFicheTrace::ecrireLigneTrace(const std::string& ligne) { texte_->appendPlainText(versQString(ligne)); }
