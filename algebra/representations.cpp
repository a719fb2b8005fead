// The representation conversions of a whole expression: full tree, tree of
// monomials, usual notation, and the two kinds of holes.
#include <functional>

#include "arbres.h"
#include "interne_arbres.h"
#include "liste.h"
#include "nombres.h"
#include "symboles_noyau.h"
#include "verification_syntaxe.h"

namespace {

using Conversion = std::function<Alo*(Alo*)>;
using Construction = std::function<Alo*(Alo* noeud, std::vector<Alo*> arguments)>;

// `x` over its converted arguments. A `nonUnique` node gets them in place
// and stays itself; any other node is made again by `construire`.
Alo* convertirArguments(Alo* x, const Conversion& convertir, const Construction& construire) {
  std::vector<Alo*> args = versVecteur(x->Arguments());
  if (estNonUnique(x)) {
    for (size_t i = 0; i < args.size(); ++i) {
      Alo* n = convertir(args[i]);
      // A `nonUnique` argument converted in place comes back as the same pointer and needs no
      // replacement here.
      if (n != args[i]) RemplacerArgument(x, static_cast<int>(i), n);
    }
    return x;
  }
  for (Alo*& a : args) a = convertir(a);
  return construire(x, args);
}

Alo* developpe(Alo* noeud, std::vector<Alo*> arguments) {
  return noeudDeveloppe(noeud->Operateur(), noeud->OperInfos(), std::move(arguments));
}

// The three tree conversions return such a bracket as it is, before their leaf and node cases.
bool estCrochetSeul(Alo* x) { return x->Operateur() == op::ouvrante || x->Operateur() == op::fermante; }

// A leaf under a new `Dev`: only an erroneous operator shows it.
Alo* feuilleMarquee(Alo* x, bool dev) {
  return x->Operateur() == op::OpErr ? CreerExpression(op::OpErr, x->OperInfos(), nullptr, dev) : x;
}

// A negative integer is split into a minus over its opposite: −3 becomes `moins` over 3, while 3
// is returned unchanged. Parentheses vanish because the conversion continues directly with their
// content, so ((x)) gives x.
Alo* toutArbre(Alo* x) {
  if (!estExpression(x)) return x;
  if (estEntier(x)) {
    int32_t v = valeurEntiere(x);
    return v < 0 ? CreerExpression(op::moins, nullptr, liste1(entier(-v)), true) : x;
  }
  if (estNombreExpression(x) || estCrochetSeul(x)) return x;
  if (estFeuille(x)) return feuilleMarquee(x, true);
  if (x->Operateur() == op::parenthese) return toutArbre(Argument(x, 0));
  return convertirArguments(x, toutArbre, developpe);
}

// Unlike toutArbre, this keeps parentheses and negative integers and changes only the flag, the
// same one at all depths. A `nonUnique` node is not rebuilt, so `dev` reaches its arguments but
// not the node itself.
Alo* marquer(Alo* x, bool dev) {
  if (!estExpression(x) || estNombreExpression(x) || estCrochetSeul(x)) return x;
  if (estFeuille(x)) return feuilleMarquee(x, dev);
  return convertirArguments(
      x, [dev](Alo* a) { return marquer(a, dev); },
      [dev](Alo* n, std::vector<Alo*> args) {
        return CreerExpression(n->Operateur(), n->OperInfos(), versListe(args), dev);
      });
}

bool estVariable(Alo* x) { return estFeuille(x) && x->Operateur() == op::var; }

// Zero counts as natural, so x^0 passes as a factor, whereas x^(−1) does not.
bool estNaturelExpression(Alo* x) {
  return (estEntier(x) && valeurEntiere(x) >= 0) || (estNoeud(x) && x->Operateur() == op::nat);
}

// A number, a variable, or a variable to a natural power.
bool estFacteurDeMonome(Alo* x) {
  if (estNombreExpression(x) || estVariable(x)) return true;
  return estNoeud(x) && x->Operateur() == op::puissance && estVariable(Argument(x, 0)) &&
         estNaturelExpression(Argument(x, 1));
}

// The accepted shape is flat: a factor, a product of factors, or one minus over either. −(3·x²)
// passes; x·(−y) does not, since a minus is no factor.
bool estMonome(Alo* x) {
  if (estFacteurDeMonome(x)) return true;
  if (!estNoeud(x)) return false;
  Alo* o = x->Operateur();
  if (o == op::moins && NbArgs(x) == 1) {
    Alo* a = Argument(x, 0);
    // The recursion is open to products only, which makes −(−x) fail.
    return estFacteurDeMonome(a) || (estNoeud(a) && a->Operateur() == op::multiplier && estMonome(a));
  }
  if (o != op::multiplier) return false;
  for (Alo* f : versVecteur(x->Arguments()))
    if (!estFacteurDeMonome(f)) return false;
  return true;
}

// Works from the top down and stops at the first monomial met on each branch, which stays whole
// with its flag cleared; the nodes above it are expanded. In 3·x² + 1 the sum is expanded, while
// 3·x² and 1 are kept as they are.
Alo* arbreDeMonomes(Alo* x) {
  if (!estExpression(x)) return x;
  if (estMonome(x)) return MarquerDev(x, false);
  if (estCrochetSeul(x)) return x;
  if (estFeuille(x)) return feuilleMarquee(x, true);
  return convertirArguments(x, arbreDeMonomes, developpe);
}

// Every leaf `estAChanger` accepts becomes `par`.
Alo* remplacerFeuilles(Alo* x, bool (*estAChanger)(Alo*), Alo* par) {
  // Integers leave before the predicate is called, so it never has to deal with them.
  if (!estExpression(x) || estEntier(x)) return x;
  // `par` is returned without being visited, so what it contains is not replaced in turn.
  if (estAChanger(x)) return par;
  if (estFeuille(x)) return x;
  return convertirArguments(
      x, [estAChanger, par](Alo* a) { return remplacerFeuilles(a, estAChanger, par); },
      [](Alo* n, std::vector<Alo*> args) { return reconstruire(n, versListe(args)); });
}

bool estFeuilleVide(Alo* x) { return x != expInterrogation() && EstVide(x); }
// A hole is recognised by pointer, as the very object expInterrogation() returns.
bool estTrou(Alo* x) { return x == expInterrogation(); }

} // namespace

// In this and the following conversions, `nonUnique` nodes inside `e` have their arguments
// replaced in place: the input itself may change, and the result may be the same object.
Alo* EnToutArbre(Alo* e) { return toutArbre(e); }
Alo* MarquerDev(Alo* e, bool dev) { return marquer(e, dev); }
Alo* EnArbreDeMonomes(Alo* e) { return arbreDeMonomes(e); }
Alo* VideEnTrou(Alo* e) { return remplacerFeuilles(e, estFeuilleVide, expInterrogation()); }
// All holes become empty leaves, whether or not VideEnTrou put them there.
Alo* TrouEnVide(Alo* e) { return remplacerFeuilles(e, estTrou, feuilleVide()); }
