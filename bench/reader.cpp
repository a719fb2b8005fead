// Figures of the object text syntax on a generated 10 MB file of nested
// lists, objects, strings and numbers: MB/s read by `lireFichierListe`
// (target: at least 50) and MB/s written by `ecrireValeur` (target: at least
// 100), in a Release build.
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "allocation.h"
#include "demarrage.h"
#include "ecrivain.h"
#include "lecteur.h"
#include "memoire.h"
#include "reglage_temporaire.h"

namespace {

constexpr size_t tailleFichier = 10 * 1000 * 1000;

// One exercise of a sheet: property names and keywords from a small
// vocabulary, titles and statements as strings (quotes doubled, accents),
// numbers of every form, nested lists of sections and expressions, with
// comments and blank lines between.
std::string objetGenere(std::mt19937& hasard, int n) {
  static const char* const types[] = {"TpbCalculer", "TpbDevelopper", "TpbFactoriser", "TpbResoudre"};
  static const char* const mots[] = {"calcul", "fraction", "puissance", "equation", "identite", "racine"};
  auto nombre = [&](int max) { return std::to_string(hasard() % max); };
  std::string s = "; exercice " + std::to_string(n) + "\r\n";
  s += "{[Type exercice] [NumeroExercice " + std::to_string(n) + "] [TypeProbleme " + types[hasard() % 4] + "]\r\n";
  s += " [titre \"Exercice " + std::to_string(n) + " : d\xE9velopper puis r\xE9" "duire\"]\r\n";
  s += " [consigne \"D\xE9velopper l'expression \"\"A\"\" ci-dessous, puis la r\xE9" "duire ; \xE9" "crire le "
       "r\xE9sultat sous la forme la plus simple.\"]\r\n";
  s += " [expression <<(" + nombre(9) + "x+" + nombre(20) + ")(x-" + nombre(20) + ")>>]\r\n";
  s += " [Sections ({[Type Section] [TitreSection \"Question 1\"] [texte (\"Calculer \" <<x+" + nombre(10) +
       ">> \" pour x = \" " + nombre(100) + ")]\r\n";
  s += "   [score " + nombre(10) + "." + nombre(100) + "] [ScoreMax " + nombre(20) + "] [essais (" + nombre(1000) + " -" +
       nombre(1000) + " .5 +7 1.)]}\r\n";
  s += "  {[Type Section] [TitreSection \"Question 2\"] [commentaires ((un deux) (trois (quatre ())) ())]})]\r\n";
  s += " [MotsCles (" + std::string(mots[hasard() % 6]) + " " + mots[hasard() % 6] + ")] [DateCreation \"\xA7" +
       std::to_string(1 + hasard() % 28) + "/" + std::to_string(1 + hasard() % 12) + "/2004\"] [vide ()]}\r\n\r\n";
  return s;
}

struct Donnees {
  std::string chemin;
  std::string sortie;
  size_t taille = 0;
  liste* valeurs = nullptr; // permanent, for the writing figure
  double premiereLecture = 0; // seconds
};

// The generated file (made once).
const Donnees& fichierGenere() {
  static Donnees d = [] {
    Donnees r;
    r.chemin = (std::filesystem::temp_directory_path() / ("veltrum_bench_lecteur_" + std::to_string(getpid()) + ".txt"))
                   .string();
    r.sortie = r.chemin + ".ecrit";
    std::mt19937 hasard(3);
    std::string texte;
    for (int n = 0; texte.size() < tailleFichier; ++n) texte += objetGenere(hasard, n);
    std::ofstream(r.chemin, std::ios::binary) << texte;
    r.taille = texte.size();
    return r;
  }();
  return d;
}

// The file and its values, read once in loading mode (so they stay) for
// the writing figure. This is the first read of the process, timed for the
// first-read figure: symbols, integers and values all made for the first
// time, from fresh memory.
const Donnees& donnees() {
  static Donnees& d = []() -> Donnees& {
    auto& r = const_cast<Donnees&>(fichierGenere());
    modeChargement();
    auto debut = std::chrono::steady_clock::now();
    r.valeurs = lireFichierListe(r.chemin, false);
    r.premiereLecture = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
    return r;
  }();
  return d;
}

void BM_PremiereLecture(benchmark::State& etat) {
  const Donnees& d = donnees();
  for (auto _ : etat) etat.SetIterationTime(d.premiereLecture);
  etat.SetBytesProcessed(static_cast<int64_t>(etat.iterations() * d.taille));
}
BENCHMARK(BM_PremiereLecture)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

// Writing every value of the first read back with `ecrireValeur`.
void BM_EcrireFichier(benchmark::State& etat) {
  const Donnees& d = donnees();
  size_t ecrit = 0;
  for (auto _ : etat) {
    FichierEcriture f;
    ouvrirEcriture(f, d.sortie);
    for (Alo* l = d.valeurs; l != nullptr; l = reste(l)) ecrireValeur(f, tete(l));
    fermerEcriture(f);
    ecrit = std::filesystem::file_size(d.sortie);
  }
  etat.SetBytesProcessed(static_cast<int64_t>(etat.iterations() * ecrit));
}
BENCHMARK(BM_EcrireFichier)->Unit(benchmark::kMillisecond)->UseRealTime();

// Reading with the store's recycling: between reads the values are
// reclaimed onto the free chains, from which the next read takes them.
void BM_LireFichier(benchmark::State& etat) {
  const Donnees& d = fichierGenere();
  ReglageTemporaire mode(reglagesMagasin); // loading mode again at the end
  modeNormal();
  for (auto _ : etat) {
    benchmark::DoNotOptimize(lireFichierListe(d.chemin, false));
    etat.PauseTiming();
    for (ClasseRecyclee c : {ClasseRecyclee::chaines, ClasseRecyclee::decimaux, ClasseRecyclee::listes,
                             ClasseRecyclee::objets})
      LibererAlos(c, niveauDurable);
    etat.ResumeTiming();
  }
  etat.SetBytesProcessed(static_cast<int64_t>(etat.iterations() * d.taille));
}
BENCHMARK(BM_LireFichier)->Unit(benchmark::kMillisecond)->UseRealTime();

// Reading into fresh memory: between reads every value is destroyed and the
// heap is given back to the system.
void BM_LireFichierMemoireNeuve(benchmark::State& etat) {
  const Donnees& d = fichierGenere();
  ReglageTemporaire mode(reglagesMagasin); // loading mode again at the end
  modeNormal();
  for (auto _ : etat) {
    benchmark::DoNotOptimize(lireFichierListe(d.chemin, false));
    etat.PauseTiming();
    libererTout(niveauDurable);
    malloc_trim(0);
    etat.ResumeTiming();
  }
  etat.SetBytesProcessed(static_cast<int64_t>(etat.iterations() * d.taille));
}
BENCHMARK(BM_LireFichierMemoireNeuve)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
  preparerMagasin();
  donnees();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  const Donnees& d = fichierGenere();
  std::remove(d.chemin.c_str());
  std::remove(d.sortie.c_str());
  return 0;
}
