/*
 * Checks the atoms of the store: symbols, strings, dates and moments. Values are built with the
 * short helpers and judged in two ways, by pointer where interning must give the same object, and
 * by text, quoted (`ecrit`) or plain (`texte`). Symbols outlive the test that makes them, so the
 * spelling or function one test gives a name is still there for the next.
 */
#include "objet.h"
#include "outils_test.h"
#include "symboles_predefinis.h"

namespace {

TEST(Symboles, internementInsensibleALaCasse) {
  Alo* s = S("  Mon nom  ");
  EXPECT_EQ(texte(s), "Mon_nom");
  EXPECT_EQ(S("mon_NOM"), s);
  EXPECT_EQ(texte(S("mon_NOM")), "Mon_nom") << "the first spelling is kept";
  EXPECT_EQ(texte(S("X")), "x");
  EXPECT_EQ(S("X"), S("x"));
  // A name of blanks alone gives null, not a symbol with an empty name.
  EXPECT_EQ(S("   "), nullptr);
  EXPECT_EQ(S("NOM"), sym::nom);
  EXPECT_EQ(texte(symboleConcat(S("ab"), E(12))), "ab12");
}

TEST(Symboles, lesPredefinisGardentLeurGraphie) {
  EXPECT_EQ(texte(sym::valeurPossible), "valeurPossible");
  EXPECT_EQ(texte(sym::affectation), ":=");
  EXPECT_EQ(texte(sym::q_Regle), "?Regle");
  EXPECT_EQ(texte(sym::VLT_CR), "VLT:CR");
  EXPECT_EQ(texte(sym::ExpressionRepresentee), "ExpressionReprésentée");
  EXPECT_EQ(texte(sym::D), "d") << "one-letter names are lower-cased";
  EXPECT_EQ(texte(sym::troisInterrogations), "???");
  EXPECT_EQ(texte(sym::AvecExprCalculEleve), "AvecExprCalculEleve");
}

TEST(Symboles, inconnuesEtVariablesDeMotif) {
  EXPECT_TRUE(estInconnue(S("x")));
  EXPECT_TRUE(estInconnue(S("?total")));
  EXPECT_TRUE(estInconnue(S("~")));
  // One letter is an unknown, and so is a name behind "?"; two letters or a bare "?" are not.
  EXPECT_FALSE(estInconnue(S("xy")));
  EXPECT_FALSE(estInconnue(S("?")));
  EXPECT_FALSE(estInconnue(C("x")));
  EXPECT_TRUE(estVariableMotif(S("?a")));
  EXPECT_TRUE(estVariableMotif(S("~")));
  EXPECT_FALSE(estVariableMotif(S("x")));
}

TEST(Symboles, instancierCherchePaireParTexte) {
  Alo* liaisons = L({L({S("?a"), E(1)}), L({C("X"), E(2)})});
  EXPECT_EQ(S("?A")->Instancier(liaisons), E(1));
  EXPECT_EQ(S("x")->Instancier(liaisons), E(2));
  EXPECT_EQ(S("y")->Instancier(liaisons), S("y"));
  Alo* l = L({S("?a"), L({S("x")})});
  // The list is changed in place, sublists included: (?a (x)) becomes (1 (2)), so the returned
  // value is not needed.
  l->Instancier(liaisons);
  EXPECT_EQ(texte(l), "(1 (2))");
}

TEST(Symboles, fonctionsPredefinies) {
  Alo* s = symboleNeuf("maFonctionDeTest");
  FonctionPredefinie f = [](Alo* args) -> Alo* { return args; };
  EXPECT_EQ(fonctionDe(s), nullptr);
  definirFonction(s, f, "rend ses arguments");
  EXPECT_EQ(fonctionDe(s), f);
  EXPECT_EQ(fonctionDe(C(texteAtome(s))), nullptr);
  EXPECT_EQ(texte(get_prop(s, sym::comFonction)), "rend ses arguments");
  // A second definition raises even with the same function, which is why the test needs a fresh
  // symbol.
  EXPECT_EQ(messageErreur([&] { definirFonction(s, f, "x"); }), "fonction définie 2 fois : " + texteAtome(s));
  EXPECT_EQ(messageErreur([] { verifierSymbole("le nom", C("a")); }), "le nom n'est pas un symbole : a");
}

TEST(Chaines, guillemetsEtComparaisons) {
  Alo* s = C("a\"");
  EXPECT_EQ(ecrit(s), "\"a\"\"\"");
  EXPECT_EQ(texte(s), "a\"");
  EXPECT_EQ(ecrit(C("")), "\"\"");
  EXPECT_TRUE(estChaineVide(nullptr));
  EXPECT_TRUE(estChaineVide(chaineVide()));
  EXPECT_FALSE(estChaineVide(C(" ")));
  EXPECT_TRUE(estBlanc(C("   ")));
  EXPECT_FALSE(estBlanc(S("a")));
  EXPECT_EQ(texteAtome(S("NomDeTest")), "NomDeTest");
  EXPECT_EQ(texteAtome(C("t")), "t");
  EXPECT_EQ(texteAtome(E(3)), "");
  // Case is ignored: compared byte by byte, "ABD" would come before "abc", as capitals have the
  // lower codes.
  EXPECT_TRUE(C("abc")->inf1(C("ABD")));
  EXPECT_TRUE(C("Été")->EgalSouple(C("été")));
}

TEST(Dates, anneesEtTextes) {
  struct Cas {
    int j, m, a;
    const char* texte;
    const char* ecrit;
  };
  // Short years get a century: 4 gives 2004 and 75 gives 1975. Day and month 0 leave the year
  // alone, and three zeros give an empty text but still a written form.
  const Cas cas[] = {
      {0, 0, 4, "2004", "\"¤2004\""},
      {1, 2, 75, "1/2/1975", "\"¤1/2/1975\""},
      {12, 5, 2004, "12/5/2004", "\"¤12/5/2004\""},
      {0, 0, 0, "", "\"¤0\""},
  };
  for (const Cas& c : cas) {
    Alo* d = date(c.j, c.m, c.a);
    EXPECT_EQ(texte(d), c.texte);
    EXPECT_EQ(ecrit(d), c.ecrit);
  }
  EXPECT_TRUE(date(1, 1, 2004)->inf1(date(1, 2, 2004)));
  EXPECT_TRUE(date(31, 12, 2003)->inf1(date(1, 1, 2004)));
  EXPECT_TRUE(egal(date(1, 2, 3), date(1, 2, 3)));
  EXPECT_EQ(texte(moment(9, 5, 0)), "9:5:0");
  EXPECT_EQ(ecrit(moment(9, 5, 0)), "\"^9:5:0\"");
  EXPECT_TRUE(moment(9, 5, 0)->inf1(moment(9, 6, 0)));
}

} // namespace
