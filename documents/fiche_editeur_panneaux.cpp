/*
 * Builds the widget tree of the editor window in four blocks: header, exercise fields, problem
 * sections with their two tabs, and preview bar. Each builder creates its widgets under a Qt
 * parent, which owns them, and returns the top widget of its block. Controls to be found later are
 * registered by name in composants_, and expression panes also in panneaux_ by their Panneau key.
 * The builders for the header, the sections and the preview bar connect their command buttons to
 * modele_ through proteger. Most widget members have no initial value, so the builders must run
 * before other methods touch them.
 */
#include "fiche_editeur.h"

#include "aide_editeur.h"
#include "apercu_feuille.h"
#include "dialogues.h"
#include "encodage.h"
#include "rendu.h"
#include "texte_qt.h"
#include "textes.h"
#include "traduction_fenetres.h"
#include "types_probleme.h"
#include "volet_expression.h"
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

// The panels of the editor window, built once with the window.

namespace {

// Sets the object name but no caption, and does not enter the button in composants_. Callers wrap
// the result in nomme for that, so a button made without the wrapper could not be looked up in the
// map.
QPushButton* bouton(const char* nom, QWidget* parent) {
  auto* b = new QPushButton(parent);
  b->setObjectName(nom);
  return b;
}

// Unlike bouton, this one sets its text at once: the symbol is an arrow, not a word to be
// translated. The symbol must be a null-terminated UTF-16 string, since fromUtf16 gets no length.
// With auto-raise off, the frame stays drawn when the mouse is elsewhere.
QToolButton* boutonNavigation(const char* nom, const char16_t* symbole, QWidget* parent) {
  auto* b = new QToolButton(parent);
  b->setObjectName(nom);
  b->setText(QString::fromUtf16(symbole));
  b->setAutoRaise(false);
  return b;
}
} // namespace

// ------------------------------------------------------------------ building

QWidget* TFicheEditeur::creerEntete() {
  // The labels and the New button are created without text here; they are registered by name so
  // that their captions can be set later.
  auto* w = new QWidget(this);
  auto* v = new QVBoxLayout(w);
  v->setContentsMargins(0, 0, 0, 0);
  auto* barre = new QHBoxLayout;
  banniere_ = new QLabel(w);
  QFont f = banniere_->font();
  f.setBold(true);
  // Relative to the default font, so the banner follows the user's setting: a 9 point font gives a
  // 12 point banner.
  f.setPointSize(f.pointSize() + 3);
  banniere_->setFont(f);
  barre->addWidget(banniere_, 1);
  auto* nouveau = nomme(bouton("BtnNouveau", w), "BtnNouveau");
  barre->addWidget(nouveau);
  // Each row ties a button name and its symbol to a model method. Row order is the left-to-right
  // order on screen, and the bar in a symbol marks a jump to an end of the list.
  const std::tuple<const char*, const char16_t*, void (EditeurProbleme::*)()> nav[] = {
      {"SBtnPremier", u"|\u25C0", &EditeurProbleme::premier},
      {"SBtnPrecedent", u"\u25C0", &EditeurProbleme::precedent},
      {"SBtnSuivant", u"\u25B6", &EditeurProbleme::suivant},
      {"SBtnDernier", u"\u25B6|", &EditeurProbleme::dernier}};
  for (auto [nom, symbole, commande] : nav) {
    auto* b = nomme(boutonNavigation(nom, symbole, w), nom);
    // A plain copy is made because a structured binding cannot be captured by a lambda before
    // C++20.
    auto cmd = commande;
    // The method pointer is applied to modele_.get() because unique_ptr has no ->* operator.
    // modele_ is read at the click, not while the window is being built.
    connect(b, &QToolButton::clicked, this,
            [this, cmd] { modele_->proteger([&] { (modele_.get()->*cmd)(); }); });
    barre->addWidget(b);
  }
  auto* enregistrer = nomme(boutonNavigation("SBtnEnregistrer", u"", w), "SBtnEnregistrer");
  enregistrer->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
  barre->addWidget(enregistrer);
  // Saving goes to the list's actions rather than to a command of modele_, so the handler calls
  // rafraichir itself afterwards to show the resulting state.
  connect(enregistrer, &QToolButton::clicked, this, [this] {
    actions_.executer(CommandeListePb::Enregistrer);
    rafraichir();
  });
  connect(nouveau, &QPushButton::clicked, this, [this] { modele_->proteger([&] { modele_->nouveau(); }); });
  v->addLayout(barre);

  auto* form = new QFormLayout;
  lTitre_ = nomme(new QLabel(w), "LTitreConsigne");
  eTitre_ = nomme(new QLineEdit(w), "ETitreConsigne");
  form->addRow(lTitre_, eTitre_);
  eMotClef_ = nomme(new QLineEdit(w), "EMotClef");
  form->addRow(nomme(new QLabel(w), "LMotClef"), eMotClef_);
  v->addLayout(form);
  return w;
}

