// Text boxes measured from their rendered pixels, and the glyph cache.
#include <gtest/gtest.h>

#include "chaine.h"
#include "mesure_texte.h"
#include "outils_boites.h"
#include "valeurs.h"

namespace {

TEST(TextesBoites, LesLettresPartagentLAxe) {
  ArbreBoites x(new TBoiteChaine("x", couleurs::encre, 18));
  ArbreBoites y(new TBoiteChaine("y", couleurs::encre, 18));
  ArbreBoites a(new TBoiteChaine("a", couleurs::encre, 18));
  // The three letters share one height and only the depth may differ, so boxes set side by side
  // line up on the same axis; y goes deeper for its tail without growing upwards.
  EXPECT_EQ(y->Hauteur(), metriquesLettres.hauteurLettre);
  EXPECT_GT(y->Profondeur(), x->Profondeur()); // the descender
  EXPECT_EQ(x->Profondeur(), metriquesLettres.profondeurLettre);
  EXPECT_EQ(a->Hauteur(), metriquesLettres.hauteurLettre);
  EXPECT_EQ(a->Profondeur(), metriquesLettres.profondeurLettre);
  EXPECT_GT(metriquesLettres.hauteurLettre, 4);
}

TEST(TextesBoites, UneMesureParTailleEtTexte) {
  size_t avant = tailleCacheGlyphes();
  ArbreBoites a(new TBoiteChaine("zz", couleurs::encre, 18));
  size_t une = tailleCacheGlyphes();
  ArbreBoites b(new TBoiteChaine("zz", couleurs::encre, 18));
  EXPECT_EQ(tailleCacheGlyphes(), une);
  // This holds only if no earlier test of the same process has measured "zz" at size 18, since
  // that entry would already be counted in `avant`.
  EXPECT_GT(une, avant);
  ArbreBoites c(new TBoiteChaine("zz", couleurs::encre, 24));
  EXPECT_GT(tailleCacheGlyphes(), une);
  EXPECT_EQ(a->Largeur(), b->Largeur());
}

TEST(TextesBoites, ChiffresEtPointDInterrogationPlusPetits) {
  Police p{FamillePolice::algebre, 18};
  EXPECT_EQ(policeDeRendu({"7", p, false}).taille, 16);
  EXPECT_EQ(policeDeRendu({"?", p, false}).taille, 16);
  EXPECT_EQ(policeDeRendu({"x", p, false}).taille, 18);
  EXPECT_TRUE(policeDeRendu({"x", p, false}).italique);
  // Italics go to a single letter; a second letter is enough to make the text upright.
  EXPECT_FALSE(policeDeRendu({"xy", p, false}).italique);
}

TEST(TextesBoites, MargesDesSignesEcrits) {
  // a text of two characters or more has both margins widened by 3
  const TCaractere& m = mesurerTexte({"=a", Police{FamillePolice::algebre, 18}, false});
  // The sums are written as base plus widening: 4 + 3 = 7 on the left and 6 + 3 = 9 on the right.
  // The lone "," below keeps 0 on both sides, as one character gets no widening.
  EXPECT_EQ(m.margeGauche, 4 + 3);
  EXPECT_EQ(m.margeDroite, 6 + 3);
  const TCaractere& v = mesurerTexte({",", Police{FamillePolice::algebre, 18}, false});
  EXPECT_EQ(v.margeGauche, 0);
  EXPECT_EQ(v.margeDroite, 0);
}

TEST(TextesBoites, EtiquetteMinceAuMoinsDouzePixels) {
  ArbreBoites m(new TBoiteChaineNoeud("-", {0}, couleurs::encre, 18));
  // A dash has very few rows of ink, so the floor of 12 must come from the box.
  EXPECT_GE(m->HauteurTotale(), 12);
  EXPECT_EQ(versTexte(m->OperateurEn(0, 0)), "(devant)");
}

TEST(TextesBoites, CommentaireVideEnPointilles) {
  ArbreBoites c(new TBoiteChaineCommentaireEtape("", couleurs::encre, 10));
  EXPECT_EQ(static_cast<TBoiteChaine*>(c.get())->Texte(), "???");
  EXPECT_EQ(c->CouleurBoite(), couleurs::quasiBlanc);
}

} // namespace
