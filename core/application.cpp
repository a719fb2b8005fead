/*
 * The flag is set before the hook runs, so a request made from inside it does not call it again.
 */
#include "application.h"

EtatApplication etatApplication;

void demanderArretApplication() {
  bool premiere = !etatApplication.arretDemande;
  etatApplication.arretDemande = true;
  if (premiere && etatApplication.surArret != nullptr) etatApplication.surArret();
}
