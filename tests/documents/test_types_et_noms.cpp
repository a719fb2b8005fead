// Comparison modes and the names of new sheets.
#include "modes_comparaison.h"
#include "noms_feuilles.h"
#include "outils_documents.h"
#include "symboles_predefinis.h"
#include "textes.h"

namespace {

// Checks two lookups that need no open sheet. Comparison modes are found by symbol in a table of
// six, with null for an unknown symbol. New sheet names are computed from window captions, and
// jamaisEnregistree recognises such a name.
TEST(ModesComparaison, symbolesEtTextes) {
  EXPECT_EQ(modesComparaison().size(), 6u);
  const ModeComparaison* m = modeComparaison(S("=AC01-subst"));
  ASSERT_NE(m, nullptr);
  EXPECT_STREQ(m->cleTexte, "K_Expr_syntaxiquement_proches");
  EXPECT_TRUE(m->substitution);
  EXPECT_FALSE(modeComparaison(sym::idem)->substitution);
  EXPECT_EQ(modeComparaison(S("autre")), nullptr);
}

TEST(NomsFeuilles, leNumeroSuitLePlusGrandDesFenetres) {
  // The highest number plus one is used and gaps are not filled: 1 and 4 give 5. The number is
  // also found inside a longer caption, while a number too large to use is ignored.
  struct Cas {
    std::vector<std::string> legendes;
    const char* nom;
  } cas[] = {
      {{}, "SansNom1.exo"},
      {{"SansNom1.exo"}, "SansNom2.exo"},
      {{"SansNom1.exo", "cours.exo", "SansNom4.exo"}, "SansNom5.exo"},
      {{"SansNomabc.exo", "Editeur - SansNom3.exo"}, "SansNom4.exo"},
      {{"SansNom99999999999.exo"}, "SansNom1.exo"},
  };
  for (const Cas& c : cas) EXPECT_EQ(NomNouvelleFeuille(c.legendes), c.nom);
  EXPECT_TRUE(jamaisEnregistree("SansNom2.exo"));
  EXPECT_FALSE(jamaisEnregistree("cours.exo"));
}

} // namespace
