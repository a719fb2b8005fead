// Positions in expressions for the rule language: removing and replacing
// the part at a position, the smallest enclosing position, concatenations
// and the horizontal orientation of two positions. The symbol `tout` stands
// for the root, as the empty list does.
#include <algorithm>
#include <vector>

#include "erreurs.h"
#include "expression.h"
#include "fonctions_expressions.h"
#include "liste.h"
#include "nombres.h"
#include "positions.h"
#include "symboles_noyau.h"
#include "symboles_predefinis.h"
#include "valeurs.h"

namespace {

// From here on the root is the null position; callers keep the original value for messages.
Alo* racineSiTout(Alo* p) { return p == sym::tout ? nullptr : p; }

// An element (m i j ...) picks several arguments of one node at once.
bool estMulti(Alo* x) { return estListe(x) && tete(x) == sym::m; }

bool estNaire(Alo* e) { return estNoeud(e) && noeud(e)->classe() == 3 && e->Operateur() != op::nat; }

// The arguments at the indices `choisis` of e replaced by w (removed when w
// is null): in an n-ary node a replacement of the node's own operator is
// spliced in, one argument left stands alone and none leaves "?"; in a
// node of fixed arity a removed argument leaves "?".
Alo* remplacerIci(Alo* e, const std::vector<int>& choisis, Alo* w) {
  std::vector<Alo*> args = versVecteur(e->Arguments());
  if (!estNaire(e)) {
    // Only the first index is used, which suffices because remplacerEnPosition refuses a multiple
    // choice on such a node.
    args[static_cast<size_t>(choisis[0])] = w == nullptr ? expInterrogation() : w;
    return CreerExpression(e->Operateur(), e->OperInfos(), versListe(args), e->Dev());
  }
  std::vector<Alo*> nouveaux;
  for (size_t i = 0; i < args.size(); ++i) {
    int k = static_cast<int>(i);
    // The replacement goes in at the smallest chosen index and the other chosen arguments just
    // disappear: in a+b+c+d with indices 1 and 2, w gives a+w+d. This relies on `choisis` being
    // sorted.
    if (std::find(choisis.begin(), choisis.end(), k) == choisis.end()) {
      nouveaux.push_back(args[i]);
    } else if (k == choisis[0] && w != nullptr) {
      // Keeps sums and products flat: replacing b in a+b by c+d gives the three arguments a, c, d
      // instead of a nested sum.
      if (aOperateur(w, e->Operateur()) && estNaire(w))
        for (Alo* c = w->Arguments(); estListe(c); c = reste(c)) nouveaux.push_back(tete(c));
      else
        nouveaux.push_back(w);
    }
  }
  if (nouveaux.empty()) return expInterrogation();
  if (nouveaux.size() == 1) return nouveaux[0];
  // OperInfos is carried over only if the number of arguments has not changed; Dev is kept in both
  // cases.
  bool memeNombre = nouveaux.size() == args.size();
  return CreerExpression(e->Operateur(), memeNombre ? e->OperInfos() : nullptr, versListe(nouveaux),
                         e->Dev());
}

[[noreturn]] void positionIncorrecte(const char* operation, Alo* p) {
  erreurAvecValeur(std::string(operation) + ", position incorrecte", p);
}

// Walks down p one index at a time and rebuilds the nodes on the way back. With p = (1 0) in a+b*c
// it enters b*c, replaces b, and gives a+w*c. `complete` is the whole position as first given,
// carried along only for the message.
Alo* remplacerEnPosition(Alo* e, Alo* p, Alo* w, Alo* complete, const char* operation) {
  // An exhausted position designates e itself; a null w asks for removal, which leaves "?".
  if (p == nullptr) return w == nullptr ? expInterrogation() : w;
  if (!estListe(p) || !estExpr(e) || estFeuille(e)) positionIncorrecte(operation, complete);
  // Cursor and selection nodes take up no step of the position, so p is passed on unchanged to
  // what they enclose.
  if (e->Operateur() == op::curseur || e->Operateur() == op::selection) {
    Alo* r = remplacerEnPosition(Argument(e, 0), p, w, complete, operation);
    return CreerExpressionTelleQuelle(e->Operateur(), e->OperInfos(), liste1(r), e->Dev());
  }
  Alo* t = tete(p);
  // A multiple choice is valid only as the last element; anywhere else it fails the integer test
  // below and raises the fault.
  if (estMulti(t) && reste(p) == nullptr) {
    std::vector<int> indices;
    for (Alo* c = reste(t); estListe(c); c = reste(c)) {
      // Each index is checked here because remplacerIci uses them without checking.
      if (!estEntier(tete(c)) || valeurEntiere(tete(c)) < 0 || valeurEntiere(tete(c)) >= NbArgs(e))
        positionIncorrecte(operation, complete);
      indices.push_back(valeurEntiere(tete(c)));
    }
    if (indices.empty() || !estNaire(e)) positionIncorrecte(operation, complete);
    // Puts the smallest index in front, where remplacerIci expects the place of the replacement.
    std::sort(indices.begin(), indices.end());
    return remplacerIci(e, indices, w);
  }
  if (!estEntier(t) || valeurEntiere(t) < 0 || valeurEntiere(t) >= NbArgs(e) || estEntier(e))
    positionIncorrecte(operation, complete);
  int i = valeurEntiere(t);
  // At the last step the node itself changes and may splice or collapse; higher up, one argument
  // is swapped for its rebuilt version and the arity stays the same.
  if (reste(p) == nullptr) return remplacerIci(e, {i}, w);
  std::vector<Alo*> args = versVecteur(e->Arguments());
  args[static_cast<size_t>(i)] =
      remplacerEnPosition(args[static_cast<size_t>(i)], reste(p), w, complete, operation);
  return CreerExpression(e->Operateur(), e->OperInfos(), versListe(args), e->Dev());
}

Alo* expressionVerifiee(Alo* e, const char* operation) {
  if (!estExpr(e)) erreurAvecValeur(std::string(operation) + ", n'est pas une expression", e);
  return e;
}

} // namespace

