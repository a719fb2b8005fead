// The bounded undo memory: up to `profondeurAnnulation` records of the
// document (its expression, its cursor or its selection), the current one
// at `indice` (0 when empty). Commands record the state before and after
// they change the document; a record equal to the current one (the very
// same expression and position) overwrites it, so one change costs one
// record.
#pragma once

#include <array>

#include "alo.h"

constexpr int profondeurAnnulation = 20;

struct EnregistrementAnnulation {
  Alo* expression = nullptr; // null for an empty slot
  Alo* curseur = nullptr;    // `rien` when the selection is recorded
  Alo* selection = nullptr;  // `rien` when there is none
};

class MemoireAnnulation {
public:
  // Records the state; nothing when there is neither cursor nor selection.
  // Discards the records that redo would have given.
  void memoriserPourUndo(Alo* expression, Alo* curseur, Alo* selection);
  // The previous record, or null at the oldest (the window beeps).
  const EnregistrementAnnulation* undo();
  // The next record, or null when there is none.
  const EnregistrementAnnulation* redo();
  void vider();
  int indice() const { return indice_; }
  int nombre() const; // records held

private:
  std::array<EnregistrementAnnulation, profondeurAnnulation + 1> records_{}; // 1-based
  int indice_ = 0;
};
