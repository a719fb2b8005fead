#include "demarrage_moteurs.h"

#include "application.h"
#include "demarrage.h"
#include "installation.h"
#include "noyau.h"

bool demarrerMoteurs(const std::string& dossierAppli) {
  preparerMagasin();
  installer(dossierAppli);
  if (etatApplication.arretDemande) return false;
  preparerNoyau();
  if (etatApplication.arretDemande) return false;
  chargerOperateurs();
  return !etatApplication.arretDemande;
}
