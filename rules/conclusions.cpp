// Rule conclusions: the `alors` of a rule applied in order in an
// environment that each `soit` extends; the value of the last is the rule's
// result.
#include "erreurs.h"
#include "expression.h"
#include "liste.h"
#include "objet.h"
#include "raisonnement.h"
#include "trace.h"
#include "symbole.h"
#include "symboles_predefinis.h"
#include "symboles_raisonnement.h"
#include "valeurs.h"

namespace {

struct Application {
  Alo* regle;
  Alo* env;
};

Alo* objetDeTriple(Alo* triple, Alo* env) { return evaluer(false, tete(triple), env); }

Alo* installerMono(Alo* triple, Alo* env) {
  Alo* v = longueur(triple) >= 3 ? evaluer(true, troisieme(triple), env) : sym::vrai;
  put_prop(objetDeTriple(triple, env), v, second(triple));
  return v;
}

Alo* installerMulti(const Application& a, Alo* conclusion, Alo* triple) {
  if (longueur(triple) < 3)
    erreurAvecValeur("Règle : " + versTexte(a.regle) + ", conclusion avec propriété multivaluée sans valeur",
                     conclusion);
  Alo* o = objetDeTriple(triple, a.env);
  Alo* p = second(triple);
  Alo* v = evaluer(true, troisieme(triple), a.env);
  Alo* l = get_prop(o, p);
  for (Alo* c = l; estListe(c); c = reste(c))
    if (egalSouple(tete(c), v)) return v;
  put_prop(o, concatener(l, liste1(v)), p);
  return v;
}

Alo* desInstallerMono(Alo* triple, Alo* env) {
  Alo* o = objetDeTriple(triple, env);
  Alo* p = second(triple);
  if (longueur(triple) < 3 || egalSouple(evaluer(true, troisieme(triple), env), get_prop(o, p)))
    put_prop(o, nullptr, p);
  return nullptr;
}

Alo* desInstallerMulti(Alo* triple, Alo* env) {
  Alo* o = objetDeTriple(triple, env);
  Alo* p = second(triple);
  if (longueur(triple) < 3)
    put_prop(o, nullptr, p);
  else
    put_prop(o, sansElement(get_prop(o, p), evaluer(true, troisieme(triple), env)), p);
  return nullptr;
}

Alo* appliquerConclusion(Application& a, Alo* c) {
  if (!estListe(c)) return evaluer(true, c, a.env);
  Alo* h = tete(c);
  Alo* arg = second(c);
  if (h == sym::Com) return nullptr;
  if (h == sym::installerMono) return installerMono(arg, a.env);
  if (h == sym::installerMulti) return installerMulti(a, c, arg);
  if (h == sym::desInstallerMono) return desInstallerMono(arg, a.env);
  if (h == sym::desInstallerMulti) return desInstallerMulti(arg, a.env);
  if (h == sym::soit) {
    Alo* v = evaluer(true, troisieme(c), a.env);
    a.env = lier(a.env, arg, v);
    return v;
  }
  if (h == sym::Eval) return evaluer(true, arg, a.env);
  if (h == sym::non) {
    if (!estListe(arg) || !estProprieteDeclaree(second(arg)))
      erreurAvecValeur(
          "Règle : " + versTexte(a.regle) + ", non en conclusion n'est pas appliqué à une propriété", c);
    return estMultiValuee(second(arg)) ? desInstallerMulti(arg, a.env) : desInstallerMono(arg, a.env);
  }
  if (estSymbole(h) && (estMethode(h) || fonctionDe(h) != nullptr)) return evaluer(true, c, a.env);
  if (estProprieteDeclaree(arg))
    return estMultiValuee(arg) ? installerMulti(a, c, c) : installerMono(c, a.env);
  return evaluer(true, c, a.env);
}

} // namespace

Alo* appliquerRegle(Alo* env) {
  Alo* regle = valeurVariable(sym::q_Regle, env);
  Alo* resultat = nullptr;
  if (get_prop(regle, sym::reecriture) != nullptr) {
    Alo* e = env;
    resultat = appliquerReecriture(regle, e);
  } else {
    Application a{regle, env};
    for (Alo* c = get_prop(regle, sym::alors); estListe(c); c = reste(c))
      resultat = appliquerConclusion(a, tete(c));
  }
  Alo* cible = nullptr;
  if (chercherVariable(tav::MRA, env, cible))
    put_prop(cible, ajouterEnFin(get_prop(cible, sym::ReglesAppliquees), env), sym::ReglesAppliquees);
  Alo* methode = nullptr;
  chercherVariable(sym::q_Methode, env, methode);
  tracerApplicationRegle(methode, regle, resultat);
  return resultat;
}

Alo* appliquerConclusionsSeules(Alo* regle, Alo*& env) {
  Application a{regle, env};
  Alo* resultat = nullptr;
  for (Alo* c = get_prop(regle, sym::alors); estListe(c); c = reste(c)) {
    resultat = appliquerConclusion(a, tete(c));
    if (resultat == valeurErreur()) break;
  }
  env = a.env;
  return resultat;
}
