/*
 * Joins a new operand to an expression at the cursor, choosing the operator from an ordered list
 * of candidates. InsererOperateur prepares the operand, takes a raised and a lowered form of the
 * cursor and builds the first candidate. insererSurCurs follows the cursor down until the operator
 * fits, leaves joining beside a node to insererAVoisin, and rebuilds the parents on its way back.
 * The operand carries selection marks meanwhile, from which the final selection is extracted. The
 * candidates and what was built from them stay in one file-level memory, so that another
 * alternative can be offered later.
 */
#include "insertion.h"

#include <algorithm>

#include "expression.h"
#include "interne_positions.h"
#include "liste.h"
#include "marqueurs.h"
#include "nombres.h"
#include "objet.h"
#include "operateurs.h"
#include "positions.h"
#include "symboles_noyau.h"
#include "symboles_predefinis.h"

namespace {

bool estOp(Alo* x, Alo* o) { return estExpression(x) && !estFeuille(x) && x->Operateur() == o; }
// A natural integer counts as n-ary here although it has no argument list to open, so code that
// needs a real node excludes integers separately.
bool estNaire(Alo* e) { return estEntier(e) ? valeurEntiere(e) >= 0 : estNoeud(e) && noeud(e)->classe() == 3; }
bool estNombreNaturel(Alo* x) {
  return (estEntier(x) && valeurEntiere(x) >= 0) || estOp(x, op::nat) ||
         (estNoeud(x) && estFeuille(x) && x->Operateur() == op::chiffre);
}
bool relationnel(Alo* o) { return get_prop(o, sym::relationnel) == sym::vrai; }
bool commutatif(Alo* o) { return get_prop(o, sym::commutatif) == sym::vrai; }
bool booleen(Alo* x) {
  Alo* t = estExpression(x) ? x->TypeValeur() : nullptr;
  return t != nullptr && EstSousType(t, type::booleen);
}
Alo* selectionne(Alo* a, bool marquer) { return marquer ? MarquerSelection(sym::tout, a) : a; }
Alo* cree(Alo* o, std::vector<Alo*> args) { return CreerExpression(o, nullptr, versListe(args), false); }

// Collects the leading indices and stops at the first element that is not one: (1 0 derriere)
// gives 1, 0.
std::vector<Alo*> indicesDe(Alo* p) {
  std::vector<Alo*> r;
  for (Alo* l = p; estListe(l) && l != nullptr && estIndice(tete(l)); l = reste(l)) r.push_back(tete(l));
  return r;
}
// A position without a side mark, the empty one included, counts as "after".
Alo* coteDe(Alo* p) {
  Alo* f = estListe(p) && p != nullptr ? dernierElement(p) : nullptr;
  return estMarqueDeCote(f) ? f : sym::derriere;
}

// e's arguments [debut, fin) as one operand: itself when single, else a
// node of e's operator.
Alo* partie(Alo* e, int debut, int fin) {
  // Expects debut < fin. For a node of arguments x, y, z the range [1, 3) gives a node of y and z
  // with the same operator and tree mark, while [0, 1) gives x itself.
  std::vector<Alo*> args = versVecteur(e->Arguments());
  std::vector<Alo*> morceau(args.begin() + debut, args.begin() + fin);
  if (morceau.size() == 1) return morceau[0];
  return CreerExpression(e->Operateur(), nullptr, versListe(morceau), e->Dev());
}

Alo* insererAVoisin(Alo* e, Alo* cote, Alo* o, bool marquer, bool fusion, Alo* parent, Alo* a) {
  bool devant = cote == sym::devant;
  bool aMoins = estOp(a, op::moins) && !estEntier(a);
  if (o == op::plus && aMoins && !devant) return cree(op::plus, {e, selectionne(a, marquer)});
  if (o == op::multiplier && aMoins && devant) {
    // the minus moves out: -(a e)
    Alo* x = Argument(a, 0);
    // For -(x y) placed before z the result is -(x y z). The factors are marked one by one, and
    // the outer minus is marked as partly selected because z was there before.
    std::vector<Alo*> facteurs;
    if (estOp(x, op::multiplier))
      for (Alo* f : versVecteur(x->Arguments())) facteurs.push_back(selectionne(f, marquer));
    else
      facteurs.push_back(selectionne(x, marquer));
    facteurs.push_back(e);
    Alo* moins = CreerExpression(op::moins, nullptr, liste1(cree(op::multiplier, facteurs)), false);
    return marquer ? MarquerSelection(sym::partie, moins) : moins;
  }
  int prioriteParent = parent != nullptr ? PrioriteExterne(parent) : 0;
  // The operand can be opened and its arguments spread only if it is itself an n-ary node of `o`
  // and not a number.
  bool aFusionnable = estOp(a, o) && estNaire(a) && !estNombreNaturel(a);
  if (!aFusionnable || PrioriteDe(o) >= prioriteParent) {
    // Two natural numbers joined as digits skip the merge and are put together in a new node.
    bool chiffres = o == op::nat && estNombreNaturel(a) && estNombreNaturel(e);
    if (!chiffres && estOp(e, o) && estNaire(e) && PrioriteDe(o) >= PrioriteDe(e)) {
      int n = NbArgs(e);
      // The position names the outer end of `e`: with three arguments it is (0 devant) or (2
      // derriere).
      Alo* p = devant ? liste2(entier(0), sym::devant) : liste2(entier(n - 1), sym::derriere);
      return RempOuInsIciNaire(e, p, a, marquer, fusion, true);
    }
    return devant ? cree(o, {selectionne(a, marquer), e}) : cree(o, {e, selectionne(a, marquer)});
  }
  // The operand is opened so that no node of the same operator is nested in another: x+y placed
  // before e gives x+y+e, with x and y each marked as selected.
  std::vector<Alo*> args;
  for (Alo* f : versVecteur(a->Arguments())) args.push_back(selectionne(f, marquer));
  if (devant)
    args.push_back(e);
  else
    args.insert(args.begin(), e);
  return CreerExpression(o, nullptr, versListe(args), fusion ? a->Dev() : false);
}

} // namespace

