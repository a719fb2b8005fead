// Inserting an operand next to the cursor with an operator: what a paste
// or a drop does where nothing is selected. Several operators may join the
// operand to its neighbour (a sum or a product, a digit string, a
// conjunction...): the first candidate is used and the others are kept in
// the alternatives memory, so that `changerCollage` can cycle through them.
#pragma once

#include <vector>

#include "alo.h"
#include "remplacement.h"

// Inserts operand `a` with operator `o` at the cursor: `pH` is the cursor
// moved up, `pB` moved down (both from e); `parent` is e's parent (or
// null). Gives the expression with the operand selected by markers, or null
// when nothing could be built.
Alo* insererSurCurs(Alo* e, Alo* pH, Alo* pB, bool marquer, bool fusion, Alo* parent, Alo* a, Alo* o);

// Inserts `a` at the cursor `p` of e. `tape` is the operator typed with it
// (or null); `precedent` the result of the previous insertion (a second
// request for the same insertion gives the next combination). Gives the new
// expression with `a` selected; a cursor `dedans` replaces the placeholder.
ResultatEdition InsererOperateur(Alo* e, Alo* p, Alo* a, Alo* tape, Alo* precedent);

// The commutative operator of the node in which p and q differ only by the
// last step, or null.
Alo* OperateurCommunCommutable(Alo* e, Alo* p, Alo* q);

// What the last insertion left for `changerCollage`.
struct MemoireAlternatives {
  bool valide = false;
  Alo* expression = nullptr;     // the expression inserted into
  Alo* curseurHaut = nullptr;
  Alo* curseurBas = nullptr;
  std::vector<Alo*> candidats;   // head in use; an operator, or its built (marked) result
  std::vector<bool> construits;  // whether candidats[i] is a built result
  Alo* operande = nullptr;
  Alo* resultat = nullptr;       // the result expression shown
  Alo* selection = nullptr;      // its selection
};
MemoireAlternatives& memoireAlternatives();
