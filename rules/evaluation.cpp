// Environments, substitution, evaluation of terms and list matching.
#include "erreurs.h"
#include "expression.h"
#include "liste.h"
#include "raisonnement.h"
#include "symbole.h"
#include "symboles_predefinis.h"
#include "symboles_raisonnement.h"
#include "valeurs.h"

EtatRaisonnement etatRaisonnement;

bool estVariable(Alo* x) { return estSymbole(x) && estInconnue(x); }

bool chercherVariable(Alo* v, Alo* env, Alo*& valeur) {
  // symbols are interned by their case-insensitive name, so a symbol
  // binding is found by identity; other binding heads are compared by text
  for (Alo* l = env; estListe(l); l = reste(l)) {
    Alo* paire = tete(l);
    Alo* nom = tete(paire);
    if (nom == v || (!estSymbole(nom) && memeTexte(nom, v))) {
      valeur = second(paire);
      return true;
    }
  }
  return false;
}

Alo* valeurVariable(Alo* v, Alo* env) {
  Alo* valeur = nullptr;
  if (!chercherVariable(v, env, valeur)) erreurAvecValeur(versTexte(v) + " n'a pas été trouvé dans", env);
  return valeur;
}

Alo* lier(Alo* env, Alo* v, Alo* x) { return cons(liste2(v, x), env); }

Alo* substituer(Alo* terme, Alo* env) {
  if (terme == nullptr) return nullptr;
  if (estListe(terme)) {
    ListeEnFin l;
    for (Alo* c = terme; estListe(c); c = reste(c)) l.ajouter(substituer(tete(c), env));
    return l.debut();
  }
  if (terme->EstExpression()) return terme->Instancier(env);
  if (estVariable(terme)) {
    Alo* valeur = nullptr;
    return chercherVariable(terme, env, valeur) ? valeur : terme;
  }
  return terme;
}

namespace {

Alo* evaluerElements(bool avecAppels, Alo* l, Alo* env) {
  ListeEnFin r;
  for (Alo* c = l; estListe(c); c = reste(c)) r.ajouter(evaluer(avecAppels, tete(c), env));
  return r.debut();
}

Alo* evaluerListe(bool avecAppels, Alo* terme, Alo* env) {
  Alo* h = tete(terme);
  if (estVariableMotif(h)) h = valeurVariable(h, env);
  if (h == sym::Eval) return evaluer(true, second(terme), env);
  if (h == sym::nonEval) return evaluer(false, second(terme), env);
  if (avecAppels && estSymbole(h)) {
    if (estMethode(h)) return appliquerMethode(h, evaluerElements(true, reste(terme), env));
    if (FonctionPredefinie f = fonctionDe(h)) return f(evaluerElements(true, reste(terme), env));
  }
  return evaluerElements(avecAppels, terme, env);
}

} // namespace

Alo* evaluer(bool avecAppels, Alo* terme, Alo* env) {
  if (terme == nullptr) return nullptr;
  if (estListe(terme)) return evaluerListe(avecAppels, terme, env);
  if (terme->EstExpression()) {
    Alo* e = terme->Instancier(env);
    return avecAppels && e != nullptr && e->EstExpression() ? EvalExp(e) : e;
  }
  if (estVariable(terme)) {
    // a one-letter name is a variable only where it is bound: unbound, it
    // stays the symbol it is, so that (cons a (b)) gives (a b)
    Alo* valeur = nullptr;
    if (chercherVariable(terme, env, valeur)) return valeur;
    if (estVariableMotif(terme)) valeurVariable(terme, env);
  }
  return terme;
}

bool apparier(Alo* env, Alo* p, Alo* v, Alo*& resultat) {
  if (p == nullptr || v == nullptr) {
    resultat = env;
    return p == v;
  }
  if (!estListe(p)) {
    Alo* b = p;
    if (estVariable(p)) {
      Alo* valeur = nullptr;
      if (chercherVariable(p, env, valeur)) b = valeur;
      if (estVariable(b)) {
        resultat = lier(env, b, v);
        return true;
      }
    }
    resultat = env;
    return egalSouple(b, v);
  }
  if (!estListe(v)) return false;
  Alo* e = nullptr;
  if (!apparier(env, tete(p), tete(v), e)) return false;
  if (second(p) == tav::barre) return apparier(e, troisieme(p), reste(v), resultat);
  return apparier(e, reste(p), reste(v), resultat);
}
