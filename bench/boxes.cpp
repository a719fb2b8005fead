// Figures of the box engine: construct + measure + paint of expressions of
// about 20, 200 and 2000 nodes (targets: median under 1 ms at 200 nodes and
// under 10 ms at 2000), and a text measurement with the glyph cache cold
// (rendering and reading the pixels) and warm (a lookup, under 1 us).
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "boite.h"
#include "construction.h"
#include "dessin_bench.h"
#include "mesure_texte.h"
#include "noyau.h"
#include "parseur.h"
#include "rendu.h"
#include "toile_qt.h"

namespace {

int noeuds(Alo* e) {
  int n = 1;
  for (int i = 0; i < NbArgs(e); ++i) n += noeuds(Argument(e, i));
  return n;
}

// A sum of school terms (fractions, powers, roots, products) of about
// `cible` nodes.
Alo* expressionDe(int cible) {
  const char* termes[] = {"(2x+1)/(x-3)", "x^2", "rac(a+b)", "3(x-1)^2", "(a+b)/(c/(d+1))"};
  std::string t = "y";
  Alo* e = ExpressionDeTexte(t, false);
  for (int i = 0; noeuds(e) < cible; ++i) {
    t += "+" + std::string(termes[i % 5]);
    e = ExpressionDeTexte(t, false);
  }
  return e;
}

void ConstruireMesurerPeindre(benchmark::State& state) {
  Alo* e = expressionDe(static_cast<int>(state.range(0)));
  // the picture is made once: painting, not allocating it, is measured
  TBoite* essai = ConstruireBoiteExpression(e, tailleParDefaut, false);
  Mesurer(essai);
  QImage image(essai->Largeur() + 8, essai->HauteurTotale() + 8, QImage::Format_RGB32);
  LibererBoites(essai);
  for (auto _ : state) {
    TBoite* b = ConstruireBoiteExpression(e, tailleParDefaut, false);
    Mesurer(b);
    image.fill(Qt::white);
    {
      QPainter p(&image);
      ToileQt toile(p);
      b->Dessiner(toile, 4, 4);
    }
    LibererBoites(b);
  }
  state.counters["noeuds"] = noeuds(e);
}
BENCHMARK(ConstruireMesurerPeindre)->Arg(20)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

void MesureTexteFroide(benchmark::State& state) {
  static int n = 0; // across repetitions too: every text is new
  for (auto _ : state) {
    state.PauseTiming();
    std::string t = "xyz" + std::to_string(n++); // never measured before
    state.ResumeTiming();
    benchmark::DoNotOptimize(mesurerTexte({t, Police{FamillePolice::algebre, tailleParDefaut}, false}));
  }
}
BENCHMARK(MesureTexteFroide)->Unit(benchmark::kMicrosecond);

void MesureTexteChaude(benchmark::State& state) {
  DemandeMesure d{"x", Police{FamillePolice::algebre, tailleParDefaut}, false};
  mesurerTexte(d);
  for (auto _ : state) benchmark::DoNotOptimize(mesurerTexte(d));
}
BENCHMARK(MesureTexteChaude)->Unit(benchmark::kNanosecond);

} // namespace

int main(int argc, char** argv) { return lancerBenchmarksDessin(argc, argv); }
