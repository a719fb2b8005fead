// The menus of the expression window, their shortcuts and visibility, the
// representations and the save as a calculation sheet.
#include <QActionGroup>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QShortcut>
#include <QTimer>
#include <QWindow>

#include <filesystem>

#include "arbres.h"
#include "chemins.h"
#include "dialogues.h"
#include "dialogues_fichiers.h"
#include "ecriture_atomique.h"
#include "ecrivain.h"
#include "edit2d.h"
#include "encodage.h"
#include "erreurs.h"
#include "etape.h"
#include "expression.h"
#include "fiche_calculette.h"
#include "fiche_impression.h"
#include "fiche_tumo.h"
#include "installation.h"
#include "liste.h"
#include "mathml_contenu.h"
#include "notations.h"
#include "objet.h"
#include "panneau_expression.h"
#include "positions.h"
#include "symbole.h"
#include "symboles_predefinis.h"
#include "texte_qt.h"
#include "textes.h"
#include "traduction_fenetres.h"
#include "valeurs.h"
#include "verification_syntaxe.h"

namespace {

// One menu entry as plain data. A null `composant` makes a separator; `raccourci` must still point
// to a string on real items, since `creerMenus` reads its first character. The action takes the
// window as argument because the table is shared by every window.
struct Article {
  const char* composant;
  const char* raccourci; // empty for none
  bool cache;
  std::function<void(TFicheTumo&)> action;
};

// `composant` serves three times: as the Qt object name, as the key in `actions_` and as the key
// of the caption asked from `legendeMenu`.
struct Menu {
  const char* composant;
  bool garde; // kept on activation (MenuFichier, MenuEdition)
  std::vector<Article> articles;
};

// Gives separators and items without an action something callable: calling an empty
// `std::function` would throw. An item with a shortcut and this action still takes the key.
void rien(TFicheTumo&) {}

// Hands the text of the line editor to the window as the node's input; outside node editing the
// item does nothing.
void validerNoeud(TFicheTumo& f) {
  if (f.enEditionNoeud()) f.TraiteSaisieNoeud(depuisQString(f.edit1D()->text()));
}

// The node editor is closed before the step is cleared, so that it does not stay open on a node
// that the clearing removes.
void effacerEtape(TFicheTumo& f) {
  if (f.enEditionNoeud()) f.FinEditionArbre1D();
  f.Etape("clear");
}

void plusTard(TFicheTumo&) { messageAttention(texteDe("FenetrePasDisponible")); }

// The rule engine's windows belong to the program, which fills the hooks.
void montrerConsole(TFicheTumo& f) {
  // Until the program has set the hook, the item shows the "not available" message instead;
  // `montrerTrace` follows the same rule.
  if (f.crochetsMoteur.console) f.crochetsMoteur.console();
  else plusTard(f);
}
void montrerTrace(TFicheTumo& f) {
  if (f.crochetsMoteur.trace) f.crochetsMoteur.trace();
  else plusTard(f);
}

// Builds the whole MathML text first and only then asks for a file name, so an expression that
// cannot be exported never opens the dialog or touches a file.
void exporterMathml(TFicheTumo& f) {
  // the expression at the selection, else at the cursor: the node its
  // argument indices lead to
  std::vector<Alo*> chemin;
  // The path mixes symbols with argument indices and only the indices are kept: with symbols s and
  // t, (s 0 t 2) becomes (0 2).
  Alo* c = f.session().selection() != sym::rien ? f.session().selection() : f.session().curseur();
  if (c != sym::rien)
    for (Alo* x : versVecteur(c))
      if (!estSymbole(x)) chemin.push_back(x);
  Alo* e = ExpressionEnPosition(versListe(chemin), f.Expression());
  std::string document;
  try {
    // Raised inside the `try` so that a missing or erroneous node ends in the same message box as
    // a failure of the exporter itself.
    if (e == nullptr || e == expErreur()) erreur("expression incorrecte pour export MathML");
    document = ExporterEnMathML(e);
  } catch (const erreur_gene& x) {
    messageAttention(x.message());
    return;
  }
  std::string dossier = cheminsInstallation.dossierAppli, nom;
  // Cancelling the dialog leaves without writing and without a message.
  if (!dialogueEnregistrer(texteDe("EnregistrerFichierMathML"), "*.xml", dossier, nom, "xml")) return;
  ResultatEcriture r = ecrireTexteAtomique(nom, document);
  if (!r) messageAttention(texteDe("fichier_pas_ouvert") + " : " + nom);
}

// The table is built at the first call and then shared. `creerMenus`, `preparer` and `activer` all
// walk it, so an item added here is created, captioned and shown or hidden by them; the order of
// the entries is the order on screen.
const std::vector<Menu>& menus() {
  static const std::vector<Menu> m = {
      {"MenuFichier",
       true,
       {{"MenuOuvrir", "Ctrl+O", true, rien},
        {"MenuEnregistrerSous", "Ctrl+S", true, [](TFicheTumo& f) { f.EnregistrerCalculs(); }},
        {"MenuImprimer", "Ctrl+P", true, [](TFicheTumo& f) { f.Imprimer(); }},
        {"MenuQuitter", "Ctrl+Q", false, [](TFicheTumo& f) { f.close(); }}}},
      {"MenuEdition",
       true,
       {{"Menudefaire", "Ctrl+Z", false, [](TFicheTumo& f) { f.Etape("undo"); }},
        {"Menurefaire", "Ctrl+Y", false, [](TFicheTumo& f) { f.Etape("redo"); }},
        {"MenuEditionActualiser", "F5", false, [](TFicheTumo& f) { f.Touche("F5"); }},
        {nullptr, "", false, rien},
        {"Menucouper", "Ctrl+X", false, [](TFicheTumo& f) { f.Couper(); }},
        {"Menucopier", "Ctrl+C", false, [](TFicheTumo& f) { f.Copier(); }},
        {"Menucoller", "Ctrl+V", false, [](TFicheTumo& f) { f.Coller(); }},
        {"Menucoller_Autrement", "", true, [](TFicheTumo& f) { f.Etape("collage"); }},
        {"MenuCopierimageEtape", "", true, rien},
        {"MenuCopierimage", "", true, rien},
        {"MenuExporterEnMathML1", "", true, exporterMathml},
        {nullptr, "", false, rien},
        {"Menuclavier_virtuel", "", false, [](TFicheTumo& f) { f.MontrerClavier(); }}}},
      {"MenuEtape",
       false,
       {{"Menunouvelle_etape", "Ctrl+N", false, validerNoeud},
        {"Menudupliquer", "Ctrl+D", false, validerNoeud},
        {"Menueffacer", "Ctrl+Del", false, effacerEtape},
        {"MenuCommentertransition", "", true, rien},
        {"MenuVerifier", "Ctrl+E", false, rien}}},
      {"DVPT1",
       false,
       {{"Testdujour1", "Ctrl+I", false,
         [](TFicheTumo& f) {
           QMessageBox::information(&f, QString(),
                                    QString::number(f.editeur().DefilementX()) + u" , "_qs +
                                        QString::number(f.editeur().DefilementY()));
         }},
        {"Voirenprfix1", "F11", false, [](TFicheTumo& f) { f.MontrerProprietes(); }},
        {"Voircurseuretslection1", "F12", false, rien},
        {"Rglesapplicables1", "Ctrl+Shift+F12", false,
         [](TFicheTumo& f) {
           // The menu is found by the object name that `creerMenus` gives it, so the two names
           // must stay equal. The point is 200 pixels right and down from the window's corner,
           // turned into screen coordinates.
           if (auto* regles = f.findChild<QMenu*>(u"PopupMenuRegles"_qs))
             regles->popup(f.mapToGlobal(QPoint(200, 200)));
         }},
        {"MenuConsoleTAV", "", false, montrerConsole},
        {"MenuTraceTAV", "", false, montrerTrace}}},
  };
  return m;
}

} // namespace

