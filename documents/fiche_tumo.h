// The expression window `TFicheTumo`: one expression of a step node typed
// and edited in natural notation or as a tree. The window owns the editor
// state of the step (`SessionEdition`) and its 2D editor (`TEdit2D`) drawn
// in the main panel; keys go through the key table of the editing engine
// (as the `key:` steps of `veltrum edit`), menu commands through the same
// steps, and every change is written back into argument 0 of the step.
// The menus of the pupil's environment are hidden on every activation.
#pragma once

#include "operation_en_cours.h" // the process-wide name of the operation in progress

#include <QMainWindow>
#include <map>
#include <memory>
#include <functional>
#include <string>

#include "alo.h"
#include "fiche_calculette.h"
#include "session_edition.h"

class PanneauExpression;
class QEventLoop;
class QLineEdit;
class QMenu;
class QTimer;
class TEdit2D;
class TFicheCalculette;
class TFicheImpression;
class TFicheMemoire;


// The text a tree node's label is edited from: a leaf's linear text, an
// operator's read form, nothing for the empty leaf.
std::string texteEtiquette(Alo* noeud);

class TFicheTumo : public QMainWindow {
public:
  // Shows the rule engine's console and trace windows (Outils menu).
  struct CrochetsMoteur {
    std::function<void()> console, trace;
  } crochetsMoteur;

  explicit TFicheTumo(QWidget* parent = nullptr);
  ~TFicheTumo() override;

  // Captions and hints from the texts, once the engines are loaded; the
  // virtual keyboard set up after them.
  void preparer();

  // The document: the step, the selection and cursor (positions of the
  // step's expression; `rien`, or null for the cursor at the end), and
  // whether it counts as modified.
  void FixerDocument(Alo* etape, Alo* selection = nullptr, Alo* curseur = nullptr, bool modifie = false);
  Alo* Document() const { return document_; }
  // Argument 0 of the document's step.
  Alo* Expression() const;
  // Shows the window modally on the step: the expression when Enter closed
  // it, null when it was closed otherwise.
  Alo* EditerModal(Alo* etape);
  // A new empty step, the window shown (the main window's trial command).
  void OuvrirSurEtapeVide();
  bool modifie() const { return modifie_; }

  // One step of the editing language ("key:a", "undo", "paste"...) run as
  // the window runs its commands: refused while an operation is in progress,
  // the system clipboard read before a paste and written after a copy, the
  // message of a refusal shown, the step's argument 0 and the panel updated.
  bool Etape(const std::string& etape);
  // A key named as the key table names it.
  bool Touche(const std::string& nom);
  // A template inserted with no mode (the virtual keyboard's buttons).
  bool InsererModele(const std::string& modele);

  // Usual notation, free tree, scaffolded tree, mixed; false when the
  // expression does not allow it (its syntax faults have been shown).
  bool ChangerRepresentation(Representation r, bool etayage);
  // Whether the popup offers the representations (not inside a section
  // whose kind of representation leaves the pupil no choice).
  // Whether the teacher may change the representation: the popup menu's
  // representation items follow at once.
  void PermettreChoixRepresentation(bool permis);

  // The clipboard commands: on the node edit box while a node is edited.
  void Couper();
  void Copier();
  void Coller();
  // Saves the document as a calculation sheet (asks for the file).
  void EnregistrerCalculs();
  // A plain message box with the value type of the step's expression.
  void MontrerProprietes();
  // Shows the virtual keyboard (the user wants it).
  void MontrerClavier();
  // Ctrl+P: the document laid out again in the print window, which stays
  // hidden, and the system's print dialog for its pages.
  void Imprimer();
  // The print window's preview of the document (no menu item starts it:
  // pictures of the window).
  void ApercuImpression();
  TFicheImpression* impression() const { return impression_; }

  // The node edit of the tree representations.
  void LanceEditionNoeud(Alo* position, const std::string& texte, int sorte);
  void TraiteSaisieNoeud(const std::string& texte);
  void FinEditionArbre1D();
  bool enEditionNoeud() const { return editionNoeud_; }
  QLineEdit* edit1D() const { return edit1D_; }

  // Whether the typing keys act.
  bool saisiePermise() const;
  // The virtual keyboard's mode: typing while the typing keys act and no
  // node is edited.
  ModeCalculette modeClavier() const;

  SessionEdition& session() { return *session_; }
  TEdit2D& editeur() { return *editeur_; }
  PanneauExpression* panneau() const { return panneau_; }
  TFicheCalculette* calculette() const { return calculette_; }
  QMenu* popup() const { return popup_; }
  QTimer* minuterie() const { return timerGeneral_; }
  // The action of a menu item by component name ("Menudefaire").
  QAction* action(const std::string& composant) const;

protected:
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  bool event(QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void changeEvent(QEvent* e) override;
  bool eventFilter(QObject* objet, QEvent* e) override;

private:
  friend class MenusTumo;
  void creerMenus();
  void clicMenuEtape();
  void brancherPanneau();
  void activer();
  void creerEditeur();
  void montrer();
  void apresChangement();
  void montrerRefus(const std::string& message);
  bool toucheFenetre(QKeyEvent* e);
  void tickMinuterie();
  void rejouerSouris();
  Alo* noeudDuCurseur() const;
  void sourisRelachee(int x, int y, bool ctrl);
  void enregistrerSous();
  void supprimerNoeud();
  void fermerParEntree();
  void diagnostic(const std::string& quoi);

  Alo* document_ = nullptr;
  std::unique_ptr<SessionEdition> session_;
  std::unique_ptr<TEdit2D> editeur_;
  PanneauExpression* panneau_;
  QLineEdit* edit1D_;
  QTimer* timerGeneral_;
  QMenu* popup_ = nullptr;
  TFicheCalculette* calculette_ = nullptr;
  TFicheMemoire* memoire_ = nullptr;
  TFicheImpression* impression_ = nullptr;
  std::map<std::string, QAction*> actions_;

  bool modifie_ = false;
  bool choixRepresentation_ = true;
  bool redimensionne_ = false;
  int etatCtrlAlt_ = 0;
  bool flecheTraitee_ = false;
  bool editionNoeud_ = false;
  Alo* positionNoeud_ = nullptr;
  int sorteEditionNoeud_ = 0;
  bool inverse_ = false;
  // mouse events that came while an operation was in progress
  struct Souris {
    bool present = false;
    int x = 0, y = 0;
    bool ctrl = false;
  };
  Souris pressionDifferee_, relacheDifferee_;
  // the modal use
  QEventLoop* boucleModale_ = nullptr;
  bool fermeParEntree_ = false;
};
