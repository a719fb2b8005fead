/*
 * Exercises the operations that edit an expression tree at a position, and the conversions of
 * whole trees. Most tests are tables: lit reads the text of a row, the operation runs at the
 * position given, and the result is compared as the text of a tree, where ° marks a developed node
 * and braces hold its attribute. Ordinary nodes are shared, so equal trees are the same pointer
 * and several tests compare pointers. Steps and documents are not unique and change in place, so
 * they have tests of their own. Bad positions are checked by the exact error message.
 */
#include <functional>

#include "arbres.h"
#include "lecteur.h"
#include "outils_algebre.h"
#include "symboles_predefinis.h"
#include "textes.h"

namespace {

// A position is the list of argument indexes leading down from the root. In a+bc, read as
// plus(a,multiplier(b,c)), "(1 0)" goes to the product and then to b; "()" is the root, for which
// other tests pass nullptr.
Alo* pos(const std::string& texte) { return lireTexte(texte); }
// A refused change returns a null expression; giving it the text "nil" lets a row expect a refusal
// like any other result.
std::string arbreDe(Alo* e) { return e == nullptr ? "nil" : texteArbre(e); }

// ------------------------------------------------------- develop and fold

struct CasNoeud {
  std::string texte;
  std::string position;
  std::string attendu; // the tree of the result; "=" for the tree read
};

// Runs one operation of the form (expression, position) over a table. With "=" the expected text
// is taken from e itself, and the two sides of EXPECT_EQ have no fixed order of evaluation, so "="
// proves something just for nodes that are rebuilt, not changed in place. A row holding a step
// would need its expected tree written out.
void verifier(const std::vector<CasNoeud>& cas, const std::function<Alo*(Alo*, Alo*)>& operation) {
  for (const CasNoeud& c : cas) {
    SCOPED_TRACE(c.texte + " at " + c.position);
    Alo* e = lit(c.texte);
    EXPECT_EQ(arbreDe(operation(e, pos(c.position))), c.attendu == "=" ? texteArbre(e) : c.attendu);
  }
}

// Developing opens one node and leaves those under it folded. a-b is read as plus(a,moins(b)) and
// opens as the two-argument Dif°(a,b); in a-(b+c) the inner sum stays plus without °. The number
// -3 is a single leaf until it opens as moins°(3).
TEST(Arbres, developperUneFois) {
  verifier({
               {"a-b", "()", "Dif°(a,b)"},
               {"a-3", "()", "Dif°(a,3)"},
               {"a-(b+c)", "()", "Dif°(a,parenthese°{vrai}(plus(b,c)))"},
               {"-3", "()", "moins°(3)"},
               // the parenthesis goes down to its content
               {"(a+b)c", "(0)", "multiplier(parenthese°{vrai}(plus°(a,b)),c)"},
               {"(a+b)c", "()", "multiplier°(parenthese°{vrai}(plus(a,b)),c)"},
               {"a+_#0_", "(1)", "plus(a,OpErr°{})"},
               // the side mark ending a position is ignored
               {"a-b", "(devant)", "Dif°(a,b)"},
               // numbers, variables and unmatched brackets stay as they are
               {"3,5", "()", "="},
               {"12345678901", "()", "="},
               {"a+b", "(1 derriere)", "="},
               {"(#a+b", "()", "="},
           },
           ArbreDev1FoisPos);
}

// Folding is the way back: Dif° becomes a sum with a negated term again, and a minus before a
// plain number melts into it, so Dif°(a,3) gives plus(a,-3) and not plus(a,moins(3)). Folding a
// typed parenthesis at its own position changes nothing; it is folding the content at "(0)" that
// folds both.
TEST(Arbres, replierUneFois) {
  verifier({
               {"adif°b", "()", "plus(a,moins(b))"},
               {"adif°3", "()", "plus(a,-3)"},
               {"-°3", "()", "-3"},
               {"a+°b", "()", "plus(a,b)"},
               // a typed parenthesis follows its content, a required one keeps its mark
               {"(°a+°b)", "(0)", "parenthese(plus(a,b))"},
               {"(°a+°b)c", "(0 0)", "multiplier(parenthese°{vrai}(plus(a,b)),c)"},
               {"(°a+°b)", "()", "="},
               {"3,5", "()", "="},
           },
           ArbreReduit1FoisPos);
}

TEST(Arbres, developperPuisReplierRendLaMemeExpression) {
  for (const char* t : {"a-b", "a-3", "2x+1", "-x"}) {
    SCOPED_TRACE(t);
    Alo* e = lit(t);
    // This compares pointers: the folded tree must be the very node that was read, which holds
    // because equal ordinary nodes are shared. For a-b the path is plus(a,moins(b)), Dif°(a,b),
    // plus(a,moins(b)).
    EXPECT_EQ(ArbreReduit1FoisPos(ArbreDev1FoisPos(e, nullptr), nullptr), e);
  }
}

// -------------------------------------------------------------- retyping

struct CasModification {
  std::string texte;
  std::string position;
  // Strict mode fills missing arguments with ? and refuses a text it cannot use, with a message.
  // Otherwise an unusable text is kept in an erroneous operator, as OpErr°{%}(a,b), or the
  // expression comes back unchanged when the number of arguments does not suit.
  bool strict;
  // Decides the side of a lone argument when the new operator needs two: racx retyped "/" gives
  // diviser°(x,?) with modeNoeud and diviser°(?,x) with modeParentADroite.
  int type;
  std::string saisie;
  std::string attendu;    // the tree of the result, "nil" when refused, "=" unchanged
  std::string cle = {};   // the message shown when refused
  std::string parametre = {};
};

// Retyping keeps the arguments of the node and changes what stands over them. The number of
// arguments picks the operator for an ambiguous text: "-" over a and b gives Dif°, while three
// arguments fit neither form of "-" and are refused. Retyping the operator already there returns
// the tree as it was, still folded.
TEST(Arbres, modifierUnNoeud) {
  const std::vector<CasModification> cas = {
      // leaves: letters, numbers (signed, with the decimal separator)
      {"x+1", "(0)", true, modeNoeud, "y", "plus(y,1)"},
      {"x+1", "(0)", true, modeNoeud, "3,5", "plus(Dec(3,5),1)"},
      {"x+1", "(0)", true, modeNoeud, "+2", "plus(2,1)"},
      {"x+1", "(0)", true, modeNoeud, "-2", "plus(-2,1)"},
      {"x+1", "(0)", true, modeNoeud, " z ", "plus(z,1)"},
      {"12345678901", "()", true, modeNoeud, "7", "7"},
      {"-12345678901", "()", true, modeNoeud, "7", "7"},
      // leaves: operators and other texts
      {"x+1", "(0)", true, modeNoeud, "/", "plus(diviser°(?,?),1)"},
      {"x+1", "(0)", true, modeNoeud, "rac", "plus(racine°(?),1)"},
      {"x+1", "(0)", true, modeNoeud, "", "plus(?,1)"},
      {"x+1", "(0)", false, modeNoeud, "", "plus(OpErr°{},1)"},
      {"x+1", "(0)", false, modeNoeud, "/", "plus(OpErr°{/},1)"},
      {"x+1", "(0)", true, modeNoeud, "#", "nil", "FeuilleIncorrecte", "#"},
      {"_#0+_", "()", true, modeNoeud, "*", "multiplier°(?,?)"},
      // operators taking the node's arguments
      {"a+b", "()", true, modeNoeud, "*", "multiplier°(a,b)"},
      {"a+b", "()", true, modeNoeud, "-", "Dif°(a,b)"},
      {"-a", "()", true, modeNoeud, "rac", "racine°(a)"},
      {"(a+b)*c", "()", true, modeNoeud, "/", "diviser°(plus(a,b),c)"},
      {"a+b", "()", true, modeNoeud, "+", "="},
      // more arguments needed: placeholders in strict mode only
      {"racx", "()", true, modeNoeud, "/", "diviser°(x,?)"},
      {"racx", "()", true, modeParentADroite, "/", "diviser°(?,x)"},
      {"racx", "()", false, modeNoeud, "/", "="},
      // fewer arguments needed
      {"a+b+c", "()", true, modeNoeud, "/", "nil", "PorteSurDeuxExpressions", "\"/\""},
      {"a+b+c", "()", true, modeNoeud, "-", "nil", "PorteSurUneOuDeuxExpressions", "\"-\""},
      {"a+b", "()", true, modeNoeud, "non", "nil", "PorteSurUneExpression", "\"non\""},
      {"a+b", "()", true, modeNoeud, "vrai", "nil", "PorteSurAucuneExpression", "\"vrai\""},
      {"a+b+c", "()", false, modeNoeud, "/", "="},
      // texts naming no operator
      {"a+b", "()", true, modeNoeud, "%", "nil", "PasOperateur", "%"},
      {"a+b", "()", false, modeNoeud, "%", "OpErr°{%}(a,b)"},
  };
  for (const CasModification& c : cas) {
    SCOPED_TRACE(c.texte + " at " + c.position + " retyped \"" + c.saisie + "\"" + (c.strict ? " strict" : ""));
    // A recorder for this row alone, created before the operation so that a message shown during
    // the call is caught and the count below concerns one retyping.
    DialoguesEnregistres dialogues;
    Alo* e = lit(c.texte);
    ResultatModification r = ArbreModifiePos(e, pos(c.position), c.strict, c.type, c.saisie);
    EXPECT_EQ(arbreDe(r.expression), c.attendu == "=" ? texteArbre(e) : c.attendu);
    // The expected message is built from its key and parameter through the table of texts, so the
    // row does not depend on the wording. The same text must be in the result and in the dialogue;
    // an accepted change has an empty message and shows nothing.
    std::string message = c.cle.empty() ? "" : texteAvecLignes(c.cle, c.parametre);
    EXPECT_EQ(r.message, message);
    if (c.cle.empty()) {
      EXPECT_TRUE(dialogues.demandes.empty());
    } else {
      // ASSERT and not EXPECT, because the next line reads the first element and must not run on
      // an empty list.
      ASSERT_EQ(dialogues.demandes.size(), 1u);
      EXPECT_EQ(dialogues.demandes[0].texte, message);
    }
  }
}

// The texts of the installation lacked `Dec`: a node typed with the
// decimal separator worked only through the operator table's own text.
TEST(Arbres, leSeparateurDecimalEstDansLesTextesDeLInstallation) {
  EXPECT_EQ(texteDirect("Dec"), ",");
  DialoguesEnregistres dialogues;
  EXPECT_EQ(arbreDe(ArbreModifiePos(V("x"), nullptr, true, modeNoeud, "0,5").expression), "Dec(0,5)");
}

TEST(Arbres, leSeparateurDecimalEstCeluiDesTextes) {
  // The table of texts is shared by the tests, so it is copied before the change and put back at
  // the end. The checks in between are EXPECT, which go on after a failure; an ASSERT would leave
  // the test before the restoration and later tests would read "." as the separator.
  liste* textes = copieTextes();
  ajouterTexte("Dec", ".");
  DialoguesEnregistres dialogues;
  // The sign is taken off first and the rest is split at the separator: "-3.25" gives 3 and 25
  // under Dec, with moins around it.
  EXPECT_EQ(arbreDe(ArbreModifiePos(V("x"), nullptr, true, modeNoeud, "-3.25").expression), "moins(Dec(3,25))");
  EXPECT_EQ(ArbreModifiePos(V("x"), nullptr, true, modeNoeud, "3,5").expression, nullptr)
      << "the separator of the operator table is not the one typed";
  restaurerTextes(textes);
}

// -------------------------------------------------------------- children

struct CasInsertion {
  std::string texte;
  std::string position;
  // What fills the new place: sym::ToutArbre puts an empty erroneous operator, OpErr°{}, and
  // sym::Mixte puts the placeholder ?.
  Alo* sorte;
  // The place the new child takes among the arguments. An index past the end adds it last: 9 on
  // a+b puts the hole at index 2.
  int indice;
  std::string attendu;
  // Where the hole ends up in the returned tree, which is not always the given position followed
  // by the index.
  std::string nouvellePosition;
};

// Adding an argument can change the operator. The minus of -a has room for one argument, so a
// second turns it into Dif°, while a/b cannot take a third and becomes an erroneous operator that
// keeps the text "/" and all its arguments.
TEST(Arbres, insererUnFilsVide) {
  // Two rows to trace: in 2*3 the signs are recorded at 0 and 1, and a hole put at index 1 pushes
  // the 3 to index 2, hence {(0 2)}. In a+_#1+_b the hole makes the child a true sum of b and the
  // hole; the outer sum absorbs it, so the hole is at "(2)" and not at "(1 1)".
  const std::vector<CasInsertion> cas = {
      // a leaf becomes an erroneous operator of its text; the hole needs
      // parentheses under it, so the new position goes through them
      {"5", "()", sym::ToutArbre, 0, "OpErr°{5}(parenthese{vrai}(OpErr°{}))", "(0 0)"},
      {"x", "()", sym::Mixte, 0, "OpErr°{x}(?)", "(0)"},
      {"a+b", "()", sym::ToutArbre, 1, "plus°(a,OpErr°{},b)", "(1)"},
      {"a+b", "()", sym::Mixte, 9, "plus°(a,b,?)", "(2)"},
      {"-a", "()", sym::ToutArbre, 1, "Dif°(a,OpErr°{})", "(1)"},
      {"-a", "()", sym::Mixte, 0, "Dif°(?,a)", "(0)"},
      // the explicit signs of a product follow their factors
      {"2*3", "()", sym::ToutArbre, 1, "multiplier°{(0 2)}(2,OpErr°{},3)", "(1)"},
      // an operator that takes no more arguments
      {"a/b", "()", sym::ToutArbre, 2, "OpErr°{/}(a,b,parenthese{vrai}(OpErr°{}))", "(2 0)"},
      {"a/b", "()", sym::Mixte, 2, "OpErr°{/}(a,b,?)", "(2)"},
      {"adifb", "()", sym::ToutArbre, 2, "OpErr°{-}(a,b,parenthese{vrai}(OpErr°{}))", "(2 0)"},
      // an erroneous operator whose text names an operator taking the new count
      {"_#1+_a", "()", sym::ToutArbre, 1, "plus°(a,OpErr°{})", "(1)"},
      {"_#0+_", "()", sym::ToutArbre, 0, "OpErr°{+}(parenthese{vrai}(OpErr°{}))", "(0 0)"},
      // below the root; a parent that splices the new sum in
      {"a^b", "(1)", sym::ToutArbre, 0, "puissance(a,OpErr°{b}(parenthese{vrai}(OpErr°{})))", "(1 0 0)"},
      {"a+_#1+_b", "(1)", sym::ToutArbre, 1, "plus(a,b,OpErr°{})", "(2)"},
  };
  for (const CasInsertion& c : cas) {
    SCOPED_TRACE(c.texte + " at " + c.position + " index " + std::to_string(c.indice));
    ResultatPosition r = InsertionFilsVidePos(lit(c.texte), pos(c.position), c.sorte, c.indice);
    EXPECT_EQ(arbreDe(r.expression), c.attendu);
    EXPECT_EQ(texte(r.position), c.nouvellePosition);
  }
}

struct CasSuppression {
  std::string texte;
  // True for the usual display, where the result is folded and simplified; false for the tree
  // display, where the node stays developed and an operator short of arguments is kept as
  // erroneous. Removing b from a+b gives a in the first case and OpErr°{+}(a) in the second.
  bool usuel;
  int indice;
  // Asks for a ? in the freed place when two arguments become one, as plus(a,?) for a+b without
  // its second child. It does not apply everywhere: a/b without its first child gives b even when
  // it is set.
  bool garderTrou;
  std::string attendu;
};

TEST(Arbres, supprimerUnFils) {
  // The row a-(b+c) goes through several steps. It is read as a sum whose child 1 is a minus over
  // a parenthesised sum; the minus gives way to its argument, the parenthesis is no longer
  // required under a sum, and b+c is spliced in, giving plus(a,b,c).
  const std::vector<CasSuppression> cas = {
      {"adifb", true, 1, false, "moins(a)"},
      {"adifb", false, 1, false, "moins°(a)"},
      {"a+b+c", true, 1, false, "plus(a,c)"},
      {"a+b+c", false, 1, false, "plus°(a,c)"},
      {"2*3*x", true, 1, false, "multiplier{(0 1)}(2,x)"},
      // two arguments left with one
      {"a+b", true, 1, true, "plus(a,?)"},
      {"a+b", false, 1, true, "plus°(a,?)"},
      {"a+b", true, 1, false, "a"},
      {"(a+b)*c", true, 1, false, "plus(a,b)"},
      {"a/b", true, 0, true, "b"},
      {"a+b", false, 1, false, "OpErr°{+}(a)"},
      {"a/b", false, 0, false, "OpErr°{/}(b)"},
      // one argument left with none
      {"-a", true, 0, false, "?"},
      {"-a", false, 0, false, "OpErr°{-}"},
      // a child of one argument gives way to it
      {"a+(-b)", true, 1, false, "plus(a,b)"},
      {"a-(b+c)", true, 1, false, "plus(a,b,c)"},
      // in tree mode an erroneous operator is read again from its text
      {"_#1x_(_#0_)", false, 0, false, "x"},
      {"_#15_(_#0_)", false, 0, false, "5"},
      {"_#1vrai_(_#0_)", false, 0, false, "vrai"},
      {"a_#n+_b_#n+_c", false, 0, false, "plus°(b,c)"},
      {"a_#n%_b_#n%_c", false, 0, false, "OpErr°{%}(b,c)"},
  };
  for (const CasSuppression& c : cas) {
    SCOPED_TRACE(c.texte + (c.usuel ? " usual" : " tree") + " index " + std::to_string(c.indice));
    EXPECT_EQ(arbreDe(SuppressionFilsPos(lit(c.texte), nullptr, c.usuel, c.indice, c.garderTrou)), c.attendu);
  }
}

TEST(Arbres, supprimerLeFilsInsereRendLaFeuille) {
  for (const char* t : {"5", "x", "3,5", "vrai"}) {
    SCOPED_TRACE(t);
    Alo* e = lit(t);
    ResultatPosition r = InsertionFilsVidePos(e, nullptr, sym::ToutArbre, 0);
    // Insertion keeps the text of the leaf in the erroneous operator, and removal reads that text
    // again. 5 becomes OpErr°{5} over a hole and then 5 once more, the same shared node as at the
    // start.
    EXPECT_EQ(SuppressionFilsPos(r.expression, nullptr, false, 0, false), e);
  }
}

// --------------------------------------------------------------- parents

TEST(Arbres, insererEtSupprimerUnParentVide) {
  struct Cas {
    std::string texte;
    std::string position;
    // modeParentDessus puts the new parent over the node alone. The two other types give it a
    // second, empty child: with modeParentADroite the node is the right argument, with
    // modeParentAGauche the left one.
    int type;
    // Chooses how the empty sibling is written: ? when true, an empty erroneous operator in its
    // required parenthesis when false.
    bool usuel;
    std::string attendu;
    // The position of the new parent, which has taken the place of the node. The node itself is
    // now one level lower.
    std::string nouvellePosition;
  };
  const std::vector<Cas> cas = {
      {"a+b", "(1)", modeParentDessus, false, "plus(a,OpErr°{}(b))", "(1)"},
      {"a+b", "(1)", modeParentADroite, true, "plus(a,OpErr°{}(?,b))", "(1)"},
      {"a+b", "(1)", modeParentAGauche, true, "plus(a,OpErr°{}(b,?))", "(1)"},
      {"a+b", "(1)", modeParentADroite, false, "plus(a,OpErr°{}(parenthese{vrai}(OpErr°{}),b))", "(1)"},
      {"a+b", "()", modeParentDessus, false, "OpErr°{}(parenthese{vrai}(plus(a,b)))", "()"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.texte + " at " + c.position + " type " + std::to_string(c.type));
    Alo* e = lit(c.texte);
    ResultatPosition r = InsertionPereVidePos(e, pos(c.position), c.type, c.usuel);
    EXPECT_EQ(arbreDe(r.expression), c.attendu);
    EXPECT_EQ(texte(r.position), c.nouvellePosition);
    // Removal needs the position returned by the insertion and the same type, since the type tells
    // which child is the one to keep. The result is compared by pointer with the expression first
    // read.
    EXPECT_EQ(SuppressionPereVidePos(r.expression, r.position, c.type), e)
        << "removing the parent gives the expression back, without the parenthesis the parent required";
  }
}

// ---------------------------------------------------- replacing a subtree

TEST(Arbres, changerUneSousExpression) {
  Alo* e = lit("a+bc");
  // The calls below all start from the same e: a replacement rebuilds the path from the root and
  // leaves the shared original intact.
  EXPECT_EQ(texteArbre(ChangeExpressionPos(e, pos("(1 0)"), V("x"))), "plus(a,multiplier(x,c))");
  // A sum put into a sum is spliced, so the product at index 1 makes room for two terms, x and y,
  // and the root has three arguments.
  EXPECT_EQ(texteArbre(ChangeExpressionPos(e, pos("(1)"), lit("x+y"))), "plus(a,x,y)");
  // Replacing at the root gives back the replacement itself.
  EXPECT_EQ(ChangeExpressionPos(e, pos("()"), V("z")), V("z"));
  // A last element that is not an integer has a message of its own; the faults of the next loop,
  // found on the way down or at the last index, share another.
  for (const char* p : {"(1 devant)", "(0 x)"}) {
    SCOPED_TRACE(p);
    EXPECT_EQ(messageErreur([&] { ChangeExpressionPos(e, pos(p), V("z")); }),
              std::string("ChangeExpressionPos, position non terminée par entier : ") + p);
  }
  for (const char* p : {"(devant 0)", "(2)", "(0 0)", "rien"}) {
    SCOPED_TRACE(p);
    EXPECT_EQ(messageErreur([&] { ChangeExpressionPos(e, pos(p), V("z")); }),
              std::string("ChangeExpressionPos,position erronee  : ") + p);
  }
  // Position "(0 0)" goes through the parenthesis of the document and stops on the step itself. A
  // step may be crossed, but it cannot be the subtree that is replaced.
  EXPECT_EQ(messageErreur([] { ChangeExpressionPos(lit("(a$etape%b)$donne%c"), pos("(0 0)"), V("z")); }),
            "ChangeExpressionPosRec,position erronee dans \"non unique\"  : (0 0)");
}

TEST(Arbres, parentQuiNEstPasUneParenthese) {
  // In a*((b+c)) the parentheses are at (1) and (1 0), the sum at (1 0 0) and c at (1 0 0 1). The
  // parent of c is the sum, which is no parenthesis, so the search stops at once.
  EXPECT_EQ(texte(PosparentSansParentheses(lit("a*((b+c))"), pos("(1 0 0 1)"))), "(1 0 0)");
  // The side mark is dropped, which leaves the sum; both nodes just above it are parentheses, so
  // the answer climbs to the product at the root.
  EXPECT_EQ(texte(PosparentSansParentheses(lit("a*((b+c))"), pos("(1 0 0 devant)"))), "()");
  EXPECT_EQ(texte(PosparentSansParentheses(lit("a+b"), pos("(1)"))), "()");
  for (const char* p : {"(1 0 0 5)", "(1 x)", "()", "rien"}) {
    SCOPED_TRACE(p);
    EXPECT_EQ(messageErreur([&] { PosparentSansParentheses(lit("a*((b+c))"), pos(p)); }),
              std::string("PosparentSansParentheses : ") + p);
  }
  EXPECT_EQ(messageErreur([] { PosparentSansParentheses(lit("(a)"), pos("(0)")); }), "PosparentSansParentheses : (0)")
      << "no ancestor that is not a parenthesis";
}

// ------------------------------------------- positions and non-unique nodes

struct OperationPositionnee {
  std::string nom;
  std::function<void(Alo* e, Alo* position)> appliquer;
  // Start of the message for a position that leads nowhere. The tests add " : " and the position,
  // so the text must match to the letter, spaces included.
  std::string erreurPosition;
  // Start of the message for a position that exists but ends on a node that is not unique.
  std::string erreurNonUnique;
};

// The table is built once, at the first call, and serves the two tests below; an operation added
// here is checked by both. The lambdas drop the results, since these tests look at nothing but the
// errors.
const std::vector<OperationPositionnee>& operations() {
  static const std::vector<OperationPositionnee> ops = {
      {"develop", [](Alo* e, Alo* p) { ArbreDev1FoisPos(e, p); }, "ArbreDev1FoisPos,position erronee ",
       "ArbreDev1FoisPos,position erronee dans \"non unique\" "},
      {"fold", [](Alo* e, Alo* p) { ArbreReduit1FoisPos(e, p); }, "ArbreReduit1FoisPos,position erronee ",
       "ArbreReduit1FoisPos,position erronee dans \"non unique\" "},
      {"retype", [](Alo* e, Alo* p) { ArbreModifiePos(e, p, true, modeNoeud, "y"); },
       "ArbreModifiePos,position erronee ", "ArbreModifiePos,position erronee dans \"non unique\" "},
      {"insert child", [](Alo* e, Alo* p) { InsertionFilsVidePos(e, p, sym::ToutArbre, 0); },
       "InsertionFilsVidePos,position erronee ", "InsertionFilsVidePos,position erronee dans \"non unique\" "},
      {"remove child", [](Alo* e, Alo* p) { SuppressionFilsPos(e, p, true, 0, false); },
       "SuppressionFilsPos,position erronee ", "SuppressionFilsPos,position erronee dans \"non unique\" "},
      {"insert parent", [](Alo* e, Alo* p) { InsertionPereVidePos(e, p, modeParentDessus, false); },
       "InsertionPèreVidePos,position erronee ", "InsertionPereVidePos,position erronee dans \"non unique\" "},
      {"remove parent", [](Alo* e, Alo* p) { SuppressionPereVidePos(e, p, modeParentDessus); },
       "SuppressionPereVidePos,position erronee ", "SuppressionPereVidePos,position erronee dans \"non unique\" "},
  };
  return ops;
}

TEST(Arbres, positionsQuiNExistentPas) {
  // the positions exist in none of the operations' sense: an element that is
  // not an index, a side mark before the end, an index with no argument
  // there, a path into a leaf, something that is not a list
  for (const OperationPositionnee& o : operations()) {
    for (const char* p : {"(0 x)", "(devant 0)", "(2)", "(-1)", "(0 0)", "rien"}) {
      SCOPED_TRACE(o.nom + " at " + p);
      // The message quotes the whole position, not the faulty element. The expression is read
      // again for each call.
      EXPECT_EQ(messageErreur([&] { o.appliquer(lit("a+b"), pos(p)); }), o.erreurPosition + " : " + p);
    }
  }
}

TEST(Arbres, positionsFiniesSurUnNoeudNonUnique) {
  for (const OperationPositionnee& o : operations()) {
    SCOPED_TRACE(o.nom);
    Alo* etape = lit("a$etape%b");
    // This path crosses the step and then tries to enter the leaf b, so it is an ordinary bad
    // position. The next one ends on the step itself and gets the other message.
    EXPECT_EQ(messageErreur([&] { o.appliquer(etape, pos("(1 0)")); }), o.erreurPosition + " : (1 0)");
    EXPECT_EQ(messageErreur([&] { o.appliquer(etape, pos("()")); }), o.erreurNonUnique + " : ()");
    Alo* document = lit("(a$etape%b)$donne%c");
    EXPECT_EQ(messageErreur([&] { o.appliquer(document, pos("(0 0)")); }), o.erreurNonUnique + " : (0 0)")
        << "the step inside the parenthesis of a document";
  }
}

TEST(Arbres, unIndiceDeFilsQuiNExistePas) {
  // a+b has the children 0 and 1, so index 2 is refused. The message gives the position of the
  // parent, without the index.
  EXPECT_EQ(messageErreur([] { SuppressionFilsPos(lit("a+b"), nullptr, true, 2, false); }),
            "SuppressionFilsPos,position erronee  : ()");
  // With modeParentADroite the parent should have an empty left child and the node on its right;
  // here the erroneous operator has b as its single argument, so its shape does not match the
  // type.
  EXPECT_EQ(messageErreur([] { SuppressionPereVidePos(lit("a+_#1_b"), pos("(1)"), modeParentADroite); }),
            "SuppressionPereVidePos,position erronee  : (1)");
}

TEST(Arbres, laSuppressionDuPereVideRefuseUnPereQuiNEstPasVide) {
  // it used to replace a+b by a
  struct Cas {
    const char* texte;
    const char* position;
    int type;
  };
  // The rows fail for different reasons: a+b is a true operator, the operator over x and y has x
  // where the hole should be, and the last one carries the text t. Removing any of these parents
  // would lose something that was typed.
  for (Cas c : {Cas{"a+b", "()", modeParentDessus}, Cas{"a+b", "()", modeParentAGauche},
                Cas{"c+x_#n_ y", "(1)", modeParentADroite}, Cas{"c+_#1t_a", "(1)", modeParentDessus}}) {
    EXPECT_EQ(messageErreur([&] { SuppressionPereVidePos(lit(c.texte), pos(c.position), c.type); }),
              std::string("SuppressionPereVidePos,position erronee  : ") + c.position)
        << c.texte << " type " << c.type;
  }
}

TEST(Arbres, lesNoeudsNonUniquesChangentSurPlace) {
  Alo* etape = lit("a$etape%(b-c)");
  Alo* r = ArbreDev1FoisPos(etape, pos("(1 0)"));
  // The step is changed itself and returned, so the pointer is the same although its content
  // differs. A shared node would have given a new root.
  EXPECT_EQ(r, etape);
  EXPECT_EQ(texteArbre(etape), "etape(a,parenthese(Dif°(b,c)),\"\",\"\")") << "a step is padded when it changes";

  ResultatPosition insere = InsertionFilsVidePos(etape, pos("(0)"), sym::ToutArbre, 0);
  EXPECT_EQ(insere.expression, etape);
  // The first 0 is the argument of the step, the second the required parenthesis under the
  // erroneous operator made from a, the third the hole inside it.
  EXPECT_EQ(texte(insere.position), "(0 0 0)");

  // a refused change leaves the step as it was
  DialoguesEnregistres dialogues;
  // "%" names no operator and strict mode refuses it. The step must not even be padded: it still
  // has two arguments afterwards.
  Alo* autre = lit("a$etape%b");
  EXPECT_EQ(ArbreModifiePos(autre, pos("(1)"), true, modeNoeud, "%").expression, nullptr);
  EXPECT_EQ(texteArbre(autre), "etape(a,b)");
}

// ------------------------------------------------------------ conversions

struct CasConversion {
  std::string texte;
  std::string attendu; // "=" for the tree read
};

// The same check as verifier for conversions of a whole tree, which take no position. The limit on
// "=" is the same: it suits nodes that are not changed in place.
void verifierConversion(const std::vector<CasConversion>& cas, const std::function<Alo*(Alo*)>& conversion) {
  for (const CasConversion& c : cas) {
    SCOPED_TRACE(c.texte);
    Alo* e = lit(c.texte);
    EXPECT_EQ(arbreDe(conversion(e)), c.attendu == "=" ? texteArbre(e) : c.attendu);
  }
}

// Opens the operators down to the leaves and removes the typed parentheses that are not needed, so
// (a)+((b)) becomes plus°(a,b), while a required one stays. A decimal number and a text with an
// unmatched bracket remain whole.
TEST(Arbres, enToutArbre) {
  verifierConversion(
      {
          {"a-(b+c)*2", "Dif°(a,multiplier°{(1)}(parenthese°{vrai}(plus°(b,c)),2))"},
          {"(a)+((b))", "plus°(a,b)"},
          {"-3+x", "plus°(moins°(3),x)"},
          {"x+_#0_", "plus°(x,OpErr°{})"},
          {"3,5", "="},
          {"(#a+b", "="},
      },
      EnToutArbre);
}

// Sets or clears the mark on the operators without reshaping the tree: -3 stays a leaf and the
// typed parenthesis of (x) stays, unlike in the conversion above. Clearing also folds, so
// moins°(3) becomes the leaf -3 again.
TEST(Arbres, marquerDev) {
  verifierConversion({{"a+bc", "plus°(a,multiplier°(b,c))"}, {"-3+(x)", "plus°(-3,parenthese°(x))"}},
                     [](Alo* e) { return MarquerDev(e, true); });
  verifierConversion({{"a+°b¤°c", "plus(a,multiplier(b,c))"}, {"-°3", "-3"}, {"x+_#0_°", "plus(x,OpErr{})"}},
                     [](Alo* e) { return MarquerDev(e, false); });
  Alo* etape = lit("a$etape%b+c");
  // The mark is changed in place under the step, which is returned itself and padded to four
  // arguments.
  EXPECT_EQ(MarquerDev(etape, true), etape);
  EXPECT_EQ(texteArbre(etape), "etape(a,plus°(b,c),\"\",\"\")") << "the step itself is never developed";
}

// Opens sums down to their monomials and leaves these folded, even when they were read developed.
// With three terms the sum stays a sum with moins inside; with two, 3x-2y opens as Dif°. The
// product (a+b)*5 and the power x^y are no monomials, so they are opened as well.
TEST(Arbres, enArbreDeMonomes) {
  verifierConversion(
      {
          {"3x^2-2x+5", "plus°(multiplier{(0)}(3,puissance(x,2)),moins(multiplier{(0)}(2,x)),5)"},
          {"3x-2y", "Dif°(multiplier{(0)}(3,x),multiplier{(0)}(2,y))"},
          {"3¤°x", "multiplier{(0)}(3,x)"},
          {"(a+b)*5", "multiplier°{(1)}(parenthese°{vrai}(plus°(a,b)),5)"},
          {"x^y", "puissance°(x,y)"},
          {"-x", "moins(x)"},
      },
      EnArbreDeMonomes);
}

// One conversion turns each ? into an empty erroneous operator and the other goes back, whether
// that operator is developed or not. An erroneous operator with a text, as in _#0x_, is not empty
// and stays.
TEST(Arbres, videsEtTrous) {
  verifierConversion({{"a+?", "plus(a,OpErr°{})"}, {"3,", "Dec(3,OpErr°{})"}, {"?", "OpErr°{}"}}, TrouEnVide);
  verifierConversion({{"a+_#0_°", "plus(a,?)"}, {"a+_#0_", "plus(a,?)"}, {"a+_#0x_", "="}}, VideEnTrou);
  for (const char* t : {"a+?*?", "(?+b)c"}) {
    SCOPED_TRACE(t);
    // The second reading of the text gives the same shared node, so comparing pointers is enough.
    EXPECT_EQ(VideEnTrou(TrouEnVide(lit(t))), lit(t));
  }
}

} // namespace