// Builds the block for a single exercise. No signal is connected here; the fields are reached
// afterwards through their members or their registered names.
QWidget* TFicheEditeur::creerExercice() {
  pnlExercice_ = nomme(new QWidget(this), "PnlExercice");
  auto* form = new QFormLayout(pnlExercice_);
  form->setContentsMargins(0, 0, 0, 0);
  eConsigneExo_ = nomme(new QLineEdit(pnlExercice_), "EConsigneExo");
  form->addRow(nomme(new QLabel(pnlExercice_), "LConsigneExo"), eConsigneExo_);
  comboTypeExo_ = nomme(new QComboBox(pnlExercice_), "ComboTypeExo");
  form->addRow(nomme(new QLabel(pnlExercice_), "LTypeExo"), comboTypeExo_);
  auto* ligne = new QHBoxLayout;
  // The pane receives its name through its constructor, so it is entered in composants_ by hand
  // instead of through nomme. It needs both entries: panneaux_ finds it by key, composants_ by
  // name.
  auto* p = new VoletExpression("PnlExpression", pnlExercice_);
  panneaux_[Panneau::expression] = p;
  composants_["PnlExpression"] = p;
  ligne->addWidget(p, 1);
  auto* editer = nomme(bouton("BtnEditer", pnlExercice_), "BtnEditer");
  ligne->addWidget(editer, 0, Qt::AlignTop);
  form->addRow(nomme(new QLabel(pnlExercice_), "LExpression"), ligne);
  return pnlExercice_;
}

// Builds the section bar above a tab widget with the text page and the answer page. It calls
// creerPageReponse itself, so that builder must not be called separately: a second call would
// replace the registered names and members with those of a duplicate page.
QWidget* TFicheEditeur::creerProbleme() {
  pnlProbleme_ = nomme(new QWidget(this), "PnlProbleme");
  auto* v = new QVBoxLayout(pnlProbleme_);
  v->setContentsMargins(0, 0, 0, 0);
  auto* nav = nomme(new QWidget(pnlProbleme_), "PnlNavSection");
  auto* h = new QHBoxLayout(nav);
  h->setContentsMargins(0, 4, 0, 4);
  // This label only gets an object name and is not entered in composants_.
  auto* titre = new QLabel(nav);
  titre->setObjectName("LSectionBanniere");
  h->addWidget(titre, 1);
  h->addWidget(nomme(bouton("BtnNouvelleSection", nav), "BtnNouvelleSection"));
  const std::pair<const char*, const char16_t*> boutons[] = {{"SBtnSectionPremiere", u"|\u25C0"},
                                                             {"SBtnSectionPrecedente", u"\u25C0"},
                                                             {"SBtnSectionSuivante", u"\u25B6"},
                                                             {"SBtnSectionDerniere", u"\u25B6|"}};
  for (int i = 0; i < 4; ++i) {
    auto* b = nomme(boutonNavigation(boutons[i].first, boutons[i].second, nav), boutons[i].first);
    // i is captured by value, as the loop variable is gone by the time of the click. The targets
    // are computed at the click too, because the current section and the count change. Sections
    // count from 1: on section 3 of 5 the four targets are 1, 2, 4 and 5.
    connect(b, &QToolButton::clicked, this, [this, i] {
      int n = modele_->numeroSection();
      int cible[4] = {1, n - 1, n + 1, modele_->nombreSections()};
      modele_->proteger([&] { modele_->allerSection(cible[i]); });
    });
    h->addWidget(b);
    // Placed after the second button, so the bar reads first, previous, number, next, last. The
    // field is read-only: it shows the section number, and moving is done with the buttons.
    if (i == 1) {
      eNumeroSection_ = nomme(new QLineEdit(nav), "ENumeroSection");
      eNumeroSection_->setReadOnly(true);
      eNumeroSection_->setFixedWidth(40);
      eNumeroSection_->setAlignment(Qt::AlignCenter);
      h->addWidget(eNumeroSection_);
    }
  }
  // The lookup works only because the button was registered a few statements earlier, and the cast
  // holds because bouton creates a QPushButton. The handler uses pages_ and eTitreSection_, which
  // are assigned further down; that is fine since it runs only on a click. It brings up the text
  // page before giving focus to the title, which lies on that page.
  connect(static_cast<QPushButton*>(composant("BtnNouvelleSection")), &QPushButton::clicked, this, [this] {
    modele_->proteger([&] { modele_->nouvelleSection(); });
    pages_->setCurrentIndex(0);
    eTitreSection_->setFocus();
  });
  v->addWidget(nav);

  pages_ = nomme(new QTabWidget(pnlProbleme_), "PageControl");
  auto* texte = nomme(new QWidget(pages_), "TSTexte");
  auto* form = new QFormLayout(texte);
  eTitreSection_ = nomme(new QLineEdit(texte), "EditTitreSection");
  form->addRow(nomme(new QLabel(texte), "LTitreSection"), eTitreSection_);
  memoTexte_ = nomme(new QPlainTextEdit(texte), "MemoTexte");
  // With this policy Qt emits customContextMenuRequested instead of opening the standard edit
  // menu, which leaves room for a menu of the window's own.
  memoTexte_->setContextMenuPolicy(Qt::CustomContextMenu);
  form->addRow(nomme(new QLabel(texte), "LTexte"), memoTexte_);
  // The text page must stay the first tab: the new section handler selects it by index 0. Tab
  // titles are empty at this stage.
  pages_->addTab(texte, QString());
  pages_->addTab(creerPageReponse(), QString());
  v->addWidget(pages_, 1);
  return pnlProbleme_;
}

