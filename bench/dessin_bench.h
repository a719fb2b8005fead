// Starts Qt on its offscreen platform, the store, the kernel and the box
// engine, then runs the benchmarks of a program that draws.
#pragma once

#include <QGuiApplication>

#include "boite.h"
#include "noyau_bench.h"

inline int lancerBenchmarksDessin(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  return lancerBenchmarks(argc, argv, preparerBoites);
}