Alo* fonctionSupprimerArgument(Alo* a) {
  Alo* e = expressionVerifiee(tete(a), "SupprimerArgument");
  Alo* p = racineSiTout(second(a));
  // The null replacement means removal. Taking b out of a+b leaves a alone, and outer wrappers are
  // stripped from the result, which fonctionRemplacerSousExpression does not do.
  return SansEnveloppes(remplacerEnPosition(e, p, nullptr, second(a), "SupprimerArgument"));
}

Alo* fonctionRemplacerSousExpression(Alo* a) {
  Alo* e = expressionVerifiee(tete(a), "RemplacerSousExpression");
  Alo* w = expressionVerifiee(troisieme(a), "RemplacerSousExpression");
  return remplacerEnPosition(e, racineSiTout(second(a)), w, second(a), "RemplacerSousExpression");
}

Alo* fonctionPPPE(Alo* a) {
  Alo* e = expressionVerifiee(troisieme(a), "p_p_p_e");
  Alo* r = pppe(racineSiTout(tete(a)), racineSiTout(second(a)), e);
  // A null answer is the root, given back to the rules as `tout`.
  return r == nullptr ? sym::tout : r;
}

// The root adds nothing to a path: (0), `tout`, (1 2) gives (0 1 2). If nothing was added the
// result is `tout`, not an empty list.
Alo* fonctionConcatenePosition(Alo* a) {
  ListeEnFin r;
  for (Alo* c = a; estListe(c); c = reste(c)) {
    Alo* p = tete(c);
    if (p == sym::tout) continue;
    if (!estListeOuVide(p)) erreurAvecValeur("ConcatenePosition, n'est pas une position", p);
    r.ajouterTous(p);
  }
  return r.vide() ? static_cast<Alo*>(sym::tout) : r.debut();
}

// Opens lists by one level only and keeps atoms: a, (b c) gives (a b c).
Alo* fonctionConcateneNotions(Alo* a) {
  ListeEnFin r;
  for (Alo* c = a; estListe(c); c = reste(c)) {
    if (estListe(tete(c)))
      r.ajouterTous(tete(c));
    else
      r.ajouter(tete(c));
  }
  return r.debut();
}

Alo* fonctionOrientationHor(Alo* a) {
  // Any pair for which inf does not hold gives DroiteGauche.
  return inf(tete(a), second(a)) ? sym::GaucheDroite : sym::DroiteGauche;
}
