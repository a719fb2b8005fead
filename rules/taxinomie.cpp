/*
 * Walks the instances below a root depth first and lays them out as indented text. One set of
 * visited nodes serves the whole walk, which keeps it finite on a cycle.
 */
#include "taxinomie.h"

#include <unordered_set>

#include "atomes.h"
#include "base.h"
#include "liste.h"
#include "objet.h"
#include "symbole.h"
#include "symboles_predefinis.h"
#include "valeurs.h"

namespace {

std::string nomDe(Alo* x) { return estSymbole(x) ? texteAtome(x) : versTexte(x); }

void ecrireNoeud(Alo* noeud, int profondeur, std::unordered_set<Alo*>& vus, std::string& sortie) {
  sortie += std::string(2 * profondeur, ' ') + nomDe(noeud);
  if (!vus.insert(noeud).second) {
    sortie += " ...\n";
    return;
  }
  sortie += "\n";
  // Anything but a symbol is a leaf: its instances are not looked up.
  if (!estSymbole(noeud)) return;
  for (Alo* i : versVecteur(instancesDe(noeud))) ecrireNoeud(i, profondeur + 1, vus, sortie);
}

} // namespace

std::string texteTaxinomie(Alo* racine) {
  std::string sortie;
  std::unordered_set<Alo*> vus;
  ecrireNoeud(racine, 0, vus, sortie);
  return sortie;
}