// Turns the table into Qt menus and records every action by name in `actions_`. It must run before
// `preparer` and `activer`, which fetch the actions by those names and use `popup_`. Captions stay
// empty here, as `preparer` fills them.
void TFicheTumo::creerMenus() {
  QMenuBar* barre = menuBar();
  barre->setObjectName("MainMenu1");
  for (const Menu& m : menus()) {
    QMenu* menu = barre->addMenu(QString());
    menu->setObjectName(m.composant);
    menu->menuAction()->setObjectName(m.composant);
    // The menu's own entry in the bar is registered like an item, which lets `activer` hide a
    // whole menu with `setVisible`.
    actions_[m.composant] = menu->menuAction();
    for (const Article& a : m.articles) {
      // This test comes first because a separator has no name to register and no action to
      // connect.
      if (a.composant == nullptr) {
        menu->addSeparator();
        continue;
      }
      auto* q = new QAction(menu);
      q->setObjectName(a.composant);
      q->setVisible(!a.cache);
      auto action = a.action;
      connect(q, &QAction::triggered, this, [this, action] { action(*this); });
      menu->addAction(q);
      actions_[a.composant] = q;
      if (*a.raccourci == '\0') continue;
      // a shortcut runs its item even when the item or its menu is hidden,
      // the click action of its menu first; a disabled item never runs
      auto* raccourci = new QShortcut(QKeySequence(QString::fromLatin1(a.raccourci)), this);
      raccourci->setObjectName(QString::fromLatin1(a.composant) + u"Raccourci"_qs);
      q->setShortcut(raccourci->key());
      q->setShortcutContext(Qt::WidgetShortcut); // shown in the menu; the QShortcut acts
      // A `std::string`, so that the comparison in the lambda is on characters; two `const char*`
      // would be compared as addresses.
      std::string nomMenu = m.composant;
      connect(raccourci, &QShortcut::activated, this, [this, q, nomMenu, action] {
        // a hidden action reads as disabled: only the items disabled on purpose stop here
        if (q->property("desactive").toBool()) return;
        // A shortcut does not open the menu, so `aboutToShow` is not emitted and the refresh has
        // to be called here.
        if (nomMenu == "MenuEtape") clicMenuEtape();
        action(*this);
      });
    }
  }
  action("MenuVerifier")->setEnabled(false);
  // Both settings are needed: `setEnabled` greys the item in the menu, while the property is what
  // the shortcut's lambda reads. Code that enables the item must also reset the property, or
  // Ctrl+E stays without effect.
  action("MenuVerifier")->setProperty("desactive", true);
  connect(action("MenuEtape")->menu(), &QMenu::aboutToShow, this, [this] { clicMenuEtape(); });

  // the rules applicable: none in this system's use of the window
  (new QMenu(this))->setObjectName("PopupMenuRegles");
  popup_ = new QMenu(this);
  popup_->setObjectName("PopupMenuGeneral");
  const std::pair<const char*, const char*> pp[] = {
      {"MenuppCouper", "Menucouper"}, {"MenuppCopier", "Menucopier"}, {"MenuppColler", "Menucoller"}};
  // The popup items own no action of their own: each one triggers its counterpart in the edit
  // menu, so cut, copy and paste are defined once, in the table.
  for (const auto& [nom, cible] : pp) {
    auto* q = popup_->addAction(QString());
    q->setObjectName(nom);
    QAction* c = action(cible);
    connect(q, &QAction::triggered, c, &QAction::trigger);
    actions_[nom] = q;
  }
  QMenu* rep = popup_->addMenu(QString());
  rep->setObjectName("MItRepresentation");
  rep->menuAction()->setObjectName("MItRepresentation");
  actions_["MItRepresentation"] = rep->menuAction();
  // An action group is exclusive by default, so ticking one representation unticks the others.
  auto* groupe = new QActionGroup(rep);
  const std::tuple<const char*, Representation, bool> reps[] = {
      {"MItRepUsuelle", Representation::usuelle, true},
      {"MItRepArbreLibre", Representation::toutArbre, false},
      {"MItRepArbreEtaye", Representation::toutArbre, true},
      {"MItRepMixte", Representation::mixte, true}};
  for (const auto& [nom, r, etayage] : reps) {
    auto* q = rep->addAction(QString());
    q->setObjectName(nom);
    q->setCheckable(true);
    groupe->addAction(q);
    // Plain copies, because a lambda cannot capture structured bindings before C++20.
    Representation cible = r;
    bool e = etayage;
    connect(q, &QAction::triggered, this, [this, cible, e] { ChangerRepresentation(cible, e); });
    actions_[nom] = q;
  }
  // Clicking ticks an item even when `ChangerRepresentation` then refuses the change, so the ticks
  // are set again from the session each time the submenu opens. The scaffolding flag only
  // separates the two tree items: `toutArbre` with false ticks `MItRepArbreLibre`, with true
  // `MItRepArbreEtaye`.
  connect(rep, &QMenu::aboutToShow, this, [this] {
    Representation r = session_->representation();
    bool e = session_->etayage();
    action("MItRepUsuelle")->setChecked(r == Representation::usuelle);
    action("MItRepArbreLibre")->setChecked(r == Representation::toutArbre && !e);
    action("MItRepArbreEtaye")->setChecked(r == Representation::toutArbre && e);
    action("MItRepMixte")->setChecked(r == Representation::mixte);
    for (const char* nom : {"MItRepUsuelle", "MItRepArbreLibre", "MItRepArbreEtaye", "MItRepMixte"})
      action(nom)->setEnabled(choixRepresentation_);
  });
}

