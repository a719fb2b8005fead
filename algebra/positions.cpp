// The position format: validity, the sub-expression at a position, and the
// queries that walk an expression along a position.
#include <cctype>
#include <string>

#include "erreurs.h"
#include "expression.h"
#include "imprimeur.h"
#include "interne_positions.h"
#include "operateurs.h"
#include "symboles_noyau.h"
#include "symboles_predefinis.h"
#include "valeurs.h"

namespace {

// An expression wrapped in the cursor marker stands for its argument.
Alo* sansCurseurEnTete(Alo* e) {
  while (estNoeud(e) && e->Operateur() == op::curseur) e = Argument(e, 0);
  return e;
}

// Indices must be strictly increasing and name at least two arguments but not all of them. In a +
// b + c + d, (m 0 2) is valid, while (m 2), (m 1 1) and (m 0 1 2 3) are not; a single argument or
// the whole node has a plain position instead.
bool indicesValides(Alo* m, Alo* e) {
  int n = NbArgs(e);
  int compte = 0, precedent = -1;
  for (Alo* l = reste(m); l != nullptr; l = reste(l)) {
    Alo* x = tete(l);
    if (!estIndice(x)) return false;
    int i = indiceDe(x);
    // every index must name an argument, not only count below their number
    if (i <= precedent || i >= n) return false;
    // Under op::nat the selected arguments must also be adjacent: (m 1 2) passes, (m 0 2) does
    // not. The first index is exempt, having no predecessor.
    if (operateurDe(e) == op::nat && precedent >= 0 && i != precedent + 1) return false;
    precedent = i;
    ++compte;
  }
  return compte >= 2 && compte < n;
}

std::string texteDe(Alo* e) { return ExpToStr(e); }
// The cast to unsigned char is required: std::isdigit is undefined for the negative values that a
// plain char can give for accented letters.
bool finitParChiffre(const std::string& t) {
  return !t.empty() && std::isdigit(static_cast<unsigned char>(t.back()));
}
bool commenceParChiffre(const std::string& t) {
  return !t.empty() && std::isdigit(static_cast<unsigned char>(t.front()));
}

// The explicit signs of the factors kept from a product: a factor that
// followed the previous kept one keeps its sign; after a gap, a sign is
// needed where two numbers would otherwise run together.
Alo* signesDesFacteursGardes(Alo* produit, const std::vector<int>& gardes,
                             const std::vector<Alo*>& facteurs) {
  // The operator information of a product lists the indices of the factors written with an
  // explicit sign. The result uses the new numbering: with signs (2) and factors 1, 2, 3 kept, old
  // factor 2 becomes factor 1 and the list is (1).
  Alo* signes = produit->OperInfos();
  std::vector<int> nouveaux;
  for (size_t k = 0; k < gardes.size(); ++k) {
    bool avaitSigne = estListe(signes) && membre(entier(gardes[k]), signes) != nullptr;
    // The first kept factor counts as having no gap. After a gap, keeping factors 0 and 2 of 2·a·3
    // sets a sign at 1, because "2" ends and "3" begins with a digit.
    bool signe = (k == 0 || gardes[k] == gardes[k - 1] + 1)
                     ? avaitSigne
                     : finitParChiffre(texteDe(facteurs[k - 1])) && commenceParChiffre(texteDe(facteurs[k]));
    if (signe) nouveaux.push_back(static_cast<int>(k));
  }
  std::vector<Alo*> l;
  for (int k : nouveaux) l.push_back(entier(k));
  return versListe(l);
}

Alo* extraireMulti(Alo* m, Alo* noeud) {
  // In the form (m operateur X), X is a position starting from the opposite itself. For -(a + b +
  // c) and X = (0 (m 0 1)), the part is a + b and the result -(a + b).
  if (estFormeOperateur(m)) {
    Alo* partie = ExpressionEnPosition(troisieme(m), noeud);
    return CreerExpression(op::moins, noeud->OperInfos(), liste1(partie), noeud->Dev());
  }
  std::vector<int> gardes = indicesMulti(m);
  std::vector<Alo*> args;
  for (int i : gardes) args.push_back(Argument(noeud, i));
  Alo* o = noeud->Operateur();
  // Only a product needs new information, since its sign list refers to argument numbers that
  // change when factors are dropped.
  Alo* infos = o == op::multiplier ? signesDesFacteursGardes(noeud, gardes, args) : noeud->OperInfos();
  return CreerExpression(o, infos, versListe(args), noeud->Dev());
}

Alo* champNoeud(Alo* e, Alo* ExpNonEnt::*champ) {
  ExpNonEnt* n = noeud(e);
  return n == nullptr ? nullptr : n->*champ;
}

// Everything but the arguments; the tree mark counts too, since a node shown
// as a tree differs on the screen from the same node in usual notation.
bool memesInformations(Alo* e1, Alo* e2) {
  // The equal number of arguments is also what lets PositionDifference walk both argument lists in
  // step.
  return e1->Operateur() == e2->Operateur() && egal(e1->OperInfos(), e2->OperInfos()) &&
         e1->Dev() == e2->Dev() &&
         egal(champNoeud(e1, &ExpNonEnt::expErrEnSoi), champNoeud(e2, &ExpNonEnt::expErrEnSoi)) &&
         egal(champNoeud(e1, &ExpNonEnt::listeNumArgErr), champNoeud(e2, &ExpNonEnt::listeNumArgErr)) &&
         egal(champNoeud(e1, &ExpNonEnt::listeNumArgIndef), champNoeud(e2, &ExpNonEnt::listeNumArgIndef)) &&
         NbArgs(e1) == NbArgs(e2);
}

bool estFeuilleOuAtome(Alo* e) { return e == nullptr || !e->EstExpression() || estFeuille(e); }

} // namespace

