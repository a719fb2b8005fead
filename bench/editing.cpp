// Editing: one keystroke end to end (the command on the step's expression,
// the new expression read back, cursor normalised, undo recorded) on
// expressions of 20, 200 and 2000 nodes; undo and redo of one step at 2000
// nodes. Figures tracked: time per keystroke and per undo+redo pair. The
// box layout and the repaint of the editor image are not part of these
// figures yet.
#include <string>

#include "etapes_edition.h"
#include "noyau_bench.h"

namespace {

// A sum of terms 2x, 3y, ... with about `noeuds` nodes, the cursor at the end.
std::string texteDeTaille(int noeuds) {
  std::string t;
  const char lettres[] = "xyzabc";
  for (int i = 0, n = 1; n < noeuds; ++i, n += 3) {
    if (!t.empty()) t += "+";
    t += std::to_string(2 + i % 7);
    t += lettres[i % 6];
  }
  return t + "|";
}

void frappe(benchmark::State& etat) {
  SessionEdition depart = sessionDeTexte(texteDeTaille(static_cast<int>(etat.range(0))), false);
  for (auto _ : etat) {
    SessionEdition s = depart;
    appliquerEtape(s, "key:a");
    benchmark::DoNotOptimize(s.expression());
  }
}
BENCHMARK(frappe)->Arg(20)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

void annulerRefaire(benchmark::State& etat) {
  SessionEdition s = sessionDeTexte(texteDeTaille(2000), false);
  appliquerEtape(s, "key:a");
  for (auto _ : etat) {
    appliquerEtape(s, "undo");
    appliquerEtape(s, "redo");
    benchmark::DoNotOptimize(s.expression());
  }
}
BENCHMARK(annulerRefaire)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) { return lancerBenchmarks(argc, argv); }
