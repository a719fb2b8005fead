// Starts the store and the kernel on the installation of the source tree,
// then runs the benchmarks of the program.
#pragma once

#include <benchmark/benchmark.h>

#include "demarrage.h"
#include "installation.h"
#include "noyau.h"

inline int lancerBenchmarks(int argc, char** argv) {
  preparerMagasin();
  installer(VELTRUM_INSTALLATION);
  preparerNoyau();
  chargerOperateurs();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
