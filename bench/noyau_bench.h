// Starts the store and the kernel on the installation of the source tree,
// then runs the benchmarks of the program.
#pragma once

#include <benchmark/benchmark.h>

#include "alo.h"
#include "memoire.h"
#include "noyau.h"

// For the life of a benchmark, the store in the program's normal mode: what
// an iteration makes is durable, and `recupererHorsMesure` reclaims it
// between iterations, so that a benchmark making fresh nodes by the million
// measures them within a bounded memory.
struct ModeNormalDuBanc {
  ModeNormalDuBanc() { modeNormal(); }
  ~ModeNormalDuBanc() {
    libererTout(niveauDurable);
    modeChargement();
  }
  ModeNormalDuBanc(const ModeNormalDuBanc&) = delete;
  ModeNormalDuBanc& operator=(const ModeNormalDuBanc&) = delete;
};

// Reclaims every durable value, outside the timing.
inline void recupererHorsMesure(benchmark::State& etat) {
  etat.PauseTiming();
  libererTout(niveauDurable);
  etat.ResumeTiming();
}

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
