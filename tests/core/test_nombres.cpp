/*
 * Checks integers, decimals and the arithmetic built-ins. Integers are compared by pointer,
 * because equal values are one shared object, whereas decimals are mostly compared through their
 * text, because two equal ones can be distinct objects. Overflow, a zero divisor and bad arguments
 * are expected to come back as an error value and not as an exception. The table tests stream the
 * input or the row name, so that a failing row can be found.
 */
#include <charconv>
#include <cmath>
#include <random>

#include "outils_test.h"

namespace {

TEST(Entiers, sontPartagesParValeur) {
  EXPECT_EQ(E(7), E(7));
  EXPECT_EQ(E(123456), E(123456));
  EXPECT_NE(E(7), E(8));
  EXPECT_EQ(E(721)->Hcode(), E(0)->Hcode()) << "721 and 0 share bucket 0";
  // A C++ remainder keeps the sign of its dividend, so -5 % 721 would be -5; the expected 5 is
  // usable as a bucket index.
  EXPECT_EQ(E(-5)->Hcode(), 5);
}

// The largest ordinary magnitude is 2147483642. One more, on either side of zero, gives the single
// error value, which reads back as 2147483643. A symbol reads as 0, so a 0 from valeurEntiere does
// not prove that the argument was an integer.
TEST(Entiers, laValeurErreurAuDelaDe2147483642) {
  EXPECT_EQ(E(2147483643), valeurErreur());
  EXPECT_EQ(E(-2147483643), valeurErreur());
  EXPECT_NE(E(2147483642), valeurErreur());
  EXPECT_EQ(valeurEntiere(E(2147483642)), 2147483642);
  EXPECT_EQ(valeurEntiere(valeurErreur()), 2147483643);
  EXPECT_EQ(valeurEntiere(S("a")), 0);
}

TEST(Entiers, vueExpression) {
  struct Cas {
    int32_t v;
    int16_t expoMin, expoMax;
    const char* type;
  };
  // expoMin counts the trailing zeros and expoMax is the smallest power of ten not below the
  // magnitude: 1200 is 12 x 10^2 and lies under 10^4, hence 2 and 4, while 1000 is exactly 10^3,
  // hence 3 and 3.
  const Cas cas[] = {{0, 0, 0, "naturel"},    {1, 0, 0, "naturel"},   {5, 0, 1, "naturel"},
                     {10, 1, 1, "naturel"},   {1200, 2, 4, "naturel"}, {-300, 2, 3, "entier"},
                     {1000, 3, 3, "naturel"}};
  for (const Cas& c : cas) {
    Alo* x = E(c.v);
    EXPECT_EQ(x->ExpoMin(), c.expoMin) << c.v;
    EXPECT_EQ(x->ExpoMax(), c.expoMax) << c.v;
    EXPECT_EQ(texte(x->TypeValeur()), c.type) << c.v;
  }
  // A negative integer is presented as the operator moins applied to its magnitude, so -3 has the
  // argument list (3).
  EXPECT_EQ(E(-3)->TextePrefixe(), "-");
  EXPECT_EQ(texte(E(-3)->Operateur()), "moins");
  EXPECT_EQ(texte(E(-3)->Arguments()), "(3)");
  EXPECT_EQ(texte(E(3)->Statut()), "BienForme");
  EXPECT_EQ(texte(E(4)->CalculFractionNormale()), "(((4)) ((1)))");
  // Zero has an empty numerator over 1, not a term holding 0.
  EXPECT_EQ(texte(E(0)->CalculFractionNormale()), "(() ((1)))");
}

TEST(Decimaux, constantesPartageesEtTexte) {
  EXPECT_EQ(D(1.0L), D(1.0L)) << "1 is a shared constant";
  EXPECT_EQ(D(-5.0L), D(-5.0L));
  EXPECT_NE(D(2.5L), D(2.5L)) << "other values are fresh objects";
  EXPECT_EQ(texte(D(1.0L)), "1.000000000");
  EXPECT_EQ(texte(D(2.5L)), "2.500000000");
  EXPECT_EQ(texte(D(-0.125L)), "-0.125000000");
  EXPECT_EQ(texte(D(123456789012.5L)), "123456789012.500000000");
  EXPECT_EQ(texte(D(1e15L)), "1.000000000e+15");
}

// The fixed-point text is made without the runtime's conversion: it must
// round exactly as that conversion does, ties (half to even) included.
TEST(Decimaux, texteIdentiqueALaConversionDuRuntime) {
  // Reference conversion. Values of 1e12 and more are filtered out below, so the text takes at
  // most 24 characters: a sign, 13 digits after rounding up, a point and 9 decimals.
  auto attendu = [](long double x) {
    char t[128];
    auto r = std::to_chars(t, t + sizeof t, x, std::chars_format::fixed, 9);
    std::string s(t, r.ptr);
    return s == "-0.000000000" ? s.substr(1) : s; // zero is written without a sign
  };
  // 0.0009765625 is exact in binary and lies halfway between 0.000976562 and 0.000976563; half to
  // even must keep the 2.
  std::vector<long double> valeurs = {0.0L, -0.0L, 1e-30L, -1e-30L, 5e-10L, 1.5e-9L, 2.5e-9L, 0.0009765625L,
                                      999999999999.9999999L, 0.1L, 1.25L, -2.675L, 123.4567895L};
  for (int k = 1; k < 64; ++k) valeurs.push_back(std::ldexp(1.0L, -k)); // exact ties at the 10th decimal
  // The fixed seed gives the same values on each run, so a failure can be reproduced.
  std::mt19937_64 hasard(7);
  for (int i = 0; i < 20000; ++i) {
    long double m = static_cast<long double>(hasard()) / 18446744073709551616.0L;
    // The exponent runs from -40 to 39, which keeps the magnitude to about 2^39, or 5.5e11, under
    // the 1e12 limit.
    int exposant = static_cast<int>(hasard() % 80) - 40;
    long double x = std::ldexp(m, exposant);
    valeurs.push_back(hasard() % 2 ? x : -x);
    valeurs.push_back(std::round(x * 1e9L) / 1e9L + 5e-10L); // close to a tie
  }
  // Where long double is no wider than double, the literal 999999999999.9999999L becomes 1e12 and
  // is skipped here.
  for (long double x : valeurs)
    if (std::fabs(x) < 1e12L) {
      ASSERT_EQ(texteDecimal(x), attendu(x)) << static_cast<double>(x);
    }
}

TEST(Decimaux, comparaisons) {
  EXPECT_TRUE(presqueNul(5e-11L));
  EXPECT_FALSE(presqueNul(2e-10L));
  // The tolerance follows the size of the operands: a gap of 1e-5 at 1000000 is accepted, but 1e-7
  // at 0.1 is not. Against zero a ratio says nothing, yet 5e-11 must still pass.
  EXPECT_TRUE(presqueEgaux(1000000.0L, 1000000.00001L));
  EXPECT_FALSE(presqueEgaux(0.1L, 0.1000001L));
  EXPECT_TRUE(presqueEgaux(0.0L, 5e-11L));
  EXPECT_FALSE(D(1.0L)->inf1(D(1.0L + 1e-12L))) << "nearly equal decimals are not ordered";
  EXPECT_TRUE(D(1.0L)->inf1(D(1.5L)));
  // Conversion cuts toward zero; rounding down would give -4.
  EXPECT_EQ(versEntier(D(-3.7L)), -3);
  EXPECT_EQ(versEntier(E(12)), 12);
}

struct CasArithmetique {
  const char* nom;
  Alo* (*operation)(Alo*);
  std::vector<Alo*> arguments;
  const char* attendu;
};

// Conses from the last element to the first, so the list has the order of the vector. An empty
// vector gives nullptr, the empty list that the "+ vide" row needs.
liste* listeDe(const std::vector<Alo*>& v) {
  liste* l = nullptr;
  for (auto it = v.rbegin(); it != v.rend(); ++it) l = cons(*it, l);
  return l;
}

TEST(Arithmetique, builtInsSurDesListesDArguments) {
  // Results are compared as text. A decimal result without a fraction becomes an integer, so 1.5 +
  // 1.5 is "3". Division and modulo must agree on signs: -7 by 2 gives -3 and -1, and -3 x 2 - 1
  // is -7 again.
  const CasArithmetique cas[] = {
      {"+ mixte", sommeNombres, {E(1), D(2.5L)}, "3.500000000"},
      {"+ decimaux entiers", sommeNombres, {D(1.5L), D(1.5L)}, "3"},
      {"+ non nombre", sommeNombres, {E(1), S("a")}, "erreur"},
      {"+ vide", sommeNombres, {}, "0"},
      {"+ debordement", sommeNombres, {E(2147483000), E(2147483000)}, "erreur"},
      {"* entiers", produitNombres, {E(6), E(7)}, "42"},
      {"* mixte", produitNombres, {E(2), D(1.25L)}, "2.500000000"},
      {"* debordement", produitNombres, {E(100000), E(100000)}, "erreur"},
      {"- entier", opposeNombre, {E(5)}, "-5"},
      {"- decimal", opposeNombre, {D(2.5L)}, "-2.500000000"},
      {"- deux arguments", opposeNombre, {E(1), E(2)}, "erreur"},
      {"/ exacte", quotientNombres, {E(6), E(3)}, "2"},
      {"/ decimale", quotientNombres, {E(7), E(2)}, "3.500000000"},
      {"/ par zero", quotientNombres, {E(7), E(0)}, "erreur"},
      {"/ par zero decimal", quotientNombres, {E(7), D(0.0L)}, "erreur"},
      {"Div negatif", divisionEntiere, {E(-7), E(2)}, "-3"},
      {"Div decimal", divisionEntiere, {D(7.9L), E(2)}, "3"},
      {"Div par zero", divisionEntiere, {E(1), E(0)}, "erreur"},
      {"Modulo negatif", moduloEntier, {E(-7), E(2)}, "-1"},
      {"Modulo par zero", moduloEntier, {E(7), E(0)}, "erreur"},
  };
  for (const CasArithmetique& c : cas) EXPECT_EQ(texte(c.operation(listeDe(c.arguments))), c.attendu) << c.nom;
  EXPECT_EQ(texte(sommeNombres(S("pas une liste"))), "erreur");
}

TEST(Arithmetique, entiersAvecControleDeDebordement) {
  EXPECT_EQ(ajouterEntiers(E(2), E(3)), E(5));
  EXPECT_EQ(ajouterEntiers(E(2147483000), E(2147483000)), valeurErreur());
  EXPECT_EQ(multiplierEntiers(E(-4), E(5)), E(-20));
  // The error value carries through: multiplied by 1, or compared with 9, it remains the error.
  EXPECT_EQ(multiplierEntiers(valeurErreur(), E(1)), valeurErreur());
  EXPECT_EQ(maxValeurs(E(3), E(9)), E(9));
  EXPECT_EQ(maxValeurs(E(9), E(3)), E(9));
  EXPECT_EQ(maxValeurs(E(9), valeurErreur()), valeurErreur());
}

} // namespace
