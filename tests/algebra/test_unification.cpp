/*
 * Checks the pattern matcher at growing scope: two whole expressions, bare lists of expressions, a
 * choice among the arguments of one node, then a search down a whole tree. Each matching call
 * receives a list of starting substitutions and returns their extensions, or nullptr when none
 * survives. Where results are compared as printed text, the order of the substitutions and of the
 * bindings inside them counts. The trial limit in etatUnification and the traceNoyau hook outlive
 * a single test, so a test that changes them must put them back. Separate tests cover insereDieze
 * and the splitting of an integer into a factor and a square.
 */
#include <set>
#include <vector>

#include "lecteur.h"
#include "objet.h"
#include "outils_algebre.h"
#include "polynomes.h"
#include "symboles_predefinis.h"
#include "unification.h"

namespace {

// The caller's substitutions: one, empty.
Alo* aucune() { return L({nullptr}); }
// Substitutions written in the object syntax, values read as expressions
// where they are written "<<...>>".
Alo* substitutions(const char* t) { return lireTexte(t); }
// Reads a position, a path of argument indices counted from 0: "(1)" is the second argument of the
// root.
Alo* P(const char* t) { return lireTexte(t); }
// The variable under which the matcher records where a match was found; passing nullptr in its
// place leaves the position out of the results.
Alo* position() { return S("?p"); }

// One substitution per line.
std::vector<std::string> lignes(Alo* resultats) {
  std::vector<std::string> l;
  for (Alo* s : versVecteur(resultats)) l.push_back(texte(s));
  return l;
}
using Lignes = std::vector<std::string>;

// A limit of trials for one test.
class LimiteEssais {
public:
  // The old limit is saved in the initializer, before the body overwrites it.
  explicit LimiteEssais(long limite) : ancienne_(etatUnification.limiteEssais) {
    etatUnification.limiteEssais = limite;
  }
  // Runs also when an assertion or an error leaves the scope early, so a tiny limit cannot leak
  // into the tests that follow.
  ~LimiteEssais() { etatUnification.limiteEssais = ancienne_; }

private:
  long ancienne_;
};

// t1+t2+...+tn, each term made from its index.
template <class F> Alo* somme(int n, F terme) {
  // The index starts at 0, which is why callers that want distinct coefficients add 2: 60 terms
  // made by fois(i + 2, "x") run from 2x to 61x.
  std::vector<Alo*> t;
  for (int i = 0; i < n; ++i) t.push_back(terme(i));
  return CreerExpression(op::plus, nullptr, versListe(t));
}
Alo* fois(int k, const char* v) { return N(op::multiplier, {E(k), V(v)}); }

TEST(Unification, auSommet) {
  struct Cas {
    const char* motif;
    const char* expression;
    bool ordonne;
    // "(())" is one match that binds nothing, "()" is no match at all. A new binding goes to the
    // front: with a+b against x+y, a takes x first and b then takes y, which prints as ((b y) (a
    // x)).
    const char* attendu;
  };
  const Cas cas[] = {
      {"a+b", "x+y", false, "(((b y) (a x)) ((b x) (a y)))"},
      {"a+b", "x+y", true, "(((b y) (a x)))"},
      // two assignments that bind alike are two ways of matching
      {"a*a", "x*x", false, "(((a x)) ((a x)))"},
      {"a*a", "x*y", false, "()"},
      {"2", "2", false, "(())"},
      {"2", "3", false, "()"},
      {"0123", "0123", false, "(())"},
      {"0123", "123", false, "()"},
      {"3,5", "3,5", false, "(())"},
      {"a", "(x+y)", false, "(((a x+y)))"}, // wrappers are looked through
      {"(a)*b", "x*y", true, "(((b y) (a x)))"},
      {"a+b", "x+y+z", false, "()"},   // no part match at this level
      {"-a", "-3", true, "(((a 3)))"}, // a negative integer is the opposite of its absolute value
      {"-a", "3", true, "()"},
      {"x^a", "y^2", true, "(((a 2) (x y)))"}, // every variable leaf is a pattern variable
      {"(a+b)c", "z(y+x)", false, "(((c z) (b x) (a y)) ((c z) (b y) (a x)))"},
      {"a~b", "x<3", true, "(((b 3) (a x) (~ inferieur)))"},
      {"a~b", "3=x", false, "(((b x) (a 3) (~ egal)))"}, // `~` keeps the orientation
      {"a~b", "x+3", true, "()"},
      {"a=b", "x<3", true, "()"},
      {"a+b+c", "x+y", false, "()"},
  };
  // Every row starts again from one empty substitution, so no binding passes from one row to the
  // next.
  for (const Cas& c : cas)
    EXPECT_EQ(texte(Unifier(aucune(), lit(c.expression), lit(c.motif), c.ordonne)), c.attendu)
        << c.motif << " against " << c.expression << (c.ordonne ? " in order" : "");
}

TEST(Unification, substitutionsDeDepart) {
  Alo* x = lit("x+y");
  Alo* motif = lit("a+b");
  // With a already bound to y, the assignment a = x is refused and b is left with x, so one of the
  // two ways remains.
  EXPECT_EQ(texte(Unifier(substitutions("(((a <<y>>)))"), x, motif, false)), "(((b x) (a y)))");
  // Traced by start: a = x leaves y to b, one result; a = z meets neither term, none; c = y does
  // not hinder a or b, so both ways remain, each keeping c. That makes 1 + 0 + 2 = 3 lines.
  EXPECT_EQ(lignes(Unifier(substitutions("(((a <<x>>)) ((a <<z>>)) ((c <<y>>)))"), x, motif, false)),
            (Lignes{"((b y) (a x))", "((b y) (a x) (c y))", "((b x) (a y) (c y))"}))
      << "each substitution refined in turn, one that binds a elsewhere dropped";
  // a value bound inside parentheses is the same value
  EXPECT_EQ(lignes(Unifier(L({L({L({S("a"), lit("(x+y)")})})}), x, lit("a"), false)),
            (Lignes{"((a (x+y)))"}));
  // a binding keyed by a variable leaf is found by its text
  EXPECT_EQ(lignes(Unifier(L({L({L({V("a"), V("y")})})}), x, motif, false)), (Lignes{"((b x) (a y))"}));
  // An empty list of substitutions has nothing to extend, so even a pattern that fits gives
  // nothing. To start without bindings, pass aucune(), a list holding one empty substitution.
  EXPECT_EQ(Unifier(nullptr, x, motif, false), nullptr);
}

TEST(Unification, traceDesAffectations) {
  std::vector<std::string> traces;
  // Static, so that the lambda below can reach the vector without capturing anything.
  static std::vector<std::string>* destination;
  destination = &traces;
  traceNoyau = [](const std::string& l) { destination->push_back(l); };
  Unifier(aucune(), lit("x+y"), lit("a+b"), false);
  // The match in order leaves no trace line: the single line expected below comes from the call
  // without order.
  Unifier(aucune(), lit("x+y"), lit("a+b"), true);
  // The hook must be removed before the vector goes away, or a later trace would write through a
  // dangling pointer.
  traceNoyau = nullptr;
  EXPECT_EQ(
      traces,
      (Lignes{"unif, unifierCommutListe, Sortie, le=(x y), lp=(a b), lsubst=(((b y) (a x)) ((b x) (a y)))"}));
}

TEST(Unification, listesSansOrdre) {
  Alo* E3 = L({V("x"), V("y"), V("z")});
  // The first pattern varies slowest and each expression serves once: 3 choices for a times 2 for
  // b give the 6 lines.
  EXPECT_EQ(lignes(UnifierCommutListe(aucune(), E3, L({V("a"), V("b")}))),
            (Lignes{"((b y) (a x))", "((b z) (a x))", "((b x) (a y))", "((b z) (a y))", "((b x) (a z))",
                    "((b y) (a z))"}))
      << "expressions left over stay unused";
  // Each pattern needs an expression of its own, so two patterns cannot share x. The reverse, more
  // expressions than patterns, is accepted above.
  EXPECT_EQ(UnifierCommutListe(aucune(), L({V("x")}), L({V("a"), V("b")})), nullptr);
  // With no pattern left to place, the match succeeds and hands back the starting substitution,
  // which is not the same as the nullptr of a failure.
  EXPECT_EQ(texte(UnifierCommutListe(aucune(), nullptr, nullptr)), "(())");
  // 3a can meet only 3y, since 2 and 3 differ; b then takes the remaining 2x.
  EXPECT_EQ(lignes(UnifierCommutListe(aucune(), L({lit("2x"), lit("3y")}), L({lit("3a"), lit("b")}))),
            (Lignes{"((b 2x) (a y))"}));
}

TEST(Unification, parmiLesArguments) {
  Alo* p = P("(1)");
  auto parmi = [&](const char* e, const char* m, bool ordonne, bool partiel = true) {
    // The path p is put in front of the position found. A match that uses only some of the
    // arguments adds a last element (m i j ...) with the indices of those it took.
    return lignes(UnifierParmi1(aucune(), lit(e), lit(m), ordonne, p, position(), partiel));
  };
  // The indices are given in increasing order whatever the assignment: a = x, b = y and a = y, b =
  // x both select (m 0 1).
  EXPECT_EQ(parmi("x+y+z", "a+b", false),
            (Lignes{"((?p (1 (m 0 1))) (b y) (a x))", "((?p (1 (m 0 2))) (b z) (a x))",
                    "((?p (1 (m 0 1))) (b x) (a y))", "((?p (1 (m 1 2))) (b z) (a y))",
                    "((?p (1 (m 0 2))) (b x) (a z))", "((?p (1 (m 1 2))) (b y) (a z))"}));
  EXPECT_EQ(parmi("x+y+z", "a+b", true),
            (Lignes{"((?p (1 (m 0 1))) (b y) (a x))", "((?p (1 (m 0 2))) (b z) (a x))",
                    "((?p (1 (m 1 2))) (b z) (a y))"}));
  EXPECT_EQ(parmi("x+y+z", "a+b", false, false), Lignes{}) << "part matching switched off";
  EXPECT_EQ(parmi("x+y", "a+b", true), (Lignes{"((?p (1)) (b y) (a x))"}))
      << "a whole match has no selection";
  // 2b can meet only 2y, at index 1, so in order a must come from before it: x, at index 0.
  EXPECT_EQ(parmi("x+2y+z", "a+2b", true), (Lignes{"((?p (1 (m 0 1))) (b y) (a x))"}));
  EXPECT_EQ(parmi("2y+x+z", "a+2b", true), Lignes{}) << "in order, the pattern is a subsequence";
  EXPECT_EQ(parmi("xy+z+w", "a+yx", true), Lignes{}) << "in order also inside the arguments";
  // a takes z or w, and the product yx meets xy in two ways, its letters being variables as well:
  // 2 * 2 = 4.
  EXPECT_EQ(parmi("xy+z+w", "a+yx", false).size(), 4u);
  // c=d accepts only z=3, at index 2, because a written = is no wildcard; a~b may take either
  // comparison before it and records which one it met.
  EXPECT_EQ(parmi("x<1 et y<2 et z=3", "a~b et c=d", true),
            (Lignes{"((?p (1 (m 0 2))) (d 3) (c z) (b 1) (a x) (~ inferieur))",
                    "((?p (1 (m 1 2))) (d 3) (c z) (b 2) (a y) (~ inferieur))"}));
  EXPECT_EQ(parmi("x*y", "a+b", false), Lignes{});
  EXPECT_EQ(parmi("x+y", "a+b+c", false), Lignes{});
  // A lone variable takes the whole sum and not one of its terms: this function does not go down
  // into the tree, unlike UnifierDans1.
  EXPECT_EQ(parmi("x+y", "a", false), (Lignes{"((?p (1)) (a x+y))"}));
  EXPECT_EQ(parmi("x+y", "x+y", true), (Lignes{"((?p (1)) (y y) (x x))"}))
      << "the pattern's letters are variables even where they meet themselves";
}

TEST(Unification, joker) {
  Alo* e = lit("x<3");
  Alo* motif = lit("a~b");
  auto avec = [&](const char* depart) {
    return lignes(UnifierParmi1(substitutions(depart), e, motif, true, nullptr, nullptr));
  };
  EXPECT_EQ(avec("(())"), (Lignes{"((b 3) (a x) (~ inferieur))"}));
  // The wildcard follows the rule of the variables: an earlier binding to the same comparison is
  // kept without being doubled, and a different one, as in the next check, refuses the match.
  EXPECT_EQ(avec("(((~ inferieur)))"), (Lignes{"((b 3) (a x) (~ inferieur))"}));
  EXPECT_EQ(avec("(((~ egal)))"), Lignes{});
  // Meeting itself, the wildcard records no comparison, so only a and b are bound.
  EXPECT_EQ(lignes(UnifierParmi1(aucune(), lit("x~3"), motif, true, nullptr, nullptr)),
            (Lignes{"((b 3) (a x))"}))
      << "`~` matches itself";
  EXPECT_EQ(lignes(UnifierParmi1(aucune(), lit("non x<3"), lit("non a~b"), true, nullptr, nullptr)),
            (Lignes{"((b 3) (a x) (~ inferieur))"}));
}

TEST(Unification, positionsSousEnveloppes) {
  Alo* somme3 = lit("x+y+z");
  Alo* parentheses = N(op::parenthese, {somme3});
  Alo* curseur = CreerExpressionTelleQuelle(op::curseur, sym::devant, L({somme3}), false);
  // Takes the value of the first binding of the first result, which relies on the position being
  // placed at the head of the substitution.
  auto premiere = [](Alo* r) { return texte(second(tete(tete(r)))); };
  Alo* motif = lit("a+b");
  // The path is built from three parts: the given (2), a step 0 to enter the parentheses, then the
  // selection (m 0 1).
  EXPECT_EQ(premiere(UnifierParmi1(aucune(), parentheses, motif, true, P("(2)"), position())),
            "(2 0 (m 0 1))");
  EXPECT_EQ(premiere(UnifierParmi1(aucune(), curseur, motif, true, nullptr, position())), "((m 0 1))")
      << "a cursor at the root stands for its argument";
  // Below the root the cursor costs a step like any other node: one 0 enters the parentheses, the
  // second enters the cursor.
  EXPECT_EQ(premiere(UnifierParmi1(aucune(), N(op::parenthese, {curseur}), motif, true, nullptr, position())),
            "(0 0 (m 0 1))");
  // an earlier binding of the position variable gives way
  Alo* r =
      UnifierParmi1(substitutions("(((?p (5)) (c <<w>>)))"), lit("x+y"), motif, true, P("(1)"), position());
  // The old value (5) is replaced and not treated as a conflict, while the unrelated binding of c
  // is carried along.
  EXPECT_EQ(lignes(r), (Lignes{"((?p (1)) (b y) (a x) (c w))"}));
}

TEST(Unification, partout) {
  auto dans = [](const char* e, const char* m, bool ordonne = true) {
    return lignes(UnifierDans1(aucune(), lit(e), lit(m), nullptr, ordonne, position()));
  };
  EXPECT_EQ(dans("2+x*y", "a*b"), (Lignes{"((?p (1)) (b y) (a x))"}));
  EXPECT_EQ(dans("x+2y", "a"), (Lignes{"((?p ()) (a x+2y))", "((?p (0)) (a x))", "((?p (1)) (a 2y))",
                                       "((?p (1 0)) (a 2))", "((?p (1 1)) (a y))"}))
      << "pre-order; the digits of 2 are not entered";
  // The second argument is the number -3,5 as a whole; it is a match for a but is not entered, so
  // there is no place (1 0).
  EXPECT_EQ(dans("x-3,5", "a"), (Lignes{"((?p ()) (a x-3,5))", "((?p (0)) (a x))", "((?p (1)) (a -3,5))"}));
  EXPECT_EQ(dans("x-3", "3"), Lignes{}) << "a negative integer is a number as a whole";
  // A pattern without variables binds nothing but the place where it was found.
  EXPECT_EQ(dans("x-3", "-3"), (Lignes{"((?p (1)))"}));
  EXPECT_EQ(dans("(x+y)z", "a+b"), (Lignes{"((?p (0 0)) (b y) (a x))"})) << "not again at the parentheses";
  // The outer sum comes first, with b taking y(z+w) whole. The inner place reads as second term,
  // second factor, then inside the parentheses.
  EXPECT_EQ(dans("x+y(z+w)", "a+b"), (Lignes{"((?p ()) (b y(z+w)) (a x))", "((?p (1 1 0)) (b w) (a z))"}));
  // The leaves hold no sum, so the six results are the unordered choices of two terms at the root.
  EXPECT_EQ(dans("x+y+z", "a+b", false).size(), 6u);
  EXPECT_EQ(dans("x<3 et 2>y", "a~b", true),
            (Lignes{"((?p (0)) (b 3) (a x) (~ inferieur))", "((?p (1)) (b y) (a 2) (~ superieur))"}));
  Alo* curseur = CreerExpressionTelleQuelle(op::curseur, sym::derriere, L({lit("x(y+z)")}), false);
  // The cursor at the root adds no step: 1 is the factor (y+z) and 0 what stands inside its
  // parentheses.
  EXPECT_EQ(lignes(UnifierDans1(aucune(), curseur, lit("a+b"), nullptr, true, position())),
            (Lignes{"((?p (1 0)) (b z) (a y))"}));
  EXPECT_EQ(lignes(UnifierDans1(aucune(), lit("x+y"), lit("a+b"), P("(3 1)"), true, position())),
            (Lignes{"((?p (3 1)) (b y) (a x))"}));
  EXPECT_EQ(lignes(UnifierDans1(aucune(), lit("x+y"), lit("a"), nullptr, true, nullptr)),
            (Lignes{"((a x+y))", "((a x))", "((a y))"}))
      << "without a position variable";
}

// Every ordered choice of k distinct terms among n, each once, with the
// bindings and the selection telling the same terms.
TEST(Unification, chaqueAffectationUneFois) {
  const int n = 6;
  // The terms are the single letters p to u, so that a letter minus 'p' gives back its index in
  // the sum.
  Alo* e = somme(n, [](int i) { return V(std::string(1, static_cast<char>('p' + i))); });
  Alo* motif = lit("a+b+c");
  for (bool ordonne : {false, true}) {
    Alo* r = UnifierParmi1(aucune(), e, motif, ordonne, nullptr, position());
    std::set<std::string> vues;
    for (Alo* s : versVecteur(r)) {
      EXPECT_TRUE(vues.insert(texte(s)).second) << "twice: " << texte(s);
      std::vector<int> pris;
      for (const char* v : {"a", "b", "c"}) {
        Alo* valeur = nullptr;
        // Symbols are compared by address, which relies on S returning the same object for the
        // same name.
        for (Alo* liaison : versVecteur(s))
          if (tete(liaison) == S(v)) valeur = second(liaison);
        // A value r gives index 2, since r is two letters after p.
        pris.push_back(texte(valeur)[0] - 'p');
      }
      std::vector<int> selection;
      // The position is the first binding; its last element is the selection, whose leading m is
      // skipped to leave the indices.
      for (Alo* i : versVecteur(reste(dernierElement(second(tete(s))))))
        selection.push_back(valeurEntiere(i));
      // The selection is sorted but the assignment need not be: a = r, b = p, c = t gives pris = 2
      // 0 4 and a selection of 0 2 4. In order, pris itself must already be increasing.
      std::vector<int> tries = pris;
      std::sort(tries.begin(), tries.end());
      EXPECT_EQ(selection, tries) << texte(s);
      if (ordonne) {
        EXPECT_EQ(pris, tries) << "in order: " << texte(s);
      }
    }
    // Without order there are 6 * 5 * 4 = 120 choices; in order, each set of three counts once,
    // 120 / 6 = 20.
    EXPECT_EQ(vues.size(), ordonne ? 20u : 120u);
  }
}

// Pairs that cannot match, and patterns that cannot all find terms, are
// given up before the assignments are explored.
TEST(Unification, rechercheBornee) {
  Alo* produits = somme(60, [](int i) { return fois(i + 2, "x"); });
  // A hundred products from 2x to 101x, then a single power at index 100, the only term that f^g
  // or h^i can meet.
  Alo* puissanceAuBout = somme(101, [](int i) {
    return i == 100 ? N(op::puissance, {V("x"), E(7)}) : fois(i + 2, "x");
  });
  {
    // a few thousand trials, where exploring every assignment takes tens of thousands
    LimiteEssais limite(5000);
    EXPECT_EQ(UnifierParmi1(aucune(), produits, lit("ab+cd+f^g"), false, nullptr, nullptr), nullptr)
        << "a pattern term that matches no term";
    EXPECT_EQ(UnifierParmi1(aucune(), puissanceAuBout, lit("ab+cd+f^g+h^i"), false, nullptr, nullptr),
              nullptr)
        << "two pattern terms for one term";
    // f^g has to take index 100, the last one, which leaves no later term for cd.
    EXPECT_EQ(UnifierParmi1(aucune(), puissanceAuBout, lit("ab+f^g+cd"), true, nullptr, nullptr), nullptr)
        << "in order, nothing left after the last term";
  }
  // Run under the restored limit, since this search must go to its end: in order, 60 terms give 60
  // * 59 / 2 = 1770 pairs.
  EXPECT_EQ(versVecteur(UnifierDans1(aucune(), produits, lit("ab+cd"), nullptr, true, nullptr)).size(),
            60u * 59u / 2u);
}

TEST(Unification, limiteDesEssais) {
  Alo* e = lit("p+q+r+s+t+u");
  Alo* motif = lit("a+b+c+d+f+g");
  {
    LimiteEssais limite(100);
    // rfind with a start of 0 gives 0 exactly when the message begins with this text, so what
    // follows the colon is left open.
    EXPECT_EQ(messageErreur([&] {
                Unifier(aucune(), e, motif, false);
              }).rfind("unifier, trop de combinaisons à essayer : ", 0),
              0u);
  }
  // The error leaves the search midway, and profondeur must still come back to 0. The same match
  // then runs to its end, with 6! = 720 ways.
  EXPECT_EQ(etatUnification.profondeur, 0);
  EXPECT_EQ(versVecteur(Unifier(aucune(), e, motif, false)).size(), 720u) << "the count starts again";
}

// A commutative search that no argument can start is given up without
// matching; the arguments that meet a part only through `~` or through
// parentheses must still be tried, and the pairs given up are still counted.
TEST(Unification, abandonRapideSansFauxRejet) {
  auto parmi = [](const char* S0, const char* e, const char* m) {
    return lignes(UnifierParmi1(substitutions(S0), lit(e), lit(m), false, nullptr, nullptr));
  };
  EXPECT_EQ(parmi("(())", "x<1 et y=2", "a et b~c"),
            (Lignes{"((c 2) (b y) (~ egal) (a x<1))", "((c 1) (b x) (~ inferieur) (a y=2))"}));
  // b~c takes one of the two comparisons and a one of the two arguments left: 2 * 2 = 4.
  EXPECT_EQ(parmi("(())", "x<1 et y=2 et z", "a et b~c").size(), 4u) << "in part";
  EXPECT_EQ(parmi("(())", "2(x+1)", "a(b+c)").size(), 2u) << "through the parentheses";
  // a = 3 meets neither factor, but the empty substitution after it does. Giving up on the
  // evidence of the first substitution alone would lose both results.
  EXPECT_EQ(parmi("(((a 3)) ())", "2(x+1)", "a(b+c)").size(), 2u) << "a free in one substitution";
  EXPECT_EQ(parmi("(())", "2x", "a(b+c+d)"), Lignes{});
  {
    LimiteEssais limite(3);
    EXPECT_EQ(messageErreur([&] { parmi("(())", "2x", "a(b+c+d)"); }).rfind("unifier, trop de combinaisons", 0),
              0u)
        << "a and then b+c+d against both factors: four trials";
  }
  // Four trials fit exactly: a limit that is reached raises no error, only one that is exceeded.
  LimiteEssais limite(4);
  EXPECT_EQ(parmi("(())", "2x", "a(b+c+d)"), Lignes{});
}

TEST(Unification, erreurs) {
  EXPECT_EQ(messageErreur([] { UnifierParmi1(aucune(), S("truc"), lit("a"), false, nullptr, nullptr); }),
            "unifierParmi1, l'argument n'est pas une expression : truc");
  EXPECT_EQ(messageErreur([] { UnifierDans1(aucune(), L({E(1)}), lit("a"), nullptr, false, nullptr); }),
            "unifierDans1, l'argument n'est pas une expression : (1)");
  EXPECT_EQ(messageErreur([] { insereDieze(E(3)); }), "insereDieze, n'est pas un symbole : 3");
  // 2+1 is refused although its value is an integer: the argument is taken as written and not
  // computed first.
  for (const char* t : {"x", "3,5", "-x", "2+1"})
    EXPECT_EQ(messageErreur([&] { DecompositionPseudoCarre(lit(t)); }),
              std::string("PseudoCarreEntier, n'est pas un entier basique : ") + t);
}

TEST(Unification, insereDieze) {
  // A single letter without ? receives one and is put in lower case, so x, X and ?x give the same
  // symbol; in each row the # stands after the first character of the result.
  const std::pair<const char*, const char*> cas[] = {
      {"?x", "?#x"}, {"x", "?#x"}, {"X", "?#x"}, {"?position", "?#position"}, {"ab", "a#b"}};
  for (const auto& [nom, attendu] : cas) EXPECT_EQ(insereDieze(S(nom)), S(attendu)) << nom;
}

TEST(Unification, pseudoCarres) {
  // The pair (k r) stands for k * r * r, where k carries the sign and keeps no square factor: 72
  // is 2 * 6 * 6 and not 18 * 2 * 2, and -12 is -3 * 2 * 2.
  const std::pair<const char*, const char*> cas[] = {
      {"72", "(2 6)"},           {"-12", "(-3 2)"},       {"1", "(1 1)"}, {"0", "(0 1)"},
      {"-1", "(-1 1)"},          {"49", "(1 7)"},         {"2", "(2 1)"}, {"(-50)", "(-2 5)"},
      {"0123", "(123 1)"},       {"7896338", "(2 1987)"}, // the square of the 300th prime
      {"7960042", "(erreur 1)"}, // 2*1993*1997: the primes run out before the search ends
  };
  for (const auto& [x, attendu] : cas) EXPECT_EQ(texte(DecompositionPseudoCarre(lit(x))), attendu) << x;
  // Must come after the loop, whose first row decomposes 72 and leaves the pair under this
  // property.
  EXPECT_EQ(texte(get_prop(E(72), S("pseudoCarre"))), "(2 6)") << "cached on the integer";
}

TEST(Unification, unificateurPseudoCarre) {
  FonctionPredefinie f = nullptr;
  for (const FonctionNommee& u : fonctionsUnification())
    if (std::string(u.nom) == "PseudoCarreEntier") f = u.fonction;
  // Stops the test here, as calling through a null function pointer below would crash the whole
  // run.
  ASSERT_NE(f, nullptr);
  // One substitution holding one binding, not a list of substitutions as the matching functions
  // take; the result, however, is such a list.
  Alo* env = substitutions("((?z 1))");
  // Both names are free, so they receive the two parts of 72 = 2 * 6 * 6, placed before the
  // binding already there.
  EXPECT_EQ(texte(f(L({env, E(72), S("?n"), S("?a")}))), "(((?n 2) (?a 6) (?z 1)))");
  EXPECT_EQ(texte(f(L({nullptr, lit("-12"), S("n"), S("?a")}))), "(((n -3) (?a 2)))");
  EXPECT_EQ(texte(f(L({env, E(72), E(2), S("?a")}))), "(((?a 6) (?z 1)))") << "a value given must agree";
  // The factor of 72 is 2 and its root 6, so a given 3 here or a given 5 below contradicts the
  // decomposition.
  EXPECT_EQ(f(L({env, E(72), E(3), S("?a")})), nullptr);
  EXPECT_EQ(f(L({env, E(72), S("?n"), E(5)})), nullptr);
}

} // namespace

