/*
 * Copies a tree of objects linked by `instances` and `sorteDe` under suffixed names, or carries
 * properties from one suffixed tree to another. Both walks go down through `instances` with a set
 * of visited objects, so a cycle ends. The three properties that form the tree are kept out of the
 * property transfer: duplication builds them itself, and a transfer leaves those of the
 * destination alone.
 */
#include "hierarchies.h"

#include <unordered_set>

#include "atomes.h"
#include "base.h"
#include "erreurs.h"
#include "liste.h"
#include "objet.h"
#include "symbole.h"
#include "symboles_predefinis.h"
#include "valeurs.h"

namespace {

using Vus = std::unordered_set<Alo*>;

// The names a copy does not take from its model: it gets its own.
liste* champsDeLaTaxinomie() {
  static liste* champs = nullptr;
  if (champs == nullptr) {
    champs = liste3(sym::nom, sym::sorteDe, sym::instances);
    // The list outlives the call through the static pointer, hence permanent.
    rendrePermanent(champs);
  }
  return champs;
}

Alo* suffixe(Alo* nom, Alo* extension) { return nom == nullptr ? nullptr : symboleConcat(nom, extension); }

Alo* dupliquer(Alo* racine, Alo* extension, Vus& vus) {
  Alo* nom = get_prop(racine, sym::nom);
  Alo* copie = suffixe(nom == nullptr ? racine : nom, extension);
  // a cycle of `instances` is walked once
  if (!vus.insert(racine).second) return copie;
  liste* instances = nullptr;
  // The links name the copies before the recursion fills them. They match only if each instance's
  // `nom` is the instance itself, because the recursive call names its copy from `nom`.
  for (Alo* i : versVecteur(instancesDe(racine))) instances = ajouterEnFin(instances, suffixe(i, extension));
  // Whatever the copy's name held before is cleared first.
  SetProprietes(copie, nullptr);
  put_prop(copie, copie, sym::nom);
  if (Alo* parent = get_prop(racine, sym::sorteDe)) put_prop(copie, suffixe(parent, extension), sym::sorteDe);
  put_prop(copie, instances, sym::instances);
  transfererProprietesEnCopiant(racine, copie, champsDeLaTaxinomie());
  for (Alo* i : versVecteur(instancesDe(racine))) dupliquer(i, extension, vus);
  return copie;
}

std::string nomEnTexte(Alo* x) {
  if (x == nullptr) return {};
  return estSymbole(x) ? texteAtome(x) : x->ToStr(false);
}

bool finitPar(const std::string& texte, const std::string& fin) {
  return texte.size() >= fin.size() && minuscules(texte.substr(texte.size() - fin.size())) == minuscules(fin);
}

void transferer(Alo* racine, Alo* extension, Alo* extension2, Vus& vus) {
  Alo* source = extension == nullptr ? racine : suffixe(racine, extension);
  Alo* destination = extension2 == nullptr ? racine : suffixe(racine, extension2);
  // Marked before the descent, so an object reached again is not transferred twice.
  if (!vus.insert(source).second) return;
  transfererProprietesEnCopiant(source, destination, champsDeLaTaxinomie());
  std::string fin = nomEnTexte(extension);
  for (Alo* i : versVecteur(instancesDe(source))) {
    std::string nom = nomEnTexte(i);
    if (!finitPar(nom, fin)) erreur("TransfererHierarchie, l'instance n'est pas dans le patron");
    // The suffix is cut off to get the base name: with suffixes 1 and 2, instance A1 gives A, and
    // the next call transfers A1 to A2. The check above also keeps the subtraction from going
    // below zero.
    transferer(symbole(nom.substr(0, nom.size() - fin.size())), extension, extension2, vus);
  }
}

} // namespace

Alo* dupliquerHierarchie(Alo* racine, Alo* extension) {
  if (extension == nullptr) erreur("CopierHierarchie, extensionNomObjet vaut nil");
  Vus vus;
  return dupliquer(racine, extension, vus);
}

void transfererHierarchie(Alo* racine, Alo* extension, Alo* extension2) {
  Vus vus;
  transferer(racine, extension, extension2, vus);
}

Alo* fonctionDupliquerHierarchie(Alo* arguments) {
  return dupliquerHierarchie(tete(arguments), second(arguments));
}

Alo* fonctionTransfererHierarchie(Alo* arguments) {
  transfererHierarchie(tete(arguments), second(arguments), troisieme(arguments));
  return sym::vrai;
}
