// The clipboard form of sheet items.
#include "outils_documents.h"
#include "presse_papiers.h"

namespace {

// Sends sheet items through their clipboard text and back. TexteItemsPressePapiers writes the same
// syntax as files do, ItemsDePressePapiers reads it whatever its line layout, and results are
// compared in written form.
TEST(PressePapiers, lesItemsCopiesSeCollent) {
  Alo* items = valeur("({[Type exercice] [consigne \"Il dit \"\"non\"\"\"] [expression <<x^2-1>>]} "
                      "{[Type Probleme] [titre \"P\"] [Sections ({[Type Section] [texte (\"a\" VLT:CR)]})]})");
  std::string texte = TexteItemsPressePapiers(items);
  EXPECT_EQ(texte, ecritFichier(items));
  EXPECT_EQ(ecritFichier(ItemsDePressePapiers(texte)), texte);
  // the same items copied from a file, over several lines
  EXPECT_EQ(ecritFichier(ItemsDePressePapiers("({[Type exercice]\r\n [consigne \"c\"]}\n\t{[Type Probleme]})")),
            "({[Type exercice] [consigne \"c\"]} {[Type Probleme]})");
}

TEST(PressePapiers, neColleQueDesListesDItems) {
  // Unreadable text, a bare item outside a list and a list that begins with something other than
  // an item all give null.
  for (const char* texte : {"", "abc", "(1 2)", "({[a 1]})", "{[Type exercice]}", "({[Type exercice]", "(\"a",
                            "(TpbCalculer {[Type exercice]})"})
    EXPECT_EQ(ItemsDePressePapiers(texte), nullptr) << texte;
  // Once the first element is an item, later elements of other kinds are dropped.
  EXPECT_EQ(ecritFichier(ItemsDePressePapiers("({[Type exercice]} 5 \"x\" {[a 1]} {[Type Section]})")),
            "({[Type exercice]} {[Type Section]})");
}

} // namespace
