/*
 * Connects the widgets of the editor window to the model `modele_`, which holds the edited values.
 * A user's change goes from a widget signal through `proteger` to a method of the model, and
 * `rafraichir` then writes the model's state back into the widgets. Meanwhile `affichage_` is true
 * and the field handlers return at once, so a displayed value is not taken for a typed one.
 * Commands on a place in a text go through `commandeTexte`, which carries the selection to the
 * model and back. The widgets must exist before `brancherTextes` connects them; `preparer` gives
 * them captions and list entries.
 */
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
  // `rafraichir` compares the box with this form; if CR characters were left in, a text with line
  // breaks would differ from the box at every refresh and be written again.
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
  // Adds one for each line break before the place. In "ab\ncd" place 4, just before d, has one
  // break before it and becomes 5, the place of d in "ab\r\ncd".
  return place + static_cast<int>(boite.left(place).count(u'\n'));
}
int depuisEdition(const std::string& edition, int place) {
  // Counts the CR characters before the place, the reverse of `versEdition`: place 5 in "ab\r\ncd"
  // has one and gives 4. The second bound of the loop keeps a place beyond the end from reading
  // past the text.
  int n = 0;
  for (int i = 0; i < place && i < static_cast<int>(edition.size()); ++i)
    if (edition[i] == '\r') ++n;
  return place - n;
}

