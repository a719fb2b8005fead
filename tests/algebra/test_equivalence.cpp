/*
 * Checks when two expressions, equations or systems count as equivalent, and the tools that decide
 * it. Relations in one variable are compared through their solution sets, which are lists of
 * intervals with union, intersection and complement. Linear systems are reduced to a canonical
 * form, and in proof mode equalities are judged as identities. Where no solution set or canonical
 * form can be found the tools return an error value, which must not be taken for an empty set or a
 * contradiction.
 */
#include "equivalence.h"
#include "intervalles.h"
#include "outils_algebre.h"
#include "symboles_predefinis.h"

namespace {

struct CasEquivalence {
  const char* a;
  const char* b;
  bool equivalents;
};

TEST(Equivalence, expressionsEquationsEtInequations) {
  // The rows cover the domain as well as the values: x/x=1 is equivalent to x<>0 and not to vrai,
  // because the quotient is undefined at 0. x^5=1 is not matched with x=1, as no solution set is
  // found for it.
  const CasEquivalence cas[] = {
      {"x+1=3", "2x=4", true},
      {"x²=4", "x=2", false},
      {"x²=4", "x=2 ou x=-2", true},
      {"x>2", "2<x", true},
      {"x>=2", "2<x", false},
      {"x²>=0", "vrai", true},
      {"x²<0", "faux", true},
      {"1/x>0", "x>0", true},
      {"x/x=1", "x<>0", true},
      {"(x+1)²", "x²+2x+1", true},
      {"(x+1)²", "x²+1", false},
      {"x/2", "0,5x", true},
      {"{[x+1]/[x-1]}", "{[2x+2]/[2x-2]}", true},
      {"x+y=2 et x-y=0", "x=1 et y=1", true},
      {"x+y=2 et x-y=0", "x=1 et y=2", false},
      {"x+y=2 et 2x+2y=4", "y=2-x", true},
      {"x+y=2 et x+y=3", "faux", true},
      {"x^5=1", "x=1", false},
      {"x^3=8", "x=2", true},
      {"x^4-5x^2+4=0", "x=-2 ou x=-1 ou x=1 ou x=2", true},
      {"x^3-6x^2+11x-6<0", "x<1 ou (x>2 et x<3)", true},
      {"x²-2x+1>0", "x<>1", true},
      {"2=2", "vrai", true},
      {"1=2", "x=x+1", true},
      {"x+1", "x=1", false},
      {"a+?", "a", false},
  };
  for (const CasEquivalence& c : cas)
    EXPECT_EQ(Equiv(nullptr, lit(c.a), lit(c.b)), c.equivalents) << c.a << " ~ " << c.b;
}

// With this problem type an equality stands for its truth as an identity. Two true identities are
// equivalent whatever they say, and a false one is equivalent to faux but not to a=a.
TEST(Equivalence, modePreuve) {
  Alo* preuve = sym::TpbProuver;
  EXPECT_TRUE(Equiv(preuve, lit("(a+b)^2=a^2+2ab+b^2"), lit("(a-b)^2=a^2-2ab+b^2")));
  EXPECT_FALSE(Equiv(preuve, lit("(a+b)^2=a^2+b^2"), lit("a=a")));
  EXPECT_TRUE(Equiv(preuve, lit("(a+b)^2=a^2+b^2"), lit("faux")));
  EXPECT_EQ(ValeurIdentite(lit("x+x=2x")), expVrai());
  EXPECT_EQ(messageErreur([] { ValeurIdentite(lit("x<1")); }), "ValeurIdentite, n'est pas une égalité : x<1");
}

// A set is a list of intervals, each a pair of bounds with a value and inclus or exclus. A single
// solution is an interval with twice the same included bound, and "()" is the empty set. For
// (x-1)/(x+2)<=0 the bound 1 is included, as the numerator may be zero, and -2 is excluded, as the
// denominator may not.
TEST(Equivalence, ensemblesSolutions) {
  struct Cas {
    const char* texte;
    const char* ensemble;
  };
  const Cas cas[] = {
      {"x>2", "(((2.000000000 exclus) (PlusInfini exclus)))"},
      {"x<=2", "(((MoinsInfini exclus) (2.000000000 inclus)))"},
      {"x²=4", "(((-2.000000000 inclus) (-2.000000000 inclus)) ((2.000000000 inclus) (2.000000000 inclus)))"},
      {"x²<>4", "(((MoinsInfini exclus) (-2.000000000 exclus)) ((-2.000000000 exclus) (2.000000000 exclus)) "
                "((2.000000000 exclus) (PlusInfini exclus)))"},
      {"1/x>0", "(((0.000000000 exclus) (PlusInfini exclus)))"},
      {"(x-1)/(x+2)<=0", "(((-2.000000000 exclus) (1.000000000 inclus)))"},
      {"1/(1/x)=1", "(((1.000000000 inclus) (1.000000000 inclus)))"},
      {"x-x=0", "(((MoinsInfini exclus) (PlusInfini exclus)))"},
      {"x-x<0", "()"},
      {"x^4+1=0", "()"},
      {"(x-1)^2<=0", "(((1.000000000 inclus) (1.000000000 inclus)))"},
      {"non(x>1) et x>-1", "(((-1.000000000 exclus) (1.000000000 inclus)))"},
      {"x^5=1", "erreur"},
      {"x+y=1", "erreur"},
  };
  for (const Cas& c : cas) EXPECT_EQ(texte(SolutionUIntervalle(lit(c.texte))), c.ensemble) << c.texte;
  Alo* e = lit("x>3");
  EXPECT_EQ(SolutionUIntervalle(e), SolutionUIntervalle(e)) << "the set is cached on the node";
}

// ((x-1)/(x-2))^(-1) = 0 gave {2}, where the expression is undefined: the
// base of a negative power is a denominator as much as a divisor is.
TEST(Equivalence, puissanceNegativeCacheUnDenominateur) {
  // Traced on the row with >=0: the power equals (x-2)/(x-1), positive below 1 and above 2. The
  // value 1 makes it divide by zero and 2 makes the inner quotient undefined, so both bounds are
  // excluded.
  const char* cas[][2] = {
      {"((x-1)/(x-2))^(-1)=0", "()"},
      {"1/((x-1)/(x-2))=0", "()"},
      {"((x-1)/(x-2))^(-2)=0", "()"},
      {"((x-1)/(x-2))^(-1)>=0", "(((MoinsInfini exclus) (1.000000000 exclus)) ((2.000000000 exclus) (PlusInfini exclus)))"},
      {"((x-1)/(x+1))^2=0", "(((1.000000000 inclus) (1.000000000 inclus)))"},
  };
  for (const auto& c : cas) EXPECT_EQ(texte(SolutionUIntervalle(lit(c[0]))), c[1]) << c[0];
  EXPECT_FALSE(Equiv(nullptr, lit("((x-1)/(x-2))^(-1)=0"), lit("x=2")));
}

TEST(Equivalence, operationsSurLesEnsembles) {
  Alo* a = SolutionUIntervalle(lit("x<1"));
  Alo* b = SolutionUIntervalle(lit("x>=1"));
  EXPECT_EQ(texte(Union(a, b)), texte(DroiteEntiere())) << "touching at an included value joins";
  EXPECT_EQ(texte(Intersection(a, b)), "()");
  EXPECT_EQ(texte(Complement(a)), texte(b));
  Alo* c = SolutionUIntervalle(lit("x>1"));
  EXPECT_EQ(texte(Union(a, c)), texte(SolutionUIntervalle(lit("x<>1")))) << "both excluded keeps them apart";
  EXPECT_EQ(texte(Complement(nullptr)), texte(DroiteEntiere()));
  // An operand that is no set gives the error value, not an exception or an empty set.
  EXPECT_EQ(Union(S("pas un ensemble"), a), expErreur());
}

TEST(Equivalence, systemesLineaires) {
  EXPECT_TRUE(EstSystemeLineaire(lit("x+y=2 et x-y=0")));
  EXPECT_TRUE(EstSystemeLineaire(lit("2x=y")));
  EXPECT_FALSE(EstSystemeLineaire(lit("x*y=2")));
  EXPECT_FALSE(EstSystemeLineaire(lit("x+y")));
  EXPECT_FALSE(EstSystemeLineaire(lit("x+y=2 et (x*y=1 et x=1)")));
  // Each equation is kept as a constant followed by coefficients with their variable, the whole
  // equal to zero. Here the system is solved: -1 + 1x = 0 and -1 + 1y = 0, that is x=1 and y=1.
  EXPECT_EQ(texte(FormeCanoSystEqLineaire(lit("x+y=2 et x-y=0"))),
            "(((-1.000000000) (1.000000000 (x 1))) ((-1.000000000) (1.000000000 (y 1))))");
  EXPECT_EQ(FormeCanoSystEqLineaire(lit("x+y=2 et x+y=3")), expFaux());
  EXPECT_EQ(FormeCanoRelationLineaire(lit("x+1=x+1")), expVrai());
  EXPECT_EQ(FormeCanoRelationLineaire(lit("x=x+1")), expFaux());
  EXPECT_EQ(FormeCanoRelationLineaire(lit("x²=1")), expErreur());
  // more than ten equations is beyond the solver
  std::string grand;
  // Builds x+0y=0 et x+1y=1 up to x+10y=10. All eleven hold for x=0 and y=1, so the error comes
  // from their number and not from a contradiction, which would give faux.
  for (int i = 0; i < 11; ++i) grand += std::string(i ? " et " : "") + "x+" + std::to_string(i) + "y=" + std::to_string(i);
  EXPECT_EQ(FormeCanoSystEqLineaire(lit(grand)), expErreur());
}

// x+y=2 et (x-y=0 et z=1) was no linear system: the parenthesised inner
// conjunction was taken as one member that is no equation.
TEST(Equivalence, etInterieurEntreParenthesesResteUnSysteme) {
  const char* cas[] = {"x+y=2 et (x-y=0 et z=1)", "(x+y=2 et (x-y=0)) et z=1", "((x+y=2) et (x-y=0 et (z=1)))"};
  for (const char* c : cas) {
    EXPECT_TRUE(EstSystemeLineaire(lit(c))) << c;
    EXPECT_EQ(texte(FormeCanoSystEqLineaire(lit(c))),
              "(((-1.000000000) (1.000000000 (x 1))) ((-1.000000000) (1.000000000 (y 1))) "
              "((-1.000000000) (1.000000000 (z 1))))")
        << c;
    EXPECT_TRUE(Equiv(nullptr, lit(c), lit("x=1 et y=1 et z=1"))) << c;
  }
  // The contradiction between x+y=2 and x+y=3 must be found across the parenthesis.
  EXPECT_EQ(FormeCanoSystEqLineaire(lit("x+y=2 et (x+y=3 et z=1)")), expFaux());
}

TEST(Equivalence, renommage) {
  EXPECT_TRUE(EquivSubst(lit("x+1=3"), lit("2y=4")));
  // The renaming a to x and b to y comes on top of the equivalence: neither text is the other with
  // new letters, since one is a square and the other its expansion.
  EXPECT_TRUE(EquivSubst(lit("(a+b)^2"), lit("x^2+2xy+y^2")));
  EXPECT_FALSE(EquivSubst(lit("a+b"), lit("x*y")));
}

} // namespace
