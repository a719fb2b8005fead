/*
 * Rewrites the differences of an expression from one notation to the other. `reecrire` visits the
 * arguments first, then `noeud` decides on the node itself with its arguments already rewritten,
 * so nested differences are converted from the inside out. The map `faits` serves one whole walk,
 * and each call of an entry point starts with an empty one.
 */
#include "notations.h"

#include <unordered_map>
#include <vector>

#include "expression.h"
#include "liste.h"
#include "symboles_noyau.h"

namespace {

enum class Notation { usuelle, arbre, mixte };

bool estDifference(Alo* e, const std::vector<Alo*>& args) {
  return e->Operateur() == op::Dif && args.size() == 2;
}

// The opposite seen through the expression interface: moins(b), or a
// negative integer.
bool estOppose(Alo* x) { return x != nullptr && x->EstExpression() && x->Operateur() == op::moins; }

bool estSommeAvecOppose(Alo* e, const std::vector<Alo*>& args) {
  return e->Operateur() == op::plus && args.size() == 2 && estOppose(args[1]);
}

Alo* enSomme(Alo* a, Alo* b, bool dev) {
  Alo* oppose = CreerExpression(op::moins, nullptr, liste1(b), dev);
  return CreerExpression(op::plus, nullptr, liste2(a, oppose), dev);
}

Alo* enDifference(Alo* a, Alo* oppose, bool dev) {
  return CreerExpression(op::Dif, nullptr, liste2(a, tete(oppose->Arguments())), dev);
}

// One walk over the shared tree: each node is rewritten once.
struct Reecriture {
  Notation notation;
  // Node to result, unchanged nodes included. Without it a subtree reached by several paths would
  // be walked once per path.
  std::unordered_map<Alo*, Alo*> faits;

  Alo* reecrire(Alo* e) {
    if (!estNoeud(e) || estFeuille(e)) return e;
    auto trouve = faits.find(e);
    if (trouve != faits.end()) return trouve->second;
    std::vector<Alo*> args = versVecteur(e->Arguments());
    bool change = false;
    for (Alo*& a : args) {
      Alo* r = reecrire(a);
      change = change || r != a;
      a = r;
    }
    Alo* r = noeud(e, args, change);
    faits.emplace(e, r);
    return r;
  }

  Alo* noeud(Alo* e, const std::vector<Alo*>& args, bool change) {
    bool dev = e->Dev();
    // In `mixte` the node's own `Dev` picks the direction, so exactly one of the two flags is set
    // for each node.
    bool versUsuel = notation == Notation::usuelle || (notation == Notation::mixte && !dev);
    bool versArbre = notation == Notation::arbre || (notation == Notation::mixte && dev);
    if (versUsuel && estDifference(e, args)) return enSomme(args[0], args[1], dev);
    if (versArbre && estSommeAvecOppose(e, args)) return enDifference(args[0], args[1], dev);
    // Giving back `e` itself is what tells `reecrire`, one level up, that this argument did not
    // change.
    if (!change) return e;
    return CreerExpression(e->Operateur(), e->OperInfos(), versListe(args), dev);
  }
};

Alo* reecrire(Alo* e, Notation n) {
  Reecriture r{n, {}};
  return r.reecrire(e);
}

} // namespace

Alo* EnUsuel(Alo* e) { return reecrire(e, Notation::usuelle); }
Alo* EnArbre(Alo* e) { return reecrire(e, Notation::arbre); }
Alo* EnMixte(Alo* e) { return reecrire(e, Notation::mixte); }
