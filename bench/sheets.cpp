// Figures of exercise sheets: writing (layout and bytes, then the safe save
// to a file) and reading back (header, body, shape check) a generated sheet
// of 5000 items, half exercises, half problems of two sections; the rows of
// the problem list with the CSV export; and the verification and the
// preview of every item. Each must grow linearly with the number of items.
#include <benchmark/benchmark.h>

#include "feuilles_generees.h"
#include "noyau_bench.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "affichage_rapports.h"
#include "apercu_feuille.h"
#include "application.h"
#include "demarrage.h"
#include "feuille.h"
#include "fichier_feuille.h"
#include "installation.h"
#include "lecteur.h"
#include "lignes_feuille.h"
#include "memoire.h"
#include "noyau.h"
#include "rapports.h"
#include "symboles_feuilles.h"
#include "verification_feuille.h"
#include "reglage_temporaire.h"

namespace {

std::string dossierBanc() {
  return (std::filesystem::temp_directory_path() / ("veltrum_bench_sheets_" + std::to_string(getpid()))).string();
}

std::string ecrireSource(const std::string& nom, int items, int premier = 0) {
  std::string chemin = dossierBanc() + "/" + nom;
  std::FILE* f = std::fopen(chemin.c_str(), "wb");
  std::string t = ";ListeExercices;3;Mixte;\r\n" + texteFeuille(items, premier) + "\r\n";
  std::fwrite(t.data(), 1, t.size(), f);
  std::fclose(f);
  return chemin;
}

// The sheet of `items` items, read once from a file written for it.
objet* feuilleGeneree(int items) { return OuvrirFeuille(ecrireSource("source.exo", items)).feuille; }

// Runs `travail` on the items of a sheet read afresh for each iteration,
// whose expressions no other benchmark has made: every expression is met
// cold, its cached results (degrees, statuses, variables) computed again.
// The reading is not timed.
template <class Travail> void surUneFeuilleNeuve(benchmark::State& etat, Travail travail) {
  int items = static_cast<int>(etat.range(0));
  std::string chemin = ecrireSource("neuve.exo", items, 1000000);
  ReglageTemporaire mode(reglagesMagasin); // loading mode again at the end
  modeNormal();
  for (auto _ : etat) {
    etat.PauseTiming();
    FeuilleOuverte o = OuvrirFeuille(chemin);
    if (o.feuille == nullptr) etat.SkipWithError("the sheet did not open");
    etat.ResumeTiming();
    travail(itemsDe(o.feuille));
    etat.PauseTiming();
    libererTout(niveauDurable);
    etat.ResumeTiming();
  }
  etat.SetComplexityN(items);
}

void BM_EcrireFeuille(benchmark::State& etat) {
  objet* feuille = feuilleGeneree(static_cast<int>(etat.range(0)));
  size_t octets = 0;
  for (auto _ : etat) {
    std::string t = texteFeuilleEcrite(feuille);
    octets = t.size();
    benchmark::DoNotOptimize(t.data());
  }
  etat.SetBytesProcessed(static_cast<int64_t>(etat.iterations() * octets));
  etat.SetComplexityN(etat.range(0));
}
BENCHMARK(BM_EcrireFeuille)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_EnregistrerFeuille(benchmark::State& etat) {
  objet* feuille = feuilleGeneree(5000);
  std::string chemin = dossierBanc() + "/ecrite.exo";
  for (auto _ : etat)
    if (!EnregistrerFeuille(feuille, chemin)) etat.SkipWithError("the sheet was not saved");
  etat.SetBytesProcessed(static_cast<int64_t>(etat.iterations() * std::filesystem::file_size(chemin)));
}
BENCHMARK(BM_EnregistrerFeuille)->Unit(benchmark::kMillisecond);

void BM_LireFeuille(benchmark::State& etat) {
  int items = static_cast<int>(etat.range(0));
  std::string chemin = dossierBanc() + "/lue.exo";
  EnregistrerFeuille(feuilleGeneree(items), chemin);
  ReglageTemporaire mode(reglagesMagasin); // loading mode again at the end
  modeNormal();
  for (auto _ : etat) {
    FeuilleOuverte o = OuvrirFeuille(chemin);
    if (o.feuille == nullptr) etat.SkipWithError("the sheet did not open");
    etat.PauseTiming();
    libererTout(niveauDurable);
    etat.ResumeTiming();
  }
  etat.SetBytesProcessed(static_cast<int64_t>(etat.iterations() * std::filesystem::file_size(chemin)));
  etat.SetComplexityN(items);
}
BENCHMARK(BM_LireFeuille)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_LignesEtCsv(benchmark::State& etat) {
  objet* feuille = feuilleGeneree(5000);
  for (auto _ : etat) benchmark::DoNotOptimize(TexteCSV(LignesDeFeuille(feuille)));
}
BENCHMARK(BM_LignesEtCsv)->Unit(benchmark::kMillisecond);

// `sheet verify` without the start-up: every exercise and section checked,
// the report built.
void BM_VerifierFeuille(benchmark::State& etat) {
  surUneFeuilleNeuve(etat, [](Alo* items) { benchmark::DoNotOptimize(VerificationDe(items).rapport); });
}
BENCHMARK(BM_VerifierFeuille)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond)->Complexity();

// `sheet preview --level 4` without the start-up: the preview with every
// comment, written as plain text.
void BM_ApercuFeuille(benchmark::State& etat) {
  surUneFeuilleNeuve(etat, [](Alo* items) {
    benchmark::DoNotOptimize(TexteRapportEnClair(VueListe(items, niveauComplet)));
  });
}
BENCHMARK(BM_ApercuFeuille)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace

int main(int argc, char** argv) {
  int r = lancerBenchmarks(argc, argv, [] {
    preparerDocuments();
    std::filesystem::create_directories(dossierBanc());
  });
  std::filesystem::remove_all(dossierBanc());
  return r;
}
