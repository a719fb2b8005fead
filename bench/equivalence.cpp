// Figures of answer checking: Equiv on 200 pairs of school exercises
// (expressions, equations and inequations up to degree 4, rational
// expressions, linear systems of 2 and 3 unknowns), each pair read from its
// text with no node left from an earlier run. Reports the median and the
// 99th percentile per pair, reading included.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "allocation.h"
#include "alo.h"
#include "expression.h"
#include "equivalence.h"
#include "essai_reponse.h"
#include "memoire.h"
#include "noyau_bench.h"
#include "parseur.h"
#include "reglage_temporaire.h"

namespace {

struct Paire {
  std::string a, b;
};

std::string n(int v) { return v < 0 ? "(" + std::to_string(v) + ")" : std::to_string(v); }

std::vector<Paire> paires() {
  std::mt19937 hasard(11);
  auto k = [&](int lo, int hi) { return lo + static_cast<int>(hasard() % static_cast<unsigned>(hi - lo + 1)); };
  std::vector<Paire> p;
  for (int i = 0; i < 25; ++i) {
    int a = k(2, 9), b = k(1, 9), c = k(1, 20);
    // a linear equation and its solved form, a step of its solution
    p.push_back({n(a) + "x+" + n(b) + "=" + n(c), n(a) + "x=" + n(c - b)});
    p.push_back({n(a) + "x+" + n(b) + "<" + n(c), "x<{[" + n(c - b) + "]/[" + n(a) + "]}"});
  }
  for (int i = 0; i < 25; ++i) {
    int r = k(1, 6), s = k(1, 6);
    // a product expanded, and an equation of degree 2 solved
    p.push_back({"(x+" + n(r) + ")(x-" + n(s) + ")", "x^2+" + n(r - s) + "x-" + n(r * s)});
    p.push_back({"x^2+" + n(r - s) + "x-" + n(r * s) + "=0", "x=" + n(s) + " ou x=" + n(-r)});
  }
  for (int i = 0; i < 20; ++i) {
    int a = k(1, 5), b = k(1, 5);
    // rational expressions put on one denominator
    p.push_back({"{[1]/[x+" + n(a) + "]}+{[1]/[x+" + n(b) + "]}", "{[2x+" + n(a + b) + "]/[(x+" + n(a) + ")(x+" + n(b) + ")]}"});
    p.push_back({"{[x^2-" + n(a * a) + "]/[x-" + n(a) + "]}>=0", "x+" + n(a) + ">=0 et x<>" + n(a)});
  }
  for (int i = 0; i < 15; ++i) {
    int x = k(-5, 5), y = k(-5, 5), z = k(-5, 5);
    // systems of two and three unknowns and their solutions
    p.push_back({"x+y=" + n(x + y) + " et x-y=" + n(x - y), "x=" + n(x) + " et y=" + n(y)});
    p.push_back({"x+y+z=" + n(x + y + z) + " et x-y=" + n(x - y) + " et 2x+y-z=" + n(2 * x + y - z),
                 "x=" + n(x) + " et y=" + n(y) + " et z=" + n(z)});
  }
  for (int i = 0; i < 10; ++i) {
    int a = k(2, 5), b = k(1, 5);
    // a factorisation and an expanded form with two letters
    p.push_back({n(a) + "x(y+" + n(b) + ")", n(a) + "xy+" + n(a * b) + "x"});
  }
  for (int i = 0; i < 10; ++i) {
    int r = k(1, 3);
    // degrees 3 and 4
    p.push_back({"(x-1)(x-2)(x-" + n(r + 2) + ")=0", "x=1 ou x=2 ou x=" + n(r + 2)});
    p.push_back({"x^4-" + n((r * r + 1)) + "x^2+" + n(r * r) + "=0", "x=1 ou x=-1 ou x=" + n(r) + " ou x=" + n(-r)});
  }
  return p;
}

void BM_Equivalence(benchmark::State& etat) {
  std::vector<Paire> p = paires();
  std::vector<double> durees;
  int equivalents = 0;
  ReglageTemporaire mode(reglagesMagasin); // loading mode again at the end
  modeNormal();
  for (auto _ : etat) {
    for (int tour = 0; tour < 5; ++tour) {
      for (const Paire& x : p) {
        auto debut = std::chrono::steady_clock::now();
        Alo* a = ExpressionDeTexte(x.a, false);
        Alo* b = ExpressionDeTexte(x.b, false);
        bool r = Equiv(nullptr, a, b);
        auto fin = std::chrono::steady_clock::now();
        durees.push_back(std::chrono::duration<double, std::micro>(fin - debut).count());
        equivalents += r;
        if (!r && std::getenv("VELTRUM_BENCH_DETAIL")) std::fprintf(stderr, "not equivalent: %s ~ %s\n", x.a.c_str(), x.b.c_str());
        // the next run starts from nothing: every node and value it made is
        // reclaimed (and their objects reused, as in a running program)
        for (ClasseRecyclee c : {ClasseRecyclee::chaines, ClasseRecyclee::decimaux, ClasseRecyclee::listes,
                                 ClasseRecyclee::objets})
          LibererAlos(c, niveauDurable);
        PurgerExpressions(niveauDurable);
      }
    }
  }
  std::sort(durees.begin(), durees.end());
  etat.counters["paires"] = static_cast<double>(p.size());
  etat.counters["equivalentes_pct"] = 100.0 * equivalents / static_cast<double>(durees.size());
  etat.counters["mediane_us"] = durees[durees.size() / 2];
  etat.counters["p99_us"] = durees[durees.size() * 99 / 100];
}
BENCHMARK(BM_Equivalence)->Iterations(1)->Unit(benchmark::kMillisecond);

// `compare --all` without the start-up: the trial of the second text of
// each pair against the first in every comparison mode (the twelve of the
// trial matrix), reading included. Target: under 200 us per pair.
void BM_EssaiDeTousLesModes(benchmark::State& etat) {
  std::vector<Paire> p = paires();
  std::vector<double> durees;
  modeNormal();
  for (auto _ : etat) {
    for (int tour = 0; tour < 5; ++tour) {
      for (const Paire& x : p) {
        auto debut = std::chrono::steady_clock::now();
        EssaiReponse essai = EssayerReponse(ExpressionDeTexte(x.a, false), ExpressionDeTexte(x.b, false), nullptr);
        auto fin = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(essai.verdicts.data());
        durees.push_back(std::chrono::duration<double, std::micro>(fin - debut).count());
        for (ClasseRecyclee c : {ClasseRecyclee::chaines, ClasseRecyclee::decimaux, ClasseRecyclee::listes,
                                 ClasseRecyclee::objets})
          LibererAlos(c, niveauDurable);
        PurgerExpressions(niveauDurable);
      }
    }
  }
  modeChargement();
  std::sort(durees.begin(), durees.end());
  etat.counters["paires"] = static_cast<double>(p.size());
  etat.counters["mediane_us"] = durees[durees.size() / 2];
  etat.counters["p99_us"] = durees[durees.size() * 99 / 100];
  etat.counters["max_us"] = durees.back();
}
BENCHMARK(BM_EssaiDeTousLesModes)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return lancerBenchmarks(argc, argv); }
