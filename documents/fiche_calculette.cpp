/*
 * Builds the on-screen keyboard and turns presses on its buttons into calls on the expression
 * window `fiche_`. The constructor creates the menu and the button panels, which fill the
 * name-keyed maps `actions_` and `boutons_`; `brancher` then looks the buttons up there to connect
 * them. A press ends in `EnvoyerTexte`, `effacer`, `deplacer` or a direct `Etape`, and the first
 * three choose by `mode_` between the whole expression and the node edit box. Afterwards
 * `rendreFocus` returns the keyboard to the expression window. `voulu_` remembers the user's wish
 * to see the keyboard, so hiding it along with its window does not lose that wish.
 */
#include "fiche_calculette.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "expression.h"
#include "fiche_tumo.h"
#include "installation.h"
#include "objet.h"
#include "symbole.h"
#include "symboles_noyau.h"
#include "symboles_predefinis.h"
#include "texte_qt.h"
#include "textes.h"
#include "traduction_fenetres.h"
#include "valeurs.h"

namespace {

constexpr int ecartPanneaux = 8;
constexpr int coteBouton = 30;
constexpr int decalageX = 300, decalageY = 100; // from the expression window's corner

// The read form of an operator of the table ("et", "ou", "rac").
std::string texteOperateur(const char* nom) {
  // Takes the text of the symbol's `lu` property without delimiters; a symbol that has no such
  // property is sent under its own name.
  Alo* lu = get_prop(symbole(nom), sym::lu);
  return lu != nullptr ? versTexteSansDelimiteurs(lu) : std::string(nom);
}

// Read from the symbol table at each call, so a changed entry is picked up without reconnecting
// the buttons. With no `lu` property the separator is a comma, and `preparer` then shows the comma
// button.
std::string separateurDecimal() {
  Alo* lu = get_prop(op::Dec, sym::lu);
  return lu != nullptr ? versTexteSansDelimiteurs(lu) : ",";
}

// The buttons' drawings (the captions are ours; the texts they send are below).
const std::map<std::string, const char16_t*>& dessins() {
  // Built at the first call and shared afterwards. The digit buttons have no entry, as the
  // constructor takes their caption from the name. A button with a name shorter than 11
  // characters, such as `Image1`, needs an entry here, because that fallback cuts 11 characters
  // off.
  static const std::map<std::string, const char16_t*> d = {
      {"SpeedButtonET", u"et"},
      {"SpeedButtonOU", u"ou"},
      {"Image1", u"\u2228"},
      {"SpeedButtonLE", u"\u2264"},
      {"SpeedButtonGE", u"\u2265"},
      {"SpeedButtonLE4", u"\u2A7D"},
      {"SpeedButtonGE4", u"\u2A7E"},
      {"SpeedButtonInferieur", u"<"},
      {"SpeedButtonSuperieur", u">"},
      {"SpeedButtonEgal", u"="},
      {"SpeedButtonDifferent", u"\u2260"},
      {"SpeedButtonPar", u"(\u25A1)"},
      {"SpeedButtonNum", u"\u25A0/\u25A1"},
      {"SpeedButtonDeno", u"\u25A1/\u25A0"},
      {"SpeedButtonCarre", u"\u25A0\u00B2"},
      {"SpeedButtonPuis", u"\u25A0\u207F"},
      {"SpeedButtonRacine", u"\u221A\u25A0"},
      {"SpeedButtonPlus", u"+"},
      {"SpeedButtonMoins", u"\u2212"},
      {"SpeedButtonMult", u"\u00D7"},
      {"SpeedButtonSlash", u"/"},
      {"SpeedButtonOuvrante", u"("},
      {"SpeedButtonFermante", u")"},
      {"SpeedButtonX", u"x"},
      {"SpeedButtonY", u"y"},
      {"SpeedButtonA", u"a"},
      {"SpeedButtonB", u"b"},
      {"SpeedButtonVirgule", u","},
      {"SpeedButtonPoint", u"."},
      {"SpeedButtonBkSp", u"\u2190\u2502"},
      {"SpeedButtonDel", u"\u2502\u2192"},
      {"SpeedButtonHaut", u"\u2191"},
      {"SpeedButtonBas", u"\u2193"},
      {"SpeedButtonGauche", u"\u2190"},
      {"SpeedButtonDroite", u"\u2192"},
  };
  return d;
}

// The buttons enabled in typing mode only.
const char* const saisieSeulement[] = {"SpeedButtonDeno",     "SpeedButtonNum",   "SpeedButtonHaut",
                                       "SpeedButtonPar",      "SpeedButtonCarre", "SpeedButtonOuvrante",
                                       "SpeedButtonFermante", "SpeedButtonBas"};

} // namespace

