// The expression window on the offscreen platform: a real key event sent
// to the window (its key table, the command, the step's argument 0, the
// editor's boxes built, measured and painted) until its main panel has
// painted the new picture, on expressions of 20, 200 and 2000 nodes; and a
// click on the expression. Target: a keystroke within one 16 ms frame at
// 2000 nodes.
// Figures tracked: time per keystroke and per click, key to painted panel.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "demarrage_editeur.h"
#include "dialogues.h"
#include "edit2d.h"
#include "etape.h"
#include "expression.h"
#include "fiche_tumo.h"
#include "panneau_expression.h"
#include "parseur.h"
#include "symboles_predefinis.h"

namespace {

Editeur* editeur = nullptr;

// A sum of terms 2x, 3y, ... with about `noeuds` nodes, the cursor at the end.
std::string texteDeTaille(int noeuds) {
  std::string t;
  const char lettres[] = "xyzabc";
  for (int i = 0, n = 1; n < noeuds; ++i, n += 3) {
    if (!t.empty()) t += "+";
    t += std::to_string(2 + i % 7);
    t += lettres[i % 6];
  }
  return t + "|";
}

Alo* etapeDe(const std::string& texte, Alo*& curseur) {
  ResultatAnalyse r = AnalyserTexte(texte, false);
  ArgumentsEtape a;
  a.expression = r.expression;
  curseur = r.position;
  return CreerEtape(a);
}

void toucher(QWidget* w, Qt::Key touche, const QString& texte) {
  QKeyEvent appui(QEvent::KeyPress, touche, Qt::NoModifier, texte);
  QKeyEvent relache(QEvent::KeyRelease, touche, Qt::NoModifier, texte);
  QApplication::sendEvent(w, &appui);
  QApplication::sendEvent(w, &relache);
}

void BM_ToucheJusquALImage(benchmark::State& etat) {
  TFicheTumo& f = editeur->tumo();
  Alo* curseur = nullptr;
  Alo* etape = etapeDe(texteDeTaille(static_cast<int>(etat.range(0))), curseur);
  Alo* depart = ExpressionDEtape(etape);
  bool lettre = true;
  for (auto _ : etat) {
    etat.PauseTiming();
    RemplacerArgument(etape, 0, depart);
    f.FixerDocument(etape, nullptr, curseur);
    f.panneau()->repaint();
    etat.ResumeTiming();
    // the letters alternate so that the editor never shows boxes it kept
    toucher(&f, lettre ? Qt::Key_A : Qt::Key_B, lettre ? u"a"_qs : u"b"_qs);
    lettre = !lettre;
    f.panneau()->repaint();
  }
  if (ExpressionDEtape(etape) == depart) etat.SkipWithError("the key changed nothing");
}
BENCHMARK(BM_ToucheJusquALImage)->Arg(20)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_ClicJusquALImage(benchmark::State& etat) {
  TFicheTumo& f = editeur->tumo();
  Alo* curseur = nullptr;
  f.FixerDocument(etapeDe(texteDeTaille(2000), curseur), nullptr, curseur);
  f.panneau()->repaint();
  int x = margeEditeur + 5;
  for (auto _ : etat) {
    QPointF p(x, margeEditeur + 10);
    QMouseEvent appui(QEvent::MouseButtonPress, p, f.panneau()->mapToGlobal(p), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent relache(QEvent::MouseButtonRelease, p, f.panneau()->mapToGlobal(p), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(f.panneau(), &appui);
    QApplication::sendEvent(f.panneau(), &relache);
    f.panneau()->repaint();
    x = x == margeEditeur + 5 ? margeEditeur + 40 : margeEditeur + 5;
  }
}
BENCHMARK(BM_ClicJusquALImage)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  ApplicationVeltrum application(argc, argv);
  std::string dossier =
      (std::filesystem::temp_directory_path() / ("veltrum_bench_tumo_" + std::to_string(getpid()))).string();
  std::filesystem::create_directories(dossier);
  Editeur e;
  editeur = &e;
  if (!e.demarrer(VELTRUM_INSTALLATION, dossier)) return 1;
  installerDialogues(nullptr); // nobody answers: messages go to standard error
  e.tumo().resize(800, 300);
  e.tumo().show();
  QApplication::setActiveWindow(&e.tumo());
  QCoreApplication::processEvents();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::remove_all(dossier);
  return 0;
}
