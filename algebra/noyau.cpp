#include "noyau.h"

#include "application.h"

#include "demarrage.h"
#include "expression.h"
#include "installation.h"
#include "lecteur.h"
#include "liste.h"
#include "nombres.h"
#include "numerique.h"
#include "operateurs.h"
#include "parseur.h"
#include "symboles_predefinis.h"

namespace {
liste* zeroDevant = nullptr;
}

void preparerNoyau() {
  // the list (0 devant) of the preferences
  zeroDevant = liste2(entier(0), sym::devant);
  rendrePermanent(zeroDevant);
  preparerExpressions();
  creerOperateursNoyau();
  preparerPremiers();
  analyserExpressionCrochet = [](const std::string& texte) { return AnalyserTexte(texte, true).expression; };
}

void chargerOperateurs() { LireOperateurs(cheminsInstallation.dossierAlgebre + "/operateurs.tav"); }

bool demarrerNoyau(const std::string& dossierAppli) {
  preparerMagasin();
  installer(dossierAppli);
  if (etatApplication.arretDemande) return false;
  preparerNoyau();
  if (etatApplication.arretDemande) return false;
  chargerOperateurs();
  return !etatApplication.arretDemande;
}