Alo* insererSurCurs(Alo* e, Alo* pH, Alo* pB, bool marquer, bool fusion, Alo* parent, Alo* a, Alo* o) {
  if (!estListe(pH) || !estListe(pB)) return nullptr;
  int tailleH = longueur(pH);
  // A raised cursor of one or two elements stands beside this node or beside one of its arguments.
  // A longer one still has levels to descend.
  if (tailleH <= 2) {
    std::vector<Alo*> iB = indicesDe(pB);
    Alo* eo = estExpression(e) && !estFeuille(e) ? e->Operateur() : nullptr;
    // The operand fills the empty side of a relation, but is written next to the cursor, so the
    // relation is turned round to keep its meaning. If "<" commutes into ">", then "x < ?" with
    // the cursor on x and operand a becomes "a > x". Without a commuted form this case is passed
    // over.
    if (eo == o && relationnel(o) && !iB.empty() && NbArgs(e) == 2) {
      int k = indiceDe(iB[0]);
      Alo* r = commutatif(o) ? o : get_prop(o, sym::commute_en);
      if (r != nullptr && Argument(e, 1 - k) == expInterrogation()) {
        Alo* reste = Argument(e, k);
        return k == 1 ? cree(r, {reste, selectionne(a, marquer)}) : cree(r, {selectionne(a, marquer), Argument(e, 0)});
      }
    }
    // With the same n-ary operator the operand becomes one more argument. If the lowered cursor
    // has no index, its side selects the first or last place.
    if (eo == o && estNaire(e)) {
      Alo* p = pB;
      if (iB.empty()) p = coteDe(pB) == sym::devant ? liste2(entier(0), sym::devant) : liste2(entier(NbArgs(e) - 1), sym::derriere);
      return RempOuInsIciNaire(e, p, a, marquer, fusion, true);
    }
    bool plusProfond = tailleH == 2;
    Alo* ao = estExpression(a) && !estFeuille(a) ? a->Operateur() : nullptr;
    if (plusProfond || ao != o || PrioriteExterne(e) < PrioriteDe(o)) {
      if (estNaire(e) && eo != o && !estBloc(eo) && PrioriteExterne(e) >= PrioriteDe(o) && !estEntier(e)) {
        int n = NbArgs(e);
        int k = 0;
        // `k` is the number of arguments of `e` to the left of the cursor. In a product x y z with
        // the cursor (0 derriere), k = 1, and inserting a with a looser plus gives x + a + y z. At
        // k = 0 or k = 3 the product stays whole on one side.
        if (plusProfond && estIndice(tete(pH)))
          k = indiceDe(tete(pH)) + (second(pH) == sym::derriere ? 1 : 0);
        else
          k = coteDe(pH) == sym::derriere ? n : 0;
        Alo* x = selectionne(a, marquer);
        if (k <= 0) return cree(o, {x, e});
        if (k >= n) return cree(o, {e, x});
        return cree(o, {partie(e, 0, k), x, partie(e, k, n)});
      }
      if (!plusProfond && (iB.empty() || PrioriteExterne(e) >= PrioriteDe(o)))
        return insererAVoisin(e, coteDe(pB), o, marquer, fusion, parent, a);
    } else {
      return insererAVoisin(e, coteDe(pB), o, marquer, fusion, parent, a);
    }
  }
  Alo* t = tete(pB);
  // With no index left to follow, the operator fits nowhere on this path. Null travels up through
  // the recursion and nothing is rebuilt.
  if (!estIndice(t)) return nullptr;
  int i = indiceDe(t);
  Alo* arg = Argument(e, i);
  if (arg == nullptr) return nullptr;
  // Both cursor forms shorten together while the raised one has indices. Once only its side mark
  // is left, that mark is kept for the deeper nodes.
  Alo* suiteH = estIndice(tete(pH)) ? reste(pH) : pH;
  // `e` is passed as the parent, so its priority can decide whether the operand is opened one
  // level down.
  Alo* r = insererSurCurs(arg, suiteH, reste(pB), marquer, fusion, e, a, o);
  return r == nullptr ? nullptr : RemplaceNthArg(e, i, r);
}

