// The process-wide name of the operation in progress, and the mouse events
// that arrive while it is set. Handlers that can pump messages name
// themselves here; while a name is set, commands and mouse handlers of the
// expression window return at once, a move is dropped, and one press and
// one release are kept (each cancelling the other) to be replayed when the
// name is cleared.
//
// Also the environment's mode (`Entrainement` by default): in `observation`
// the mouse and the keys do nothing.
#pragma once

#include <functional>
#include <string>

#include "alo.h"

// Empty when no operation runs.
const std::string& operationEnCours();
bool operationOccupee();

enum class BoutonSouris { gauche, milieu, droit };

// A mouse press or release kept while an operation runs.
struct EvenementSouris {
  bool present = false;
  BoutonSouris bouton = BoutonSouris::gauche;
  bool ctrl = false;
  int x = 0, y = 0;
  int etatMouseMove = 0; // of a press: the editor's mouse-move state then
  std::function<void(const EvenementSouris&)> rejouer;
  const void* proprietaire = nullptr; // the editor that replays it
};

// Keeps a press (a pending release is cancelled instead, and the press
// dropped).
void differerEnfoncement(EvenementSouris e);
// Keeps a release (a pending press is cancelled instead).
void differerRelachement(EvenementSouris e);
const EvenementSouris& enfoncementDiffere();
const EvenementSouris& relachementDiffere();
// Forgets both (the transient state of an editor reset).
void oublierEvenementsDifferes();
// Forgets those an editor kept (the editor goes away).
void oublierEvenementsDe(const void* proprietaire);

// Names the operation for its lifetime; at the end, even on an exception,
// clears the name and replays the pending press, or else the pending
// release. A name already set is left alone (an inner guard does nothing).
class OperationNommee {
public:
  explicit OperationNommee(const std::string& nom);
  ~OperationNommee();
  OperationNommee(const OperationNommee&) = delete;
  OperationNommee& operator=(const OperationNommee&) = delete;
  bool active() const { return active_; }

private:
  bool active_;
};

// Sets or clears the name directly (a handler of the window that spans
// several calls); clearing replays as the guard does.
void nommerOperation(const std::string& nom);
void terminerOperation();

// The environment's mode: a symbol, `Entrainement` unless set.
Alo* modeEnvironnement();
void fixerModeEnvironnement(Alo* mode);
bool enObservation();
