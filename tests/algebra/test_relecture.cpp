// What the printer writes reads back to the same tree: the stored form, the
// text with the cursor (the editors print and read it on every key) and the
// stored form inside a file.
#include "lecteur.h"
#include "operateurs.h"
#include "outils_algebre.h"
#include "symboles_predefinis.h"

namespace {

struct CasRelecture {
  const char* faute; // what used to come back instead
  const char* texte;
};

class Relecture : public testing::TestWithParam<CasRelecture> {};

// The tree read from the text prints to a stored form that reads back to the
// very same node, and so does its text with the cursor.
TEST_P(Relecture, laFormeStockeeRelitLeMemeArbre) {
  ResultatAnalyse r = AnalyserTexte(GetParam().texte, false);
  std::string ecrit = ExpToStr(r.expression);
  EXPECT_EQ(lit(ecrit), r.expression) << GetParam().faute << "\nwritten: " << ecrit;
  std::string marque = "|";
  std::string avecCurseur = ExpToStrAvecCurseur(r.expression, r.position, &marque, true);
  EXPECT_EQ(AnalyserTexte(avecCurseur, false).expression, r.expression)
      << GetParam().faute << "\nwritten with the cursor: " << avecCurseur;
}

INSTANTIATE_TEST_SUITE_P(
    Imprimeur, Relecture,
    testing::Values(
        CasRelecture{"non-x=2 read as non((?-x)=2)", "non{-x=2}"},
        CasRelecture{"a-->-b read as a-->(?-b)", "a-->{-b}"},
        CasRelecture{"a sign after a prefix operator read as a difference", "non{-x}"},
        CasRelecture{"the one-line quotient came back as diviser", "{[a]$fraction%[b]}"},
        CasRelecture{"words beside expressions came back as a product", "{[x]$TexteEtAlgebre%[y]}"},
        CasRelecture{"a developed juxtaposition before a cursor and a sign read as a product with ?",
                     "a+°b¤°|-c"},
        CasRelecture{"a decimal of decimals (3,3),5 read as a product", "3,3,5"},
        CasRelecture{"the cursor before a sum beginning with ? lost the ?", "(|?((x)))"},
        CasRelecture{"a text holding the cursor mark", "\"a|b\"+|c"},
        CasRelecture{"an unknown operator holding the cursor mark", "_#0a|b_+|c"},
        CasRelecture{"an unmatched opening mark", "((#a)+b"},
        CasRelecture{"an unmatched closing mark", "a#)+b"},
        CasRelecture{"an unmatched opening mark over a sum", "(#a+b"},
        CasRelecture{"a text that looks like a date gained a string coding mark at each write",
                     "\"\xA7""12/5/2004\"x+3"},
        CasRelecture{"a text beginning with the coding mark gained another", "\"\xA7~\xA7""12/5\"x"}),
    [](const testing::TestParamInfo<CasRelecture>& info) { return "cas" + std::to_string(info.index); });

TEST(Imprimeur, leGabaritDuCurseurVaAuCurseurEtPasDansUnTexte) {
  // it used to be spliced at the first "|" of the text, inside the quotes
  std::string gabarit = "{[?]/[?]}";
  Alo* e = lit("\"a|b\"+c");
  EXPECT_EQ(ExpToStrAvecCurseur(e, L({E(1), sym::devant}), &gabarit, true), "\"a|b\"+{[|]/[?]}c");
  Alo* erreurOp = lit("_#0a|b_+c");
  EXPECT_EQ(ExpToStrAvecCurseur(erreurOp, L({E(1), sym::devant}), &gabarit, true), "_#0a|b_ +{[|]/[?]}c");
}

TEST(Imprimeur, unTexteContenantDesChevronsSeRelitDansUnFichier) {
  // a quoted text holding ">>" ended the expression there and made the file
  // unreadable
  Alo* e = lit("\"a>>b\"+x");
  Alo* relu = lireTexte("(" + e->ToStr(true) + " 7)");
  EXPECT_EQ(tete(relu), e);
  EXPECT_EQ(second(relu), E(7));
}

TEST(Imprimeur, unBlocAbsorbantADroiteSEcritAvecSonOperateurEtSeRelit) {
  // it was written "{[a]@}b", without its operator text, which did not read
  Alo* o =
      DefinirOperateur(lireTexte("{[nom opTestDroite] [arite 2] [priorite 12] [lu \"%%\"] [infixe \"%%\"] "
                                 "[forme_2D bloc] [bloc vrai] [forme_2D_absorption droite]}"));
  Alo* e = N(o, {V("a"), V("b")});
  EXPECT_EQ(ExpToStr(e), "{[a]%%[b]}");
  EXPECT_EQ(lit(ExpToStr(e)), e);
}

TEST(Imprimeur, laFormeAfficheeSepareLesMotsDesOperandes) {
  // "x=1ety=2" as the grid showed it
  EXPECT_EQ(TexteAffichage(lit("x=1 et y=2")), "x=1 et y=2");
  EXPECT_EQ(TexteAffichage(lit("non x=1 ou y=2")), "non x=1 ou y=2");
  EXPECT_EQ(ExpToStr(lit("x=1 et y=2")), "x=1ety=2") << "the stored form is unchanged";
}

TEST(Operateurs, operateurFinissantEnHorsDuTexteLeveLErreurDuProgramme) {
  // it raised std::out_of_range
  EXPECT_EQ(messageErreur([] { OperateurFinissantEn("a<=", 9); }),
            "OperateurFinissantEn, position hors du texte : 9 dans a<=");
}

} // namespace
