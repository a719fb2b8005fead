// Figures of the matching: a pattern sought anywhere in an expression of
// 10, 100 and 1000 nodes, commutatively and in order; each must stay well
// under a second at 1000 nodes and grow with the number of matches, not
// with the number of assignments. Two flat sums show the bounds: one where
// a pattern term matches no term (given up before any assignment is
// explored) and one where every pair of terms matches (the time follows
// the n² results).
#include <benchmark/benchmark.h>

#include "noyau_bench.h"

#include <random>
#include <string>
#include <vector>

#include "allocation.h"
#include "application.h"
#include "demarrage.h"
#include "expression.h"
#include "installation.h"
#include "liste.h"
#include "noyau.h"
#include "parseur.h"
#include "symbole.h"
#include "symboles_noyau.h"
#include "unification.h"
#include "reglage_temporaire.h"

namespace {

int noeuds(Alo* e) {
  int n = 1;
  for (Alo* a = estFeuille(e) || estEntier(e) ? nullptr : e->Arguments(); estListe(a); a = reste(a))
    n += noeuds(tete(a));
  return n;
}

// A random polynomial-like expression of about `taille` nodes: sums and
// products of small integers, variables, powers and opposites.
Alo* aleatoire(std::mt19937& h, int taille) {
  if (taille <= 1) {
    if (h() % 3 == 0) return entier(static_cast<int32_t>(h() % 8 + 2));
    return CreerVariable(std::string(1, static_cast<char>('x' + h() % 3)));
  }
  switch (h() % 6) {
  case 0: return CreerExpression(op::moins, nullptr, liste1(aleatoire(h, taille - 1)));
  case 1:
    return CreerExpression(op::puissance, nullptr,
                           liste2(aleatoire(h, taille - 2), entier(static_cast<int32_t>(h() % 3 + 2))));
  default: {
    Alo* o = h() % 2 == 0 ? op::plus : op::multiplier;
    int n = static_cast<int>(h() % 3) + 2;
    std::vector<Alo*> args;
    for (int i = 0; i < n; ++i) args.push_back(aleatoire(h, (taille - 1) / n));
    return CreerExpression(o, nullptr, versListe(args));
  }
  }
}

Alo* expressionDe(int taille) {
  std::mt19937 h(static_cast<unsigned>(taille));
  return aleatoire(h, taille);
}

// Runs in normal mode so that the cells of the results are reclaimed
// between iterations (the expressions, made before, are permanent).
template <class F> void mesurer(benchmark::State& etat, F chercher) {
  size_t resultats = 0;
  ReglageTemporaire mode(reglagesMagasin); // loading mode again at the end
  modeNormal();
  for (auto _ : etat) {
    resultats = static_cast<size_t>(longueur(chercher()));
    etat.PauseTiming();
    LibererAlos(ClasseRecyclee::listes, niveauDurable);
    etat.ResumeTiming();
  }
  etat.counters["matches"] = static_cast<double>(resultats);
}

// A product and another term of a sum: a·b + c.
void BM_UnifierDans1(benchmark::State& etat) {
  Alo* e = expressionDe(static_cast<int>(etat.range(0)));
  Alo* motif = ExpressionDeTexte("ab+c", false);
  bool ordonne = etat.range(1) != 0;
  Alo* variable = symbole("?position");
  mesurer(etat, [&] { return UnifierDans1(liste1(nullptr), e, motif, nullptr, ordonne, variable); });
  etat.counters["nodes"] = noeuds(e);
}
BENCHMARK(BM_UnifierDans1)
    ->ArgsProduct({{10, 100, 1000}, {0, 1}})
    ->ArgNames({"nodes", "ordered"})
    ->Unit(benchmark::kMicrosecond);

Alo* sommeDeProduits(int n) {
  std::vector<Alo*> t;
  for (int i = 0; i < n; ++i)
    t.push_back(CreerExpression(op::multiplier, nullptr, liste2(entier(i + 2), CreerVariable("x"))));
  return CreerExpression(op::plus, nullptr, versListe(t));
}

// a·b + c·d + f^g over a sum of n products: the power matches no term.
void BM_TermeSansCorrespondant(benchmark::State& etat) {
  Alo* e = sommeDeProduits(static_cast<int>(etat.range(0)));
  Alo* motif = ExpressionDeTexte("ab+cd+f^g", false);
  mesurer(etat, [&] { return UnifierParmi1(liste1(nullptr), e, motif, false, nullptr, nullptr); });
}
BENCHMARK(BM_TermeSansCorrespondant)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// a + b over a sum of n products, commutatively: n(n-1) matches.
void BM_ToutesLesPaires(benchmark::State& etat) {
  Alo* e = sommeDeProduits(static_cast<int>(etat.range(0)));
  Alo* motif = ExpressionDeTexte("a+b", false);
  Alo* variable = symbole("?position");
  mesurer(etat, [&] { return UnifierParmi1(liste1(nullptr), e, motif, false, nullptr, variable); });
}
BENCHMARK(BM_ToutesLesPaires)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return lancerBenchmarks(argc, argv); }
