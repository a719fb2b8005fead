/*
 * Edits the expression of one step in a window, by keyboard, mouse and calculator keypad.
 * `FixerDocument` takes the step and builds a session, which holds expression, cursor and
 * selection, and on top of it a 2D editor that the panel displays; the editor can be rebuilt at a
 * new size while the session stays. Keys and inserted models become named steps run by `Etape`,
 * and `apresChangement` then writes the new expression back into the document. While an operation
 * is in progress keys are dropped, whereas mouse presses, releases and resizes are kept for the
 * timer to replay. `EditerModal` wraps all this in a local event loop.
 */
#include "fiche_tumo.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QEventLoop>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

#include "aide_editeur.h"
#include "atomes.h"
#include "dialogues.h"
#include "edit2d.h"
#include "erreurs.h"
#include "etape.h"
#include "etapes_edition.h"
#include "expression.h"
#include "fiche_calculette.h"
#include "fiche_memoire.h"
#include "journal.h"
#include "liste.h"
#include "panneau_expression.h"
#include "parseur.h"
#include "positions.h"
#include "symbole.h"
#include "symboles_noyau.h"
#include "symboles_predefinis.h"
#include "texte_qt.h"
#include "textes.h"
#include "touches.h"
#include "touches_qt.h"
#include "valeurs.h"
#include "verification_syntaxe.h"

namespace {

constexpr int intervalleMinuterie = 600; // milliseconds
constexpr int coteInitial = 300;
constexpr int tailleAlgebre = 24; // the algebra font's character height

// Gives the lower-case text of argument `i`, or an empty string when the argument is missing or is
// not a `TexteAlg` node. Callers compare the result with known words, so an absent option falls
// into their default case.
std::string texteDArgument(Alo* etape, int i) {
  Alo* a = Argument(etape, i);
  if (a == nullptr || !estNoeud(a) || a->Operateur() != op::TexteAlg) return {};
  return minuscules(texteAtome(a->Arguments()));
}

// The editor's cursor when none is given: inside the placeholder of an
// empty step, else after the whole expression.
Alo* curseurParDefaut(Alo* e) {
  if (e == expInterrogation()) return AnalyserTexte("|?", false).position;
  return liste1(sym::derriere);
}

} // namespace

TFicheTumo::TFicheTumo(QWidget* parent) : QMainWindow(parent) {
  setObjectName("TFicheTumo");
  resize(coteInitial, coteInitial);
  auto* centre = new QWidget(this);
  auto* l = new QVBoxLayout(centre);
  l->setContentsMargins(0, 0, 0, 0);
  panneau_ = new PanneauExpression(centre);
  l->addWidget(panneau_);
  setCentralWidget(centre);
  edit1D_ = new QLineEdit(panneau_);
  edit1D_->setObjectName("Edit1D");
  edit1D_->setEnabled(false);
  edit1D_->setFocusPolicy(Qt::ClickFocus); // outside the tab order
  edit1D_->hide();
  edit1D_->installEventFilter(this);
  // `textEdited` fires for the user's typing, not for `setText`. The field follows its text with 8
  // pixels to spare and never gets narrower than 42: a text 50 pixels wide gives 58, one of 20
  // gives 42.
  connect(edit1D_, &QLineEdit::textEdited, this, [this] {
    QFontMetrics m(edit1D_->font());
    edit1D_->resize(std::max(42, m.horizontalAdvance(edit1D_->text()) + 8), edit1D_->height());
  });
  timerGeneral_ = new QTimer(this);
  timerGeneral_->setObjectName("TimerGeneral");
  timerGeneral_->setInterval(intervalleMinuterie);
  connect(timerGeneral_, &QTimer::timeout, this, [this] { tickMinuterie(); });
  statusBar()->hide();
  setFocusPolicy(Qt::StrongFocus);
  creerMenus();
  brancherPanneau();
  calculette_ = new TFicheCalculette(*this);
}

TFicheTumo::~TFicheTumo() {
  // The panel lets go of the editor before it is destroyed, and the editor goes before the session
  // it was built on, since members are destroyed only after this body.
  panneau_->afficher(nullptr);
  editeur_.reset();
  delete calculette_;
}

QAction* TFicheTumo::action(const std::string& composant) const {
  auto i = actions_.find(composant);
  return i == actions_.end() ? nullptr : i->second;
}

Alo* TFicheTumo::Expression() const { return ExpressionDEtape(document_); }

