#include "fiche_editeur.h"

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

namespace {

// A field's edit form (CR LF line breaks) and the text of a box (LF).
QString versBoite(const std::string& edition) {
  QString t = versQString(edition);
  t.replace(u"\r\n"_qs, u"\n"_qs);
  return t;
}
std::string depuisBoite(const QString& boite) {
  QString t = boite;
  t.replace(u"\n"_qs, u"\r\n"_qs);
  return depuisQString(t);
}
// A place in a box as a place in the edit form, and back: each line break
// is two characters there.
int versEdition(const QString& boite, int place) {
  return place + static_cast<int>(boite.left(place).count(u'\n'));
}
int depuisEdition(const std::string& edition, int place) {
  int n = 0;
  for (int i = 0; i < place && i < static_cast<int>(edition.size()); ++i)
    if (edition[i] == '\r') ++n;
  return place - n;
}

// A picture file that the texts can show: readable, and small enough.
std::string verifierFichierImage(const std::string& chemin) {
  QImageReader lecteur(QString::fromStdString(cheminSysteme(chemin)));
  if (!lecteur.canRead()) return "impossible de charger l'image " + chemin;
  QSize taille = lecteur.size();
  if (!taille.isValid()) return "impossible de charger l'image " + chemin;
  if (taille.width() > coteMaxImage || taille.height() > coteMaxImage ||
      static_cast<long long>(taille.width()) * taille.height() > pixelsMaxImage)
    return texteDe("ImageTropGrande") + " : " + chemin;
  return {};
}

QPushButton* bouton(const char* nom, QWidget* parent) {
  auto* b = new QPushButton(parent);
  b->setObjectName(nom);
  return b;
}

QToolButton* boutonNavigation(const char* nom, const char16_t* symbole, QWidget* parent) {
  auto* b = new QToolButton(parent);
  b->setObjectName(nom);
  b->setText(QString::fromUtf16(symbole));
  b->setAutoRaise(false);
  return b;
}

} // namespace

template <class T> T* TFicheEditeur::nomme(T* w, const char* nom) {
  w->setObjectName(nom);
  composants_[nom] = w;
  return w;
}

TFicheEditeur::TFicheEditeur(ActionsListePb& actions, QWidget* parent)
    : QMainWindow(parent, Qt::Window), actions_(actions),
      modele_(std::make_unique<EditeurProbleme>(actions)) {
  setObjectName("TFicheEditeur");
  auto* zone = new QScrollArea(this);
  zone->setWidgetResizable(true);
  zone->setFrameShape(QFrame::NoFrame);
  auto* centre = new QWidget(zone);
  auto* l = new QVBoxLayout(centre);
  l->setContentsMargins(8, 6, 8, 6);
  l->addWidget(creerEntete());
  l->addWidget(creerExercice());
  l->addWidget(creerProbleme(), 100);
  // in exercise mode the fields stay at the top
  l->addStretch(1);
  l->addWidget(creerVisualisation());
  zone->setWidget(centre);
  setCentralWidget(zone);
  creerMenus();
  brancherTextes();

  CrochetsEditeur& c = modele_->crochets;
  c.verifierImage = verifierFichierImage;
  c.montrer = [this] {
    rafraichir();
    if (!isVisible()) {
      comboVisu_->setCurrentIndex(comboVisu_->count() - 1);
      show();
    }
    raise();
  };
  c.cacher = [this] {
    for (auto& [p, panneau] : panneaux_) panneau->montrer(nullptr);
    hide();
  };
  setMinimumSize(400, 500);
  resize(720, 760);
}

TFicheEditeur::~TFicheEditeur() = default;

QWidget* TFicheEditeur::composant(const std::string& nom) const {
  auto i = composants_.find(nom);
  return i == composants_.end() ? nullptr : i->second;
}

QAction* TFicheEditeur::action(const std::string& nom) const {
  auto i = actions_par_nom_.find(nom);
  return i == actions_par_nom_.end() ? nullptr : i->second;
}

VoletExpression* TFicheEditeur::panneau(Panneau p) const { return panneaux_.at(p); }

// ------------------------------------------------------------------ building

