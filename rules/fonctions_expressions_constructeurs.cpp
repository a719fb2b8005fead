// Builders of expressions: prefix form, ordered binary nodes, factoring
// out, substitution, distribution over lists.
#include <vector>

#include "erreurs.h"
#include "expression.h"
#include "fonctions_expressions.h"
#include "liste.h"
#include "numerique.h"
#include "objet.h"
#include "operateurs.h"
#include "polynomes.h"
#include "symboles_noyau.h"
#include "symboles_predefinis.h"
#include "valeurs.h"

namespace {

// Accepts three operators besides those of operateursDefinis(). Testing for a symbol first lets
// callers pass whatever stands at the head of a form.
bool estOperateurConnu(Alo* o) {
  if (!estSymbole(o)) return false;
  for (Alo* x : operateursDefinis())
    if (x == o) return true;
  return o == op::parenthese || o == op::var || o == op::nat;
}

Alo* operateurVerifie(Alo* o, const char* operation) {
  if (!estOperateurConnu(o)) erreurAvecValeur(std::string(operation) + ", n'est pas un opérateur", o);
  return o;
}

// Works from the inside out: in (o a (o b c)) the inner node is built before it becomes an
// argument of the outer one. An element that is not a list must already be an expression; an empty
// list is none and raises the fault.
Alo* enPrefixe(Alo* l) {
  if (!estListe(l)) {
    if (!estExpr(l)) erreurAvecValeur("Expression, n'est pas une expression", l);
    return l;
  }
  Alo* o = operateurVerifie(tete(l), "Expression");
  ListeEnFin args;
  for (Alo* c = reste(l); estListe(c); c = reste(c)) args.ajouter(enPrefixe(tete(c)));
  return CreerExpression(o, nullptr, args.debut());
}

// o(a, b): the arguments of a and b of operator o spliced when o is
// associative, those without a variable first when it is commutative.
Alo* combiner(Alo* o, Alo* a, Alo* b) {
  // Answers with the error expression instead of raising, which is how distribuer learns that it
  // must stop.
  if (!estExpr(a) || !estExpr(b)) return expErreur();
  std::vector<Alo*> args;
  // With + associative and commutative, combining x+1 and y first splices to x, 1, y, then
  // reorders to 1, x, y. Only one level is opened, and only for arguments whose operator is o
  // itself.
  for (Alo* x : {a, b}) {
    if (operateurA(o, sym::associatif) && aOperateur(x, o))
      for (Alo* c = x->Arguments(); estListe(c); c = reste(c)) args.push_back(tete(c));
    else
      args.push_back(x);
  }
  if (operateurA(o, sym::commutatif)) {
    std::vector<Alo*> ordonnes;
    // Two passes over args, the first keeping those without a variable and the second the others,
    // so that the order inside each group is preserved.
    for (bool avecVariable : {false, true})
      for (Alo* x : args)
        if (sansVariable(x) != avecVariable) ordonnes.push_back(x);
    args = ordonnes;
  }
  return CreerExpression(o, nullptr, versListe(args));
}

// The list of the combinations, or the error expression as soon as one is.
template <class Combiner> Alo* distribuer(Alo* l, Combiner combinaison) {
  ListeEnFin r;
  Alo* erreurExp = expErreur();
  for (Alo* c = l; estListe(c); c = reste(c)) {
    Alo* x = combinaison(tete(c));
    // The error expression is recognised by address; one failure discards the results gathered so
    // far. An empty list l simply gives an empty list.
    if (x == erreurExp) return erreurExp;
    r.ajouter(x);
  }
  return r.debut();
}

// The match is by address and b is not searched again, so replacing x by x+1 ends. Nodes above the
// leaves are rebuilt with no OperInfos even when nothing in them matched.
Alo* substituer(Alo* u, Alo* a, Alo* b) {
  if (u == a) return b;
  if (!estNoeud(u) || estFeuille(u)) return u;
  ListeEnFin args;
  for (Alo* c = u->Arguments(); estListe(c); c = reste(c)) args.ajouter(substituer(tete(c), a, b));
  return CreerExpression(u->Operateur(), nullptr, args.debut());
}

} // namespace

Alo* fonctionExpression(Alo* a) {
  // Both call forms are accepted: a single argument that is a list is taken as the prefix form,
  // otherwise the arguments themselves are that form.
  Alo* l = estListe(tete(a)) && reste(a) == nullptr ? tete(a) : a;
  return enPrefixe(l);
}

