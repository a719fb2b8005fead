// Figures of the problem list window, on the offscreen platform, for a
// sheet of 5000 items (7500 rows): opening it from its file until its grid
// is painted (read, rows, panel, grid); saving it from the window (rows
// rebuilt into the sheet, panel stored, file written safely); pasting 100
// items into it. Targets: open and show under 300 ms, save under 200 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "demarrage_editeur.h"
#include "dialogues.h"
#include "feuilles_generees.h"
#include "fiche_liste_pb.h"
#include "grille_liste_pb.h"

namespace {

Editeur* editeur = nullptr;
std::string dossier;

std::string ecrireFeuille(const std::string& nom, int items) {
  std::string chemin = dossier + "/" + nom;
  std::FILE* f = std::fopen(chemin.c_str(), "wb");
  std::string t = ";ListeExercices;3;Mixte;\r\n" + texteFeuille(items) + "\r\n";
  std::fwrite(t.data(), 1, t.size(), f);
  std::fclose(f);
  return chemin;
}

// The window draws what it shows.
void peindre(TFicheListePb& f) {
  QCoreApplication::processEvents();
  benchmark::DoNotOptimize(f.grille()->viewport()->grab());
}

void BM_OuvrirEtMontrer(benchmark::State& etat) {
  TFicheListePb& f = editeur->listePb();
  std::string chemin = ecrireFeuille("ouverte.exo", static_cast<int>(etat.range(0)));
  for (auto _ : etat) {
    if (!f.actions().ouvrirFichier(chemin)) etat.SkipWithError("the sheet did not open");
    peindre(f);
  }
}
BENCHMARK(BM_OuvrirEtMontrer)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_EnregistrerDepuisLaFenetre(benchmark::State& etat) {
  TFicheListePb& f = editeur->listePb();
  f.actions().ouvrirFichier(ecrireFeuille("enregistree.exo", 5000));
  for (auto _ : etat)
    if (!f.actions().enregistrer()) etat.SkipWithError("the sheet was not saved");
}
BENCHMARK(BM_EnregistrerDepuisLaFenetre)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_CollerCentItems(benchmark::State& etat) {
  TFicheListePb& f = editeur->listePb();
  f.actions().ouvrirFichier(ecrireFeuille("collee.exo", 5000));
  f.actions().executer(CommandeListePb::Copier, [] {
    std::vector<int> r;
    for (int i = 0; i < 150; ++i) r.push_back(i); // 100 items with their sections
    return r;
  }());
  for (auto _ : etat) {
    f.actions().executer(CommandeListePb::Coller);
    peindre(f);
  }
}
BENCHMARK(BM_CollerCentItems)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QElapsedTimer depart;
  depart.start();
  ApplicationVeltrum application(argc, argv);
  dossier =
      (std::filesystem::temp_directory_path() / ("veltrum_bench_liste_" + std::to_string(getpid()))).string();
  std::filesystem::create_directories(dossier);
  Editeur e;
  editeur = &e;
  if (!e.demarrer(VELTRUM_INSTALLATION, dossier)) return 1;
  installerDialogues(nullptr); // nobody answers: messages go to standard error
  e.listePb().show();
  peindre(e.listePb());
  std::printf("start-up to the shown main window: %lld ms\n", static_cast<long long>(depart.elapsed()));
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::remove_all(dossier);
  return 0;
}
