// Starts the store and the kernel on the installation of the source tree,
// then the box engine on the offscreen platform, and runs every test of the
// editing library.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <cstdio>

#include "boite.h"
#include "noyau.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  if (!demarrerNoyau(VELTRUM_INSTALLATION)) {
    std::fprintf(stderr, "the kernel did not start\n");
    return 1;
  }
  preparerBoites();
  return RUN_ALL_TESTS();
}
