/*
 * Keeps document states in a fixed array with an index on the current one. Recording moves the
 * index forward and drops what lay beyond it; undo and redo only move the index and return a
 * pointer into the array, whose content later recording may change.
 */
#include "annulation.h"

#include "erreurs.h"
#include "liste.h"
#include "symboles_predefinis.h"
#include "valeurs.h"

void MemoireAnnulation::memoriserPourUndo(Alo* expression, Alo* curseur, Alo* selection) {
  bool avecSelection = selection != sym::rien;
  if (!avecSelection && curseur == sym::rien) return;
  try {
    // a new change forgets what redo would have given
    for (int i = indice_ + 1; i <= profondeurAnnulation; ++i) records_[i] = {};
    EnregistrementAnnulation r{expression, avecSelection ? sym::rien : copylist(curseur),
                               avecSelection ? copylist(selection) : sym::rien};
    if (indice_ > 0) {
      const EnregistrementAnnulation& courant = records_[indice_];
      Alo* pos = courant.selection != sym::rien ? courant.selection : courant.curseur;
      Alo* nouvelle = avecSelection ? selection : curseur;
      if (courant.expression == expression && egal(pos, nouvelle)) {
        records_[indice_] = r;
        return;
      }
    }
    if (indice_ == profondeurAnnulation) {
      // When full, records 2 to 20 slide down one place, the oldest is lost and the index stays at
      // 20.
      for (int i = 1; i < profondeurAnnulation; ++i) records_[i] = records_[i + 1];
    } else {
      ++indice_;
    }
    records_[indice_] = r;
  } catch (const erreur_gene&) {
    // A failure may leave the records half updated, so everything is dropped before the error is
    // raised again.
    vider();
    erreur("memoriserPourUndo");
  }
}

const EnregistrementAnnulation* MemoireAnnulation::undo() {
  if (indice_ <= 1) return nullptr;
  --indice_;
  return &records_[indice_];
}

const EnregistrementAnnulation* MemoireAnnulation::redo() {
  // The bound is tested first; at index 20 the next slot would be outside the array.
  if (indice_ > profondeurAnnulation - 1 || records_[indice_ + 1].expression == nullptr) return nullptr;
  ++indice_;
  return &records_[indice_];
}

void MemoireAnnulation::vider() {
  records_ = {};
  indice_ = 0;
}

int MemoireAnnulation::nombre() const {
  int n = 0;
  for (const EnregistrementAnnulation& r : records_)
    if (r.expression != nullptr) ++n;
  return n;
}
