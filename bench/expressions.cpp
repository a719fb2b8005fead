// Figures of expression construction: building a node that already exists
// costs a table lookup and a comparison of its argument references; a new
// node costs its analysis.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "expression.h"
#include "noyau_bench.h"
#include "symboles_noyau.h"

namespace {

std::vector<Alo*> termesDeBase() {
  std::vector<Alo*> t;
  for (char c = 'a'; c <= 'z'; ++c) t.push_back(CreerVariable(std::string(1, c)));
  for (int i = 1; i <= 40; ++i) t.push_back(entier(i));
  return t;
}

// 1e6 constructions of sums and products of two shared subterms, drawn from
// a small set so that most constructions find an existing node.
void BM_ConstruireNoeudsPartages(benchmark::State& etat) {
  std::vector<Alo*> t = termesDeBase();
  std::mt19937 hasard(3);
  std::vector<std::pair<int, int>> paires(1000000);
  for (auto& p : paires) p = {static_cast<int>(hasard() % t.size()), static_cast<int>(hasard() % t.size())};
  for (auto _ : etat) {
    for (size_t k = 0; k < paires.size(); ++k) {
      Alo* o = k % 2 == 0 ? op::plus : op::multiplier;
      benchmark::DoNotOptimize(CreerExpression(o, nullptr, liste2(t[paires[k].first], t[paires[k].second])));
    }
  }
  etat.SetItemsProcessed(etat.iterations() * paires.size());
}
BENCHMARK(BM_ConstruireNoeudsPartages)->Unit(benchmark::kMillisecond);

// New nodes only: each iteration builds sums of a fresh variable, so every
// construction is a miss and runs the analysis at creation.
void BM_AnalyseDUnNouveauNoeud(benchmark::State& etat) {
  std::vector<Alo*> t = termesDeBase();
  long compteur = 0;
  for (auto _ : etat) {
    Alo* v = CreerVariable("v" + std::to_string(compteur++));
    Alo* e = CreerExpression(op::plus, nullptr, liste2(v, t[compteur % t.size()]));
    benchmark::DoNotOptimize(CreerExpression(op::multiplier, nullptr, liste2(e, t[(compteur * 7) % t.size()])));
  }
  etat.SetItemsProcessed(etat.iterations() * 2);
}
BENCHMARK(BM_AnalyseDUnNouveauNoeud);

} // namespace

int main(int argc, char** argv) { return lancerBenchmarks(argc, argv); }
