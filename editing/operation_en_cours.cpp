/*
 * Keeps the name of the running operation and a mouse event put off until it ends. An empty name
 * means no operation. A deferred press and release cancel each other, so at most one of them
 * waits. OperationNommee holds the name for a scope, and its destructor replays the event.
 */
#include "operation_en_cours.h"

#include "symboles_predefinis.h"

namespace {

std::string nom_;
EvenementSouris enfoncement_, relachement_;
Alo* mode_ = nullptr;

// The event is swapped out before it runs, so its handler can defer another one without a clash.
void rejouerEnAttente() {
  EvenementSouris e;
  if (enfoncement_.present)
    std::swap(e, enfoncement_);
  else if (relachement_.present)
    std::swap(e, relachement_);
  if (e.present && e.rejouer) e.rejouer(e);
}

} // namespace

const std::string& operationEnCours() { return nom_; }
bool operationOccupee() { return !nom_.empty(); }

void differerEnfoncement(EvenementSouris e) {
  if (relachement_.present) {
    relachement_ = {};
    return;
  }
  e.present = true;
  enfoncement_ = std::move(e);
}

void differerRelachement(EvenementSouris e) {
  if (enfoncement_.present) {
    enfoncement_ = {};
    return;
  }
  e.present = true;
  relachement_ = std::move(e);
}

const EvenementSouris& enfoncementDiffere() { return enfoncement_; }
const EvenementSouris& relachementDiffere() { return relachement_; }

void oublierEvenementsDifferes() {
  enfoncement_ = {};
  relachement_ = {};
}

void oublierEvenementsDe(const void* proprietaire) {
  if (enfoncement_.present && enfoncement_.proprietaire == proprietaire) enfoncement_ = {};
  if (relachement_.present && relachement_.proprietaire == proprietaire) relachement_ = {};
}

void nommerOperation(const std::string& nom) { nom_ = nom; }

void terminerOperation() {
  // Cleared first, so that the replayed event finds no operation running.
  nom_.clear();
  rejouerEnAttente();
}

// Inside a running operation the object stays inactive and neither renames nor ends it.
OperationNommee::OperationNommee(const std::string& nom) : active_(nom_.empty()) {
  if (active_) nom_ = nom;
}

OperationNommee::~OperationNommee() {
  if (!active_) return;
  try {
    terminerOperation();
  } catch (...) {
    // a replayed event runs in its own guard; nothing may leave a destructor
  }
}

Alo* modeEnvironnement() { return mode_ != nullptr ? mode_ : sym::Entrainement; }
void fixerModeEnvironnement(Alo* mode) { mode_ = mode; }
bool enObservation() { return mode_ == sym::observation; }
