// Positions: places inside an expression, as ordinary lists of the store.
//
//   rien              no position at all (nothing selected)
//   ()                the expression itself
//   (i j ...)         argument i (0-based), then its argument j, ...
// and, as the last element only:
//   devant, derriere  the point just before / just after the node reached
//   dedans            inside the placeholder "?"
//   operateur         the sign of the `moins` node reached
//   (m i1 ... ik)     arguments i1 < ... < ik of the node reached, 2 <= k and
//                     fewer than all; consecutive in a `nat` number
//   (m operateur X)   the sign of the `moins` node reached with the part X of
//                     its argument (X a non-empty position from that node)
//
// Arguments are those of the expression interface (`NbArgs`, `Argument`):
// an integer has its digits as arguments and a negative one its absolute
// value, so positions reach inside numbers. Positions are always relative to
// the expression they are given with; no operation changes its arguments.
//
// Relations between positions are the symbols `egal`, `contenu`, `contient`,
// `disjoint` and `chevauche` (of the first position with respect to the
// second); the error value is `valeurErreur()`.
#pragma once

#include <vector>

#include "alo.h"

// ------------------------------------------------------------ the format

bool estMarqueDeCote(Alo* x);   // `devant`, `derriere` or `dedans`
bool estMultiSelection(Alo* x); // a list (m ...)
bool estFormeOperateur(Alo* x); // a list (m operateur X)

// Validity of a position for `e` (an expression whose operator is `curseur`
// stands for its argument). `rien` and () are valid; invalid positions give
// false, never an error.
bool est_position_normale(Alo* p, Alo* e);
// Validity of a list of steps from `e`; () is valid.
bool est_pos_liste(Alo* l, Alo* e);
// Validity of a multi-selection (m ...) in the node `e`.
bool est_Mpos_liste(Alo* m, Alo* e);

// The sub-expression at `p`: the node reached (a final side mark or
// `operateur` is ignored); for (m i1 ... ik) a new node of the same operator
// and tree mark with those arguments; for (m operateur X) a new `moins` of
// the sub-expression at X. The error expression for `rien` and for an
// invalid position.
Alo* ExpressionEnPosition(Alo* p, Alo* e);

// ------------------------------------------------- combining positions

// The smallest position enclosing both p and q in e. `rien` stands for no
// position (the other one is the answer); () when only the whole expression
// encloses both. In a node whose result type is `raisonnement` (steps,
// rewritings), positions in two different arguments give p. In contiguous
// mode a multi-selection covers every argument between its ends; otherwise
// it names the two ends only. A `nat` number is always contiguous. `rien`
// when the positions have no meaning together.
Alo* pppe(Alo* p, Alo* q, Alo* e);
Alo* pppeConnexe(Alo* p, Alo* q, Alo* e);
Alo* pppeGen(Alo* p, Alo* q, Alo* e, bool connexe);
// The pieces of `pppeGen` in a `moins` node e: the sign with the position r
// (from e); the integer-headed q with the multi-selection M; two
// multi-selections.
Alo* pppe_operateur_m(Alo* r, Alo* e, bool connexe);
Alo* pppe_1_m(Alo* q, Alo* m, Alo* e, bool connexe);
Alo* pppe_m_m(Alo* m1, Alo* m2, Alo* e, bool connexe);

// What is left of p once q is taken away: p when they do not meet, `rien`
// when nothing is left. A multi-selection loses the whole run of
// consecutive indices that q meets.
Alo* subposition(Alo* p, Alo* q);

// The relation of p to q, two positions of one expression: `egal`,
// `contenu` (p inside q), `contient`, `disjoint`, `chevauche`; the error
// value for `rien` against a position and for positions that do not compare.
Alo* comparePositions(Alo* p, Alo* q);

// ----------------------------------------------------------- selections

// The cursor at the left end of the selection s (side `gauche`) or at its
// right end (any other side). Raises "PositionDeBoutDeSelection, position
// incorrecte : " + s when s is not a selection.
Alo* PositionDeBoutDeSelection(Alo* e, Alo* s, Alo* cote);

enum class CoupeDansNombre {
  chiffreSeul, // a selection inside a one-digit integer becomes the integer
  toutEntier,  // a selection among an integer's digits becomes the integer
};
// Cuts a selection that goes into a number: when the node holding p's last
// step is a one-digit integer (0..9) — or, in the form `toutEntier` used by
// tree representation, any integer — p loses its last step. Cursors and
// signs are left as they are. Raises "CorrigerSelection" when the path goes
// on beyond the digits of a number.
Alo* CorrigerSelection(Alo* p, Alo* e, CoupeDansNombre forme = CoupeDansNombre::chiffreSeul);

// A selected minus sign (steps then `operateur`) becomes a selection that
// can be acted on: the sign with the first factor when its argument is a
// product, else the whole `moins` node. Other positions are returned as they
// are. Raises "CurseurPasMoinsSeul, operateur <> moins" when the node
// reached is not a `moins`.
Alo* CurseurPasMoinsSeul(Alo* p, Alo* e);

// ------------------------------------------------------------- cursors

// Whether the point just before (after) a node of operator `op` (or of the
// expression `op`) is the point just before its first (after its last)
// argument: not for a prefix (postfix) or bracketing operator, nor for a
// block that does not absorb its left (right) neighbour.
bool AccepteDevant(Alo* op);
bool AccepteDerriere(Alo* op);

// The innermost cursor equivalent to p: a cursor `devant` goes down through
// first arguments, `derriere` through last arguments, while the nodes
// accept it; one that ends on "?" becomes `dedans` it. A cursor (steps
// operateur devant) is the point before the `moins` node; (steps operateur
// derriere), just after the sign, is the point before its argument.
Alo* DescendreCurseur(Alo* p, Alo* e);
// The outermost equivalent cursor: up to the highest node of which it is the
// leftmost (rightmost) point; a cursor on "?" becomes `dedans` it.
Alo* RemonterCurseur(Alo* p, Alo* e);
// The equivalent cursor on the other side of an implicit product sign or
// between two digits: (... i devant) gives (... i-1 derriere) and
// (... i derriere) gives (... i+1 devant); `rien` when there is none.
Alo* PositionVoisine(Alo* p, Alo* e);

// Whether p lies inside a number: some node p reads a step in (other than
// the sign of a negative integer) is an integer, a `nat` number or a `Dec`
// number. A cursor is first moved up (`RemonterCurseur`).
bool DansNombre(Alo* p, Alo* e);

// --------------------------------------------------------- other queries

struct PositionDecomposee {
  std::vector<Alo*> ancetres; // the node each integer step is read in, from e down
  std::vector<int> indices;   // the integer steps
  Alo* noeud = nullptr;       // the node the integer steps lead to
  Alo* marque = nullptr; // the final side mark, `operateur` or multi-selection; null when p ends on a node
};
// Raises "DecomposerPosition, position incorrecte : " + p when p is not a
// list of steps that exist in e.
PositionDecomposee DecomposerPosition(Alo* p, Alo* e);

// Where e1 and e2 differ: `rien` when they do not, () when they differ as a
// whole, else the path to the one argument that differs and the difference
// inside it (a whole term of a sum that differs counts as the whole sum).
Alo* PositionDifference(Alo* e1, Alo* e2);
// Where the node object x (compared by identity) first sits in e, arguments
// searched in order and depth first: () for e itself, `rien` when absent.
Alo* PositionDe(Alo* x, Alo* e);
// (0 0 ... 0) down to e's first leaf; () for a leaf.
Alo* PositionPremiereFeuille(Alo* e);
