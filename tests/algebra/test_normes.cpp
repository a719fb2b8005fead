/*
 * Checks how expressions are rewritten between notations, compared under looser and looser
 * equalities, put into normal form and ordered. Most tests walk a table: texts are read with lit,
 * handed to the function under test, and the result is compared as tree text or as a truth value.
 * Some checks compare node pointers instead, so they also require that the same expression built
 * twice is one node. Later tests cover equality up to renaming of variables and the same functions
 * reached by name, as the rule language calls them. The degree hook and the trial counter are
 * shared state, which the tests that use them set and reset.
 */
#include <string>

#include "normes.h"
#include "notations.h"
#include "objet.h"
#include "outils_algebre.h"
#include "renommage.h"
#include "symboles_predefinis.h"

namespace {

// Each row gives one input and its tree in usual, tree and mixed notation. "a dif b" and "a-b"
// must agree in all three columns. Mixed notation expands a plain Dif but keeps Dif°, while usual
// notation expands both. A sum of three terms such as a+b-c is not turned into a Dif, and neither
// is a bracketed opposite.
TEST(Notations, differencesEnNotationUsuelleEtEnArbre) {
  struct Cas {
    const char* texte;
    const char* usuel;
    const char* arbre;
    const char* mixte;
  };
  const Cas cas[] = {
      {"a dif b", "plus(a,moins(b))", "Dif(a,b)", "plus(a,moins(b))"},
      {"a dif 3", "plus(a,-3)", "Dif(a,3)", "plus(a,-3)"},
      {"a-b", "plus(a,moins(b))", "Dif(a,b)", "plus(a,moins(b))"},
      {"a-3", "plus(a,-3)", "Dif(a,3)", "plus(a,-3)"},
      {"a dif° b", "plus°(a,moins°(b))", "Dif°(a,b)", "Dif°(a,b)"},
      {"a+°(-b)", "plus°(a,parenthese(moins(b)))", "plus°(a,parenthese(moins(b)))",
       "plus°(a,parenthese(moins(b)))"},
      {"a+b-c", "plus(a,b,moins(c))", "plus(a,b,moins(c))", "plus(a,b,moins(c))"},
      {"2*(a dif b)", "multiplier{(0 1)}(2,parenthese{vrai}(plus(a,moins(b))))",
       "multiplier{(0 1)}(2,parenthese{vrai}(Dif(a,b)))",
       "multiplier{(0 1)}(2,parenthese{vrai}(plus(a,moins(b))))"},
  };
  for (const Cas& c : cas) {
    Alo* e = lit(c.texte);
    EXPECT_EQ(texteArbre(EnUsuel(e)), c.usuel) << c.texte;
    EXPECT_EQ(texteArbre(EnArbre(e)), c.arbre) << c.texte;
    EXPECT_EQ(texteArbre(EnMixte(e)), c.mixte) << c.texte;
  }
  // The same sum of a and moins(b) as in the "a-b" row, but built with the flag set to true. That
  // flag alone makes mixed notation answer Dif°(a,b) instead of plus(a,moins(b)).
  Alo* developpee = N(op::plus, {V("a"), N(op::moins, {V("b")})}, true);
  EXPECT_EQ(texteArbre(EnMixte(developpee)), "Dif°(a,b)");
  Alo* e = lit("x*(y+1)");
  EXPECT_EQ(EnUsuel(e), e) << "nothing to change: the same node";
  EXPECT_EQ(EnArbre(e), e);
  // Going to tree notation and back must restore the very node that was read, including the
  // difference nested inside the power.
  EXPECT_EQ(EnUsuel(EnArbre(lit("a-b+(c-d)^2"))), lit("a-b+(c-d)^2"));
}

TEST(Normes, identiqueIgnoreDevEtSignesMaisPasLesParentheses) {
  struct Cas {
    Alo* a;
    Alo* b;
    bool identiques;
  };
  Alo *a = V("a"), *b = V("b");
  const Cas cas[] = {
      {lit("2*x"), lit("2x"), true},
      {N(op::plus, {a, b}, true), N(op::plus, {a, b}), true},
      {lit("(a)+b"), lit("a+b"), false},
      {lit("a+b"), lit("b+a"), false},
      {lit("3,0"), E(3), false}, // numbers by identity
      {lit("012"), E(12), false},
      {E(2), D(2.0L), true},
      {D(0.1L), D(0.1000001L), false},
      {L({lit("2*x"), E(1)}), L({lit("2x"), E(1)}), true},
      {lit("_#1f_ x"), lit("_#1g_ x"), false}, // the text of an unknown operator is its name
  };
  // Both functions are held to the same column, so a change to one that is not made in the other
  // shows up here.
  for (const Cas& c : cas) {
    EXPECT_EQ(Identique(c.a, c.b), c.identiques) << texte(c.a) << " / " << texte(c.b);
    EXPECT_EQ(egalSouple(c.a, c.b), c.identiques) << texte(c.a) << " / " << texte(c.b);
  }
}

// The rungs idem, =Exp, =Asso, =AC, =AC01: "1" where the two are equal.
std::string echelle(Alo* a, Alo* b) {
  std::string s;
  // The order of this list fixes the meaning of each character. "..111" says that identity and
  // =Exp fail and that equality starts at =Asso. In the table below, a rung that holds is followed
  // only by rungs that hold.
  for (auto test : {Identique, EgalExp, EgalAsso, EgalAC, EgalAC01}) s += test(a, b) ? '1' : '.';
  return s;
}

// Each row shows the first rung at which two expressions meet. Brackets around a sum disappear at
// =Asso, order at =AC, neutral and absorbing elements at =AC01. No rung distributes a sign, so
// a-(b-c) and a-b+c stay different throughout, and a<b is never swapped as a=b is.
TEST(Normes, echelleDesEgalites) {
  struct Cas {
    Alo* a;
    Alo* b;
    const char* echelle;
  };
  Alo* curseur = CreerExpressionTelleQuelle(op::curseur, sym::devant, L({V("a")}), false);
  const Cas cas[] = {
      {lit("a dif b"), lit("a-b"), ".1111"},
      {lit("a dif° 3"), lit("a-3"), ".1111"},
      {N(op::plus, {V("a"), V("b")}, true), lit("a+b"), "11111"},
      {lit("a+(b+c)"), lit("(a+b)+c"), "..111"},
      {lit("(a)+b"), lit("a+b"), "..111"},
      {lit("a-(b-c)"), lit("a-b+c"), "....."},
      {lit("a dif (b dif c)"), lit("a-(b-c)"), ".1111"},
      {lit("a+(b dif c)"), lit("a+b-c"), "..111"},
      {lit("a+b"), lit("b+a"), "...11"},
      {lit("2*x*3"), lit("x*3*2"), "...11"},
      {lit("a=b"), lit("b=a"), "...11"},
      {lit("a<b"), lit("b<a"), "....."},
      {lit("a-b"), lit("b-a"), "....."},
      {lit("a+0"), lit("a"), "....1"},
      {lit("1*x"), lit("x"), "....1"},
      {lit("x*0"), lit("0"), "....1"},
      {lit("0+0"), lit("0"), "....1"},
      {lit("1*1"), lit("1"), "....1"},
      {lit("x*(0+y*z)"), lit("z*y*x"), "....1"},
      {lit("(2+1)*x"), lit("x*(1+2)"), "...11"},
      {lit("3*(1+2)"), lit("(1+2)*3"), "...11"},             // equal values: the order does not separate them
      {N(op::plus, {curseur, V("b")}), lit("a+b"), ".1111"}, // editing marks are not part of the expression
      {lit("x^2"), lit("x^2"), "11111"},
  };
  for (const Cas& c : cas) EXPECT_EQ(echelle(c.a, c.b), c.echelle) << texte(c.a) << " / " << texte(c.b);
}

TEST(Normes, formesNormalesConnuesEtMisesEnCache) {
  Alo* e = lit("(b+a)*(a+0)+1");
  Alo* n = NormeAC01(e);
  // The normal form is stored as a property on the node it was computed from, and the second call
  // must return that same node.
  EXPECT_EQ(get_prop(e, sym::NormeAC01), n);
  EXPECT_EQ(NormeAC01(e), n);
  // the arguments were normalised once, on their own nodes
  Alo* somme = Argument(Argument(Argument(e, 0), 0), 0);
  // The path goes from the outer sum to the product, then to the bracket, then to b+a. The node
  // itself keeps its written order; only the form attached to it is sorted.
  EXPECT_EQ(texteArbre(somme), "plus(b,a)");
  EXPECT_EQ(texteArbre(get_prop(somme, sym::NormeAC01)), "plus(a,b)");
  EXPECT_EQ(texteArbre(n), "plus(1,multiplier(parenthese{vrai}(plus(a,b)),a))");
  EXPECT_EQ(texteArbre(NormeAsso(lit("((a+b))+(c)"))), "plus(a,b,c)");
  EXPECT_EQ(texteArbre(NormeUsuel(lit("(a dif b)"))), "parenthese(plus(a,moins(b)))");
  EXPECT_EQ(get_prop(E(7), sym::NormeAc), nullptr);
  EXPECT_EQ(NormeAC(E(7)), E(7));
  EXPECT_EQ(NormeAC(V("x")), V("x"));
  EXPECT_EQ(get_prop(V("x"), sym::NormeAc), nullptr) << "a leaf is its own normal form";
}

TEST(Normes, ordreDesArguments) {
  // Numbers come first by value, 0,25 then 1/2 then 3, followed by the product and last the bare
  // symbol. The product is sorted inside as well, so y*2 becomes 2*y.
  EXPECT_EQ(texteArbre(NormeAC(lit("x+3+y*2+1/2+0,25"))),
            "plus(Dec(0,25),diviser(1,2),3,multiplier{(0)}(2,y),x)");
  EXPECT_TRUE(inf(lit("0,3"), lit("1/2"))) << "canonical rationals by value";
  EXPECT_FALSE(inf(lit("1/2"), lit("0,3")));
  EXPECT_TRUE(inf(lit("2+3"), lit("x+1"))) << "without a variable first";
  EXPECT_FALSE(inf(lit("x+1"), lit("2+3")));
  EXPECT_TRUE(inf(lit("x+1"), V("x"))) << "a symbol after an expression";
  EXPECT_FALSE(inf(V("x"), lit("x+1")));
}

// A formal degree for the order: the exponent of a power, none otherwise.
bool degreDesPuissances(Alo* x, long long& degre) {
  // Returning false means that there is no degree, and degre is then left untouched. For x^3 the
  // result is true with degre set to 3.
  if (x->Operateur() != op::puissance) return false;
  degre = valeurEntiere(Argument(x, 1));
  return true;
}

TEST(Normes, ordreSelonLeDegreFormel) {
  auto avant = crochetsExpressions.degreFormel;
  // The hook is global, so the previous value is saved first and put back before the last check.
  // Left in place, it would change the order seen by later tests.
  crochetsExpressions.degreFormel = degreDesPuissances;
  Alo* carre = lit("x^2");
  Alo* cube = lit("x^3");
  Alo* somme = lit("x+1"); // no degree: counts as the largest
  EXPECT_TRUE(inf(carre, cube));
  EXPECT_FALSE(inf(cube, carre));
  EXPECT_TRUE(inf(cube, somme));
  EXPECT_FALSE(inf(somme, carre));
  crochetsExpressions.degreFormel = avant;
  EXPECT_TRUE(inf(somme, carre)) << "without degrees, by operator";
}

TEST(Normes, egalitesAuRenommagePres) {
  struct Cas {
    bool (*test)(Alo*, Alo*);
    const char* a;
    const char* b;
    bool egaux;
  };
  // Renaming must be one to one: x+2y matches b+2c, but not x+2x, which has a single variable.
  // IdemSubst still respects the order of terms: x+y becomes y+x by exchanging the letters,
  // whereas x+1 cannot become 1+y.
  const Cas cas[] = {
      {EgalACSubst, "x+2y", "a+2b", true},
      {EgalACSubst, "x+2y", "2x+y", true}, // x and y exchanged
      {EgalACSubst, "a+2b", "b+2c", true},
      {EgalACSubst, "x+2y", "x+2x", false},
      {EgalACSubst, "x+2y", "x+2y+z", false},
      {EgalACSubst, "a+2b+3c+4d", "d+2c+3b+4a", true},
      {EgalACSubst, "a+b+c+d+e", "e+d+c+b+a", false}, // five variables: refused
      {EgalACSubst, "2+3", "3+2", true},
      {IdemSubst, "x+1", "y+1", true},
      {IdemSubst, "x+y", "y+x", true},
      {IdemSubst, "x+1", "1+y", false},
      {EgalAC01Subst, "x*1+0", "y", true},
      {EgalAC01Subst, "x*y", "y", false},
  };
  for (const Cas& c : cas) EXPECT_EQ(c.test(lit(c.a), lit(c.b)), c.egaux) << c.a << " / " << c.b;
  EXPECT_TRUE(EgalAC(lit("a+b+c+d+e"), lit("e+d+c+b+a")));
}

int essais = 0;
// By refusing each candidate, this predicate forces the search through to its end, so the counter
// gives the number of renamings tried: 4! = 24 for four variables and 2! = 2 for two.
bool jamais(Alo*, Alo*) {
  ++essais;
  return false;
}

TEST(Normes, renommageEssaieChaqueBijection) {
  essais = 0;
  EXPECT_FALSE(AuRenommagePres(lit("a+b+c+d"), lit("w+x+y+z"), jamais));
  EXPECT_EQ(essais, 24);
  essais = 0;
  EXPECT_FALSE(AuRenommagePres(lit("a*b"), lit("b*c"), jamais)) << "through fresh letters";
  EXPECT_EQ(essais, 2);
}

FonctionPredefinie fonctionNorme(const std::string& nom) {
  // Plain search by exact name. An unknown name gives nullptr, which the caller must test before
  // calling the result.
  for (const FonctionNommee& f : fonctionsNormes())
    if (nom == f.nom) return f.fonction;
  return nullptr;
}

TEST(Normes, fonctionsDuLangageDesRegles) {
  struct Cas {
    const char* nom;
    Alo* a;
    Alo* b;
    const char* resultat;
  };
  const Cas cas[] = {
      {"=", E(2), D(2.0L), "vrai"},
      {"<>", E(2), D(2.0L), "()"},
      {"idem", lit("2*x"), lit("2x"), "vrai"},
      {"=Exp", lit("a dif b"), lit("a-b"), "vrai"},
      {"=Asso", lit("a+b"), lit("b+a"), "()"},
      {"=AC", L({lit("a+b"), V("z")}), lit("b+a"), "vrai"}, // a list stands for its first element
      {"=AC01", lit("a*1"), lit("a"), "vrai"},
      {"idem-subst", lit("x+1"), lit("y+1"), "vrai"},
      {"=AC-subst", L({lit("x+2y")}), L({lit("2a+b")}), "vrai"},
      {"=AC01-subst", lit("x+0"), lit("y*y"), "()"},
  };
  for (const Cas& c : cas) {
    FonctionPredefinie f = fonctionNorme(c.nom);
    // ASSERT leaves the test at once, so a missing function is reported by name and is not called
    // through a null pointer.
    ASSERT_NE(f, nullptr) << c.nom;
    EXPECT_EQ(texte(f(L({c.a, c.b}))), c.resultat) << c.nom;
  }
  EXPECT_EQ(texteArbre(fonctionNorme("NormeAC")(L({lit("b+a")}))), "plus(a,b)");
}

} // namespace