QWidget* TFicheEditeur::creerEntete() {
  auto* w = new QWidget(this);
  auto* v = new QVBoxLayout(w);
  v->setContentsMargins(0, 0, 0, 0);
  auto* barre = new QHBoxLayout;
  banniere_ = new QLabel(w);
  QFont f = banniere_->font();
  f.setBold(true);
  f.setPointSize(f.pointSize() + 3);
  banniere_->setFont(f);
  barre->addWidget(banniere_, 1);
  auto* nouveau = nomme(bouton("BtnNouveau", w), "BtnNouveau");
  barre->addWidget(nouveau);
  const std::tuple<const char*, const char16_t*, void (EditeurProbleme::*)()> nav[] = {
      {"SBtnPremier", u"|\u25C0", &EditeurProbleme::premier},
      {"SBtnPrecedent", u"\u25C0", &EditeurProbleme::precedent},
      {"SBtnSuivant", u"\u25B6", &EditeurProbleme::suivant},
      {"SBtnDernier", u"\u25B6|", &EditeurProbleme::dernier}};
  for (auto [nom, symbole, commande] : nav) {
    auto* b = nomme(boutonNavigation(nom, symbole, w), nom);
    auto cmd = commande;
    connect(b, &QToolButton::clicked, this,
            [this, cmd] { modele_->proteger([&] { (modele_.get()->*cmd)(); }); });
    barre->addWidget(b);
  }
  auto* enregistrer = nomme(boutonNavigation("SBtnEnregistrer", u"", w), "SBtnEnregistrer");
  enregistrer->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
  barre->addWidget(enregistrer);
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

QWidget* TFicheEditeur::creerExercice() {
  pnlExercice_ = nomme(new QWidget(this), "PnlExercice");
  auto* form = new QFormLayout(pnlExercice_);
  form->setContentsMargins(0, 0, 0, 0);
  eConsigneExo_ = nomme(new QLineEdit(pnlExercice_), "EConsigneExo");
  form->addRow(nomme(new QLabel(pnlExercice_), "LConsigneExo"), eConsigneExo_);
  comboTypeExo_ = nomme(new QComboBox(pnlExercice_), "ComboTypeExo");
  form->addRow(nomme(new QLabel(pnlExercice_), "LTypeExo"), comboTypeExo_);
  auto* ligne = new QHBoxLayout;
  auto* p = new VoletExpression("PnlExpression", pnlExercice_);
  panneaux_[Panneau::expression] = p;
  composants_["PnlExpression"] = p;
  ligne->addWidget(p, 1);
  auto* editer = nomme(bouton("BtnEditer", pnlExercice_), "BtnEditer");
  ligne->addWidget(editer, 0, Qt::AlignTop);
  form->addRow(nomme(new QLabel(pnlExercice_), "LExpression"), ligne);
  return pnlExercice_;
}

QWidget* TFicheEditeur::creerProbleme() {
  pnlProbleme_ = nomme(new QWidget(this), "PnlProbleme");
  auto* v = new QVBoxLayout(pnlProbleme_);
  v->setContentsMargins(0, 0, 0, 0);
  auto* nav = nomme(new QWidget(pnlProbleme_), "PnlNavSection");
  auto* h = new QHBoxLayout(nav);
  h->setContentsMargins(0, 4, 0, 4);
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
    connect(b, &QToolButton::clicked, this, [this, i] {
      int n = modele_->numeroSection();
      int cible[4] = {1, n - 1, n + 1, modele_->nombreSections()};
      modele_->proteger([&] { modele_->allerSection(cible[i]); });
    });
    h->addWidget(b);
    if (i == 1) {
      eNumeroSection_ = nomme(new QLineEdit(nav), "ENumeroSection");
      eNumeroSection_->setReadOnly(true);
      eNumeroSection_->setFixedWidth(40);
      eNumeroSection_->setAlignment(Qt::AlignCenter);
      h->addWidget(eNumeroSection_);
    }
  }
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
  memoTexte_->setContextMenuPolicy(Qt::CustomContextMenu);
  form->addRow(nomme(new QLabel(texte), "LTexte"), memoTexte_);
  pages_->addTab(texte, QString());
  pages_->addTab(creerPageReponse(), QString());
  v->addWidget(pages_, 1);
  return pnlProbleme_;
}