// Stacks all the panels of the answer page in one column, from the choice of answer type to the
// comparison mode. pages_ must already exist, since it is the parent of the page.
QWidget* TFicheEditeur::creerPageReponse() {
  auto* page = nomme(new QWidget(pages_), "TSReponse");
  auto* v = new QVBoxLayout(page);

  pnlTypeRep_ = nomme(new QWidget(page), "PnlTypeRep");
  auto* choix = new QVBoxLayout(pnlTypeRep_);
  auto* gb = nomme(new QGroupBox(pnlTypeRep_), "RGTypeDeReponse");
  auto* gbl = new QVBoxLayout(gb);
  rgTypeDeReponse_ = new QButtonGroup(this);
  // The button id equals the index in clesSortesReponse, so a checked id leads straight back to
  // its kind of answer. The "cle" property keeps the text key on the button, so that its caption
  // can be found later. Reordering the array changes what each id means.
  for (int i = 0; i < 5; ++i) {
    auto* r = new QRadioButton(gb);
    r->setProperty("cle", clesSortesReponse[i]);
    rgTypeDeReponse_->addButton(r, i);
    gbl->addWidget(r);
  }
  choix->addWidget(gb);
  auto* ok = new QHBoxLayout;
  ok->addWidget(nomme(bouton("BtnOK", pnlTypeRep_), "BtnOK"));
  for (const char* info : {"BtnInfo1", "BtnInfo2", "BtnInfo3"})
    ok->addWidget(nomme(bouton(info, pnlTypeRep_), info));
  ok->addStretch();
  choix->addLayout(ok);
  v->addWidget(pnlTypeRep_);

  pnlTitreRep_ = nomme(new QWidget(page), "ToolBarTitreReponse");
  auto* tr = new QHBoxLayout(pnlTitreRep_);
  tr->setContentsMargins(0, 0, 0, 0);
  lRepTitre_ = new QLabel(pnlTitreRep_);
  QFont f = lRepTitre_->font();
  f.setBold(true);
  lRepTitre_->setFont(f);
  tr->addWidget(lRepTitre_, 1);
  tr->addWidget(nomme(bouton("BtnAnnulerReponse", pnlTitreRep_), "BtnAnnulerReponse"));
  v->addWidget(pnlTitreRep_);

  // Makes a pane with its edit button at the top right and registers both. The returned layout has
  // no parent yet; the addRow call that receives it takes ownership, so the result must always be
  // added to a form.
  auto panneauEdite = [this](Panneau p, const char* nom, const char* boutonNom, QWidget* parent) {
    auto* ligne = new QHBoxLayout;
    auto* pane = new VoletExpression(nom, parent);
    panneaux_[p] = pane;
    composants_[nom] = pane;
    ligne->addWidget(pane, 1);
    ligne->addWidget(nomme(bouton(boutonNom, parent), boutonNom), 0, Qt::AlignTop);
    return ligne;
  };

  pnlZone_ = nomme(new QWidget(page), "PnlZoneCalculs");
  auto* zf = new QFormLayout(pnlZone_);
  comboTypeSection_ = nomme(new QComboBox(pnlZone_), "ComboTypeSection");
  zf->addRow(nomme(new QLabel(pnlZone_), "LTypeSection"), comboTypeSection_);
  eConsigne_ = nomme(new QLineEdit(pnlZone_), "EConsigne");
  zf->addRow(nomme(new QLabel(pnlZone_), "LConsigne"), eConsigne_);
  zf->addRow(nomme(new QLabel(pnlZone_), "LExprEleve"),
             panneauEdite(Panneau::calcul, "PnlExpressionCalcul", "BtnEditerZoneCalcul", pnlZone_));
  // Id 0 is the supplied expression and id 1 the expected one. The group is a separate object from
  // the layout, which only places the two buttons.
  rgExpr_ = new QButtonGroup(this);
  auto* rbs = new QHBoxLayout;
  auto* fournie = nomme(new QRadioButton(pnlZone_), "rbExprFournie");
  auto* attendue = nomme(new QRadioButton(pnlZone_), "rbExprAttendue");
  rgExpr_->addButton(fournie, 0);
  rgExpr_->addButton(attendue, 1);
  rbs->addWidget(fournie);
  rbs->addWidget(attendue);
  // A row given a layout alone spans both the label and field columns.
  zf->addRow(rbs);
  v->addWidget(pnlZone_);

  pnlRep_ = nomme(new QWidget(page), "PnlRep");
  auto* rf = new QFormLayout(pnlRep_);
  ePreInvite_ = nomme(new QLineEdit(pnlRep_), "EPreInvite");
  ePreInvite_->setContextMenuPolicy(Qt::CustomContextMenu);
  rf->addRow(nomme(new QLabel(pnlRep_), "LPreInvite"), ePreInvite_);
  comboRepresentation_ = nomme(new QComboBox(pnlRep_), "ComboRepresentation");
  rf->addRow(nomme(new QLabel(pnlRep_), "LRepresentation"), comboRepresentation_);
  // The member is declared as QWidget* but holds the row's label, not a container. The cast below
  // is valid because the object is created here as a QLabel.
  pnlSchema_ = nomme(new QLabel(pnlRep_), "LSchema");
  rf->addRow(static_cast<QLabel*>(pnlSchema_),
             panneauEdite(Panneau::schema, "PnlExprSchema", "BtnEditerSchema", pnlRep_));
  // rf is local, so the member keeps the form reachable once the page is built.
  formeReponse_ = rf;
  rf->addRow(nomme(new QLabel(pnlRep_), "LReponseAttendue"),
             panneauEdite(Panneau::reponse, "PnlExprReponse", "BtnEditerReponse", pnlRep_));
  ePostInvite_ = nomme(new QLineEdit(pnlRep_), "EPostInvite");
  ePostInvite_->setContextMenuPolicy(Qt::CustomContextMenu);
  rf->addRow(nomme(new QLabel(pnlRep_), "LPostInvite"), ePostInvite_);
  v->addWidget(pnlRep_);

  pnlEnArbre_ = nomme(new QWidget(page), "PnlEnArbre");
  auto* af = new QFormLayout(pnlEnArbre_);
  af->addRow(nomme(new QLabel(pnlEnArbre_), "LEnArbre"),
             panneauEdite(Panneau::enArbre, "PnlExprEnArbre", "BtnEditerEnArbre", pnlEnArbre_));
  v->addWidget(pnlEnArbre_);
  pnlEnUsuelle_ = nomme(new QWidget(page), "PnlEnUsuelle");
  auto* uf = new QFormLayout(pnlEnUsuelle_);
  uf->addRow(nomme(new QLabel(pnlEnUsuelle_), "LEnUsuelle"),
             panneauEdite(Panneau::enUsuelle, "PnlExprEnUsuelle", "BtnEditerEnUsuelle", pnlEnUsuelle_));
  v->addWidget(pnlEnUsuelle_);

  pnlTypeRepresentation_ = nomme(new QWidget(page), "PnlTypeRepresentation");
  auto* trl = new QVBoxLayout(pnlTypeRepresentation_);
  auto* gbRep = nomme(new QGroupBox(pnlTypeRepresentation_), "RGTypeRepresentation");
  auto* gbRepL = new QHBoxLayout(gbRep);
  rgTypeRepresentation_ = new QButtonGroup(this);
  // Ids follow the order of the keys: 0 for the free tree, 1 for the controlled one.
  for (int i = 0; i < 2; ++i) {
    auto* r = new QRadioButton(gbRep);
    r->setProperty("cle", i == 0 ? "RepresentationArbreLibre" : "RepresentationArbreControle");
    rgTypeRepresentation_->addButton(r, i);
    gbRepL->addWidget(r);
  }
  trl->addWidget(gbRep);
  v->addWidget(pnlTypeRepresentation_);

  pnlComparaison_ = nomme(new QWidget(page), "PnlModeDeComparaison");
  auto* cl = new QVBoxLayout(pnlComparaison_);
  gbComparaison_ = nomme(new QGroupBox(pnlComparaison_), "RGComparaison");
  auto* gcl = new QVBoxLayout(gbComparaison_);
  rgComparaison_ = new QButtonGroup(this);
  const char* modes[3] = {"K_Expr_Identiques", "K_Expr_syntaxiquement_proches", "K_Expr_Equivalentes"};
  // Ids 0, 1 and 2 follow the order of modes, from identical expressions to equivalent ones. Keep
  // the array and the ids in step.
  for (int i = 0; i < 3; ++i) {
    auto* r = new QRadioButton(gbComparaison_);
    r->setProperty("cle", modes[i]);
    rgComparaison_->addButton(r, i);
    gcl->addWidget(r);
  }
  // Sits in the same box as the comparison modes but outside rgComparaison_, so ticking it neither
  // unchecks a mode nor alters the group's checked id.
  cbVariable_ = nomme(new QCheckBox(gbComparaison_), "CBVariable");
  gcl->addWidget(cbVariable_);
  cl->addWidget(gbComparaison_);
  v->addWidget(pnlComparaison_);
  // The stretch takes up the spare height, so the panels stay packed at the top when some of them
  // are hidden.
  v->addStretch();
  return page;
}

