// The installation's default project and what start-up leaves ready.
#include "base.h"
#include "outils_regles.h"
#include "sortes_documents.h"
#include "symboles_predefinis.h"
#include "taxinomie.h"
#include "types_probleme.h"
#include "textes.h"

namespace {

// Loads the project that the installation opens by default and checks what the rest of the program
// finds ready: the problem types, the learner keys with their levels, and the document extensions
// and names. The tests that need the knowledge base put the result of the load in the bilan of a
// ChargementTest; the last one reads sortesDocuments without loading anything itself.
TEST(ProjetParDefaut, lesTypesDeProblemes) {
  ChargementTest t;
  t.bilan = chargerProjetParDefaut();
  ASSERT_TRUE(t.bilan.reussi()) << t.bilan.erreurs[0];
  EXPECT_EQ(texte(get_prop(sym::TypeProbleme, sym::instances)),
            "(TpbCalculer TpbDevelopper TpbFactoriser TpbResoudre TpbProuver TpbEnArbre TpbEnUsuelle)");
  // TpbEnArbre and TpbEnUsuelle are valid types but are not offered; the order counts, as vectors
  // compare element by element.
  std::vector<Alo*> offerts{sym::TpbCalculer, sym::TpbDevelopper, sym::TpbFactoriser, sym::TpbResoudre,
                            sym::TpbProuver};
  EXPECT_EQ(typesProblemeOfferts(), offerts);
  for (Alo* type : versVecteur(get_prop(sym::TypeProbleme, sym::instances))) {
    EXPECT_TRUE(estTypeProbleme(type)) << texte(type);
    EXPECT_FALSE(texteDirect(type).empty()) << texte(type) << " has a name in the texts";
  }
  // The class is not one of its own instances.
  EXPECT_FALSE(estTypeProbleme(sym::TypeProbleme));
  EXPECT_FALSE(estTypeProbleme(S("CalculNumerique")));
}

TEST(ProjetParDefaut, lesNiveauxDuModeleDeLEleve) {
  ChargementTest t;
  t.bilan = chargerProjetParDefaut();
  EXPECT_EQ(texte(etatConnaissances.clesNiveaux), "(ECR2eFr ECRfin3e ECRfin4e)");
  EXPECT_EQ(etatConnaissances.cleCourante, S("ECR2eFr"));
  // Calcul is a class, so a value here can only have come up from below.
  EXPECT_NE(get_prop2(S("Calcul"), sym::NiveauMaitrise, S("ECRfin3e")), nullptr)
      << "a class takes the levels of its leaves";
}

TEST(ProjetParDefaut, lesSortesDeDocuments) {
  EXPECT_EQ(sortesDocuments.extensionExo, ".exo");
  EXPECT_EQ(sortesDocuments.extensionTav, ".tav");
  EXPECT_EQ(sortesDocuments.sansNom, texteDe("SansNom"));
  EXPECT_EQ(sortesDocuments.feuilleSce, texteDe("FeuilleSce"));
}

} // namespace
