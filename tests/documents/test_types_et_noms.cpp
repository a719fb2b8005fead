// Problem types (with and without a knowledge base), comparison modes and
// the names of new sheets.
#include "noms_feuilles.h"
#include "outils_documents.h"
#include "symboles_predefinis.h"
#include "textes.h"
#include "types_probleme.h"

namespace {

std::vector<std::string> noms(const std::vector<Alo*>& symboles) {
  std::vector<std::string> r;
  for (Alo* s : symboles) r.push_back(texteAtome(s));
  return r;
}

TEST(TypesProbleme, sansBaseDeConnaissancesLesTypesConnus) {
  EXPECT_EQ(noms(typesProblemeOfferts()),
            (std::vector<std::string>{"TpbCalculer", "TpbDevelopper", "TpbFactoriser", "TpbResoudre", "TpbProuver"}));
  EXPECT_TRUE(estTypeProbleme(sym::TpbEnArbre));
  EXPECT_FALSE(estTypeProbleme(S("TpbAutre")));
  EXPECT_FALSE(estTypeProbleme(C("TpbCalculer")));
}

// A tiny knowledge base: the class and two instances of its own.
TEST(TypesProbleme, lesInstancesDeLaClasse) {
  Alo* a = S("TpbEssaiA");
  Alo* b = S("TpbEssaiB");
  put_prop(a, sym::TypeProbleme, sym::sorteDe);
  put_prop(b, sym::TypeProbleme, sym::sorteDe);
  put_prop(sym::TypeProbleme, L({b, sym::TpbEnArbre, a, C("pas un symbole")}), sym::instances);
  EXPECT_EQ(noms(typesProblemeOfferts()), (std::vector<std::string>{"TpbEssaiB", "TpbEssaiA"}));
  EXPECT_TRUE(estTypeProbleme(a));
  EXPECT_FALSE(estTypeProbleme(sym::TpbCalculer));
  put_prop(sym::TypeProbleme, nullptr, sym::instances);
  EXPECT_EQ(typesProbleme().size(), 7u);
}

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
