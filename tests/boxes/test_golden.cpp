// The box trees of tests/data/boites/expressions.txt against the committed
// tests/data/boites/attendu.txt. VELTRUM_BOITES_NOUVELLES=1 rewrites the
// golden file; VELTRUM_BOITES_DESSINS=FOLDER also draws each case with the
// outline of every box, for a person to look at.
#include <gtest/gtest.h>

#include <QPainter>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "encodage.h"
#include "outils_boites.h"
#include "toile_qt.h"

namespace {

// Writes the box tree of each expression in a data file as indented text and compares the whole
// with a stored reference. One recursive walk makes the text; a second one, used when a drawing
// folder is given, outlines the same boxes over an enlarged picture. The text keeps each offset
// relative to the parent box, while the outlines add the offsets up on the way down.
void decrire(TBoite* b, int x, int y, int niveau, std::string& s) {
  s += std::string(2 * niveau, ' ') + b->NomClasse() + " " + std::to_string(x) + " " + std::to_string(y) +
       " " + std::to_string(b->Largeur()) + " " + std::to_string(b->Hauteur()) + " " +
       std::to_string(b->Profondeur()) + "\n";
  if (auto* c = conteneur(b))
    for (int k = 0; k < c->NbFilles(); ++k)
      decrire(c->Fille(k), c->Places()[k].x, c->Places()[k].y, niveau + 1, s);
}

void contours(Toile& toile, TBoite* b, int x, int y) {
  // The corners are the first and last pixels of the box, hence the - 1: a box 10 wide at x 4 runs
  // from 4 to 13.
  toile.rectangle(x, y, x + b->Largeur() - 1, y + b->HauteurTotale() - 1);
  if (auto* c = conteneur(b))
    for (int k = 0; k < c->NbFilles(); ++k)
      contours(toile, c->Fille(k), x + c->Places()[k].x, y + c->Places()[k].y);
}

TEST(Golden, ArbresDeBoites) {
  const std::string dossier = VELTRUM_DONNEES "/boites/";
  std::ifstream cas(dossier + "expressions.txt");
  ASSERT_TRUE(cas) << dossier;
  const char* dessins = std::getenv("VELTRUM_BOITES_DESSINS");
  std::string obtenu, ligne;
  int n = 0;
  while (std::getline(cas, ligne)) {
    if (ligne.empty() || ligne[0] == '#') continue;
    // The prefix is 7 characters long with its space, which is what substr(7) drops below.
    bool arbre = ligne.rfind("--tree ", 0) == 0;
    std::string texte = utf8VersWindows1252(arbre ? ligne.substr(7) : ligne);
    auto b = boitesDe(texte, tailleParDefaut, arbre);
    // The heading keeps the line as read, in UTF-8; only the text given to the parser is
    // converted.
    obtenu += "== " + ligne + "\n";
    decrire(b.get(), 0, 0, 0, obtenu);
    if (dessins != nullptr) {
      QImage image = Peindre(b.get(), 4, 3);
      QPainter p(&image);
      // Scale 3 and origin (4, 4) repeat the arguments given to Peindre, so that the outlines fall
      // on the boxes.
      p.scale(3, 3);
      ToileQt toile(p);
      toile.stylo(Couleur{255, 128, 0}, 1);
      contours(toile, b.get(), 4, 4);
      // The painter must let go of the image before it is saved.
      p.end();
      image.save(QString::fromStdString(std::string(dessins) + "/cas" + std::to_string(++n) + ".png"));
    }
  }
  if (std::getenv("VELTRUM_BOITES_NOUVELLES") != nullptr) {
    // Written and read in binary mode, so line ends are compared byte for byte on each platform.
    // The test then skips, as comparing the text with itself would prove nothing.
    std::ofstream(dossier + "attendu.txt", std::ios::binary) << obtenu;
    GTEST_SKIP() << "golden file written";
  }
  std::ifstream f(dossier + "attendu.txt", std::ios::binary);
  std::stringstream attendu;
  attendu << f.rdbuf();
  EXPECT_EQ(obtenu, attendu.str());
}

} // namespace
