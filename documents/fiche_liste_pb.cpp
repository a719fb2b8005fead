/*
 * Builds the main window and ties its widgets to the command object behind actions_, which holds
 * the rows and carries out the commands. Menu items and keys reach commande, which passes the
 * selected rows to executer; the hooks set in brancherCrochets bring the results back,
 * montrerLignes for the rows and montrerEtat for the title, colours and enabled items. The current
 * row is kept both in the grid and in the list, and rendreCourante sets the two together. The
 * constructor has to run first, then preparer, which fills in the captions and sizes.
 */
#include "fiche_liste_pb.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QHeaderView>
#include <QMenuBar>
#include <QScreen>
#include <QSpinBox>
#include <QUrl>
#include <QVBoxLayout>

#include "aide_bureau.h"
#include "aide_editeur.h"
#include "encodage.h"
#include "fiche_editeur.h"
#include "fiche_recherche_feuilles.h"
#include "fiche_memoire.h"
#include "grille_liste_pb.h"
#include "modele_liste_pb.h"
#include "panneau_auteur.h"
#include "texte_qt.h"
#include "traduction_fenetres.h"

namespace {

// The system clipboard, as plain text.
class PressePapiersSysteme : public PressePapiers {
public:
  std::string texte() const override { return depuisQString(QGuiApplication::clipboard()->text()); }
  void mettre(const std::string& texte) override {
    QGuiApplication::clipboard()->setText(versQString(texte));
  }
};

// These four commands act on rows and also make sense in a text field, so commande ties them to
// the grid's focus.
bool commandeSurItems(CommandeListePb c) {
  return c == CommandeListePb::Couper || c == CommandeListePb::Copier || c == CommandeListePb::Coller ||
         c == CommandeListePb::Supprimer;
}

constexpr int hauteurLigneMinimum = 17, hauteurEntete = 20;

} // namespace

// pressePapiers_ is declared before actions_ in the class, so it is built first and destroyed
// last; the actions are given a reference to it and need that order. The model must be set on the
// grid before brancherCrochets, because setModel gives the view a new selection model and a
// connection to the earlier one would be lost.
TFicheListePb::TFicheListePb(QWidget* parent)
    : QMainWindow(parent), pressePapiers_(std::make_unique<PressePapiersSysteme>()),
      actions_(std::make_unique<ActionsListePb>(*pressePapiers_)) {
  setObjectName("TFicheListePb");
  auto* centre = new QWidget(this);
  auto* l = new QVBoxLayout(centre);
  l->setContentsMargins(0, 0, 0, 0);
  l->setSpacing(0);
  panneau_ = new PanneauAuteurFiche(centre);
  grille_ = new GrilleListePb(centre);
  modele_ = new ModeleListePb(actions_->liste(), this);
  grille_->setModel(modele_);
  l->addWidget(panneau_);
  l->addWidget(grille_, 1);
  setCentralWidget(centre);
  creerMenus();
  brancherCrochets();
  editeur_ = new TFicheEditeur(*actions_, this);
}

TFicheListePb::~TFicheListePb() {
  // the editor works on the actions: it goes before them, not with the children
  delete editeur_;
}

// Gives null for a name that creerMenus did not register; montrerEtat relies on this to skip items
// that one of the two menus lacks.
QAction* TFicheListePb::action(const std::string& composant) const {
  auto i = actionsParNom_.find(composant);
  return i == actionsParNom_.end() ? nullptr : i->second;
}

