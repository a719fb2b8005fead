// The editor state of one step and the executor of its commands: what the
// expression window does on each key, menu command and paste, without the
// window. It holds the step's expression, cursor and selection, its
// representation, the undo memory and the alternatives of the last
// insertion.
//
// Every command answers whether it was done. A refused command changes
// nothing (expression, cursor, selection and undo memory stay as they
// were); `message()` then gives the localised message shown, if any.
// Errors the engines raise inside a command are caught here: the command is
// refused and the message is the error's.
#pragma once

#include <functional>
#include <string>

#include "alo.h"
#include "annulation.h"
#include "commandes_edition.h"
#include "deplacements.h"

enum class Representation { usuelle, toutArbre, mixte };

class SessionEdition {
public:
  // `curseur` a position of the expression (`rien` for none); it is moved
  // down as the editor shows it.
  SessionEdition(Alo* expression, Alo* curseur, Representation r = Representation::usuelle,
                 bool etayage = false);

  Alo* expression() const { return expression_; }
  Alo* curseur() const { return curseur_; }
  Alo* selection() const { return selection_; }
  Representation representation() const { return representation_; }
  bool etayage() const { return etayage_; }
  const std::string& message() const { return message_; }
  MemoireAnnulation& annulation() { return annulation_; }
  // Whether the keys that type may act: in usual notation always, in the
  // mixed one in typing state (with a selection, unless the selected node
  // and its parent carry the tree mark), never in the full tree.
  bool saisiePermise() const;

  // The editing commands (run through the executor: undo records before
  // and after, the result read back and normalised).
  bool inserer(const std::string& modele, ModeEdition mode);
  bool effacer(SorteEffacement sorte, ModeEdition mode);
  bool changerCollage();
  bool effacerEtape();

  // Cursor moves; with a selection, left and right go to its ends.
  bool deplacer(Deplacement d);
  bool monterDescendre(bool haut);
  // The selection set, or extended as with Ctrl; refused for a position
  // that is not one of the expression.
  bool selectionner(Alo* position);
  bool ajouterSelection(Alo* position);
  // The cursor set (a click): `rien` and invalid positions are refused.
  bool placerCurseur(Alo* position);

  // The clipboard is one text for the whole process.
  bool copier();
  bool couper();
  bool coller();
  // Paste in a tree representation at a tree-edit mark (`mode` of
  // arbres.h, 0 for none): an empty child inserted at `indiceEnfant` below
  // `noeud` (mode 3), the empty `noeud` itself (mode 4), an empty parent
  // inserted above it (modes 5, 6; its label is then to be typed). Without
  // a mark, or with another, it is `coller()`: in the full tree and without
  // a selection only an empty step takes the pasted expression.
  bool collerSurMarque(int mode, Alo* noeud, int indiceEnfant);
  bool annuler();
  bool refaire();

  // The document set directly (as after a drop or a tree edit), with the
  // state recorded before and after.
  void fixer(Alo* expression, Alo* curseur, Alo* selection);
  // The cursor and selection set by a mouse gesture: not a change of the
  // document, so nothing is recorded. Positions must be valid.
  void fixerPositions(Alo* curseur, Alo* selection);
  // The state recorded in the undo memory, as a command does before and
  // after a change.
  void memoriserEtat() { memoriser(); }
  // After the cursor left `ancienCurseur`: the product that held it is made
  // again from its arguments (its explicit signs were those of the text
  // with the cursor inside); when that changes it, the expression takes the
  // new product, the cursor staying where it is, and the state is recorded.
  // Whether the expression changed.
  bool recreerProduitDuCurseur(Alo* ancienCurseur);

private:
  // The state an undo or redo record holds, made current; false without one.
  bool revenirA(const EnregistrementAnnulation* r);
  using Operation = std::function<ResultatCommande(Alo* e, Alo* p, bool avecSelection)>;
  bool appliquerCommande(const Operation& operation);
  bool garde(const std::function<bool()>& action);
  void normaliser();
  bool collerDansArbre(Alo* x, int mode, Alo* noeud, int indiceEnfant);
  void memoriser() { annulation_.memoriserPourUndo(expression_, curseur_, selection_); }

  Alo* expression_;
  Alo* curseur_;
  Alo* selection_;
  Representation representation_;
  bool etayage_;
  bool etatSaisie_ = true;
  std::string message_;
  MemoireAnnulation annulation_;
};

std::string& pressePapiers();
// The expression a clipboard text gives: the part between "<<" and ">>"
// when it holds both, else its first line; control characters as blanks;
// "?" for an empty text; null when it does not read.
Alo* expressionDuPressePapiers(const std::string& texte);
