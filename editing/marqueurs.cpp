/*
 * Puts cursor and selection markers into an expression and turns them back into positions.
 * SelectionnerEnPosition and PlacerCurseur follow a path and wrap the node at its end;
 * PositionCurseur with RetirerCurseur, and ExtraireSelection, do the reverse once the expression
 * has been rebuilt. Nodes are not changed in place: the ancestors along the path are made anew
 * through Reconstruire. A marker met on the way is crossed without using up a step, which keeps
 * positions free of markers.
 */
#include "marqueurs.h"

#include <vector>

#include "expression.h"
#include "interne_positions.h"
#include "liste.h"
#include "nombres.h"
#include "positions.h"
#include "symboles_noyau.h"
#include "symboles_predefinis.h"

namespace {

bool estOperateur(Alo* x, Alo* o) { return estExpression(x) && !estFeuille(x) && x->Operateur() == o; }

} // namespace

Alo* MarquerSelection(Alo* information, Alo* noeud) {
  return CreerExpressionTelleQuelle(op::selection, information, liste1(noeud), noeud->Dev());
}

Alo* MarquerCurseur(Alo* cote, Alo* noeud) {
  return CreerExpressionTelleQuelle(op::curseur, cote, liste1(noeud), noeud->Dev());
}

bool estMarqueurCurseur(Alo* x) { return estNoeud(x) && x->Operateur() == op::curseur; }
bool estMarqueurSelection(Alo* x) { return estNoeud(x) && x->Operateur() == op::selection; }

Alo* Reconstruire(Alo* e, Alo* arguments) {
  return CreerExpression(e->Operateur(), e->OperInfos(), arguments, e->Dev());
}

Alo* RemplaceNthArg(Alo* e, int n, Alo* x) {
  std::vector<Alo*> args = versVecteur(e->Arguments());
  // An index out of range gives back e itself, so callers get no sign that nothing was replaced.
  if (n < 0 || n >= static_cast<int>(args.size())) return e;
  args[n] = x;
  return Reconstruire(e, versListe(args));
}

Alo* SelectionnerEnPosition(Alo* p, Alo* e) {
  if (estMarqueurCurseur(e) || estMarqueurSelection(e))
    return CreerExpressionTelleQuelle(e->Operateur(), e->OperInfos(), liste1(SelectionnerEnPosition(p, Argument(e, 0))),
                                      e->Dev());
  if (p == nullptr) return MarquerSelection(sym::tout, e);
  if (!estListe(p)) return e;
  Alo* t = tete(p);
  if (estMultiSelection(t) && !estFormeOperateur(t)) {
    std::vector<Alo*> args = versVecteur(e->Arguments());
    // Each listed argument gets its own marker, and indices outside the arguments are skipped.
    for (int i : indicesMulti(t))
      if (i >= 0 && i < static_cast<int>(args.size())) args[i] = MarquerSelection(sym::tout, args[i]);
    return Reconstruire(e, versListe(args));
  }
  // The third element of t is a path that begins with the step into the minus sign's argument.
  // That step is taken here by Argument(e, 0), so only the rest is passed on.
  if (estFormeOperateur(t)) {
    // the sign with part of its argument
    Alo* interieur = SelectionnerEnPosition(reste(troisieme(t)), Argument(e, 0));
    return MarquerSelection(sym::partie, Reconstruire(e, liste1(interieur)));
  }
  if (estIndice(t)) return RemplaceNthArg(e, indiceDe(t), SelectionnerEnPosition(reste(p), Argument(e, indiceDe(t))));
  return MarquerSelection(sym::tout, e);
}

Alo* PlacerCurseur(Alo* p, Alo* e) {
  // `rien` is not a list, so it places no cursor; an empty path is null and marks e itself.
  if (!estListe(p) && p != nullptr) return e;
  if (p != nullptr && estIndice(tete(p)) && (estMarqueurCurseur(e) || estMarqueurSelection(e)))
    return CreerExpressionTelleQuelle(e->Operateur(), e->OperInfos(), liste1(PlacerCurseur(p, Argument(e, 0))),
                                      e->Dev());
  if (p != nullptr && estIndice(tete(p))) {
    int i = indiceDe(tete(p));
    Alo* a = Argument(e, i);
    if (a == nullptr) return e;
    return RemplaceNthArg(e, i, PlacerCurseur(reste(p), a));
  }
  Alo* cote = p != nullptr ? tete(p) : nullptr;
  if (!estMarqueDeCote(cote)) cote = e == expInterrogation() ? sym::dedans : sym::derriere;
  return MarquerCurseur(cote, e);
}

