// Copies of a sub-taxonomy under suffixed names.
#include "base.h"
#include "hierarchies.h"
#include "outils_regles.h"
#include "symboles_predefinis.h"
#include "taxinomie.h"

namespace {

// Duplicates a sub-taxonomy under a suffix, then copies properties between the model and its copy
// in both directions. Every test loads the base "hierarchies", changes it through
// dupliquerHierarchie, transfererHierarchie or put_prop, and reads the outcome back from the
// symbols with P, lesInstances and texteTaxinomie. The symbols are shared by all steps of a test,
// so an expectation depends on the calls made before it.
Alo* P(const std::string& objet, const std::string& propriete) { return get_prop(S(objet), S(propriete)); }

TEST(Hierarchies, dupliquerCopieLaSousTaxinomie) {
  ChargementTest t("hierarchies");
  ASSERT_TRUE(t.bilan.reussi()) << t.bilan.erreurs[0];
  Alo* copie = fonctionDe(S("DupliquerHierarchie"))(L({S("Patron"), S("Bis")}));
  EXPECT_EQ(copie, S("PatronBis"));
  EXPECT_EQ(texteTaxinomie(copie), "PatronBis\n  Fils1Bis\n    PetitFilsBis\n  Fils2Bis\n");
  EXPECT_EQ(P("PatronBis", "nom"), S("PatronBis"));
  EXPECT_EQ(P("PatronBis", "sorteDe"), S("connaissanceBis")) << "the parent's name with the extension";
  EXPECT_EQ(P("Fils1Bis", "sorteDe"), S("PatronBis"));
  EXPECT_EQ(P("PetitFilsBis", "Couleur"), S("bleu"));
  EXPECT_EQ(texte(P("PatronBis", "Regles")), "(a (b c))");
  // These are pointers, so the comparison is by identity: the copy's list must be another object
  // even though it prints the same.
  EXPECT_NE(P("PatronBis", "Regles"), P("Patron", "Regles")) << "lists are copied";
  EXPECT_NE(second(P("PatronBis", "Regles")), second(P("Patron", "Regles"))) << "deeply";
  EXPECT_EQ(texte(lesInstances("Patron")), "(Fils1 Fils2)") << "the model is unchanged";
  EXPECT_EQ(messageErreur([] { dupliquerHierarchie(S("Patron"), nullptr); }),
            "CopierHierarchie, extensionNomObjet vaut nil");
}

TEST(Hierarchies, transfererRamenerLesProprietesDUneCopie) {
  ChargementTest t("hierarchies");
  dupliquerHierarchie(S("Patron"), S("Bis"));
  put_prop(S("PetitFilsBis"), S("jaune"), S("Couleur"));
  put_prop(S("Fils2Bis"), L({S("x")}), S("Regles"));
  // The last two arguments are the source and target extensions; nil stands for the model's own
  // names, so this goes from PatronBis back to Patron.
  EXPECT_EQ(fonctionDe(S("TransfererHierarchie"))(L({S("Patron"), S("Bis"), nullptr})), sym::vrai);
  EXPECT_EQ(P("PetitFils", "Couleur"), S("jaune"));
  EXPECT_EQ(texte(P("Fils2", "Regles")), "(x)");
  EXPECT_EQ(P("Fils1", "sorteDe"), S("Patron")) << "names, parents and instances stay";
  EXPECT_EQ(texte(lesInstances("Patron")), "(Fils1 Fils2)");
  transfererHierarchie(S("Patron"), nullptr, S("Ter"));
  EXPECT_EQ(P("PetitFilsTer", "Couleur"), S("jaune")) << "from the model to a new extension";
  // Intrus takes the place of Fils2Bis, so the copy holds an instance with no counterpart in the
  // model.
  put_prop(S("PatronBis"), L({S("Fils1Bis"), S("Intrus")}), sym::instances);
  EXPECT_EQ(messageErreur([] { transfererHierarchie(S("Patron"), S("Bis"), nullptr); }),
            "TransfererHierarchie, l'instance n'est pas dans le patron");
}

TEST(Hierarchies, unCycleDInstancesNeBouclePas) {
  ChargementTest t("hierarchies");
  // Closes the loop Patron, Fils1, PetitFils, Patron; a descent that did not remember visited
  // nodes would never end.
  put_prop(S("PetitFils"), L({S("Patron")}), sym::instances);
  dupliquerHierarchie(S("Patron"), S("Cy"));
  EXPECT_EQ(texte(lesInstances("PetitFilsCy")), "(PatronCy)");
  transfererHierarchie(S("Patron"), nullptr, S("Cy"));
  EXPECT_EQ(texteTaxinomie(S("Patron")), "Patron\n  Fils1\n    PetitFils\n      Patron ...\n  Fils2\n");
}

} // namespace