// Runs when the step menu opens and before each of its shortcuts, replacing the caption that
// `preparer` gave the item.
void TFicheTumo::clicMenuEtape() {
  QAction* c = action("MenuCommentertransition");
  bool racine = true; // the document holds one step, which is top-level
  c->setText(versQString(texteDe(racine ? "DonnerTypeDExercice" : "Commentertransition")));
  c->setEnabled(true);
}

// Fills in the captions left empty by `creerMenus`, then gives the window a first document.
void TFicheTumo::preparer() {
  traduireFenetre(this);
  setWindowTitle(versQString(texteDe("TFicheTumo")));
  for (const Menu& m : menus()) {
    action(m.composant)->setText(versQString(legendeMenu(m.composant, false)));
    for (const Article& a : m.articles)
      if (a.composant != nullptr) action(a.composant)->setText(versQString(legendeMenu(a.composant, false)));
  }
  // Has to follow the loop, which has just given this item its `legendeMenu` caption.
  action("MenuQuitter")->setText(versQString(texteDe("Quitter")));
  for (const char* nom : {"MenuppCouper", "MenuppCopier", "MenuppColler", "MItRepresentation",
                          "MItRepUsuelle", "MItRepArbreLibre", "MItRepArbreEtaye", "MItRepMixte"})
    action(nom)->setText(versQString(legendeMenu(nom, false)));
  donnerTouchesAcces(menuBar());
  calculette_->preparer();
  // the document until a caller gives one: an empty step
  FixerDocument(CreerEtape({}));
}

