// Figures of the normal forms of expressions: the normal fraction and the
// expanded polynomial of random polynomial expressions of 10 to 1000 nodes.
// Both must grow about linearly with the size of the expression (the
// expressions are sums of products of small factors, so their polynomials
// grow with them).
//
// Every expression is read from a text not read before, repetitions
// included: nodes are shared and their results cached, so a repeated text
// would measure only a lookup. A well-formed numeric node computes its
// normal fraction when it is made, so the fraction's figure is that of
// reading the text (parsing and the analysis of every node included); the
// polynomial's excludes the reading. Items are nodes. What an iteration
// makes is reclaimed after it, outside the timing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "application.h"
#include "demarrage.h"
#include "expression.h"
#include "installation.h"
#include "nombres.h"
#include "noyau.h"
#include "parseur.h"
#include "noyau_bench.h"
#include "polynomes.h"

namespace {

// Random sums of products of small factors over 26 variables. The decimal
// exponent ranges stay within what the kernel accepts, so every node is
// well formed; `noeuds` counts the nodes the text will make.
class Generateur {
public:
  explicit Generateur(unsigned graine) : hasard_(graine) {}

  std::string expression(int cible, int& noeuds) {
    noeuds = 1;
    std::string s = terme(true, noeuds);
    while (noeuds < cible) s += signe(noeuds) + terme(true, noeuds);
    return s;
  }

private:
  std::mt19937 hasard_;

  int entre(int a, int b) { return std::uniform_int_distribution<int>(a, b)(hasard_); }
  std::string variable() { return std::string(1, static_cast<char>('a' + entre(0, 25))); }

  std::string signe(int& noeuds) {
    if (entre(0, 1) == 0) return "+";
    ++noeuds; // the opposite of the term
    return "-";
  }

  std::string facteur(int& noeuds) {
    switch (entre(0, 3)) {
    case 0: noeuds += 1; return variable();
    case 1: noeuds += 3; return variable() + "^2";
    case 2: noeuds += 4; return "(" + variable() + "+" + std::to_string(entre(1, 9)) + ")";
    default: noeuds += 1; return std::to_string(entre(2, 9));
    }
  }

  std::string produit(int& noeuds) {
    int n = entre(1, 3);
    std::string s = facteur(noeuds);
    for (int i = 1; i < n; ++i) s += "*" + facteur(noeuds);
    if (n > 1) ++noeuds;
    return s;
  }

  // A product with a coefficient, or, at the top, a short sum in
  // parentheses times a factor.
  std::string terme(bool sommeImbriquee, int& noeuds) {
    if (sommeImbriquee && entre(0, 4) == 0) {
      noeuds += 3; // the product, the parentheses and the sum
      std::string s = "(" + produit(noeuds);
      for (int i = entre(1, 3); i > 0; --i) s += signe(noeuds) + produit(noeuds);
      return s + ")*" + facteur(noeuds);
    }
    noeuds += 2;
    return std::to_string(entre(2, 99)) + "*" + produit(noeuds);
  }
};

// Texts enough for every iteration of one size, each new: every call (one
// per repetition) draws other texts.
std::vector<std::string> textes(int taille, int nombre, unsigned graine) {
  static unsigned appels = 0;
  Generateur g(graine + 7919 * ++appels);
  std::vector<std::string> t;
  for (int i = 0; i < nombre; ++i) {
    int n;
    t.push_back(g.expression(taille, n));
  }
  return t;
}

// The nodes of an expression, an integer counting as one.
int nombreNoeuds(Alo* e) {
  if (estEntier(e)) return 1;
  int n = 1;
  for (int i = 0; i < NbArgs(e); ++i) n += nombreNoeuds(Argument(e, i));
  return n;
}

// The mean size of texts of another seed, as made: the size the figures are
// for.
double tailleMoyenne(int taille) {
  std::vector<std::string> t = textes(taille, 20, 7 + taille);
  double total = 0;
  for (const std::string& x : t) total += nombreNoeuds(ExpressionDeTexte(x, false));
  return total / static_cast<double>(t.size());
}

// Each iteration treats a batch of about 1000 nodes (a hundred expressions of
// 10 nodes, one of 1000), so that timing pauses weigh little; the figure per
// expression is the time divided by `lot`.
int lotPour(int taille) { return std::max(1, 1000 / taille); }

// Items are nodes: the mean size of the texts times the expressions treated.
void figures(benchmark::State& etat, int taille) {
  double noeuds = tailleMoyenne(taille);
  etat.SetItemsProcessed(static_cast<int64_t>(static_cast<double>(etat.iterations() * lotPour(taille)) * noeuds));
  etat.counters["lot"] = lotPour(taille);
  etat.counters["noeuds"] = noeuds;
}

void BM_FractionNormale(benchmark::State& etat) {
  int taille = static_cast<int>(etat.range(0)), lot = lotPour(taille);
  std::vector<std::string> t = textes(taille, static_cast<int>(etat.max_iterations) * lot, 1000 + taille);
  size_t i = 0;
  ModeNormalDuBanc normal;
  for (auto _ : etat) {
    for (int k = 0; k < lot; ++k) benchmark::DoNotOptimize(FractionNormaleApprox(ExpressionDeTexte(t[i++], false)));
    recupererHorsMesure(etat);
  }
  figures(etat, taille);
}

void BM_PolynomeDeveloppe(benchmark::State& etat) {
  int taille = static_cast<int>(etat.range(0)), lot = lotPour(taille);
  std::vector<std::string> t = textes(taille, static_cast<int>(etat.max_iterations) * lot, 2000 + taille);
  std::vector<Alo*> e(static_cast<size_t>(lot));
  size_t i = 0;
  ModeNormalDuBanc normal;
  for (auto _ : etat) {
    etat.PauseTiming();
    libererTout(niveauDurable);
    for (Alo*& x : e) x = ExpressionDeTexte(t[i++], false);
    etat.ResumeTiming();
    for (Alo* x : e) benchmark::DoNotOptimize(MultiPolyNormalApprox(x));
  }
  figures(etat, taille);
}

// One text per expression: the number of iterations is fixed.
#define PAR_TAILLE(bm)                                                      \
  BENCHMARK(bm)->Arg(10)->Iterations(200)->Unit(benchmark::kMicrosecond);  \
  BENCHMARK(bm)->Arg(100)->Iterations(200)->Unit(benchmark::kMicrosecond); \
  BENCHMARK(bm)->Arg(1000)->Iterations(200)->Unit(benchmark::kMicrosecond)
PAR_TAILLE(BM_FractionNormale);
PAR_TAILLE(BM_PolynomeDeveloppe);

} // namespace

int main(int argc, char** argv) { return lancerBenchmarks(argc, argv); }
