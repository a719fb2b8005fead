// Sorting, merging and comparing sorted lists.
#include "erreurs.h"
#include "liste.h"
#include "symboles_predefinis.h"
#include "valeurs.h"

liste* fusionner(PredicatOrdre pred, void* ctx, Alo* l1, Alo* l2) {
  liste* a = enListe(l1, "fusionner");
  liste* b = enListe(l2, "fusionner");
  ListeEnFin r;
  while (a != nullptr && b != nullptr) {
    if (pred(ctx, a->tete, b->tete)) {
      r.ajouter(a->tete);
      a = a->reste;
    } else {
      r.ajouter(b->tete);
      b = b->reste;
    }
  }
  r.ajouterTous(a != nullptr ? a : b);
  return r.debut();
}

namespace {

// Merges two sorted runs by relinking their cells. The run whose first
// element comes first leads; each element of the other run is spliced in
// before the first following element it comes before.
liste* fusionnerEnPlace(PredicatOrdre pred, void* ctx, liste* a, liste* b) {
  liste* tete = a;
  liste* autre = b;
  if (!pred(ctx, a->tete, b->tete)) {
    tete = b;
    autre = a;
  }
  liste* courant = tete; // the cell after which we look for the splice point
  while (autre != nullptr) {
    while (courant->reste != nullptr && !pred(ctx, autre->tete, courant->reste->tete))
      courant = courant->reste;
    if (courant->reste == nullptr) {
      courant->reste = autre; // what remains of the other run
      break;
    }
    liste* suivantAutre = autre->reste;
    autre->reste = courant->reste;
    courant->reste = autre;
    courant = autre;
    autre = suivantAutre;
  }
  return tete;
}

liste* trierCellules(PredicatOrdre pred, void* ctx, liste* l, int n) {
  if (n <= 1) return l;
  int moitie = n / 2;
  liste* fin = l;
  for (int i = 1; i < moitie; ++i) fin = fin->reste;
  liste* seconde = fin->reste;
  fin->reste = nullptr;
  liste* a = trierCellules(pred, ctx, l, moitie);
  liste* b = trierCellules(pred, ctx, seconde, n - moitie);
  return fusionnerEnPlace(pred, ctx, a, b);
}

bool predicatInf(void*, Alo* a, Alo* b) { return inf(a, b); }

} // namespace

liste* trier(PredicatOrdre pred, void* ctx, Alo* l) {
  liste* debut = enListe(l, "trier");
  int n = longueur(debut);
  if (n <= 1) return debut;
  // the list is held during the sort, so that nothing the predicate does can
  // release it
  prendre(debut);
  liste* r;
  try {
    r = trierCellules(pred, ctx, debut, n);
  } catch (...) {
    lacherSansLiberer(debut);
    throw;
  }
  lacherSansLiberer(debut);
  return r;
}

liste* trierSelonInf(Alo* l) {
  liste* debut = enListe(l, "trierSelonInf");
  for (liste* c = debut; c != nullptr && c->reste != nullptr; c = c->reste) {
    Alo* a = c->tete;
    Alo* b = c->reste->tete;
    if (!inf(a, b) && !egal(a, b)) return trier(predicatInf, nullptr, debut);
  }
  return debut;
}

liste* trierSansDoublons(Alo* l) {
  liste* r = trierSelonInf(copylist(l));
  for (liste* c = r; c != nullptr && c->reste != nullptr;) {
    if (egal(c->tete, c->reste->tete)) {
      liste* double_ = c->reste;
      c->reste = double_->reste;
      double_->reste = nullptr;
      Alo* a = double_;
      lacher(a);
    } else {
      c = c->reste;
    }
  }
  return r;
}

bool estTrie(Alo* l) {
  for (liste* c = enListe(l, "estTrie"); c != nullptr && c->reste != nullptr; c = c->reste)
    if (!inf(c->tete, c->reste->tete)) return false;
  return true;
}

Alo* comparerEnsembles(Alo* l1, Alo* l2) {
  liste* a = enListe(l1, "comparerEnsembles");
  liste* b = enListe(l2, "comparerEnsembles");
  bool commun = false, plusA = false, plusB = false;
  while (a != nullptr && b != nullptr) {
    if (a->tete == b->tete) {
      commun = true;
      a = a->reste;
      b = b->reste;
    } else if (inf(a->tete, b->tete)) {
      plusA = true;
      a = a->reste;
    } else {
      plusB = true;
      b = b->reste;
    }
  }
  if (a != nullptr) plusA = true;
  if (b != nullptr) plusB = true;
  if (plusA && plusB) return commun ? sym::chevauche : sym::disjoint;
  if (plusA) return sym::contient;
  if (plusB) return sym::contenu;
  return sym::egal;
}
