// Replacing and deleting the sub-expression at a position. Each operation
// gives a new expression (the one given is never changed) and the position
// the user should see afterwards: the replacement selected, or the cursor
// where the deleted part stood.
//
// The replacement `a` is an expression, or null to delete. Nodes rebuilt
// keep their operator, operator information and tree mark.
#pragma once

#include "alo.h"

// The expression with the part at `p` replaced by `a` (deleted when null),
// carrying markers: with `marquer`, the replacement wrapped in selection
// markers (or, after a deletion, a cursor marker where the part stood).
// `fusion` splices a replacement of the node's own operator into an n-ary
// node even when the operator is associative. Raises "remplace, position
// incorrecte", "remplace, situation \"operateur\" incorrecte" and
// "remplace, cas non prévu dans un entier".
Alo* remplace(Alo* e, Alo* p, Alo* a, bool marquer, bool fusion);

// The n-ary node e with the arguments `p` names (its head index, or its
// multi-selection) replaced by `a`; in insertion mode nothing is removed and
// `a` goes before argument `c` (after it when p ends with `derriere`).
Alo* RempOuInsIciNaire(Alo* e, Alo* p, Alo* a, bool marquer, bool fusion, bool inserer);

// A digit leaf (taken from the digits of a number) as the integer it is
// worth; any other expression as it is. Digit leaves stand only inside
// numbers.
Alo* chiffreEnEntier(Alo* a);

struct ResultatEdition {
  Alo* expression = nullptr;
  Alo* curseur = nullptr;   // a position, or `rien`
  Alo* selection = nullptr; // a position, or `rien`
};

// The replacement with the replacement selected (`tout` or `rien` stands
// for the whole expression); after a deletion the cursor is given instead.
ResultatEdition remplacer(Alo* e, Alo* p, Alo* a, bool fusion);
// The replacement `a` carries a cursor marker: the result has that cursor
// and no selection.
ResultatEdition remplacerAvecCurseur(Alo* e, Alo* p, Alo* a, bool fusion);
// Deletes the part at `p`; gives the cursor where it stood.
ResultatEdition supprimerSousExp(Alo* e, Alo* p);
