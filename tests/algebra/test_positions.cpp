/*
 * Checks the operations on positions, which name a place in an expression tree by a list of
 * argument indices from the root, possibly ended by a mark: a cursor side, the operator sign, or a
 * group (m i j) of arguments. The tests are mainly tables of texts: verifier reads the expression
 * and positions of a row, calls the operation and compares its answer, as text, with the expected
 * one. Tests that need several results per row bring their own table and loop. Refused input is
 * checked either through a result such as faux, rien or erreur, or through the message of the
 * error raised.
 */
#include "lecteur.h"
#include "outils_algebre.h"
#include "positions.h"
#include "symboles_predefinis.h"

namespace {

// A position read in the object syntax: "()" is the expression itself,
// "rien" no position.
Alo* P(const char* t) { return lireTexte(t); }

// One position in one expression, and what an operation gives for it.
struct CasPosition {
  const char* expression;
  const char* position;
  const char* attendu;
};

// The operation receives the position first and the expression second. It has to return a
// std::string: EXPECT_EQ then compares characters with attendu, whereas two const char* would be
// compared by address. The tree in the message is worked out only when a row fails.
template <class F> void verifier(const CasPosition* debut, const CasPosition* fin, F operation) {
  for (const CasPosition* c = debut; c != fin; ++c)
    EXPECT_EQ(operation(P(c->position), lit(c->expression)), c->attendu)
        << c->position << " in " << c->expression << " (" << arbre(c->expression) << ")";
}

// Two positions of one expression, and what an operation gives for them.
struct CasDeuxPositions {
  const char* expression;
  const char* p;
  const char* q;
  const char* attendu;
};

// The order of p and q matters, since subposition and comparePositions are not symmetric. The
// expression comes third, and a lambda that has no use for it leaves that parameter unnamed.
template <class F> void verifier(const CasDeuxPositions* debut, const CasDeuxPositions* fin, F operation) {
  for (const CasDeuxPositions* c = debut; c != fin; ++c)
    EXPECT_EQ(operation(P(c->p), P(c->q), lit(c->expression)), c->attendu)
        << c->p << " and " << c->q << " in " << c->expression << " (" << arbre(c->expression) << ")";
}

// Turns a yes or no answer into the word used in the tables, so that predicates can go through
// verifier like the operations that return a position.
std::string vraiFaux(bool b) { return b ? "vrai" : "faux"; }

TEST(Positions, validite) {
  // The sum a+b+c has arguments 0 to 2, so (3) leads nowhere. A group must be an element inside
  // the list, as in ((m 0 1)), and hold at least two indices, in increasing order, but not all the
  // arguments. With the sign of a minus, the group is (m operateur path), where exactly one path
  // leads to a part of the argument.
  const CasPosition cas[] = {
      {"a+b*c+d", "rien", "vrai"},
      {"a+b*c+d", "()", "vrai"},
      {"a+b*c+d", "(1 0 derriere)", "vrai"},
      {"a+b*c+d", "((m 0 1))", "vrai"},
      {"a+b*c+d", "((m 0 2))", "vrai"},
      {"a+b+c", "((m 0 1 2))", "faux"}, // every argument: the sum itself
      {"a+b+c", "((m 1 0))", "faux"},
      {"a+b+c", "((m 1))", "faux"},
      {"a+b+c", "((m 0 5))", "faux"},
      {"a+b+c", "((m))", "faux"},
      {"a+b+c", "(m 0 1)", "faux"},
      {"a+b+c", "(3)", "faux"},
      {"a+b+c", "(devant 0)", "faux"},
      {"a+b+c", "(0 truc)", "faux"},
      {"a+b+c", "(1 dedans)", "vrai"},
      {"a+234", "(1 (m 0 1))", "vrai"}, // digits of an integer
      {"a+234", "(1 (m 0 2))", "faux"}, // digits must be consecutive
      {"a+xyz", "(1 (m 0 2))", "vrai"},
      {"a+23", "(1 2)", "faux"},
      {"-a", "(operateur)", "vrai"},
      {"a+b", "(1 operateur)", "faux"},
      {"a-23", "(1 operateur)", "vrai"}, // a negative integer is a minus
      {"-ab", "((m operateur (0 0)))", "vrai"},
      {"-ab", "((m operateur))", "faux"},
      {"-ab", "((m operateur ()))", "faux"},
      {"-ab", "((m operateur (0 0) (0 1)))", "faux"},
      {"a+b", "((m operateur (0)))", "faux"},
      {"a+b", "3", "faux"},
  };
  verifier(std::begin(cas), std::end(cas),
           [](Alo* p, Alo* e) { return vraiFaux(est_position_normale(p, e)); });
  // The marker node holds sym::devant and then its real argument a+b. Position (1) must pass
  // through the marker and reach argument 1 of the sum, without counting the marker as a level.
  Alo* marque = CreerExpressionTelleQuelle(op::curseur, sym::devant, L({lit("a+b")}), false);
  EXPECT_TRUE(est_position_normale(P("(1)"), marque)) << "the cursor marker stands for its argument";
  // Nodes are compared by address here, which works because equal expressions are one and the same
  // node.
  EXPECT_EQ(ExpressionEnPosition(P("(1)"), marque), V("b"));
}

TEST(Positions, expressionEnPosition) {
  // A group yields a node with the operator of the old one and the chosen arguments: ((m 0 2)) in
  // a+b*c+d gives plus(a,d). In 2345 the digits are arguments 0 to 3, so (m 1 2) builds the
  // integer 34, while (1 0) gives the bare digit #2. A cursor side is dropped. An index out of
  // range, or rien, gives an expression printed as erreur and raises nothing.
  const CasPosition cas[] = {
      {"a+b*c+d", "()", "plus(a,multiplier{(1)}(b,c),d)"},
      {"a+b*c+d", "(1 0)", "b"},
      {"a+b*c+d", "(1 0 derriere)", "b"},
      {"a+b*c+d", "((m 0 1))", "plus(a,multiplier{(1)}(b,c))"},
      {"a+b*c+d", "((m 0 2))", "plus(a,d)"},
      {"ab*c", "((m 1 2))", "multiplier{(1)}(b,c)"}, // the shown sign stays
      {"ab*c", "((m 0 2))", "multiplier(a,c)"},
      {"a+2345", "(1 (m 1 2))", "34"},
      {"a+2345", "(1 0)", "#2"},
      {"a-23", "(1 0)", "23"},
      {"-abc", "((m operateur (0 0)))", "moins(a)"},
      {"-abc", "((m operateur (0 (m 0 1))))", "moins(multiplier(a,b))"},
      {"-a", "(operateur)", "moins(a)"},
      {"a+b", "(2)", "erreur"},
      {"a+b", "rien", "erreur"},
  };
  verifier(std::begin(cas), std::end(cas),
           [](Alo* p, Alo* e) { return texteArbre(ExpressionEnPosition(p, e)); });
  Alo* developpe = N(op::plus, {V("a"), V("b"), V("c")}, true);
  EXPECT_EQ(texteArbre(ExpressionEnPosition(P("((m 0 1))"), developpe)), "plus°(a,b)")
      << "the tree mark is kept";
}

TEST(Positions, plusPetitePositionEnglobante) {
  struct Cas {
    const char* expression;
    const char* p;
    const char* q;
    const char* separes; // pppe
    const char* connexe; // pppeConnexe
  };
  // pppe keeps only the arguments that p and q need, while pppeConnexe also fills the gap between
  // them: (1) and (3) in a sum of five terms give ((m 1 3)) and ((m 1 2 3)). Once all the
  // arguments are taken, the group becomes the node itself. rien is neutral. The sign of a minus
  // counts as standing just before factor 0: in -abc, joining the sign and b contiguously brings
  // in a, hence (0 (m 0 1)).
  const Cas cas[] = {
      {"a+b+c", "(0)", "(2)", "((m 0 2))", "()"}, // apart, the two ends are two arguments of three
      {"a+b", "(0)", "(1)", "()", "()"},
      {"a+b+c+d", "(0 derriere)", "(2 devant)", "(1)", "(1)"}, // the end points are not taken in
      {"a+b+c+d+e", "(1)", "(3)", "((m 1 3))", "((m 1 2 3))"},
      {"a+b+c+d+e", "(3 0)", "(1)", "((m 1 3))", "((m 1 2 3))"},
      {"a+b*c*d+e", "(1 0)", "(1 2)", "(1 (m 0 2))", "(1)"},
      {"a+b*c+d", "(1 0)", "(1 0 derriere)", "(1 0)", "(1 0)"},
      {"a+b*c+d", "(1 devant)", "(1 0)", "(1)", "(1)"},
      {"a+2345", "(1 0)", "(1 2)", "(1 (m 0 1 2))", "(1 (m 0 1 2))"}, // digits: always contiguous
      {"a+b", "rien", "(1)", "(1)", "(1)"},
      {"a+b", "(0)", "rien", "(0)", "(0)"},
      {"a+b", "()", "(1)", "()", "()"},
      {"a+b+c+d+e", "((m 1 2))", "(4)", "((m 1 2 4))", "((m 1 2 3 4))"},
      {"a+b+c+d+e", "((m 1 3))", "(3 0)", "((m 1 3))", "((m 1 3))"},
      {"a+b+c+d+e", "((m 0 1))", "((m 3 4))", "((m 0 1 3 4))", "()"},
      {"a+b+c+d+e", "((m 1 2))", "((m 2 3))", "((m 1 2 3))", "((m 1 2 3))"},
      {"-abc", "(operateur)", "(0 1)", "((m operateur (0 1)))", "((m operateur (0 (m 0 1))))"},
      {"-abc", "(0 2)", "(operateur)", "((m operateur (0 2)))", "()"},
      {"-abc", "(operateur)", "(0 (m 0 1))", "((m operateur (0 (m 0 1))))", "((m operateur (0 (m 0 1))))"},
      {"-abc", "(operateur)", "(0)", "()", "()"},
      {"-a", "(operateur)", "(0)", "()", "()"},
      {"-abc", "(operateur)", "(operateur)", "(operateur)", "(operateur)"},
      {"-abc", "((m operateur (0 0)))", "(0 2)", "((m operateur (0 (m 0 2))))", "()"},
      {"-abcd", "((m operateur (0 0)))", "((m operateur (0 1)))", "((m operateur (0 (m 0 1))))",
       "((m operateur (0 (m 0 1))))"},
      // the sign is already inside the sign taken with a factor
      {"-abc", "(operateur)", "((m operateur (0 1)))", "((m operateur (0 1)))", "((m operateur (0 1)))"},
      {"-abc", "(devant)", "(operateur)", "()", "()"},
  };
  for (const Cas& c : cas) {
    Alo* e = lit(c.expression);
    EXPECT_EQ(texte(pppe(P(c.p), P(c.q), e)), c.separes) << c.p << " and " << c.q << " in " << c.expression;
    EXPECT_EQ(texte(pppeConnexe(P(c.p), P(c.q), e)), c.connexe)
        << c.p << " and " << c.q << " in " << c.expression;
  }
}

TEST(Positions, plusPetitePositionEnglobanteDansUnRaisonnement) {
  // For places in different arguments of the step, the first position is returned alone. Inside
  // one argument the usual enclosing applies, whichever position comes first.
  Alo* pas = N(S("-->"), {lit("a+b"), lit("c")});
  EXPECT_EQ(texte(pppe(P("(0 1)"), P("(1)"), pas)), "(0 1)") << "two arguments of a step are never joined";
  EXPECT_EQ(texte(pppe(P("(0 1)"), P("(0)"), pas)), "(0)");
  EXPECT_EQ(texte(pppe(P("(0)"), P("(0 1)"), pas)), "(0)");
}

TEST(Positions, subposition) {
  // In these rows q is removed from p by runs of neighbouring arguments: a run touched by q
  // disappears entirely and the others stay. In (m 1 2 3 5), 2 belongs to the run 1 2 3, so (5) is
  // left; in (m 0 1 3 4), 1 and 4 hit both runs and nothing remains. The sign of a minus forms a
  // run with factor 0 but not with factor 1 alone. A p disjoint from q comes back unchanged.
  const CasDeuxPositions cas[] = {
      {"", "((m 1 2 3 5))", "(2)", "(5)"},
      {"", "((m 0 1 3 5 6))", "((m 3 5))", "((m 0 1))"},
      {"", "((m 0 1 3 4))", "((m 1 4))", "rien"},
      {"", "((m 0 2))", "(1)", "((m 0 2))"},
      {"", "rien", "(1)", "rien"},
      {"", "(1)", "rien", "(1)"},
      {"", "()", "(1)", "rien"},
      {"", "(1)", "()", "rien"},
      {"", "(1 0)", "(1)", "rien"},
      {"", "(1)", "(1 0)", "rien"},
      {"", "(1 0)", "(1 1)", "(1 0)"},
      {"", "(1 0)", "(2)", "(1 0)"},
      {"", "(1 (m 0 1 3))", "(1 3)", "(1 (m 0 1))"},
      {"", "(1 (m 0 1 3))", "(1 1)", "(1 3)"},
      {"", "(2)", "((m 1 2))", "rien"},
      {"", "(0)", "((m 1 2))", "(0)"},
      {"", "(operateur)", "(operateur)", "rien"},
      {"", "((m operateur (0 1)))", "(operateur)", "(0 1)"},
      {"", "(operateur)", "((m operateur (0 0)))", "rien"},
      {"", "(operateur)", "(0 1)", "(operateur)"},
      {"", "((m operateur (0 2)))", "(0 0)", "((m operateur (0 2)))"},
      {"", "((m operateur (0 (m 0 1 2))))", "(0 3)", "((m operateur (0 (m 0 1 2))))"},
      {"", "((m operateur (0 (m 0 1))))", "(0 1)", "rien"},
      {"", "((m operateur (0 (m 0 1 3))))", "((m operateur (0 0)))", "(0 3)"},
      {"", "(0)", "((m operateur (0 0)))", "rien"},
      {"", "((m 0 1))", "((m operateur (0 0)))", "((m 0 1))"},
      {"", "(1 devant)", "(1 0)", "(1 devant)"},
  };
  verifier(std::begin(cas), std::end(cas), [](Alo* p, Alo* q, Alo*) { return texte(subposition(p, q)); });
}

TEST(Positions, comparaison) {
  // The word describes the first position relative to the second, so swapping the two exchanges
  // contient and contenu. With chevauche, each side holds something the other lacks: in -abc, the
  // sign with b and the whole (0) share b, but the sign is outside (0) and a is outside the group.
  // erreur answers pairs that cannot be compared: rien against a place, a cursor against a place
  // below its node, or groups that cannot belong to the same node.
  const CasDeuxPositions cas[] = {
      {"", "rien", "rien", "egal"},
      {"", "rien", "(1)", "erreur"},
      {"", "(1)", "rien", "erreur"},
      {"", "()", "()", "egal"},
      {"", "()", "(1)", "contient"},
      {"", "(1 0)", "(1)", "contenu"},
      {"", "(1 0)", "(1 0)", "egal"},
      {"", "(1)", "(2 0)", "disjoint"},
      {"", "(1)", "((m 1 2))", "contenu"},
      {"", "(3)", "((m 1 2))", "disjoint"},
      {"", "((m 1 2))", "(1 0)", "contient"},
      {"", "((m 1 2))", "((m 2 3))", "chevauche"},
      {"", "((m 1 2 3))", "((m 1 3))", "contient"},
      {"", "((m 1 3))", "((m 1 2 3))", "contenu"},
      {"", "((m 0 1))", "((m 2 3))", "disjoint"},
      {"", "((m 0 1))", "((m 0 1))", "egal"},
      {"", "(operateur)", "(operateur)", "egal"},
      {"", "(operateur)", "(0)", "disjoint"},
      {"", "(0 1)", "(operateur)", "disjoint"},
      {"", "((m operateur (0 1)))", "(0 1)", "contient"},
      {"", "((m operateur (0 1)))", "(0)", "chevauche"},
      {"", "((m operateur (0 1)))", "(0 2)", "disjoint"},
      {"", "(0 1)", "((m operateur (0 1)))", "contenu"},
      {"", "(0)", "((m operateur (0 1)))", "chevauche"},
      {"", "((m operateur (0 0)))", "((m operateur (0 1)))", "chevauche"}, // both hold the sign
      {"", "((m operateur (0 (m 0 1))))", "((m operateur (0 1)))", "contient"},
      {"", "(operateur)", "((m operateur (0 0)))", "contenu"},
      {"", "((m operateur (0 0)))", "(operateur)", "contient"},
      {"", "(1 devant)", "(1 devant)", "egal"},
      {"", "(1 devant)", "(1)", "contenu"},
      {"", "(1 devant)", "(1 0)", "erreur"},
      {"", "((m 0 1))", "((m operateur (0 1)))", "erreur"},
  };
  verifier(std::begin(cas), std::end(cas),
           [](Alo* p, Alo* q, Alo*) { return texte(comparePositions(p, q)); });
}

TEST(Positions, boutsDeSelection) {
  struct Cas {
    const char* expression;
    const char* selection;
    const char* gauche;
    const char* droite;
  };
  // The ends are cursor positions around the first and last selected parts; a gap between them
  // does not matter, so ((m 1 3)) runs from (1 devant) to (3 derriere). A minus sign selected
  // alone ends just before its argument, hence (1 0 devant).
  const Cas cas[] = {
      {"a+b*c", "()", "(devant)", "(derriere)"},
      {"a+b*c", "(1 0)", "(1 0 devant)", "(1 0 derriere)"},
      {"a+b+c+d", "((m 1 3))", "(1 devant)", "(3 derriere)"},
      {"a+b+c+d", "(2 (m 0 1))", "(2 0 devant)", "(2 1 derriere)"},
      {"a-b", "(1 operateur)", "(1 devant)", "(1 0 devant)"},
      {"-abc", "((m operateur (0 1)))", "(devant)", "(0 1 derriere)"},
      {"-abc", "((m operateur (0 (m 0 1))))", "(devant)", "(0 1 derriere)"},
  };
  for (const Cas& c : cas) {
    Alo* e = lit(c.expression);
    EXPECT_EQ(texte(PositionDeBoutDeSelection(e, P(c.selection), sym::gauche)), c.gauche) << c.selection;
    EXPECT_EQ(texte(PositionDeBoutDeSelection(e, P(c.selection), sym::droite)), c.droite) << c.selection;
  }
  Alo* e = lit("a+b");
  // A selection is required: both rien and a position that is already a cursor raise an error
  // naming the position.
  EXPECT_EQ(messageErreur([&] { PositionDeBoutDeSelection(e, sym::rien, sym::gauche); }),
            "PositionDeBoutDeSelection, position incorrecte : rien");
  EXPECT_EQ(messageErreur([&] { PositionDeBoutDeSelection(e, P("(1 devant)"), sym::droite); }),
            "PositionDeBoutDeSelection, position incorrecte : (1 devant)");
}

TEST(Positions, selectionsCoupeesDansLesNombres) {
  struct Cas {
    const char* expression;
    const char* position;
    // Result of the default call, which widens a selected digit only when it is the whole number.
    const char* chiffreSeul;
    // Result with CoupeDansNombre::toutEntier, which widens selected digits to the whole number
    // whatever its length.
    const char* toutEntier;
  };
  // In a-23 the number is the absolute value at (1 0), so widening the digit (1 0 0) stops there
  // and leaves the sign out.
  const Cas cas[] = {
      {"a+5", "(1 0)", "(1)", "(1)"}, // the digit of a one-digit number is the number
      {"a+23", "(1 0)", "(1 0)", "(1)"},
      {"a+234", "(1 (m 0 1))", "(1 (m 0 1))", "(1)"},
      {"a-23", "(1 0 0)", "(1 0 0)", "(1 0)"},
      {"a+23", "(1)", "(1)", "(1)"},
      {"a+b*c", "(1 0)", "(1 0)", "(1 0)"},
      {"a+5", "(1 0 devant)", "(1 0 devant)", "(1 0 devant)"}, // a cursor is not cut
      {"a+b", "rien", "rien", "rien"},
      {"a+b", "()", "()", "()"},
  };
  for (const Cas& c : cas) {
    Alo* e = lit(c.expression);
    EXPECT_EQ(texte(CorrigerSelection(P(c.position), e)), c.chiffreSeul)
        << c.position << " in " << c.expression;
    EXPECT_EQ(texte(CorrigerSelection(P(c.position), e, CoupeDansNombre::toutEntier)), c.toutEntier)
        << c.position << " in " << c.expression;
  }
  // In a+5 the digit is already at (1 0), so (1 0 0) goes below a leaf and is refused.
  EXPECT_EQ(messageErreur([] { CorrigerSelection(P("(1 0 0)"), lit("a+5")); }), "CorrigerSelection");
}

TEST(Positions, signeMoinsSelectionne) {
  // A minus sign is not left selected alone. Before a product it takes the first factor with it,
  // so -ab gives the sign and a; otherwise the whole minus is selected. Other positions come back
  // unchanged.
  const CasPosition cas[] = {
      {"-ab", "(operateur)", "((m operateur (0 0)))"},
      {"a-b", "(1 operateur)", "(1)"},
      {"a-23", "(1 operateur)", "(1)"},
      {"a-b", "(1 0)", "(1 0)"},
      {"a-b", "rien", "rien"},
  };
  verifier(std::begin(cas), std::end(cas), [](Alo* p, Alo* e) { return texte(CurseurPasMoinsSeul(p, e)); });
  // Argument 1 of a+b is b, which has no minus sign to select.
  EXPECT_EQ(messageErreur([] { CurseurPasMoinsSeul(P("(1 operateur)"), lit("a+b")); }),
            "CurseurPasMoinsSeul, operateur <> moins");
}

TEST(Positions, operateursQuiAcceptentLeCurseur) {
  struct Cas {
    Alo* operateur;
    bool devant;
    bool derriere;
  };
  // These answers tell whether a cursor at an edge of the node may also be placed at that edge of
  // its first or last argument. A minus refuses devant because its sign stands in between, and a
  // power refuses derriere because its last argument is the exponent. The two tests that follow
  // depend on both cases.
  const Cas cas[] = {
      {op::plus, true, true},      {op::moins, false, true},   {op::puissance, true, false},
      {op::diviser, false, false}, {op::racine, false, false}, {op::parenthese, false, false},
      {op::nat, true, true},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(AccepteDevant(c.operateur), c.devant) << texte(c.operateur);
    EXPECT_EQ(AccepteDerriere(c.operateur), c.derriere) << texte(c.operateur);
  }
}

TEST(Positions, descendreLeCurseur) {
  // The cursor goes down through first or last arguments as long as the place stays the same:
  // (derriere) in a+b*c enters the product, then c, giving (1 1 derriere). In -2x the place after
  // the sign passes through the product and the integer 2 to its digit, hence (0 0 0 devant). On ?
  // the cursor becomes dedans, and a position without a cursor is left alone.
  const CasPosition cas[] = {
      {"a+b*c", "(1 devant)", "(1 0 devant)"},
      {"a+b*c", "(derriere)", "(1 1 derriere)"},
      {"a+b*c", "(devant)", "(0 devant)"},
      {"-a+b", "(devant)", "(0 devant)"},      // not past the sign
      {"1+x^2", "(derriere)", "(1 derriere)"}, // not into the exponent
      {"a+23", "(1 derriere)", "(1 1 derriere)"},
      {"a+?", "(1 devant)", "(1 dedans)"},
      {"?+a", "(devant)", "(0 dedans)"},
      {"a+?", "(1 dedans)", "(1 dedans)"},
      {"a+b", "(0 derriere)", "(0 derriere)"},
      {"a-b", "(1 operateur devant)", "(1 devant)"},
      {"a-b", "(1 operateur derriere)", "(1 0 devant)"}, // just after the sign
      {"-2x", "(operateur derriere)", "(0 0 0 devant)"},
      {"a+b", "(1)", "(1)"},
  };
  verifier(std::begin(cas), std::end(cas), [](Alo* p, Alo* e) { return texte(DescendreCurseur(p, e)); });
}

TEST(Positions, remonterLeCurseur) {
  // Climbing stops when the cursor is no longer at the edge of the parent: before b in a+b*c it
  // reaches (1 devant) and stays there, since a comes first in the sum. It also stops at an
  // operator that refuses that side, as before the a of -a+b.
  const CasPosition cas[] = {
      {"a+b*c", "(1 0 devant)", "(1 devant)"},  {"a+b*c", "(1 1 derriere)", "(derriere)"},
      {"a+b*c", "(0 devant)", "(devant)"},      {"a+b*c", "(1 0 derriere)", "(1 0 derriere)"},
      {"-a+b", "(0 0 devant)", "(0 0 devant)"}, {"-a+b", "(0 0 derriere)", "(0 derriere)"},
      {"a+23", "(1 1 derriere)", "(derriere)"}, {"a+?", "(1 devant)", "(1 dedans)"},
      {"a+?", "(1 dedans)", "(1 dedans)"},      {"a+b", "(devant)", "(devant)"},
  };
  verifier(std::begin(cas), std::end(cas), [](Alo* p, Alo* e) { return texte(RemonterCurseur(p, e)); });
  // Going down and then up must end where going up directly does, so that all the names of one
  // place lead to the same highest one.
  for (const char* t : {"(1 devant)", "(derriere)", "(1 derriere)"}) {
    Alo* e = lit("a+b*c+2x");
    Alo* p = P(t);
    EXPECT_EQ(texte(RemonterCurseur(DescendreCurseur(p, e), e)), texte(RemonterCurseur(p, e))) << t;
  }
}

TEST(Positions, positionVoisine) {
  // Between two factors written side by side, or two digits, the same place has two names: after
  // the left one and before the right one. The function swaps them, and answers rien at the ends
  // of the node or when a sign separates the arguments.
  const CasPosition cas[] = {
      {"ab+c", "(0 1 devant)", "(0 0 derriere)"},
      {"ab+c", "(0 0 derriere)", "(0 1 devant)"},
      {"ab+c", "(0 0 devant)", "rien"},
      {"ab+c", "(0 1 derriere)", "rien"},
      {"a*b", "(1 devant)", "rien"}, // the sign is shown
      {"a+b", "(1 devant)", "rien"},
      {"a+23", "(1 1 devant)", "(1 0 derriere)"},
      {"ab", "(1 dedans)", "rien"},
  };
  verifier(std::begin(cas), std::end(cas), [](Alo* p, Alo* e) { return texte(PositionVoisine(p, e)); });
}

TEST(Positions, dansUnNombre) {
  // The answer is vrai for a place strictly inside a number: in 23 a cursor after the 2 qualifies,
  // but not one before the 2 or after the 3. Selecting the whole number does not count either. A
  // decimal such as 3,5 counts as one number, so its integer part is inside it.
  const CasPosition cas[] = {
      {"a+23", "(1 0)", "vrai"},
      {"a+23", "(1)", "faux"},
      {"a+23", "(1 0 derriere)", "vrai"},
      {"a+23", "(1 1 derriere)", "faux"}, // just after the number
      {"a+23", "(1 0 devant)", "faux"},
      {"a+234", "(1 (m 0 1))", "vrai"},
      {"a-23", "(1 0)", "faux"}, // the absolute value of a negative number
      {"a-23", "(1 0 0)", "vrai"},
      {"3,5+a", "(0 0)", "vrai"},
      {"12345678901+a", "(0 3)", "vrai"},
      {"a+b", "(1)", "faux"},
      {"a+b", "rien", "faux"},
      {"23", "(devant)", "faux"},
      {"x", "()", "faux"},
  };
  verifier(std::begin(cas), std::end(cas), [](Alo* p, Alo* e) { return vraiFaux(DansNombre(p, e)); });
}

TEST(Positions, decomposer) {
  // ancetres holds the nodes passed through from the root, without the one reached, so it is as
  // long as indices: argument indices[i] of ancetres[i] is the next node on the way.
  Alo* e = lit("a+b*c+d");
  PositionDecomposee d = DecomposerPosition(P("(1 0 derriere)"), e);
  ASSERT_EQ(d.ancetres.size(), 2u);
  EXPECT_EQ(d.ancetres[0], e);
  EXPECT_EQ(d.ancetres[1], Argument(e, 1));
  EXPECT_EQ(d.indices, (std::vector<int>{1, 0}));
  EXPECT_EQ(d.noeud, V("b"));
  EXPECT_EQ(d.marque, sym::derriere);
  // A group is a mark and not a step: the node reached is the sum that owns the arguments, and no
  // index is consumed.
  d = DecomposerPosition(P("((m 0 1))"), e);
  EXPECT_TRUE(d.indices.empty());
  EXPECT_EQ(d.noeud, e);
  EXPECT_EQ(texte(d.marque), "(m 0 1)");
  EXPECT_EQ(DecomposerPosition(P("(2)"), e).marque, nullptr);
  EXPECT_EQ(messageErreur([&] { DecomposerPosition(P("(5)"), e); }),
            "DecomposerPosition, position incorrecte : (5)");
}

TEST(Positions, difference) {
  struct Cas {
    const char* e1;
    const char* e2;
    const char* attendu;
  };
  // The answer is the deepest place that covers all the differences, except that a differing term
  // of a sum counts as a change of the sum. Factors and digits are not lifted this way: 23 and 24
  // differ at digit 1, giving (1 1). In 2(a+b) the parentheses are a node of their own, so the sum
  // is at (1 0).
  const Cas cas[] = {
      {"a+b*c", "a+b*c", "rien"},    {"a+b*c", "a+b*d", "(1 1)"},
      {"a+b", "a+c", "()"}, // a whole term of a sum
      {"2(a+b)", "2(a+c)", "(1 0)"}, {"a+b+c", "a+d+e", "()"},
      {"a+b", "a*b", "()"},          {"x=23", "x=24", "(1 1)"},
      {"x=1/x", "x=1/0", "(1)"}, // the quotient became undefined as a whole
  };
  for (const Cas& c : cas)
    EXPECT_EQ(texte(PositionDifference(lit(c.e1), lit(c.e2))), c.attendu) << c.e1 << " / " << c.e2;
  // Both sums have the same arguments and differ only in their notation, so the difference has to
  // be found on the node itself.
  Alo *a = V("a"), *b = V("b");
  EXPECT_EQ(texte(PositionDifference(N(op::plus, {a, b}), N(op::plus, {a, b}, true))), "()")
      << "a node shown as a tree differs from the same node in usual notation";
}

TEST(Positions, positionDUnNoeudEtPremiereFeuille) {
  // The search compares whole nodes and also enters integers: the digit 3 is argument 1 of 23,
  // itself argument 2 of the sum.
  Alo* e = lit("a+b*c+23");
  EXPECT_EQ(texte(PositionDe(V("b"), e)), "(1 0)");
  EXPECT_EQ(texte(PositionDe(e, e)), "()");
  EXPECT_EQ(texte(PositionDe(V("z"), e)), "rien");
  EXPECT_EQ(texte(PositionDe(chiffreExp(3), e)), "(2 1)");
  EXPECT_EQ(texte(PositionDe(V("a"), lit("b+a*a"))), "(1 0)") << "the first place, depth first";
  // Three steps are needed here: the product, the parentheses and then the sum. A variable is its
  // own first leaf, hence the empty position further down.
  EXPECT_EQ(texte(PositionPremiereFeuille(lit("(a+b)c"))), "(0 0 0)");
  EXPECT_EQ(texte(PositionPremiereFeuille(lit("23"))), "(0)");
  EXPECT_EQ(texte(PositionPremiereFeuille(V("x"))), "()");
}

} // namespace
