// Built-ins of the engine itself: stopping a run, new instances, symbols
// made of texts, strings and substitution under conditions.
#include "atomes.h"
#include "base.h"
#include "bibliotheque.h"
#include "erreurs.h"
#include "expression.h"
#include "liste.h"
#include "nombres.h"
#include "objet.h"
#include "raisonnement.h"
#include "symboles_predefinis.h"
#include "valeurs.h"

// The run stops by raising an error, so no value is ever returned.
Alo* fonctionHalt(Alo*) { erreur("termine"); }

Alo* fonctionPermanent(Alo* arguments) {
  rendrePermanent(tete(arguments));
  return sym::vrai;
}

Alo* fonctionVrai(Alo*) { return sym::vrai; }
Alo* fonctionNulle(Alo*) { return nullptr; }

namespace {

// Belonging to the hierarchy means having a `sorteDe` property. The class is returned so that the
// check can stand inside another call.
Alo* verifierClasse(Alo* c) {
  if (!estSymbole(c) || get_prop(c, sym::sorteDe) == nullptr)
    erreurAvecValeur("NouvelleInstance, " + versTexte(c) + " n'est pas un objet de la hiérarchie", c);
  return c;
}

void rattacher(Alo* instance, Alo* classe) {
  put_prop(instance, instance, sym::nom);
  put_prop(instance, classe, sym::sorteDe);
  // The new instance goes to the end, so the class lists its instances in the order they were
  // attached.
  put_prop(classe, concatener(get_prop(classe, sym::instances), liste1(instance)), sym::instances);
}

} // namespace

Alo* fonctionNouvelleInstance(Alo* arguments) {
  Alo* c = verifierClasse(tete(arguments));
  std::string base = versTexteVide(get_prop(c, sym::nom)) + "-";
  // The counter is a property of the class, under its name followed by a dash, and holds the next
  // number to try. Numbers already in use are skipped: with no counter and C-1 among the instances
  // of C, the result is C-2 and 3 is stored.
  Alo* compteur = symbole(base);
  Alo* stocke = get_prop(c, compteur);
  int32_t n = estEntier(stocke) ? valeurEntiere(stocke) : 1;
  Alo* instances = get_prop(c, sym::instances);
  Alo* choisi = symbole(base + std::to_string(n));
  while (membre(choisi, instances) != nullptr) choisi = symbole(base + std::to_string(++n));
  rattacher(choisi, c);
  put_prop(c, entier(n + 1), compteur);
  return choisi;
}

Alo* fonctionNouvelleInstanceNommee(Alo* arguments) {
  if (longueur(arguments) != 2) erreur("NouvelleInstanceNomme, n'a pas 2 arguments");
  Alo* a = tete(arguments);
  // A symbol that already has properties is refused, since attaching it would overwrite its name
  // and parent.
  if (!estSymbole(a) || aDesProprietes(a))
    erreur("NouvelleInstanceNomme, \"" + versTexte(a) + "\" est un symbole déjà utilisé");
  // The class is checked before `rattacher` starts, so a bad class leaves the symbol untouched.
  rattacher(a, verifierClasse(second(arguments)));
  return a;
}

namespace {
Alo* concatSymboles(Alo* arguments, const char* nom) {
  if (arguments == nullptr) erreur(std::string(nom) + ", pas d'argument");
  std::string s;
  for (Alo* c = arguments; estListe(c); c = reste(c)) s += versTexte(tete(c));
  return symbole(s);
}
} // namespace

Alo* fonctionConcatSymboles(Alo* arguments) { return concatSymboles(arguments, "ConcatSymboles"); }

Alo* fonctionConcatSymbolesCroissants(Alo* arguments) {
  if (arguments == nullptr) erreur("ConcatSymbolesCroissants, pas d'argument");
  // Sorting first makes the result independent of argument order: (b a) and (a b) both give the
  // symbol ab.
  return concatSymboles(trierSelonInf(copylist(arguments)), "ConcatSymbolesCroissants");
}

Alo* fonctionEnChaine(Alo* arguments) {
  std::string s;
  for (Alo* c = arguments; estListe(c); c = reste(c)) {
    if (c != arguments) s += " ";
    s += versTexte(tete(c));
  }
  return chaine(s);
}

Alo* fonctionSubstituerAvecContraintes(Alo* arguments) {
  Alo* e = tete(arguments);
  Alo* subst = second(arguments);
  Alo* cond = troisieme(arguments);
  bool tient = true;
  // A condition whose first element is a list or nil is read as a list of conditions, which must
  // all hold; the loop stops at the first that fails. Anything else is a single condition, and nil
  // sets none.
  if (estListe(cond) && estListeOuVide(tete(cond))) {
    for (Alo* c = cond; estListe(c) && tient; c = reste(c)) tient = evaluer(true, tete(c), subst) != nullptr;
  } else if (cond != nullptr) {
    tient = evaluer(true, cond, subst) != nullptr;
  }
  if (!tient) return nullptr;
  // The expression is instantiated and evaluated only once the conditions hold.
  return EvalExp(e == nullptr ? e : e->Instancier(subst));
}
