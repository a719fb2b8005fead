// Editing: one keystroke end to end (the command on the step's expression,
// the new expression read back, cursor normalised, undo recorded, then the
// new box tree built, measured and painted with its layers into the
// editor's picture) on expressions of 20, 200 and 2000 nodes; undo and redo
// of one step at 2000 nodes (the command only, and with the repaint: the
// editor keeps the boxes of the expression shown before).
// Figures tracked: time per keystroke and per undo+redo pair.
#include <QGuiApplication>
#include <string>

#include "boite.h"
#include "edit2d.h"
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

// The keystroke and the editor's picture repainted after it: every
// iteration types on the same start, the letters alternating so that the
// new expression's boxes are never the ones the editor kept.
void frappeEtImage(benchmark::State& etat) {
  SessionEdition depart = sessionDeTexte(texteDeTaille(static_cast<int>(etat.range(0))), false);
  SessionEdition s = depart;
  TEdit2D editeur(s, tailleParDefaut);
  bool lettre = true;
  for (auto _ : etat) {
    etat.PauseTiming();
    s = depart;
    editeur.Montrer();
    etat.ResumeTiming();
    appliquerEtape(s, lettre ? "key:a" : "key:b", &editeur);
    lettre = !lettre;
    benchmark::DoNotOptimize(editeur.Image().constBits());
  }
}
BENCHMARK(frappeEtImage)->Arg(20)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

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

void annulerRefaireEtImage(benchmark::State& etat) {
  SessionEdition s = sessionDeTexte(texteDeTaille(2000), false);
  TEdit2D editeur(s, tailleParDefaut);
  appliquerEtape(s, "key:a", &editeur);
  for (auto _ : etat) {
    appliquerEtape(s, "undo", &editeur);
    appliquerEtape(s, "redo", &editeur);
    benchmark::DoNotOptimize(editeur.Image().constBits());
  }
}
BENCHMARK(annulerRefaireEtImage)->Unit(benchmark::kMicrosecond);

// The same with both pictures painted anew (as after a change of the
// view): the kept boxes measured, their layers set and painted.
void annulerRefaireEtImageRepeinte(benchmark::State& etat) {
  SessionEdition s = sessionDeTexte(texteDeTaille(2000), false);
  TEdit2D editeur(s, tailleParDefaut);
  appliquerEtape(s, "key:a", &editeur);
  for (auto _ : etat) {
    appliquerEtape(s, "undo");
    editeur.RedessinerTout();
    appliquerEtape(s, "redo");
    editeur.RedessinerTout();
    benchmark::DoNotOptimize(editeur.Image().constBits());
  }
}
BENCHMARK(annulerRefaireEtImageRepeinte)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  return lancerBenchmarks(argc, argv, preparerBoites);
}
namespace {

// The picture repainted without a change (a blink of the cursor, a scroll).
void repeindre(benchmark::State& etat) {
  SessionEdition s = sessionDeTexte(texteDeTaille(2000), false);
  TEdit2D editeur(s, tailleParDefaut);
  for (auto _ : etat) editeur.RedessinerTout();
}
BENCHMARK(repeindre)->Unit(benchmark::kMicrosecond);

} // namespace
