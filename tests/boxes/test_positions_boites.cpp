// Positions recorded by boxes and the walks by position and by point.
#include <gtest/gtest.h>

#include <functional>

#include "arbres.h"
#include "chaine.h"
#include "erreurs.h"
#include "lecteur.h"
#include "liste.h"
#include "outils_boites.h"
#include "positions.h"
#include "symboles_predefinis.h"
#include "valeurs.h"

namespace {

// Checks that boxes and positions in an expression lead to each other. A recursive walk visits
// every box of a tree; those that record a position must name the node they show, and the search
// by position from the root must come back to that node. The other tests go from mouse points to
// boxes, sides and positions, using distances and edges computed from the measured boxes.
void chaqueBoite(TBoite* b, const std::function<void(TBoite*)>& f) {
  f(b);
  if (auto* c = conteneur(b))
    for (TBoite* x : c->Filles()) chaqueBoite(x, f);
}

const char* const expressions[] = {
    "2x+1=3", "(a+1)/(b-2)+x^2", "rac(x+1)-3", "x=1 et y-2=0", "a-(-b)", "12*34", "x^(n+1)/2",
    "2,5+?",  "(#a+b",           "a+b#)",      "x<=3",         "a-->b",  "-x",    "((a))",
};

TEST(PositionsBoites, ChaquePositionEnregistreeMeneAuNoeudMontre) {
  for (bool arbre : {false, true}) {
    for (const char* t : expressions) {
      Alo* e = ExpressionDeTexte(t, false);
      // Both notations go through the same checks, the second on the expression turned wholly into
      // a tree.
      if (arbre) e = EnToutArbre(e);
      ArbreBoites b(ConstruireBoiteExpression(e, 18, false));
      Mesurer(b.get());
      int vues = 0;
      chaqueBoite(b.get(), [&](TBoite* x) {
        if (!x->APositionNoeud()) return;
        ++vues;
        Alo* p = x->PositionNoeud();
        EXPECT_EQ(ExpressionEnPosition(p, e), x->ExpressionRepresentee()) << t << " " << versTexte(p);
        // and the position walk from the root comes back to a box of that node
        TBoite* atteinte = b->BoitePosition(p);
        // Several boxes may show the same node, so the expressions are compared and not the boxes.
        EXPECT_EQ(atteinte->ExpressionRepresentee(), x->ExpressionRepresentee()) << t << " " << versTexte(p);
      });
      // Without this count, a tree that recorded no position at all would pass.
      EXPECT_GT(vues, 0) << t;
    }
  }
}

TEST(PositionsBoites, PositionDerriereDonneLeBordDroit) {
  auto b = boitesDe("a+bc");
  Alo* p = lireTexte("(1 derriere)");
  Lieu l = b->CoordonneesPosition(p, 0, 0);
  Lieu debut = b->CoordonneesPosition(lireTexte("(1)"), 0, 0);
  // With derriere, x moves by the full width of the box to its right edge.
  EXPECT_EQ(l.x, debut.x + debut.boite->Largeur());
  // The sum has no rank 5, and (0 0 0 0) goes on below the leaf a; both throw instead of stopping
  // at the nearest box.
  EXPECT_THROW(b->BoitePosition(lireTexte("(5)")), erreur_gene);
  EXPECT_THROW(b->BoitePosition(lireTexte("(0 0 0 0)")), erreur_gene);
}

TEST(PositionsBoites, BordsDeLaBoite) {
  ArbreBoites b(new TBoiteChaine("x", couleurs::encre, 18));
  int w = b->Largeur(), t = b->HauteurTotale();
  EXPECT_EQ(b->BoiteEn(w, t), b.get()); // the edges are inside for the mouse
  EXPECT_EQ(b->BoiteEn(w + 1, t), nullptr);
  EXPECT_EQ(b->Distance(w - 1, 0), 0);
  EXPECT_EQ(b->Distance(w, 0), 0 * 2 + 0); // x = width is width - width = 0 beyond
  EXPECT_EQ(b->Distance(w + 1, 0), 2);
  // Horizontal distance counts double and vertical distance half: 3 to the left and 4 below make 6
  // + 2 = 8. The multi-line distance adds the 4 again and a fixed 50, here 62.
  EXPECT_EQ(b->Distance(-3, t + 4), 2 * 3 + 4 / 2);
  EXPECT_EQ(b->DistanceMultiLigne(-3, t + 4), 4 + (2 * 3 + 4 / 2) + 50);
  // The side changes at two thirds of the width, not at the middle: at width 9, x 5 is still
  // devant and x 6 is derriere.
  EXPECT_EQ(b->CoteEn(w * 2 / 3, 0), sym::derriere);
  EXPECT_EQ(b->CoteEn(w * 2 / 3 - 1, 0), sym::devant);
  ArbreBoites q(new TBoiteChaine("?", couleurs::encre, 18));
  // The unknown ? answers dedans even at its left edge, where a letter would answer devant.
  EXPECT_EQ(q->CoteEn(0, 0), sym::dedans);
}

TEST(PositionsBoites, PositionProcheDansUneSomme) {
  auto b = boitesDe("a+b+c");
  Lieu c = b->CoordonneesPosition(lireTexte("(2)"), 0, 0);
  // One pixel inside the right edge of c, so the last third of its box decides for derriere.
  Alo* p = b->PositionProche(c.x + c.boite->Largeur() - 1, c.y + 2);
  EXPECT_EQ(versTexte(p), "(2 derriere)");
  Alo* avant = b->PositionProche(1, c.y + 2);
  EXPECT_EQ(versTexte(avant), "(0 devant)");
}

TEST(PositionsBoites, LeSigneMoinsRepondOperateur) {
  auto b = boitesDe("-x");
  TBoite* moins = fille(b.get(), 0);
  ASSERT_STREQ(moins->NomClasse(), "TBoiteMoins");
  EXPECT_EQ(versTexte(b->OperateurEn(2, moins->Hauteur())), "(operateur)");
  // The search for the nearest position gives the same answer as the operator search here, and not
  // a side of x.
  EXPECT_EQ(versTexte(b->PositionProche(2, moins->Hauteur())), "(operateur)");
}

} // namespace