QWidget* TFicheEditeur::creerPageReponse() {
  auto* page = nomme(new QWidget(pages_), "TSReponse");
  auto* v = new QVBoxLayout(page);

  pnlTypeRep_ = nomme(new QWidget(page), "PnlTypeRep");
  auto* choix = new QVBoxLayout(pnlTypeRep_);
  auto* gb = nomme(new QGroupBox(pnlTypeRep_), "RGTypeDeReponse");
  auto* gbl = new QVBoxLayout(gb);
  rgTypeDeReponse_ = new QButtonGroup(this);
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
  rgExpr_ = new QButtonGroup(this);
  auto* rbs = new QHBoxLayout;
  auto* fournie = nomme(new QRadioButton(pnlZone_), "rbExprFournie");
  auto* attendue = nomme(new QRadioButton(pnlZone_), "rbExprAttendue");
  rgExpr_->addButton(fournie, 0);
  rgExpr_->addButton(attendue, 1);
  rbs->addWidget(fournie);
  rbs->addWidget(attendue);
  zf->addRow(rbs);
  v->addWidget(pnlZone_);

  pnlRep_ = nomme(new QWidget(page), "PnlRep");
  auto* rf = new QFormLayout(pnlRep_);
  ePreInvite_ = nomme(new QLineEdit(pnlRep_), "EPreInvite");
  ePreInvite_->setContextMenuPolicy(Qt::CustomContextMenu);
  rf->addRow(nomme(new QLabel(pnlRep_), "LPreInvite"), ePreInvite_);
  comboRepresentation_ = nomme(new QComboBox(pnlRep_), "ComboRepresentation");
  rf->addRow(nomme(new QLabel(pnlRep_), "LRepresentation"), comboRepresentation_);
  pnlSchema_ = nomme(new QLabel(pnlRep_), "LSchema");
  rf->addRow(static_cast<QLabel*>(pnlSchema_),
             panneauEdite(Panneau::schema, "PnlExprSchema", "BtnEditerSchema", pnlRep_));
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
  for (int i = 0; i < 3; ++i) {
    auto* r = new QRadioButton(gbComparaison_);
    r->setProperty("cle", modes[i]);
    rgComparaison_->addButton(r, i);
    gcl->addWidget(r);
  }
  cbVariable_ = nomme(new QCheckBox(gbComparaison_), "CBVariable");
  gcl->addWidget(cbVariable_);
  cl->addWidget(gbComparaison_);
  v->addWidget(pnlComparaison_);
  v->addStretch();
  return page;
}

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
    connect(b, &QPushButton::clicked, this,
            [this, cmd] { modele_->proteger([&] { (modele_.get()->*cmd)(niveau()); }); });
    h->addWidget(b);
  }
  h->addStretch();
  return w;
}

int TFicheEditeur::niveau() const { return std::max(0, comboVisu_->currentIndex()); }

// ---------------------------------------------------------------- menus

