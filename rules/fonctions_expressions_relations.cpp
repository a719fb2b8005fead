// Combinations of relations over one variable (x<2 et x>-1, non(x=3)...):
// whether an expression is one, its complexity, and its canonical form
// written from its solution set with the constants it was written with.
#include <cmath>
#include <vector>

#include "equivalence.h"
#include "erreurs.h"
#include "expression.h"
#include "fonctions_expressions.h"
#include "intervalles.h"
#include "liste.h"
#include "nombres.h"
#include "objet.h"
#include "symboles_noyau.h"
#include "symboles_predefinis.h"
#include "valeurs.h"

namespace {

constexpr const char* nomCanonique = "CombinaisonCanoniqueRelationVarCteMonoVar";
// How close a numeric bound must be to a written constant to be taken for it.
constexpr long double ecartExact = 1e-10L;

bool estConstanteBooleenne(Alo* x) { return x == expVrai() || x == expFaux(); }
bool estConnecteur(Alo* o) { return o == op::et || o == op::ou || o == op::non; }
bool estRelation(Alo* x) {
  return estNoeud(x) && !estFeuille(x) && operateurA(x->Operateur(), sym::relationnel);
}
bool estVariableSeule(Alo* x) { return estNoeud(x) && x->Operateur() == op::var; }

// The complexity, or -1 when x is no such combination.
long complexite(Alo* x) {
  x = SansEnveloppes(x);
  // Refuses several variables over the whole expression, which is why the relations below need not
  // check that they share the same one: x<1 et y<2 stops here.
  if (!estExpr(x) || x->Variable() == type::multiVar) return -1;
  // Constants cost 0 and each relation 1, so x<2 et x>-1 gives 1+1 = 2 and non(x=3) gives 1.
  if (estConstanteBooleenne(x)) return 0;
  if (estRelation(x) && NbArgs(x) == 2) {
    Alo* a = Argument(x, 0);
    Alo* b = Argument(x, 1);
    // The variable may stand on either side, but must be alone there: 2x<4 is refused. A relation
    // between two constants is accepted as well.
    bool varCte = (estVariableSeule(a) && sansVariable(b)) || (estVariableSeule(b) && sansVariable(a));
    return varCte || (sansVariable(a) && sansVariable(b)) ? 1 : -1;
  }
  if (estNoeud(x) && !estFeuille(x) && estConnecteur(x->Operateur())) {
    long n = 0;
    for (Alo* c = x->Arguments(); estListe(c); c = reste(c)) {
      long k = complexite(tete(c));
      // One unsuitable operand disqualifies the whole combination.
      if (k < 0) return -1;
      n += k;
    }
    return n;
  }
  return -1;
}

// Gathers the sides without a variable from the relations under et, ou and non. Repeats are kept,
// which does no harm since the list is only searched for the nearest value.
void constantes(Alo* x, std::vector<Alo*>& l) {
  x = SansEnveloppes(x);
  if (estRelation(x)) {
    for (int i = NbArgs(x) - 1; i >= 0; --i)
      if (sansVariable(Argument(x, i))) l.push_back(Argument(x, i));
  } else if (estNoeud(x) && !estFeuille(x) && estConnecteur(x->Operateur())) {
    for (Alo* c = x->Arguments(); estListe(c); c = reste(c)) constantes(tete(c), l);
  }
}

Alo* relation(Alo* o, Alo* a, Alo* b) { return CreerExpression(o, nullptr, liste2(a, b)); }

// Holds the expression, its variable and the constants written in it. calculer must fill lconst
// before intervalle or constanteDe is used, since both draw the bounds from it.
struct Canonique {
  Alo* x;
  Alo* v;
  std::vector<Alo*> lconst;

  // The solution set has numeric bounds; this finds the constant they came from, so that a bound
  // near 0.3333 is written back as the 1/3 of the source rather than as a decimal.
  Alo* constanteDe(const Borne& b) {
    Alo* meilleure = nullptr;
    long double ecart = 0;
    for (Alo* c : lconst) {
      long double d = std::fabs(c->ValNumReelle() - b.valeur);
      if (meilleure == nullptr || d < ecart) {
        meilleure = c;
        ecart = d;
      }
    }
    // With no constant within the tolerance, the fault lists the constants both as written and as
    // decimals.
    if (meilleure == nullptr || ecart >= ecartExact) {
      std::string texte = "valeur exacte non trouvée pour " + versTexte(decimal(b.valeur)) + "\r lconst=";
      ListeEnFin l, approx;
      for (Alo* c : lconst) {
        l.ajouter(c);
        approx.ajouter(decimal(c->ValNumReelle()));
      }
      erreur(texte + versTexte(l.debut()) + "\r lconstApprox=" + versTexte(approx.debut()));
    }
    return meilleure;
  }