TFicheCalculette::TFicheCalculette(TFicheTumo& fiche) : QWidget(nullptr), fiche_(fiche) {
  setObjectName("TFicheCalculette");
  setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint);
  // Showing the keyboard must not take the activation away from the expression window, where the
  // user is typing.
  setAttribute(Qt::WA_ShowWithoutActivating);
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  auto* barre = new QMenuBar(this);
  barre->setObjectName("MainMenu1");
  l->setMenuBar(barre);
  creerMenu(barre);
  auto* clavier = new QWidget(this);
  clavier->setObjectName("PanelClavier");
  auto* h = new QHBoxLayout(clavier);
  h->setContentsMargins(4, 4, 4, 4);
  h->setSpacing(ecartPanneaux);
  h->addWidget(creerPanneau("PanelLogique", {{"SpeedButtonEgal", "SpeedButtonDifferent"},
                                             {"SpeedButtonLE", "SpeedButtonInferieur"},
                                             {"SpeedButtonGE", "SpeedButtonSuperieur"},
                                             {"SpeedButtonOU", "SpeedButtonET"}}));
  h->addWidget(
      creerPanneau("PanelOperateurs",
                   {{"SpeedButtonPar", "SpeedButtonNum", "SpeedButtonCarre", "SpeedButtonPlus"},
                    {"SpeedButtonOuvrante", "SpeedButtonDeno", "SpeedButtonPuis", "SpeedButtonMoins"},
                    {"SpeedButtonFermante", "SpeedButtonSlash", "SpeedButtonRacine", "SpeedButtonMult"}}));
  h->addWidget(
      creerPanneau("PanelArguments",
                   {{"SpeedButtonX", "SpeedButton7", "SpeedButton8", "SpeedButton9", "SpeedButtonA"},
                    {"SpeedButtonY", "SpeedButton4", "SpeedButton5", "SpeedButton6", "SpeedButtonB"},
                    {"SpeedButton0", "SpeedButton1", "SpeedButton2", "SpeedButton3", "SpeedButtonVirgule"}}));
  h->addWidget(creerPanneau("PanelSuppr", {{"SpeedButtonBkSp", nullptr, "SpeedButtonDel"},
                                           {nullptr, "SpeedButtonHaut", nullptr},
                                           {"SpeedButtonGauche", nullptr, "SpeedButtonDroite"},
                                           {nullptr, "SpeedButtonBas", nullptr}}));
  l->addWidget(clavier);
  // the buttons that take another's place by language: in the same cell
  auto remplacant = [this](const char* nom, const char* place) {
    // Finds the cell of the button already in place and puts a second, hidden one in it, so that
    // `preparer` can show one of the pair. `at` throws when `place` has not been created, so the
    // panels must exist before this runs.
    QToolButton* b = boutons_.at(place);
    auto* grille = static_cast<QGridLayout*>(b->parentWidget()->layout());
    int i = grille->indexOf(b), ligne, colonne, rs, cs;
    grille->getItemPosition(i, &ligne, &colonne, &rs, &cs);
    auto* r = new QToolButton(b->parentWidget());
    r->setObjectName(nom);
    r->setFixedSize(coteBouton, coteBouton);
    r->setFocusPolicy(Qt::NoFocus);
    r->hide();
    grille->addWidget(r, ligne, colonne);
    boutons_[nom] = r;
  };
  remplacant("SpeedButtonPoint", "SpeedButtonVirgule");
  remplacant("SpeedButtonLE4", "SpeedButtonLE");
  remplacant("SpeedButtonGE4", "SpeedButtonGE");
  remplacant("Image1", "SpeedButtonOU");
  auto* bas = new QWidget(this);
  bas->setObjectName("PanelBoutonsCalculette");
  bas->hide();
  l->addWidget(bas);
  for (auto& [nom, b] : boutons_) {
    auto d = dessins().find(nom);
    // The 11 characters cut off are the prefix `SpeedButton`: `SpeedButton7` has no drawing and
    // gets the caption "7".
    b->setText(d != dessins().end() ? QString::fromUtf16(d->second) : QString::fromStdString(nom.substr(11)));
  }
  // Looks names up with `at`, which throws for a missing one, so this comes after the panels and
  // the replacement buttons.
  brancher();
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