void TFicheListePb::creerMenus() {
  auto* barre = menuBar();
  barre->setObjectName("mmPbModelisation");
  // Makes one action, connects it to its command and registers it by component name, for the main
  // menu and the popup alike. The shortcut context decides where the key works: in the whole
  // window for the main menu, on the owning widget alone for the popup.
  auto creer = [this](QWidget* porteur, const EntreeMenu& e, Qt::ShortcutContext contexte) {
    auto* a = new QAction(porteur);
    a->setObjectName(e.composant);
    if (*e.raccourci) {
      a->setShortcut(QKeySequence(QString::fromLatin1(e.raccourci)));
      a->setShortcutContext(contexte);
    }
    a->setVisible(!e.cache);
    // The command is copied so that the connected lambda holds its own value and not a reference
    // into the menu table.
    CommandeListePb c = e.commande;
    connect(a, &QAction::triggered, this, [this, c] { commande(c); });
    actionsParNom_[e.composant] = a;
    return a;
  };
  for (const MenuPrincipal& m : menusPrincipaux()) {
    QMenu* menu = barre->addMenu(QString());
    menu->setObjectName(m.composant);
    menu->menuAction()->setObjectName(m.composant);
    actionsParNom_[m.composant] = menu->menuAction();
    for (const EntreeMenu& e : m.entrees) {
      // An entry without a component name stands for a separator and gets no action.
      if (e.composant == nullptr)
        menu->addSeparator();
      else
        menu->addAction(creer(this, e, Qt::WindowShortcut));
    }
  }
  popup_ = new QMenu(this);
  popup_->setObjectName("pmListePb");
  for (const EntreeMenu& e : menuSurgissant()) {
    // the main menu holds the same keys: a popup item's key acts only on the
    // grid, and only Del, which no main item has, is given to it
    bool propre = std::string(e.raccourci) == "Del";
    QAction* a = creer(popup_, e, Qt::WidgetShortcut);
    popup_->addAction(a);
    if (propre) grille_->addAction(a);
  }
  connect(grille_, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& p) { popup_->popup(grille_->viewport()->mapToGlobal(p)); });
  // keys without a menu item: the memory counters, and showing every error
  // as it is raised (until the expression window, which has the same key)
  const std::tuple<const char*, const char16_t*, CommandeListePb> touches[] = {
      {"ActionMemoire", u"Ctrl+Shift+Y", CommandeListePb::Memoire},
      {"ActionMontrerErreurs", u"Ctrl+Shift+E", CommandeListePb::MontrerErreurs}};
  for (const auto& [nom, touche, c] : touches) {
    auto* a = new QAction(this);
    a->setObjectName(nom);
    a->setShortcut(QKeySequence(QString::fromUtf16(touche)));
    CommandeListePb commandeTouche = c;
    connect(a, &QAction::triggered, this, [this, commandeTouche] { commande(commandeTouche); });
    addAction(a);
    actionsParNom_[nom] = a;
  }
  // paste follows what the system clipboard holds
  connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, [this] { montrerEtat(); });
}

void TFicheListePb::brancherCrochets() {
  CrochetsFenetre& c = actions_->crochets;
  c.lignes = [this] { montrerLignes(); };
  c.panneau = [this] { panneau_->afficher(actions_->liste().panneau); };
  c.etat = [this] { montrerEtat(); };
  c.auPremierPlan = [this] {
    raise();
    activateWindow();
  };
  c.focusDuree = [this] { panneau_->duree()->setFocus(); };
  c.explorer = [](const std::string& dossier) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(cheminSysteme(dossier))));
  };
  // Lists the titles of the visible top-level windows; hidden ones, such as an editor not yet
  // opened, are left out.
  c.legendes = [] {
    std::vector<std::string> l;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible()) l.push_back(depuisQString(w->windowTitle()));
    return l;
  };
  c.fermer = [this] { close(); };
  // The memory window is made at its first use and then kept, so that later calls can show the
  // change since the previous one.
  c.memoire = [this] {
    if (memoire_ == nullptr) memoire_ = new TFicheMemoire(this);
    memoire_->montrerMemoire();
  };
  installerAideBureau();
  c.chercherFeuilles = [this] { rechercheFeuilles()->Ouvrir(actions_->dossier()); };
  panneau_->change = [this](const PanneauAuteur& v) { actions_->panneauChange(v); };
  // The row is made current first, then the command is chosen: a row that has an element is
  // edited, a row without one starts a new exercise.
  grille_->doubleClic = [this](int rang) {
    rendreCourante(rang);
    bool item = actions_->liste().elementDe(rang) != nullptr;
    commande(item ? CommandeListePb::Modifier : CommandeListePb::NouvelExercice);
  };
  // while the editor is shown, a click on a row opens its item there
  connect(grille_, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) {
    // Nothing happens while the editor is hidden or is itself the active window, so a plain click
    // then only selects the row.
    if (!editeur_->isVisible() || editeur_->isActiveWindow() || !i.isValid()) return;
    if (actions_->liste().elementDe(i.row()) == nullptr) return;
    rendreCourante(i.row());
    actions_->executer(CommandeListePb::Modifier, {i.row()});
    // The focus goes back to the grid after the editor has loaded the item, so the arrow keys go
    // on moving through the rows.
    grille_->setFocus();
  });
  // Moves made with the keyboard or mouse reach the list through this signal; an invalid index, as
  // when no row is current, leaves the list's row alone but still refreshes the menus.
  connect(grille_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& i) {
            if (i.isValid()) actions_->liste().choisirLigne(i.row());
            montrerEtat();
          });
}

