// Mixed text lists and their edit form.
#include "outils_documents.h"
#include "symboles_predefinis.h"
#include "texte_mixte.h"

namespace {

// Checks the conversions of mixed text, a list of strings, expressions and layout symbols.
// EditionVersTexteMixte parses the edit form, where expressions stand in double angle brackets and
// CR LF is a line break, and TexteMixteVersEdition goes the other way but refuses what that form
// cannot express. TexteMixteEnClair accepts more and flattens it for reports. Lists are given and
// compared in the syntax of files.
struct CasEdition {
  const char* edition;
  const char* liste; // as files write it
};

class Edition : public testing::TestWithParam<CasEdition> {};

TEST_P(Edition, versTexteMixte) {
  EXPECT_EQ(ecritFichier(EditionVersTexteMixte(GetParam().edition)), GetParam().liste) << GetParam().edition;
}

// An unclosed bracket stays plain text and outer blanks are trimmed. A lone LF is no line break:
// it stays in the string and the writer escapes it. One expression that does not read empties the
// whole list.
INSTANTIATE_TEST_SUITE_P(
    Cas, Edition,
    testing::Values(CasEdition{"a<<x+1>>b\r\nc", "(\"a\" <<x+1>> \"b\" VLT:CR \"c\")"},
                    CasEdition{"a<<x+1", "(\"a<<x+1\")"}, CasEdition{"  a b \r\n", "(\"a b\")"},
                    CasEdition{"", "()"}, CasEdition{"a\r\n\r\nb", "(\"a\" VLT:CR VLT:CR \"b\")"},
                    CasEdition{"<<x>><<y>>", "(<<x>> <<y>>)"},
                    CasEdition{"a\r\nb<<x^2>>c", "(\"a\" VLT:CR \"b\" <<x{@^[2]}>> \"c\")"},
                    CasEdition{"x>>a<<y>>", "(\"x>>a\" <<y>>)"}, CasEdition{"a\nb", "(\"§~a%0Ab\")"},
                    CasEdition{"vlt:img ..\\images\\un%20plan.jpg suite",
                               "(\"vlt:img ..\\images\\un%20plan.jpg suite\")"},
                    // a line break inside the brackets belongs to the expression, which does not read
                    CasEdition{"a<<x\r\n+1>>", "()"}, CasEdition{"a<<x$y>>b", "()"}),
    [](const testing::TestParamInfo<CasEdition>& i) { return nomDeCas(i.param.edition, i.index); });

TEST(Edition, depuisUnTexteMixte) {
  // A break written as a string counts like the symbol, in either case, and an integer is
  // bracketed as an expression.
  struct Cas {
    const char* liste;
    const char* edition;
  } cas[] = {
      {"(\"a\" <<x+1>> \"b\" VLT:CR \"c\")", "a<<x+1>>b\r\nc"},
      {"\"une chaîne seule\"", "une chaîne seule"},
      {"(\"a\" \"VLT:cr\" \"b\")", "a\r\nb"},
      {"()", ""},
      {"(<<x^2>> 8)", "<<x{@^[2]}>><<8>>"},
  };
  for (const Cas& c : cas) EXPECT_EQ(TexteMixteVersEdition(valeur(c.liste)), c.edition) << c.liste;
  // Style symbols, nested lists, decimals and objects have no edit form, so they raise an error
  // rather than being lost.
  for (const char* refuse : {"(VLT:fsBold \"a\")", "(\"a\" (\"b\"))", "(\"a\" 2.5)", "({[a 1]})"})
    EXPECT_EQ(messageErreur([&] { TexteMixteVersEdition(valeur(refuse)); }), "TransformeTexte, cas non traité")
        << refuse;
}

TEST(Edition, allerEtRetour) {
  // The round trip is exact here because the texts have no outer blanks and their expressions
  // read.
  for (const char* e : {"a<<x+1>>b\r\nc", "Soit <<f(x)=2x+1>>.\r\nCalculer <<f(3)>>", "sans expression"})
    EXPECT_EQ(TexteMixteVersEdition(EditionVersTexteMixte(e)), e);
}

TEST(TexteEnClair, pourLesRapports) {
  // Pieces are joined by one space, unless the text already ends with a space or a break. Breaks
  // become a lone CR, styles vanish and nested lists are flattened.
  struct Cas {
    const char* liste;
    const char* texte;
  } cas[] = {
      {"(VLT:Head \"Titre\" VLT:CR VLT:clRed \"erreur> \" <<x+1>> VLT:CR \"fin\")", "Titre\rerreur> <<x+1>>\rfin"},
      {"(\"a\" \"b\" VLT:fsBold \"c \" VLT:fsNormal \"d\")", "a b c d"},
      {"(\"a\" (\"b\" (<<x^2>>)) VLT:SP \"c\")", "a b <<x^2>> c"},
      {"(\"vue :\" VLT:IMG \"..\\plan.jpg\" NouvelleSection \"suite\")", "vue : vlt:img ..\\plan.jpg suite"},
      {"(\"nombre\" 2.5 TpbCalculer)", "nombre 2.500000000 Calculer"},
      {"\"seul\"", "seul"},
  };
  for (const Cas& c : cas) EXPECT_EQ(TexteMixteEnClair(valeur(c.liste)), c.texte) << c.liste;
}

} // namespace
