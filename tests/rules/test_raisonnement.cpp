// The interpreter seen from C++: matching, substitution, the depth counter
// and what the console cases cannot read back (values memorised on
// expressions).
#include "arbres.h"
#include "console_ligne.h"
#include "expression.h"
#include "imprimeur.h"
#include "parseur.h"
#include "lecteur.h"
#include "objet.h"
#include "outils_regles.h"
#include "raisonnement.h"

namespace {

// Drives the interpreter directly: terms are read from text with lu, passed to apparier, evaluer,
// substituer or appliquerMethode, and the results are compared as printed text. The later tests
// load a console base through BaseDeCas, because they need its methods, and look at state that
// outlives a call, such as a property kept on an expression or the depth counter.
Alo* lu(const std::string& t) { return lireTexte(t); }

// A new binding goes in front of the environment. With (?a | ?r) against (1 2 3), ?a takes 1
// first, then ?r takes the rest (2 3), which gives ((?r (2 3)) (?a 1)). A variable already bound
// must agree with the value, so ?a at 5 fails against 1; one bound to another variable passes the
// value on, so ?c gets 3.
TEST(Apparier, variablesListesEtReste) {
  struct Cas {
    const char* env;
    const char* motif;
    const char* valeur;
    const char* attendu; // the environment, or "echec"
  } cas[] = {
      {"()", "(?a | ?r)", "(1 2 3)", "((?r (2 3)) (?a 1))"},
      {"()", "(?a ?b)", "(1 2)", "((?b 2) (?a 1))"},
      {"()", "(?a ?b)", "(1 2 3)", "echec"},
      {"((?a 1))", "(?a ?b)", "(1 2)", "((?b 2) (?a 1))"},
      {"((?a 5))", "(?a ?b)", "(1 2)", "echec"},
      {"()", "(rouge ?x)", "(ROUGE 2)", "((?x 2))"},
      {"()", "\"Rouge\"", "\"rouge\"", "()"},
      {"((?a ?c))", "?a", "3", "((?c 3) (?a ?c))"},
      {"()", "()", "()", "()"},
      {"()", "(?a)", "()", "echec"},
  };
  for (const Cas& c : cas) {
    Alo* resultat = nullptr;
    bool reussi = apparier(lu(c.env), lu(c.motif), lu(c.valeur), resultat);
    EXPECT_EQ(reussi ? texte(resultat) : "echec", c.attendu) << c.motif << " / " << c.valeur;
  }
}

TEST(Evaluer, variablesLieesInconnuesEtUneLettre) {
  Alo* env = lu("((?x 3) (y 4))");
  // A bound name is replaced with or without the question mark; the unbound z stands for itself,
  // whereas the unbound ?w below is an error.
  EXPECT_EQ(texte(evaluer(true, lu("(EnListe ?x y z)"), env)), "(3 4 z)");
  EXPECT_EQ(messageErreur([&] { evaluer(true, lu("?w"), env); }),
            "?w n'a pas été trouvé dans : ((?x 3) (y 4))");
  EXPECT_EQ(texte(evaluer(false, lu("(+ ?x 1)"), env)), "(+ 3 1)") << "nonEval substitutes, calls nothing";
  EXPECT_EQ(texte(evaluer(true, lu("(nonEval (+ ?x 1))"), env)), "(+ 3 1)");
  EXPECT_EQ(texte(evaluer(true, lu("(Eval (+ ?x 1))"), env)), "4");
}

TEST(Substituer, laisseLesInconnuesEtNeChangePasLeTerme) {
  // Covers three places at once: the top level, a nested list, and the inside of an expression,
  // where x becomes 2.
  Alo* terme = lu("(?x (?y ?x) <<a+x>>)");
  std::string avant = texte(terme);
  Alo* s = substituer(terme, lu("((?x 1) (x 2))"));
  EXPECT_EQ(TexteAffichage(s), "(1 (?y 1) a+2)");
  EXPECT_EQ(texte(terme), avant);
}

// The base of the console case "conventions": methods Doubler, LeDegre and
// the recursive ones of "erreurs".
struct BaseDeCas : ChargementTest {
  explicit BaseDeCas(const std::string& cas) : ChargementTest("console/" + cas) {}
  // The knowledge base is global, so the default project is loaded again for the tests that
  // follow.
  ~BaseDeCas() { chargerProjetParDefaut(); }
};

TEST(SiBesoin, laValeurCalculeeEstGardeeSurLExpression) {
  BaseDeCas base("conventions");
  ASSERT_TRUE(base.bilan.reussi());
  Alo* e = lu("<<x^4+x>>");
  EXPECT_EQ(texte(appliquerMethode(S("LeDegre"), liste1(e))), "4");
  EXPECT_EQ(texte(get_prop(e, S("degreFormel"))), "4") << "memorised";
  // The degree of x^4+x is 4, so 7 can only come from the stored property. The same object e must
  // be used throughout, since the value hangs on it.
  put_prop(e, entier(7), S("degreFormel"));
  EXPECT_EQ(texte(appliquerMethode(S("LeDegre"), liste1(e))), "7") << "read back, not computed again";
}

TEST(Profondeur, revientASaValeurApresUneErreur) {
  BaseDeCas base("erreurs");
  ASSERT_TRUE(base.bilan.reussi());
  // A start other than zero tells a counter put back to its former value from one merely reset.
  etatRaisonnement.profondeur = 3;
  EXPECT_EQ(messageErreur([] { appliquerMethode(S("SansFond"), liste1(entier(0))); }),
            "trop de méthodes imbriquées (plus de 200), récursion sans fin ? : SansFond");
  EXPECT_EQ(etatRaisonnement.profondeur, 3);
  ConsoleEnregistree console;
  // The same endless recursion that raises an error in appliquerMethode gives nil here.
  EXPECT_EQ(appliquerMethodeRacine(S("SansFond"), liste1(entier(0))), nullptr);
  EXPECT_EQ(etatRaisonnement.profondeur, 0) << "a top-level run starts from zero";
}

} // namespace

namespace {

TEST(AffiArbre, noeudsDeveloppesEtFeuilles) {
  // Nodes with operands carry the byte \xB0 and leaves do not; each level is indented by eight
  // more spaces.
  EXPECT_EQ(texteAffiArbre(MarquerDev(ExpressionDeTexte("a+2b", false), true)),
            "plus\xB0\n        a\n        multiplier\xB0\n                2\n                b\n");
  EXPECT_EQ(texteAffiArbre(ExpressionDeTexte("12", false)), "12\n");
  EXPECT_EQ(texteAffiArbre(lireTexte("pomme")), "pomme\n") << "a value that is not an expression";
}

} // namespace
