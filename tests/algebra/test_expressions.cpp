/*
 * Checks how expression nodes are built, shared and valued, and how long they live. Creation goes
 * through CreerExpression, which splices nested sums, adds the required parentheses, turns short
 * digit chains into numbers and returns an existing node for an equal one, so many checks compare
 * pointers. Status, type, variables and numeric values are then read from the node. The last tests
 * cover evaluation, files and the levels of memory, where a durable node may be reclaimed and a
 * permanent one must stay.
 */
#include <cmath>
#include <fstream>

#include "ecrivain.h"
#include "lecteur.h"
#include "memoire.h"
#include "operateurs.h"

#include "numerique.h"
#include "objet.h"
#include "outils_algebre.h"
#include "symboles_predefinis.h"

namespace {

// Builds a number digit by digit, as reading does, instead of from an integer. This keeps what an
// integer would lose, such as a leading zero.
Alo* chiffres(const std::string& t) {
  std::vector<Alo*> v;
  for (char c : t) v.push_back(chiffreExp(c - '0'));
  return CreerExpression(op::nat, nullptr, versListe(v), false);
}

// Equal nodes are one object, and the developed mark is part of what makes them equal: plus and
// plus° over the same arguments are two nodes, each shared with its like.
TEST(Expressions, partageEtDev) {
  Alo* x = V("x");
  Alo* y = V("y");
  EXPECT_EQ(N(op::plus, {x, y}), N(op::plus, {x, y}));
  EXPECT_NE(N(op::plus, {x, y}, true), N(op::plus, {x, y}));
  EXPECT_EQ(N(op::plus, {x, y}, true), N(op::plus, {x, y}, true));
  EXPECT_EQ(V("X"), x) << "one-letter names are one variable";
  EXPECT_EQ(V("ab")->Hcode(), (97 + 98) % 721);
  // The hash of a list is the sum of those of its elements modulo 721: 700 + 30 = 730, which
  // leaves 9.
  EXPECT_EQ(HcodeDe(L({E(700), E(30)})), 9);
}

TEST(Expressions, aplatissementEtParentheses) {
  Alo *a = V("a"), *b = V("b"), *c = V("c");
  EXPECT_EQ(texteArbre(N(op::plus, {a, N(op::plus, {b, c})})), "plus(a,b,c)");
  EXPECT_EQ(texteArbre(N(op::plus, {a, N(op::plus, {b, c})}, true)), "plus°(a,parenthese{vrai}(plus(b,c)))");
  EXPECT_EQ(texteArbre(N(op::multiplier, {N(op::plus, {a, b}), c})),
            "multiplier(parenthese{vrai}(plus(a,b)),c)");
  Alo* utilisateur = N(op::parenthese, {a});
  EXPECT_EQ(texteArbre(N(op::multiplier, {utilisateur, b})), "multiplier(parenthese(a),b)");
  // a superfluous parenthesis marked as required loses the mark
  Alo* marquee = CreerExpressionTelleQuelle(op::parenthese, sym::vrai, L({a}), false);
  EXPECT_EQ(texteArbre(N(op::multiplier, {marquee, b})), "multiplier(parenthese(a),b)");
}

// In these products the list in braces holds the index of each number among the factors, so it
// moves from (0) to (1) when 2 and x change places.
TEST(Expressions, signesExplicitesDesProduits) {
  Alo* x = V("x");
  EXPECT_EQ(texteArbre(N(op::multiplier, {E(2), E(3)})), "multiplier{(0 1)}(2,3)");
  EXPECT_EQ(texteArbre(N(op::multiplier, {E(2), x})), "multiplier{(0)}(2,x)");
  EXPECT_EQ(texteArbre(N(op::multiplier, {x, E(2)})), "multiplier{(1)}(x,2)");
}

TEST(Expressions, chainesDeChiffres) {
  // The longest chain turned into an integer here is 1000000000; one more and the digits are kept
  // as arguments. A leading zero also keeps the chain, as its digits would not survive the
  // conversion, but 0 alone becomes a number.
  EXPECT_EQ(chiffres("1000000000"), E(1000000000));
  EXPECT_EQ(texteArbre(chiffres("1000000001")), "nat(#1,#0,#0,#0,#0,#0,#0,#0,#0,#1)");
  EXPECT_EQ(texteArbre(chiffres("0123")), "nat(#0,#1,#2,#3)");
  EXPECT_EQ(chiffres("0"), E(0));
  EXPECT_EQ(N(op::moins, {E(3)}), E(-3));
  EXPECT_EQ(texteArbre(N(op::moins, {E(3)}, true)), "moins°(3)");
  EXPECT_EQ(statut(chiffres("99999999999")), "hors_domaine");
}

TEST(Expressions, statutsEtTypes) {
  struct Cas {
    Alo* e;
    const char* statut;
    const char* type;
  };
  Alo* x = V("x");
  // Status and type are separate answers: 1/0 is indefini and still has the type rationnel,
  // whereas an unfinished or out-of-domain variable has the type erreur.
  const Cas cas[] = {
      {V("?a"), "inacheve", "erreur"},
      {V("Z1"), "hors_domaine", "erreur"},
      {x, "BienForme", "reel"},
      {N(op::plus, {x, E(1)}), "BienForme", "reel"},
      {N(op::plus, {E(2), E(1)}), "BienForme", "naturel"},
      {N(op::plus, {x, V("?b")}), "inacheve", "erreur"},
      {N(op::diviser, {E(1), E(0)}), "indefini", "rationnel"},
      {N(op::racine, {E(-4)}), "indefini", "reel"},
      {N(op::puissance, {E(0), E(0)}), "indefini", "rationnel"},
      {N(op::multiplier, {E(100000), E(100000)}), "hors_domaine", "naturel"},
      {N(op::egal, {x, E(1)}), "BienForme", "booleen"},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(statut(c.e), c.statut) << texteArbre(c.e);
    EXPECT_EQ(texte(c.e->TypeValeur()), c.type) << texteArbre(c.e);
  }
  // In 0^0 both arguments are sound and the fault lies in the power itself, which is what
  // expErrEnSoi records. For 0^(-1) the node names the argument at fault instead, index 0, the
  // base.
  auto* p00 = noeud(N(op::puissance, {E(0), E(0)}));
  EXPECT_EQ(texte(p00->expErrEnSoi), "indefini");
  auto* p01 = noeud(N(op::puissance, {E(0), E(-1)}));
  EXPECT_EQ(texte(p01->Statut()), "indefini");
  EXPECT_EQ(texte(p01->listeNumArgIndef), "(0)");
  auto* grand = noeud(N(op::multiplier, {E(100000), E(100000)}));
  EXPECT_EQ(grand->ValNumInteger(), 2147483644);
  // 100000 times 100000 is 10^10, too large for a 32-bit integer, but the bounds on its power of
  // ten are still known and both are 10.
  EXPECT_EQ(grand->ExpoMin(), 10);
  EXPECT_EQ(grand->ExpoMax(), 10);
}

TEST(Expressions, variablesTrieesEtUniques) {
  Alo *x = V("x"), *y = V("y"), *z = V("z");
  // x occurs twice, alone and in the product, and z is written first; the list must have x once
  // and be sorted.
  Alo* e = N(op::plus, {z, N(op::multiplier, {x, y}), x});
  EXPECT_EQ(texte(noeud(e)->variables), "(x y z)");
  EXPECT_EQ(e->Variable(), type::multiVar);
  EXPECT_EQ(N(op::plus, {x, E(1)})->Variable(), x);
  EXPECT_EQ(N(op::plus, {E(3), E(1)})->Variable(), nullptr);
}

TEST(ValeursNumeriques, valeursEntieresEtReelles) {
  struct Cas {
    Alo* e;
    int32_t entier;
    long double reel;
  };
  // A negative exponent does not rule out an integer: (-1)^(-3) is -1, while 2^(-1) has just a
  // real value, 0.5.
  const Cas cas[] = {
      {N(op::racine, {E(49)}), 7, 7},
      {N(op::racine, {E(50)}), 2147483645, std::sqrt(50.0L)},
      {N(op::diviser, {E(7), E(2)}), 2147483645, 3.5L},
      {N(op::puissance, {E(-1), E(-3)}), -1, -1},
      {N(op::puissance, {E(2), E(-1)}), 2147483645, 0.5L},
      {N(op::puissance, {E(2), E(10)}), 1024, 1024},
      {N(op::plus, {E(2), N(op::moins, {V("x")})}), 2147483643, reelSansValeur},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(c.e->ValNumInteger(), c.entier) << texteArbre(c.e);
    // The marker for "no value" is compared exactly; a tolerance makes sense for computed values
    // alone.
    if (c.reel == reelSansValeur)
      EXPECT_EQ(c.e->ValNumReelle(), reelSansValeur);
    else
      EXPECT_NEAR(static_cast<double>(c.e->ValNumReelle()), static_cast<double>(c.reel), 1e-12);
  }
}

TEST(ValeursNumeriques, nombresDecimaux) {
  // 3,140 is read without its last zero: the value is 314/100, reduced to 157/50 on request. The
  // smallest power of ten is therefore -2 and not -3, and the upper bound is 1 since 3,14 is below
  // 10.
  Alo* d = N(op::Dec, {E(3), E(140)});
  EXPECT_EQ(d->ValNumInteger(), 2147483645);
  EXPECT_EQ(d->ExpoMin(), -2);
  EXPECT_EQ(d->ExpoMax(), 1);
  EXPECT_EQ(texteArbre(ValeurDecimale(d, false)), "diviser(314,100)");
  EXPECT_EQ(texteArbre(ValeurDecimale(d, true)), "diviser(157,50)");
  // The decimals are given as digits because E(5) would make this 0,5; with the zero kept the
  // value is 5/100, or 1/20 reduced.
  Alo* zeroCinq = N(op::Dec, {E(0), chiffres("05")});
  EXPECT_EQ(texteArbre(ValeurDecimale(zeroCinq, false)), "diviser(5,100)");
  EXPECT_EQ(texteArbre(ValeurDecimale(zeroCinq, true)), "diviser(1,20)");
  EXPECT_NEAR(static_cast<double>(zeroCinq->ValNumReelle()), 0.05, 1e-15);
  EXPECT_EQ(statut(N(op::Dec, {E(3), V("x")})), "hors_domaine");
}

TEST(Expressions, accesEtRemplacement) {
  Alo* e = N(op::plus, {V("a"), V("b"), V("c")});
  EXPECT_EQ(NbArgs(e), 3);
  EXPECT_EQ(Argument(e, 1), V("b"));
  EXPECT_EQ(Argument(e, 5), nullptr);
  EXPECT_EQ(NbArgs(V("a")), 0);
  // The cursor is wrapped in a selection, so both layers have to come off to find a again.
  Alo* c = CreerExpressionTelleQuelle(op::curseur, sym::devant, L({V("a")}), false);
  EXPECT_EQ(SansCurseur(CreerExpressionTelleQuelle(op::selection, sym::tout, L({c}), false)), V("a"));
  EXPECT_EQ(messageErreur([] { ChiffreDeCaractere('x'); }), "charToChif, mauvais argument : x");
  EXPECT_EQ(ChiffreDeCaractere('7'), chiffreExp(7));
}

TEST(Expressions, instancierRemplaceLesVariables) {
  Alo* e = N(op::plus, {V("x"), N(op::multiplier, {E(2), V("y")})});
  // The list pairs the name of a variable, a symbol, with the expression that replaces it. The
  // product is rebuilt with z, and a null list gives back the same node.
  Alo* r = e->Instancier(L({L({S("x"), E(3)}), L({S("y"), V("z")})}));
  EXPECT_EQ(texteArbre(r), "plus(3,multiplier{(0)}(2,z))");
  EXPECT_EQ(e->Instancier(nullptr), e);
}

TEST(Expressions, verifierContrainte) {
  EXPECT_TRUE(VerifierContrainte(E(3), sym::sans_variable));
  EXPECT_FALSE(VerifierContrainte(V("x"), sym::sans_variable));
  EXPECT_FALSE(VerifierContrainte(E(0), sym::non_nul));
  EXPECT_TRUE(VerifierContrainte(E(0), sym::positif_ou_nul));
  EXPECT_FALSE(VerifierContrainte(E(-2), sym::positif_ou_nul));
  EXPECT_EQ(messageErreur([] { VerifierContrainte(E(1), S("bizarre")); }), "contrainte inconnue");
}

} // namespace

