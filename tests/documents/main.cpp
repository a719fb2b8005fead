// Starts the store, the kernel on the installation of the source tree and
// the documents once, then runs every test of the documents library.
#include <gtest/gtest.h>

#include <cstdio>

#include "noyau.h"
#include "symboles_feuilles.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (!demarrerNoyau(VELTRUM_INSTALLATION)) {
    std::fprintf(stderr, "the kernel did not start\n");
    return 1;
  }
  preparerDocuments();
  return RUN_ALL_TESTS();
}
