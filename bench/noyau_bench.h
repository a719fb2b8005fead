// Starts the store and the kernel on the installation of the source tree,
// then runs the benchmarks of the program.
#pragma once

#include <benchmark/benchmark.h>

#include "noyau.h"

// `avant` runs after the start-up, before the benchmarks (a start-up step of
// another library, a folder to make).
inline int lancerBenchmarks(int argc, char** argv, void (*avant)() = nullptr) {
  if (!demarrerNoyau(VELTRUM_INSTALLATION)) return 1;
  if (avant != nullptr) avant();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
