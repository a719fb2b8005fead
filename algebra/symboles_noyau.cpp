/*
 * Gives the kernel's global symbol pointers their values. The pointers, grouped by namespace,
 * start out null, and a private table pairs the address of each with the text of its symbol.
 * creerSymbolesNoyau walks that table and stores what symbole returns for the text, so code that
 * reads one of the pointers must run after that call. A new pointer needs a declaration in the
 * header, a definition here and a row in the table.
 */
#include "symboles_noyau.h"

namespace op {
// Static storage makes these null until the table is walked; an operator compared with one of them
// earlier would be compared with null.
Alo *chiffre, *bool_, *var, *TexteAlg, *marqueDebut, *parenthese, *accolade, *crochet;
Alo *plus, *moins, *multiplier, *multiplierImplicite, *plusImplicite, *Implicite, *diviser, *puissance, *racine,
    *nat, *Dec, *Dif, *egal, *inferieur, *superieur, *inferieurOuEgal, *superieurOuEgal, *different, *tilde, *et,
    *ou, *non, *etape, *fraction, *ouvrante, *fermante, *curseur, *selection, *OpErr, *donne;
} // namespace op

namespace champ {
// rationnelValeur is bound to the text "rationnel", as type::rationnel is, so here the identifier
// is not the symbol's name.
Alo *forme_2D, *forme_2D_absorption, *bloc, *bloc_sans_bord, *hcode, *ACalculer, *sommet, *echelles,
    *valeurs_abstraites, *hierarchie, *parenthesage, *metaSorteDe, *Abstrait, *bleu, *rationnelValeur;
Alo *facteurs, *FacteursCommuns, *FacteursPartiels;
} // namespace champ

namespace type {
Alo *ListeValeurGen, *ValeurGen, *erreur, *NumOuBool, *numerique, *reel, *rationnel, *decimal, *entier, *naturel,
    *unchiffre, *booleen, *textuel, *raisonnement, *quelconque, *multiVar;
} // namespace type

namespace {
struct Nom {
  // Address of the global pointer itself, not of a symbol: the pointers are still null when the
  // table is built, and the loop writes through this address.
  Alo** cible;
  const char* nom;
};

// symbole receives the text, not the identifier, and the two can differ: op::tilde goes with "~".
// A pointer left out of the table still compiles but stays null.
const Nom noms[] = {
    {&op::chiffre, "chiffre"},
    {&op::bool_, "bool"},
    {&op::var, "var"},
    {&op::TexteAlg, "TexteAlg"},
    {&op::marqueDebut, "marqueDebut"},
    {&op::parenthese, "parenthese"},
    {&op::accolade, "accolade"},
    {&op::crochet, "crochet"},
    {&op::plus, "plus"},
    {&op::moins, "moins"},
    {&op::multiplier, "multiplier"},
    {&op::multiplierImplicite, "multiplierImplicite"},
    {&op::plusImplicite, "plusImplicite"},
    {&op::Implicite, "Implicite"},
    {&op::diviser, "diviser"},
    {&op::puissance, "puissance"},
    {&op::racine, "racine"},
    {&op::nat, "nat"},
    {&op::Dec, "Dec"},
    {&op::Dif, "Dif"},
    {&op::egal, "egal"},
    {&op::inferieur, "inferieur"},
    {&op::superieur, "superieur"},
    {&op::inferieurOuEgal, "inferieurOuEgal"},
    {&op::superieurOuEgal, "superieurOuEgal"},
    {&op::different, "different"},
    {&op::tilde, "~"},
    {&op::et, "et"},
    {&op::ou, "ou"},
    {&op::non, "non"},
    {&op::etape, "etape"},
    {&op::fraction, "fraction"},
    {&op::ouvrante, "ouvrante"},
    {&op::fermante, "fermante"},
    {&op::curseur, "curseur"},
    {&op::selection, "selection"},
    {&op::OpErr, "OpErr"},
    {&op::donne, "donne"},
    {&champ::forme_2D, "forme_2D"},
    {&champ::forme_2D_absorption, "forme_2D_absorption"},
    {&champ::bloc, "bloc"},
    {&champ::bloc_sans_bord, "bloc_sans_bord"},
    {&champ::hcode, "hcode"},
    {&champ::ACalculer, "ACalculer"},
    {&champ::sommet, "sommet"},
    {&champ::echelles, "echelles"},
    {&champ::valeurs_abstraites, "valeurs_abstraites"},
    {&champ::hierarchie, "hierarchie"},
    {&champ::parenthesage, "parenthesage"},
    {&champ::metaSorteDe, "metaSorteDe"},
    {&champ::Abstrait, "Abstrait"},
    {&champ::bleu, "bleu"},
    {&champ::rationnelValeur, "rationnel"},
    {&champ::facteurs, "facteurs"},
    {&champ::FacteursCommuns, "FacteursCommuns"},
    {&champ::FacteursPartiels, "FacteursPartiels"},
    {&type::ListeValeurGen, "ListeValeurGen"},
    {&type::ValeurGen, "ValeurGen"},
    {&type::erreur, "erreur"},
    {&type::NumOuBool, "NumOuBool"},
    {&type::numerique, "numerique"},
    {&type::reel, "reel"},
    {&type::rationnel, "rationnel"},
    {&type::decimal, "decimal"},
    {&type::entier, "entier"},
    {&type::naturel, "naturel"},
    {&type::unchiffre, "unchiffre"},
    {&type::booleen, "booleen"},
    {&type::textuel, "textuel"},
    {&type::raisonnement, "raisonnement"},
    {&type::quelconque, "quelconque"},
    {&type::multiVar, "multiVar"},
};
} // namespace

// For the row of op::plus, *n.cible is the variable op::plus, which receives symbole("plus").
void creerSymbolesNoyau() {
  for (const Nom& n : noms) *n.cible = symbole(n.nom);
}