void TFicheListePb::preparer() {
  traduireFenetre(this);
  for (const MenuPrincipal& m : menusPrincipaux()) {
    // The names come from the tables creerMenus walked, and action() is used without a null test:
    // a name added to a table must also be registered there.
    action(m.composant)->setText(versQString(legendeMenu(m.composant, false)));
    for (const EntreeMenu& e : m.entrees)
      if (e.composant != nullptr)
        action(e.composant)->setText(versQString(legendeMenu(e.composant, e.ouvreDialogue)));
  }
  for (const EntreeMenu& e : menuSurgissant())
    action(e.composant)->setText(versQString(legendeMenu(e.composant, e.ouvreDialogue)));
  donnerTouchesAcces(menuBar());
  panneau_->remplirModes();
  editeur_->preparer();

  // Measured after traduireFenetre, which may change the font. A font 15 pixels high gives rows of
  // 21 and a header of 23; one 10 pixels high would give 16 and 18, so the minimums 17 and 20
  // apply.
  QFontMetrics m(font());
  grille_->verticalHeader()->setDefaultSectionSize(std::max(hauteurLigneMinimum, m.height() + 6));
  grille_->horizontalHeader()->setFixedHeight(std::max(hauteurEntete, m.height() + 8));
  actions_->preparer();
  // the smallest useful size: the mode list and the panel with a few rows
  setMinimumSize(panneau_->sizeHint().width() + 15,
                 panneau_->sizeHint().height() + menuBar()->sizeHint().height() + 100);
  // The opening width is 900 unless the panel needs more, since long captions can push the minimum
  // width above that.
  resize(std::max(900, minimumWidth()), 600);
  if (QScreen* e = screen()) move(e->availableGeometry().topLeft());
}

// The current row is read before the refresh, because a refresh that moves the grid's selection
// writes the new row into the list through currentRowChanged.
void TFicheListePb::montrerLignes() {
  int courante = actions_->liste().ligneCourante();
  modele_->rafraichir();
  grille_->ajusterColonnes();
  rendreCourante(courante);
}

