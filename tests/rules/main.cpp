// Starts the engines on the installation of the source tree, as the program
// does up to its default knowledge-base project, then runs every test of the
// rules library. The console lines of the start-up are kept for the tests.
#include <gtest/gtest.h>

#include <cstdio>

#include "application.h"
#include "base.h"
#include "chargement.h"
#include "demarrage.h"
#include "installation.h"
#include "noyau.h"
#include "outils_regles.h"
#include "sortes_documents.h"
#include "symboles_raisonnement.h"

std::vector<std::string> lignesDuDemarrage;

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  bool demarre;
  {
    ConsoleEnregistree console;
    preparerMagasin();
    installer(VELTRUM_INSTALLATION);
    preparerNoyau();
    preparerMoteurRegles();
    chargerOperateurs();
    creerSymbolesRaisonnement();
    lireSortesDocuments();
    BilanChargement bilan = chargerProjetParDefaut();
    demarre = !etatApplication.arretDemande && bilan.reussi();
    lignesDuDemarrage = console.lignes;
  }
  if (!demarre) {
    std::fprintf(stderr, "the engines did not start\n");
    return 1;
  }
  return RUN_ALL_TESTS();
}