void TFicheEditeur::creerMenus() {
  auto ajouter = [this](QWidget* porteur, const char* nom, const char* raccourci,
                        std::function<void()> quoi) {
    auto* a = new QAction(porteur);
    a->setObjectName(nom);
    if (*raccourci) a->setShortcut(QKeySequence(QString::fromLatin1(raccourci)));
    connect(a, &QAction::triggered, this, [this, quoi] {
      modele_->proteger(quoi);
      rafraichir();
    });
    actions_par_nom_[nom] = a;
    return a;
  };
  auto* fichier = menuBar()->addMenu(QString());
  fichier->setObjectName("MenuFichierEditeur");
  actions_par_nom_["MenuFichierEditeur"] = fichier->menuAction();
  fichier->addAction(ajouter(this, "MenuEnregistrer", "Ctrl+S",
                             [this] { actions_.executer(CommandeListePb::Enregistrer); }));
  fichier->addAction(ajouter(this, "MenuEnregistrerSous", "",
                             [this] { actions_.executer(CommandeListePb::EnregistrerSous); }));
  auto* items = menuBar()->addMenu(QString());
  items->setObjectName("MenuExercicesEditeur");
  actions_par_nom_["MenuExercicesEditeur"] = items->menuAction();
  items->addAction(
      ajouter(this, "MenuVerifierTout", "", [this] { actions_.executer(CommandeListePb::VerifierTout); }));
  items->addAction(ajouter(this, "MenuVisualiserTout", "", [this] { modele_->visualiserTout(niveau()); }));
  items->addSeparator();
  items->addAction(ajouter(this, "MenuExercice", "", [this] { modele_->nouvelExercice(); }));
  items->addAction(ajouter(this, "MenuProbleme", "", [this] { modele_->nouveauProbleme(); }));
  items->addAction(ajouter(this, "MenuSection", "", [this] {
    modele_->nouvelleSection();
    pages_->setCurrentIndex(0);
    eTitreSection_->setFocus();
  }));
  auto* aide = menuBar()->addMenu(QString());
  aide->setObjectName("MenuAideEditeur");
  actions_par_nom_["MenuAideEditeur"] = aide->menuAction();
  aide->addAction(ajouter(this, "SousMenuAide", "F1", [] { ouvrirAide(); }));
  aide->addAction(ajouter(this, "MenuRechercher", "", [] { rechercherDansAide(); }));

  popup_ = new QMenu(this);
  popup_->setObjectName("MenuppExpAlgebrique");
  auto texte = [this](std::function<bool(ChampTexte, int&, int&)> f) {
    return [this, f] { commandeTexte(f); };
  };
  popup_->addAction(ajouter(popup_, "MenuppEditerExprEnArbre", "",
                            texte([this](ChampTexte, int&, int&) { return modele_->editerEnArbre(); })));
  popup_->addAction(ajouter(popup_, "MenuppEditerExprEnUsuelle", "",
                            texte([this](ChampTexte, int&, int&) { return modele_->editerEnUsuelle(); })));
  popup_->addAction(ajouter(popup_, "MenuppEditerExpr", "", texte([this](ChampTexte c, int& d, int& f) {
                              return modele_->editerExpressionDuTexte(c, d, f);
                            })));
  popup_->addAction(ajouter(popup_, "MenuppInsererUneImage", "",
                            texte([this](ChampTexte, int& d, int&) { return modele_->insererImage(d); })));
  popup_->addAction(ajouter(popup_, "MenuppSupprimerImage", "",
                            texte([this](ChampTexte, int& d, int&) { return modele_->supprimerImage(d); })));
  popup_->addSeparator();
  auto surLaBoite = [this, ajouter](const char* nom, const char* touche,
                                    std::function<void(QLineEdit*)> ligne,
                                    std::function<void(QPlainTextEdit*)> memo) {
    QAction* a = ajouter(popup_, nom, touche, [this, ligne, memo] {
      QWidget* boite = nullptr;
      champDuFocus(&boite);
      if (auto* l = qobject_cast<QLineEdit*>(boite)) ligne(l);
      if (auto* m = qobject_cast<QPlainTextEdit*>(boite)) memo(m);
    });
    // the edit boxes have these keys of their own
    a->setShortcutContext(Qt::WidgetShortcut);
    popup_->addAction(a);
  };
  surLaBoite(
      "MenuppCouper", "Ctrl+X", [](QLineEdit* l) { l->cut(); }, [](QPlainTextEdit* m) { m->cut(); });
  surLaBoite(
      "MenuppCopier", "Ctrl+C", [](QLineEdit* l) { l->copy(); }, [](QPlainTextEdit* m) { m->copy(); });
  surLaBoite(
      "MenuppColler", "Ctrl+V", [](QLineEdit* l) { l->paste(); }, [](QPlainTextEdit* m) { m->paste(); });
  surLaBoite(
      "MenuSelectionnerTout", "Ctrl+A", [](QLineEdit* l) { l->selectAll(); },
      [](QPlainTextEdit* m) { m->selectAll(); });

  auto* memoire = new QAction(this);
  memoire->setShortcut(QKeySequence(u"Ctrl+Shift+Y"_qs));
  connect(memoire, &QAction::triggered, this, [this] { actions_.executer(CommandeListePb::Memoire); });
  addAction(memoire);
}