  Alo* intervalle(const Intervalle& i) {
    // An infinite side has no constant to look up, so only the other bound is written. The
    // interval infinite on both sides must not reach this point; calculer handles it first.
    if (i.bas.infini < 0)
      return relation(i.haut.inclus ? op::inferieurOuEgal : op::inferieur, v, constanteDe(i.haut));
    if (i.haut.infini > 0)
      return relation(i.bas.inclus ? op::superieurOuEgal : op::superieur, v, constanteDe(i.bas));
    Alo* a = constanteDe(i.bas);
    Alo* b = constanteDe(i.haut);
    // A closed interval reduced to one point is an equality: [3, 3] gives x=3.
    if (i.bas.inclus && i.haut.inclus && a == b) return relation(op::egal, v, a);
    return CreerExpression(op::et, nullptr,
                           liste2(relation(i.bas.inclus ? op::superieurOuEgal : op::superieur, v, a),
                                  relation(i.haut.inclus ? op::inferieurOuEgal : op::inferieur, v, b)));
  }

  // Goes from the solution set back to relations, special shapes first. For non(x=3), lconst holds
  // 3, the set is two open half-lines meeting at 3, and the result is x≠3.
  Alo* calculer() {
    constantes(x, lconst);
    Ensemble S;
    if (!depuisValeur(SolutionUIntervalle(x), S))
      erreurAvecValeur(std::string(nomCanonique) + ", pas d'ensemble de solutions", x);
    // The empty set and the whole line have no bound to write, so they become the false and true
    // constants before any lookup.
    if (S.empty()) return expFaux();
    if (S.size() == 1 && S[0].bas.infini < 0 && S[0].haut.infini > 0) return expVrai();
    // Two open half-lines are a single hole only if both bounds lead to the same constant;
    // otherwise, as for x<1 ou x>2, the general case below writes the union.
    if (S.size() == 2 && S[0].bas.infini < 0 && S[1].haut.infini > 0 && !S[0].haut.inclus &&
        !S[1].bas.inclus) {
      Alo* c = constanteDe(S[0].haut);
      if (c == constanteDe(S[1].bas)) return relation(op::different, v, c);
    }
    ListeEnFin termes;
    for (const Intervalle& i : S) termes.ajouter(intervalle(i));
    // A single interval is returned without an `ou` around it.
    if (reste(termes.debut()) == nullptr) return tete(termes.debut());
    return CreerExpression(op::ou, nullptr, termes.debut());
  }
};

} // namespace

Alo* fonctionComplexiteCombinaisonRelationVarCteMonoVar(Alo* a) {
  long k = complexite(expressionOuPremier(a));
  // The internal -1 becomes the error expression, so callers never see a negative complexity.
  return k < 0 ? expErreur() : entier(static_cast<int32_t>(k));
}

Alo* fonctionEstCombinaisonRelationVarCteMonoVar(Alo* a) {
  return verite(complexite(expressionOuPremier(a)) >= 0);
}

Alo* fonctionCombinaisonCanoniqueRelationVarCteMonoVar(Alo* a) {
  Alo* x = expressionOuPremier(a);
  if (!estExpr(x)) erreurAvecValeur(std::string(nomCanonique) + ", n'est pas une expression", x);
  Alo* champ = symbole("CombCanoRelVarCteMonoVar");
  Alo* v = nullptr;
  // A form already computed is returned at once; the property is read and written only on nodes,
  // as an integer cannot hold one.
  if (estNoeud(x) && proprietePresente(x, champ, v)) return v;
  if (x->Variable() == type::multiVar) erreurAvecValeur(std::string(nomCanonique) + ", n'est pas monovar", x);
  Alo* r = Canonique{x, x->Variable(), {}}.calculer();
  if (estNoeud(x)) put_prop(x, r, champ);
  return r;
}