void TFicheTumo::creerEditeur() {
  // Assigning `editeur_` destroys the old editor, so the panel must stop showing it first. A
  // session must exist, as it is dereferenced here. The size is kept at 1 or more because a panel
  // not yet laid out can be empty.
  panneau_->afficher(nullptr);
  editeur_ = std::make_unique<TEdit2D>(*session_, tailleAlgebre, std::max(1, panneau_->width()),
                                       std::max(1, panneau_->height()));
  panneau_->afficher(editeur_.get());
}

void TFicheTumo::FixerDocument(Alo* etape, Alo* selection, Alo* curseur, bool modifie) {
  bool actif = timerGeneral_->isActive();
  // Stopped so that no tick meets a half-replaced session and editor. It starts again at the end,
  // even after an error, if it was running or the window is visible.
  timerGeneral_->stop();
  try {
    document_ = etape;
    Alo* e = ExpressionDEtape(etape);
    // Argument 4 chooses the representation: "toutarbre", "mixte", and anything else, or nothing,
    // the usual one. Argument 5 turns `etayage` off only when it is "faux", so a step without
    // these arguments gets the usual form with `etayage` on.
    std::string r = texteDArgument(etape, 4);
    Representation rep = r == "toutarbre" ? Representation::toutArbre
                         : r == "mixte"   ? Representation::mixte
                                          : Representation::usuelle;
    bool etayage = texteDArgument(etape, 5) != "faux";
    if (curseur == nullptr) curseur = curseurParDefaut(e);
    session_ = std::make_unique<SessionEdition>(e, curseur, rep, etayage);
    // `sym::rien` means no selection, just as a null pointer does.
    if (selection != nullptr && selection != sym::rien) session_->selectionner(selection);
    session_->memoriserEtat();
    creerEditeur();
    modifie_ = modifie;
    montrer();
  } catch (const erreur_gene&) {
    // a step the editor cannot show stays the document; the display is rebuilt later
  }
  if (actif || isVisible()) timerGeneral_->start();
}

void TFicheTumo::montrer() {
  if (editeur_ == nullptr) return;
  try {
    editeur_->Montrer();
  } catch (const erreur_gene&) {
    // A drawing error stops here: the editor is reset and the panel repainted, so callers need not
    // handle it.
    editeur_->razApresPlantage("Montrer");
  }
  panneau_->update();
}

// The step's argument 0 follows the editor state; the keyboard its mode.
void TFicheTumo::apresChangement() {
  // The pointers are compared, not the contents. A step that only moves the cursor keeps the same
  // expression object and so does not mark the document as modified.
  if (session_->expression() != Expression()) {
    RemplacerArgument(document_, 0, session_->expression());
    modifie_ = true;
  }
  panneau_->update();
  if (calculette_ != nullptr) calculette_->ChangerMode(modeClavier());
}

// Runs one named step and returns true if the session accepted it. It returns false without doing
// anything when another operation is in progress or no editor exists; a refusal that carries no
// message is silent.
bool TFicheTumo::Etape(const std::string& etape) {
  if (!operationEnCours().empty() || editeur_ == nullptr) return false;
  ResultatEtape r;
  {
    // the editing command names itself the operation in progress
    bool coller = etape == "paste" || (etape.rfind("key:", 0) == 0 &&
                                       actionDeTouche(etape.substr(4)).sorte == ActionTouche::Sorte::coller);
    // The step pastes from the internal clipboard, so the system's text is brought in first, and
    // only for a paste.
    if (coller) pressePapiers() = depuisQString(QGuiApplication::clipboard()->text());
    std::string avant = pressePapiers();
    r = appliquerEtape(*session_, etape, editeur_.get());
    // Written back only when the step changed the internal text; otherwise each step would
    // overwrite what another application had copied.
    if (pressePapiers() != avant) QGuiApplication::clipboard()->setText(versQString(pressePapiers()));
    apresChangement();
  }
  if (r.refusee && !r.message.empty()) montrerRefus(r.message);
  return !r.refusee;
}

// A paste refused for the syntax of what it pastes shows the faults.
void TFicheTumo::montrerRefus(const std::string& message) {
  if (message == texteDe("ErreurDeSyntaxeColler")) {
    // The clipboard is parsed again to locate the faults. If it yields no expression or no list of
    // errors, the plain message below is shown instead.
    Alo* x = expressionDuPressePapiers(pressePapiers());
    VerificationSyntaxe v = x != nullptr ? ErreurSyntaxeExpression(x, nullptr, false) : VerificationSyntaxe{};
    if (v.erreurs != nullptr) {
      montrerErreursSyntaxe(v.erreurs, "ErreurDeSyntaxeColler");
      return;
    }
  }
  messageAttention(message);
}

bool TFicheTumo::Touche(const std::string& nom) { return Etape("key:" + nom); }

