/*
 * Tells which problem types exist, from the instances of a knowledge-base class or, when it has
 * none, from a fixed list. The instances are read again at each call, so answers can change after
 * a load.
 */
#include "types_probleme.h"

#include "liste.h"
#include "objet.h"
#include "symboles_predefinis.h"

namespace {

std::vector<Alo*> instancesChargees() {
  std::vector<Alo*> r;
  Alo* instances = get_prop(sym::TypeProbleme, sym::instances);
  for (Alo* l = instances; estListe(l); l = reste(l))
    if (estSymbole(tete(l))) r.push_back(tete(l));
  return r;
}

} // namespace

std::vector<Alo*> typesProblemeConnus() {
  return {sym::TpbCalculer, sym::TpbDevelopper, sym::TpbFactoriser, sym::TpbResoudre,
          sym::TpbProuver,  sym::TpbEnArbre,    sym::TpbEnUsuelle};
}

std::vector<Alo*> typesProbleme() {
  std::vector<Alo*> r = instancesChargees();
  return r.empty() ? typesProblemeConnus() : r;
}

std::vector<Alo*> typesProblemeOfferts() {
  std::vector<Alo*> r;
  for (Alo* t : typesProbleme())
    if (t != sym::TpbEnArbre && t != sym::TpbEnUsuelle) r.push_back(t);
  return r;
}

bool estTypeProbleme(Alo* x) {
  if (!estSymbole(x)) return false;
  // Once an instance is loaded, the fixed names lose their privilege: they too need the right
  // sorteDe.
  if (instancesChargees().empty()) {
    for (Alo* t : typesProblemeConnus())
      if (t == x) return true;
    return false;
  }
  return get_prop(x, sym::sorteDe) == sym::TypeProbleme;
}
