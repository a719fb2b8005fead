/*
 * Checks the parser and the printer against each other. The parameterised cases compare a text
 * with a written form of its tree; the later tests cover the cursor position returned by
 * AnalyserTexte, the messages for unreadable text, and the stored and displayed forms. The last
 * tests close the loop: a printed expression, read again, must give the very same expression.
 */
#include "lecteur.h"
#include "outils_algebre.h"
#include "symboles_predefinis.h"

namespace {

struct CasLecture {
  const char* texte;
  const char* arbre;
};

class Lecture : public testing::TestWithParam<CasLecture> {};

TEST_P(Lecture, litLArbreAttendu) { EXPECT_EQ(arbre(GetParam().texte), GetParam().arbre) << GetParam().texte; }

// Subtraction has no node of its own: a-b-c becomes one flat plus with moins arguments. A missing
// operand becomes ?, and a lone parenthesis is completed on either side. In the braces after
// multiplier, 1 goes with a written * before argument 1, and 0 appears here when the first factor
// is a number, so 2*x carries (0 1). Numbers that a plain integer would not render faithfully stay
// as digits: 3,05 keeps its leading zero, and the eleven digits of 12345678901 stay in a nat node.
// Capital X is read as x.
INSTANTIATE_TEST_SUITE_P(
    Parseur, Lecture,
    testing::Values(CasLecture{"2x", "multiplier{(0)}(2,x)"}, CasLecture{"2*x", "multiplier{(0 1)}(2,x)"},
                    CasLecture{"a-b", "plus(a,moins(b))"}, CasLecture{"-b", "moins(b)"},
                    CasLecture{"a=-b", "egal(a,moins(b))"}, CasLecture{"a*-b", "plus(multiplier{(1)}(a,?),moins(b))"},
                    CasLecture{"a+", "plus(a,?)"}, CasLecture{"", "?"}, CasLecture{"(a+b", "parenthese(plus(a,b))"},
                    CasLecture{"a+b)", "parenthese(plus(a,b))"}, CasLecture{"x²", "puissance(x,2)"},
                    CasLecture{"3,5", "Dec(3,5)"}, CasLecture{",5", "Dec(?,5)"}, CasLecture{"3,", "Dec(3,?)"},
                    CasLecture{"3,05", "Dec(3,nat(#0,#5))"},
                    CasLecture{"12345678901", "nat(#1,#2,#3,#4,#5,#6,#7,#8,#9,#0,#1)"},
                    CasLecture{"X+x", "plus(x,x)"}, CasLecture{"x{@^[2]}", "puissance(x,2)"},
                    CasLecture{"a+b*c", "plus(a,multiplier{(1)}(b,c))"}, CasLecture{"(a+b)c", "multiplier(parenthese{vrai}(plus(a,b)),c)"},
                    CasLecture{"a+b+c", "plus(a,b,c)"}, CasLecture{"a-b-c", "plus(a,moins(b),moins(c))"},
                    CasLecture{"{[a]/[b]}", "diviser(a,b)"}, CasLecture{"2(x+1)", "multiplier{(0)}(2,parenthese{vrai}(plus(x,1)))"},
                    CasLecture{"x=1 et y<2", "et(egal(x,1),inferieur(y,2))"}, CasLecture{"\"un \"\"texte\"\"\"", "\"un \"\"texte\"\"\""},
                    CasLecture{"-3", "-3"}, CasLecture{"23+4", "plus(23,4)"}, CasLecture{"(°a)", "parenthese°(a)"}),
    [](const testing::TestParamInfo<CasLecture>& info) { return nomDeCas(info.param.texte, info.index); });

TEST(Parseur, curseurs) {
  // The bar marks the cursor and leaves no trace in the tree. The position is a path of argument
  // indices counted from 0, then the side: (0 derriere) is just after a, (1 devant) just before b.
  // With a single empty place the path is empty and only the side remains.
  ResultatAnalyse r = AnalyserTexte("a|+b", false);
  EXPECT_EQ(texteArbre(r.expression), "plus(a,b)");
  EXPECT_EQ(texte(r.position), "(0 derriere)");
  r = AnalyserTexte("a+|b", false);
  EXPECT_EQ(texte(r.position), "(1 devant)");
  r = AnalyserTexte("a+b", false);
  EXPECT_EQ(r.position, sym::rien);
  r = AnalyserTexte("2|3", false);
  EXPECT_EQ(texteArbre(r.expression), "23") << "a cursor inside a number keeps its digits together";
  r = AnalyserTexte("a||+b", false);
  EXPECT_EQ(texteArbre(r.expression), "plus(a,b)") << "a second cursor mark is skipped";
  EXPECT_EQ(texte(r.position), "(0 derriere)");
  r = AnalyserTexte("|", false);
  EXPECT_EQ(texteArbre(r.expression), "?");
  EXPECT_EQ(texte(r.position), "(devant)");
}

TEST(Parseur, erreurs) {
  // A @ is accepted inside a braced layout such as x{@^[2]} but refused between two letters.
  EXPECT_EQ(messageErreur([] { lit("a#b"); }), "caractère étranger \"#\"");
  EXPECT_EQ(messageErreur([] { lit("a@b"); }), "@ mal placé dans a@b");
  EXPECT_EQ(messageErreur([] { lit("\"abc"); }), "chaîne dépassant la fin de ligne : \"abc");
  EXPECT_EQ(messageErreur([] { lit("_#2x_"); }), "OperateurErrIci, Operateur d'arité incorrecte_#2x_");
  EXPECT_EQ(messageErreur([] { lit("_#1x"); }), "OperateurErrIci, Operateur incorrect : _#1x");
}

TEST(Imprimeur, formesStockeeEtAffichee) {
  Alo *a = V("a"), *b = V("b");
  // Without a modifier list, two letters are simply juxtaposed; the list (1) forces the sign
  // before argument 1. Two numbers get a sign even without it, since 2 and 3 side by side would
  // read as 23.
  EXPECT_EQ(ExpToStr(N(op::multiplier, {a, b})), "ab");
  EXPECT_EQ(ExpToStr(CreerExpression(op::multiplier, L({E(1)}), L({a, b}))), "a*b");
  EXPECT_EQ(ExpToStr(N(op::plus, {a, N(op::moins, {b})})), "a-b");
  EXPECT_EQ(ExpToStr(N(op::multiplier, {a, b}, true)), "a¤°b");
  EXPECT_EQ(lit("a¤°b"), N(op::multiplier, {a, b}, true));
  EXPECT_EQ(ExpToStr(N(op::multiplier, {N(op::parenthese, {N(op::plus, {a, b})}), a})), "(a+b)a");
  Alo* carre = N(op::puissance, {V("x"), E(2)});
  // The stored form keeps the layout braces needed for reading back, while the displayed form uses
  // ^ and adds brackets only around the longer exponent 23.
  EXPECT_EQ(ExpToStr(carre), "x{@^[2]}");
  EXPECT_EQ(TexteAffichage(carre), "x^2");
  EXPECT_EQ(TexteAffichage(N(op::puissance, {V("x"), E(23)})), "x^[23]");
  EXPECT_EQ(ExpToStr(N(op::multiplier, {E(2), E(3)})), "2*3");
  EXPECT_EQ(TexteAffichage(L({E(1), carre})), "(1 x^2)");
  EXPECT_EQ(TexteAffichage(nullptr), "");
}

TEST(Imprimeur, curseurEtGabarit) {
  Alo* e = lit("a+b");
  std::string marque = "|";
  EXPECT_EQ(ExpToStrAvecCurseur(e, L({E(1), sym::devant}), &marque, true), "a+|b");
  EXPECT_EQ(ExpToStrAvecCurseur(e, L({E(0), sym::derriere}), &marque, true), "a|+b");
  std::string gabarit = "{[?]/[?]}";
  // With dedans the template replaces the empty place, and its first ? becomes the cursor bar.
  EXPECT_EQ(ExpToStrAvecCurseur(lit("a+?"), L({E(1), sym::dedans}), &gabarit, true), "a+{[|]/[?]}");
}

TEST(Imprimeur, cequiEstEcritSeRelitEnLaMemeExpression) {
  const char* textes[] = {"a+b*c", "2x+3", "(a+b)(c-d)", "x^2-2x+1", "a/b+c/d", "-(x+1)", "3,14x",
                          "x=1 ou x=-1", "2*3", "a¤°b", "x{@^[2]}", "(°a+b)", "a-b-c", "rac(x+1)",
                          "{[x+1]/[2]}^3", "\"texte\"+1", "0,05", "a<=b", "non(a=b)", "12345678901",
                          "(a)(b)", "2(3)", "--a", "a*-b", "?+?", "r a c(4)", "e t", "d i f x", "o u+n o n"};
  for (const char* t : textes) {
    Alo* e = lit(t);
    std::string ecrit = ExpToStr(e);
    // The comparison is on pointers, so it holds only if reading finds the shared node again.
    // Spaced letters such as r a c(4) or e t are products of variables; printed without care they
    // would come back as the operators rac and et.
    EXPECT_EQ(lit(ecrit), e) << t << " written " << ecrit << " tree " << texteArbre(e) << " read back "
                             << texteArbre(lit(ecrit));
  }
}

// The error expression was written <<erreur>> and read back as the product
// e·r·r·e·u·r.
TEST(Imprimeur, expressionErreurRelueCommeElleMeme) {
  Alo* valeurs = L({expErreur(), lit("erreur+1"), L({expErreur(), lit("x+1")})});
  // The leading :: is required: the variable being declared already hides the function of the same
  // name in its own initialiser.
  std::string ecrit = ::ecrit(valeurs);
  EXPECT_EQ(ecrit, "(<<erreur>> <<erreur+1>> (<<erreur>> <<x+1>>))");
  Alo* relu = lireTexte(ecrit);
  EXPECT_EQ(tete(relu), expErreur());
  EXPECT_EQ(second(relu), lit("erreur+1")) << "inside another expression the letters stay letters";
  EXPECT_TRUE(egal(relu, valeurs));
}

} // namespace
