// Mouse gestures on the editor's picture: clicks, selections, drag and drop
// as a move and as a copy, and the picture itself.
#include "boite.h"
#include "edit2d.h"
#include "outils_edition.h"

namespace {

// The editor on a start text; steps may be gestures.
struct Editeur {
  SessionEdition session;
  TEdit2D edit;
  explicit Editeur(const char* texte) : session(sessionDeTexte(texte, false)), edit(session, tailleParDefaut) {}
  std::string apres(const std::string& etapes) {
    for (const std::string& e : decouper(etapes)) EXPECT_FALSE(appliquerEtape(session, e, &edit).refusee) << e;
    return texteAvecCurseur(session);
  }
  // The pixel at the middle of the box of argument i of the root.
  std::pair<int, int> milieu(int i) {
    Lieu l = edit.RacineExpression()->CoordonneesPosition(lireTexte(("(" + std::to_string(i) + ")").c_str()), 0, 0);
    return {l.x + margeEditeur + l.boite->Largeur() / 2, l.y + margeEditeur + l.boite->HauteurTotale() / 2};
  }
  std::string glisser(const char* geste, int de, int vers, int decalage = 0) {
    auto [x1, y1] = milieu(de);
    auto [x2, y2] = milieu(vers);
    return std::string(geste) + ":" + std::to_string(x1) + "," + std::to_string(y1) + "," +
           std::to_string(x2 + decalage) + "," + std::to_string(y2);
  }
};

TEST(Souris, cliquerPlaceLeCurseurSansRienSelectionner) {
  Editeur e("a+b+c|");
  auto [x, y] = e.milieu(1);
  e.apres("click:" + std::to_string(x) + "," + std::to_string(y));
  EXPECT_EQ(texte(e.session.selection()), "rien");
  EXPECT_EQ(texte(e.session.curseur()).substr(0, 3), "(1 ");
  // a press and release within the dead zone selects nothing either
  e.apres("drag:" + std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(x + 2) + "," +
          std::to_string(y));
  EXPECT_EQ(texte(e.session.selection()), "rien");
}

TEST(Souris, glisserSelectionneDuNoeudPresseAuNoeudSousLaSouris) {
  Editeur e("a+b+c|");
  e.apres(e.glisser("drag", 0, 1));
  EXPECT_EQ(texte(e.session.selection()), "((m 0 1))");
}

TEST(Souris, deposerDeplaceOuCopie) {
  Editeur deplacer("a+b+c|");
  deplacer.apres(deplacer.glisser("drag", 1, 1, 4)); // select b alone
  ASSERT_EQ(texte(deplacer.session.selection()), "(1)");
  EXPECT_EQ(deplacer.apres(deplacer.glisser("drag", 1, 2, 6)), "a+c+b|");
  EXPECT_EQ(deplacer.apres("undo"), "a+b|+c");

  Editeur copier("a+b+c|");
  copier.apres(copier.glisser("drag", 1, 1, 4));
  EXPECT_EQ(copier.apres(copier.glisser("drag-copy", 1, 2, 6)), "a+b+c+b|");
}

TEST(Souris, deposerSurSoiNeFaitQueDeplacerLeCurseur) {
  Editeur e("a+b+c|");
  e.apres(e.glisser("drag", 1, 1, 4));
  Alo* avant = e.session.expression();
  e.apres(e.glisser("drag", 1, 1, 2));
  EXPECT_EQ(e.session.expression(), avant);
  EXPECT_EQ(texte(e.session.selection()), "rien");
}

TEST(Souris, lImageMontreLaSelection) {
  Editeur e("a+b+c|");
  QImage sans = e.edit.Image();
  e.apres("select:(1)");
  QImage avec = e.edit.Image();
  ASSERT_EQ(sans.size(), avec.size());
  EXPECT_NE(sans, avec);
  EXPECT_GE(sans.width(), 2 * margeEditeur);
  EXPECT_EQ(epaisseurTraitPour(24), 1);
  EXPECT_EQ(epaisseurTraitPour(25), 2);
  EXPECT_EQ(epaisseurTraitPour(41), 3);
}

} // namespace