Alo* fonctionExpressBinSelonCetOrdre(Alo* a) {
  Alo* forme = tete(a);
  Alo* ordre = second(a);
  if (!estListe(forme) || longueur(forme) != 3 || !estListe(ordre))
    erreurAvecValeur("ExpressBinSelonCetOrdre, arguments incorrects", a);
  Alo* o = operateurVerifie(tete(forme), "ExpressBinSelonCetOrdre");
  if (AriteDe(o) != 2 && AriteDe(o) != 99)
    erreurAvecValeur("ExpressBinSelonCetOrdre, n'est pas un opérateur binaire", o);
  Alo* x = second(forme);
  Alo* y = troisieme(forme);
  if (!estExpr(x) || !estExpr(y)) erreurAvecValeur("ExpressBinSelonCetOrdre, n'est pas une expression", a);
  // `ordre` holds two keys, and only their comparison counts: with form (o x y) and keys (p q) the
  // result is o(x, y) if inf(p, q) holds, o(y, x) otherwise.
  Alo* args = inf(tete(ordre), second(ordre)) ? liste2(x, y) : liste2(y, x);
  return CreerExpression(o, nullptr, args);
}

// Sorts the terms into those that have f as a factor and the rest. For f = a in a*x+a*y+z the
// cofactors are x and y, the rest is z, and the result is built as a*(x+y)+z.
Alo* fonctionFactoriseDansSomme(Alo* a) {
  Alo* f = tete(a);
  Alo* e = second(a);
  Alo* erreurExp = expErreur();
  if (!estExpr(f) || !aOperateur(e, op::plus)) return erreurExp;
  ListeEnFin cofacteurs, autres;
  int avec = 0, sans = 0;
  for (Alo* c = e->Arguments(); estListe(c); c = reste(c)) {
    Alo* k = CoFacteur(tete(c), f);
    // CoFacteur signals with the error expression that f is not a factor of the term; that term is
    // then kept unchanged.
    if (k == erreurExp) {
      autres.ajouter(tete(c));
      ++sans;
    } else {
      cofacteurs.ajouter(k);
      ++avec;
    }
  }
  // One term alone has nothing in common with another, so at least two must contain f.
  if (avec < 2) return erreurExp;
  Alo* F = EnProduit(liste2(f, EnSomme(cofacteurs.debut())));
  if (sans == 0) return F;
  // The factored product goes in front of the remaining terms, wherever its terms stood in the
  // sum.
  return EnSomme(cons(F, autres.debut()));
}

Alo* fonctionSubstituerExp(Alo* a) {
  Alo* u = tete(a);
  if (!estExpr(u)) erreurAvecValeur("SubstituerExp, n'est pas une expression", u);
  return substituer(u, second(a), troisieme(a));
}

// The fixed operand stays on the left: x over (a b) gives o(x, a) and o(x, b).
Alo* fonctionDistribuerGaucheSurListe(Alo* a) {
  Alo* o = operateurVerifie(tete(a), "distribuerGaucheSurListe");
  Alo* x = second(a);
  return distribuer(troisieme(a), [&](Alo* e) { return combiner(o, x, e); });
}

// The arguments come in the written order, so here the list is second and the fixed operand third.
Alo* fonctionDistribuerDroiteSurListe(Alo* a) {
  Alo* o = operateurVerifie(tete(a), "distribuerDroiteSurListe");
  Alo* x = troisieme(a);
  return distribuer(second(a), [&](Alo* e) { return combiner(o, e, x); });
}

// The result is one flat list, with the first list varying slowest: (a b) over (c d) gives o(a,
// c), o(a, d), o(b, c), o(b, d).
Alo* fonctionDistribuerListeSurListe(Alo* a) {
  Alo* o = operateurVerifie(tete(a), "distribuerListeSurListe");
  Alo* l2 = troisieme(a);
  ListeEnFin r;
  Alo* erreurExp = expErreur();
  for (Alo* c = second(a); estListe(c); c = reste(c)) {
    Alo* x = tete(c);
    Alo* partie = distribuer(l2, [&](Alo* e) { return combiner(o, x, e); });
    // Must come before ajouterTous, because on failure `partie` is an expression and not a list of
    // results.
    if (partie == erreurExp) return erreurExp;
    r.ajouterTous(partie);
  }
  return r.debut();
}

Alo* fonctionAppliquerUnaireSurListe(Alo* a) {
  Alo* o = operateurVerifie(tete(a), "appliquerUnaireSurListe");
  // An element that is not an expression turns into the error expression, which makes distribuer
  // abandon the whole list.
  return distribuer(
      second(a), [&](Alo* e) { return estExpr(e) ? CreerExpression(o, nullptr, liste1(e)) : expErreur(); });
}