QWidget* TFicheCalculette::creerPanneau(const char* nom,
                                        const std::vector<std::vector<const char*>>& lignes) {
  auto* p = new QWidget(this);
  p->setObjectName(nom);
  auto* g = new QGridLayout(p);
  g->setContentsMargins(0, 0, 0, 0);
  g->setSpacing(2);
  for (size_t i = 0; i < lignes.size(); ++i)
    for (size_t j = 0; j < lignes[i].size(); ++j) {
      // A null name leaves its cell empty: in `PanelSuppr` this puts `SpeedButtonHaut` at row 1,
      // column 1, between the columns of `SpeedButtonBkSp` and `SpeedButtonDel`.
      if (lignes[i][j] == nullptr) continue;
      auto* b = new QToolButton(p);
      b->setObjectName(lignes[i][j]);
      b->setFixedSize(coteBouton, coteBouton);
      b->setFocusPolicy(Qt::NoFocus); // the focus stays with the expression window
      g->addWidget(b, static_cast<int>(i), static_cast<int>(j));
      boutons_[lignes[i][j]] = b;
    }
  return p;
}

void TFicheCalculette::creerMenu(QMenuBar* barre) {
  const std::pair<const char*, std::function<void()>> articles[] = {
      {"defaire1", [this] { fiche_.Etape("undo"); }}, {"refaire1", [this] { fiche_.Etape("redo"); }},
      {"Couper1", [this] { fiche_.Couper(); }},       {"copier1", [this] { fiche_.Copier(); }},
      {"coller1", [this] { fiche_.Coller(); }},       {"Autrement1", [this] { fiche_.Etape("collage"); }}};
  for (const auto& [nom, f] : articles) {
    QAction* a = barre->addAction(QString());
    a->setObjectName(nom);
    // `articles` is gone when this function returns, so the slot keeps its own copy of the
    // function.
    auto action = f;
    connect(a, &QAction::triggered, this, [this, action] {
      action();
      rendreFocus();
    });
    actions_[nom] = a;
  }
  // Hidden but still in `actions_`, through which `preparer` sets its caption and `ChangerMode`
  // its enabled state.
  actions_["Autrement1"]->setVisible(false);
}

void TFicheCalculette::brancher() {
  // `texte` is a function called at each press, not a string fixed at connection time, so the
  // separator and the words for "et" and "ou" follow the symbol table. `fixe` wraps a constant
  // text in the same form.
  auto envoyer = [this](const char* nom, std::function<std::string()> texte, bool toujours) {
    connect(boutons_.at(nom), &QToolButton::clicked, this,
            [this, texte, toujours] { EnvoyerTexte(texte(), toujours); });
  };
  auto fixe = [](std::string t) { return [t] { return t; }; };
  for (char c = '0'; c <= '9'; ++c)
    envoyer(("SpeedButton" + std::string(1, c)).c_str(), fixe(std::string(1, c)), false);
  const std::pair<const char*, const char*> simples[] = {
      {"SpeedButtonA", "a"},         {"SpeedButtonB", "b"},         {"SpeedButtonX", "x"},
      {"SpeedButtonY", "y"},         {"SpeedButtonPlus", "+"},      {"SpeedButtonMoins", "-"},
      {"SpeedButtonMult", "*"},      {"SpeedButtonSlash", "/"},     {"SpeedButtonEgal", "="},
      {"SpeedButtonInferieur", "<"}, {"SpeedButtonSuperieur", ">"}, {"SpeedButtonLE", "<="},
      {"SpeedButtonLE4", "<="},      {"SpeedButtonGE", ">="},       {"SpeedButtonGE4", ">="},
      {"SpeedButtonDifferent", "<>"}};
  for (const auto& [nom, t] : simples) envoyer(nom, fixe(t), false);
  // Both buttons send the current separator; `preparer` decides which of the two is seen, and the
  // caption plays no part in what is sent.
  envoyer("SpeedButtonVirgule", separateurDecimal, false);
  envoyer("SpeedButtonPoint", separateurDecimal, false);
  envoyer(
      "SpeedButtonET", [] { return texteOperateur("et"); }, false);
  envoyer(
      "SpeedButtonOU", [] { return texteOperateur("ou"); }, false);
  envoyer(
      "Image1", [] { return texteOperateur("ou"); }, false);
  // Passing true sends these through `InsererModele` whatever the mode. The same six buttons are
  // in `saisieSeulement`, so `ChangerMode` turns them off in node mode.
  const std::pair<const char*, const char*> modeles[] = {
      {"SpeedButtonPar", "(\xA3)"},       {"SpeedButtonOuvrante", "("},
      {"SpeedButtonFermante", ")"},       {"SpeedButtonCarre", "{@^[2]};{\xA3^[2]}"},
      {"SpeedButtonNum", "{[\xA3]/[?]}"}, {"SpeedButtonDeno", "{[?]/[\xA3]}"}};
  for (const auto& [nom, t] : modeles) envoyer(nom, fixe(t), true);
  // The mode is tested at the press: typing mode inserts a template, node mode appends a bare ^ to
  // the edit box. `toujours` stays false, otherwise the ^ would go into the expression instead of
  // the box.
  connect(boutons_.at("SpeedButtonPuis"), &QToolButton::clicked, this,
          [this] { EnvoyerTexte(mode_ == ModeCalculette::saisie ? "{@^[?]};{\xA3^[?]}" : "^", false); });
  connect(boutons_.at("SpeedButtonRacine"), &QToolButton::clicked, this, [this] {
    std::string rac = texteOperateur("racine");
    EnvoyerTexte(mode_ == ModeCalculette::saisie ? "{" + rac + "[\xA3]}" : rac, false);
  });
  connect(boutons_.at("SpeedButtonDel"), &QToolButton::clicked, this, [this] { effacer(true); });
  connect(boutons_.at("SpeedButtonBkSp"), &QToolButton::clicked, this, [this] { effacer(false); });
  connect(boutons_.at("SpeedButtonGauche"), &QToolButton::clicked, this, [this] { deplacer(false); });
  connect(boutons_.at("SpeedButtonDroite"), &QToolButton::clicked, this, [this] { deplacer(true); });
  // Up and down have no node-mode branch, unlike `deplacer`, since `ChangerMode` turns both
  // buttons off in that mode.
  connect(boutons_.at("SpeedButtonHaut"), &QToolButton::clicked, this, [this] {
    fiche_.Etape("up");
    rendreFocus();
  });
  connect(boutons_.at("SpeedButtonBas"), &QToolButton::clicked, this, [this] {
    fiche_.Etape("down");
    rendreFocus();
  });
}