namespace {

TEST(Unification, premierePlaceRetenueEtArbresSansCorrespondance) {
  Alo* e = lit("2(x+1)+3(y+2)");
  Alo* motif = lit("a(b+c)");
  std::vector<std::string> vus;
  // the filter keeps only the matches where a is 3: the first place (0) is
  // seen and refused, the search stops at (1)
  auto valeur = [](Alo* substitution, const char* variable) {
    for (Alo* l = substitution; estListe(l); l = reste(l))
      if (tete(tete(l)) == S(variable)) return texte(second(tete(l)));
    return std::string();
  };
  // Returning the results accepts the place and ends the search; returning nullptr refuses it and
  // lets the search go on. Each place offered is noted in vus.
  auto filtre = [&](Alo* resultats) {
    vus.push_back(valeur(tete(resultats), "?p"));
    return valeur(tete(resultats), "a") == "3" ? resultats : nullptr;
  };
  std::unordered_set<Alo*> sans;
  Alo* r = UnifierDans1Premier(aucune(), e, motif, true, position(), true, filtre, &sans);
  EXPECT_EQ(lignes(r), Lignes{"((?p (1)) (c 2) (b y) (a 3))"});
  EXPECT_EQ(vus, (std::vector<std::string>{"(0)", "(1)"}));
  // The set holds addresses, so finding a freshly read x+1 in it relies on equal expressions being
  // one shared object.
  EXPECT_EQ(sans.count(lit("x+1")), 1u) << "a tree without any match is remembered";
  // The filter refused this place, but the pattern did match there; recording it would hide the
  // match from a later search with another filter.
  EXPECT_EQ(sans.count(Argument(e, 0)), 0u) << "one where the pattern matched is not";
  vus.clear();
  Alo* e2 = lit("2(x+1)+x+1");
  // The first term does match the pattern. It is marked by hand, so finding nothing proves that
  // the set is consulted before matching.
  sans.insert(Argument(e2, 0));
  EXPECT_EQ(UnifierDans1Premier(aucune(), e2, motif, true, position(), true, filtre, &sans), nullptr);
  EXPECT_TRUE(vus.empty()) << "a remembered tree is not searched again";
}

} // namespace
