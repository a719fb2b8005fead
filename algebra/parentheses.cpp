// Where parentheses are required, and the explicit signs of products.
#include <vector>

#include "interne_expressions.h"
#include "objet.h"
#include "operateurs.h"
#include "symboles_noyau.h"
#include "symboles_predefinis.h"

namespace {

bool estParenthese(Alo* x) { return estNoeud(x) && x->Operateur() == op::parenthese; }

// The node an argument stands for: cursor wrappers and parentheses looked
// through.
Alo* interieur(Alo* x) {
  for (;;) {
    Alo* s = SansCurseur(x);
    if (!estParenthese(s)) return s;
    x = Argument(s, 0);
  }
}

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
  if (opr == op::puissance && get_prop(oa, champ::bloc_sans_bord) == sym::vrai) return true;

  bool premier = p == nullptr, dernier = n == nullptr;
  Alo* posOp = positionnementDe(opr);
  Alo* posA = positionnementDe(oa);
  bool blocA = estBloc(oa);
  bool candidat = (!blocA || absorptionDe(oa) != nullptr) && posA != sym::encadrant;
  if (candidat) {
    if (estBloc(opr)) {
      Alo* absorption = absorptionDe(opr);
      candidat = (premier && absorption == sym::gauche) || (dernier && absorption == sym::droite);
    } else {
      candidat = posOp != sym::encadrant;
    }
  }
  if (!candidat) return false;

  int d = PrioriteDe(opr), e = PrioriteDe(a), h = PrioriteDe(op::multiplier);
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

Alo* normaliserParentheses(Alo* opr, Alo* arguments) {
  std::vector<Alo*> args;
  for (Alo* l = arguments; estListe(l); l = reste(l)) args.push_back(tete(l));
  bool change = false;
  for (size_t i = 0; i < args.size(); ++i) {
    Alo* x = args[i];
    if (x == nullptr || !x->EstExpression()) continue;
    Alo* p = i > 0 ? interieur(args[i - 1]) : nullptr;
    Alo* n = i + 1 < args.size() ? interieur(args[i + 1]) : nullptr;
    bool necessaire = ParenthesesNecessaires(opr, p, interieur(x), n);
    // the parenthese this argument carries, under its cursor wrappers
    std::vector<Alo*> enveloppes;
    Alo* s = x;
    while (estEnveloppe(s)) {
      enveloppes.push_back(s);
      s = Argument(s, 0);
    }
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
    if (nouveau == s) continue;
    for (auto it = enveloppes.rbegin(); it != enveloppes.rend(); ++it)
      nouveau = CreerExpressionTelleQuelle((*it)->Operateur(), (*it)->OperInfos(), liste1(nouveau), (*it)->Dev());
    args[i] = nouveau;
    change = true;
  }
  if (!change) return arguments;
  liste* r = nullptr;
  for (auto it = args.rbegin(); it != args.rend(); ++it) r = cons(*it, r);
  return r;
}

Alo* signesExplicites(Alo* arguments, Alo* operInfos) {
  std::vector<bool> signe;
  std::vector<Alo*> args;
  for (Alo* l = arguments; estListe(l); l = reste(l)) args.push_back(tete(l));
  signe.assign(args.size(), false);
  for (Alo* l = operInfos; estListe(l); l = reste(l)) {
    int i = valeurEntiere(tete(l));
    if (i >= 0 && static_cast<size_t>(i) < args.size()) signe[i] = true;
  }
  for (size_t i = 0; i < args.size(); ++i) {
    Alo* a = args[i];
    if (i > 0) {
      Alo* avant = args[i - 1];
      bool curseurEntre = (estNoeud(avant) && avant->Operateur() == op::curseur && avant->OperInfos() == sym::derriere) ||
                          (estNoeud(a) && a->Operateur() == op::curseur && a->OperInfos() == sym::devant);
      if (curseurEntre) {
        if (estNaturel(derniereFeuille(SansCurseur(avant))) && estNaturel(premiereFeuille(SansCurseur(a))))
          signe[i] = true;
        continue;
      }
    }
    Alo* f = premiereFeuille(SansCurseur(a));
    if (f == op::diviser || estNaturel(f) || (f != nullptr && f->EstExpression() && f->Operateur() == op::diviser))
      signe[i] = true;
  }
  liste* r = nullptr;
  for (size_t i = args.size(); i-- > 0;)
    if (signe[i]) r = cons(entier(static_cast<int32_t>(i)), r);
  return r;
}
