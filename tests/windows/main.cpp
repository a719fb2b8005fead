// Starts the editor as the program does (on the offscreen platform, with
// the installation of the source tree), then runs every window test.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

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
  // the log of the tests stays out of the source tree
  std::string journal =
      std::filesystem::temp_directory_path() / ("veltrum_journal_" + std::to_string(getpid()));
  if (!e.demarrer(VELTRUM_INSTALLATION, journal)) {
    std::fprintf(stderr, "the editor did not start\n");
    return 1;
  }
  int r = RUN_ALL_TESTS();
  std::filesystem::remove_all(journal);
  return r;
}
