// Figures of the normal forms: `NormeAC01` of sums of n products in a
// random order, written flat and as a balanced tree of typed parentheses;
// and `=AC` between two orders of the same sum. Each must grow as n log n.
// Every iteration normalises fresh nodes (normal forms are cached); those of
// the iteration before are reclaimed first, outside the timing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "application.h"
#include "demarrage.h"
#include "expression.h"
#include "installation.h"
#include "liste.h"
#include "normes.h"
#include "noyau.h"
#include "noyau_bench.h"
#include "symboles_noyau.h"

namespace {

int tour = 0; // makes the terms of each iteration new nodes

// n terms c*x, c distinct, x one of 26 variables, in a random order.
std::vector<Alo*> termes(int n) {
  std::vector<Alo*> t;
  int base = ++tour * n;
  for (int i = 0; i < n; ++i) {
    Alo* variable = CreerVariable(std::string(1, static_cast<char>('a' + i % 26)));
    t.push_back(
        CreerExpression(op::multiplier, nullptr, liste2(entier((base + i) % 900000000 + 2), variable)));
  }
  std::shuffle(t.begin(), t.end(), std::mt19937(static_cast<unsigned>(tour)));
  return t;
}

Alo* parentheses(Alo* x) { return CreerExpression(op::parenthese, nullptr, liste1(x)); }

// ((t1+t2)+(t3+t4))+... with every inner sum in typed parentheses.
Alo* arbreDeSommes(const std::vector<Alo*>& t, size_t debut, size_t fin) {
  if (fin - debut == 1) return t[debut];
  size_t milieu = (debut + fin) / 2;
  Alo* gauche = arbreDeSommes(t, debut, milieu);
  Alo* droite = arbreDeSommes(t, milieu, fin);
  return CreerExpression(op::plus, nullptr, liste2(parentheses(gauche), parentheses(droite)), true);
}

void BM_NormeAC01SommePlate(benchmark::State& etat) {
  int n = static_cast<int>(etat.range(0));
  ModeNormalDuBanc normal;
  for (auto _ : etat) {
    etat.PauseTiming();
    libererTout(niveauDurable);
    Alo* e = CreerExpression(op::plus, nullptr, versListe(termes(n)));
    etat.ResumeTiming();
    benchmark::DoNotOptimize(NormeAC01(e));
  }
  etat.SetComplexityN(n);
}
BENCHMARK(BM_NormeAC01SommePlate)
    ->RangeMultiplier(4)
    ->Range(1 << 8, 1 << 16)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

void BM_NormeAC01ArbreDeSommes(benchmark::State& etat) {
  int n = static_cast<int>(etat.range(0));
  ModeNormalDuBanc normal;
  for (auto _ : etat) {
    etat.PauseTiming();
    libererTout(niveauDurable);
    std::vector<Alo*> t = termes(n);
    Alo* e = arbreDeSommes(t, 0, t.size());
    etat.ResumeTiming();
    benchmark::DoNotOptimize(NormeAC01(e));
  }
  etat.SetComplexityN(n);
}
BENCHMARK(BM_NormeAC01ArbreDeSommes)
    ->RangeMultiplier(4)
    ->Range(1 << 8, 1 << 16)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

void BM_EgalACDeuxOrdres(benchmark::State& etat) {
  int n = static_cast<int>(etat.range(0));
  ModeNormalDuBanc normal;
  for (auto _ : etat) {
    etat.PauseTiming();
    libererTout(niveauDurable);
    std::vector<Alo*> t = termes(n);
    Alo* a = CreerExpression(op::plus, nullptr, versListe(t));
    std::reverse(t.begin(), t.end());
    Alo* b = CreerExpression(op::plus, nullptr, versListe(t));
    etat.ResumeTiming();
    if (!EgalAC(a, b)) etat.SkipWithError("the two orders differ");
  }
  etat.SetComplexityN(n);
}
BENCHMARK(BM_EgalACDeuxOrdres)
    ->RangeMultiplier(4)
    ->Range(1 << 8, 1 << 16)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

} // namespace

// main: in normal_forms.cpp, which this file joins in bench_normal_forms