ChampTexte TFicheEditeur::champDuFocus(QWidget** boite) const {
  QWidget* f = focusWidget();
  const std::pair<QWidget*, ChampTexte> champs[] = {{memoTexte_, ChampTexte::texte},
                                                    {ePreInvite_, ChampTexte::preInvite},
                                                    {ePostInvite_, ChampTexte::postInvite},
                                                    {eConsigne_, ChampTexte::consigne},
                                                    {eConsigneExo_, ChampTexte::consigneExo}};
  for (auto [w, c] : champs)
    if (w == f) {
      if (boite) *boite = w;
      return c;
    }
  if (boite) *boite = f;
  return modele_->modeProbleme() ? ChampTexte::texte : ChampTexte::consigneExo;
}

void TFicheEditeur::commandeTexte(const std::function<bool(ChampTexte, int&, int&)>& action) {
  QWidget* boite = nullptr;
  ChampTexte champ = champDuFocus(&boite);
  int debut = 0, fin = 0;
  if (auto* m = qobject_cast<QPlainTextEdit*>(boite)) {
    QTextCursor c = m->textCursor();
    debut = versEdition(m->toPlainText(), c.selectionStart());
    fin = versEdition(m->toPlainText(), c.selectionEnd());
  } else if (auto* l = qobject_cast<QLineEdit*>(boite)) {
    debut = l->hasSelectedText() ? l->selectionStart() : l->cursorPosition();
    fin = l->hasSelectedText() ? l->selectionEnd() : debut;
  }
  if (!action(champ, debut, fin)) return;
  rafraichir();
  const ChampsEditeur& c = modele_->champs();
  if (auto* m = qobject_cast<QPlainTextEdit*>(boite)) {
    QTextCursor cur = m->textCursor();
    cur.setPosition(depuisEdition(c.texte, debut));
    cur.setPosition(depuisEdition(c.texte, fin), QTextCursor::KeepAnchor);
    m->setTextCursor(cur);
  } else if (auto* l = qobject_cast<QLineEdit*>(boite)) {
    l->setSelection(debut, fin - debut);
  }
}

// ------------------------------------------------------ field signals