// A picture file that the texts can show: readable, and small enough.
std::string verifierFichierImage(const std::string& chemin) {
  // Returns the reason for a refusal, or an empty string when the picture is accepted. The reader
  // gives the size without decoding the pixels, so a picture over the limits is refused before it
  // takes up memory.
  QImageReader lecteur(QString::fromStdString(cheminSysteme(chemin)));
  if (!lecteur.canRead()) return "impossible de charger l'image " + chemin;
  QSize taille = lecteur.size();
  if (!taille.isValid()) return "impossible de charger l'image " + chemin;
  if (taille.width() > coteMaxImage || taille.height() > coteMaxImage ||
      static_cast<long long>(taille.width()) * taille.height() > pixelsMaxImage)
    return texteDe("ImageTropGrande") + " : " + chemin;
  return {};
}

} // namespace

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
  // The stretch of 100 against 1 gives the problem panel nearly all the spare height while it is
  // visible.
  l->addWidget(creerProbleme(), 100);
  // in exercise mode the fields stay at the top
  l->addStretch(1);
  l->addWidget(creerVisualisation());
  zone->setWidget(centre);
  setCentralWidget(zone);
  creerMenus();
  brancherTextes();

  // Through these hooks the model checks a picture and shows or hides the window. Two of them
  // capture `this`, which holds because the window owns the model.
  CrochetsEditeur& c = modele_->crochets;
  c.verifierImage = verifierFichierImage;
  c.montrer = [this] {
    // The fields are filled before the window appears, so it does not open on old values. The
    // preview level returns to its last entry only when the window was hidden; a call while it is
    // open keeps the user's choice.
    rafraichir();
    if (!isVisible()) {
      comboVisu_->setCurrentIndex(comboVisu_->count() - 1);
      show();
    }
    raise();
  };
  c.cacher = [this] {
    // The panes are given null, the value `rafraichir` also passes for a pane that is not to be
    // seen.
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

// Throws when the pane does not exist, unlike `composant` and `action`, which return null.
VoletExpression* TFicheEditeur::panneau(Panneau p) const { return panneaux_.at(p); }

// ---------------------------------------------------------------- menus

void TFicheEditeur::creerMenus() {
  // Makes one command: its work runs inside `proteger` and a refresh follows, so the entries below
  // need do neither. `porteur` owns the action, and the name it is stored under is the key from
  // which `preparer` gets the caption.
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
  // After the section is created, the first page is opened and the focus goes to the section's
  // title, ready for typing.
  items->addAction(ajouter(this, "MenuSection", "", [this] {
    modele_->nouvelleSection();
    pages_->setCurrentIndex(0);
    eTitreSection_->setFocus();
  }));
  auto* aide = menuBar()->addMenu(QString());
  aide->setObjectName("MenuAideEditeur");
  actions_par_nom_["MenuAideEditeur"] = aide->menuAction();
  aide->addAction(ajouter(this, "SousMenuAide", "F1", [] { ouvrirAide(); }));
  aide->addAction(ajouter(this, "MenuRechercher", "", [] { chercherDansLAide(); }));

  popup_ = new QMenu(this);
  popup_->setObjectName("MenuppExpAlgebrique");
  // Adapts a function on a field and its selection to the plain command that `ajouter` expects;
  // `commandeTexte` supplies the arguments. The two places are references, so the function can
  // move the selection that is put back afterwards.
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
  // The two functions do the same edit for the two classes of box. The focused widget passes at
  // most one of the casts, and nothing happens when it is neither kind of box.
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

  // This action is in no menu, so adding it to the window is what makes its shortcut work.
  auto* memoire = new QAction(this);
  memoire->setShortcut(QKeySequence(u"Ctrl+Shift+Y"_qs));
  connect(memoire, &QAction::triggered, this, [this] { actions_.executer(CommandeListePb::Memoire); });
  addAction(memoire);
}

ChampTexte TFicheEditeur::champDuFocus(QWidget** boite) const {
  // `focusWidget` still names the window's last focused box while the popup menu is open, which
  // lets the popup's commands find their field.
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
  // With the focus elsewhere, the field is the main text of the current mode, but `boite` receives
  // the widget that has the focus, possibly null. The callers here test its class before using it.
  if (boite) *boite = f;
  return modele_->modeProbleme() ? ChampTexte::texte : ChampTexte::consigneExo;
}

// Runs a command on the selection of the current field. The selection is read first, converted to
// places in the edit form for the multi-line box, and handed to the command by reference; after
// the refresh it is set again from the values the command left there.
void TFicheEditeur::commandeTexte(const std::function<bool(ChampTexte, int&, int&)>& action) {
  QWidget* boite = nullptr;
  ChampTexte champ = champDuFocus(&boite);
  int debut = 0, fin = 0;
  if (auto* m = qobject_cast<QPlainTextEdit*>(boite)) {
    QTextCursor c = m->textCursor();
    debut = versEdition(m->toPlainText(), c.selectionStart());
    fin = versEdition(m->toPlainText(), c.selectionEnd());
  } else if (auto* l = qobject_cast<QLineEdit*>(boite)) {
    // With no selection, both places are the cursor. A single line has no line breaks to count, so
    // its places need no conversion.
    debut = l->hasSelectedText() ? l->selectionStart() : l->cursorPosition();
    fin = l->hasSelectedText() ? l->selectionEnd() : debut;
  }
  if (!action(champ, debut, fin)) return;
  rafraichir();
  const ChampsEditeur& c = modele_->champs();
  if (auto* m = qobject_cast<QPlainTextEdit*>(boite)) {
    // This has to follow the refresh, because replacing the text of the box resets its cursor. The
    // places are converted with the model's new text, the one they refer to. `KeepAnchor` then
    // leaves the anchor at the first place, which makes the range up to the second the selection.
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
  // `textEdited` is emitted for the user's edits and not for `setText`, so refreshing a field does
  // not start another round.
  auto ligne = [this](QLineEdit* e, std::function<void(const std::string&)> f) {
    connect(e, &QLineEdit::textEdited, this, [this, f](const QString& t) {
      if (affichage_) return;
      modele_->proteger([&] { f(depuisQString(t)); });
      rafraichir();
    });
  };
  // One box with two uses: it edits the title of a problem, but in exercise mode its text goes to
  // the same field as that of `eConsigneExo_`.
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
  // `textChanged`, unlike `textEdited`, is also emitted when `rafraichir` calls `setPlainText`.
  // Without the test of `affichage_`, the displayed text would go back to the model as a change
  // and start a refresh inside the refresh.
  connect(memoTexte_, &QPlainTextEdit::textChanged, this, [this] {
    if (affichage_) return;
    modele_->proteger(
        [&] { modele_->changerTexte(ChampTexte::texte, depuisBoite(memoTexte_->toPlainText())); });
    rafraichir();
  });
  // `activated`, like `idClicked` for the button groups below, reports the user's choices and not
  // the selections that `rafraichir` makes with `setCurrentIndex` and `setChecked`.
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
  // A comparison is the pair of a radio button and the box `cbVariable_`, so a change of either
  // sends both to the model.
  groupe(rgComparaison_, [this](int i) { modele_->changerComparaison(i, cbVariable_->isChecked()); });
  // Button 0 is the supplied expression and 1 the expected one, the same numbers by which
  // `rafraichir` checks the button.
  groupe(rgExpr_, [this](int i) { i == 0 ? modele_->choisirExprFournie() : modele_->choisirExprAttendue(); });
  connect(cbVariable_, &QCheckBox::clicked, this, [this](bool coche) {
    if (affichage_) return;
    // `checkedId` is -1 when no button of the group is checked; the model then receives 0.
    modele_->proteger([&] { modele_->changerComparaison(std::max(0, rgComparaison_->checkedId()), coche); });
    rafraichir();
  });
  // The cast is not checked at run time, so `nom` must be the name of a `QPushButton`.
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
  // The button and a double click in the pane start the same edit. The double click is a function
  // stored in the pane, so it has to call `proteger` and refresh by itself, which `clic` already
  // does for the button.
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
      // A picture can be inserted in the main text only, and at a bare cursor; the command to
      // remove one needs the main text but accepts a selection.
      bool texte = w == memoTexte_;
      bool selection = texte && memoTexte_->textCursor().hasSelection();
      action("MenuppInsererUneImage")->setEnabled(texte && !selection);
      action("MenuppSupprimerImage")->setEnabled(texte);
      action("MenuppEditerExpr")->setEnabled(true);
      // The box takes the focus before the menu opens, because the menu's commands find their
      // field through `champDuFocus`.
      w->setFocus();
      popup_->popup(w->mapToGlobal(p));
    });
  }
}

