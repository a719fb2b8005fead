// Figures of the rule engine: the rewriting method Developper (expansion,
// saturated) on sums of products of 20, 200 and 2000 nodes, to keep under
// 1 ms at 200 nodes; a thousand plain built-in calls (+ 1 2) through
// `evaluer`, to keep under 1 µs a call; and the expression unifiers over
// 2000 nodes (every sub-expression, every product, every argument, a
// coefficient split), to keep under 1 ms for their first result, which
// they give with all the others. The values made by a run are
// reclaimed in bulk between runs, as the console does.
#include <benchmark/benchmark.h>

#include <string>

#include "demarrage_moteurs.h"
#include "expression.h"
#include "lecteur.h"
#include "liste.h"
#include "memoire.h"
#include "parseur.h"
#include "raisonnement.h"
#include "symbole.h"

namespace {

int noeuds(Alo* e) {
  int n = 1;
  for (Alo* a = estFeuille(e) || estEntier(e) ? nullptr : e->Arguments(); estListe(a); a = reste(a))
    n += noeuds(tete(a));
  return n;
}

// k(x+k) + (k+1)(x+k+1) + ... until the expression has about `taille`
// nodes; made permanent so that the reclamation between runs keeps it.
Alo* sommeDeProduits(int taille) {
  std::string texte;
  Alo* e = nullptr;
  for (int k = 2; e == nullptr || noeuds(e) < taille; ++k) {
    if (!texte.empty()) texte += "+";
    texte += std::to_string(k) + "(x+" + std::to_string(k) + ")";
    e = ExpressionDeTexte(texte, false);
  }
  rendrePermanent(e);
  return e;
}

void BM_Developper(benchmark::State& state) {
  Alo* e = sommeDeProduits(static_cast<int>(state.range(0)));
  Alo* methode = symbole("Developper");
  Alo* arguments = liste1(e);
  rendrePermanent(arguments);
  for (auto _ : state) {
    benchmark::DoNotOptimize(appliquerMethode(methode, arguments));
    state.PauseTiming();
    libererTout(31500);
    state.ResumeTiming();
  }
  state.counters["noeuds"] = noeuds(e);
}
BENCHMARK(BM_Developper)->Arg(20)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

void BM_MilleAppelsPlus(benchmark::State& state) {
  Alo* terme = lireTexte("(+ 1 2)");
  rendrePermanent(terme);
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i) benchmark::DoNotOptimize(evaluer(true, terme, nullptr));
    state.PauseTiming();
    libererTout(31500);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_MilleAppelsPlus)->Unit(benchmark::kMicrosecond);

// One call of a unifier on (() e pattern...): its whole list of
// environments.
void mesurerUnificateur(benchmark::State& state, const char* nom, Alo* reste) {
  Alo* e = sommeDeProduits(static_cast<int>(state.range(0)));
  FonctionPredefinie f = fonctionDe(symbole(nom));
  Alo* appel = cons(nullptr, cons(e, reste));
  rendrePermanent(appel);
  long resultats = 0;
  for (auto _ : state) {
    resultats = longueur(f(appel));
    state.PauseTiming();
    libererTout(31500);
    state.ResumeTiming();
  }
  state.counters["noeuds"] = noeuds(e);
  state.counters["resultats"] = static_cast<double>(resultats);
}

void BM_SousExpression(benchmark::State& state) { mesurerUnificateur(state, "Sous_Expression", liste1(symbole("?s"))); }
BENCHMARK(BM_SousExpression)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

void BM_SousExpressionProduits(benchmark::State& state) {
  mesurerUnificateur(state, "Sous_Expression", liste3(symbole("?s"), symbole("?k"), symbole("multiplier")));
}
BENCHMARK(BM_SousExpressionProduits)->Arg(2000)->Unit(benchmark::kMicrosecond);

void BM_Argument(benchmark::State& state) { mesurerUnificateur(state, "Argument", liste1(symbole("?a"))); }
BENCHMARK(BM_Argument)->Arg(2000)->Unit(benchmark::kMicrosecond);

void BM_CoefEtCorps(benchmark::State& state) {
  mesurerUnificateur(state, "CoefEtCorps", liste2(symbole("?c"), symbole("?r")));
}
BENCHMARK(BM_CoefEtCorps)->Arg(2000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
  if (!demarrerMoteurs(VELTRUM_INSTALLATION)) return 1;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
