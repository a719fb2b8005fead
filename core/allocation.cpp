/*
 * Reclaims stored values in bulk, one class at a time, and keeps the emptied objects for reuse.
 * `LibererAlos` walks a live chain and sorts its objects by level; those it reclaims are emptied
 * by `vider` and moved to the free chain, from which makers such as `chaine` take them again.
 * `detruireObjetsLibres` gives the memory of the free chains back and leaves live objects alone.
 */
#include "allocation.h"

#include "atomes.h"
#include "liste.h"
#include "nombres.h"
#include "objet.h"

ChainesMagasin chainesMagasin;
void (*purgerExpressionsCrochet)(int16_t zrefDurable) = nullptr;

void oublierCellulesRendues(); // liste.cpp
void ordonnerReserves();        // reserves.cpp

namespace {

ChaineAllocation& chaineDe(ClasseRecyclee classe) {
  switch (classe) {
  case ClasseRecyclee::chaines: return chainesMagasin.chaines;
  case ClasseRecyclee::decimaux: return chainesMagasin.decimaux;
  case ClasseRecyclee::listes: return chainesMagasin.listes;
  case ClasseRecyclee::objets: break;
  }
  return chainesMagasin.objets;
}

// Empties a reclaimed object; false when it was already counted as free (a
// list cell returned by `Libere0`).
bool vider(ClasseRecyclee classe, Alo* x) {
  switch (classe) {
  case ClasseRecyclee::chaines:
    static_cast<alo::chaine*>(x)->texte.clear();
    // `clear` alone would keep the buffer allocated while the object waits on the free chain.
    static_cast<alo::chaine*>(x)->texte.shrink_to_fit();
    return true;
  case ClasseRecyclee::decimaux: return true;
  case ClasseRecyclee::listes: {
    auto* c = static_cast<liste*>(x);
    bool vivante = c->tete != marqueLiberee();
    c->tete = marqueLiberee();
    c->reste = nullptr;
    return vivante;
  }
  case ClasseRecyclee::objets: viderObjet(static_cast<objet*>(x)); return true;
  }
  return true;
}

template <class T> void detruire(ChaineAllocation& chaine) {
  Alo* x = chaine.libres;
  while (x != nullptr) {
    // The link is read first, since it disappears with the object.
    Alo* suivant = x->lien;
    delete static_cast<T*>(x);
    x = suivant;
  }
  chaine.libres = nullptr;
  chaine.nbLibres = 0;
}

} // namespace

void LibererAlos(ClasseRecyclee classe, int16_t zrefDurable) {
  if (classe == ClasseRecyclee::listes) oublierCellulesRendues();
  ChaineAllocation& chaine = chaineDe(classe);
  Alo* precedent = nullptr;
  Alo* x = chaine.vivants;
  while (x != nullptr) {
    Alo* suivant = x->lien;
    int16_t niveau = x->Zref();
    // With a threshold of 30000, an object at 31000 stays, while one at 30000 or with a holder
    // count of 3 is reclaimed: a remaining count does not protect it.
    if (niveau > zrefDurable && niveau < niveauPermanent) {
      precedent = x; // stays on the chain
    } else {
      if (precedent == nullptr)
        chaine.vivants = suivant;
      else
        precedent->lien = suivant;
      if (niveau >= niveauPermanent) {
        // It is not deducted from `nbVivants`.
        x->lien = nullptr; // permanent objects are no longer tracked
      } else {
        bool vivant = vider(classe, x);
        if (vivant) --chaine.nbVivants;
        // Such a cell is still on the live chain but already in `nbLibres`; taking one off here
        // and adding one in `lierLibre` leaves the total unchanged.
        if (!vivant) --chaine.nbLibres; // counted again by `lierLibre`
        chaine.lierLibre(x);
      }
    }
    x = suivant;
  }
}

void detruireObjetsLibres() {
  detruire<alo::chaine>(chainesMagasin.chaines);
  detruire<alo::decimal>(chainesMagasin.decimaux);
  detruire<propriete>(chainesMagasin.proprietes);
  detruire<objet>(chainesMagasin.objets);
  detruire<liste>(chainesMagasin.listes);
  // Runs last, once the deletions have given their slots back.
  ordonnerReserves();
}
