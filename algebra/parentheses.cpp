// Where parentheses are required, and the explicit signs of products.
#include <vector>

#include "interne_expressions.h"
#include "objet.h"
#include "operateurs.h"
#include "symboles_noyau.h"
#include "symboles_predefinis.h"

namespace {

bool estParenthese(Alo* x) { return estNoeud(x) && x->Operateur() == op::parenthese; }

// Descends through the first (or last) arguments; stops at a leaf, at a
// block that does not absorb on that side and at a bracketing operator.
Alo* feuilleExtreme(Alo* e, bool premiere) {
  for (int garde = 0; garde < 100000; ++garde) {
    if (e == nullptr || estFeuille(e) || !e->EstExpression()) return e;
    Alo* o = e->Operateur();
    Alo* pos = positionnementDe(o);
    if (estBloc(o) && absorptionDe(o) != (premiere ? sym::gauche : sym::droite)) return e;
    if (pos == sym::encadrant || pos == (premiere ? sym::prefixe : sym::postfixe)) return e;
    int n = NbArgs(e);
    if (n == 0) return e;
    e = Argument(e, premiere ? 0 : n - 1);
  }
  return e;
}

} // namespace

Alo* premiereFeuille(Alo* e) { return feuilleExtreme(e, true); }
Alo* derniereFeuille(Alo* e) { return feuilleExtreme(e, false); }

bool estNaturel(Alo* x) {
  x = SansCurseur(x);
  if (estEntier(x)) return valeurEntiere(x) >= 0;
  return estNoeud(x) && (x->Operateur() == op::nat || x->Operateur() == op::chiffre);
}

int prioriteMinimale(Alo* e) {
  if (e == nullptr || !e->EstExpression()) return 100000;
  int p = PrioriteDe(e);
  if (estFeuille(e) || estEntier(e)) return p;
  for (Alo* l = e->Arguments(); estListe(l); l = reste(l)) {
    int q = prioriteMinimale(tete(l));
    if (q < p) p = q;
  }
  return p;
}

bool ParenthesesNecessaires(Alo* opr, Alo* p, Alo* a, Alo* n) {
  if (a == nullptr || !a->EstExpression()) return false;
  if (opr == op::ouvrante || opr == op::fermante) return false;
  Alo* oa = a->Operateur();
  const Descripteur& dOp = descripteurDe(opr);
  const Descripteur& dA = descripteurDe(oa);
  if (opr == op::puissance && dA.blocSansBord) return true;

  bool premier = p == nullptr, dernier = n == nullptr;
  bool candidat = (!dA.bloc || dA.absorption != nullptr) && dA.positionnement != sym::encadrant;
  if (candidat) {
    if (dOp.bloc)
      candidat = (premier && dOp.absorption == sym::gauche) || (dernier && dOp.absorption == sym::droite);
    else
      candidat = dOp.positionnement != sym::encadrant;
  }
  if (!candidat) return false;

  int d = dOp.priorite, e = dA.priorite, h = descripteurDe(op::multiplier).priorite;
  if (opr == op::multiplier && n != nullptr && e == h + 1 && estFeuille(derniereFeuille(a)) &&
      estFeuille(premiereFeuille(n)))
    return true;
  if (oa == op::multiplier && d == h + 1) {
    for (Alo* l = a->Arguments(); estListe(l); l = reste(l))
      if (prioriteMinimale(tete(l)) <= h + 1) return true;
    return false;
  }
  if (d == e && opr != op::nat) return true;
  if (opr == op::moins || oa == op::moins) return d >= e;
  Alo* posOp = dOp.positionnement;
  Alo* posA = dA.positionnement;
  if (posOp == sym::prefixe || posOp == sym::postfixe) {
    if (posA == posOp) return false;
    return d >= e;
  }
  if (posOp == sym::infixe) {
    if ((premier && posA == sym::postfixe) || (dernier && posA == sym::prefixe)) return false;
    return e < d;
  }
  return false;
}