bool TFicheTumo::InsererModele(const std::string& modele) { return Etape("ins:" + modele); }

ModeCalculette TFicheTumo::modeClavier() const {
  // Without a session `saisiePermise` is false, so the keypad is then in node mode too.
  return editionNoeud_ || !saisiePermise() ? ModeCalculette::noeud : ModeCalculette::saisie;
}

bool TFicheTumo::saisiePermise() const { return session_ != nullptr && session_->saisiePermise(); }

// ------------------------------------------------------------------ keys

bool TFicheTumo::event(QEvent* e) {
  // Tab and Shift+Tab are keys of the editor, not moves between controls
  if (e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    // While a node is being edited, Tab takes Qt's ordinary route instead.
    if ((k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) && !editionNoeud_) {
      keyPressEvent(k);
      return true;
    }
  }
  if (e->type() == QEvent::KeyRelease) {
    auto* k = static_cast<QKeyEvent*>(e);
    if ((k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) && !editionNoeud_) {
      keyReleaseEvent(k);
      return true;
    }
  }
  return QMainWindow::event(e);
}

// The window's own keys (the Ctrl+Shift diagnostics, Enter); true when handled.
bool TFicheTumo::toucheFenetre(QKeyEvent* e) {
  // Only these three modifiers count. Enter on the numeric keypad also carries the keypad
  // modifier, which would make the `NoModifier` test below fail.
  Qt::KeyboardModifiers m = e->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
  if (m == (Qt::ControlModifier | Qt::ShiftModifier)) {
    switch (e->key()) {
    case Qt::Key_Y: erreur("Erreur demandée par utilisateur"); return true;
    case Qt::Key_E: basculerMontrerErreurs(); return true;
    case Qt::Key_I:
      timerGeneral_->setInterval(timerGeneral_->interval() * 2);
      inverse_ = !inverse_;
      diagnostic(inverse_ ? "image inversée" : "image normale");
      return true;
    case Qt::Key_R: montrer(); return true;
    case Qt::Key_Z:
      if (memoire_ == nullptr) memoire_ = new TFicheMemoire(this);
      memoire_->montrerMemoire();
      return true;
    default: return false;
    }
  }
  if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && m == Qt::NoModifier) {
    // Enter is a character: it closes the window while typing is allowed
    if (saisiePermise()) fermerParEntree();
    // Reported as handled even when typing is refused, so that the key never reaches the editor.
    return true;
  }
  if (e->key() == Qt::Key_F1 && m == Qt::NoModifier) {
    if (saisiePermise()) ouvrirAide();
    return true;
  }
  return false;
}

void TFicheTumo::keyPressEvent(QKeyEvent* e) {
  if (!operationEnCours().empty() || editeur_ == nullptr) return;
  try {
    if (toucheFenetre(e)) return;
    if (e->key() == Qt::Key_Control) {
      // `etatCtrlAlt_` recognises Ctrl and Alt pressed and released alone, in that order: Ctrl
      // down gives 1, Alt down 2, Ctrl up 3, and Alt up then plays "Ctrl+Alt". Another key in
      // between, or Alt released first, brings it back to 0.
      etatCtrlAlt_ = 1;
      return;
    }
    if (e->key() == Qt::Key_Alt) {
      etatCtrlAlt_ = etatCtrlAlt_ == 1 ? 2 : 0;
      return;
    }
    etatCtrlAlt_ = 0;
    std::string nom = nomDeTouche(*e);
    if (nom.empty() || nom.find("Tab") != std::string::npos) return; // Tab acts on key up
    ActionTouche a = actionDeTouche(nom);
    bool fleche = a.sorte == ActionTouche::Sorte::hautBas ||
                  (a.sorte == ActionTouche::Sorte::deplacer &&
                   (a.deplacement == Deplacement::gauche || a.deplacement == Deplacement::droite));
    if (a.sorte == ActionTouche::Sorte::aucune) return;
    // Delete on a selection of a free tree: the node left in its place is typed at once
    bool retaper = a.sorte == ActionTouche::Sorte::effacer && a.suppr &&
                   session_->representation() == Representation::toutArbre && !session_->etayage() &&
                   session_->selection() != sym::rien;
    if (Touche(nom) && retaper && session_->curseur() != sym::rien) {
      Alo* position = noeudDuCurseur();
      LanceEditionNoeud(position, texteEtiquette(ExpressionEnPosition(position, session_->expression())),
                        modeNoeud);
    }
    // Set even if the step was refused, so that releasing the key does not try the same move
    // again.
    if (fleche) flecheTraitee_ = true;
  } catch (const erreur_gene&) {
    editeur_->razApresPlantage("FormKeyDown");
    panneau_->update();
  }
}

