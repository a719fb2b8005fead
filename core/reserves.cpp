// The allocation of values: one free list per size (in steps of 8 bytes, up
// to 256), filled from 64 KB blocks that are never given back. A value of
// 40 bytes then takes 40 bytes, not the 48 of a general allocation, and the
// store holds millions of them. Under AddressSanitizer every value is a
// general allocation again, so that a freed one stays poisoned.
#include <algorithm>
#include <functional>
#include <new>
#include <vector>

#include "alo.h"

namespace {

constexpr std::size_t pas = 8;
constexpr std::size_t plusGrande = 256;
constexpr std::size_t tailleBloc = 64 * 1024;

struct Emplacement {
  Emplacement* suivant;
};

constexpr std::size_t tailles = plusGrande / pas + 1;
Emplacement* libres[tailles] = {};
std::size_t nombreLibres[tailles] = {}; // slots on each free list
std::size_t rendusDepuisOrdre[tailles] = {}; // slots given back since it was last put in order

#if defined(__SANITIZE_ADDRESS__)
#define VELTRUM_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELTRUM_ASAN 1
#endif
#endif
#ifdef VELTRUM_ASAN
constexpr bool reserves = false;
#else
constexpr bool reserves = true;
#endif

// Sizes of values are multiples of their alignment, so slots of the exact
// size cut from an aligned block are aligned.
std::size_t rang(std::size_t taille) { return (taille + pas - 1) / pas; }

void remplir(std::size_t r) {
  std::size_t taille = r * pas;
  char* bloc = static_cast<char*>(::operator new(tailleBloc));
  for (std::size_t k = 0; k + taille <= tailleBloc; k += taille) {
    auto* e = reinterpret_cast<Emplacement*>(bloc + k);
    e->suivant = libres[r];
    libres[r] = e;
    ++nombreLibres[r];
  }
}

} // namespace

// Puts in address order every free list that is mostly made of slots given
// back since it last was (a list given back in bulk). After the store
// destroys its free objects, the slots would otherwise be handed out in the
// order they were freed, scattering what is made next (a sheet read again)
// over memory; in address order it lies together as it did when first made.
// A list that has taken back few slots is left as it is, so that the cost
// stays that of the slots given back.
void ordonnerReserves() {
  std::vector<Emplacement*> v;
  for (std::size_t r = 0; r < tailles; ++r) {
    bool enVrac = 2 * rendusDepuisOrdre[r] >= nombreLibres[r];
    rendusDepuisOrdre[r] = 0;
    if (!enVrac) continue;
    Emplacement*& tete = libres[r];
    v.clear();
    for (Emplacement* e = tete; e != nullptr; e = e->suivant) v.push_back(e);
    std::sort(v.begin(), v.end(), std::greater<>());
    tete = nullptr;
    for (Emplacement* e : v) {
      e->suivant = tete;
      tete = e;
    }
  }
}

void* Alo::operator new(std::size_t taille) {
  if (!reserves || taille > plusGrande) return ::operator new(taille);
  std::size_t r = rang(taille);
  if (libres[r] == nullptr) remplir(r);
  Emplacement* e = libres[r];
  libres[r] = e->suivant;
  --nombreLibres[r];
  return e;
}

void Alo::operator delete(void* p, std::size_t taille) {
  if (p == nullptr) return;
  if (!reserves || taille > plusGrande) {
    ::operator delete(p);
    return;
  }
  auto* e = static_cast<Emplacement*>(p);
  std::size_t r = rang(taille);
  e->suivant = libres[r];
  libres[r] = e;
  ++nombreLibres[r];
  ++rendusDepuisOrdre[r];
}