namespace {
// The argument with its required parenthesis present and marked `vrai`, or
// its superfluous one marked null; the argument itself when nothing changes.
Alo* argumentNormalise(Alo* opr, Alo* p, Alo* x, Alo* n) {
  bool necessaire = ParenthesesNecessaires(opr, p, SansEnveloppes(x), n);
  Alo* s = x;
  while (estEnveloppe(s)) s = Argument(s, 0);
  Alo* nouveau = s;
  if (estParenthese(s)) {
    Alo* marque = s->OperInfos();
    if (necessaire && marque != sym::vrai)
      nouveau = CreerExpressionTelleQuelle(op::parenthese, sym::vrai, s->Arguments(), s->Dev());
    else if (!necessaire && marque == sym::vrai)
      nouveau = CreerExpressionTelleQuelle(op::parenthese, nullptr, s->Arguments(), s->Dev());
  } else if (necessaire) {
    nouveau = CreerExpressionTelleQuelle(op::parenthese, sym::vrai, liste1(s), false);
  }
  if (nouveau == s) return x;
  // the cursor wrappers go back around the new argument
  std::vector<Alo*> enveloppes;
  for (Alo* e = x; estEnveloppe(e); e = Argument(e, 0)) enveloppes.push_back(e);
  for (auto it = enveloppes.rbegin(); it != enveloppes.rend(); ++it)
    nouveau = CreerExpressionTelleQuelle((*it)->Operateur(), (*it)->OperInfos(), liste1(nouveau), (*it)->Dev());
  return nouveau;
}
} // namespace

Alo* normaliserParentheses(Alo* opr, Alo* arguments) {
  std::vector<Alo*> args; // filled only once an argument changes
  Alo* precedent = nullptr;
  int i = 0;
  for (Alo* l = arguments; estListe(l); l = reste(l), ++i) {
    Alo* x = tete(l);
    Alo* suivant = reste(l) == nullptr ? nullptr : SansEnveloppes(tete(reste(l)));
    Alo* nouveau = x == nullptr || !x->EstExpression() ? x : argumentNormalise(opr, precedent, x, suivant);
    if (nouveau != x && args.empty()) {
      args = versVecteur(arguments);
    }
    if (!args.empty()) args[i] = nouveau;
    precedent = x == nullptr || !x->EstExpression() ? nullptr : SansEnveloppes(x);
  }
  return args.empty() ? arguments : versListe(args);
}

Alo* signesExplicites(Alo* arguments, Alo* operInfos) {
  int n = longueur(arguments);
  std::vector<char> signe(static_cast<size_t>(n), 0);
  // a sign "before" the first factor is never written: index 0 comes from
  // the factor alone, so that a product rebuilt from part of another one is
  // the node its text reads back to
  for (Alo* l = operInfos; estListe(l); l = reste(l)) {
    int i = valeurEntiere(tete(l));
    if (i > 0 && i < n) signe[i] = 1;
  }
  Alo* avant = nullptr;
  int i = 0;
  for (Alo* l = arguments; estListe(l); l = reste(l), ++i) {
    Alo* a = tete(l);
    bool curseurEntre =
        i > 0 && ((estNoeud(avant) && avant->Operateur() == op::curseur && avant->OperInfos() == sym::derriere) ||
                  (estNoeud(a) && a->Operateur() == op::curseur && a->OperInfos() == sym::devant));
    if (curseurEntre) {
      if (estNaturel(derniereFeuille(SansCurseur(avant))) && estNaturel(premiereFeuille(SansCurseur(a)))) signe[i] = 1;
    } else {
      Alo* f = premiereFeuille(SansCurseur(a));
      if (f == op::diviser || estNaturel(f) || (f != nullptr && f->EstExpression() && f->Operateur() == op::diviser))
        signe[i] = 1;
    }
    avant = a;
  }
  // the given list is kept when it already says it all
  liste* r = nullptr;
  for (int k = n; k-- > 0;)
    if (signe[k]) r = cons(entier(k), r);
  return r;
}