void TFicheTumo::keyReleaseEvent(QKeyEvent* e) {
  if (!operationEnCours().empty() || editeur_ == nullptr) return;
  try {
    if (e->key() == Qt::Key_Control) {
      etatCtrlAlt_ = etatCtrlAlt_ == 2 ? 3 : 0;
      return;
    }
    if (e->key() == Qt::Key_Alt) {
      bool autrement = etatCtrlAlt_ == 3;
      etatCtrlAlt_ = 0;
      if (autrement) Touche("Ctrl+Alt");
      return;
    }
    etatCtrlAlt_ = 0;
    if (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) {
      Touche(nomDeTouche(*e));
      return;
    }
    bool fleche = e->key() == Qt::Key_Left || e->key() == Qt::Key_Right || e->key() == Qt::Key_Up ||
                  e->key() == Qt::Key_Down;
    // Releases produced by auto-repeat are skipped: only the real one clears the flag. Holding
    // Left thus moves at each repeated key down, and the final release adds no move.
    if (fleche && !e->isAutoRepeat()) {
      // an arrow moves once: on key down, or here when key down did not
      if (!flecheTraitee_) Touche(nomDeTouche(*e));
      flecheTraitee_ = false;
    }
  } catch (const erreur_gene&) {
    editeur_->razApresPlantage("FormKeyUp");
    panneau_->update();
  }
}

void TFicheTumo::fermerParEntree() {
  // The node being typed is committed before closing, so that the expression `EditerModal` returns
  // contains it.
  if (editionNoeud_) TraiteSaisieNoeud(depuisQString(edit1D_->text()));
  fermeParEntree_ = true;
  close();
}

// ------------------------------------------------------------------ mouse

void TFicheTumo::brancherPanneau() {
  panneau_->enfoncee = [this](int x, int y, bool ctrl) {
    if (editeur_ == nullptr) return;
    if (!operationEnCours().empty()) {
      // There is one slot for a press and one for a release: a second press during the same
      // operation replaces the first.
      pressionDifferee_ = {true, x, y, ctrl};
      return;
    }
    // The open node edit is committed before the click is handled, as the click can move the
    // cursor or change the tree.
    if (editionNoeud_) TraiteSaisieNoeud(depuisQString(edit1D_->text()));
    setFocus();
    editeur_->SourisEnfoncee(x, y, ctrl);
    apresChangement();
  };
  panneau_->deplacee = [this](int x, int y, bool ctrl) {
    if (!operationEnCours().empty() || editeur_ == nullptr) return;
    int avant = editeur_->Marque().mode;
    editeur_->SourisDeplacee(x, y, ctrl);
    // Redraws when a mark is shown, has just disappeared, or the left button is held. Comparing
    // the mode before and after lets the last mark be erased, while plain hovering costs no
    // drawing.
    if (avant != 0 || editeur_->Marque().mode != 0 || (QApplication::mouseButtons() & Qt::LeftButton)) {
      editeur_->Montrer();
      panneau_->update();
    }
  };
  panneau_->relachee = [this](int x, int y, bool ctrl) {
    if (editeur_ == nullptr) return;
    if (!operationEnCours().empty()) {
      relacheDifferee_ = {true, x, y, ctrl};
      return;
    }
    sourisRelachee(x, y, ctrl);
  };
  panneau_->texteDepose = [this](int x, int y, const QString& texte) {
    if (!operationEnCours().empty() || editeur_ == nullptr) return;
    // A simulated click puts the cursor at the drop point. The text then travels through the
    // system clipboard, replacing its content, because that is where the paste step reads.
    editeur_->SourisEnfoncee(x, y, false);
    editeur_->SourisRelachee(x, y, false);
    QGuiApplication::clipboard()->setText(texte);
    Etape("paste");
  };
  // the editor's view is the panel: made again at the panel's new size
  panneau_->redimensionne = [this] {
    // The size cannot be applied now, so the flag leaves the rebuilding to `tickMinuterie`.
    if (session_ == nullptr || !operationEnCours().empty()) {
      redimensionne_ = true;
      return;
    }
    redimensionne_ = false;
    creerEditeur();
    montrer();
  };
  panneau_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(panneau_, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& p) { popup_->popup(panneau_->mapToGlobal(p)); });
}

