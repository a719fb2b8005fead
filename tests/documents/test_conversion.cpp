// The conversion of first-version sheets.
#include "conversion_v1.h"
#include "feuille.h"
#include "fichier_feuille.h"
#include "outils_documents.h"
#include "symboles_feuilles.h"

namespace {

// One item before and after the conversion, as files write them.
struct CasItem {
  // Becomes the end of the test's name, so it must be unique in the list and hold only letters,
  // digits and underscores.
  const char* nom;
  // A single item without the sheet around it or a header line.
  const char* avant;
  // Compared as exact text, so the order of the properties counts as much as their values.
  const char* apres;
};

class ConversionItem : public testing::TestWithParam<CasItem> {};

TEST_P(ConversionItem, donneLaFormeActuelle) {
  // The conversion takes a list of items, hence the list of one; its result is read back from that
  // same list, not from a return value.
  Alo* items = liste1(valeur(GetParam().avant));
  ASSERT_TRUE(ConvertirFeuilleV1(items));
  EXPECT_EQ(ecritFichier(tete(items)), GetParam().apres);
}

// In a Modelisation, consigne1 joins the text after two VLT:CR, expression becomes ExprProf and an
// unknown property such as autre is dropped. A consigne2 makes a second section, which takes over
// TypeProbleme, but only if there is one: without it a single section results. In a Probleme,
// ExprReponse normally becomes ExprProf; with RecopieReponsePrecedente it becomes ExprEleve and
// the old ExprProf goes. ExprBrouillon also becomes ExprEleve. TitreReponse turns into PreInvite
// when no expression comes with it, and an existing TitreSection wins over titre.
INSTANTIATE_TEST_SUITE_P(
    Cas, ConversionItem,
    testing::Values(
        CasItem{"exerciceFormel", "{[Type ExerciceFormel] [consigne \"c\"] [expression <<x+1>>]}",
                "{[Type exercice] [consigne \"c\"] [expression <<x+1>>]}"},
        CasItem{"modelisation",
                "{[Type Modelisation] [titre \"T\"] [MotsCles \"m\"] [texte (\"a\" <<x>>)] [consigne1 \"b\"] "
                "[expression <<2x>>] [comparaison Equiv] [autre 1]}",
                "{[Type Probleme] [titre \"T\"] [MotsCles \"m\"] [Sections ({[Type Section] [TitreSection \"1.\"] "
                "[texte (\"a\" <<x>> VLT:CR VLT:CR \"b\")] [ExprProf <<2x>>] [comparaison Equiv]})]}"},
        CasItem{"modelisationDeuxSections",
                "{[Type Modelisation] [texte \"a\"] [expression <<y>>] [consigne2 (\"c\" <<y>>)] [TypeProbleme "
                "TpbDevelopper]}",
                "{[Type Probleme] [Sections ({[Type Section] [TitreSection \"1.\"] [texte (\"a\")] [ExprProf <<y>>]} "
                "{[Type Section] [TitreSection \"2.\"] [texte (\"c\" <<y>>)] [RecopieReponsePrecedente oui] "
                "[TypeProbleme TpbDevelopper]})]}"},
        CasItem{"modelisationSansType", "{[Type Modelisation] [consigne1 \"b\"] [consigne2 \"c\"]}",
                "{[Type Probleme] [Sections ({[Type Section] [TitreSection \"1.\"] [texte (\"b\")]})]}"},
        CasItem{"problemeTitreEtReponse",
                "{[Type Probleme] [titre \"P\"] [Exercices ({[Type Section] [titre \"1.\"] [ExprReponse <<x>>]})]}",
                "{[Type Probleme] [titre \"P\"] [Sections ({[Type Section] [TitreSection \"1.\"] [ExprProf <<x>>]})]}"},
        CasItem{"problemeTitreSectionGarde",
                "{[Type Probleme] [Exercices ({[TitreSection \"A\"] [titre \"B\"]})]}",
                "{[Type Probleme] [Sections ({[TitreSection \"A\"]})]}"},
        CasItem{"problemeRecopie",
                "{[Type Probleme] [Exercices ({[RecopieReponsePrecedente oui] [ExprReponse <<x>>] [ExprProf <<y>>] "
                "[ConsigneBrouillon \"c\"]})]}",
                "{[Type Probleme] [Sections ({[RecopieReponsePrecedente oui] [ExprEleve <<x>>] [consigne \"c\"]})]}"},
        CasItem{"problemeBrouillon",
                "{[Type Probleme] [Exercices ({[ExprBrouillon <<z>>] [ConsigneBrouillon \"c\"] [visible vrai] "
                "[TitreReponse (\"t\")] [ExprReponse <<w>>]})]}",
                "{[Type Probleme] [Sections ({[TitreReponse (\"t\")] [ExprProf <<w>>] [ExprEleve <<z>>] "
                "[consigne \"c\"]})]}"},
        CasItem{"problemeTitreReponse",
                "{[Type Probleme] [Exercices ({[TitreReponse (\"Réponse : \")] [ConsigneBrouillon \"c\"]})]}",
                "{[Type Probleme] [Sections ({[PreInvite (\"Réponse : \")]})]}"},
        // items already in the present form lose nothing they hold
        CasItem{"problemeActuel",
                "{[Type Probleme] [Sections ({[Type Section] [TitreSection \"1.\"] [ExprProf <<x>>]})]}",
                "{[Type Probleme] [Sections ({[Type Section] [TitreSection \"1.\"] [ExprProf <<x>>]})]}"}),
    [](const testing::TestParamInfo<CasItem>& i) { return std::string(i.param.nom); });

TEST(Conversion, sArreteAuPremierElementQuiNEstPasUnObjet) {
  Alo* items = valeur("({[Type ExerciceFormel]} \"x\" {[Type ExerciceFormel]})");
  // The string in the middle ends the work: the item before it stays converted, the one after it
  // keeps its old type. Nothing is rolled back, so a false result leaves a half-converted list.
  EXPECT_FALSE(ConvertirFeuilleV1(items));
  EXPECT_EQ(ecritFichier(items), "({[Type exercice]} \"x\" {[Type ExerciceFormel]})");
  // Null is the empty list, which has nothing to convert and counts as success.
  EXPECT_TRUE(ConvertirFeuilleV1(nullptr));
}

class ConversionFichier : public AvecDossierTemporaire {
protected:
  // Each call writes the same f.exo again, so only the returned sheet tells one opening from the
  // next.
  FeuilleOuverte ouvrir(const std::string& entete, const std::string& corps) {
    return OuvrirFeuille(ecrire("f.exo", entete + "\r\n" + corps + "\r\n"));
  }
};

TEST_F(ConversionFichier, selonLaVersionDeLEntete) {
  // The inner Exercices is the old name of a problem's sections, so it shows whether the
  // conversion ran.
  const std::string corps = "{[Type ListeExercices] [ModeExecution exercice] [Exercices ({[Type Probleme] "
                            "[Exercices ({[titre \"1.\"]})]})]}";
  // Version 1, a version that is no number and a header with no version at all are all taken as
  // first-version sheets.
  for (const char* entete : {";ListeExercices;1;Probleme;", ";ListeExercices;x;", ";ListeExercices;"}) {
    FeuilleOuverte o = ouvrir(entete, corps);
    ASSERT_NE(o.feuille, nullptr) << o.message;
    EXPECT_TRUE(o.lecture.convertie);
    // Besides the items, the sheet itself gains SModeExecution, added at its end because
    // ModeExecution is exercice.
    EXPECT_EQ(ecritFichier(o.feuille), "{[Type ListeExercices] [ModeExecution exercice] [Exercices ({[Type Probleme] "
                                       "[Sections ({[TitreSection \"1.\"]})]})] [SModeExecution Entrainement]}")
        << entete;
  }
  // The space before the 2 must not make the number unreadable, or the sheet would be converted.
  FeuilleOuverte v2 = ouvrir(";ListeExercices; 2;Probleme;", corps);
  ASSERT_NE(v2.feuille, nullptr) << v2.message;
  EXPECT_FALSE(v2.lecture.convertie);
  // The body still uses the old names and comes back unchanged: the header's version decides, not
  // the content.
  EXPECT_EQ(ecritFichier(v2.feuille), corps);
}

TEST_F(ConversionFichier, leModeExecutionNEstCompleteQuePourExercice) {
  // The header says exercice and the body says test, so this also shows that the property in the
  // body is what counts.
  FeuilleOuverte o = ouvrir(";ListeExercices;1;exercice;", "{[Type ListeExercices] [ModeExecution test]}");
  ASSERT_NE(o.feuille, nullptr) << o.message;
  EXPECT_EQ(get_prop(o.feuille, doc::SModeExecution), nullptr);
}

TEST_F(ConversionFichier, unFichierConvertiSEcritEnVersionActuelle) {
  // The body has no ModeExecution, so no SModeExecution is expected in the file written below.
  FeuilleOuverte o = ouvrir(";ListeExercices;1;Mixte;",
                            "{[Type ListeExercices] [Exercices ({[Type ExerciceFormel] [expression <<1/2>>]} "
                            "{[Type Modelisation] [titre \"M\"] [consigne1 \"Exprimer\"]})]}");
  ASSERT_NE(o.feuille, nullptr) << o.message;
  std::string c = chemin("converti.exo");
  ASSERT_TRUE(EnregistrerFeuille(o.feuille, c));
  // The header goes from version 1 to 3 and keeps its Mixte. The fraction 1/2 is written in its
  // structured form, a short object stays on one line and a longer one puts each property on its
  // own line, aligned under the first.
  EXPECT_EQ(contenuDe(c), ";ListeExercices;3;Mixte;\r\n"
                          "{[Type ListeExercices]\r\n"
                          " [Exercices ({[Type exercice] [expression <<{[1]/[2]}>>]}\r\n"
                          "             {[Type Probleme]\r\n"
                          "              [titre \"M\"]\r\n"
                          "              [Sections ({[Type Section] [TitreSection \"1.\"] [texte (\"Exprimer\")]})]})]}\r\n");
}

} // namespace
