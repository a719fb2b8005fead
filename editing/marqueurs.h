// Marker nodes that carry the cursor and the selection through a rebuild.
//
// A cursor marker is a `curseur` node whose operator information is the
// side (`devant`, `derriere`, `dedans`) and whose argument is the node next
// to which the cursor stands; a selection marker is a `selection` node whose
// information is `tout` (its whole argument is selected) or `partie` (a
// minus sign selected with part of its argument). Both copy the tree mark of
// the node they wrap. An expression holds at most one cursor marker and any
// number of selection markers, which together make one selection.
//
// Positions (see positions.h) never count markers: the operations below
// read and make positions of the expression the markers are taken out of.
#pragma once

#include "alo.h"

Alo* MarquerSelection(Alo* information, Alo* noeud);
Alo* MarquerCurseur(Alo* cote, Alo* noeud);
bool estMarqueurCurseur(Alo* x);
bool estMarqueurSelection(Alo* x);

// Wraps the node (or each argument of a multi-selection) at `p` in a
// selection marker `tout`.
Alo* SelectionnerEnPosition(Alo* p, Alo* e);
// Wraps the node at the cursor `p` in a cursor marker: the side is p's final
// mark, or, when p ends on a node, `dedans` for "?" and `derriere` otherwise.
Alo* PlacerCurseur(Alo* p, Alo* e);
// The position of e's cursor marker, or `rien`.
Alo* PositionCurseur(Alo* e);
// e without the cursor marker that `p` (its position) leads to: the
// marker's argument takes its place; `rien` leaves e unchanged.
Alo* RetirerCurseur(Alo* p, Alo* e);
// e without any cursor marker.
Alo* SansMarqueurCurseur(Alo* e);

struct SelectionExtraite {
  Alo* expression = nullptr;
  Alo* selection = nullptr; // a position, or `rien`
};
// e without its selection markers, and the one selection they make.
SelectionExtraite ExtraireSelection(Alo* e);

// A copy of the node with argument n replaced by x: same operator,
// operator information and tree mark.
Alo* RemplaceNthArg(Alo* e, int n, Alo* x);
// The node rebuilt with other arguments (same operator, information, mark).
Alo* Reconstruire(Alo* e, Alo* arguments);
