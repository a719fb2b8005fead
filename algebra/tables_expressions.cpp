/*
 * Keeps expression nodes shared, so that equal fields lead to one node. A caller computes a key
 * with cleDeNoeud, looks it up with chercherNoeud and, on null, can take a node from allouerNoeud,
 * fill it and hand it to insererNoeud. Nodes that are not shared go on a separate chain instead.
 * PurgerExpressions removes nodes from both places and puts them on the free lists that
 * allouerNoeud draws from.
 */
#include "tables_expressions.h"

#include <cstring>
#include <functional>
#include <new>
#include <vector>

#include "atomes.h"
#include "memoire.h"
#include "valeurs.h"

namespace {

uint64_t melanger(uint64_t h, uint64_t v) {
  h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
  return h;
}

// The shifts carry high bits down into the low ones, the only bits that choose a bucket.
uint64_t finir(uint64_t x) {
  x ^= x >> 33;
  x *= 0xFF51AFD7ED558CCDull;
  x ^= x >> 33;
  x *= 0xC4CEB9FE1A85EC53ull;
  x ^= x >> 33;
  return x;
}

// Shared values hash by reference; strings, decimals and lists by content,
// as `egal` compares them.
uint64_t hacher(Alo* x) {
  if (x == nullptr) return 0x51ED27ull;
  switch (x->sorte) {
  case Sorte::chaine: return std::hash<std::string>{}(static_cast<alo::chaine*>(x)->texte);
  case Sorte::decimal: {
    long double v = valeurDecimale(x);
    uint64_t bits[2] = {0, 0};
    // Ten bytes hold the value of an x87 extended number; the rest of a long double is padding
    // with no fixed content, which would give equal numbers different keys.
    std::memcpy(bits, &v, 10);
    return melanger(bits[0], bits[1]);
  }
  case Sorte::liste: {
    uint64_t h = 0x1157ull;
    for (Alo* l = x; estListe(l); l = reste(l)) h = melanger(h, hacher(tete(l)));
    return h;
  }
  default: return reinterpret_cast<uintptr_t>(x);
  }
}

struct Table {
  std::vector<ExpNonEnt*> seaux = std::vector<ExpNonEnt*>(1024, nullptr);
  size_t nombre = 0;

  // The mask works as a modulo only while the bucket count is a power of two, which 1024 and
  // doubling ensure: with 1024 buckets, key 1025 goes to bucket 1.
  size_t indice(uint64_t cle) const { return cle & (seaux.size() - 1); }

  void agrandir() {
    std::vector<ExpNonEnt*> anciens(seaux.size() * 2, nullptr);
    anciens.swap(seaux);
    // Nodes are relinked by their stored key, without hashing again; the next node is read before
    // lien is overwritten.
    for (ExpNonEnt* e : anciens) {
      while (e != nullptr) {
        auto* suivant = static_cast<ExpNonEnt*>(e->lien);
        size_t i = indice(e->cleTable);
        e->lien = seaux[i];
        seaux[i] = e;
        e = suivant;
      }
    }
  }
};

Table tables[4];
ExpNonEnt* nonUniques = nullptr;
// Nodes freed by the purge, per class, linked through `lien`, reused before
// any new allocation.
ExpNonEnt* libres[4] = {nullptr, nullptr, nullptr, nullptr};

} // namespace

// Operators and shared values enter by address, so a key has meaning only within the running
// process.
uint64_t cleDeNoeud(Alo* operateur, Alo* operInfos, Alo* arguments, bool dev) {
  uint64_t h = reinterpret_cast<uintptr_t>(operateur);
  h = melanger(h, hacher(operInfos));
  h = melanger(h, hacher(arguments));
  h = melanger(h, dev ? 0xDE5ull : 0x0ull);
  return finir(h);
}

ExpNonEnt* chercherNoeud(int classe, uint64_t cle, Alo* operateur, Alo* operInfos, Alo* arguments, bool dev) {
  Table& t = tables[classe];
  for (auto* e = t.seaux[t.indice(cle)]; e != nullptr; e = static_cast<ExpNonEnt*>(e->lien)) {
    if (e->cleTable != cle || e->operateur != operateur || e->dev != dev) continue;
    if (egal(e->operInfos, operInfos) && egal(e->arguments, arguments)) return e;
  }
  return nullptr;
}

// The node's key and class must be set beforehand, and no duplicate is looked for. Growth comes
// before the index is computed, since it changes the mask.
void insererNoeud(ExpNonEnt* e) {
  Table& t = tables[e->classe()];
  if (t.nombre >= t.seaux.size()) t.agrandir();
  size_t i = t.indice(e->cleTable);
  e->lien = t.seaux[i];
  t.seaux[i] = e;
  ++t.nombre;
}

void ajouterNonUnique(ExpNonEnt* e) {
  e->suivantNonUnique = nonUniques;
  nonUniques = e;
}

size_t nombreNoeuds(int classe) { return tables[classe].nombre; }

ExpNonEnt* allouerNoeud(int classe) {
  ExpNonEnt* e = libres[classe];
  if (e == nullptr) return new ExpNonEnt(classe);
  libres[classe] = static_cast<ExpNonEnt*>(e->lien);
  e->lien = nullptr;
  return e;
}

// Frees the nodes whose zref is at most niveau. They are all unlinked first and rebuilt
// afterwards, so no chain is walked through a recycled node. A node must be in a table or on the
// non-unique chain, not both, or it would be collected twice.
void PurgerExpressions(int16_t niveau) {
  auto aLiberer = [niveau](ExpNonEnt* e) { return e->zref <= niveau; };
  std::vector<ExpNonEnt*> liberes;
  for (Table& t : tables) {
    for (ExpNonEnt*& tete : t.seaux) {
      ExpNonEnt* precedent = nullptr;
      ExpNonEnt* e = tete;
      while (e != nullptr) {
        auto* suivant = static_cast<ExpNonEnt*>(e->lien);
        if (aLiberer(e)) {
          if (precedent == nullptr)
            tete = suivant;
          else
            precedent->lien = suivant;
          --t.nombre;
          liberes.push_back(e);
        } else {
          precedent = e;
        }
        e = suivant;
      }
    }
  }
  // lien points at the link to be rewritten, so removing the first node needs no special case.
  ExpNonEnt** lien = &nonUniques;
  while (*lien != nullptr) {
    ExpNonEnt* e = *lien;
    if (aLiberer(e)) {
      *lien = e->suivantNonUnique;
      liberes.push_back(e);
    } else {
      lien = &e->suivantNonUnique;
    }
  }
  for (ExpNonEnt* e : liberes) {
    int classe = e->classe();
    --compteursExpressions.vivants[classe];
    e->~ExpNonEnt();
    // Rebuilding in place resets the fields and keeps the memory; lien is set afterwards because
    // construction comes first.
    new (e) ExpNonEnt(classe);
    e->lien = libres[classe];
    libres[classe] = e;
  }
}
