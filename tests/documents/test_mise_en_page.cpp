// The line layout of sheet files.
#include <algorithm>

#include "mise_en_page.h"
#include "outils_documents.h"

namespace {

// Each line is closed by a line feed, the last one too, so an empty first line appears as a
// leading "\n" in the expected texts.
std::string joindre(const std::vector<std::string>& lignes) {
  std::string r;
  for (const std::string& l : lignes) r += l + "\n";
  return r;
}

std::string mis(const std::string& texte) { return joindre(MettreEnPage(valeur(texte))); }

// Every symbol is five characters wide plus a blank, so the places where lines break can be worked
// out by hand.
std::string symboles(int n) {
  std::string r;
  for (int i = 0; i < n; ++i) r += " sy" + std::to_string(100 + i);
  return r;
}

TEST(MiseEnPage, ceQuiTientSurUneLigneSuitUneLigneVide) {
  EXPECT_EQ(mis("{[Type ListeExercices] [Auteur \"A\"]}"), "\n{[Type ListeExercices] [Auteur \"A\"]}\n");
  EXPECT_EQ(mis("()"), "\n()\n");
}

TEST(MiseEnPage, lesProprietesVidesNeSontPasEcrites) {
  Alo* f = valeur("{[Type ListeExercices] [Auteur \"\"] [Exercices ({[Type exercice] [consigne \"\"] "
                  "[texte (\"\" \"a\")] [titre ()]})]}");
  // A null value cannot be written in the object syntax, so it is set directly. It is dropped like
  // "" and (), along with its property name; the empty string inside the texte list stays, because
  // there it is an element and not a property.
  put_prop(f, nullptr, S("Email"));
  EXPECT_EQ(joindre(MettreEnPage(f)),
            "\n{[Type ListeExercices] [Exercices ({[Type exercice] [texte (\"\" \"a\")]})]}\n");
}

// Down to depth 3 every element of a list or object starts its own line;
// deeper ones share lines of at most 100 characters.
TEST(MiseEnPage, unElementParLigneJusquALaProfondeurTrois) {
  // Wrapped in three lists, this one has its elements at depth 3 and gives 30 lines; one more
  // level makes them share lines. The first shared line is exactly full: 5 parentheses, 16 symbols
  // of 5 characters and 15 blanks make 100.
  std::string l = "(" + symboles(30) + ")";
  std::vector<std::string> profondeur3 = MettreEnPage(valeur("(((" + l + ")))"));
  std::vector<std::string> profondeur4 = MettreEnPage(valeur("((((" + l + "))))"));
  EXPECT_EQ(profondeur3.size(), 30u);
  EXPECT_EQ(profondeur3[0], "((((sy100");
  EXPECT_EQ(profondeur3[1], "    sy101");
  EXPECT_EQ(profondeur3[29], "    sy129))))");
  EXPECT_EQ(profondeur4, (std::vector<std::string>{
                             "(((((sy100 sy101 sy102 sy103 sy104 sy105 sy106 sy107 sy108 sy109 sy110 sy111 sy112 "
                             "sy113 sy114 sy115",
                             "     sy116 sy117 sy118 sy119 sy120 sy121 sy122 sy123 sy124 sy125 sy126 sy127 sy128 "
                             "sy129)))))"}));
  for (const std::string& ligne : profondeur4) EXPECT_LE(ligne.size(), largeurPage);
}

TEST(MiseEnPage, uneFeuilleParProprietesEtElements) {
  std::string f = "{[Type ListeExercices] [Auteur \"Un auteur dont le nom est assez long pour ne pas tenir\"] "
                  "[Exercices ({[Type exercice] [consigne \"Calculer\"] [expression <<1+2>>]} "
                  "{[Type Probleme] [titre \"Un problème\"] [Sections ({[Type Section] [TitreSection \"1.\"] "
                  "[texte (\"Un texte\" <<x+1>> VLT:CR \"et une suite de mots qui ne tient pas sur la ligne\")] "
                  "[ExprProf <<x+1>>] [comparaison Equiv]})]})]}";
  // The sheet is too wide for one line, so there is no blank line first. The short exercise stays
  // whole, the problem is split by property, and each continuation is aligned under the first
  // element of its own list or object.
  EXPECT_EQ(mis(f), "{[Type ListeExercices]\n"
                    " [Auteur \"Un auteur dont le nom est assez long pour ne pas tenir\"]\n"
                    " [Exercices ({[Type exercice] [consigne \"Calculer\"] [expression <<1+2>>]}\n"
                    "             {[Type Probleme]\n"
                    "              [titre \"Un problème\"]\n"
                    "              [Sections ({[Type Section] [TitreSection \"1.\"] [texte (\"Un texte\" <<x+1>> VLT:CR\n"
                    "                                                  \"et une suite de mots qui ne tient pas sur la ligne\")]\n"
                    "                          [ExprProf <<x+1>>] [comparaison Equiv]})]})]}\n");
}

TEST(MiseEnPage, unAtomeTropLongEstSeulSurSaLigneEtJamaisCoupe) {
  std::string longue(200, 'a');
  std::vector<std::string> lignes = MettreEnPage(valeur("(((((x \"" + longue + "\" y)))))"));
  // The string alone exceeds the page width, so it takes a line to itself, and x and y are pushed
  // to the lines around it.
  ASSERT_EQ(lignes.size(), 3u);
  EXPECT_EQ(lignes[0], "(((((x");
  EXPECT_EQ(lignes[1], "     \"" + longue + "\"");
  EXPECT_EQ(lignes[2], "     y)))))");
}

TEST(MiseEnPage, unAtomeSuitToujoursSaParenthese) {
  std::string longue(120, 'b');
  std::vector<std::string> lignes = MettreEnPage(valeur("(((((\"" + longue + "\" y)))))"));
  // No break is allowed between a parenthesis and the atom after it, even though this line reaches
  // 127 characters.
  EXPECT_EQ(lignes[0], "(((((\"" + longue + "\"");
}

// A string holding line breaks was written raw and could not be read back
// (its control characters then became blanks, and the breaks were lost).
TEST(MiseEnPage, uneChaineAvecSautsDeLigneSeRelitPareille) {
  // Carriage return, line feed and tab are written as %0D, %0A and %09 in a string beginning with
  // §~, which keeps the atom on one line of the file.
  Alo* l = liste2(C("a\r\nb\tc"), S("x"));
  std::vector<std::string> lignes = MettreEnPage(l);
  EXPECT_EQ(lignes, (std::vector<std::string>{"", "(\"§~a%0D%0Ab%09c\" x)"}));
  EXPECT_TRUE(egal(valeur(lignes[1]), l));
}

} // namespace
