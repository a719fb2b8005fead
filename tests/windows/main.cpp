// Starts the editor as the program does (on the offscreen platform, with
// the installation of the source tree), then runs every window test.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "outils_fenetres.h"

namespace {
Editeur* leEditeur = nullptr;
}

Editeur& editeur() { return *leEditeur; }

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  ApplicationVeltrum application(argc, argv);
  Editeur e;
  leEditeur = &e;
  if (!e.demarrer(VELTRUM_INSTALLATION)) {
    std::fprintf(stderr, "the editor did not start\n");
    return 1;
  }
  return RUN_ALL_TESTS();
}