void TFicheCalculette::preparer() {
  traduireFenetre(this);
  setWindowTitle(versQString(texteDe("clavier_virtuel")));
  const std::pair<const char*, const char*> menus[] = {{"defaire1", "defaire"}, {"refaire1", "refaire"},
                                                       {"Couper1", "couper"},   {"copier1", "copier"},
                                                       {"coller1", "coller"},   {"Autrement1", "Autrement"}};
  for (const auto& [nom, cle] : menus) actions_.at(nom)->setText(versQString(texteDe(cle)));
  boutons_.at("SpeedButtonBkSp")->setToolTip(versQString(texteDe("effacergauche")));
  boutons_.at("SpeedButtonDel")->setToolTip(versQString(texteDe("effacerdroite")));
  boutons_.at("SpeedButtonOU")->setText(versQString(texteDe("ou")));
  boutons_.at("SpeedButtonET")->setText(versQString(texteOperateur("et")));
  bool virgule = separateurDecimal() == ",";
  boutons_.at("SpeedButtonVirgule")->setVisible(virgule);
  boutons_.at("SpeedButtonPoint")->setVisible(!virgule);
  // With start position 0, `rfind` looks at the first character alone: the other drawings are used
  // when the text begins with 4, and an empty text keeps the usual ones.
  bool autreDessin = texteDe("@DessinInferieurEgal").rfind('4', 0) == 0;
  boutons_.at("SpeedButtonLE")->setVisible(!autreDessin);
  boutons_.at("SpeedButtonGE")->setVisible(!autreDessin);
  boutons_.at("SpeedButtonLE4")->setVisible(autreDessin);
  boutons_.at("SpeedButtonGE4")->setVisible(autreDessin);
  bool japonais = minuscules(texteDe("CodeLangue")) == "ja";
  boutons_.at("SpeedButtonOU")->setVisible(!japonais);
  boutons_.at("Image1")->setVisible(japonais);
  mode_ = ModeCalculette::saisie;
}

QToolButton* TFicheCalculette::bouton(const std::string& nom) const {
  auto i = boutons_.find(nom);
  return i == boutons_.end() ? nullptr : i->second;
}

// The keyboard is a window of its own, so the expression window must be activated before a widget
// in it can receive keys. While a node is edited the focus goes to its edit box, otherwise to the
// window itself.
void TFicheCalculette::rendreFocus() {
  fiche_.activateWindow();
  if (fiche_.enEditionNoeud())
    fiche_.edit1D()->setFocus();
  else
    fiche_.setFocus();
}

