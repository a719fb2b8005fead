// MathML content export and import.
#include <string>

#include "documents_xml.h"
#include "erreurs.h"
#include "imprimeur.h"
#include "liste.h"
#include "mathml_contenu.h"
#include "operateurs.h"
#include "outils_algebre.h"

namespace {

// The document as one line, without the declaration and the indentation.
std::string surUneLigne(const std::string& document) {
  std::string r;
  // Skips to just after the XML declaration, or starts at 0 when there is none.
  size_t debut = document.find("?>");
  debut = debut == std::string::npos ? 0 : debut + 2;
  // True from a line's start until its first character that isn't a space. Only the indentation is
  // dropped this way: the space between "math" and "xmlns" stays, and so does a space inside a
  // text.
  bool blanc = true;
  for (size_t i = debut; i < document.size(); ++i) {
    char c = document[i];
    if (c == '\n') blanc = true;
    else if (!(blanc && c == ' ')) {
      blanc = false;
      r += c;
    }
  }
  return r;
}

const std::string entree = "<math xmlns=\"http://www.w3.org/1998/Math/MathML\">";

std::string exporte(Alo* e) { return surUneLigne(ExporterEnMathML(e)); }

// Runs the action and gives back the text of its erreur_gene. The fixed text for "no error" makes
// a missing refusal fail the comparison; an exception of another type isn't caught here and fails
// the test.
std::string messageDe(auto action) {
  try {
    action();
  } catch (const erreur_gene& e) {
    return e.message();
  }
  return "(no error)";
}

// Every operator with an element, built with arguments of its arity, is
// written with its element and read back as the same node.
TEST(MathML, chaqueOperateurAllerEtRetour) {
  Alo *a = V("a"), *b = V("b"), *c = V("c");
  struct Cas {
    Alo* op;
    std::vector<Alo*> arguments;
    const char* element;
  };
  const Cas cas[] = {
      {op::puissance, {a, b}, "power"},      {op::non, {N(op::egal, {a, b})}, "not"},
      {op::et, {a, b, c}, "and"},           {op::moins, {a}, "minus"},
      {op::ou, {a, b, c}, "or"},            {op::multiplier, {a, b, c}, "times"},
      {op::diviser, {a, b}, "divide"},      {op::plus, {a, b, c}, "plus"},
      {op::racine, {a}, "root"},            {op::egal, {a, b}, "eq"},
      {op::superieurOuEgal, {a, b}, "geq"}, {op::different, {a, b}, "neq"},
      {op::inferieurOuEgal, {a, b}, "leq"}, {op::superieur, {a, b}, "gt"},
      {op::inferieur, {a, b}, "lt"},
  };
  for (const Cas& x : cas) {
    // The node is built from the operator itself, not parsed from text, so the test doesn't depend
    // on how the parser would write or group it.
    Alo* e = CreerExpression(x.op, nullptr, versListe(x.arguments));
    std::string document = ExporterEnMathML(e);
    EXPECT_NE(document.find(std::string("<") + x.element + "/>"), std::string::npos) << document;
    // Compares two pointers, not two trees. It holds only if reading gives back the very node that
    // was written, so equal expressions have to be shared; the printed tree is there for the
    // failure message.
    EXPECT_EQ(ImporterMathML(document), e) << x.element << ": " << texteArbre(ImporterMathML(document));
    // The lookups by element and by operator must be inverses of each other for every row.
    EXPECT_EQ(operateurMathML(x.element), x.op);
    EXPECT_EQ(elementMathML(x.op), std::string(x.element));
    // the operator is one of the table's
    EXPECT_NE(std::find(operateursDefinis().begin(), operateursDefinis().end(), x.op), operateursDefinis().end());
  }
}

TEST(MathML, exemplesDExport) {
  // The expected text is a single line, because exporte removes the declaration, the line ends and
  // the indentation. The decimal comma is kept as it is inside cn.
  EXPECT_EQ(exporte(lit("x^2+3")), entree + "<semantics><apply><plus/><apply><power/><ci>x</ci><cn>2</cn></apply>"
                                            "<cn>3</cn></apply></semantics></math>");
  EXPECT_EQ(exporte(lit("a=b")), entree + "<semantics><apply><eq/><ci>a</ci><ci>b</ci></apply></semantics></math>");
  EXPECT_EQ(exporte(lit("-x")), entree + "<semantics><apply><minus/><ci>x</ci></apply></semantics></math>");
  // numbers: a decimal and a natural number carry their text, a negative
  // one is the opposite of its absolute value
  EXPECT_EQ(exporte(lit("2,5+12*x")), entree + "<semantics><apply><plus/><cn>2,5</cn><apply><times/><cn>12</cn>"
                                               "<ci>x</ci></apply></apply></semantics></math>");
  EXPECT_EQ(exporte(lit("x^{-1}")), entree + "<semantics><apply><power/><ci>x</ci><apply><minus/><cn>1</cn>"
                                             "</apply></apply></semantics></math>");
  // parentheses are structure in content markup; they come back on reading
  Alo* carre = lit("(x+1)^2");
  EXPECT_EQ(exporte(carre), entree + "<semantics><apply><power/><apply><plus/><ci>x</ci><cn>1</cn></apply>"
                                     "<cn>2</cn></apply></semantics></math>");
  EXPECT_EQ(ImporterMathML(ExporterEnMathML(carre)), carre);
  // These go both ways without looking at the markup: a decimal with an implied product, an
  // integer too large for 32 bits, a fraction inside a condition joined by "ou", and an opposite
  // in front of a power.
  for (const char* t : {"2,5x-3", "1234567890123x", "{[x+1]/[x-1]}>=0 ou x<>2", "-3x^2"})
    EXPECT_EQ(ImporterMathML(ExporterEnMathML(lit(t))), lit(t)) << t;
}

TEST(MathML, exportRefuse) {
  struct Cas {
    Alo* e;
    const char* message;
  };
  // Three sorts of refusal: an erroneous expression, an operator that has no element even when it
  // lies deep inside a sum, and a variable, number or truth value standing where an operator is
  // needed. In the last sort the message names the part at fault, so "vrai et x=1" reports only
  // "vrai".
  const Cas cas[] = {
      {expErreur(), "expression incorrecte pour export MathML"},
      {lit("a dif b"), "export MathML, opérateur sans élément MathML : Dif"},
      {N(op::multiplierImplicite, {lit("2"), V("x")}), "export MathML, opérateur sans élément MathML : multiplierImplicite"},
      {lit("x+(a dif b)"), "export MathML, opérateur sans élément MathML : Dif"},
      {V("x"), "Erreur expression à convertir en MathMl : x"},
      {lit("3"), "Erreur expression à convertir en MathMl : 3"},
      {lit("vrai et x=1"), "Erreur expression à convertir en MathMl : vrai"},
  };
  for (const Cas& c : cas) EXPECT_EQ(messageDe([&] { ExporterEnMathML(c.e); }), c.message);
  // what is written must read again: the document stays within the depth
  // that reading accepts
  Alo* profonde = V("x");
  // The innermost ci lies under math, semantics and 197 apply elements, which makes 1 + 1 + 197 +
  // 1 = 200 levels. That is the last depth accepted; one more root gives 201 and the export
  // refuses it.
  for (int i = 0; i < 197; ++i) profonde = N(op::racine, {profonde});
  EXPECT_EQ(ImporterMathML(ExporterEnMathML(profonde)), profonde);
  profonde = N(op::racine, {profonde});
  EXPECT_EQ(messageDe([&] { ExporterEnMathML(profonde); }), "MathML, expression trop profonde : plus de 200 niveaux");
}

TEST(MathML, importDesNomsSeulementLus) {
  // xor and quotient are accepted on reading but share a node with or and divide, so writing the
  // result gives those names and not the ones read. The dot of 7.5 is read as a decimal too, and
  // prints as a comma.
  Alo* e = ImporterMathML("<math><semantics><apply><xor/><ci>p</ci><apply><quotient/><cn>7.5</cn><cn>2</cn></apply>"
                          "</apply></semantics></math>");
  EXPECT_EQ(texteArbre(e), "ou(p,diviser(Dec(7,5),2))");
  EXPECT_NE(ExporterEnMathML(e).find("<or/>"), std::string::npos);
  EXPECT_NE(ExporterEnMathML(e).find("<divide/>"), std::string::npos);
}

TEST(MathML, importDesFormesDuDocument) {
  struct Cas {
    const char *document, *arbre;
  };
  // The math and semantics wrappers may be absent and the elements may carry a prefix. Some trees
  // differ in shape from the markup: a minus of two arguments becomes a sum with an opposite,
  // "and" with one argument becomes that argument, and a sum inside a product gets its parentheses
  // back. An mo element gives an error operator that keeps its text, with or without arguments.
  const Cas cas[] = {
      {"<apply><plus/><ci>a</ci><cn>1</cn></apply>", "plus(a,1)"},
      {"<math><apply><plus/><ci>a</ci><cn>1</cn></apply></math>", "plus(a,1)"},
      {"<m:math xmlns:m='http://www.w3.org/1998/Math/MathML'><m:semantics><m:apply><m:eq/><m:ci>a</m:ci>"
       "<m:cn> -2 </m:cn></m:apply></m:semantics></m:math>",
       "egal(a,-2)"},
      // text and comments before the operator are passed over
      {"<apply>\n <!-- somme --> <plus/>\n <ci>a</ci> <ci>b</ci></apply>", "plus(a,b)"},
      {"<apply><minus/><ci>a</ci><ci>b</ci></apply>", "plus(a,moins(b))"},
      {"<apply><mo>#</mo><ci>a</ci><ci>b</ci></apply>", "OpErr{#}(a,b)"},
      {"<apply><mo>#</mo></apply>", "OpErr{#}"},
      {"<apply><and/><ci>p</ci></apply>", "p"},
      {"<apply><times/><ci>x</ci><apply><plus/><ci>y</ci><cn>1</cn></apply></apply>",
       "multiplier(x,parenthese{vrai}(plus(y,1)))"},
  };
  for (const Cas& c : cas) EXPECT_EQ(texteArbre(ImporterMathML(c.document)), c.arbre) << c.document;
}

// Wraps x in the given number of apply elements, each an opposite. For 2 this is an apply with
// minus, holding an apply with minus, holding x. The ci adds one more level below them.
std::string imbrique(int niveaux) {
  std::string d;
  for (int i = 0; i < niveaux; ++i) d += "<apply><minus/>";
  d += "<ci>x</ci>";
  for (int i = 0; i < niveaux; ++i) d += "</apply>";
  return d;
}

TEST(MathML, documentsRefuses) {
  struct Cas {
    std::string document;
    const char* message;
  };
  // The first two cases and the last are stopped while the XML is read, the others once the tree
  // is known. A document needs an apply with an operator, so a lone ci inside semantics is badly
  // formed, not a variable. A cn must hold one number: "1+1" isn't evaluated. The text of a ci
  // goes through a check of its own, which reports the foreign character.
  const Cas cas[] = {
      {"", "lecture XML, Premature end of document. : ligne 1, colonne 0"},
      {"<math><apply><plus/></math>", "lecture XML, Opening and ending tag mismatch. : ligne 1, colonne 27"},
      {"<math/>", "MathML content mal formé"},
      {"<math><semantics><ci>x</ci></semantics></math>", "MathML content mal formé"},
      {"<apply> texte </apply>", "MathML content mal formé"},
      {"<apply><plus/><apply/></apply>", "MathML content mal formé"},
      {"<apply><sin/><ci>x</ci></apply>", "import MathML, élément non reconnu : sin"},
      {"<apply><root/><degree><cn>3</cn></degree><ci>x</ci></apply>", "import MathML, élément non reconnu : degree"},
      {"<apply><plus/><cn>x</cn><cn>1</cn></apply>", "import MathML, cn n'est pas un nombre : x"},
      {"<apply><plus/><cn>3,3,5</cn></apply>", "import MathML, cn n'est pas un nombre : 3,3,5"},
      {"<apply><plus/><cn>1+1</cn></apply>", "import MathML, cn n'est pas un nombre : 1+1"},
      {"<apply><plus/><ci>#</ci></apply>", "caractère étranger \"#\""},
      {imbrique(250), "lecture XML, imbrication trop profonde : plus de 200 niveaux"},
  };
  for (const Cas& c : cas) EXPECT_EQ(messageDe([&] { ImporterMathML(c.document); }), c.message) << c.document;
  // The point is that neither reading throws; being equal, the two results also show again that
  // the same expression is shared.
  EXPECT_EQ(ImporterMathML(imbrique(150)), ImporterMathML(imbrique(150))) << "150 levels are read";
}

// A root without argument used to be built and then crashed the printer
// (when it was shown or named in a message).
TEST(MathML, noeudsDAriteFausseRefusesCarIlsNeSImprimaientPas) {
  struct Cas {
    const char *document, *message;
  };
  // The number of arguments is checked before the node is built. Minus takes one or two, so three
  // are refused; plus takes several but not none.
  const Cas cas[] = {
      {"<apply><root/></apply>", "import MathML, nombre d'arguments incorrect pour root : 0"},
      {"<apply><power/><ci>x</ci></apply>", "import MathML, nombre d'arguments incorrect pour power : 1"},
      {"<apply><eq/><ci>x</ci><ci>y</ci><ci>z</ci></apply>", "import MathML, nombre d'arguments incorrect pour eq : 3"},
      {"<apply><minus/><ci>a</ci><ci>b</ci><ci>c</ci></apply>",
       "import MathML, nombre d'arguments incorrect pour minus : 3"},
      {"<apply><plus/></apply>", "import MathML, nombre d'arguments incorrect pour plus : 0"},
  };
  for (const Cas& c : cas) EXPECT_EQ(messageDe([&] { ImporterMathML(c.document); }), c.message) << c.document;
}

TEST(MathML, documentsGeneriquesEtSortesInconnues) {
  // The Presentation kind is accepted by the constructor but has no document behind it. In both
  // lines the document is used inside the expression that keeps the temporary manager alive.
  EXPECT_EQ(GestionnaireXML("MathML Presentation").document(), nullptr);
  EXPECT_NE(dynamic_cast<TMathMLContentDocument*>(GestionnaireXML("MathML Content").document()), nullptr);
  // The second argument is the path of the model file, and an unreadable one is refused by the
  // constructor itself.
  EXPECT_EQ(messageDe([] { GestionnaireXML("MathML Content", "/nulle/part/empty.xml"); }),
            "GestionnaireXML, modèle illisible : /nulle/part/empty.xml");
  // The base document only throws in parse and create; a kind that can be read or written has to
  // supply its own.
  TGenericXMLDoc generique;
  EXPECT_EQ(messageDe([&] { generique.parse(); }), "Parsing spécifique non implémenté");
  EXPECT_EQ(messageDe([&] { generique.create(V("x")); }), "Création spécifique non implémentée");
}

} // namespace
