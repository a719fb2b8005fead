/*
 * Reports on memory use and starts the general release of recycled values. The reports read the
 * store's counters, the expression counters and the allocator's figures. The difference reports
 * subtract the snapshot kept in `cliche`, which `razMemoire` renews, so it is to be called where a
 * measurement begins.
 */
#include "memoire.h"

#include <malloc.h>

#include "allocation.h"
#include "chemins.h"

CompteursExpressions compteursExpressions;

namespace {

struct Releve {
  int64_t octets = 0;
  int32_t chaines = 0, decimaux = 0, listes = 0, objets = 0, proprietes = 0, entiers = 0, boites = 0;
  int32_t expressions[4] = {0, 0, 0, 0};
};

// Live counts (the difference reports compare these).
Releve releveVivants() {
  Releve r;
  r.octets = octetsAlloues();
  r.chaines = chainesMagasin.chaines.nbVivants;
  r.decimaux = chainesMagasin.decimaux.nbVivants;
  r.listes = chainesMagasin.listes.nbVivants;
  r.objets = chainesMagasin.objets.nbVivants;
  r.proprietes = chainesMagasin.proprietes.nbVivants;
  r.entiers = chainesMagasin.nbEntiers;
  r.boites = chainesMagasin.nbBoites;
  for (int i = 0; i < 4; ++i) r.expressions[i] = compteursExpressions.vivants[i];
  return r;
}

// All zeros until the first `razMemoire`, so a difference asked for earlier shows the full live
// counts.
Releve cliche;

// Includes free cells kept for reuse, unlike the difference reports. With 10 live lists and 5
// free, giving back 3 leaves this at 15, while a difference taken from those 10 shows a change of
// -3.
int32_t total(const ChaineAllocation& c) { return c.nbVivants + c.nbLibres; }

int32_t toutesExpressions(const Releve& r) {
  return r.expressions[0] + r.expressions[1] + r.expressions[2] + r.expressions[3];
}

std::string g(int64_t n) { return entierGroupe(n); }

} // namespace

int64_t octetsAlloues() {
  struct mallinfo2 m = mallinfo2();
  // The allocator counts large blocks mapped on their own apart from those in its heap, so both
  // are added. The sum covers the whole process, not just the values of the store.
  return static_cast<int64_t>(m.uordblks + m.hblkhd);
}

std::string rapportMemoireCourt() {
  const ChainesMagasin& c = chainesMagasin;
  const int32_t* e = compteursExpressions.vivants;
  return "MemAlloc: " + g(octetsAlloues()) + " Ent=" + g(c.nbEntiers) + " Obj=" + g(total(c.objets)) +
         " Pro=" + g(total(c.proprietes)) + " E0=" + g(e[0]) + " E1=" + g(e[1]) + " E2=" + g(e[2]) +
         " En=" + g(e[3]);
}

std::string rapportMemoire() {
  const ChainesMagasin& c = chainesMagasin;
  // Used here for the bytes and the expressions; the recycled classes go through `total` instead.
  Releve r = releveVivants();
  return "MemAlloc: " + g(r.octets) + " Ch=" + g(total(c.chaines)) + " Ent=" + g(c.nbEntiers) +
         " Dec=" + g(total(c.decimaux)) + " Li=" + g(total(c.listes)) +
         " ObjProp=" + g(total(c.objets) + total(c.proprietes)) + " ExpAlg=" + g(toutesExpressions(r)) +
         " Bte=" + g(c.nbBoites);
}

std::string differenceMemoireCourte() {
  Releve r = releveVivants();
  return "MemDiff: " + g(r.octets - cliche.octets) + " Ent=" + g(r.entiers - cliche.entiers) +
         " Obj=" + g(r.objets - cliche.objets) + "  Pro=" + g(r.proprietes - cliche.proprietes) +
         " E0=" + g(r.expressions[0] - cliche.expressions[0]) +
         " E1=" + g(r.expressions[1] - cliche.expressions[1]) +
         " E2=" + g(r.expressions[2] - cliche.expressions[2]) +
         " En=" + g(r.expressions[3] - cliche.expressions[3]);
}

std::string differenceMemoire() {
  Releve r = releveVivants();
  return "MemDiff: " + g(r.octets - cliche.octets) + " Ch=" + g(r.chaines - cliche.chaines) +
         " Dec=" + g(r.decimaux - cliche.decimaux) + " Li=" + g(r.listes - cliche.listes) +
         " ObjProp=" + g(r.objets + r.proprietes - cliche.objets - cliche.proprietes) +
         " ExpAlg=" + g(toutesExpressions(r) - toutesExpressions(cliche)) +
         " Bte=" + g(r.boites - cliche.boites);
}

std::string razMemoire() {
  // Releases nothing and resets no counter: it just moves the starting point of later differences.
  cliche = releveVivants();
  return "RAZ mémoire";
}

void libererTout(int16_t zrefDurable) {
  LibererAlos(ClasseRecyclee::chaines, zrefDurable);
  LibererAlos(ClasseRecyclee::decimaux, zrefDurable);
  LibererAlos(ClasseRecyclee::listes, zrefDurable);
  LibererAlos(ClasseRecyclee::objets, zrefDurable);
  // The hook is optional and gets the same threshold as the four classes. `detruireObjetsLibres`
  // comes last, once objects and expressions have been dealt with.
  if (purgerExpressionsCrochet != nullptr) purgerExpressionsCrochet(zrefDurable);
  detruireObjetsLibres();
}
