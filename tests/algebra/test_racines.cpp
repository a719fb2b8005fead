/*
 * Checks the real roots of polynomials of degree three and four at three levels. Relations with
 * known roots are solved and the text of the solution set is compared; the same kind of relation
 * then goes through Equiv, which must accept the complete set of solutions and refuse a partial
 * one. Finally, racinesReelles and ensembleOuPolynome are run directly on the polynomials of a
 * data file, where negatifEn gives the expected sign from the exact roots and dans reads the
 * computed set.
 */
#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "equivalence.h"
#include "outils_algebre.h"
#include "racines.h"

namespace {

struct CasEnsemble {
  const char* relation;
  std::string ensemble;
};

// Writes isolated roots the way the solver prints them, each as a closed interval whose two bounds
// are equal: the values 1 and 2 give (((1 inclus) (1 inclus)) ((2 inclus) (2 inclus))). The values
// must be in increasing order and have the nine decimals of the printed form.
std::string racines(std::initializer_list<const char*> valeurs) {
  std::string t = "(";
  for (const char* v : valeurs)
    t += std::string(t.size() > 1 ? " " : "") + "((" + v + " inclus) (" + v + " inclus))";
  return t + ")";
}

// Cubics and quartics whose real roots are known exactly: close roots at
// small and large scales, double and triple roots, a close complex pair,
// p = 0 and Ferrari's general case.
TEST(Racines, cubiquesEtQuartiquesDeRacinesConnues) {
  // A multiple root appears once in the set. In an inequality its parity matters: (x-1)^2*(x-2)
  // stays negative on both sides of 1, so only the point 1 is cut out, while the triple root of
  // (x-1)^3 changes the sign and bounds the interval.
  const CasEnsemble cas[] = {
      {"(x-1)*(x-1,01)*(x-1,02)=0", racines({"1.000000000", "1.010000000", "1.020000000"})},
      {"x^3=0,001x", racines({"-0.031622777", "0.000000000", "0.031622777"})},
      {"1000x^3=0,001", racines({"0.010000000"})},
      {"(10x-1)*(10x-2)*(10x-3)*(10x-5)=0",
       racines({"0.100000000", "0.200000000", "0.300000000", "0.500000000"})},
      {"(x-0,001)(x-0,0011)(x-0,0012)=0", racines({"0.001000000", "0.001100000", "0.001200000"})},
      {"(x-1)^2*(x-2)=0", racines({"1.000000000", "2.000000000"})},
      {"(x-0,01)^2*(x+0,02)=0", racines({"-0.020000000", "0.010000000"})},
      {"(x-1)^3=0", racines({"1.000000000"})},
      {"(x-1)^4=0", racines({"1.000000000"})},
      {"(x-1)^2*(x+1)^2=0", racines({"-1.000000000", "1.000000000"})},
      {"(x-3)*((x-1)^2+0,0001)=0", racines({"3.000000000"})},
      {"(x-1)*(x^2+x+1)=0", racines({"1.000000000"})},
      {"x^3-8=0", racines({"2.000000000"})},
      {"x^3+x=0", racines({"0.000000000"})},
      {"(x-1)*(x-2)*(x-4)*(x+3)=0", racines({"-3.000000000", "1.000000000", "2.000000000", "4.000000000"})},
      {"(x-1)^2*(x-2)*(x-5)=0", racines({"1.000000000", "2.000000000", "5.000000000"})},
      {"(x-2)*((x+1)^2+1)*(x-0,5)=0", racines({"0.500000000", "2.000000000"})},
      {"((x-1)^2+1)*((x+1)^2+4)=0", "()"},
      {"(x-1)^2*(x-2)<0", "(((MoinsInfini exclus) (1.000000000 exclus)) ((1.000000000 exclus) (2.000000000 exclus)))"},
      {"(x-1)^3*(x+2)<=0", "(((-2.000000000 inclus) (1.000000000 inclus)))"},
      {"(x-1)*(x-1,01)*(x-1,02)>0",
       "(((1.000000000 exclus) (1.010000000 exclus)) ((1.020000000 exclus) (PlusInfini exclus)))"},
  };
  for (const CasEnsemble& c : cas) EXPECT_EQ(texte(SolutionUIntervalle(lit(c.relation))), c.ensemble) << c.relation;
}

// Through the wrong roots, Equiv accepted wrong answers and refused right
// ones.
TEST(Racines, equivalenceNeSeFiePlusAuxRacinesFausses) {
  struct Cas {
    const char* a;
    const char* b;
    bool equivalents;
  };
  // The rows with false offer a single root out of three, which must not pass for the whole set.
  const Cas cas[] = {
      {"(x-1)*(x-1,01)*(x-1,02)=0", "x=1 ou x=1,01 ou x=1,02", true},
      {"(x-1)*(x-1,01)*(x-1,02)=0", "x=1,01", false},
      {"x^3=0,001x", "x=0", false},
      {"(10x-1)*(10x-2)*(10x-3)*(10x-5)=0", "x=0,1 ou x=0,2 ou x=0,3 ou x=0,5", true},
      {"1000x^3=0,001", "x=0,01", true},
      {"(x-1)*(x-1,01)^2=0", "x=1 ou x=1,01", true},
      {"(x-9,1)(x-9,2)(x-9,3)^2=0", "x=9,1 ou x=9,2 ou x=9,3", true},
      {"(x-11)(x-15)^3=0", "x=11 ou x=15", true},
      {"(x-11)(x-15)^3<0", "x>11 et x<15", true},
  };
  for (const Cas& c : cas) EXPECT_EQ(Equiv(nullptr, lit(c.a), lit(c.b)), c.equivalents) << c.a << " ~ " << c.b;
  EXPECT_EQ(statut(lit("1000x^3=0,001")), "BienForme") << "the equation is in the domain at its creation";
}

struct PolynomeConnu {
  // Lowest degree first: negatifEn takes the leading coefficient from the back.
  CoefficientsReels coefficients;
  std::vector<long double> racines; // sorted, repeated by multiplicity
  std::string ligne;
};

// A line holds the coefficients, a bar, then the roots: -6 11 -6 1 | 1 2 3 would be
// (x-1)(x-2)(x-3). If the file cannot be opened the result is empty, which the size check of the
// test catches.
std::vector<PolynomeConnu> polynomesConnus() {
  std::ifstream f(std::string(VELTRUM_DONNEES_TEST) + "/racines/polynomes.txt");
  std::vector<PolynomeConnu> r;
  for (std::string ligne; std::getline(f, ligne);) {
    PolynomeConnu p;
    p.ligne = ligne;
    std::istringstream mots(ligne);
    std::vector<long double>* cible = &p.coefficients;
    for (std::string mot; mots >> mot;) {
      if (mot == "|") cible = &p.racines;
      else cible->push_back(std::strtold(mot.c_str(), nullptr));
    }
    r.push_back(p);
  }
  return r;
}

// The sign of P at x from its exact real roots (the factors without real
// roots are positive).
bool negatifEn(const PolynomeConnu& p, long double x) {
  // To the right of all the roots the sign is that of the leading coefficient, and each root
  // greater than x flips it. A double root flips it twice and so has no effect: with roots 1 1 2
  // and a positive leading coefficient, both 0 and 1.5 give negative. The answer means nothing
  // when x is itself a root.
  bool negatif = p.coefficients.back() < 0;
  for (long double r : p.racines)
    if (x < r) negatif = !negatif;
  return negatif;
}

bool dans(const Ensemble& e, long double x) {
  for (const Intervalle& i : e) {
    // On an unbounded side the infini test decides first, so valeur is not looked at.
    bool auDessus = i.bas.infini < 0 || x > i.bas.valeur || (i.bas.inclus && x == i.bas.valeur);
    bool auDessous = i.haut.infini > 0 || x < i.haut.valeur || (i.haut.inclus && x == i.haut.valeur);
    if (auDessus && auDessous) return true;
  }
  return false;
}

// Random cubics and quartics of tests/data/racines (made by generer.py):
// every real root found with its multiplicity, nothing else, and the sign
// right between the roots.
TEST(Racines, comparaisonAuxRacinesExactes) {
  std::vector<PolynomeConnu> polynomes = polynomesConnus();
  ASSERT_EQ(polynomes.size(), 400u);
  for (const PolynomeConnu& p : polynomes) {
    std::optional<std::vector<long double>> trouvees = racinesReelles(p.coefficients);
    ASSERT_TRUE(trouvees.has_value()) << p.ligne;
    // The floor keeps the tolerance from vanishing when the roots are all near zero; it is never
    // below 1e-9, and reaches 5e-5 for a largest root of 50.
    long double echelle = 1e-3L;
    for (long double r : p.racines) echelle = std::max(echelle, std::fabs(r));
    ASSERT_EQ(trouvees->size(), p.racines.size()) << p.ligne;
    for (size_t i = 0; i < p.racines.size(); ++i)
      EXPECT_NEAR(static_cast<double>((*trouvees)[i]), static_cast<double>(p.racines[i]),
                  static_cast<double>(1e-6L * echelle))
          << p.ligne;
    std::optional<Ensemble> negatif = ensembleOuPolynome(p.coefficients, Relation::inferieur);
    ASSERT_TRUE(negatif.has_value());
    // One point beyond each extreme root, or 0 twice when there are no roots. For roots 1 1 2 the
    // scale is 2, so the points are -1 and 4, and the loop below adds 1.5.
    std::vector<long double> essais{p.racines.empty() ? 0 : p.racines.front() - echelle,
                                    p.racines.empty() ? 0 : p.racines.back() + echelle};
    // Equal neighbours are skipped: their midpoint would be the root, where the polynomial has no
    // sign.
    for (size_t i = 1; i < p.racines.size(); ++i)
      if (p.racines[i] != p.racines[i - 1]) essais.push_back((p.racines[i] + p.racines[i - 1]) / 2);
    for (long double x : essais) EXPECT_EQ(dans(*negatif, x), negatifEn(p, x)) << p.ligne << " at " << x;
  }
}

} // namespace
