// Figures of `sheet find` without the start-up: a generated folder of 1000
// sheets of 50 items each (in ten sub-folders) walked, every sheet read and
// every expression of its exercises and sections searched for a square of a
// sum, in order and in every order. Target: the whole folder under 2 s.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "dossiers_feuilles.h"
#include "feuille.h"
#include "fichier_feuille.h"
#include "memoire.h"
#include "noyau.h"
#include "noyau_bench.h"
#include "parseur.h"
#include "recherche_feuilles.h"
#include "symboles_feuilles.h"

namespace {

constexpr int feuilles = 1000, itemsParFeuille = 50;

std::string dossierBanc() {
  return (std::filesystem::temp_directory_path() / ("veltrum_bench_find_" + std::to_string(getpid()))).string();
}

// Half exercises, half problems of two sections; one item in five holds a
// square of a sum somewhere (expression, text, answer or scheme).
std::string item(int i) {
  std::string n = std::to_string(i % 97 + 1);
  switch (i % 10) {
  case 0:
    return "{[Type exercice] [consigne \"Développer\"] [TypeProbleme TpbDevelopper] [expression <<(x+" + n + ")^2>>]}";
  case 5:
    return "{[Type Probleme] [titre \"Problème " + n + "\"] [Sections ({[Type Section] [TitreSection \"1.\"] "
           "[texte (\"Développer \" <<(a+" + n + ")^2>> \".\")] [ExprProf <<a^2+" + n + "a>>] [comparaison Equiv]} "
           "{[Type Section] [TitreSection \"2.\"] [ExprSchema <<(?+" + n + ")^2>>] [ExprProf <<(2y+" + n +
           ")^2>>]})]}";
  default:
    if (i % 2 == 0)
      return "{[Type exercice] [consigne \"Factoriser\"] [TypeProbleme TpbFactoriser] [expression <<x^2+" + n +
             "x+" + n + ">>]}";
    return "{[Type Probleme] [titre \"Un rectangle\"] [Sections ({[Type Section] [TitreSection \"1.\"] "
           "[texte (\"Côtés \" <<x+" + n + ">> \" et \" <<x>> VLT:CR \"Aire ?\")] [ExprProf <<x(x+" + n +
           ")>>] [comparaison Equiv]} {[Type Section] [TitreSection \"2.\"] [consigne \"Développer\"] "
           "[TypeProbleme TpbDevelopper] [ExprEleve <<(x+1)(x-" + n + ")>>]})]}";
  }
}

void ecrireDossier() {
  for (int f = 0; f < feuilles; ++f) {
    std::filesystem::path d = std::filesystem::path(dossierBanc()) / ("classe" + std::to_string(f % 10));
    std::filesystem::create_directories(d);
    std::string t = ";ListeExercices;3;Mixte;\r\n{[Type ListeExercices] [Exercices (";
    for (int i = 0; i < itemsParFeuille; ++i) t += item(f * itemsParFeuille + i) + "\r\n";
    t += ")]}\r\n";
    std::FILE* fichier = std::fopen((d / ("feuille" + std::to_string(f) + ".exo")).c_str(), "wb");
    std::fwrite(t.data(), 1, t.size(), fichier);
    std::fclose(fichier);
  }
}

void BM_ChercherDansUnDossier(benchmark::State& etat) {
  bool commutatif = etat.range(0) != 0;
  modeNormal();
  size_t trouvees = 0, lues = 0;
  for (auto _ : etat) {
    trouvees = lues = 0;
    Alo* motif = ExpressionDeTexte("(a+b)^2", false);
    for (const std::string& fichier : FichiersDeFeuilles({dossierBanc()}).fichiers) {
      FeuilleOuverte o = OuvrirFeuille(fichier);
      if (o.feuille == nullptr) etat.SkipWithError("a sheet did not open");
      ++lues;
      trouvees += ChercherDansFeuille(o.feuille, motif, commutatif).size();
    }
    etat.PauseTiming();
    libererTout(niveauDurable);
    etat.ResumeTiming();
  }
  modeChargement();
  etat.counters["feuilles"] = static_cast<double>(lues);
  etat.counters["trouvees"] = static_cast<double>(trouvees);
}
BENCHMARK(BM_ChercherDansUnDossier)->Arg(0)->Arg(1)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
  int r = lancerBenchmarks(argc, argv, [] {
    preparerDocuments();
    ecrireDossier();
  });
  std::filesystem::remove_all(dossierBanc());
  return r;
}