// In node mode with no node edited nothing is sent, and the call just returns the focus.
void TFicheCalculette::EnvoyerTexte(const std::string& texte, bool toujours) {
  if (mode_ == ModeCalculette::saisie || toujours) {
    fiche_.InsererModele(texte);
  } else if (fiche_.enEditionNoeud()) {
    QLineEdit* e = fiche_.edit1D();
    e->show();
    // Going to the end also drops the selection, so the text is appended and replaces nothing.
    e->end(false);
    e->insert(versQString(texte));
    QFontMetrics m(e->font());
    // The box grows with its text but keeps at least 42 pixels: a text 20 wide gives 42, one 60
    // wide gives 68.
    e->resize(std::max(42, m.horizontalAdvance(e->text()) + 8), e->height());
  }
  rendreFocus();
}

void TFicheCalculette::effacer(bool suppr) {
  // Compares addresses: the expression must be the very object that `expInterrogation()` returns.
  // This test precedes the one on the mode, so it sends "clear" in both modes as long as no node
  // is edited.
  if (fiche_.Expression() == expInterrogation() && !fiche_.enEditionNoeud()) {
    fiche_.Etape("clear");
  } else if (mode_ == ModeCalculette::saisie) {
    fiche_.Etape(suppr ? "del@structure" : "bs@structure");
  } else if (fiche_.enEditionNoeud()) {
    QLineEdit* e = fiche_.edit1D();
    if (e->text().isEmpty()) {
      // An empty box has no character to erase, so the key itself is sent and the box's own key
      // handling decides what happens. `sendEvent` delivers before it returns, so the event can
      // live on the stack.
      QKeyEvent k(QEvent::KeyPress, suppr ? Qt::Key_Delete : Qt::Key_Backspace, Qt::NoModifier);
      QCoreApplication::sendEvent(e, &k);
    } else if (suppr) {
      e->del();
    } else {
      // Backspace works from the end of the text, where `EnvoyerTexte` appends, whereas `del`
      // works at the cursor.
      e->end(false);
      e->backspace();
    }
  }
  rendreFocus();
}

void TFicheCalculette::deplacer(bool droite) {
  if (mode_ == ModeCalculette::saisie)
    fiche_.Etape(droite ? "right" : "left");
  else if (fiche_.enEditionNoeud())
    droite ? fiche_.edit1D()->cursorForward(false) : fiche_.edit1D()->cursorBackward(false);
  rendreFocus();
}

// Sets every button first and then takes the typing-only ones away, so nothing of the previous
// mode remains. In node mode with a node edited, the digits work and `SpeedButtonNum` is off; with
// no node edited, the menu entries are off as well.
void TFicheCalculette::ChangerMode(ModeCalculette mode) {
  mode_ = mode;
  setVisible(voulu_);
  bool actif = mode == ModeCalculette::saisie || fiche_.enEditionNoeud();
  for (auto& [nom, b] : boutons_) b->setEnabled(actif);
  for (auto& [nom, a] : actions_) a->setEnabled(actif);
  if (actif && mode == ModeCalculette::noeud)
    for (const char* nom : saisieSeulement) boutons_.at(nom)->setEnabled(false);
}

// With the expression window at (50, 40) the keyboard goes to (350, 140). Nothing in this class
// sets `place_` back to false, so `place()` stays true after the first call.
void TFicheCalculette::Placer() {
  move(fiche_.pos() + QPoint(decalageX, decalageY));
  voulu_ = place_ = true;
  show();
}

void TFicheCalculette::Montrer() {
  voulu_ = true;
  show();
  rendreFocus();
}

// Leaves `voulu_` as it is, unlike `closeEvent`, so a wanted keyboard comes back at the next
// `ChangerMode`.
void TFicheCalculette::cacherAvecFenetre() { hide(); }

// The expression window handles the event before the focus moves there; the keys that follow then
// no longer pass through here.
void TFicheCalculette::keyPressEvent(QKeyEvent* e) {
  QCoreApplication::sendEvent(&fiche_, e);
  rendreFocus();
}

void TFicheCalculette::keyReleaseEvent(QKeyEvent* e) { QCoreApplication::sendEvent(&fiche_, e); }

void TFicheCalculette::closeEvent(QCloseEvent* e) {
  // Closing by the user withdraws the wish, so `ChangerMode` keeps the keyboard hidden until
  // `Placer` or `Montrer` sets it again.
  voulu_ = false;
  e->accept();
}
