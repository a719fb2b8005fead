// The step node that wraps an expression for display and editing.
#include "arbre_texte.h"
#include "etape.h"
#include "expression.h"
#include "outils_algebre.h"
#include "outils_documents.h"
#include "symboles_feuilles.h"
#include "symboles_predefinis.h"
#include "textes.h"

namespace {

std::string texteArgument(Alo* etape, int i) { return texteArbre(Argument(etape, i)); }

// Keeps the process-wide state of the documents for one test.
struct EtatGarde {
  // The default initializer copies the global state when the guard is built and the destructor
  // writes it back, so a test that leaves early through a failed ASSERT still restores it.
  EtatDocuments avant = etatDocuments;
  ~EtatGarde() { etatDocuments = avant; }
};

TEST(Etape, argumentsParDefautEtDonnes) {
  EtatGarde garde;
  ArgumentsEtape sansRien;
  sansRien.versionFeuille = 3;
  Alo* e = CreerEtape(sansRien);
  EXPECT_EQ(e->Operateur(), op::etape);
  EXPECT_EQ(texteArbre(e), "etape(?,\"\",\"\",\"\",\"usuelle\",\"vrai\")");
  Alo* donnee = CreerEtape({lit("x+1"), C("Développer"), CreerTexteAlg("bien"), C("TpbDevelopper"), C("arbre"),
                            C("faux")});
  EXPECT_EQ(texteArbre(donnee), "etape(plus(x,1),\"Développer\",\"bien\",\"TpbDevelopper\",\"arbre\",\"faux\")");
  // The two sides come from separate calls, yet compare equal as pointers because equal
  // expressions are one shared node. Steps are the exception checked at the end of this test.
  EXPECT_EQ(ExpressionDEtape(donnee), lit("x+1"));
  EXPECT_EQ(TypeDEtape(donnee), sym::TpbDevelopper);
  EXPECT_EQ(TypeDEtape(e), nullptr);
  // step nodes are never shared, even with the same arguments
  EXPECT_NE(CreerEtape({}), CreerEtape({}));
}

TEST(Etape, chaqueEtapeRecoitLeNumeroSuivant) {
  EtatGarde garde;
  // The counter holds the number of the next step: it is handed out first and then advanced, so 41
  // and 42 are used and 43 is left.
  etatDocuments.numeroEtape = 41;
  Alo* a = CreerEtape({});
  Alo* b = CreerEtape({});
  EXPECT_EQ(get_prop(a, sym::numeroEtape), entier(41));
  EXPECT_EQ(get_prop(b, sym::numeroEtape), entier(42));
  EXPECT_EQ(etatDocuments.numeroEtape, 43);
}

TEST(Etape, unArgumentInconnuEstSignaleEtRemplaceParLeTexteVide) {
  struct Cas {
    Alo* ArgumentsEtape::*champ;
    // Position of the field among the arguments of the step node; the expression itself is
    // argument 0.
    int rang;
    const char* message;
  } cas[] = {
      {&ArgumentsEtape::transition, 1, "type d'exercice ou commentaire de transition inconnu"},
      {&ArgumentsEtape::commentaire, 2, "type de commentaire d'etape inconnu"},
      {&ArgumentsEtape::type, 3, "type d'exercice inconnu"},
      {&ArgumentsEtape::representation, 4, "type de representation inconnue"},
      {&ArgumentsEtape::etayage, 5, "type d'etayage inconnu"},
  };
  for (const Cas& c : cas) {
    // A new recorder for each case, so that the count of exactly one dialogue is not disturbed by
    // earlier cases.
    DialoguesEnregistres dialogues;
    ArgumentsEtape a;
    // An algebraic expression is the wrong kind of value for these five fields; the others keep
    // their defaults, so only one complaint can come up.
    a.*c.champ = lit("x+1");
    Alo* e = CreerEtape(a);
    ASSERT_EQ(dialogues.demandes.size(), 1u) << c.message;
    EXPECT_EQ(dialogues.demandes[0].texte, c.message);
    EXPECT_EQ(Argument(e, c.rang), expTexteVide()) << c.message;
  }
}

TEST(Etape, laTransitionVideDesAnciennesFeuillesPrendLeNomDuType) {
  EtatGarde garde;
  for (int version : {0, 2, 3}) {
    Alo* e = CreerEtape({lit("2+3"), nullptr, nullptr, C("TpbCalculer"), nullptr, nullptr, version});
    // Versions 0 and 2 take the text of the type, while version 3 keeps the empty transition.
    std::string attendu = version <= 2 ? "\"" + texteDe("TpbCalculer") + "\"" : "\"\"";
    EXPECT_EQ(texteArgument(e, 1), attendu) << version;
    // A transition that is given wins over the type's name, whatever the version.
    Alo* avecTransition =
        CreerEtape({lit("2+3"), C("Calculer vite"), nullptr, C("TpbCalculer"), nullptr, nullptr, version});
    EXPECT_EQ(texteArgument(avecTransition, 1), "\"Calculer vite\"") << version;
  }
}

} // namespace
