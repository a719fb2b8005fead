// Per-class allocation chains: the live objects of a class linked through
// `lien`, the free objects ready for reuse, and their counters (shown by the
// memory reports).
#pragma once

#include <cstdint>

#include "alo.h"

struct ChaineAllocation {
  Alo* vivants = nullptr; // live objects, newest first
  Alo* libres = nullptr;  // emptied objects ready for reuse
  int32_t nbVivants = 0;
  int32_t nbLibres = 0;

  // Takes a free object off the free chain (null when there is none); the
  // caller re-initialises it and links it with `lierVivant`.
  Alo* prendreLibre() {
    Alo* x = libres;
    if (x == nullptr) return nullptr;
    libres = x->lien;
    x->lien = nullptr;
    --nbLibres;
    return x;
  }
  void lierVivant(Alo* x) {
    x->lien = vivants;
    vivants = x;
    ++nbVivants;
  }
  void lierLibre(Alo* x) {
    x->lien = libres;
    libres = x;
    ++nbLibres;
  }
};

// The chains of the classes that the store recycles.
struct ChainesMagasin {
  ChaineAllocation chaines;
  ChaineAllocation decimaux;
  ChaineAllocation listes;
  ChaineAllocation objets;
  ChaineAllocation proprietes; // free chain only: a property's `lien` is its object's next property
  int32_t nbEntiers = 0;       // integers made
  int32_t nbBoites = 0;        // display boxes alive
};
extern ChainesMagasin chainesMagasin;

// The classes reclaimed by `LibererAlos`.
enum class ClasseRecyclee { chaines, decimaux, listes, objets };

// Reclaims, for one class, every live object whose level is at most
// `zrefDurable`: permanent objects leave the chain, objects above the
// threshold stay, the others are emptied and put on the free chain.
void LibererAlos(ClasseRecyclee classe, int16_t zrefDurable);

// Destroys every object of the free chains of strings, decimals, properties,
// objects and lists, then puts the free slots of values in address order.
void detruireObjetsLibres();

// The kernel's purge of expressions, installed by the algebra library; null
// until then.
extern void (*purgerExpressionsCrochet)(int16_t zrefDurable);
