// Rule conditions: each maps a list of environments to the list of those
// that satisfy it (extended with the bindings it makes).
#include "base.h"
#include "erreurs.h"
#include "liste.h"
#include "objet.h"
#include "raisonnement.h"
#include "symbole.h"
#include "symboles_predefinis.h"
#include "valeurs.h"

namespace {

Alo* regleDe(Alo* env) {
  Alo* r = nullptr;
  chercherVariable(sym::q_Regle, env, r);
  return r;
}

[[noreturn]] void conditionInconnue(Alo* env, Alo* condition) {
  erreurAvecValeur("Règle : " + versTexte(regleDe(env)) +
                       ", n'est ni une propriété ni une fonction ni une méthode",
                   condition);
}

// The value of `valeur` when it is a variable bound in `env`, else itself.
Alo* valeurSiVariable(Alo* x, Alo* env) {
  Alo* v = nullptr;
  return estVariable(x) && chercherVariable(x, env, v) ? v : x;
}

// The property p of o, computed by its if-needed method or built-in when p
// has `siBesoin`, and kept on o when p has `memorisation`.
Alo* valeurPropriete(Alo* o, Alo* p) {
  Alo* s = get_prop(p, sym::siBesoin);
  if (s == nullptr) return get_prop(o, p);
  bool memoire = get_prop(p, sym::memorisation) != nullptr;
  Alo* v = nullptr;
  if (memoire && proprietePresente(o, p, v)) return v == sym::rien ? nullptr : v;
  if (estMethode(s)) {
    v = appliquerMethode(s, liste1(o));
  } else {
    FonctionPredefinie f = fonctionDe(p);
    if (f == nullptr) erreurAvecValeur("ApparierMono, le siBesoin n'est ni une méthode ni une fonction", s);
    v = f(o);
  }
  if (memoire) put_prop(o, v == nullptr ? sym::rien : v, p);
  return v;
}

// The property p of the rule of a rule-application record, evaluated in it.
Alo* valeurSurRegleApplicable(Alo* ra, Alo* p, bool multi) {
  if (get_prop(p, sym::siBesoin) != nullptr) erreur("propriété avec SiBesoin sur règle applicable");
  Alo* v = get_prop(regleDe(ra), p);
  if (!multi) return evaluer(true, v, ra);
  ListeEnFin l;
  for (Alo* c = v; estListe(c); c = reste(c)) l.ajouter(evaluer(true, tete(c), ra));
  return l.debut();
}

// (o p motif) on each environment; the kept ones in front of each other.
Alo* apparierPropriete(Alo* triple, Alo* envs, bool multi, bool surRegleApplicable) {
  Alo* p = second(triple);
  Alo* motif = troisieme(triple);
  bool avecMotif = longueur(triple) >= 3;
  Alo* resultat = nullptr;
  for (Alo* c = envs; estListe(c); c = reste(c)) {
    Alo* env = tete(c);
    Alo* o = valeurSiVariable(tete(triple), env);
    Alo* v = surRegleApplicable ? valeurSurRegleApplicable(o, p, multi) : valeurPropriete(o, p);
    if (v == nullptr) continue;
    if (!avecMotif) {
      resultat = cons(env, resultat);
      continue;
    }
    Alo* e = nullptr;
    if (!multi) {
      if (apparier(env, motif, v, e)) resultat = cons(e, resultat);
      continue;
    }
    if (!estListe(v)) continue;
    for (Alo* x = v; estListe(x); x = reste(x))
      if (apparier(env, motif, tete(x), e)) resultat = cons(e, resultat);
  }
  return resultat;
}

// (x u motif ...) through the unifier named by u's `Unificateur`.
Alo* unifierCondition(Alo* forme, Alo* envs) {
  Alo* u = second(forme);
  FonctionPredefinie f = fonctionDe(get_prop(u, sym::Unificateur));
  if (f == nullptr) erreurAvecValeur("Unifier, l'unificateur n'est pas une fonction", u);
  ListeEnFin resultat;
  for (Alo* c = envs; estListe(c); c = reste(c)) {
    Alo* env = tete(c);
    Alo* x = evaluer(false, tete(forme), env);
    Alo* appel = cons(env, cons(x, substituer(reste(reste(forme)), env)));
    resultat.ajouterTous(f(appel));
  }
  return resultat.debut();
}

// The environments of `envs` from which `test` gives something (or nothing,
// with `garderSiVide`), in front of each other.
template <class Test> Alo* filtrer(Alo* envs, bool garderSiVide, Test test) {
  Alo* resultat = nullptr;
  for (Alo* c = envs; estListe(c); c = reste(c))
    if ((test(tete(c)) != nullptr) != garderSiVide) resultat = cons(tete(c), resultat);
  return resultat;
}

Alo* appliquerCondition(Alo* condition, Alo* envs) {
  if (!estListe(condition)) conditionInconnue(tete(envs), condition);
  Alo* h = tete(condition);
  Alo* args = reste(condition);
  if (h == sym::Com) return envs;
  if (h == sym::et) return appliquerConditions(args, envs);
  if (h == sym::ou) {
    ListeEnFin resultat;
    for (Alo* c = envs; estListe(c); c = reste(c))
      for (Alo* ci = args; estListe(ci); ci = reste(ci))
        resultat.ajouterTous(appliquerCondition(tete(ci), liste1(tete(c))));
    return resultat.debut();
  }
  if (h == sym::non)
    return filtrer(envs, true, [&](Alo* env) { return appliquerConditions(args, liste1(env)); });
  if (h == sym::existe)
    return filtrer(envs, false, [&](Alo* env) { return appliquerConditions(args, liste1(env)); });
  if (h == sym::soit || h == sym::soit_un) {
    Alo* resultat = nullptr;
    for (Alo* c = envs; estListe(c); c = reste(c)) {
      Alo* v = evaluer(true, troisieme(condition), tete(c));
      if (v == nullptr) continue;
      if (h == sym::soit) {
        resultat = cons(lier(tete(c), tete(args), v), resultat);
        continue;
      }
      if (!estListe(v))
        erreurAvecValeur("soit_un " + versTexte(condition) + ", la valeur n'est pas une liste", v);
      for (Alo* e = v; estListe(e); e = reste(e))
        resultat = cons(lier(tete(c), tete(args), tete(e)), resultat);
    }
    return resultat;
  }
  if (h == sym::Eval) return filtrer(envs, false, [&](Alo* env) { return evaluer(true, tete(args), env); });
  if (h == sym::unifier) return unifierCondition(tete(args), envs);
  if (h == sym::ApparierMono) return apparierPropriete(tete(args), envs, false, false);
  if (h == sym::ApparierMulti) return apparierPropriete(tete(args), envs, true, false);
  if (h == sym::ApparierMonoRegleApplicable) return apparierPropriete(tete(args), envs, false, true);
  if (h == sym::ApparierMultiRegleApplicable) return apparierPropriete(tete(args), envs, true, true);
  if (estSymbole(h) && (estMethode(h) || fonctionDe(h) != nullptr))
    return filtrer(envs, false, [&](Alo* env) { return evaluer(true, condition, env); });
  Alo* p = tete(args);
  if (estProprieteDeclaree(p)) {
    if (get_prop(p, sym::Unificateur) != nullptr) return unifierCondition(condition, envs);
    return apparierPropriete(condition, envs, estMultiValuee(p), false);
  }
  conditionInconnue(tete(envs), condition);
}

} // namespace

Alo* appliquerConditions(Alo* conditions, Alo* envs) {
  for (Alo* c = conditions; estListe(c) && envs != nullptr; c = reste(c))
    envs = appliquerCondition(tete(c), envs);
  return envs;
}

bool estProprieteDeclaree(Alo* p) {
  return estSymbole(p) && membre(p, etatConnaissances.proprietesDeclarees) != nullptr;
}

bool estMultiValuee(Alo* p) { return get_prop(p, sym::multivalue) != nullptr; }
