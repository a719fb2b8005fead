/*
 * Set algebra on the real line, done by sweeping sorted lists of intervals. Union sorts the
 * intervals of both sets and merges neighbours, intersection cuts them pairwise and passes the
 * pieces through union, and complement walks the gaps, so it needs its input sorted and disjoint.
 * The operations on stored values read their lists into C++ sets, compute there and write the
 * result back. Finite bounds are compared with a tolerance, so nearly equal ends count as the same
 * point.
 */
#include "intervalles.h"

#include <algorithm>

#include "expression.h"
#include "liste.h"
#include "nombres.h"
#include "symboles_predefinis.h"

namespace {

// Compares position only: whether the bounds are included is left to the caller. For an infinite
// bound the sign alone counts and valeur is ignored.
bool egales(const Borne& a, const Borne& b) {
  if (a.infini != 0 || b.infini != 0) return a.infini == b.infini;
  return presqueEgaux(a.valeur, b.valeur);
}

// a's value strictly below b's (equal values are not below each other).
bool avant(const Borne& a, const Borne& b) {
  if (egales(a, b)) return false;
  if (a.infini != 0 || b.infini != 0) return a.infini < b.infini;
  return a.valeur < b.valeur;
}

// Intervals by lower bound; at equal values an included bound first.
bool ordreIntervalles(const Intervalle& a, const Intervalle& b) {
  if (!egales(a.bas, b.bas)) return avant(a.bas, b.bas);
  return a.bas.inclus && !b.bas.inclus;
}

// Empty unless the lower bound is below the upper one, or both are one
// included number.
bool estVide(const Intervalle& i) {
  if (avant(i.bas, i.haut)) return false;
  return !(egales(i.bas, i.haut) && i.bas.infini == 0 && i.bas.inclus && i.haut.inclus);
}

Alo* valeurBorne(const Borne& b) {
  if (b.infini < 0) return sym::MoinsInfini;
  if (b.infini > 0) return sym::PlusInfini;
  return decimal(b.valeur);
}

// The kind is checked before the value. For an infinity valeur is left as it was, since
// comparisons do not look at it.
bool lireBorne(Alo* x, Borne& b) {
  if (!estListe(x)) return false;
  Alo* v = tete(x);
  Alo* k = second(x);
  if (k != sym::inclus && k != sym::exclus) return false;
  b.inclus = k == sym::inclus;
  if (v == sym::MoinsInfini) {
    b.infini = -1;
  } else if (v == sym::PlusInfini) {
    b.infini = 1;
  } else if (estNombre(v)) {
    b.infini = 0;
    b.valeur = estEntier(v) ? valeurEntiere(v) : valeurDecimale(v);
  } else {
    return false;
  }
  return true;
}

} // namespace

Ensemble ensembleVide() { return {}; }

// Both bounds keep the default inclus = false, so the infinities are written as exclus.
Ensemble droiteEntiere() {
  Intervalle i;
  i.bas.infini = -1;
  i.haut.infini = 1;
  return {i};
}

// Both ends must be included, otherwise estVide would treat the single point as empty.
Ensemble singleton(long double x) {
  Intervalle i;
  i.bas = {x, 0, true};
  i.haut = {x, 0, true};
  return {i};
}

// Sweeps the sorted intervals, extending the last one kept or starting a new one. [1,2) and [2,3]
// become [1,3], while (1,2) and (2,3) stay apart because neither holds 2.
Ensemble unionEnsembles(const Ensemble& a, const Ensemble& b) {
  Ensemble tous = a;
  tous.insert(tous.end(), b.begin(), b.end());
  std::stable_sort(tous.begin(), tous.end(), ordreIntervalles);
  Ensemble r;
  for (const Intervalle& i : tous) {
    if (estVide(i)) continue;
    if (!r.empty()) {
      Intervalle& d = r.back();
      // joined when they overlap, or touch at a value one of them includes
      bool joint = avant(i.bas, d.haut) || (egales(i.bas, d.haut) && (i.bas.inclus || d.haut.inclus));
      if (joint) {
        // An interval lying inside d changes nothing; at equal upper ends the included kind wins.
        if (avant(d.haut, i.haut))
          d.haut = i.haut;
        else if (egales(d.haut, i.haut))
          d.haut.inclus = d.haut.inclus || i.haut.inclus;
        continue;
      }
    }
    r.push_back(i);
  }
  return r;
}

