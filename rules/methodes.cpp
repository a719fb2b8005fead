// Methods: the rules they reach, their initial environment, the
// applied-instances check and the run of the rule modes (`CycleParPriorite`,
// `CycleSurToutes`, `AppliquerPremiere`, `Sequence`,
// `PasDeRegleApplicable`); rewriting methods are in reecriture.cpp.
#include <algorithm>
#include <chrono>
#include <vector>

#include "base.h"
#include "console.h"
#include "erreurs.h"
#include "liste.h"
#include "objet.h"
#include "raisonnement.h"
#include "trace.h"
#include "symbole.h"
#include "symboles_predefinis.h"
#include "symboles_raisonnement.h"
#include "valeurs.h"

// Finds the rules a method reaches and runs them on a list of arguments. A run enters through
// `appliquerMethodeRacine` or, when nested, `appliquerMethode`, which hands rewriting methods to
// `appliquerMethodeReecriture` and the other modes to a loop over the rules from `reglesDe`. For
// each rule, `instancesApplicables` builds an environment, matches the rule and drops instances
// already recorded as applied; the loop then passes the remaining environments to
// `appliquerRegle`. Nested runs share the depth counter in `etatRaisonnement`, which the root call
// resets.
bool estMethode(Alo* x) { return estSymbole(x) && get_prop(x, sym::TypeFonctionnement) == sym::Methode; }

bool estRegle(Alo* x) {
  return estSymbole(x) && (get_prop(x, sym::si) != nullptr || get_prop(x, sym::alors) != nullptr ||
                           get_prop(x, sym::reecriture) != nullptr);
}

