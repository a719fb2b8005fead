// Runs the store's start-up once, then every test of the core library.
#include <gtest/gtest.h>

#include "demarrage.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  preparerMagasin();
  return RUN_ALL_TESTS();
}
