// Figures of the problem editor window, on the offscreen platform, on a
// sheet of 20 problems of ten sections each (texts with expressions,
// calculation zones, answers with schemes): opening the editor on a
// problem until it is painted, and going to the next problem with its
// button until it is painted. Target: under 50 ms each.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QToolButton>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "demarrage_editeur.h"
#include "dialogues.h"
#include "fiche_editeur.h"
#include "fiche_liste_pb.h"

namespace {

// Times an editor window on a generated sheet by driving its commands and buttons, then forcing a
// repaint. The start-up in main makes a scratch folder, starts the editor object, writes the sheet
// there and opens it in the list window; only then may the benchmarks run, since they reach that
// window through the shared pointer and count on the sheet's row layout. They share one window and
// one open sheet, so each first puts the editor where it needs it.
Editeur* editeur = nullptr;
std::string dossier;
constexpr int problemes = 20, sections = 10;

// The kind follows s % 3, so ten sections give four of the first kind and three of each other.
// With p = 2 and s = 4, n is 6 and the second kind is chosen: title "5.", equation x^2+6x=6.
std::string section(int p, int s) {
  std::string n = std::to_string(p + s);
  switch (s % 3) {
  case 0:
    return "{[Type Section] [TitreSection \"" + std::to_string(s + 1) + ".\"] [texte (\"Calculer \" <<(x+" +
           n + ")^2>> \" puis simplifier \" <<" + n +
           "x/(2x)>> \".\")] [consigne \"Développer\"] "
           "[TypeProbleme TpbDevelopper] [ExprEleve <<(x+" +
           n + ")^2>>]}";
  case 1:
    return "{[Type Section] [TitreSection \"" + std::to_string(s + 1) +
           ".\"] [texte (\"Écrire l'équation.\" VLT:CR "
           "\"Elle porte sur \" <<x>> \".\")] [PreInvite (\"On a \")] [ExprSchema <<?=" +
           n +
           ">>] "
           "[ExprProf <<x^2+" +
           n + "x=" + n + ">>] [comparaison Equiv-subst]}";
  default:
    return "{[Type Section] [TitreSection \"" + std::to_string(s + 1) + ".\"] [texte (\"Résoudre \" <<x^2-" +
           n + "=0>> \".\")] [ExprProf <<x=" + n + ">>] [comparaison Equiv]}";
  }
}

std::string ecrireFeuille() {
  std::string t = ";ListeExercices;3;Probleme;\r\n{[Type ListeExercices] [Exercices (";
  for (int p = 0; p < problemes; ++p) {
    t += "{[Type Probleme] [titre \"Problème " + std::to_string(p + 1) + "\"] [Sections (";
    for (int s = 0; s < sections; ++s) t += section(p, s) + "\r\n";
    t += ")]}\r\n";
  }
  t += ")]}\r\n";
  std::string chemin = dossier + "/dix-sections.exo";
  // The temporary stream is closed at the end of this statement, so the text is on disk before the
  // path is returned.
  std::ofstream(chemin, std::ios::binary) << t;
  return chemin;
}

// Pending events are handled first, so the grab renders the window's updated state.
void peindre(QWidget& w) {
  QCoreApplication::processEvents();
  benchmark::DoNotOptimize(w.grab());
}

void BM_OuvrirLEditeurSurUnProbleme(benchmark::State& etat) {
  TFicheListePb& f = editeur->listePb();
  TFicheEditeur& fiche = *f.editeur();
  int i = 0;
  for (auto _ : etat) {
    fiche.close();
    // A problem takes one row plus one per section, so problem 3 starts at row 33; i = 20 wraps
    // back to row 0.
    f.actions().executer(CommandeListePb::Modifier, {(i++ % problemes) * (sections + 1)});
    peindre(fiche);
  }
}
BENCHMARK(BM_OuvrirLEditeurSurUnProbleme)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_ProblemeSuivant(benchmark::State& etat) {
  TFicheListePb& f = editeur->listePb();
  TFicheEditeur& fiche = *f.editeur();
  f.actions().executer(CommandeListePb::Modifier, {0});
  auto* suivant = static_cast<QToolButton*>(fiche.composant("SBtnSuivant"));
  for (auto _ : etat) {
    // Qt ignores a click on a disabled button, which would leave only the repaint to time. Going
    // back to the first problem, with its repaint, stays outside the timing.
    if (!suivant->isEnabled()) {
      etat.PauseTiming();
      fiche.modele().premier();
      peindre(fiche);
      etat.ResumeTiming();
    }
    suivant->click();
    peindre(fiche);
  }
}
BENCHMARK(BM_ProblemeSuivant)->Unit(benchmark::kMillisecond)->Iterations(40);

void BM_SectionSuivante(benchmark::State& etat) {
  TFicheListePb& f = editeur->listePb();
  TFicheEditeur& fiche = *f.editeur();
  f.actions().executer(CommandeListePb::Modifier, {0});
  auto* suivante = static_cast<QToolButton*>(fiche.composant("SBtnSectionSuivante"));
  for (auto _ : etat) {
    if (!suivante->isEnabled()) {
      etat.PauseTiming();
      fiche.modele().allerSection(1);
      peindre(fiche);
      etat.ResumeTiming();
    }
    suivante->click();
    peindre(fiche);
  }
}
BENCHMARK(BM_SectionSuivante)->Unit(benchmark::kMillisecond)->Iterations(40);

} // namespace

int main(int argc, char** argv) {
  // Must precede the application object, which loads the platform plugin; the final 0 keeps a
  // value already set by the caller.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  ApplicationVeltrum application(argc, argv);
  dossier = (std::filesystem::temp_directory_path() / ("veltrum_bench_editeur_" + std::to_string(getpid())))
                .string();
  std::filesystem::create_directories(dossier);
  Editeur e;
  editeur = &e;
  if (!e.demarrer(VELTRUM_INSTALLATION, dossier)) return 1;
  installerDialogues(nullptr); // nobody answers: messages go to standard error
  e.listePb().show();
  if (!e.listePb().actions().ouvrirFichier(ecrireFeuille())) return 1;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::remove_all(dossier);
  return 0;
}
