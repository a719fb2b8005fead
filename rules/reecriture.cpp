// Rewriting methods: rules whose `reecriture` is an expression "left = right"
// (any binary operator) rewrite the data where the left side matches, at
// the top or anywhere, until no rule applies when `saturation` is set.
#include <unordered_map>
#include <unordered_set>

#include "base.h"
#include "console.h"
#include "erreurs.h"
#include "expression.h"
#include "liste.h"
#include "nombres.h"
#include "objet.h"
#include "raisonnement.h"
#include "symbole.h"
#include "symboles_noyau.h"
#include "symboles_predefinis.h"
#include "symboles_raisonnement.h"
#include "trace.h"
#include "unification.h"
#include "valeurs.h"

namespace {

bool option(Alo* methode, Alo* regle, Alo* nom) {
  return get_prop(methode, nom) != nullptr || (regle != nullptr && get_prop(regle, nom) != nullptr);
}

Alo* expressionReecriture(Alo* regle) {
  Alo* r = get_prop(regle, sym::reecriture);
  if (!estNoeud(r) || NbArgs(r) < 1)
    erreurAvecValeur("régle " + versTexte(regle) + " le champ réécriture n'est pas une expression", r);
  return r;
}

bool estMultiSelectionDe(Alo* x) { return estListe(x) && tete(x) == sym::m; }

bool estSomme(Alo* x) { return estNoeud(x) && x->Operateur() == op::plus; }

// A sum `terme` put among the terms of the sum `e` is flattened into it by
// the construction: its terms take its place, and only they (one level).
bool seFondDansLaSomme(Alo* e, Alo* terme) {
  if (!estSomme(e) || e->Dev() || !estSomme(terme) || SansCurseur(terme) != terme) return false;
  for (Alo* l = terme->Arguments(); estListe(l); l = reste(l))
    if (estSomme(SansCurseur(tete(l)))) return false;
  return true;
}

// `e` with the node at `position` replaced by `v`; a multi-selection
// (m i1 ... ik) at the end replaces the arguments taken by a part match:
// `v` stands at the first of them and the others go.
Alo* remplacerEnPosition(Alo* e, Alo* chemin, Alo* v) {
  if (chemin == nullptr) return v;
  Alo* pas = tete(chemin);
  std::vector<Alo*> args = versVecteur(e->Arguments());
  if (estMultiSelectionDe(pas)) {
    Alo* indices = reste(pas);
    std::vector<Alo*> nouveaux;
    for (size_t i = 0; i < args.size(); ++i) {
      int k = position(entier(static_cast<int32_t>(i)), indices);
      if (k < 0)
        nouveaux.push_back(args[i]);
      else if (k == 0)
        nouveaux.push_back(v);
    }
    if (nouveaux.size() == 1) return nouveaux[0];
    return CreerExpression(e->Operateur(), nullptr, versListe(nouveaux), e->Dev());
  }
  size_t i = static_cast<size_t>(valeurEntiere(pas));
  if (i >= args.size()) erreurAvecValeur("réécriture, position absente", chemin);
  args[i] = remplacerEnPosition(args[i], reste(chemin), v);
  if (seFondDansLaSomme(e, args[i])) {
    // the terms of the new sum are spliced here, where the construction of
    // the sum would splice them: its long list of terms is made once
    std::vector<Alo*> termes = versVecteur(args[i]->Arguments());
    args.erase(args.begin() + static_cast<std::ptrdiff_t>(i));
    args.insert(args.begin() + static_cast<std::ptrdiff_t>(i), termes.begin(), termes.end());
  }
  return CreerExpression(e->Operateur(), e->OperInfos(), versListe(args), e->Dev());
}

// The node at a position, a multi-selection standing for its node.
Alo* expressionEnPosition(Alo* e, Alo* position) {
  for (Alo* p = position; estListe(p) && e != nullptr; p = reste(p)) {
    if (estMultiSelectionDe(tete(p))) break;
    e = Argument(e, valeurEntiere(tete(p)));
  }
  return e;
}

// Runs the pre- or post-processing of a rewriting method on `g`.
Alo* traiter(Alo* methode, Alo* traitement, Alo* g, const char* nom) {
  if (traitement == nullptr) return g;
  if (estMethode(traitement)) return appliquerMethode(traitement, liste1(g));
  if (FonctionPredefinie f = fonctionDe(traitement)) return f(g);
  erreur(std::string("le ") + nom + " " + versTexte(traitement) + " de la methode " + versTexte(methode) +
         " n'est ni une fonction, ni une méthode");
}

} // namespace