// --------------------------------------------------------------- helpers

bool estMarqueDeCote(Alo* x) { return x == sym::devant || x == sym::derriere || x == sym::dedans; }
bool estMultiSelection(Alo* x) { return estListe(x) && tete(x) == sym::m; }
bool estFormeOperateur(Alo* x) { return estMultiSelection(x) && second(x) == sym::operateur; }

// One element that is not an index empties the whole result, so the operator form gives no indices
// rather than a partial list.
std::vector<int> indicesMulti(Alo* m) {
  std::vector<int> r;
  for (Alo* l = reste(m); l != nullptr; l = reste(l)) {
    if (!estIndice(tete(l))) return {};
    r.push_back(indiceDe(tete(l)));
  }
  return r;
}

Alo* multiDe(const std::vector<int>& indices) {
  std::vector<Alo*> l{sym::m};
  for (int i : indices) l.push_back(entier(i));
  return versListe(l);
}

Alo* multiIntervalle(int lo, int hi) { return cons(sym::m, intervalleEntiers(lo, hi)); }
Alo* multiOperateur(Alo* x) { return liste3(sym::m, sym::operateur, x); }

// Stops at the first element that is not an index and hands back the remainder through suite: (1 0
// devant) leads to the first argument of the second argument, with (devant) left. An index out of
// range gives null, with suite starting at that index.
Alo* suivreIndices(Alo* p, Alo* e, Alo** suite) {
  Alo* l = p;
  for (; estListe(l) && estIndice(tete(l)); l = reste(l)) {
    int i = indiceDe(tete(l));
    if (i < 0 || i >= NbArgs(e)) {
      e = nullptr;
      break;
    }
    e = Argument(e, i);
  }
  if (suite != nullptr) *suite = l;
  return e;
}

Alo* positionDIndices(const std::vector<int>& indices, Alo* fin) {
  std::vector<Alo*> l;
  for (int i : indices) l.push_back(entier(i));
  if (fin != nullptr) l.push_back(fin);
  return versListe(l);
}

// -------------------------------------------------------------- validity

bool est_position_normale(Alo* p, Alo* e) {
  // Both are accepted for any expression, but they differ: null is the position of the whole
  // expression, while ExpressionEnPosition answers `rien` with the error expression.
  if (p == sym::rien || p == nullptr) return true;
  if (!estListe(p)) return false;
  return est_pos_liste(p, sansCurseurEnTete(e));
}

// Each index moves one level down and the rest is checked against that argument. Whatever is not
// an index must end the list: a side mark on any node, `operateur` on an opposite only, or a
// multiple selection valid for the node reached.
bool est_pos_liste(Alo* l, Alo* e) {
  if (l == nullptr) return true;
  if (!estListe(l)) return false;
  Alo* x = tete(l);
  bool dernier = reste(l) == nullptr;
  if (estIndice(x)) {
    int i = indiceDe(x);
    return i >= 0 && i < NbArgs(e) && est_pos_liste(reste(l), Argument(e, i));
  }
  if (estMarqueDeCote(x)) return dernier;
  if (x == sym::operateur) return dernier && operateurDe(e) == op::moins;
  if (estListe(x)) return dernier && est_Mpos_liste(x, e);
  return false;
}

bool est_Mpos_liste(Alo* m, Alo* e) {
  if (!estMultiSelection(m) || reste(m) == nullptr) return false;
  if (second(m) == sym::operateur) {
    Alo* x = troisieme(m);
    // The inner position is checked from the same opposite, not from its argument, and can itself
    // end in a multiple selection.
    return operateurDe(e) == op::moins && longueur(m) == 3 && estListe(x) && est_pos_liste(x, e);
  }
  return indicesValides(m, e);
}