Alo* PositionCurseur(Alo* e) {
  if (!estExpression(e) || estFeuille(e)) return sym::rien;
  if (estMarqueurCurseur(e)) {
    Alo* info = e->OperInfos();
    // Digit index 2 gives (2 devant), and (0 2 devant) in a negative integer, whose digits lie one
    // step below the sign.
    if (estEntier(info)) {
      // a digit index in an integer being typed
      Alo* p = liste2(info, sym::devant);
      Alo* a = Argument(e, 0);
      return estEntier(a) && valeurEntiere(a) < 0 ? cons(entier(0), p) : p;
    }
    return estListe(info) ? info : liste1(info);
  }
  if (estMarqueurSelection(e)) return PositionCurseur(Argument(e, 0));
  int n = NbArgs(e);
  // Tested after the markers, so a marker around an integer is found but the integer itself is not
  // searched.
  if (estEntier(e)) return sym::rien;
  for (int i = 0; i < n; ++i) {
    Alo* q = PositionCurseur(Argument(e, i));
    if (q != sym::rien) return cons(entier(i), q);
  }
  return sym::rien;
}

Alo* RetirerCurseur(Alo* p, Alo* e) {
  if (p == sym::rien || !estExpression(e) || estFeuille(e)) return e;
  if (estMarqueurCurseur(e)) return Argument(e, 0);
  if (estMarqueurSelection(e)) return MarquerSelection(e->OperInfos(), RetirerCurseur(p, Argument(e, 0)));
  // A path that runs out before reaching a marker leaves the expression as it is.
  if (!estListe(p) || !estIndice(tete(p))) return e;
  int i = indiceDe(tete(p));
  Alo* a = Argument(e, i);
  if (a == nullptr) return e;
  return RemplaceNthArg(e, i, RetirerCurseur(reste(p), a));
}

Alo* SansMarqueurCurseur(Alo* e) { return RetirerCurseur(PositionCurseur(e), e); }

SelectionExtraite ExtraireSelection(Alo* e) {
  if (!estExpression(e) || estFeuille(e) || estEntier(e)) return {e, sym::rien};
  if (estMarqueurCurseur(e)) {
    SelectionExtraite r = ExtraireSelection(Argument(e, 0));
    return {MarquerCurseur(e->OperInfos(), r.expression), r.selection};
  }
  if (estMarqueurSelection(e)) {
    Alo* info = e->OperInfos();
    Alo* a = Argument(e, 0);
    // Undoes the partial selection of SelectionnerEnPosition: the 0 put before the inner selection
    // is the step that function drops. If no inner selection is found, the whole minus node counts
    // as selected.
    if (info == sym::partie && estOperateur(a, op::moins)) {
      SelectionExtraite r = ExtraireSelection(Argument(a, 0));
      Alo* moins = Reconstruire(a, liste1(r.expression));
      if (r.selection == sym::rien) return {moins, nullptr};
      return {moins, liste1(multiOperateur(cons(entier(0), r.selection)))};
    }
    // a negative integer carries the path to its digits, from its sign
    if (estEntier(a) && valeurEntiere(a) < 0 && estListe(info) && info != nullptr) return {a, info};
    if (estEntier(info)) return {a, liste1(info)};
    // A list of indices becomes a multi-selection headed by `m`, whereas a single index above is
    // an ordinary last step.
    if (estListe(info) && info != nullptr) return {a, liste1(cons(sym::m, info))};
    // a selection marked inside stays found: the outer one wins
    return {ExtraireSelection(a).expression, nullptr};
  }
  std::vector<Alo*> args = versVecteur(e->Arguments());
  Alo* selection = sym::rien;
  bool change = false;
  for (size_t i = 0; i < args.size(); ++i) {
    SelectionExtraite r = ExtraireSelection(args[i]);
    if (r.expression != args[i]) change = true;
    args[i] = r.expression;
    if (r.selection == sym::rien) continue;
    // Each level adds its index on the way up: a selected node starts as the empty path, becomes
    // (0) in its parent and (1 0) if that parent is a second argument. Selections from several
    // arguments are joined by pppe.
    Alo* ici = cons(entier(static_cast<int32_t>(i)), r.selection);
    selection = selection == sym::rien ? ici : pppe(selection, ici, e);
  }
  // Unchanged arguments mean no marker was taken out below, so the same node is returned without a
  // rebuild.
  if (!change) return {e, sym::rien};
  Alo* x = Reconstruire(e, versListe(args));
  return {x, selection};
}
