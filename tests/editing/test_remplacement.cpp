// Replacement, deletion and insertion at positions, with the markers that
// carry the result's position.
#include "insertion.h"
#include "lecteur.h"
#include "marqueurs.h"
#include "outils_algebre.h"
#include "outils_edition.h"
#include "positions.h"
#include "remplacement.h"

namespace {

Alo* P(const char* t) { return lireTexte(t); }

// An expression, a position, a replacement text (empty to delete), and the
// result: its tree and its position (the selection, or the cursor after a
// deletion).
struct CasRemplacement {
  const char* expression;
  const char* position;
  const char* remplacement;
  const char* arbre;
  const char* positionResultat;
};

TEST(Remplacement, remplacerEtSupprimer) {
  const CasRemplacement cas[] = {
      {"a+b+c", "(1)", "", "plus(a,c)", "(0 derriere)"},          // cursor after a
      {"a+b+c", "(0)", "", "plus(b,c)", "(0 devant)"},
      {"a+b+c", "((m 0 1))", "", "c", "(devant)"},
      {"a", "()", "", "?", "(dedans)"},                           // the only argument left
      {"2*3", "(0)", "", "3", "(devant)"},                        // not a one-factor product
      {"25", "(1)", "x", "multiplier{(0)}(2,x)", "(1)"},               // a digit replaced by a letter
      {"25", "(1)", "3", "23", "(1)"},                            // by a digit: still a number
      {"a+b+c", "(1)", "x+y", "plus(a,x,y,c)", "((m 1 2))"},      // spliced into the sum
      {"a+b+c", "((m 0 2))", "x", "plus(x,b)", "(0)"},
  };
  for (const CasRemplacement& c : cas) {
    Alo* e = lit(c.expression);
    Alo* a = *c.remplacement == '\0' ? nullptr : lit(c.remplacement);
    ResultatEdition r = remplacer(e, P(c.position), a, false);
    EXPECT_EQ(texteArbre(r.expression), c.arbre) << c.expression << " at " << c.position;
    Alo* pos = a == nullptr ? r.curseur : r.selection;
    EXPECT_EQ(texte(pos), c.positionResultat) << c.expression << " at " << c.position;
    EXPECT_EQ(ExpToStr(e), ExpToStr(lit(c.expression))) << "the input is never changed";
  }
}

TEST(Remplacement, lesMarqueursFontLAllerRetour) {
  Alo* e = lit("a+b*c+d");
  for (const char* p : {"(1)", "(1 0)", "((m 0 1))", "(2)"}) {
    SelectionExtraite s = ExtraireSelection(SelectionnerEnPosition(P(p), e));
    EXPECT_EQ(s.expression, e) << p;
    EXPECT_EQ(texte(s.selection), p);
  }
  for (const char* p : {"(1 0 derriere)", "(2 devant)", "(0 derriere)"}) {
    Alo* marque = PlacerCurseur(P(p), e);
    EXPECT_EQ(texte(PositionCurseur(marque)), p);
    EXPECT_EQ(SansMarqueurCurseur(marque), e);
  }
}

TEST(Insertion, operateurAuCurseur) {
  struct Cas {
    const char* expression;
    const char* curseur;
    const char* operande;
    const char* arbre;
  } cas[] = {
      {"a+b", "(1 derriere)", "c", "plus(a,b,c)"},        // a three-argument sum, not a nested one
      {"a+b", "(1 derriere)", "-x", "plus(a,b,moins(x))"}, // shown a+b-x
      {"2x", "(1 derriere)", "y", "multiplier{(0)}(2,x,y)"},
      {"a+?", "(1 dedans)", "c", "plus(a,c)"},            // the placeholder is replaced
  };
  for (const Cas& c : cas) {
    ResultatEdition r = InsererOperateur(lit(c.expression), P(c.curseur), lit(c.operande), nullptr, nullptr);
    EXPECT_EQ(texteArbre(r.expression), c.arbre) << c.expression << " + " << c.operande;
  }
}

TEST(Insertion, changerCollageParcourtLesCombinaisons) {
  SessionEdition s = sessionDeTexte("a+b|", false);
  apresEtapes(s, "select:(1) copy click-pos:(0 derriere) paste");
  EXPECT_EQ(texteArbre(s.expression()), "plus(a,b,b)");
  apresEtapes(s, "collage");
  EXPECT_EQ(texteArbre(s.expression()), "plus(multiplier(a,b),b)");
  // back to the first combination, already built
  apresEtapes(s, "collage");
  EXPECT_EQ(texteArbre(s.expression()), "plus(a,b,b)");
  // another change forgets the alternatives
  apresEtapes(s, "click-pos:(2 derriere) key:x");
  EXPECT_TRUE(appliquerEtape(s, "collage").refusee);
}

} // namespace