// ----------------------------------------------------------- captions, show

void TFicheEditeur::preparer() {
  // The general translation runs first, so the captions set below replace what it gave. Calling
  // this again is possible, as the lists are cleared before they are filled.
  traduireFenetre(this);
  setWindowTitle(versQString(texteDe("K_TitreEditeurProbleme")));
  // The three menu titles are left out here, since their texts come from `texteMenu` under other
  // names just below.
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
  // A button of these groups carries the key of its caption in its property `cle`, so the caption
  // can be looked up again without a table here.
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

  // The blank first entry shifts the list by one: index 0 has no type, and the first type offered
  // is at index 1. `changerTypeExo` and `changerTypeSection` receive indexes counted this way.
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

// Reads the model through a const reference and writes to the widgets only. `affichage_` has to be
// set before the first of them is touched, since some emit their change signals from here.
void TFicheEditeur::rafraichir() {
  affichage_ = true;
  const EditeurProbleme& m = *modele_;
  const ChampsEditeur& c = m.champs();
  bool pb = m.modeProbleme();
  auto mettre = [](QLineEdit* e, const std::string& t) {
    QString q = versQString(t);
    // Writing only on a difference keeps the cursor in place: `setText` would move it to the end
    // after each character typed in the middle of a text.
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
  // The same care for the multi-line box, where `setPlainText` would also clear the undo history.
  if (memoTexte_->toPlainText() != texte) memoTexte_->setPlainText(texte);
  mettre(eConsigne_, c.consigne);
  comboTypeSection_->setCurrentIndex(c.typeSection);
  mettre(ePreInvite_, c.preInvite);
  mettre(ePostInvite_, c.postInvite);
  eNumeroSection_->setText(QString::number(m.numeroSection()));

  SorteReponse s = c.sorte;
  // `sorte` decides which panels are seen. With `aucune`, a problem shows the choice of a kind;
  // with `reponseAvecSchema`, `pnlRep_` appears with its scheme row and without the representation
  // row; with `enArbre`, `pnlEnArbre_` and `pnlTypeRepresentation_` appear together.
  bool choix = s == SorteReponse::aucune;
  pnlTypeRep_->setVisible(pb && choix);
  // `button` returns null for a number the group does not have, such as -1, and the group then
  // stays as it was.
  if (QAbstractButton* b = rgTypeDeReponse_->button(c.choixSorte)) b->setChecked(true);
  pnlTitreRep_->setVisible(!choix);
  // The value of `sorte` is the index into the key table, so the table must keep the order of
  // `SorteReponse`. The test keeps `aucune` out.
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

  // One flag serves two buttons: first and previous go on or off together, and so do next and
  // last, for the items as for the sections.
  EtatNavigation n = m.navigation();
  for (const char* nom : {"SBtnPremier", "SBtnPrecedent"}) composant(nom)->setEnabled(n.precedent);
  for (const char* nom : {"SBtnSuivant", "SBtnDernier"}) composant(nom)->setEnabled(n.suivant);
  for (const char* nom : {"SBtnSectionPremiere", "SBtnSectionPrecedente"})
    composant(nom)->setEnabled(n.sectionPrecedente);
  for (const char* nom : {"SBtnSectionSuivante", "SBtnSectionDerniere"})
    composant(nom)->setEnabled(n.sectionSuivante);
  composant("SBtnEnregistrer")->setEnabled(n.enregistrer);
  // A kind has to be chosen before it can be applied; a negative `choixSorte` means that none is.
  composant("BtnOK")->setEnabled(c.choixSorte >= 0);
  // Cleared once the last widget is written; left true, it would make the field handlers ignore
  // the user's edits.
  affichage_ = false;
}

// Updates the save button alone, so a change in the state of the sheet does not rewrite the
// fields.
void TFicheEditeur::etatFeuilleChange() {
  if (QWidget* b = composant("SBtnEnregistrer")) b->setEnabled(actions_.modifiee());
}

// Closing from the window frame also reaches the model, which is told through `fermer` once the
// event is accepted.
void TFicheEditeur::closeEvent(QCloseEvent* e) {
  e->accept();
  modele_->fermer();
}
