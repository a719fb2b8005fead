// Built-ins over rule applicability: the applicable instances of rules and
// methods, their application, and a method mapped over a list.
#include "base.h"
#include "bibliotheque.h"
#include "erreurs.h"
#include "liste.h"
#include "objet.h"
#include "raisonnement.h"
#include "symboles_predefinis.h"
#include "symboles_raisonnement.h"
#include "valeurs.h"

namespace {

constexpr int maximumInstances = 1000;

// The applicable instances of the rules of `methode` on `args`, rule after
// rule; with `premiere`, only the first.
Alo* instancesDeMethode(Alo* methode, Alo* regles, Alo* args, bool premiere) {
  ListeEnFin l;
  int n = 0;
  for (Alo* r = regles; estListe(r); r = reste(r))
    for (Alo* e = instancesApplicables(methode, args, tete(r)); estListe(e); e = reste(e)) {
      if (premiere) return tete(e);
      if (n++ >= maximumInstances) return l.debut();
      l.ajouter(tete(e));
    }
  return l.debut();
}

Alo* reglesDeMethode(Alo* m) { return reglesDe(m, etatConnaissances.cleCourante, sym::resolution); }

// The rules r (one or a list) become the rules of `PseudoMethode`.
Alo* applicabilites(Alo* arguments, bool premiere) {
  Alo* r = tete(arguments);
  Alo* regles = estListe(r) ? r : liste1(r);
  put_prop(tav::PseudoMethode, regles, sym::lesRegles);
  return instancesDeMethode(tav::PseudoMethode, regles, reste(arguments), premiere);
}

} // namespace

Alo* fonctionUneApplicabiliteRegle(Alo* arguments) { return applicabilites(arguments, true); }
Alo* fonctionLesApplicabilitesRegle(Alo* arguments) { return applicabilites(arguments, false); }

Alo* fonctionAppliquerRegle(Alo* arguments) {
  Alo* ra = estListe(tete(arguments)) ? tete(arguments) : arguments;
  return appliquerRegle(ra);
}

Alo* fonctionPremiereRegleApplicable(Alo* arguments) {
  Alo* m = tete(arguments);
  return instancesDeMethode(m, reglesDeMethode(m), reste(arguments), true);
}

Alo* fonctionLesReglesApplicables(Alo* arguments) {
  Alo* m = tete(arguments);
  return instancesDeMethode(m, reglesDeMethode(m), reste(arguments), false);
}

Alo* fonctionApplicationsDesRegles(Alo* arguments) {
  ListeEnFin l;
  for (Alo* e = fonctionLesReglesApplicables(arguments); estListe(e); e = reste(e))
    l.ajouter(appliquerRegle(tete(e)));
  return l.debut();
}

Alo* fonctionRegleApplicableContient(Alo* appel) {
  Alo* env = tete(appel);
  Alo* ra = second(appel);
  Alo* v = troisieme(appel);
  if (!estVariable(v))
    erreurAvecValeur("RegleApplicableContient, " + versTexte(v) + " n'est pas une variable TAV", v);
  Alo* valeur = nullptr;
  if (!chercherVariable(v, ra, valeur)) return nullptr;
  return liste1(lier(env, v, valeur));
}

Alo* fonctionAppliquerMethodeSurListe(Alo* arguments) {
  Alo* m = tete(arguments);
  ListeEnFin l;
  for (Alo* e = second(arguments); estListe(e); e = reste(e)) l.ajouter(appliquerMethode(m, liste1(tete(e))));
  return l.debut();
}
