// Figures of the object store: interning symbols, building and releasing
// counted list cells, sorting lists of integers. Every one must grow linearly
// (or as n log n for sorting) with its size.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "demarrage.h"
#include "liste.h"
#include "nombres.h"
#include "symbole.h"
#include "reglage_temporaire.h"

namespace {

// 1e6 internings of names drawn from 1e5 distinct ones (so most are repeats).
void BM_InternerSymboles(benchmark::State& etat) {
  std::vector<std::string> noms;
  std::mt19937 hasard(1);
  for (int i = 0; i < 1000000; ++i) noms.push_back("nom" + std::to_string(hasard() % 100000));
  for (auto _ : etat)
    for (const std::string& n : noms) benchmark::DoNotOptimize(symbole(n));
  etat.SetItemsProcessed(etat.iterations() * noms.size());
}
BENCHMARK(BM_InternerSymboles)->Unit(benchmark::kMillisecond);

// Builds 1e6 cells in normal mode in lists of 1000, each released when its
// last holder lets go: the cells go round the free chains.
void BM_ConstruireEtLacherListes(benchmark::State& etat) {
  ReglageTemporaire mode(reglagesMagasin); // loading mode again at the end
  modeNormal();
  Alo* un = entier(1);
  for (auto _ : etat) {
    for (int l = 0; l < 1000; ++l) {
      Alo* detenteur = nullptr;
      liste* c = nullptr;
      for (int i = 0; i < 1000; ++i) c = cons(un, c);
      affecter(detenteur, c);
      lacher(detenteur);
    }
  }
  etat.SetItemsProcessed(etat.iterations() * 1000000);
}
BENCHMARK(BM_ConstruireEtLacherListes)->Unit(benchmark::kMillisecond);

liste* entiersAleatoires(int n) {
  std::mt19937 hasard(2);
  liste* l = nullptr;
  for (int i = 0; i < n; ++i) l = cons(entier(static_cast<int32_t>(hasard() % 50000)), l);
  return l;
}

// `trierSansDoublons` of 1e5 random integers (with repeats).
void BM_TrierSansDoublons(benchmark::State& etat) {
  liste* l = entiersAleatoires(static_cast<int>(etat.range(0)));
  for (auto _ : etat) benchmark::DoNotOptimize(trierSansDoublons(l));
  etat.SetComplexityN(etat.range(0));
}
BENCHMARK(BM_TrierSansDoublons)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond)->Complexity();

// `trier` of a list of 1e5 integers that is already sorted.
void BM_TrierListeTriee(benchmark::State& etat) {
  liste* l = intervalleEntiers(0, static_cast<int32_t>(etat.range(0)) - 1);
  auto parInf = [](void*, Alo* a, Alo* b) { return valeurEntiere(a) < valeurEntiere(b); };
  for (auto _ : etat) l = trier(parInf, nullptr, l);
  etat.SetComplexityN(etat.range(0));
}
BENCHMARK(BM_TrierListeTriee)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace

int main(int argc, char** argv) {
  preparerMagasin();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
