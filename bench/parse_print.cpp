// Figures of the linear text: characters read and written per second on
// expressions of 10, 100 and 1000 nodes, a sum of 4·10^5 terms read (well
// under a second), a product of 5·10^4 factors written. All must stay linear
// in the length of the text.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "expression.h"
#include "imprimeur.h"
#include "noyau_bench.h"
#include "parseur.h"

namespace {

// A random sum of products of powers and quotients with about `noeuds`
// nodes, as a teacher would type it.
std::string texteAleatoire(int noeuds, unsigned graine) {
  std::mt19937 hasard(graine);
  const char* variables = "abcxyz";
  std::string t;
  int n = 0;
  while (n < noeuds) {
    if (!t.empty()) t += (hasard() % 3 == 0) ? "-" : "+";
    switch (hasard() % 4) {
    case 0: t += std::to_string(hasard() % 90 + 2) + variables[hasard() % 6]; n += 3; break;
    case 1: t += std::string(1, variables[hasard() % 6]) + "^" + std::to_string(hasard() % 5 + 2); n += 3; break;
    case 2: t += "(" + std::string(1, variables[hasard() % 6]) + "+" + std::to_string(hasard() % 9 + 1) + ")"; n += 4; break;
    default: t += "{[" + std::string(1, variables[hasard() % 6]) + "]/[" + std::to_string(hasard() % 9 + 2) + "]}"; n += 3; break;
    }
  }
  return t;
}

// Reading: a new text each time (same shape, other numbers) so that the
// tables do not answer every construction.
void BM_Lire(benchmark::State& etat) {
  int noeuds = static_cast<int>(etat.range(0));
  std::vector<std::string> textes;
  for (unsigned g = 0; g < 64; ++g) textes.push_back(texteAleatoire(noeuds, g));
  size_t caracteres = 0;
  size_t k = 0;
  for (auto _ : etat) {
    const std::string& t = textes[k++ % textes.size()];
    benchmark::DoNotOptimize(ExpressionDeTexte(t, false));
    caracteres += t.size();
  }
  etat.SetBytesProcessed(static_cast<int64_t>(caracteres));
}
BENCHMARK(BM_Lire)->Arg(10)->Arg(100)->Arg(1000);

void BM_Ecrire(benchmark::State& etat) {
  Alo* e = ExpressionDeTexte(texteAleatoire(static_cast<int>(etat.range(0)), 1), false);
  size_t caracteres = 0;
  for (auto _ : etat) {
    std::string s = ExpToStr(e);
    caracteres += s.size();
    benchmark::DoNotOptimize(s);
  }
  etat.SetBytesProcessed(static_cast<int64_t>(caracteres));
}
BENCHMARK(BM_Ecrire)->Arg(10)->Arg(100)->Arg(1000);

// A sum of 4·10^5 terms read in one go: the operands of a sum are collected
// in linear time.
void BM_LireSommeLongue(benchmark::State& etat) {
  int termes = static_cast<int>(etat.range(0));
  std::string t;
  for (int i = 0; i < termes; ++i) t += i == 0 ? "a" : (i % 2 == 0 ? "+a" : "-b");
  for (auto _ : etat) benchmark::DoNotOptimize(ExpressionDeTexte(t, false));
  etat.SetBytesProcessed(static_cast<int64_t>(t.size()) * etat.iterations());
}
BENCHMARK(BM_LireSommeLongue)->Arg(400000)->Unit(benchmark::kMillisecond);

// Nested parentheses read in linear time, up to the deepest nesting built.
void BM_LireParenthesesImbriquees(benchmark::State& etat) {
  int n = static_cast<int>(etat.range(0));
  std::string t = std::string(n, '(') + "x+1" + std::string(n, ')');
  for (auto _ : etat) benchmark::DoNotOptimize(ExpressionDeTexte(t, false));
  etat.SetBytesProcessed(static_cast<int64_t>(t.size()) * etat.iterations());
}
BENCHMARK(BM_LireParenthesesImbriquees)->Arg(990)->Unit(benchmark::kMicrosecond);

// A product of 2.5·10^4 factors between braces, inside a product as long:
// its factors are spliced in with their explicit signs, once per factor.
void BM_LireProduitDansProduit(benchmark::State& etat) {
  int facteurs = static_cast<int>(etat.range(0));
  std::string produit;
  for (int i = 0; i < facteurs; ++i) produit += i == 0 ? "a" : (i % 2 == 0 ? "*a" : "*b");
  std::string t = "{" + produit + "}*" + produit;
  for (auto _ : etat) benchmark::DoNotOptimize(ExpressionDeTexte(t, false));
  etat.SetBytesProcessed(static_cast<int64_t>(t.size()) * etat.iterations());
}
BENCHMARK(BM_LireProduitDansProduit)->Arg(25000)->Unit(benchmark::kMillisecond);

// A product of 5·10^4 factors written in one go: the explicit-sign list and
// the junctions between factors are looked at once per factor.
void BM_EcrireProduitLong(benchmark::State& etat) {
  int facteurs = static_cast<int>(etat.range(0));
  std::string t;
  for (int i = 0; i < facteurs; ++i) t += i % 3 == 0 ? "2" : (i % 3 == 1 ? "a" : "*b");
  Alo* e = ExpressionDeTexte(t, false);
  size_t caracteres = 0;
  for (auto _ : etat) {
    std::string s = ExpToStr(e);
    caracteres += s.size();
    benchmark::DoNotOptimize(s);
  }
  etat.SetBytesProcessed(static_cast<int64_t>(caracteres));
}
BENCHMARK(BM_EcrireProduitLong)->Arg(50000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return lancerBenchmarks(argc, argv); }