void TFicheEditeur::brancherTextes() {
  auto ligne = [this](QLineEdit* e, std::function<void(const std::string&)> f) {
    connect(e, &QLineEdit::textEdited, this, [this, f](const QString& t) {
      if (affichage_) return;
      modele_->proteger([&] { f(depuisQString(t)); });
      rafraichir();
    });
  };
  ligne(eTitre_, [this](const std::string& t) {
    if (modele_->modeProbleme())
      modele_->changerTitre(t);
    else
      modele_->changerTexte(ChampTexte::consigneExo, t);
  });
  ligne(eMotClef_, [this](const std::string& t) { modele_->changerMotsCles(t); });
  ligne(eConsigneExo_, [this](const std::string& t) { modele_->changerTexte(ChampTexte::consigneExo, t); });
  ligne(eTitreSection_, [this](const std::string& t) { modele_->changerTitreSection(t); });
  ligne(eConsigne_, [this](const std::string& t) { modele_->changerTexte(ChampTexte::consigne, t); });
  ligne(ePreInvite_, [this](const std::string& t) { modele_->changerTexte(ChampTexte::preInvite, t); });
  ligne(ePostInvite_, [this](const std::string& t) { modele_->changerTexte(ChampTexte::postInvite, t); });
  connect(memoTexte_, &QPlainTextEdit::textChanged, this, [this] {
    if (affichage_) return;
    modele_->proteger(
        [&] { modele_->changerTexte(ChampTexte::texte, depuisBoite(memoTexte_->toPlainText())); });
    rafraichir();
  });
  auto liste = [this](QComboBox* c, std::function<void(int)> f) {
    connect(c, &QComboBox::activated, this, [this, f](int i) {
      if (affichage_) return;
      modele_->proteger([&] { f(i); });
      rafraichir();
    });
  };
  liste(comboTypeExo_, [this](int i) { modele_->changerTypeExo(i); });
  liste(comboTypeSection_, [this](int i) { modele_->changerTypeSection(i); });
  liste(comboRepresentation_, [this](int i) { modele_->changerRepresentation(i); });
  auto groupe = [this](QButtonGroup* g, std::function<void(int)> f) {
    connect(g, &QButtonGroup::idClicked, this, [this, f](int i) {
      if (affichage_) return;
      modele_->proteger([&] { f(i); });
      rafraichir();
    });
  };
  groupe(rgTypeDeReponse_, [this](int i) { modele_->choisirSorte(i); });
  groupe(rgTypeRepresentation_, [this](int i) { modele_->changerEtayage(i); });
  groupe(rgComparaison_, [this](int i) { modele_->changerComparaison(i, cbVariable_->isChecked()); });
  groupe(rgExpr_, [this](int i) { i == 0 ? modele_->choisirExprFournie() : modele_->choisirExprAttendue(); });
  connect(cbVariable_, &QCheckBox::clicked, this, [this](bool coche) {
    if (affichage_) return;
    modele_->proteger([&] { modele_->changerComparaison(std::max(0, rgComparaison_->checkedId()), coche); });
    rafraichir();
  });
  auto clic = [this](const char* nom, std::function<void()> f) {
    connect(static_cast<QPushButton*>(composant(nom)), &QPushButton::clicked, this, [this, f] {
      modele_->proteger(f);
      rafraichir();
    });
  };
  clic("BtnOK", [this] { modele_->appliquerSorte(); });
  clic("BtnAnnulerReponse", [this] { modele_->annulerReponse(); });
  const std::pair<const char*, const char*> infos[] = {{"BtnInfo1", "MsgBtnInfo1ZoneCalculs"},
                                                       {"BtnInfo2", "MsgBtnInfo2ReponseSimple"},
                                                       {"BtnInfo3", "MsgBtnInfo3RepAvecSchema"}};
  for (auto [nom, cle] : infos) {
    std::string k = cle;
    clic(nom, [k] { messageSeul(texteDe(k)); });
  }
  const std::pair<Panneau, const char*> edition[] = {
      {Panneau::expression, "BtnEditer"},     {Panneau::calcul, "BtnEditerZoneCalcul"},
      {Panneau::reponse, "BtnEditerReponse"}, {Panneau::schema, "BtnEditerSchema"},
      {Panneau::enArbre, "BtnEditerEnArbre"}, {Panneau::enUsuelle, "BtnEditerEnUsuelle"}};
  for (auto [p, nom] : edition) {
    Panneau pane = p;
    auto editer = [this, pane] { modele_->editerPanneau(pane); };
    clic(nom, editer);
    panneaux_[p]->doubleClic = [this, editer] {
      modele_->proteger(editer);
      rafraichir();
    };
  }
  connect(pages_, &QTabWidget::currentChanged, this, [this](int) { rafraichir(); });
  for (QWidget* w : {static_cast<QWidget*>(memoTexte_), static_cast<QWidget*>(ePreInvite_),
                     static_cast<QWidget*>(ePostInvite_)}) {
    connect(w, &QWidget::customContextMenuRequested, this, [this, w](const QPoint& p) {
      bool texte = w == memoTexte_;
      bool selection = texte && memoTexte_->textCursor().hasSelection();
      action("MenuppInsererUneImage")->setEnabled(texte && !selection);
      action("MenuppSupprimerImage")->setEnabled(texte);
      action("MenuppEditerExpr")->setEnabled(true);
      w->setFocus();
      popup_->popup(w->mapToGlobal(p));
    });
  }
}

// ----------------------------------------------------------- captions, show