// ------------------------------------------------- sub-expression at p

Alo* ExpressionEnPosition(Alo* p, Alo* e) {
  // The validity test removes the cursor wrapper only for itself, so it is removed here too;
  // otherwise the indices would be followed from a different node than the one checked.
  e = sansCurseurEnTete(e);
  if (p == sym::rien || !est_position_normale(p, e)) return expErreur();
  Alo* suite = nullptr;
  Alo* noeud = suivreIndices(p, e, &suite);
  Alo* marque = tete(suite);
  // A side mark or a lone `operateur` does not change the answer: (1 devant) gives the same node
  // as (1).
  if (estMultiSelection(marque)) return extraireMulti(marque, noeud);
  return noeud;
}

// ----------------------------------------------------------- decomposing

PositionDecomposee DecomposerPosition(Alo* p, Alo* e) {
  // This call has to leave the function by raising the error, since the code after each check goes
  // on as if the position were correct.
  auto incorrecte = [p]() { erreurAvecValeur("DecomposerPosition, position incorrecte", p); };
  if (p != nullptr && !estListe(p)) incorrecte();
  PositionDecomposee r;
  Alo* l = p;
  for (; l != nullptr && estIndice(tete(l)); l = reste(l)) {
    int i = indiceDe(tete(l));
    if (i < 0 || i >= NbArgs(e)) incorrecte();
    // The two vectors stay parallel: argument indices[k] of ancetres[k] is the next ancestor, or
    // noeud after the last one.
    r.ancetres.push_back(e);
    r.indices.push_back(i);
    e = Argument(e, i);
  }
  r.noeud = e;
  if (l != nullptr) {
    if (reste(l) != nullptr) incorrecte();
    // Only the mark's place at the end is checked here; whether it suits the node is what
    // est_position_normale tells.
    r.marque = tete(l);
  }
  return r;
}

// ------------------------------------------------------------ difference

Alo* PositionDifference(Alo* e1, Alo* e2) {
  // Three answers must be kept apart: `rien` for no difference, null (the empty position) for a
  // difference at this very node, and a list leading to the one place below that differs.
  if (e1 == e2) return sym::rien;
  if (estFeuilleOuAtome(e1) || estFeuilleOuAtome(e2) || !memesInformations(e1, e2)) return nullptr;
  int difference = -1;
  int i = 0;
  Alo *l1 = NbArgs(e1) > 0 ? e1->Arguments() : nullptr, *l2 = NbArgs(e2) > 0 ? e2->Arguments() : nullptr;
  for (; estListe(l1); l1 = reste(l1), l2 = estListe(l2) ? reste(l2) : nullptr, ++i) {
    // Arguments are compared by identity, so a shared subtree is passed over without being walked.
    // A second argument that is not shared makes the whole node the answer.
    if (estListe(l2) && tete(l1) == tete(l2)) continue;
    if (difference >= 0) return nullptr;
    difference = i;
  }
  if (difference < 0) return sym::rien;
  Alo* dedans = PositionDifference(Argument(e1, difference), Argument(e2, difference));
  if (dedans == sym::rien) return sym::rien;
  // A term replaced as a whole in a sum is reported as a change of the sum: from a + b to a + c
  // the answer is null, while from a·b to a·c it is (1). A change deeper in the term keeps its
  // path: a·b + c to a·d + c gives (0 1).
  if (dedans == nullptr && e1->Operateur() == op::plus) return nullptr;
  return cons(entier(difference), dedans);
}

// --------------------------------------------------------- finding nodes

Alo* PositionDe(Alo* x, Alo* e) {
  // The search is by identity, depth first from the left, so a node that occurs several times
  // gives its first position. Null means found here and `rien` not found, hence the test against
  // `rien` below.
  if (x == e) return nullptr;
  int i = 0;
  for (Alo* l = NbArgs(e) > 0 ? e->Arguments() : nullptr; estListe(l); l = reste(l), ++i) {
    Alo* r = PositionDe(x, tete(l));
    if (r != sym::rien) return cons(entier(i), r);
  }
  return sym::rien;
}

Alo* PositionPremiereFeuille(Alo* e) {
  std::vector<int> zeros;
  // Going down through argument 0 until a node has no arguments gives a position made only of
  // zeros: (0 0) for a·b + c, whose first leaf is a.
  for (; NbArgs(e) > 0; e = Argument(e, 0)) zeros.push_back(0);
  return positionDIndices(zeros);
}
