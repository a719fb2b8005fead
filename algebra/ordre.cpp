/*
 * Reduces expressions to plain integers for ordering; output arguments are written only on
 * success.
 */
#include "ordre.h"

#include "formes_nombres.h"
#include "liste.h"
#include "nombres.h"
#include "polynomes.h"

bool ValeurRationnelleCanonique(Alo* x, long long& numerateur, long long& denominateur) {
  FractionExacte v;
  // A rational not in canonical form is refused before its value is read.
  if (!EstRationnelCanonique(x) || !ValeurExacte(x, FormeBasique::rationnel, v)) return false;
  numerateur = v.num;
  denominateur = v.den;
  return true;
}

bool DegreFormelDe(Alo* x, long long& degre) {
  Alo* d = DegreFormelFrac(x);
  // A non-integer head counts as no degree.
  if (!estListe(d) || !estEntier(tete(d))) return false;
  degre = valeurEntiere(tete(d));
  return true;
}
