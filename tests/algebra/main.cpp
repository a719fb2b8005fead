// Starts the store and the kernel on the installation of the source tree,
// then runs every test of the algebra library.
#include <gtest/gtest.h>

#include <cstdio>

#include "application.h"
#include "demarrage.h"
#include "installation.h"
#include "noyau.h"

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
  return RUN_ALL_TESTS();
}