Alo* apparierReecriture(Alo* methode, Alo* regle, Alo* env, Alo* donnee, bool premierePlace,
                        std::unordered_set<Alo*>* sansCorrespondance) {
  Alo* gauche = Argument(expressionReecriture(regle), 0);
  if (!estExpression(donnee)) return nullptr;
  bool ordonne = option(methode, regle, sym::nonCommut);
  bool partiel = !option(methode, regle, sym::total);
  Alo* S = liste1(env);
  Alo* si = get_prop(regle, sym::si);
  if (option(methode, regle, sym::top))
    return appliquerConditions(si,
                               UnifierParmi1(S, donnee, gauche, ordonne, nullptr, tav::q_position, partiel));
  if (!premierePlace)
    return appliquerConditions(si,
                               UnifierDans1(S, donnee, gauche, nullptr, ordonne, tav::q_position, partiel));
  return UnifierDans1Premier(
      S, donnee, gauche, ordonne, tav::q_position, partiel,
      [si](Alo* envs) { return appliquerConditions(si, envs); }, sansCorrespondance);
}

Alo* appliquerReecriture(Alo* regle, Alo*& env) {
  Alo* erreurExp = expErreur();
  Alo* droite = Argument(expressionReecriture(regle), 1);
  if (droite == nullptr) return erreurExp;
  if (appliquerConclusionsSeules(regle, env) == erreurExp) return erreurExp;
  Alo* v = EvalExp(droite->Instancier(env));
  if (v == erreurExp) return erreurExp;
  Alo* donnee = valeurVariable(sym::q_donnee, env);
  Alo* position = valeurVariable(tav::q_position, env);
  env = lier(lier(env, sym::q_Source, expressionEnPosition(donnee, position)), sym::q_Resultat, v);
  return remplacerEnPosition(donnee, position, v);
}

Alo* appliquerMethodeReecriture(Alo* m, Alo* args) {
  environnementInitial(m, args); // checks the method and its arguments
  Alo* regles = reglesDe(m, etatConnaissances.cleCourante, sym::resolution);
  Alo* g = traiter(m, get_prop(m, tav::preTraitement), tete(args), "pretraitement");
  bool saturation = get_prop(m, sym::saturation) != nullptr;
  Alo* erreurExp = expErreur();
  // Per rule, the nodes where its left side matches nowhere: nodes do not
  // change, so a pass looks only at what the previous rewrite made. The
  // bindings under which matching runs stay the same from pass to pass,
  // unless the data's parameter is a one-letter name, which a left side
  // could use as a pattern variable.
  Alo* parametre = tete(get_prop(m, sym::parametres));
  bool memoire = !estVariable(parametre) || estVariableMotif(parametre);
  std::unordered_map<Alo*, std::unordered_set<Alo*>> sansCorrespondance;
  for (int passe = 1;; ++passe) {
    bool applique = false;
    for (Alo* r = regles; estListe(r) && !applique; r = reste(r)) {
      Alo* env = lier(environnementInitial(m, cons(g, reste(args))), sym::q_Regle, tete(r));
      Alo* envs =
          apparierReecriture(m, tete(r), env, g, true, memoire ? &sansCorrespondance[tete(r)] : nullptr);
      tracerAppariementRegle(m, tete(r), envs);
      if (envs == nullptr) continue;
      Alo* e = tete(envs);
      g = appliquerReecriture(tete(r), e);
      tracerApplicationRegle(m, tete(r), g);
      applique = true;
    }
    if (!saturation || !applique || g == erreurExp) break;
    if (passe >= maximumCycles) {
      ecrireConsole(versTexte(m) + ", arrêt après " + std::to_string(maximumCycles) +
                    " passes de réécriture");
      break;
    }
  }
  return traiter(m, get_prop(m, sym::PostTraitement), g, "postTraitement");
}