void TFicheEditeur::preparer() {
  traduireFenetre(this);
  setWindowTitle(versQString(texteDe("K_TitreEditeurProbleme")));
  for (auto& [nom, a] : actions_par_nom_)
    if (!nom.empty() && nom != "MenuFichierEditeur" && nom != "MenuExercicesEditeur" &&
        nom != "MenuAideEditeur")
      a->setText(versQString(legendeMenu(nom, false)));
  actions_par_nom_["MenuFichierEditeur"]->setText(versQString(texteMenu("MenuFichier")));
  actions_par_nom_["MenuExercicesEditeur"]->setText(versQString(texteMenu("MenuExercices")));
  actions_par_nom_["MenuAideEditeur"]->setText(versQString(texteMenu("MenuAide")));
  donnerTouchesAcces(menuBar());
  // the header's and the exercise's edit boxes start at one column
  int colonne = 0;
  for (const char* nom : {"LTitreConsigne", "LMotClef", "LConsigneExo", "LTypeExo", "LExpression"})
    colonne = std::max(colonne, composant(nom)->sizeHint().width());
  for (const char* nom : {"LTitreConsigne", "LMotClef", "LConsigneExo", "LTypeExo", "LExpression"})
    composant(nom)->setMinimumWidth(colonne);
  findChild<QLabel*>(u"LSectionBanniere"_qs)->setText(versQString(texteDe("Section")));
  for (QButtonGroup* g : {rgTypeDeReponse_, rgTypeRepresentation_, rgComparaison_})
    for (QAbstractButton* b : g->buttons())
      b->setText(versQString(texteDe(b->property("cle").toString().toStdString())));
  gbComparaison_->setTitle(versQString(texteDe("rgComparaisons")));
  std::string editer = texteBouton("BtnEditer");
  for (const char* nom : {"BtnEditerZoneCalcul", "BtnEditerReponse", "BtnEditerSchema", "BtnEditerEnArbre",
                          "BtnEditerEnUsuelle"})
    static_cast<QPushButton*>(composant(nom))->setText(versQString(editer));
  for (const char* nom : {"BtnInfo1", "BtnInfo2", "BtnInfo3"})
    static_cast<QPushButton*>(composant(nom))->setText(versQString(texteDe("qInfo")));
  const std::pair<const char*, const char*> bulles[] = {{"SBtnPremier", "BoutonPremier"},
                                                        {"SBtnPrecedent", "Precedent"},
                                                        {"SBtnSuivant", "BoutonSuivant"},
                                                        {"SBtnDernier", "Dernier"},
                                                        {"SBtnSectionPremiere", "BoutonPremier"},
                                                        {"SBtnSectionPrecedente", "Precedent"},
                                                        {"SBtnSectionSuivante", "BoutonSuivant"},
                                                        {"SBtnSectionDerniere", "Dernier"},
                                                        {"SBtnEnregistrer", "Enregistrer"},
                                                        {"ENumeroSection", "SectionEnCours"},
                                                        {"PnlTypeRep", "TypeDeReponseHint"},
                                                        {"BtnAnnulerReponse", "BtnAnnulerReponseHint"},
                                                        {"BtnEditerSchema", "BtnEditionSchemaHint"},
                                                        {"BtnEditerReponse", "BtnEditionReponseHint"},
                                                        {"RGComparaison", "rgcomparaisons"},
                                                        {"BtnTout", "AfficheTout"},
                                                        {"BtnVoirPb", "AfficheProbleme"},
                                                        {"BtnSection", "AfficheSection"},
                                                        {"BtnExercice", "AfficheExercice"}};
  for (auto [nom, cle] : bulles)
    if (QWidget* w = composant(nom)) w->setToolTip(versQString(texteDe(cle)));

  auto types = [](QComboBox* c) {
    c->clear();
    c->addItem(QString());
    for (Alo* t : typesProblemeOfferts()) c->addItem(versQString(texteDe(t)));
  };
  types(comboTypeExo_);
  types(comboTypeSection_);
  comboVisu_->clear();
  for (const char* cle : clesNiveauxApercu) comboVisu_->addItem(versQString(texteDe(cle)));
  comboVisu_->setCurrentIndex(comboVisu_->count() - 1);
  comboRepresentation_->clear();
  for (const char* cle : {"RepresentationArbreLibre", "RepresentationArbreControle", "Usuelle", "ChoixEleve"})
    comboRepresentation_->addItem(versQString(texteDe(cle)));
}

