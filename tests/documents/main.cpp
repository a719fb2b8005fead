// Starts the store, the kernel on the installation of the source tree and
// the documents once, then runs every test of the documents library.
#include <gtest/gtest.h>

#include <cstdio>

#include "application.h"
#include "demarrage.h"
#include "installation.h"
#include "noyau.h"
#include "symboles_feuilles.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  preparerMagasin();
  installer(VELTRUM_INSTALLATION);
  preparerNoyau();
  chargerOperateurs();
  if (etatApplication.arretDemande) {
    std::fprintf(stderr, "the kernel did not start\n");
    return 1;
  }
  preparerDocuments();
  return RUN_ALL_TESTS();
}