void TFicheTumo::activer() {
  // the pupil's environment: only the file and edit menus, only the file
  // menu's last item, and the popup's clipboard items and representations
  for (const Menu& m : menus()) {
    action(m.composant)->setVisible(m.garde);
    // The file menu holds no separator, and this loop relies on it: `composant` goes straight into
    // a `std::string`, which cannot be built from null.
    if (std::string(m.composant) == "MenuFichier")
      for (const Article& a : m.articles)
        action(a.composant)->setVisible(std::string(a.composant) == "MenuQuitter");
  }
  // Works as a list of what may show: an item added to the popup stays hidden after activation
  // unless its name is put here.
  for (QAction* a : popup_->actions()) {
    std::string nom = a->objectName().toStdString();
    a->setVisible(nom == "MenuppCouper" || nom == "MenuppCopier" || nom == "MenuppColler" ||
                  nom == "MItRepresentation");
  }
  // Starting a running `QTimer` restarts its interval; the test lets a repeated activation leave
  // the current one alone.
  if (!timerGeneral_->isActive()) timerGeneral_->start();
}

// ------------------------------------------------------------------ representations

void TFicheTumo::PermettreChoixRepresentation(bool permis) {
  // The flag is kept as well as applied, because the submenu sets the four items from it again at
  // each opening.
  choixRepresentation_ = permis;
  for (const char* nom : {"MItRepUsuelle", "MItRepArbreLibre", "MItRepArbreEtaye", "MItRepMixte"})
    action(nom)->setEnabled(permis);
}

