// Cursor moves: through the linear text of the step (left, right, start,
// end, fields) and through the structure (up and down between numerator
// and denominator, the equations of a system, into and out of an exponent).
// The expression is not changed; each gives the new cursor (a position of
// e), or `rien` when it does not move.
#pragma once

#include "alo.h"

enum class Deplacement { gauche, droite, debut, fin, champPrecedent, champSuivant };

Alo* deplacerDansTexte(Alo* e, Alo* curseur, Deplacement d);
// `haut` true for up.
Alo* traiteCurseurHautBas(Alo* e, Alo* curseur, bool haut);

// The expression with the `multiplier` node that held `ancienCurseur` (the
// cursor moved up first) made again from its arguments, or e itself when
// that gives the same node, when there is none, or when `curseur` (a cursor
// of e) would not be a position of the result.
Alo* RecreerProduitDuCurseur(Alo* e, Alo* ancienCurseur, Alo* curseur);