namespace {

// One walk's criteria and results. Since `vus` is shared by the whole walk, a rule reachable by
// two paths is collected once, at the place where it was first met.
struct Collecte {
  Alo* cle;
  Alo* statutVoulu;
  std::vector<Alo*> regles;
  std::vector<Alo*> vus; // the nodes already walked, against cycles
};

// The status is inherited, so a rule may take it from an ancestor; a rule with none anywhere suits
// every request. `statutVoulu` may be one status, a list of them, or "*" for no filtering.
bool statutAccepte(Alo* regle, Alo* statutVoulu) {
  Alo* statut = get_prop_herite(regle, sym::statut);
  if (statut == nullptr || memeTexte(statutVoulu, symbole("*"))) return true;
  if (statutVoulu == statut) return true;
  return estListe(statutVoulu) && membre(statut, statutVoulu) != nullptr;
}

// Depth first, so rules come out in the order of the lists. A method leads to its `lesRegles`, and
// a node that is neither method nor rule to its instances. The method test comes first: a symbol
// that passes both tests is expanded, not collected.
void parcourirRegles(Collecte& c, Alo* x) {
  if (x == nullptr) return;
  if (estListe(x)) {
    for (Alo* l = x; estListe(l); l = reste(l)) parcourirRegles(c, tete(l));
    return;
  }
  if (!estSymbole(x) || std::find(c.vus.begin(), c.vus.end(), x) != c.vus.end()) return;
  c.vus.push_back(x);
  if (estMethode(x)) {
    parcourirRegles(c, get_prop(x, sym::lesRegles));
  } else if (estRegle(x)) {
    // without a learner-model key in the base, every rule is taken
    bool cleAbsente =
        c.cle != nullptr && c.cle != sym::tout && get_prop2(x, sym::NiveauMaitrise, c.cle) == nullptr;
    if (!cleAbsente && statutAccepte(x, c.statutVoulu)) c.regles.push_back(x);
  } else {
    parcourirRegles(c, instancesDe(x));
  }
}

// Sorts by the method's `ordre`: the rules that have the property are
// stably sorted among the places they hold; the others keep their place.
void trierSelonOrdre(std::vector<Alo*>& regles, Alo* ordre) {
  // For example, with rules A (value 2), B (no value) and C (value 1) in increasing order,
  // `places` is {0, 2} and `avec` goes from {A, C} to {C, A}, which gives C, B, A.
  if (!estListe(ordre)) return;
  Alo* p = tete(ordre);
  bool decroissant = second(ordre) == sym::decroissant;
  std::vector<size_t> places;
  std::vector<Alo*> avec;
  for (size_t i = 0; i < regles.size(); ++i)
    if (get_prop(regles[i], p) != nullptr) {
      places.push_back(i);
      avec.push_back(regles[i]);
    }
  std::stable_sort(avec.begin(), avec.end(), [&](Alo* a, Alo* b) {
    Alo* va = get_prop(a, p);
    Alo* vb = get_prop(b, p);
    // Decreasing order swaps the operands instead of negating `inf`: a negation would hold for
    // equal values, which `stable_sort` does not allow.
    return decroissant ? inf(vb, va) : inf(va, vb);
  });
  for (size_t k = 0; k < places.size(); ++k) regles[places[k]] = avec[k];
}

// Where the applied instances of a run are recorded (null: nowhere).
Alo* cibleUneSeuleFois(Alo* methode, Alo* arguments) {
  Alo* u = get_prop(methode, sym::UneSeuleFois);
  if (u == nullptr) return nullptr;
  if (arguments == nullptr) return tav::RA;
  // With parameters (?a ?b), `UneSeuleFois` ?b and arguments (x y), the target is y. A value that
  // names no parameter falls back on the first argument.
  int i = position(u, get_prop(methode, sym::parametres));
  if (i >= 0) return elementNieme(arguments, i);
  return tete(arguments);
}

bool dejaAppliquee(Alo* cible, Alo* env) {
  for (Alo* c = get_prop(cible, sym::ReglesAppliquees); estListe(c); c = reste(c))
    if (egalSouple(tete(c), env)) return true;
  return false;
}

// Without a target the environments pass through untouched. Otherwise each one kept is a new
// sorted list with a `MRA` binding to the target, and `cons` returns them in reverse order, which
// decides the instance that is tried first.
Alo* verifierUneSeuleFois(Alo* methode, Alo* arguments, Alo* envs) {
  Alo* cible = cibleUneSeuleFois(methode, arguments);
  if (cible == nullptr) return envs;
  Alo* gardes = nullptr;
  for (Alo* c = envs; estListe(c); c = reste(c)) {
    // Sorting gives the bindings an order that doesn't depend on how they were made, so the
    // comparison with the recorded environments can go element by element.
    Alo* env = trierSelonInf(lier(copylist(tete(c)), tav::MRA, cible));
    if (!dejaAppliquee(cible, env)) gardes = cons(env, gardes);
  }
  return gardes;
}

long long maintenantMs() {
  using namespace std::chrono;
  // `steady_clock` never goes back, but its origin is arbitrary: only differences between two
  // stamps mean something.
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace

Alo* reglesDe(Alo* methode, Alo* cle, Alo* statutVoulu) {
  // `methode` starts out as seen, so a cycle of methods leading back to it stops there instead of
  // collecting its rules again.
  Collecte c{cle, statutVoulu, {}, {methode}};
  parcourirRegles(c, get_prop(methode, sym::lesRegles));
  trierSelonOrdre(c.regles, get_prop(methode, sym::ordre));
  return versListe(c.regles);
}

Alo* environnementInitial(Alo* methode, Alo* arguments) {
  if (!estMethode(methode))
    erreur("Début de raisonnement, " + versTexte(methode) + " n'est pas une méthode");
  Alo* parametres = get_prop(methode, sym::parametres);
  if (longueur(parametres) != longueur(arguments))
    erreur(versTexte(get_prop(methode, sym::nom)) + ", mauvais nombre d'arguments : " + versTexte(arguments) +
           " pour " + versTexte(parametres));
  // These two bindings go in first, so a parameter with the same name, bound later and found
  // earlier, hides them.
  Alo* env = lier(lier(nullptr, sym::q_Methode, methode), sym::q_donnee, tete(arguments));
  for (Alo *p = parametres, *a = arguments; estListe(p); p = reste(p), a = reste(a))
    env = lier(env, tete(p), tete(a));
  return env;
}

Alo* instancesApplicables(Alo* methode, Alo* arguments, Alo* regle) {
  // `appliquerRegle` receives only the environment and finds its rule through this binding.
  Alo* env = lier(environnementInitial(methode, arguments), sym::q_Regle, regle);
  Alo* envs;
  if (get_prop(regle, sym::reecriture) != nullptr)
    envs = apparierReecriture(methode, regle, env, tete(arguments));
  else
    envs = appliquerConditions(get_prop(regle, sym::si), liste1(env));
  // Filtering precedes the trace, so the trace gets the instances that remain, not all those that
  // matched.
  envs = verifierUneSeuleFois(methode, arguments, envs);
  tracerAppariementRegle(methode, regle, envs);
  return envs;
}

namespace {

// Raises the depth counter for one run and lowers it again, also when the
// run raises.
struct NiveauDeRaisonnement {
  // Raises before the increment: a constructor that throws gets no destructor call, so the counter
  // stays balanced. With a maximum of 200, the 201st nested run is refused.
  explicit NiveauDeRaisonnement(Alo* methode) {
    if (etatRaisonnement.profondeur >= etatRaisonnement.profondeurMaximale)
      erreurAvecValeur("trop de méthodes imbriquées (plus de " +
                           std::to_string(etatRaisonnement.profondeurMaximale) + "), récursion sans fin ?",
                       methode);
    ++etatRaisonnement.profondeur;
  }
  ~NiveauDeRaisonnement() { --etatRaisonnement.profondeur; }
};

Alo* appliquerMethodeRegles(Alo* m, Alo* args, Alo* mode) {
  // The list is computed once for the whole run: rules added or reordered by a conclusion don't
  // enter the later cycles.
  Alo* regles = reglesDe(m, etatConnaissances.cleCourante, sym::resolution);
  // Called only for its checks, so a wrong argument count raises even when the method reaches no
  // rule.
  environnementInitial(m, args);
  NiveauDeRaisonnement niveau(m);
  // `PasDeRegleApplicable` applies nothing: null at the first applicable rule, `vrai` when there
  // is none. `Sequence` makes one pass over all the rules, `CycleSurToutes` repeats such passes,
  // and `CycleParPriorite` goes back to the first rule after each rule applied. Any other mode
  // stops after the first applicable rule.
  bool teste = mode == tav::PasDeRegleApplicable;
  bool surToutes = mode == sym::CycleSurToutes || mode == sym::Sequence;
  bool recommence = mode == sym::CycleParPriorite || mode == sym::CycleSurToutes;
  bool multiples = get_prop(m, sym::MultiplesApplications) != nullptr;
  Alo* resultat = nullptr;
  for (int cycle = 1;; ++cycle) {
    Alo* dernier = nullptr;
    bool applique = false;
    for (Alo* r = regles; estListe(r); r = reste(r)) {
      Alo* envs = instancesApplicables(m, args, tete(r));
      if (envs == nullptr) continue;
      if (teste) return nullptr;
      for (Alo* e = envs; estListe(e); e = reste(e)) {
        dernier = appliquerRegle(tete(e));
        applique = true;
        // An instance that gives null lets the next one try. With `MultiplesApplications` all of
        // them are applied, though they were matched before the first application, and the last
        // one's result counts.
        if (dernier != nullptr && !multiples) break;
      }
      resultat = dernier;
      if (!surToutes) break;
    }
    if (teste) return sym::vrai;
    // `dernier` starts again at null in each cycle but `resultat` does not: when a cycle applies
    // nothing, the run gives the result of the cycle before.
    if (!recommence || !applique || dernier == nullptr) return resultat;
    if (cycle >= maximumCycles) {
      ecrireConsole(versTexte(m) + ", arrêt après " + std::to_string(maximumCycles) + " cycles");
      return resultat;
    }
  }
}

} // namespace

// The depth is raised once per run, here for rewriting and inside `appliquerMethodeRegles` for the
// other modes. An error leaves the entry trace without its exit trace.
Alo* appliquerMethode(Alo* m, Alo* args) {
  if (!estSymbole(m) || get_prop(m, sym::sorteDe) == nullptr) erreurAvecValeur("méthode absente", m);
  Alo* mode = get_prop(m, sym::moderaisonnement);
  if (mode == nullptr) erreurAvecValeur("Méthode sans mode de raisonnement", m);
  tracerEntreeMethode(m, args);
  Alo* resultat = nullptr;
  if (mode == sym::reecriture) {
    NiveauDeRaisonnement niveau(m);
    resultat = appliquerMethodeReecriture(m, args);
  } else {
    resultat = appliquerMethodeRegles(m, args, mode);
  }
  tracerSortieMethode(m, resultat);
  return resultat;
}

Alo* appliquerMethodeRacine(Alo* m, Alo* args) {
  // Must not be called from within a run: the depth of the outer runs would be lost, and their
  // destructors would then take the counter below zero.
  etatRaisonnement.profondeur = 0;
  etatRaisonnement.debut = maintenantMs();
  try {
    return appliquerMethode(m, args);
  } catch (const erreur_gene& e) {
    tracerErreur(e.message());
    console().signalerErreur(e.message());
    return nullptr;
  }
}