// Converts the expression and stores it with its representation in the document. It returns false,
// with the document's arguments not replaced, while an operation is under way or when the syntax
// forbids the change.
bool TFicheTumo::ChangerRepresentation(Representation r, bool etayage) {
  if (!operationEnCours().empty()) return false;
  // Comes before the expression is read, so that the conversion starts from the state left by the
  // end of the edit.
  if (editionNoeud_) FinEditionArbre1D();
  Alo* e = session_->expression();
  Alo* nouvelle = nullptr;
  // The tree form needs no syntax check; the two other forms are built only from an expression
  // that passes it.
  if (r == Representation::toutArbre) {
    nouvelle = EnToutArbre(VideEnTrou(e));
  } else {
    Alo* trous = VideEnTrou(e);
    VerificationSyntaxe v = ErreurSyntaxeExpression(trous, nullptr, false);
    if (!v.convertible || v.erreurs != nullptr) {
      montrerErreursSyntaxe(v.erreurs, "ErreurDeSyntaxeChangementImpossible");
      // An expression can be refused without any error list, and this message then tells the user
      // why nothing changed.
      if (v.erreurs == nullptr) messageAttention(texteDe("ErreurDeSyntaxeChangementImpossible"));
      return false;
    }
    nouvelle = r == Representation::usuelle ? MarquerDev(EnUsuel(trous), false) : EnMixte(trous);
  }
  const char* nom = r == Representation::usuelle     ? "usuelle"
                    : r == Representation::toutArbre ? "ToutArbre"
                                                     : "Mixte";
  // Argument 0 is the expression, 4 the name of the representation and 5 the scaffolding as text.
  // `MItRepArbreLibre`, for instance, stores "ToutArbre" and "faux". The three go together, before
  // `FixerDocument` takes the document again.
  RemplacerArgument(document_, 0, nouvelle);
  RemplacerArgument(document_, 4, CreerTexteAlg(nom));
  RemplacerArgument(document_, 5, CreerTexteAlg(etayage ? "vrai" : "faux"));
  FixerDocument(document_, nullptr, nullptr, true);
  return true;
}

// ------------------------------------------------------------------ save

void TFicheTumo::EnregistrerCalculs() {
  // The dialog starts in `lecteurAppli` when one is set, otherwise in `dossierAppli`.
  std::string dossier = cheminsInstallation.lecteurAppli.empty() ? cheminsInstallation.dossierAppli
                                                                 : cheminsInstallation.lecteurAppli;
  std::string nom;
  if (!dialogueEnregistrer(texteDe("enregistrersous"), texteDe("algebre") + " (*.alg)|*.alg", dossier, nom,
                           "alg"))
    return;
  // The question is asked only when the file exists; any answer but yes leaves it untouched.
  if (std::filesystem::exists(cheminSysteme(nom)) &&
      !questionOuiNon(texteAvecLignes("QuestionEcraserFichierDeja", nom), "oui"))
    return;
  // The step is wrapped in a sheet object made for this save alone. `put_prop` takes the value
  // before the property name.
  objet* feuille = nouvelObjet();
  put_prop(feuille, sym::FeuilleDeCalculs, sym::Type);
  put_prop(feuille, document_, sym::expression);
  FichierEcriture f;
  ouvrirEcriture(f, nom);
  // The header line must precede the value in the file.
  f.ecrire(std::string(";FeuilleDeCalculs;3;") + finDeLigneFichier);
  ecrireValeur(f, feuille);
  fermerEcriture(f);
  // The title and the modified flag change only after the file has been closed, so leaving earlier
  // keeps the document marked as it was.
  setWindowTitle(versQString("Veltrum : " + cheminAbrege(nom)));
  modifie_ = false;
}

void TFicheTumo::Imprimer() {
  // The print window is created at first use and kept, shared with the preview; the document is
  // rebuilt at each call, so it prints the current expression.
  if (impression_ == nullptr) impression_ = new TFicheImpression(this);
  impression_->FixerDocument(std::make_unique<DocumentImprime>(DocumentImprime::expression(Expression())));
  impression_->Imprimer();
}

void TFicheTumo::ApercuImpression() {
  if (impression_ == nullptr) impression_ = new TFicheImpression(this);
  impression_->FixerDocument(std::make_unique<DocumentImprime>(DocumentImprime::expression(Expression())));
  impression_->ApercuAvantImpression();
}

// Shows two readings of the current expression: what its `TypeValeur` method returns and what is
// stored under its `TypeCoefficient` property.
void TFicheTumo::MontrerProprietes() {
  Alo* e = Expression();
  std::string t = "TypeValeur : " + versTexteSansDelimiteurs(e->TypeValeur()) + "\n" +
                  "TypeCoefficient : " + versTexteSansDelimiteurs(get_prop(e, symbole("TypeCoefficient")));
  QMessageBox::information(this, QString(), versQString(t));
}
