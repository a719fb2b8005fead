// Starts the store and the kernel on the installation of the source tree,
// then runs every test of the editing library.
#include <gtest/gtest.h>

#include <cstdio>

#include "noyau.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (!demarrerNoyau(VELTRUM_INSTALLATION)) {
    std::fprintf(stderr, "the kernel did not start\n");
    return 1;
  }
  return RUN_ALL_TESTS();
}