namespace {

TEST(Expressions, noeudsNonUniquesJamaisPartages) {
  Alo* a = N(op::etape, {V("a"), V("b")});
  Alo* b = N(op::etape, {V("a"), V("b")});
  EXPECT_NE(a, b);
  EXPECT_EQ(texte(a->TypeValeur()), "raisonnement");
  // Index 9 is brought back to 3, the last of the four places, so z lands there and the third
  // place is filled with an empty text.
  RemplacerArgument(a, 9, V("z"));
  EXPECT_EQ(texteArbre(a), "etape(a,b,\"\",z)") << "a step is padded to four arguments, the index clamped";
}

TEST(Expressions, purgerLibereLesNoeudsDurablesSeulement) {
  Alo* permanent = N(op::plus, {V("p1"), V("p2")});
  // Counted after the permanent sum is made and before the durable one, so that the difference is
  // due to the block below alone.
  size_t avant = compteursExpressions.vivants[3];
  {
    EnModeNormal normal;
    Alo* durable = N(op::plus, {V("d1"), V("d2")});
    EXPECT_EQ(durable->Zref(), niveauDurable);
    EXPECT_EQ(compteursExpressions.vivants[3], avant + 1);
    // Frees the nodes of the durable level; the pointer held by durable must not be used after
    // this line.
    PurgerExpressions(niveauDurable);
  }
  EXPECT_EQ(compteursExpressions.vivants[3], avant);
  EXPECT_EQ(N(op::plus, {V("p1"), V("p2")}), permanent) << "permanent nodes stay shared";
}

TEST(Expressions, evalExpAppelleLaFonctionDeLOperateur) {
  OperateurDeTest calcul("{[nom opTestCalcul] [arite 2] [priorite 20] [infixe \"#+\"] [lu \"#+\"] [ACalculer vrai]}");
  // Comes after the operator is defined, and the guard takes the function away again at the end of
  // the test. Evaluation replaces the inner node by the result of the function, 3+4=7, and
  // rebuilds the sum around it.
  definirFonction(S("opTestCalcul"), [](Alo* args) { return sommeNombres(args); }, "somme");
  Alo* e = N(op::plus, {V("x"), N(S("opTestCalcul"), {E(3), E(4)})});
  EXPECT_EQ(texteArbre(EvalExp(e)), "plus(x,7)");
  EXPECT_EQ(EvalExp(V("x")), V("x"));
  EXPECT_EQ(messageErreur([] { EvalExp(C("t")); }), "EvalExp, ee n'est pas une Expr");
  OperateurDeTest sansFonction(
      "{[nom opTestSansFonction] [arite 1] [priorite 8] [prefixe \"#!\"] [lu \"#!\"] [ACalculer vrai]}");
  EXPECT_EQ(messageErreur([] { EvalExp(N(S("opTestSansFonction"), {E(1)})); }),
            "opérateur à évaluer sans fonction associée");
}

TEST(Expressions, lesFichiersLisentEtEcriventLesExpressions) {
  std::string chemin = testing::TempDir() + "expressions.tav";
  {
    std::ofstream f(chemin);
    // The expression is cut by a line break and writes its exponent with a formatting mark, and
    // the list mixes expressions with a plain number. All of it must be read as the same nodes as
    // simple typing gives.
    f << "{[enonce <<x{@^[2]}+\n2x>>] [liste (<<a-b>> <<\"t\">> 3)]} ; comment\n";
  }
  Alo* o = lireFichier(chemin, false);
  EXPECT_EQ(get_prop(o, S("enonce")), lit("x^2+2x")) << "an expression over two lines reads as one text";
  EXPECT_EQ(texteArbre(tete(get_prop(o, S("liste")))), "plus(a,moins(b))");
  ASSERT_TRUE(ecrireFichier("", o, chemin));
  Alo* relu = lireFichier(chemin, false);
  // What was written is read again into the same shared node, so a pointer comparison proves the
  // round trip.
  EXPECT_EQ(get_prop(relu, S("enonce")), get_prop(o, S("enonce")));
  EXPECT_EQ(ecrit(get_prop(relu, S("liste"))), "(<<a-b>> <<\"t\">> 3)");
}

} // namespace

namespace {

// Regression: a node made permanent after a value was cached on it kept the
// cache durable, and the next bulk reclamation freed it under the node.
TEST(Expressions, rendrePermanentGardeLesValeursEnCache) {
  // The order is what is tested: the node is made in normal mode and the value is cached on it
  // before it becomes permanent, so rendrePermanent has to reach values that are already there.
  modeNormal();
  Alo* e = ExpressionDeTexte("7(y+3)+5", false);
  put_prop(e, liste2(S("une"), S("valeur")), S("cacheDeTest"));
  rendrePermanent(e);
  modeChargement();
  EXPECT_EQ(get_prop(e, S("cacheDeTest"))->Zref(), niveauPermanent);
  EXPECT_EQ(objetDe(e, "test")->Zref(), niveauPermanent);
}

} // namespace
