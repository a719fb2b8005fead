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
  // the error expression is written "<<erreur>>"; it is never part of
  // another expression (building one with it gives it), so its text alone
  // is always itself, not the product e·r·r·e·u·r
  analyserExpressionCrochet = [](const std::string& texte) {
    if (texte == "erreur") return expErreur();
    return AnalyserTexte(texte, true).expression;
  };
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