// Each pair keeps the higher lower bound and the lower upper bound; at equal values the point
// stays only if both include it. [1,5] and (1,3) give (1,3).
Ensemble intersectionEnsembles(const Ensemble& a, const Ensemble& b) {
  Ensemble r;
  for (const Intervalle& x : a) {
    for (const Intervalle& y : b) {
      Intervalle i;
      if (egales(x.bas, y.bas)) {
        i.bas = x.bas;
        i.bas.inclus = x.bas.inclus && y.bas.inclus;
      } else {
        i.bas = avant(x.bas, y.bas) ? y.bas : x.bas;
      }
      if (egales(x.haut, y.haut)) {
        i.haut = x.haut;
        i.haut.inclus = x.haut.inclus && y.haut.inclus;
      } else {
        i.haut = avant(x.haut, y.haut) ? x.haut : y.haut;
      }
      if (!estVide(i)) r.push_back(i);
    }
  }
  // The union with the empty set puts the pieces in order and merges those that touch.
  return unionEnsembles(r, {});
}

// debut is where the part not yet covered starts. [1,2) gives (-inf,1) and then [2,+inf): each end
// changes its kind, because a point belongs to the set or to its complement.
Ensemble complementEnsemble(const Ensemble& a) {
  Ensemble r;
  Borne debut;
  debut.infini = -1;
  for (const Intervalle& i : a) {
    Intervalle trou;
    trou.bas = debut;
    trou.haut = i.bas;
    trou.haut.inclus = !i.bas.inclus;
    // A set that starts at MoinsInfini has no gap before its first interval.
    if (i.bas.infini > -1 && !estVide(trou)) r.push_back(trou);
    debut = i.haut;
    debut.inclus = !i.haut.inclus;
  }
  // What remains after the last interval, or the whole line for an empty set; nothing when the set
  // reaches PlusInfini.
  if (debut.infini < 1) {
    Intervalle fin;
    fin.bas = debut;
    fin.haut.infini = 1;
    if (debut.infini == -1) fin.bas.inclus = false;
    if (!estVide(fin)) r.push_back(fin);
  }
  return r;
}

// Compares interval by interval, so both sets must be in merged form: [1,2) with [2,3] is not
// recognised as [1,3].
bool ensemblesIdentiques(const Ensemble& a, const Ensemble& b) {
  if (a.size() != b.size()) return false;
  for (size_t k = 0; k < a.size(); ++k) {
    const Intervalle &x = a[k], &y = b[k];
    if (!egales(x.bas, y.bas) || !egales(x.haut, y.haut)) return false;
    if (x.bas.inclus != y.bas.inclus || x.haut.inclus != y.haut.inclus) return false;
  }
  return true;
}

Alo* versValeur(const Ensemble& e) {
  std::vector<Alo*> intervalles;
  for (const Intervalle& i : e) {
    Alo* bas = liste2(valeurBorne(i.bas), i.bas.inclus ? sym::inclus : sym::exclus);
    Alo* haut = liste2(valeurBorne(i.haut), i.haut.inclus ? sym::inclus : sym::exclus);
    intervalles.push_back(liste2(bas, haut));
  }
  return versListe(intervalles);
}

// Keeps the intervals in the order of the list, without sorting or merging. On false, e may hold
// those read before the bad one.
bool depuisValeur(Alo* x, Ensemble& e) {
  e.clear();
  if (!estListeOuVide(x)) return false;
  for (Alo* i : versVecteur(x)) {
    Intervalle v;
    if (!estListe(i) || !lireBorne(tete(i), v.bas) || !lireBorne(second(i), v.haut)) return false;
    e.push_back(v);
  }
  return true;
}

Alo* Union(Alo* a, Alo* b) {
  Ensemble x, y;
  if (!depuisValeur(a, x) || !depuisValeur(b, y)) return expErreur();
  return versValeur(unionEnsembles(x, y));
}

Alo* Intersection(Alo* a, Alo* b) {
  Ensemble x, y;
  if (!depuisValeur(a, x) || !depuisValeur(b, y)) return expErreur();
  return versValeur(intersectionEnsembles(x, y));
}

Alo* Complement(Alo* a) {
  Ensemble x;
  if (!depuisValeur(a, x)) return expErreur();
  return versValeur(complementEnsemble(x));
}

Alo* DroiteEntiere() { return versValeur(droiteEntiere()); }