namespace {

MemoireAlternatives memoire;

// Whether the path of p passes an operator of the given kind.
bool cheminPasse(Alo* p, Alo* e, bool (*test)(Alo* o)) {
  // Tests the nodes above the position; the node standing at the position itself is not tested.
  Alo* n = e;
  for (Alo* l = p; estListe(l) && l != nullptr && estIndice(tete(l)); l = reste(l)) {
    if (estExpression(n) && !estFeuille(n) && test(n->Operateur())) return true;
    n = Argument(n, indiceDe(tete(l)));
  }
  return false;
}
bool estPlusOuRelation(Alo* o) { return o == op::plus || relationnel(o); }

// A relation on the path with a placeholder argument.
bool relationAvecTrou(Alo* p, Alo* e) {
  Alo* n = e;
  for (Alo* l = p; estListe(l) && l != nullptr && estIndice(tete(l)); l = reste(l)) {
    if (estExpression(n) && !estFeuille(n) && relationnel(n->Operateur()))
      for (Alo* x : versVecteur(n->Arguments()))
        if (x == expInterrogation()) return true;
    n = Argument(n, indiceDe(tete(l)));
  }
  return false;
}

// The order is the preference, since InsererOperateur tries the first entry. `ici` is the part at
// the lowered cursor, and digits are proposed only when both it and the operand are natural
// numbers.
std::vector<Alo*> candidats(Alo* e, Alo* pB, Alo* a, Alo* tape) {
  Alo* ici = ExpressionEnPosition(pB, e);
  bool aBool = estExpression(a) && descripteurDe(a->Operateur()).resultatBooleen;
  bool iciBool = booleen(ici);
  std::vector<Alo*> c;
  if (aBool && iciBool)
    c = {op::et, op::ou};
  else if (aBool || iciBool)
    c = {op::multiplier, op::plus, op::et, op::ou};
  else {
    bool nombres = estNombreNaturel(a) && estNombreNaturel(ici);
    // Below a sum or a relation addition comes first, elsewhere multiplication does. For 12 and 3
    // outside any sum or relation the list is nat, multiplier, plus.
    if (cheminPasse(pB, e, estPlusOuRelation)) {
      c = {op::plus, op::multiplier};
      if (nombres) c.push_back(op::nat);
    } else {
      c = {op::multiplier, op::plus};
      if (nombres) c.insert(c.begin(), op::nat);
    }
  }
  if (tape != nullptr) {
    auto it = std::find(c.begin(), c.end(), tape);
    // A typed relation goes to the end unless a relation on the path still has a hole to fill. Any
    // other typed operator moves to the front, its old entry erased first so that it does not
    // appear twice: plus, multiplier with a typed multiplier becomes multiplier, plus.
    if (relationnel(tape) && !relationAvecTrou(pB, e)) {
      if (it == c.end()) c.push_back(tape);
    } else {
      if (it != c.end()) c.erase(it);
      c.insert(c.begin(), tape);
    }
  }
  return c;
}

} // namespace

