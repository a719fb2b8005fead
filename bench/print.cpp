// Figure of printing: a sheet of 20 pages (the sample sheet's items repeated)
// cut into pages and written as one PDF (target: under 2 s), and the same
// pages saved as JPEG pictures.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "boite.h"
#include "dessin_bench.h"
#include "feuille.h"
#include "fichier_feuille.h"
#include "impression.h"
#include "liste.h"
#include "noyau.h"
#include "objet.h"
#include "symboles_predefinis.h"

namespace {

const std::string exemple = std::string(VELTRUM_INSTALLATION) + "/Exercices/feuille-mixte.exo";
const std::string dossierImages = std::string(VELTRUM_INSTALLATION) + "/Exercices";

// The sample sheet's items repeated until the document is `pages` pages long.
Alo* feuilleDePages(int pages) {
  FeuilleOuverte f = OuvrirFeuille(exemple);
  if (f.feuille == nullptr) return nullptr;
  Alo* items = itemsDe(f.feuille);
  Alo* tous = nullptr;
  for (int tour = 0;; ++tour) {
    for (Alo* l = items; estListe(l); l = reste(l)) tous = ajouterEnFin(tous, tete(l));
    put_prop(f.feuille, tous, sym::Exercices);
    if (DocumentImprime::feuille(f.feuille, 0, dossierImages).pages().nombre() >= pages) return f.feuille;
  }
}

std::string sortie(const char* nom) { return (std::filesystem::temp_directory_path() / nom).string(); }

void ImprimerPdf20Pages(benchmark::State& state) {
  Alo* feuille = feuilleDePages(20);
  if (feuille == nullptr) return state.SkipWithError("the sample sheet did not open");
  int pages = 0;
  for (auto _ : state) {
    DocumentImprime d = DocumentImprime::feuille(feuille, 0, dossierImages);
    pages = enregistrerPdf(d, sortie("veltrum_bench_print.pdf"));
  }
  state.counters["pages"] = pages;
}
BENCHMARK(ImprimerPdf20Pages)->Unit(benchmark::kMillisecond);

void ImprimerJpeg20Pages(benchmark::State& state) {
  Alo* feuille = feuilleDePages(20);
  if (feuille == nullptr) return state.SkipWithError("the sample sheet did not open");
  std::string dossier = sortie("veltrum_bench_pages");
  std::filesystem::create_directories(dossier);
  int pages = 0;
  for (auto _ : state)
    pages = enregistrerPagesJpeg(DocumentImprime::feuille(feuille, 0, dossierImages), dossier);
  state.counters["pages"] = pages;
}
BENCHMARK(ImprimerJpeg20Pages)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return lancerBenchmarksDessin(argc, argv); }