void TFicheTumo::sourisRelachee(int x, int y, bool ctrl) {
  // The mark is copied before the release is handled, since the code below needs the one that was
  // on offer at that moment.
  MarqueArbre offerte = editeur_->Marque();
  std::string r = editeur_->SourisRelachee(x, y, ctrl);
  apresChangement();
  if (r != "lanceEdition") return;
  Alo* position = nullptr;
  if (offerte.mode == modeNoeud) {
    position = offerte.noeud.position;
  } else {
    position = noeudDuCurseur(); // the new node
  }
  Alo* noeud = ExpressionEnPosition(position, session_->expression());
  // Mode 0 means no mark was offered; the new node is then edited in `modeNoeud`.
  LanceEditionNoeud(position, texteEtiquette(noeud), offerte.mode == 0 ? modeNoeud : offerte.mode);
}

// The node at the cursor: its argument indices, less the side mark.
Alo* TFicheTumo::noeudDuCurseur() const {
  // Symbols are dropped and the indices kept in order: a cursor (2 1 derriere) gives the position
  // (2 1), and (derriere) alone gives an empty one, the whole expression.
  std::vector<Alo*> p;
  for (Alo* x : versVecteur(session_->curseur()))
    if (!estSymbole(x)) p.push_back(x);
  return versListe(p);
}

void TFicheTumo::rejouerSouris() {
  Souris p = pressionDifferee_, r = relacheDifferee_;
  // Both slots are emptied before the handlers run, because a handler that finds an operation in
  // progress stores its event there again; clearing afterwards would lose it. The press goes
  // first, as the release depends on it.
  pressionDifferee_ = relacheDifferee_ = {};
  if (p.present) panneau_->enfoncee(p.x, p.y, p.ctrl);
  if (r.present) panneau_->relachee(r.x, r.y, r.ctrl);
}

// ------------------------------------------------------------------ timer and lifecycle

void TFicheTumo::tickMinuterie() {
  if (!operationEnCours().empty()) return;
  try {
    OperationNommee o("TimerGeneralTimer");
    if (redimensionne_) {
      redimensionne_ = false;
      creerEditeur();
      montrer();
    }
    if (isActiveWindow() && calculette_ != nullptr) {
      if (!calculette_->place()) calculette_->Placer();
      calculette_->ChangerMode(modeClavier());
    }
  } catch (const erreur_gene&) {
    if (editeur_ != nullptr) editeur_->razApresPlantage("TimerGeneralTimer");
  }
  // Called outside the block, once `o` is destroyed: while the timer's own operation was still
  // named, the handlers would defer the events again.
  rejouerSouris();
}

void TFicheTumo::resizeEvent(QResizeEvent* e) {
  QMainWindow::resizeEvent(e);
  redimensionne_ = true;
}

void TFicheTumo::changeEvent(QEvent* e) {
  QMainWindow::changeEvent(e);
  if (e->type() != QEvent::ActivationChange) return;
  if (isActiveWindow())
    activer();
  else if (editionNoeud_ && QApplication::activeWindow() != calculette_)
    // leaving the window validates the node edit; the keyboard types into it
    TraiteSaisieNoeud(depuisQString(edit1D_->text()));
}

void TFicheTumo::closeEvent(QCloseEvent* e) {
  if (editionNoeud_) FinEditionArbre1D();
  calculette_->cacherAvecFenetre();
  timerGeneral_->stop();
  e->accept();
  // The pointer is set only while `EditerModal` waits; a window opened otherwise has no loop to
  // end.
  if (boucleModale_ != nullptr) boucleModale_->quit();
}

// Shows the window and waits in a local loop until `closeEvent` ends it. The result is the edited
// expression if the window was closed by Enter, and null for any other way of closing.
Alo* TFicheTumo::EditerModal(Alo* etape) {
  FixerDocument(etape);
  // Reset for each call, since an earlier closing by Enter leaves it true.
  fermeParEntree_ = false;
  // Set before `show`, because Qt applies a change of modality only to a window that is not yet
  // visible.
  setWindowModality(Qt::ApplicationModal);
  show();
  activateWindow();
  QEventLoop boucle;
  boucleModale_ = &boucle;
  boucle.exec();
  // `boucle` is a local object, so the pointer is cleared before a later `closeEvent` could use
  // it.
  boucleModale_ = nullptr;
  setWindowModality(Qt::NonModal);
  return fermeParEntree_ ? Expression() : nullptr;
}

// Unlike `EditerModal`, this returns at once and leaves the window open on a new step.
void TFicheTumo::OuvrirSurEtapeVide() {
  FixerDocument(CreerEtape({}));
  show();
  raise();
  activateWindow();
}

void TFicheTumo::diagnostic(const std::string& quoi) { ecrireJournal("fenêtre d'expression : " + quoi); }
