/*
 * Runs the engine start-up steps strictly in sequence, reading etatApplication.arretDemande
 * between groups of them, so that a stop asked by one group keeps the next from running.
 */
#include "demarrage_moteurs.h"

#include "application.h"
#include "base.h"
#include "chargement.h"
#include "demarrage.h"
#include "installation.h"
#include "noyau.h"
#include "sortes_documents.h"
#include "symboles_raisonnement.h"
#include "symboles_feuilles.h"

bool demarrerMoteurs(const std::string& dossierAppli) {
  preparerMagasin();
  installer(dossierAppli);
  if (etatApplication.arretDemande) return false;
  preparerNoyau();
  if (etatApplication.arretDemande) return false;
  preparerMoteurRegles();
  chargerOperateurs();
  if (etatApplication.arretDemande) return false;
  creerSymbolesRaisonnement();
  lireSortesDocuments();
  preparerDocuments();
  chargerProjetParDefaut();
  // everything made so far is permanent; what follows is not
  modeNormal();
  // No test follows chargerOperateurs until this one, so a stop asked while loading the default
  // project shows here.
  return !etatApplication.arretDemande;
}