// Selects the whole row and drops the earlier selection. The list is told directly as well, since
// currentRowChanged is not emitted when the row is already the current one.
void TFicheListePb::rendreCourante(int rang) {
  QModelIndex i = modele_->index(rang, 1);
  grille_->selectionModel()->setCurrentIndex(i,
                                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  actions_->liste().choisirLigne(rang);
}

void TFicheListePb::montrerEtat() {
  // Qt replaces "[*]" by its modified mark when setWindowModified is true and by nothing
  // otherwise.
  setWindowTitle(versQString(actions_->legende()) + u"[*]"_qs);
  setWindowModified(actions_->modifiee());
  // the grid takes the colour of the scroll bars while the editor is shown
  bool editeur = actions_->crochets.editeurMontre && actions_->crochets.editeurMontre();
  QPalette couleurs = grille_->palette();
  couleurs.setColor(QPalette::Base,
                    QApplication::palette().color(editeur ? QPalette::Button : QPalette::Base));
  grille_->setPalette(couleurs);
  // editeur_ stays null until the last line of the constructor, while the signals connected before
  // it can already lead here.
  if (editeur_ != nullptr) editeur_->etatFeuilleChange();
  EtatMenus e = actions_->etatMenus();
  const std::pair<const char*, bool> etats[] = {{"Modifier", e.modifier},
                                                {"Supprimer", e.supprimer},
                                                {"Couper", e.couper},
                                                {"Copier", e.copier},
                                                {"Coller", e.coller},
                                                {"NouvelExercice", e.nouvelExercice},
                                                {"NouveauProbleme", e.nouveauProbleme}};
  // Each state is applied to both menus by prefix: "Modifier" sets "MenuModifier" and
  // "MenuppModifier", and a name without an action is passed over.
  for (const auto& [nom, actif] : etats)
    for (const char* prefixe : {"Menu", "Menupp"})
      if (QAction* a = action(std::string(prefixe) + nom)) a->setEnabled(actif);
}

// Cut, copy, paste and delete are dropped unless the grid has the focus or its popup is open, so
// that they don't touch the rows while the user types in the panel. Other commands run from
// wherever the focus is.
void TFicheListePb::commande(CommandeListePb c) {
  if (commandeSurItems(c) && !grille_->hasFocus() && !popup_->isVisible()) return;
  actions_->executer(c, grille_->rangsChoisis());
  grille_->setFocus();
}

bool TFicheListePb::ouvrirItem(const std::string& numero) {
  const std::vector<LigneGrille>& lignes = actions_->liste().lignes();
  // Rows without an element are passed over even when their number matches, since there is nothing
  // to edit in them.
  for (int r = 0; r < static_cast<int>(lignes.size()); ++r)
    if (lignes[r].element != nullptr && lignes[r].numero == numero) {
      rendreCourante(r);
      // True needs both a command that succeeded and an editor on screen.
      return actions_->executer(CommandeListePb::Modifier, {r}) && editeur_->isVisible();
    }
  return false;
}

TFicheRechercheFeuilles* TFicheListePb::rechercheFeuilles() {
  if (rechercheFeuilles_ == nullptr) {
    rechercheFeuilles_ = new TFicheRechercheFeuilles(this);
    rechercheFeuilles_->ouvrirItem = [this](const std::string& f, const std::string& n) { ouvrirItemDeFeuille(f, n); };
  }
  return rechercheFeuilles_;
}

bool TFicheListePb::ouvrirItemDeFeuille(const std::string& fichier, const std::string& numero) {
  // The rows are read only after the sheet has been opened, as they belong to the open sheet. A
  // refusal at the unsaved changes question stops here.
  if (!actions_->ouvrirAutreFeuille(fichier)) return false;
  const std::vector<LigneGrille>& lignes = actions_->liste().lignes();
  for (size_t r = 0; r < lignes.size(); ++r) {
    if (lignes[r].numero != numero) continue;
    raise();
    activateWindow();
    grille_->setFocus();
    // Goes through the double-click handler and returns at once, so the row list is not used again
    // after a command that may change it.
    grille_->doubleClic(static_cast<int>(r));
    return true;
  }
  return false;
}

void TFicheListePb::closeEvent(QCloseEvent* e) {
  // peutFermer can refuse, and the window then stays open with its sheet.
  if (!actions_->peutFermer()) {
    e->ignore();
    return;
  }
  e->accept();
  // Quits explicitly, because other windows still on screen would otherwise keep the event loop
  // running.
  QApplication::quit();
}