MemoireAlternatives& memoireAlternatives() { return memoire; }

ResultatEdition InsererOperateur(Alo* e, Alo* p, Alo* a, Alo* tape, Alo* precedent) {
  a = chiffreEnEntier(a);
  Alo* pH = RemonterCurseur(p, e);
  Alo* pB = DescendreCurseur(p, e);
  // Inside an empty place no operator is needed: the operand replaces it, and the memory of
  // alternatives is left as it was.
  if (estListe(pB) && pB != nullptr && dernierElement(pB) == sym::dedans)
    return remplacer(e, pB, a, false);
  std::vector<Alo*> c = candidats(e, pB, a, tape);
  std::vector<bool> construits(c.size(), false);
  // A success overwrites the operator in `c[k]` with the expression built from it, so `c` mixes
  // operators and expressions; `construits[k]` tells which one an entry holds.
  auto essayer = [&](size_t k) -> Alo* {
    Alo* r = insererSurCurs(e, pH, pB, true, false, nullptr, a, c[k]);
    if (r != nullptr) {
      c[k] = r;
      construits[k] = true;
    }
    return r;
  };
  Alo* r = essayer(0);
  if (r == nullptr) return {nullptr, sym::rien, sym::rien};
  SelectionExtraite s = ExtraireSelection(r);
  // When the first choice gives back the preceding expression, the next is tried: A, B, C becomes
  // B, C, A. Both vectors rotate together to keep flags and entries paired. If the second cannot
  // be built, the first result stands.
  if (s.expression == precedent && c.size() > 1) {
    std::rotate(c.begin(), c.begin() + 1, c.end());
    std::rotate(construits.begin(), construits.begin() + 1, construits.end());
    Alo* r2 = essayer(0);
    if (r2 != nullptr) s = ExtraireSelection(r2);
  }
  // The memory is emptied even for a single candidate, so alternatives of an earlier insertion
  // cannot be offered for this one.
  memoire = {};
  if (c.size() > 1) memoire = {true, e, pH, pB, c, construits, a, s.expression, s.selection};
  return {s.expression, sym::rien, s.selection};
}

Alo* OperateurCommunCommutable(Alo* e, Alo* p, Alo* q) {
  p = DescendreCurseur(p, e);
  std::vector<Alo*> ip = indicesDe(p), iq = indicesDe(q);
  size_t l = 0;
  while (l < ip.size() && l < iq.size() && ip[l] == iq[l]) ++l;
  // `p` must be a direct argument of the deepest common node, and `q` must lie in another
  // argument, at any depth. Paths (0 1) and (0 2 3) share the node at (0); (0 1) and (0 1 2) give
  // null because q lies inside p.
  if (l >= ip.size() || l >= iq.size() || l + 1 != ip.size()) return nullptr;
  Alo* n = e;
  for (size_t k = 0; k < l; ++k) n = Argument(n, indiceDe(ip[k]));
  if (!estExpression(n) || estFeuille(n)) return nullptr;
  Alo* o = n->Operateur();
  return commutatif(o) || get_prop(o, sym::commute_en) != nullptr ? o : nullptr;
}