// Builds the preview bar: a level list followed by four buttons that differ only in the model
// method they call.
QWidget* TFicheEditeur::creerVisualisation() {
  auto* w = nomme(new QWidget(this), "PnlVisualisation");
  auto* h = new QHBoxLayout(w);
  h->setContentsMargins(0, 4, 0, 0);
  h->addWidget(nomme(new QLabel(w), "LVisualisation"));
  comboVisu_ = nomme(new QComboBox(w), "ComboVisu");
  h->addWidget(comboVisu_);
  const std::pair<const char*, void (EditeurProbleme::*)(int)> boutons[] = {
      {"BtnTout", &EditeurProbleme::visualiserTout},
      {"BtnVoirPb", &EditeurProbleme::visualiserProbleme},
      {"BtnSection", &EditeurProbleme::visualiserSection},
      {"BtnExercice", &EditeurProbleme::visualiserExercice}};
  for (auto [nom, commande] : boutons) {
    auto* b = nomme(bouton(nom, w), nom);
    auto cmd = commande;
    // niveau() is evaluated inside the lambda, so the preview uses the level selected at the
    // moment of the click.
    connect(b, &QPushButton::clicked, this,
            [this, cmd] { modele_->proteger([&] { (modele_.get()->*cmd)(niveau()); }); });
    h->addWidget(b);
  }
  h->addStretch();
  return w;
}

// currentIndex is -1 when the list is empty or nothing is selected, and this becomes level 0; an
// index of 2 stays 2. comboVisu_ must exist, so creerVisualisation has to run first.
int TFicheEditeur::niveau() const { return std::max(0, comboVisu_->currentIndex()); }
