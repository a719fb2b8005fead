/*
 * Checks exact arithmetic on integers, decimals and fractions, together with the predicates and
 * conversions that decide how a number may be written. Most tests run tables in which texts are
 * parsed, passed to a built-in found by name or to a function called directly, and the resulting
 * tree is compared as text. Results that are undefined or out of bounds are expected as the error
 * expression, except in the predicates, which answer false. The last test drives
 * Arithm5Operations, which computes the numeric part of an expression under a chosen number set,
 * output form and options.
 */
#include <set>
#include <vector>

#include "arithmetique_exacte.h"
#include "fonctions_numeriques.h"
#include "formes_nombres.h"
#include "numerique.h"
#include "outils_algebre.h"
#include "symboles_predefinis.h"

namespace {

// The result of a built-in on numbers applied to the expressions read from
// the texts, as a tree.
std::string calcule(const std::string& nom, std::initializer_list<const char*> textes) {
  // The built-in is looked up first, and an unknown name becomes a readable text, so the
  // comparison fails with that message instead of calling a null pointer. The arguments are then
  // gathered into one list, which may be empty: PlusEntier without arguments is expected to give
  // 0.
  FonctionPredefinie f = fonctionNumerique(nom);
  if (f == nullptr) return "no built-in " + nom;
  std::vector<Alo*> args;
  for (const char* t : textes) args.push_back(lit(t));
  return texteArbre(f(versListe(args)));
}

TEST(Numerique, ecritureDecimaleExacte) {
  struct Cas {
    int32_t n, d;
    const char* arbre;
  };
  // Nine digits after the separator are the limit: 1/512 = 0,001953125 fits, 1/1024 = 0,0009765625
  // does not. Leading zeros of the decimal part must survive, hence a digit list for 075. Halving
  // 2147483641 means multiplying it by 5 to write it in tenths, which leaves the 32-bit range,
  // while 2147483642/1000 needs no scaling.
  const Cas cas[] = {
      {1, 2, "Dec(0,5)"},
      {10, 4, "Dec(2,5)"},
      {-3, 40, "moins(Dec(0,nat(#0,#7,#5)))"},
      {157, 50, "Dec(3,14)"},
      {6, -3, "-2"},
      {1, 3, "erreur"},
      {1, 0, "erreur"},
      {1, 1024, "erreur"}, // ten digits after the separator
      {1, 512, "Dec(0,nat(#0,#0,#1,#9,#5,#3,#1,#2,#5))"},
      {2147483641, 2, "erreur"}, // the numerator leaves the 32-bit range once scaled
      {2147483642, 1000, "Dec(2147483,642)"},
  };
  for (const Cas& c : cas) EXPECT_EQ(texteArbre(EnDecimal(c.n, c.d)), c.arbre) << c.n << "/" << c.d;
  // the written decimal is the number the parser reads
  EXPECT_EQ(EnDecimal(-3, 40), lit("-0,075"));
}

TEST(Numerique, reductionDesFractions) {
  int32_t n = 6, d = -4;
  // Both arguments are changed in place. The fraction 6/-4 is divided by 2 and its sign moves to
  // the numerator, leaving a positive denominator.
  Reduire(n, d);
  EXPECT_EQ(n, -3);
  EXPECT_EQ(d, 2);
  // Making the denominator positive turns the numerator into 2147483647, which lies above the
  // largest usable value. The marker 2147483643 is stored instead, and EnRationnel turns that
  // marker into the error expression.
  n = -2147483647;
  d = -1;
  Reduire(n, d);
  EXPECT_EQ(n, 2147483643) << "a value out of range is no value";
  EXPECT_EQ(texteArbre(EnRationnel(-3, 2)), "moins(diviser(3,2))");
  EXPECT_EQ(EnRationnel(2147483643, 2), expErreur());
}

TEST(Numerique, tableDesPremiers) {
  // Numbering starts at 1, so the 26th prime is 101. Asking for the 27th goes past the primes made
  // at start-up, and 300 is the last accepted index; 0 and 301 give the no-value marker.
  EXPECT_EQ(PremierNumero(1), 2);
  EXPECT_EQ(PremierNumero(26), 101) << "the primes up to 101 are made at start-up";
  EXPECT_EQ(PremierNumero(27), 103);
  EXPECT_EQ(PremierNumero(300), 1987);
  EXPECT_EQ(PremierNumero(301), 2147483643);
  EXPECT_EQ(PremierNumero(0), 2147483643);
}

TEST(Numerique, opposes) {
  // Taking the opposite of an opposite removes the sign instead of stacking a second one. The
  // brackets of -(a+b) stay in the result, and 0 remains 0.
  const std::pair<const char*, const char*> cas[] = {
      {"a", "moins(a)"}, {"-a", "a"}, {"3", "-3"},
      {"-3", "3"},       {"0", "0"},  {"-(a+b)", "parenthese{vrai}(plus(a,b))"},
  };
  for (const auto& [x, attendu] : cas) EXPECT_EQ(texteArbre(AppliMoins(lit(x))), attendu) << x;
  EXPECT_EQ(texteArbre(AppliMoinsListe(L({lit("a"), lit("-b")}))), "(-a b)");
  EXPECT_EQ(texteArbre(AppliMoinsListe(L({L({lit("a"), lit("-b")})}))), "(-a b)") << "as a built-in";
  // The first argument acts as a sign: 1 returns the second argument itself, -1 its opposite, and
  // another number such as 2 raises an error whose message is checked.
  EXPECT_EQ(AppliMoinsOuPas(E(1), V("x")), V("x"));
  EXPECT_EQ(texteArbre(AppliMoinsOuPas(E(-1), V("x"))), "moins(x)");
  EXPECT_EQ(messageErreur([] { AppliMoinsOuPas(E(2), V("x")); }),
            "AppliMoinsOuPas, le 1er argument n'est ni 1 ni -1");
  EXPECT_EQ(AppliMoins(S("a")), expErreur());
}

TEST(Numerique, sommesProduitsEtFractions) {
  Alo *a = V("a"), *b = V("b"), *c = V("c");
  // Zero terms are dropped and inner sums and lists are flattened. A single remaining term is
  // returned itself, without a sum around it, and an empty list gives 0; for products the empty
  // case gives 1.
  EXPECT_EQ(texteArbre(EnSomme(L({E(0), a, N(op::plus, {b, c})}))), "plus(a,b,c)");
  EXPECT_EQ(texteArbre(EnSomme(L({L({a, E(0)}), L({L({b})})}))), "plus(a,b)") << "nested lists";
  EXPECT_EQ(EnSomme(L({E(0), a})), a);
  EXPECT_EQ(EnSomme(nullptr), E(0));
  EXPECT_EQ(EnSomme(L({a, S("b")})), expErreur());
  // Signs are collected from all factors and placed once in front. With -2, a and -1 the two signs
  // cancel and the factor 1 disappears, leaving 2*a.
  EXPECT_EQ(texteArbre(EnProduit(L({N(op::moins, {a}), b}))), "moins(multiplier(a,b))");
  EXPECT_EQ(texteArbre(EnProduit(L({E(-2), a, E(-1)}))), "multiplier{(0)}(2,a)") << "two signs cancel";
  EXPECT_EQ(texteArbre(EnProduit(L({lit("-2a"), b}))), "moins(multiplier{(0)}(2,a,b))");
  EXPECT_EQ(EnProduit(nullptr), E(1));
  EXPECT_EQ(EnProduit(L({E(-1)})), E(-1));

  Alo* ma = N(op::moins, {a});
  Alo* mb = N(op::moins, {b});
  // EnFraction keeps the sign where it was, in the numerator. The half-reduced version moves signs
  // in front, cancels two of them and removes a denominator of -1, so -a over -1 is a itself.
  EXPECT_EQ(texteArbre(EnFraction(ma, b)), "diviser(moins(a),b)");
  EXPECT_EQ(texteArbre(EnFractionSemiReduite(ma, b)), "moins(diviser(a,b))");
  EXPECT_EQ(texteArbre(EnFractionSemiReduite(ma, mb)), "diviser(a,b)");
  EXPECT_EQ(EnFractionSemiReduite(ma, E(-1)), a);
  EXPECT_EQ(texteArbre(EnFractionSemiReduite(a, E(-1))), "moins(a)");
}

TEST(Numerique, valeursApprocheesEtNaturelsReduits) {
  // A whole result comes back as an integer node, 6/3 as 2, while 7/2 becomes the floating value
  // 3.5.
  EXPECT_EQ(ValeurApprochee(lit("6/3")), E(2));
  EXPECT_EQ(texteArbre(ValeurApprochee(lit("7/2"))), texteArbre(D(3.5L)));
  EXPECT_EQ(ValeurApprochee(lit("x+1")), expErreur());
  EXPECT_EQ(ValeurApprochee(L({lit("1+1")})), E(2)) << "as a built-in";
  EXPECT_EQ(ReduireNat(lit("012")), E(12));
  EXPECT_EQ(ReduireNat(lit("000")), E(0));
  // Dropping the leading zero leaves ten digits worth 2000000000, above the bound for integers, so
  // the result stays a list of digits.
  EXPECT_EQ(texteArbre(ReduireNat(lit("02000000000"))), "nat(#2,#0,#0,#0,#0,#0,#0,#0,#0,#0)");
  EXPECT_EQ(ReduireNat(lit("x")), expErreur());
}

// Which forms hold, in the order naturel, entier, décimal, rationnel, each
// basic then canonical: "1" holds, "." does not.
std::string formes(Alo* x) {
  // The order of this array fixes the columns. For -3 the text is "..111111": both natural forms
  // fail and the six wider ones hold.
  bool (*const tests[])(Alo*) = {EstNaturelBasique,   EstNaturelCanonique,  EstEntierBasique,
                                 EstEntierCanonique,  EstDecimalBasique,    EstDecimalCanonique,
                                 EstRationnelBasique, EstRationnelCanonique};
  std::string s;
  for (auto test : tests) s += test(x) ? '1' : '.';
  return s;
}

TEST(Numerique, formesDesNombres) {
  // Leading or trailing zeros and unreduced fractions keep the basic form but lose the canonical
  // one: 3,140 gives "....1.1." and 2/4 gives "......1.". Brackets around a plain number are
  // ignored, but a bracketed fraction behind a sign has no form, and neither does a zero
  // denominator.
  const std::pair<const char*, const char*> cas[] = {
      {"3", "11111111"},      {"012", "1.1.1.1."},    {"-3", "..111111"},   {"-012", "..1.1.1."},
      {"3,14", "....1111"},   {"3,140", "....1.1."},  {"03,5", "....1.1."}, {"-2,5", "....1111"},
      {"0,05", "....1111"},   {"2,?", "........"},    {"1/3", "......11"},  {"2/4", "......1."},
      {"-1/3", "......11"},   {"3/1", "......1."},    {"0/5", "......1."},  {"1/0", "........"},
      {"-(1/3)", "........"}, {"(-1)/3", "........"}, {"(3)", "11111111"},  {"2+1", "........"},
      {"x", "........"},      {"1/012", "......1."},
  };
  for (const auto& [t, attendu] : cas) EXPECT_EQ(formes(lit(t)), attendu) << t;
  // Built by hand so that the sign sits inside the numerator. Such a fraction is only basic, while
  // the text "-1/3" is read as a canonical one.
  Alo* numerateurNegatif = N(op::diviser, {E(-1), E(3)});
  EXPECT_EQ(formes(numerateurNegatif), "......1.");
  EXPECT_EQ(formes(N(op::moins, {numerateurNegatif})), "........") << "at most one sign";
  EXPECT_EQ(formes(S("a")), "........");

  EXPECT_TRUE(EstInverseEntierBasique(lit("1/3")));
  EXPECT_TRUE(EstInverseEntierBasique(lit("-1/3")));
  EXPECT_FALSE(EstInverseEntierBasique(lit("2/3")));
  EXPECT_FALSE(EstInverseEntierBasique(lit("1/0")));
}

TEST(Numerique, nombresEtExpressionsSelonLeType) {
  struct Cas {
    const char* texte;
    const char* nombres; // EstNbNaturel, EstNbEntier, EstNbDecimal, EstNbRationnel
  };
  // Here the value of a computation counts, not its writing: 2+1 is a natural number although it
  // has none of the written forms above. A root is refused even when its value is whole, as with
  // rac(4).
  const Cas cas[] = {
      {"2+1", "1111"}, {"2-5", ".111"},    {"0,5*2", "..11"},
      {"1/2", "...1"}, {"rac(4)", "...."}, {"x+1", "...."},
  };
  for (const Cas& c : cas) {
    Alo* e = lit(c.texte);
    std::string s;
    for (auto test : {EstNbNaturel, EstNbEntier, EstNbDecimal, EstNbRationnel}) s += test(e) ? '1' : '.';
    EXPECT_EQ(s, c.nombres) << c.texte;
  }
  EXPECT_TRUE(EstExpEntier(lit("2-5")));
  EXPECT_FALSE(EstExpNaturel(lit("2-5")));
}

TEST(Numerique, familleEntiere) {
  struct Cas {
    const char* nom;
    std::initializer_list<const char*> arguments;
    const char* resultat;
  };
  // Results are bounded by 10^9 inclusive: 10000*100000 is accepted and 999999999+2 is not.
  // Division drops the fractional part towards zero, so -7 by 2 gives -3. The greatest common
  // divisor ignores signs, and a fraction that reduces to a whole number is returned as an
  // integer, 6/3 as 2.
  const Cas cas[] = {
      {"PlusEntier", {"2", "3", "-4"}, "1"},
      {"PlusEntier", {"(2+3)", "4"}, "9"}, // integer values of any expression
      {"PlusEntier", {}, "0"},
      {"PlusEntier", {"x", "1"}, "erreur"},
      {"MoinsEntier", {"-5"}, "5"},
      {"MoinsEntier", {"5", "6"}, "erreur"},
      {"MultiplierEntier", {"10000", "100000"}, "1000000000"},
      {"MultiplierEntier", {"100000", "100000"}, "erreur"},
      {"MultiplierEntier", {"40000", "50000"}, "erreur"}, // within 32 bits, beyond 10^9
      {"PlusEntier", {"999999999", "2"}, "erreur"},       // beyond 10^9 it would not read back as an integer
      {"DiviserEntier", {"-7", "2"}, "-3"},
      {"DiviserEntier", {"7", "0"}, "erreur"},
      {"PuissanceEntier", {"-2", "9"}, "-512"},
      {"PuissanceEntier", {"2", "-1"}, "erreur"},
      {"PuissanceEntier", {"0", "0"}, "erreur"},
      {"PuissanceEntier", {"2", "31"}, "erreur"},
      {"PuissanceEntier", {"1", "1000000000"}, "1"},
      {"EstDivisiblePar", {"12", "4"}, "vrai"},
      {"EstDivisiblePar", {"12", "5"}, "()"},
      {"EstDivisiblePar", {"12", "0"}, "()"},
      {"EstDivisiblePar", {"x", "2"}, "()"}, // never the error expression, which would count as true
      {"PGCD", {"12", "-18"}, "6"},
      {"ReduireNumEtDeno", {"6", "-4"}, "moins(diviser(3,2))"},
      {"ReduireNumEtDeno", {"6", "3"}, "2"},
      {"ReduireNumEtDeno", {"0", "0"}, "erreur"},
  };
  for (const Cas& c : cas) EXPECT_EQ(calcule(c.nom, c.arguments), c.resultat) << c.nom;
  // the same bound as the kernel's: the product has a value, but too many digits
  Alo* produit = lit("40000*50000");
  EXPECT_EQ(produit->ValNumInteger(), 2000000000);
  EXPECT_EQ(statut(produit), "hors_domaine");
  // This product is exactly 10^9, the largest value still accepted, so it is well formed.
  EXPECT_EQ(statut(lit("40000*25000")), "BienForme");
}

TEST(Numerique, famillesDecimaleEtRationnelle) {
  struct Cas {
    const char* nom;
    std::initializer_list<const char*> arguments;
    const char* resultat;
  };
  // Decimal functions refuse a written fraction even when its value is decimal, and refuse results
  // without a short enough decimal writing: 1/3 never ends and 0,1^10 needs ten digits. Rational
  // functions accept both writings and reduce at the end. A negative exponent inverts first, so
  // (-2/3)^(-3) is -27/8.
  const Cas cas[] = {
      {"PlusDecimal", {"0,1", "0,2"}, "Dec(0,3)"},
      {"PlusDecimal", {"0,7", "0,3"}, "1"},
      {"PlusDecimal", {"(0,5)", "-1"}, "moins(Dec(0,5))"},
      {"PlusDecimal", {"1/2", "1"}, "erreur"}, // a fraction is not a decimal
      {"MoinsDecimal", {"2,50"}, "moins(Dec(2,5))"},
      {"MultiplierDecimal", {"0,05", "0,2"}, "Dec(0,nat(#0,#1))"},
      {"DiviserDecimal", {"1", "3"}, "erreur"},
      {"DiviserDecimal", {"1", "8"}, "Dec(0,125)"},
      {"DiviserDecimal", {"1", "0"}, "erreur"},
      {"PuissanceDecimal", {"0,5", "3"}, "Dec(0,125)"},
      {"PuissanceDecimal", {"2", "-3"}, "Dec(0,125)"},
      {"PuissanceDecimal", {"0,1", "10"}, "erreur"},
      {"PuissanceDecimal", {"2", "0,5"}, "erreur"},
      {"PlusRationnel", {"1/3", "1/6"}, "diviser(1,2)"},
      {"PlusRationnel", {"1/4", "1/4"}, "diviser(1,2)"},
      {"PlusRationnel", {"0,5", "1/4", "-1"}, "moins(diviser(1,4))"},
      {"PlusRationnel", {"1/999999999", "1/999999998"}, "erreur"},
      {"MultiplierRationnel", {"2/3", "3/2"}, "1"},
      {"MoinsRationnel", {"-1/3"}, "diviser(1,3)"},
      {"DiviserRationnel", {"1", "3"}, "diviser(1,3)"},
      {"DiviserRationnel", {"1", "0"}, "erreur"},
      {"PuissanceRationnel", {"-2/3", "-3"}, "moins(diviser(27,8))"},
      {"PlusRationnel", {"x", "1"}, "erreur"},
  };
  for (const Cas& c : cas) EXPECT_EQ(calcule(c.nom, c.arguments), c.resultat) << c.nom;

  // ten tenths make one exactly
  std::vector<Alo*> dixiemes(10, lit("0,1"));
  EXPECT_EQ(PlusDecimal(versListe(dixiemes)), E(1));
}

TEST(Numerique, formesCanoniques) {
  struct Cas {
    const char* nom;
    const char* argument;
    const char* resultat;
  };
  // The ToCanonique functions return an unsuitable argument unchanged, whereas
  // DecimalToFractionDecimale answers with an error. The latter drops trailing zeros but does not
  // reduce: 3,140 gives 314/100, not 157/50. The type is named only for canonical numbers, so 2/4
  // gives the empty list.
  const Cas cas[] = {
      {"EntierToCanonique", "-012", "-12"},
      {"EntierToCanonique", "3,5", "Dec(3,5)"}, // not an integer: unchanged
      {"DecimalToCanonique", "3,140", "Dec(3,14)"},
      {"DecimalToCanonique", "-03,0", "-3"},
      {"DecimalToCanonique", "1/2", "diviser(1,2)"},
      {"RationnelToCanonique", "6/4", "diviser(3,2)"},
      {"RationnelToCanonique", "-6/3", "-2"},
      {"RationnelToCanonique", "3,50", "Dec(3,5)"},
      {"RationnelToCanonique", "x", "x"},
      {"DecimalToFractionDecimale", "3,140", "diviser(314,100)"},
      {"DecimalToFractionDecimale", "-0,05", "moins(diviser(5,100))"},
      {"DecimalToFractionDecimale", "-4", "-4"},
      {"DecimalToFractionDecimale", "1/2", "erreur"},
      {"TypeNumeriqueCanonique", "3", "naturel"},
      {"TypeNumeriqueCanonique", "-3", "entier"},
      {"TypeNumeriqueCanonique", "-1/2", "rationnel"},
      {"TypeNumeriqueCanonique", "0,5", "rationnel"},
      {"TypeNumeriqueCanonique", "2/4", "()"},
  };
  for (const Cas& c : cas) EXPECT_EQ(calcule(c.nom, {c.argument}), c.resultat) << c.nom << " " << c.argument;
}

TEST(Numerique, chaqueFonctionAUnNomUnique) {
  std::set<std::string> noms;
  for (const FonctionNommee& f : fonctionsNumeriques()) {
    // Names are lowered before insertion, so two built-ins whose names differ only in case count
    // as duplicates.
    EXPECT_TRUE(noms.insert(minuscules(f.nom)).second) << f.nom;
    EXPECT_NE(f.fonction, nullptr) << f.nom;
  }
}

// One call to Arithm5Operations with its expected tree. The set limits which numbers take part and
// which results are allowed, the form chooses the writing of the result, and a letter missing from
// options means that the option is off.
struct CasArithm5 {
  const char* texte;
  const char* ensemble;
  const char* forme;
  const char* options; // g: garderNeutre, s: stopSiNonNombre, r: recursif, p: aTraversParentheses
  const char* resultat;
};

TEST(Numerique, arithm5Operations) {
  // The computed number takes the place of the first one: x+2+3 gives x+5, 2+x+3 gives 5+x. A
  // resulting 0 is dropped unless g is given, and s leaves the operation alone when a term is not
  // a number. An operation is also kept when its result leaves the set, as 7/2 does for integers.
  // With r and p, (2+3)*4 first becomes (5)*4 and then 20.
  const CasArithm5 cas[] = {
      {"2+3", "rationnel", "auto", "", "5"},
      {"0,1+0,2", "decimal", "auto", "", "Dec(0,3)"},
      {"1/2+1/3", "rationnel", "auto", "", "diviser(5,6)"}, // not a decimal: a fraction
      {"1/4+1/4", "rationnel", "auto", "", "Dec(0,5)"},
      {"1/4+1/4", "rationnel", "fraction", "", "diviser(1,2)"},
      {"3/4", "rationnel", "decimal", "", "diviser(3,4)"}, // already a number: made canonical only
      {"3/4", "rationnel", "decimal", "", "diviser(3,4)"},
      {"x+2+3", "entier", "auto", "", "plus(x,5)"},
      {"2+x+3", "entier", "auto", "", "plus(5,x)"},
      {"x+2-2", "entier", "auto", "", "x"},
      {"x+2-2", "entier", "auto", "g", "plus(x,0)"},
      {"x+2+3", "entier", "auto", "s", "plus(x,2,3)"},
      {"2*x*3", "entier", "auto", "", "multiplier{(0)}(6,x)"},
      {"0,5+0,5", "entier", "auto", "", "plus(Dec(0,5),Dec(0,5))"}, // decimals do not count
      {"6/3", "entier", "auto", "", "2"},
      {"7/2", "entier", "auto", "", "diviser(7,2)"}, // the result would leave the set
      {"2^(-1)", "rationnel", "auto", "p", "diviser(1,2)"},
      {"2^(-1)", "decimal", "decimal", "p", "Dec(0,5)"},
      {"(2)+3", "entier", "auto", "", "plus(parenthese(2),3)"},
      {"(2)+3", "entier", "auto", "p", "5"},
      {"(2+3)*4", "entier", "auto", "", "multiplier{(1)}(parenthese{vrai}(plus(2,3)),4)"},
      {"(2+3)*4", "entier", "auto", "rp", "20"},
      {"-(1/3)", "rationnel", "auto", "rp", "moins(diviser(1,3))"},
      {"2-5", "naturel", "auto", "", "plus(2,-5)"},
      {"x", "entier", "auto", "", "x"},
  };
  for (const CasArithm5& c : cas) {
    std::string o = c.options;
    auto a = [&](char k) { return o.find(k) != std::string::npos; };
    // The flags are passed in the order p, g, s, r with the form between the first two, unlike the
    // order in which the struct lists the letters. Being plain booleans, they could be exchanged
    // without the compiler objecting.
    Alo* r = Arithm5Operations(lit(c.texte), S(c.ensemble), a('p'), S(c.forme), a('g'), a('s'), a('r'));
    EXPECT_EQ(texteArbre(r), c.resultat)
        << c.texte << " " << c.ensemble << " " << c.forme << " " << c.options;
  }
}

} // namespace
