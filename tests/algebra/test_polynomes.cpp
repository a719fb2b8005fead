/*
 * Checks the approximate polynomial arithmetic and what is built on it. Expressions are expanded
 * into sorted lists of monomials or into numerator and denominator pairs, and from these come
 * degrees, coefficients, proportionality, factor measures and factorisations. Small helpers turn
 * the stored lists into readable text, so that most tests are tables of an expression and its
 * expected result. Results are kept as properties on shared expression nodes, which is why some
 * tests look at what is stored before and after a call. The last tests cover the status of an
 * expression, which depends on whether those computations succeed.
 */
#include <cmath>
#include <cstdio>

#include "erreurs.h"
#include "objet.h"
#include "outils_algebre.h"
#include "polynomes.h"
#include "polynomes_internes.h"
#include "symboles_predefinis.h"

namespace {

// Ten significant digits hide the rounding left in the last bits, and %Lg drops trailing zeros:
// 2.000000000 is written 2, one half 0.5.
std::string nombre(long double x) {
  char tampon[64];
  std::snprintf(tampon, sizeof tampon, "%.10Lg", x);
  return tampon;
}

// A stored polynomial as "c*x^2*y + ...", "0" for zero, "erreur" for none.
std::string ecritPoly(Alo* p) {
  // The error value is tested before the list is walked, and nil is not a failure: an empty list
  // of monomials is the zero polynomial.
  if (p == expErreur()) return "erreur";
  if (p == nullptr) return "0";
  std::string s;
  for (Alo* m : versVecteur(p)) {
    if (!s.empty()) s += " + ";
    // A monomial is a coefficient followed by (variable exponent) pairs. The coefficient must be a
    // decimal even when it is whole, and it is written even when it is 1, while an exponent of 1
    // is left out: (1.0 (x 2) (y 1)) gives 1*x^2*y.
    EXPECT_TRUE(estDecimal(tete(m))) << texte(m);
    s += nombre(valeurDecimale(tete(m)));
    for (Alo* v : versVecteur(reste(m))) {
      s += "*" + texte(tete(v));
      if (valeurEntiere(second(v)) != 1) s += "^" + texte(second(v));
    }
  }
  return s;
}

std::string ecritFraction(Alo* f) {
  if (f == expErreur()) return "erreur";
  // The two sides are joined without parentheses, so "-1 + 1*x^2 / 1*x" means the whole sum over
  // x.
  return ecritPoly(tete(f)) + " / " + ecritPoly(second(f));
}

std::string ecritNombres(Alo* l) {
  if (l == expErreur()) return "erreur";
  std::string s = "(";
  // A space is added only once something follows the opening parenthesis, so an empty list gives
  // "()".
  for (Alo* x : versVecteur(l)) s += (s.size() > 1 ? " " : "") + nombre(valeurDecimale(x));
  return s + ")";
}

// Expressions of a list in display form, separated by ", ".
std::string affiche(Alo* l) {
  std::string s;
  for (Alo* x : versVecteur(l)) s += (s.empty() ? "" : ", ") + TexteAffichage(x);
  return s;
}

std::string mesure(Alo* m) { return m == expErreur() ? "erreur" : texte(m); }

// Tells a property stored as nil from one that is absent. Comparing get_prop with nil could not,
// and the zero polynomial is stored as nil.
bool enCache(Alo* e, Alo* nom) {
  Alo* v;
  return proprietePresente(e, nom, v);
}

// Builds a Dif node directly, because reading a-b produces a plus with a moins argument and would
// never exercise Dif.
Alo* dif(const std::string& a, const std::string& b) { return N(op::Dif, {lit(a), lit(b)}); }

TEST(Polynomes, developpementsEnOrdreCanonique) {
  struct Cas {
    Alo* e;
    const char* attendu;
  };
  // Division works when the divisor expands to a nonzero constant: x-x+4 is 4, so the quotient is
  // 0.25*x, whereas x-x is 0 and y is not constant, and both give the error value. Roots need a
  // constant too, as in rac(4). For 0,1x+0,2x-0,3x, whatever rounding residue is left must be
  // dropped for the result to be exactly the empty list.
  const Cas cas[] = {
      {lit("(x+1)^2"), "1 + 2*x + 1*x^2"},
      {lit("x*y"), "1*x*y"},
      {lit("y*x"), "1*x*y"},
      {lit("x-x"), "0"},
      {dif("x^2", "x"), "-1*x + 1*x^2"},
      {dif("x", "x"), "0"},
      // the monomials of one degree: the smaller exponent of the smaller
      // variable first
      {lit("(x+y)^2"), "1*y^2 + 2*x*y + 1*x^2"},
      {lit("x^2+x*y+y^2+x+y+1"), "1 + 1*y + 1*x + 1*y^2 + 1*x*y + 1*x^2"},
      {lit("x*z+y^2"), "1*y^2 + 1*x*z"},
      {lit("(a+b)(a-b)"), "-1*b^2 + 1*a^2"},
      {lit("2x^3-x+4"), "4 + -1*x + 2*x^3"},
      {lit("-(x+1)"), "-1 + -1*x"},
      {lit("x/2"), "0.5*x"},
      {lit("x/(x-x+4)"), "0.25*x"},
      {lit("rac(4)x"), "2*x"},
      {lit("x^0"), "1"},
      {lit("3,5-7/2"), "0"},
      {lit("0,1x+0,2x-0,3x"), "0"},
      {lit("x/y"), "erreur"},
      {lit("x/(x-x)"), "erreur"},
      {lit("rac(x)"), "erreur"},
      {lit("2^x"), "erreur"},
      {lit("x^(-1)"), "erreur"},
      {lit("x=1"), "erreur"},
      {lit("x+?"), "erreur"},
  };
  for (const Cas& c : cas) EXPECT_EQ(ecritPoly(MultiPolyNormalApprox(c.e)), c.attendu) << texteArbre(c.e);
  // Fixes the raw layout that the helpers hide: a list of monomials, each holding its coefficient
  // and then its variable and exponent pairs.
  EXPECT_EQ(texte(MultiPolyNormalApprox(lit("2x"))), "((2.000000000 (x 1)))");
}

TEST(Polynomes, operationsSurLesListes) {
  Alo* x = MultiPolyNormalApprox(lit("x"));
  Alo* xPlus1 = MultiPolyNormalApprox(lit("x+1"));
  // monomials given out of order are put in order first
  Alo* desordre = L({L({D(2), L({S("x"), E(1)})}), L({D(1), L({S("y"), E(1)})})});
  // After sorting, the 2x of the first list meets the x of the second and gives 3x; y comes first
  // because its exponent of x is 0.
  EXPECT_EQ(ecritPoly(SommePolyMultiVarApprox(desordre, x)), "1*y + 3*x");
  EXPECT_EQ(ecritPoly(SommePolyMultiVarApprox(x, ProduitParReel(x, -1))), "0");
  EXPECT_EQ(SommePolyMultiVarApprox(x, expErreur()), expErreur());
  // An error wins over zero: the product with the empty polynomial stays an error instead of
  // collapsing to 0.
  EXPECT_EQ(ProduitPolyMultiVar(expErreur(), nullptr), expErreur());
  EXPECT_EQ(ecritPoly(ProduitPolyMultiVar(xPlus1, nullptr)), "0");
  EXPECT_EQ(ecritPoly(ProduitPolyMultiVar(MultiPolyNormalApprox(E(1)), xPlus1)), "1 + 1*x");
  EXPECT_EQ(ecritPoly(ProduitParReel(xPlus1, 0)), "0");
  EXPECT_EQ(ecritPoly(ProduitParReel(xPlus1, 1e-11L)), "0") << "coefficients below 1E-10 are zero";
  EXPECT_EQ(ecritPoly(PuissancePoly(0, xPlus1)), "1");
  EXPECT_EQ(ecritPoly(PuissancePoly(3, xPlus1)), "1 + 3*x + 3*x^2 + 1*x^3");
  // A negative power has no polynomial form and is refused even for a valid base;
  // FractionNormaleApprox handles such powers by swapping the two sides.
  EXPECT_EQ(PuissancePoly(-1, xPlus1), expErreur());
  // The degree adds the exponents within a monomial, here 2 + 1 for x^2*y. The value -1 covers
  // both the zero polynomial and the error value, so a caller that must separate them has to test
  // for the error itself.
  EXPECT_EQ(DegreTotal(MultiPolyNormalApprox(lit("x^2*y+x"))), 3);
  EXPECT_EQ(DegreTotal(nullptr), -1);
  EXPECT_EQ(DegreTotal(expErreur()), -1);
  EXPECT_EQ(SommePolyMultiVarApprox(S("x"), x), expErreur());
}

TEST(Polynomes, traceDeLaSomme) {
  std::vector<std::string> lignes;
  // A static variable can be used in a lambda without being captured, so the hook below needs no
  // capture to reach the local vector.
  static std::vector<std::string>* destination;
  destination = &lignes;
  traceNoyau = [](const std::string& l) { destination->push_back(l); };
  SommePolyMultiVarApprox(MultiPolyNormalApprox(E(1)), nullptr);
  // The hook is cleared before the vector it writes to goes out of scope; otherwise a later sum
  // would write through a dangling pointer.
  traceNoyau = nullptr;
  // A fatal check, since the next line reads element 0.
  ASSERT_EQ(lignes.size(), 1u);
  EXPECT_EQ(lignes[0], "eval, SommePolyMultiVarApprox, l1=((1.000000000)) l2=() result=((1.000000000))");
}

TEST(Polynomes, monomeMalFormeSignaleEtIgnore) {
  DialoguesEnregistres dialogues;
  etatErreurs.montrerErreurs = true;
  // The first list holds a bare decimal where a monomial, itself a list, is expected. The entry is
  // reported through a dialogue and skipped, and the sum goes on with the rest, leaving x. The
  // flag is global, so it is on only around this call.
  Alo* r = SommePolyMultiVarApprox(L({D(2)}), MultiPolyNormalApprox(lit("x")));
  etatErreurs.montrerErreurs = false;
  EXPECT_EQ(ecritPoly(r), "1*x");
  ASSERT_EQ(dialogues.demandes.size(), 1u);
  EXPECT_EQ(dialogues.demandes[0].texte, "ERREUR, m n'est pas une liste");
}

TEST(Polynomes, fractionsNormalesSansSimplification) {
  struct Cas {
    Alo* e;
    const char* attendu;
  };
  // Sums are put over the product of the denominators and nothing is cancelled: 1/x+1/x gives (x +
  // x) over x*x, that is 2x over x^2, and x/x stays as it is. A numeric denominator is kept as
  // well, so -x/2 has 2 below. A negative power swaps the sides, which fails when the base is
  // zero.
  const Cas cas[] = {
      {lit("1/x+1/x"), "2*x / 1*x^2"},
      {lit("x/x"), "1*x / 1*x"},
      {lit("x/y"), "1*x / 1*y"},
      {lit("x-1/x"), "-1 + 1*x^2 / 1*x"},
      {dif("x", "1/x"), "-1 + 1*x^2 / 1*x"},
      {lit("(x+1)^(-2)"), "1 / 1 + 2*x + 1*x^2"},
      {lit("x^(-3)"), "1 / 1*x^3"},
      {lit("-x/2"), "-1*x / 2"},
      {lit("(1/x)/(1/y)"), "1*y / 1*x"},
      {lit("3"), "3 / 1"},
      {lit("0"), "0 / 1"},
      {lit("3,5"), "3.5 / 1"},
      {lit("x/(x-x)"), "erreur"},
      {lit("(x-x)^(-1)"), "erreur"},
      {lit("rac(x)"), "erreur"},
      {lit("x=1"), "erreur"},
  };
  for (const Cas& c : cas) EXPECT_EQ(ecritFraction(FractionNormaleApprox(c.e)), c.attendu) << texteArbre(c.e);
  // an integer and an expression of the same value give the same fraction
  EXPECT_EQ(texte(FractionNormaleApprox(E(4))), texte(FractionNormaleApprox(lit("2+2"))));
  EXPECT_EQ(texte(FractionNormaleApprox(E(0))), texte(FractionNormaleApprox(lit("2-2"))));
}

TEST(Polynomes, degresFormels) {
  struct Cas {
    Alo* e;
    const char* attendu;
  };
  // The pair holds the degrees of numerator and denominator as the operations build them, without
  // looking at cancellation: x-x still counts 1. For 1/x^5>0 the sides are (0 5) and (0 0); a
  // common denominator gives max(0+0, 0+5) = 5 above and 5+0 = 5 below. With et the larger measure
  // is kept.
  const Cas cas[] = {
      {lit("(x^2+1)/(x-1)"), "(2 1)"},
      {lit("x/x"), "(1 1)"},
      {lit("x-x"), "(1 0)"},
      {lit("1/x+1/x"), "(1 2)"},
      {lit("x^(-3)"), "(0 3)"},
      {lit("(x+1)^3"), "(3 0)"},
      {lit("rac(2)x"), "(1 0)"},
      {dif("x^2", "1/x"), "(3 1)"},
      {lit("x^5=0"), "(5 0)"},
      {lit("1/x^5>0"), "(5 5)"},
      {lit("x=1 et x^2=4"), "(2 0)"},
      {lit("non x^2=1"), "(2 0)"},
      {lit("0123"), "(0 0)"},
      {lit("3,5"), "(0 0)"},
      {E(7), "(0 0)"},
      {expVrai(), "(0 0)"},
      {lit("rac(x)"), "erreur"},
      {lit("2^x"), "erreur"},
  };
  for (const Cas& c : cas) EXPECT_EQ(mesure(DegreFormelFrac(c.e)), c.attendu) << texteArbre(c.e);
}

TEST(Polynomes, coefficientsDansLaVariable) {
  struct Cas {
    Alo* e;
    const char* attendu;
  };
  // Coefficients are listed from the constant upwards, so an element's index is its exponent and
  // gaps are filled with 0: x^3/2 gives (0 0 0 0.5). A zero result depends on the writing: x-x,
  // which contains a variable, gives the empty list, while 2-2 gives (0).
  const Cas cas[] = {
      {lit("x^2-1"), "(-1 0 1)"},  {lit("(x+1)^2"), "(1 2 1)"}, {lit("x^3/2"), "(0 0 0 0.5)"},
      {lit("x-x"), "()"},          {lit("3"), "(3)"},           {lit("2-2"), "(0)"},
      {chiffreExp(3), "(3)"},      {V("x"), "(0 1)"},           {lit("x*y"), "erreur"},
      {lit("x/y"), "erreur"},      {lit("1/x"), "erreur"},      {lit("1/0"), "erreur"},
  };
  for (const Cas& c : cas) EXPECT_EQ(ecritNombres(Coefficients(c.e)), c.attendu) << texteArbre(c.e);
  // a digit leaf's list, stored at its creation, is made of decimals as the
  // computed ones are
  EXPECT_EQ(texte(Coefficients(chiffreExp(3))), texte(Coefficients(lit("1+2"))));
}

TEST(Polynomes, coefficientDeProportionnalite) {
  struct Cas {
    const char *a, *b;
    long double k; // reelSansValeur: not proportional
  };
  // The number k satisfies a = k*b, so 2x+4 against x+2 gives 2 and the reverse 0.5. Two zero
  // polynomials count as proportional with k = 1, but x against 0 has no answer.
  const Cas cas[] = {
      {"2x+4", "x+2", 2},        {"x+2", "2x+4", 0.5L},       {"-3x*y", "y*x", -3},
      {"x-x", "0", 1},           {"x", "x+1", reelSansValeur}, {"x+y", "x+2y", reelSansValeur},
      {"x", "y", reelSansValeur}, {"x/y", "x", reelSansValeur}, {"x", "0", reelSansValeur},
  };
  for (const Cas& c : cas) {
    long double k = CoefProportionnalite(lit(c.a), lit(c.b));
    // The marker for no answer is compared exactly, since a tolerance makes sense only for a real
    // ratio.
    if (c.k == reelSansValeur)
      EXPECT_EQ(k, reelSansValeur) << c.a << " / " << c.b;
    else
      EXPECT_NEAR(static_cast<double>(k), static_cast<double>(c.k), 1e-12) << c.a << " / " << c.b;
  }
}

TEST(Factorisation, mesuresDesFacteurs) {
  struct Cas {
    Alo* e;
    const char *degre, *antiDegre;
  };
  // The first measure counts the degree visible as factors, the second what factoring could still
  // add. A product adds its factors' measures and a power multiplies them: x^2-1 gives 1 and 1, so
  // (x^2-1)^2 gives 2 and 2. For x^3-x the second is 3 - 1 = 2, while x^2+1, which does not split
  // over the reals, has 0.
  const Cas cas[] = {
      {lit("x"), "1", "0"},
      {lit("3"), "0", "0"},
      {lit("0123"), "0", "0"},
      {lit("x^2"), "2", "0"},
      {lit("2x"), "1", "0"},
      {lit("x/2"), "1", "0"},
      {lit("(x+1)(x-1)"), "2", "0"},
      {lit("x^2-1"), "1", "1"},
      {lit("x^2+2x+1"), "1", "1"},
      {lit("x^2+1"), "1", "0"},
      {lit("x^3-x"), "1", "2"},
      {lit("(x^2-1)^2"), "2", "2"},
      {lit("x(x^2-4)"), "2", "1"},
      // a difference is measured as the sum a - b, whose terms it has
      {dif("x^2", "1"), "1", "1"},
      {lit("x*y+x+y+1"), "1", "1"},
      {lit("x^2-y^2"), "1", "1"},
      {lit("x^2+y^2"), "1", "0"},
      {lit("x+y"), "1", "0"},
      {lit("rac(2)"), "0", "0"},
      {expVrai(), "0", "erreur"},
      {lit("x/y"), "erreur", "erreur"},
      {lit("rac(x)"), "erreur", "erreur"},
      {lit("1/x+1"), "erreur", "erreur"},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(mesure(DegreFactorisation(c.e)), c.degre) << texteArbre(c.e);
    EXPECT_EQ(mesure(AntiDegreFactorisation(c.e)), c.antiDegre) << texteArbre(c.e);
  }
}

TEST(Factorisation, polynomesDeDeuxVariables) {
  // In 3y^2-12+x-x the variable x cancels on expansion, yet the expression still passes the test
  // for two variables.
  for (const char* t : {"x*y+x+y+1", "x^2-y^2", "x^2+2x*y+y^2", "2x^2+3x*y+y^2+x+y", "x*y", "x*y+2x", "(x^2-y^2)/2",
                        "3y^2-12+x-x", "x^2-3x*y+2y^2-x+2y"}) {
    Alo* e = lit(t);
    Alo* facteurs = MultiPolynomeFactorise(e);
    // Fatal, because the lines below take the first and second factor.
    ASSERT_EQ(longueur(facteurs), 2) << t;
    EXPECT_EQ(DegreTotal(tete(facteurs)), 1) << t;
    EXPECT_EQ(DegreTotal(second(facteurs)), 1) << t;
    Alo* produit = ProduitPolyMultiVar(tete(facteurs), second(facteurs));
    // The factors are determined only up to a constant moved from one to the other, so they are
    // multiplied back and the original is subtracted: the difference must be the zero polynomial.
    EXPECT_EQ(ecritPoly(SommePolyMultiVarApprox(produit, ProduitParReel(MultiPolyNormalApprox(e), -1))), "0") << t;
  }
  struct Echec {
    const char* texte;
    const char* message;
  };
  // The count must be exactly two, so x+y+z with three variables and x^2 with one fail with the
  // same message.
  const Echec echecs[] = {
      {"x+y+z", "MultiPolynomeFactorise, pas \"2 variables\""},
      {"x^2", "MultiPolynomeFactorise, pas \"2 variables\""},
      {"1/x+y", "MultiPolynomeFactorise, le dénominateur n'est pas 1"},
      {"x+y", "MultiPolynomeFactorise, pas de xy"},
      {"x^2*y+x", "MultiPolynomeFactorise, trop de xy"},
      {"x^2+y^2", "MultiPolynomeFactorise, trop de degré 1"},
      {"x^2+y", "MultiPolynomeFactorise, trop de degré 1"},
      {"x*y+1", "MultiPolynomeFactorise, trop de degré 1"},
  };
  for (const Echec& c : echecs)
    EXPECT_EQ(messageErreur([&] { MultiPolynomeFactorise(lit(c.texte)); }), c.message) << c.texte;
}

TEST(Facteurs, listesEtCofacteurs) {
  struct Cas {
    const char* texte;
    const char* facteurs;
  };
  // A power contributes itself and then its base, numeric factors and signs are left out, and a
  // repeated factor is listed once: 3x^2(x+1) gives x^2, x and x+1.
  const Cas cas[] = {
      {"3x^2(x+1)", "x^2, x, x+1"}, {"-2x*y", "x, y"}, {"x/3", "x"},         {"(x+1)^2*y", "(x+1)^2, x+1, y"},
      {"x+1", "x+1"},               {"2+3", ""},       {"x*x", "x"},
  };
  for (const Cas& c : cas) EXPECT_EQ(affiche(Facteurs(lit(c.texte))), c.facteurs) << c.texte;
  Alo* numerique = lit("2+3");
  Facteurs(numerique);
  // The marker rien separates "computed, none found" from a property that was never stored, which
  // get_prop could not show with nil.
  EXPECT_EQ(get_prop(numerique, champ::facteurs), sym::rien) << "no factor is cached as rien";

  EXPECT_EQ(affiche(FacteursCommuns(lit("2x^2+4x"))), "x");
  EXPECT_EQ(affiche(FacteursPartiels(lit("2x^2+4x"))), "");
  // A common factor must divide every term, a partial one only some of them. Here x is in x*y and
  // x*z but not in 3, so it moves from the first list to the second.
  EXPECT_EQ(affiche(FacteursCommuns(lit("x*y+x*z+3"))), "");
  EXPECT_EQ(affiche(FacteursPartiels(lit("x*y+x*z+3"))), "x");
  EXPECT_EQ(FacteursCommuns(lit("x*y")), nullptr) << "only a sum has common factors";
  Alo* somme = lit("x*y+x*z");
  FacteursPartiels(somme);
  EXPECT_EQ(texte(get_prop(somme, champ::FacteursPartiels)), "rien");
  EXPECT_EQ(affiche(get_prop(somme, champ::FacteursCommuns)), "x") << "both lists are stored together";

  struct Cofacteur {
    const char *terme, *facteur, *attendu;
  };
  // The cofactor is what remains after removing the factor once: (x+1)^2*y without x+1 leaves
  // (x+1)y. Removing a term from itself leaves 1, and a factor that is absent gives the error
  // value, as x does for x+1.
  const Cofacteur cofacteurs[] = {
      {"3x^2", "x", "3x"},  {"x+1", "x+1", "1"},       {"-x*y", "y", "-x"},          {"x^3", "x", "x^2"},
      {"x/3", "x", "1/3"},  {"(x+1)^2*y", "x+1", "(x+1)y"}, {"x+1", "x", "erreur"}, {"2x", "y", "erreur"},
  };
  for (const Cofacteur& c : cofacteurs) {
    Alo* r = CoFacteur(lit(c.terme), lit(c.facteur));
    EXPECT_EQ(r == expErreur() ? "erreur" : TexteAffichage(r), c.attendu) << c.terme << " / " << c.facteur;
  }
}

TEST(Facteurs, mesuresEntieres) {
  struct Cas {
    Alo* e;
    int32_t termes, facteurs, monomes, degre;
  };
  // The value returned when a measure does not apply. The table expects it for a lone variable, an
  // opposite and an integer, and for the two expanded measures of x/y, which has no polynomial
  // form.
  constexpr int32_t aucune = 2147483643;
  // The first two measures look at the written form, the last two at the expansion. Thus x-x has 2
  // terms but 0 monomials and degree -1, and (x+1)(x-1) is one term with two factors that expands
  // to the 2 monomials of x^2-1.
  const Cas cas[] = {
      {lit("x^2+2x+1"), 3, 1, 3, 2},
      {lit("(x+1)(x-1)"), 1, 2, 2, 2},
      {dif("x", "1"), 2, 1, 2, 1},
      {lit("x-x"), 2, 1, 0, -1},
      {lit("x/y"), 1, 1, aucune, aucune},
      {lit("x"), aucune, aucune, aucune, aucune},
      {lit("-x"), aucune, aucune, aucune, aucune},
      {E(5), aucune, aucune, aucune, aucune},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(NbTermesAdditifs(c.e), c.termes) << texteArbre(c.e);
    EXPECT_EQ(NbFacteursNonNumeriques(c.e), c.facteurs) << texteArbre(c.e);
    EXPECT_EQ(NbMonomesDeveloppes(c.e), c.monomes) << texteArbre(c.e);
    EXPECT_EQ(DegreTotalDeveloppe(c.e), c.degre) << texteArbre(c.e);
  }
}

TEST(Polynomes, resultatsCalculesUneFoisEtGardes) {
  // expressions are shared for the whole run: a new one for each run
  static int constante = 7;
  Alo* e = lit("x^3+x+" + std::to_string(constante++));
  EXPECT_TRUE(enCache(e, sym::FractionNormaleApprox)) << "a numeric node has its fraction from its creation";
  EXPECT_TRUE(enCache(Argument(e, 0), sym::FractionNormaleApprox)) << "and so have its arguments";
  EXPECT_FALSE(enCache(e, sym::MultiPolyNormalApprox));
  Alo* p = MultiPolyNormalApprox(e);
  // The second call must return the same pointer, which shows that the stored list is reused
  // rather than rebuilt.
  EXPECT_EQ(MultiPolyNormalApprox(e), p);
  EXPECT_EQ(get_prop(e, sym::MultiPolyNormalApprox), p);
  Alo* zero = lit("y-y");
  EXPECT_EQ(MultiPolyNormalApprox(zero), nullptr);
  EXPECT_TRUE(enCache(zero, sym::MultiPolyNormalApprox)) << "the zero polynomial is cached too";
  Alo* relation = lit("x^2=1");
  EXPECT_TRUE(enCache(relation, sym::DegreFormelFrac)) << "a Boolean has its degree from its creation";
  // This has to run before the three calls below, which store these properties on the node.
  for (Alo* nom : {sym::coefficients, sym::DegreFactorisation, sym::AntiDegreFactorisation}) EXPECT_FALSE(enCache(e, nom));
  Coefficients(e);
  DegreFactorisation(e);
  AntiDegreFactorisation(e);
  for (Alo* nom : {sym::coefficients, sym::DegreFactorisation, sym::AntiDegreFactorisation}) EXPECT_TRUE(enCache(e, nom));
}

TEST(Polynomes, echecsNumeriquesSansErreurLevee) {
  std::vector<Alo*> valeurs;
  for (const char* t : {"1/0", "0^0", "0^(-1)", "rac(-1)", "x/0", "(x-x)^(-1)", "2^1000", "100000*100000", "vrai",
                        "x=1", "?", "x+?", "Z1", "(x+1)^100000", "(a+b+c+d+e+f+g+h+i+j+k+l)^9", "x^2^x", "0123",
                        "1000000*x^2+0,000001", "x^999999999*x^999999999*x^999999999"})
    valeurs.push_back(lit(t));
  // These are not ordinary expressions: nil, a bare symbol, a list, a decimal and the error value.
  // The casts give the braced list a single element type, without which the loop could not deduce
  // it.
  for (Alo* v : {static_cast<Alo*>(nullptr), S("truc"), static_cast<Alo*>(L({E(1)})), D(2.5L), expErreur()})
    valeurs.push_back(v);
  Alo* x = V("x");
  for (Alo* e : valeurs) {
    // One throw ends the whole block, so the calls after it are not tried for that value. The
    // message uses versTexte because some values are not expression trees.
    EXPECT_NO_THROW({
      MultiPolyNormalApprox(e);
      FractionNormaleApprox(e);
      DegreFormelFrac(e);
      Coefficients(e);
      CoefProportionnalite(e, e);
      DegreFactorisation(e);
      AntiDegreFactorisation(e);
      Facteurs(e);
      FacteursCommuns(e);
      FacteursPartiels(e);
      CoFacteur(e, x);
      NbTermesAdditifs(e);
      NbFacteursNonNumeriques(e);
      NbMonomesDeveloppes(e);
      DegreTotalDeveloppe(e);
    }) << versTexte(e);
  }
  EXPECT_EQ(MultiPolyNormalApprox(lit("(x+1)^100000")), expErreur()) << "too large to expand";
  // The exponents add up to 2999999997, beyond the signed 32-bit limit of 2147483647, so an error
  // is returned instead of a wrapped exponent. A single 999999999 still fits.
  EXPECT_EQ(MultiPolyNormalApprox(lit("x^999999999*x^999999999*x^999999999")), expErreur()) << "exponent overflow";
  EXPECT_EQ(ecritPoly(MultiPolyNormalApprox(lit("x^999999999"))), "1*x^999999999");
}

// Two stored values alike to the last bit: same kinds, same numbers, same
// symbols, lists alike element by element.
bool memesValeurs(Alo* a, Alo* b) {
  // Lists are compared first, by head and then by rest, until nil is reached and the final pointer
  // comparison settles it. Numbers of different kinds differ even when equal in value, so the
  // integer 2 does not match the decimal 2.0. Decimals are compared with no tolerance.
  if (estListe(a) || estListe(b)) {
    if (!estListe(a) || !estListe(b)) return false;
    return memesValeurs(tete(a), tete(b)) && memesValeurs(reste(a), reste(b));
  }
  if (estDecimal(a) || estDecimal(b)) return estDecimal(a) && estDecimal(b) && valeurDecimale(a) == valeurDecimale(b);
  if (estEntier(a) || estEntier(b)) return estEntier(a) && estEntier(b) && valeurEntiere(a) == valeurEntiere(b);
  return a == b;
}

TEST(FractionsNormales, sommeFaiteSurLesFractionsStockeesCommeParLeCalculGeneral) {
  // sums take their fraction from their terms' stored fractions when those
  // are polynomials; others go through the general computation
  const Alo* cas[] = {
      lit("x+1"),
      lit("2x+3x"),
      lit("x+y+x"),
      lit("y+x^2+x*y+3+y*x+x^2"),
      lit("0,1x+0,2x+0,3x-0,6x"), // like terms added in the order of the terms
      lit("0,3x+0,2x+0,1x-0,6x"),
      lit("x-x+2-2"),             // zero numerator
      lit("x+(y+1)+(x+1)"),       // terms in parentheses
      lit("2(x+2)+3(x+3)+x*2+2*2"),
      lit("x^3*y^2+y^2*x^3-2x^3*y^2+z"),
      N(op::plus, {V("x"), E(5), E(0), E(-3)}), // integer terms
      lit("1/x+x"),                             // a term over x
      lit("x+1/x"),
      lit("x/2+x/3"),
      lit("x+y/(x+1)+1"),
      lit("(x+1)/(x-1)+(x-1)/(x+1)"),
  };
  for (const Alo* c : cas) {
    Alo* e = const_cast<Alo*>(c);
    // Guards the table itself: a text read as something other than a sum would not exercise the
    // computation under test.
    ASSERT_EQ(e->Operateur(), op::plus) << texteArbre(e);
    // The general computation serves as the reference. Equality to the last bit also fixes the
    // order of the additions, since floating-point sums such as 0.1 + 0.2 + 0.3 can depend on it.
    EXPECT_TRUE(memesValeurs(FractionNormaleApprox(e), fractionNormaleGenerale(e))) << texteArbre(e);
  }
  EXPECT_EQ(ecritFraction(FractionNormaleApprox(lit("x*y+2+y*x+x^2"))), "2 + 2*x*y + 1*x^2 / 1");
  EXPECT_EQ(ecritFraction(FractionNormaleApprox(lit("x+y-x-y"))), "0 / 1");
}

// Sums whose terms are out of their domain, undefined or not polynomial stay
// so: a sum is in its domain only when its fraction is computable, however
// it is computed.
TEST(Analyse, sommeAuDenominateurNulCacheResteIndefinie) {
  struct Cas {
    const char* texte;
    const char* statut;
    const char* fautePropre;
  };
  // An undefined term makes the sum undefined, but the fault belongs to the term, so the sum's own
  // fault stays empty. In 2x-x-x the zero appears only after expansion. A sum that merely equals a
  // constant or zero, like x-x as a term, is well formed.
  const Cas cas[] = {
      {"x+1/(x-x)", "indefini", ""},
      {"1/(x-x)+x", "indefini", ""},
      {"x+2/(2x-x-x)+1", "indefini", ""},
      {"x+1/(x-x)^2", "indefini", ""},
      {"x+rac(x)+1", "hors_domaine", ""},
      {"x+1/x", "BienForme", ""},
      {"x+(x-x)", "BienForme", ""},
  };
  for (const Cas& c : cas) {
    Alo* e = lit(c.texte);
    EXPECT_EQ(statut(e), c.statut) << c.texte;
    Alo* faute = noeud(e)->expErrEnSoi;
    EXPECT_EQ(faute == nullptr ? "" : texte(faute), c.fautePropre) << c.texte;
  }
}

TEST(Analyse, statutsDesResultatsCalculables) {
  struct Cas {
    const char* texte;
    const char* statut;
    const char* fautePropre; // "" when the node is not at fault itself
  };
  // A single-variable relation passes at degree 4 and is refused at 5, and 1/x^5>0 is refused with
  // its formal degrees (5 5). A constant failure such as rac(x-x-4), the root of -4, is indefini,
  // while a form that cannot be handled, such as rac(x), is hors_domaine. The ninth power of
  // twelve variables would expand to 167960 monomials and is refused as well.
  const Cas cas[] = {
      {"x^4=0", "BienForme", ""},
      {"x^5=0", "hors_domaine", "hors_domaine"},
      {"1/x^5>0", "hors_domaine", "hors_domaine"},
      {"x^5+y=0", "hors_domaine", "hors_domaine"}, // several variables: only linear systems
      {"x+y=0", "BienForme", ""},
      {"(x+1)/(x-1)=2", "BienForme", ""},
      {"1/x", "BienForme", ""},
      {"x/y", "BienForme", ""},
      {"rac(x)", "hors_domaine", "hors_domaine"},
      {"rac(x^2)", "hors_domaine", "hors_domaine"},
      {"2^x", "hors_domaine", "hors_domaine"},
      {"x+rac(x)", "hors_domaine", ""},
      {"(a+b+c+d+e+f+g+h+i+j+k+l)^9", "hors_domaine", "hors_domaine"},
      {"x/0", "indefini", "indefini"},
      {"x/(x-x)", "indefini", "indefini"},
      {"rac(x-x-4)", "indefini", "indefini"},
  };
  for (const Cas& c : cas) {
    Alo* e = lit(c.texte);
    EXPECT_EQ(statut(e), c.statut) << c.texte;
    Alo* faute = noeud(e)->expErrEnSoi;
    EXPECT_EQ(faute == nullptr ? "" : texte(faute), c.fautePropre) << c.texte;
  }
  // Argument indices count from 0, so 1 designates the divisor.
  EXPECT_EQ(texte(noeud(lit("x/(x-x)"))->listeNumArgIndef), "(1)");
}

TEST(Analyse, contraintesSurLesPolynomes) {
  struct Cas {
    Alo* e;
    bool nonNul, positifOuNul, sansVariable;
  };
  // The sign constraints fail only when the value is known to break them: x may be zero or
  // negative and passes, whereas x-x expands to 0 and x-x-3 to -3. The constraint sans_variable
  // goes by the writing instead, so x-x is refused although its value is constant.
  const Cas cas[] = {
      {lit("x-x"), false, true, false},  {lit("x"), true, true, false},     {lit("-x"), true, true, false},
      {lit("x-x-3"), true, false, false}, {lit("x^2+1"), true, true, false}, {lit("x/y"), true, true, false},
      {E(0), false, true, true},          {E(-4), true, false, true},        {lit("2-5"), true, false, true},
      {lit("1/4"), true, true, true},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(VerifierContrainte(c.e, sym::non_nul), c.nonNul) << texteArbre(c.e);
    EXPECT_EQ(VerifierContrainte(c.e, sym::positif_ou_nul), c.positifOuNul) << texteArbre(c.e);
    EXPECT_EQ(VerifierContrainte(c.e, sym::sans_variable), c.sansVariable) << texteArbre(c.e);
  }
  // A constraint name that is not recognised raises an error instead of counting as satisfied or
  // violated.
  EXPECT_EQ(messageErreur([] { VerifierContrainte(V("x"), S("pair")); }), "contrainte inconnue");
}

} // namespace