void TFicheEditeur::rafraichir() {
  affichage_ = true;
  const EditeurProbleme& m = *modele_;
  const ChampsEditeur& c = m.champs();
  bool pb = m.modeProbleme();
  auto mettre = [](QLineEdit* e, const std::string& t) {
    QString q = versQString(t);
    if (e->text() != q) e->setText(q);
  };
  banniere_->setText(versQString(texteDe(pb ? "Probleme" : "Exercice")));
  pnlExercice_->setVisible(!pb);
  pnlProbleme_->setVisible(pb);
  lTitre_->setVisible(pb);
  eTitre_->setVisible(pb);
  lTitre_->setText(versQString(texteDe(pb ? "LTitreProbleme" : "Consigne")));
  mettre(eTitre_, c.titre);
  mettre(eMotClef_, c.motsCles);
  mettre(eConsigneExo_, c.consigneExo);
  comboTypeExo_->setCurrentIndex(c.typeExo);
  action("MenuSection")->setEnabled(pb);
  for (const char* nom : {"BtnVoirPb", "BtnSection"}) composant(nom)->setVisible(pb);
  composant("BtnExercice")->setVisible(!pb);

  mettre(eTitreSection_, c.titreSection);
  QString texte = versBoite(c.texte);
  if (memoTexte_->toPlainText() != texte) memoTexte_->setPlainText(texte);
  mettre(eConsigne_, c.consigne);
  comboTypeSection_->setCurrentIndex(c.typeSection);
  mettre(ePreInvite_, c.preInvite);
  mettre(ePostInvite_, c.postInvite);
  eNumeroSection_->setText(QString::number(m.numeroSection()));

  SorteReponse s = c.sorte;
  bool choix = s == SorteReponse::aucune;
  pnlTypeRep_->setVisible(pb && choix);
  if (QAbstractButton* b = rgTypeDeReponse_->button(c.choixSorte)) b->setChecked(true);
  pnlTitreRep_->setVisible(!choix);
  if (!choix) lRepTitre_->setText(versQString(texteDe(clesSortesReponse[static_cast<int>(s)])));
  pnlZone_->setVisible(s == SorteReponse::zoneDeCalculs);
  pnlRep_->setVisible(s == SorteReponse::reponseSimple || s == SorteReponse::reponseAvecSchema);
  // with a scheme the pupil answers in usual notation: no representation to choose
  formeReponse_->setRowVisible(pnlSchema_, s == SorteReponse::reponseAvecSchema);
  formeReponse_->setRowVisible(comboRepresentation_, s != SorteReponse::reponseAvecSchema);
  pnlEnArbre_->setVisible(s == SorteReponse::enArbre);
  pnlEnUsuelle_->setVisible(s == SorteReponse::enUsuelle);
  pnlTypeRepresentation_->setVisible(s == SorteReponse::enArbre);
  comboRepresentation_->setCurrentIndex(c.representation);
  if (QAbstractButton* b = rgTypeRepresentation_->button(c.etayage)) b->setChecked(true);
  rgExpr_->button(c.attendue ? 1 : 0)->setChecked(true);
  pnlComparaison_->setVisible(c.comparaisonVisible);
  gbComparaison_->setTitle(
      versQString(texteDe(s == SorteReponse::zoneDeCalculs ? "ComparaisonCalculs" : "rgComparaisons")));
  if (QAbstractButton* b = rgComparaison_->button(c.comparaison)) b->setChecked(true);
  cbVariable_->setChecked(c.variable);
  cbVariable_->setEnabled(c.variableActive);

  for (auto& [p, pane] : panneaux_) pane->montrer(m.panneauVisible(p) ? m.expressionDe(p) : nullptr);

  EtatNavigation n = m.navigation();
  for (const char* nom : {"SBtnPremier", "SBtnPrecedent"}) composant(nom)->setEnabled(n.precedent);
  for (const char* nom : {"SBtnSuivant", "SBtnDernier"}) composant(nom)->setEnabled(n.suivant);
  for (const char* nom : {"SBtnSectionPremiere", "SBtnSectionPrecedente"})
    composant(nom)->setEnabled(n.sectionPrecedente);
  for (const char* nom : {"SBtnSectionSuivante", "SBtnSectionDerniere"})
    composant(nom)->setEnabled(n.sectionSuivante);
  composant("SBtnEnregistrer")->setEnabled(n.enregistrer);
  composant("BtnOK")->setEnabled(c.choixSorte >= 0);
  affichage_ = false;
}

void TFicheEditeur::etatFeuilleChange() {
  if (QWidget* b = composant("SBtnEnregistrer")) b->setEnabled(actions_.modifiee());
}

void TFicheEditeur::closeEvent(QCloseEvent* e) {
  e->accept();
  modele_->fermer();
}
