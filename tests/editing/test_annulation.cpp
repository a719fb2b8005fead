// The bounded undo memory and the clipboard text.
#include "outils_edition.h"

namespace {

TEST(Annulation, vingtEtatsAuPlus) {
  SessionEdition s = sessionDeTexte("|?", false);
  // Each key adds one state, so 21 keys after the start state go past the limit.
  for (int i = 0; i < 21; ++i) appliquerEtape(s, "key:a");
  EXPECT_EQ(s.annulation().nombre(), profondeurAnnulation);
  int annulations = 0;
  while (!appliquerEtape(s, "undo").refusee) ++annulations;
  // The state on screen is itself one of those kept, so going from 21 letters back to two takes 19
  // undos for 20 states.
  EXPECT_EQ(annulations, profondeurAnnulation - 1);
  // 22 states were seen (the empty one, then one to 21 letters): the
  // oldest kept has two letters
  EXPECT_EQ(texteAvecCurseur(s), "aa|");
}

TEST(Annulation, uneLongueSessionResteBornee) {
  SessionEdition s = sessionDeTexte("|?", false);
  // Two letters then one erasure, over and over: deletions fill the memory as typing does.
  for (int i = 0; i < 200; ++i) appliquerEtape(s, i % 3 == 2 ? "bs" : "key:x");
  EXPECT_LE(s.annulation().nombre(), profondeurAnnulation);
}

TEST(Annulation, unNouveauChangementOublieLeRefaire) {
  SessionEdition s = sessionDeTexte("|?", false);
  EXPECT_EQ(apresEtapes(s, "key:a key:b undo"), "a|");
  EXPECT_EQ(apresEtapes(s, "redo"), "ab|");
  // Typing c after the undo drops the undone "ab", which is why the redo below is refused.
  EXPECT_EQ(apresEtapes(s, "undo key:c"), "ac|");
  EXPECT_TRUE(appliquerEtape(s, "redo").refusee);
  EXPECT_EQ(apresEtapes(s, "undo undo"), "|");
}

TEST(PressePapiers, copierCouperColler) {
  const CasEdition cas[] = {
      {"a+b|", "select:(1) cut", "a|"},
      {"a+b|", "select:(1) copy select:(0) paste", "b|+b"},
      {"a+b|", "select:(1) cut undo", "a+b|"},
  };
  // Each case gets a new session, but the clipboard outlives it.
  verifierCas(std::begin(cas), std::end(cas));
  // the placeholder selected copies nothing
  pressePapiers() = "x";
  SessionEdition s = sessionDeTexte("a+?|", false);
  EXPECT_TRUE(appliquerEtape(s, "select:(1)").refusee == false);
  EXPECT_TRUE(appliquerEtape(s, "copy").refusee);
  // The earlier "x" shows that a refused copy leaves the clipboard as it was.
  EXPECT_EQ(pressePapiers(), "x");
}

TEST(PressePapiers, texteLu) {
  // Only the text between the double angle brackets is read.
  EXPECT_EQ(texteArbre(expressionDuPressePapiers("voici <<2x+1>> dans un texte")), "plus(multiplier{(0)}(2,x),1)");
  EXPECT_EQ(texteArbre(expressionDuPressePapiers("a+b\r\nc+d")), "plus(a,b)");
  EXPECT_EQ(texteArbre(expressionDuPressePapiers("")), "?");
  // Null, not a placeholder tree, so callers must test the result.
  EXPECT_EQ(expressionDuPressePapiers("a#b"), nullptr);
}

} // namespace
