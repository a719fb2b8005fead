// The problem types, with and without a knowledge base.
#include "outils_regles.h"
#include "reglage_temporaire.h"
#include "symboles_predefinis.h"
#include "types_probleme.h"

namespace {

std::vector<std::string> noms(const std::vector<Alo*>& symboles) {
  std::vector<std::string> r;
  for (Alo* s : symboles) r.push_back(texteAtome(s));
  return r;
}

// The instances of `TypeProbleme` of a test; those of the loaded knowledge
// base (if any) come back afterwards.
struct InstancesDeTest {
  Alo* avant = get_prop(sym::TypeProbleme, sym::instances);
  explicit InstancesDeTest(Alo* instances) { put_prop(sym::TypeProbleme, instances, sym::instances); }
  ~InstancesDeTest() { put_prop(sym::TypeProbleme, avant, sym::instances); }
};

TEST(TypesProbleme, sansBaseDeConnaissancesLesTypesConnus) {
  InstancesDeTest aucune(nullptr);
  EXPECT_EQ(noms(typesProblemeOfferts()),
            (std::vector<std::string>{"TpbCalculer", "TpbDevelopper", "TpbFactoriser", "TpbResoudre", "TpbProuver"}));
  EXPECT_EQ(typesProbleme().size(), 7u);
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
  InstancesDeTest deux(L({b, sym::TpbEnArbre, a, C("pas un symbole")}));
  EXPECT_EQ(noms(typesProblemeOfferts()), (std::vector<std::string>{"TpbEssaiB", "TpbEssaiA"}));
  EXPECT_TRUE(estTypeProbleme(a));
  EXPECT_FALSE(estTypeProbleme(S("TpbEssaiSansClasse")));
  // the known types stand in no more (unless a knowledge base loaded in this
  // run made them instances)
  if (get_prop(sym::TpbCalculer, sym::sorteDe) == nullptr) {
    EXPECT_FALSE(estTypeProbleme(sym::TpbCalculer));
  }
}

} // namespace
