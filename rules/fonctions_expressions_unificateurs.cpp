// The unifiers that enumerate parts of an expression: its sub-expressions,
// its relations and its arguments. Each binds the pattern variable to the
// part and its position variable (?s gives ?#s) to the part's position.
//
// Work is linear in what is returned: one pre-order walk; the position of a
// node is built only when the node is recorded.
#include <vector>

#include "expression.h"
#include "fonctions_expressions.h"
#include "liste.h"
#include "nombres.h"
#include "symbole.h"
#include "symboles_noyau.h"
#include "symboles_predefinis.h"
#include "unification.h"

namespace {

// A pattern element that arrived as a value (an expression, a number) is
// compared, never bound.
bool estVariableDeMotif(Alo* s) { return estSymbole(s) && estInconnue(s); }

Alo* positionDe(const std::vector<int32_t>& chemin) {
  ListeEnFin p;
  for (int32_t i : chemin) p.ajouter(entier(i));
  return p.debut();
}

// Records the part n found at `position`: ((s n) (?#s position) . env)
// when s is a variable, env when n is s.
struct Enregistrement {
  explicit Enregistrement(Alo* motif)
      : s(motif), variable(estVariableDeMotif(motif)), diese(variable ? insereDieze(motif) : nullptr) {}

  Alo* s;
  bool variable;
  Alo* diese;

  // Null when n is not recorded.
  Alo* environnement(Alo* env, Alo* n, Alo* position, bool& retenu) const {
    retenu = variable || n == s;
    return variable ? cons(liste2(s, n), cons(liste2(diese, position), env)) : env;
  }
};

bool estEnveloppe(Alo* o) { return o == op::parenthese || o == op::curseur || o == op::selection; }

// Leaves and natural numbers (digit strings, non-negative integers) are not
// entered.
bool nonEntre(Alo* n) {
  if (estEntier(n)) return valeurEntiere(n) >= 0;
  return estFeuille(n) || n->Operateur() == op::nat;
}

struct ParcoursSousExpressions {
  ParcoursSousExpressions(Alo* motif, Alo* filtreOperateur)
      : s(motif), filtre(filtreOperateur), variable(estVariableDeMotif(motif)),
        diese(variable ? insereDieze(motif) : nullptr) {}

  Alo* s;
  Alo* filtre; // an operator, `~`, or null
  bool variable;
  Alo* diese;
  Alo* resultats = nullptr;
  std::vector<int32_t> chemin;

  void visiter(Alo* n, Alo*& env) {
    Alo* o = estFeuille(n) ? nullptr : n->Operateur();
    bool retenu = false;
    if (filtre == nullptr)
      retenu = o == nullptr || !estEnveloppe(o);
    else if (filtre == op::tilde && operateurA(o, sym::relationnel)) {
      env = cons(liste2(op::tilde, o), env);
      retenu = true;
    } else
      retenu = o == filtre && o != nullptr;
    if (retenu && variable)
      resultats = cons(cons(liste2(s, n), cons(liste2(diese, positionDe(chemin)), env)), resultats);
    else if (retenu && n == s)
      resultats = cons(env, resultats);
    if (nonEntre(n)) return;
    int i = 0;
    for (Alo* a = n->Arguments(); estListe(a); a = reste(a), ++i) {
      chemin.push_back(i);
      visiter(tete(a), env);
      chemin.pop_back();
    }
  }
};

struct ParcoursRelations {
  Alo* r;
  Alo* env;
  Alo* resultats = nullptr;
  std::vector<int32_t> chemin;

  void visiter(Alo* n) {
    if (n->TypeValeur() != type::booleen) return;
    if (!estFeuille(n) && operateurA(n->Operateur(), sym::relationnel)) {
      bool garde = false;
      Alo* e = Enregistrement(r).environnement(env, n, positionDe(chemin), garde);
      if (garde) resultats = cons(e, resultats);
      return;
    }
    if (estFeuille(n) || estEntier(n)) return;
    int i = 0;
    for (Alo* a = n->Arguments(); estListe(a); a = reste(a), ++i) {
      chemin.push_back(i);
      visiter(tete(a));
      chemin.pop_back();
    }
  }
};

bool aDesArguments(Alo* e) { return estExpr(e) && !estFeuille(e) && e->Operateur() != op::nat; }

Alo* arguments(Alo* appel, bool deballer) {
  Alo* env = tete(appel);
  Alo* e = second(appel);
  Alo* s = troisieme(appel);
  if (!aDesArguments(e)) return nullptr;
  ListeEnFin resultats;
  Enregistrement motif(s);
  int32_t i = 0;
  for (Alo* c = e->Arguments(); estListe(c); c = reste(c), ++i) {
    Alo* a = deballer ? SansEnveloppes(tete(c)) : tete(c);
    bool garde = false;
    Alo* r = motif.environnement(env, a, liste1(entier(i)), garde);
    if (garde) resultats.ajouter(r);
  }
  return resultats.debut();
}

Alo* argumentNumero(Alo* appel, int i) {
  Alo* env = tete(appel);
  Alo* e = second(appel);
  Alo* s = troisieme(appel);
  if (!aDesArguments(e)) return nullptr;
  Alo* a = Argument(e, i);
  if (a == nullptr) return nullptr;
  if (estVariableDeMotif(s))
    return liste1(cons(liste2(s, SansEnveloppes(a)), cons(liste2(insereDieze(s), liste1(entier(i))), env)));
  return a == s ? liste1(env) : nullptr;
}

} // namespace

Alo* fonctionSousExpression(Alo* appel) {
  Alo* e = second(appel);
  if (!estExpr(e)) return nullptr;
  std::vector<Alo*> elements = versVecteur(appel);
  ParcoursSousExpressions p{troisieme(appel), elements.size() > 4 ? elements[4] : nullptr};
  Alo* env = tete(appel);
  p.visiter(e, env);
  return p.resultats;
}

Alo* fonctionSousExpressionRelation(Alo* appel) {
  Alo* e = second(appel);
  if (!estExpr(e)) return nullptr;
  ParcoursRelations p{troisieme(appel), tete(appel), nullptr, {}};
  p.visiter(e);
  return p.resultats;
}

Alo* fonctionArgument(Alo* appel) { return arguments(appel, true); }
Alo* fonctionArgumentDirect(Alo* appel) { return arguments(appel, false); }
Alo* fonctionArgument1(Alo* appel) { return argumentNumero(appel, 0); }
Alo* fonctionArgument2(Alo* appel) { return argumentNumero(appel, 1); }
