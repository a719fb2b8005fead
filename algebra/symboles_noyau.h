// The symbols the kernel refers to directly: operator names, descriptor
// fields and values of the type hierarchy. Made at start-up, before the
// operator table is read; the same symbols as the predefined ones where the
// names coincide.
#pragma once

#include "symbole.h"

namespace op {
// operators made by the kernel
extern Alo *chiffre, *bool_, *var, *TexteAlg, *marqueDebut, *parenthese, *accolade, *crochet;
// operators the operator table must define
extern Alo *plus, *moins, *multiplier, *multiplierImplicite, *plusImplicite, *Implicite, *diviser, *puissance,
    *racine, *nat, *Dec, *Dif, *egal, *inferieur, *superieur, *inferieurOuEgal, *superieurOuEgal, *different,
    *tilde, *et, *ou, *non, *etape, *fraction, *ouvrante, *fermante, *curseur, *selection, *OpErr, *donne;
} // namespace op

namespace champ {
// descriptor fields that are not predefined symbols
extern Alo *forme_2D, *forme_2D_absorption, *bloc, *bloc_sans_bord, *hcode, *ACalculer, *sommet, *echelles,
    *valeurs_abstraites, *hierarchie, *parenthesage, *metaSorteDe, *Abstrait, *bleu, *rationnelValeur;
// cached factor lists of expressions
extern Alo *facteurs, *FacteursCommuns, *FacteursPartiels;
} // namespace champ

namespace type {
// values of the hierarchy of value types
extern Alo *ListeValeurGen, *ValeurGen, *erreur, *NumOuBool, *numerique, *reel, *rationnel, *decimal, *entier,
    *naturel, *unchiffre, *booleen, *textuel, *raisonnement, *quelconque, *multiVar;
} // namespace type

void creerSymbolesNoyau();
