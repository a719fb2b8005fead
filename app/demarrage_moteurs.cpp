#include "demarrage_moteurs.h"

#include "application.h"
#include "demarrage.h"
#include "installation.h"
#include "noyau.h"
#include "symboles_feuilles.h"

bool demarrerMoteurs(const std::string& dossierAppli) {
  preparerMagasin();
  installer(dossierAppli);
  if (etatApplication.arretDemande) return false;
  preparerNoyau();
  if (etatApplication.arretDemande) return false;
  chargerOperateurs();
  if (etatApplication.arretDemande) return false;
  preparerDocuments();
  return true;
}
