// Figure of the mixed text dialog: the preview of a whole 500-item sheet
// (the sample sheet's items repeated) laid out for a 600-pixel window and its
// first screen painted (target, with the window around it: under 1 s).
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "apercu_feuille.h"
#include "boite.h"
#include "dessin_bench.h"
#include "feuille.h"
#include "fichier_feuille.h"
#include "liste.h"
#include "mise_en_page_mixte.h"
#include "noyau.h"

namespace {

const std::string exemple = std::string(VELTRUM_INSTALLATION) + "/Exercices/feuille-mixte.exo";

Alo* itemsRepetes(int nombre) {
  FeuilleOuverte f = OuvrirFeuille(exemple);
  if (f.feuille == nullptr) return nullptr;
  Alo* tous = nullptr;
  for (int n = 0; n < nombre;)
    for (Alo* l = itemsDe(f.feuille); estListe(l) && n < nombre; l = reste(l), ++n)
      tous = ajouterEnFin(tous, tete(l));
  return tous;
}

void ApercuDe500Items(benchmark::State& state) {
  Alo* items = itemsRepetes(500);
  if (items == nullptr) return state.SkipWithError("the sample sheet did not open");
  Alo* apercu = ApercuDe(items, 4).texte;
  int lignes = 0;
  QImage ecran(600, 800, QImage::Format_RGB32);
  for (auto _ : state) {
    MiseEnPageMixte mise = DessinerTexteMixte(apercu, 600, "/nulle-part");
    ecran.fill(Qt::white);
    QPainter peintre(&ecran);
    mise.peindre(peintre, 0, ecran.height());
    lignes = mise.nombreLignes();
  }
  state.counters["lines"] = lignes;
}
BENCHMARK(ApercuDe500Items)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return lancerBenchmarksDessin(argc, argv); }
