// The learner-model levels completed after a project load.
#include "base.h"
#include "outils_regles.h"
#include "symboles_predefinis.h"

namespace {

// Loads a base and checks the mastery, abstraction and cost that its nodes then hold for each
// learner key. The level is a two-step lookup, property then key, which niveau does and prints, so
// a missing value reads "()". The table casNiveaux feeds the first test, and the second covers a
// base that has no levels at all.
std::string niveau(const std::string& noeud, Alo* contexte, const std::string& cle) {
  return texte(get_prop2(S(noeud), contexte, S(cle)));
}

struct CasNiveau {
  const char* noeud;
  const char* cle;
  const char* maitrise;
  const char* abstraction;
  const char* cout;
  const char* raison;
};

// Rows sharing a key are linked: Methode1 has Faible and TresAbstrait under k3, and Savoir and
// connaissance must show the same pair, while the cost Fort stays with the method.
const CasNiveau casNiveaux[] = {
    {"Regle1", "k1", "Moyen", "PeuAbstrait", "Moyen",
     "\"?\" is Moyen; a missing abstraction is PeuAbstrait; a rule costs Moyen"},
    {"Regle1", "k2", "Bien", "PeuAbstrait", "Moyen", "Normal is read as PeuAbstrait"},
    {"Regle1", "k3", "()", "()", "()", "no mastery, no levels"},
    {"Methode1", "k3", "Faible", "TresAbstrait", "Fort", "a method keeps what it gives"},
    {"Methode1", "k1", "()", "()", "()", ""},
    {"Fait", "k1", "()", "()", "()", "an abstraction without mastery is dropped"},
    {"Fait", "k2", "TresBien", "PeuAbstrait", "()", "not a rule: no cost"},
    {"Savoir", "k1", "Moyen", "PeuAbstrait", "()", "from its first leaf"},
    {"Savoir", "k2", "Bien", "PeuAbstrait", "()", "the first leaf's value stays"},
    {"Savoir", "k3", "Faible", "TresAbstrait", "()", "from the method"},
    {"connaissance", "k3", "Faible", "TresAbstrait", "()", "up to the root of the knowledge"},
};

TEST(Niveaux, completesApresLeChargement) {
  ChargementTest t("niveaux");
  ASSERT_TRUE(t.bilan.reussi()) << t.bilan.erreurs[0];
  EXPECT_EQ(texte(etatConnaissances.clesNiveaux), "(k1 k2 k3)");
  EXPECT_EQ(etatConnaissances.cleCourante, S("k1"));
  for (const CasNiveau& c : casNiveaux) {
    // Names the failing row and the rule behind it, since the three checks below share one line
    // each for all rows.
    std::string ou = std::string(c.noeud) + " " + c.cle + ": " + c.raison;
    EXPECT_EQ(niveau(c.noeud, sym::NiveauMaitrise, c.cle), c.maitrise) << ou;
    EXPECT_EQ(niveau(c.noeud, sym::NiveauAbstraction, c.cle), c.abstraction) << ou;
    EXPECT_EQ(niveau(c.noeud, sym::CoutCalcul, c.cle), c.cout) << ou;
  }
  EXPECT_EQ(get_prop(sym::superClasse, sym::NiveauMaitrise), nullptr) << "the meta root is not a knowledge";
  // Stronger than the "()" in the table: the property itself is absent, not just its value for a
  // key.
  EXPECT_EQ(get_prop(S("Savoir"), sym::CoutCalcul), nullptr);
}

TEST(Niveaux, sansNiveauxAucuneCle) {
  ChargementTest t("taxinomie");
  EXPECT_EQ(etatConnaissances.clesNiveaux, nullptr);
  EXPECT_EQ(etatConnaissances.cleCourante, nullptr);
  EXPECT_EQ(get_prop(S("Carre"), sym::NiveauAbstraction), nullptr) << "no empty level object is made";
}

} // namespace
