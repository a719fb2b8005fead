// The rows of the problem list: their texts, their numbers, the CSV export.
#include "encodage.h"
#include "lignes_feuille.h"
#include "outils_documents.h"
#include "textes.h"

namespace {

struct CasLigne {
  const char* nom;
  const char* element;
  SorteLigne sorte;
  const char* titre;
  const char* expression;
};

class Ligne : public testing::TestWithParam<CasLigne> {};

TEST_P(Ligne, textesDesColonnes) {
  LigneGrille l;
  l.element = valeur(GetParam().element);
  // The kind is given by the case, not deduced from the element: RemplirLigne formats the element
  // according to the kind already stored in the row.
  l.sorte = GetParam().sorte;
  RemplirLigne(l);
  EXPECT_EQ(l.titre, GetParam().titre);
  EXPECT_EQ(l.expression, GetParam().expression);
}

// An exercise without a consigne takes the name of its problem type, and a single blank if it has
// neither. A section joins title and text with " : ", or shows whichever one it has. Its
// expression starts with two blanks and prefers ExprEleve to ExprProf: with x and y given, "  x"
// is shown.
INSTANTIATE_TEST_SUITE_P(
    Cas, Ligne,
    testing::Values(
        CasLigne{"exercice", "{[Type exercice] [consigne \"Calculer\"] [expression <<x^2+1>>]}", SorteLigne::exercice,
                 "Calculer", "x^2+1"},
        CasLigne{"exerciceSansConsigne", "{[Type exercice] [TypeProbleme TpbFactoriser] [expression <<2/3>>]}",
                 SorteLigne::exercice, "Factoriser", "2/3"},
        CasLigne{"exerciceSansRien", "{[Type exercice]}", SorteLigne::exercice, " ", ""},
        CasLigne{"probleme", "{[Type Probleme] [titre \"Le jardin\"]}", SorteLigne::probleme, "Le jardin", " "},
        CasLigne{"sectionTitreEtTexte",
                 "{[Type Section] [TitreSection \"A\"] [texte (\"x\" VLT:CR \"y\")] [ExprProf <<y+1>>]}",
                 SorteLigne::section, "A : x  y", "  y+1"},
        CasLigne{"sectionTexteSeul", "{[Type Section] [texte (\"soit \" <<x^2>>)] [ExprEleve <<x>>] [ExprProf <<y>>]}",
                 SorteLigne::section, "soit <<x{@^[2]}>>", "  x"},
        CasLigne{"sectionTitreSeul", "{[Type Section] [TitreSection \"2.\"]}", SorteLigne::section, "2.", "  "},
        CasLigne{"sectionTexteChaine", "{[Type Section] [texte \"une chaîne\"] [ExprProf <<1>>]}",
                 SorteLigne::section, "une chaîne", "  1"},
        CasLigne{"sectionMiseEnForme", "{[Type Section] [TitreSection \"1.\"] [texte (VLT:fsBold \"gras\" VLT:CR \"b\")]}",
                 SorteLigne::section, "1. : gras b", "  "},
        CasLigne{"vide", "()", SorteLigne::vide, "", ""}),
    [](const testing::TestParamInfo<CasLigne>& i) { return std::string(i.param.nom); });

TEST(Lignes, lesTextesNeDependentPasDeLEcritureEnCours) {
  LigneGrille l;
  l.element = valeur("{[Type exercice] [expression <<x^2>>]}");
  l.sorte = SorteLigne::exercice;
  // This object lives to the end of the test, so RemplirLigne runs under it. The column must still
  // show x^2, not the file form x{@^[2]}.
  EnEcriture ecriture;
  RemplirLigne(l);
  EXPECT_EQ(l.expression, "x^2");
}

LigneGrille ligneDe(SorteLigne sorte) {
  LigneGrille l;
  l.sorte = sorte;
  return l;
}

TEST(Lignes, numerosDesItemsEtDesSections) {
  using S = SorteLigne;
  std::vector<LigneGrille> lignes;
  // Sections take the number of the problem above and a counter that restarts with each problem,
  // hence 2.1, 2.2, then 4.1. They do not advance the item counter, while the empty row does and
  // gets 5.
  for (S s : {S::exercice, S::probleme, S::section, S::section, S::exercice, S::probleme, S::section, S::vide})
    lignes.push_back(ligneDe(s));
  RenumeroterLignes(lignes);
  std::vector<std::string> numeros;
  for (const LigneGrille& l : lignes) numeros.push_back(l.numero);
  EXPECT_EQ(numeros, (std::vector<std::string>{"1", "2", "2.1", "2.2", "3", "4", "4.1", "5"}));
  // A section whose item above is an exercise has no problem to be numbered under, so its number
  // stays empty.
  std::vector<LigneGrille> orpheline{ligneDe(S::exercice), ligneDe(S::section)};
  RenumeroterLignes(orpheline);
  EXPECT_EQ(orpheline[1].numero, "");
}

const char* feuille = "{[Type ListeExercices] [Exercices ({[Type exercice] [consigne \"Développer\"] "
                      "[expression <<(x+1)^2>>]} {[Type Probleme] [titre \"P\"] [Sections ({[Type Section] "
                      "[TitreSection \"1.\"] [ExprProf <<x=2>>]} {[Type Section] [texte \"b\"]})]})]}";

TEST(Lignes, dUneFeuilleEtSonExportCsv) {
  std::vector<LigneGrille> lignes = LignesDeFeuille(valeur(feuille));
  // Two items give four rows, since each section of the problem has its own row after it.
  ASSERT_EQ(lignes.size(), 4u);
  EXPECT_EQ(lignes[2].numero, "2.1");
  // Each row is title and expression, both followed by a semicolon, and ends with CRLF; the number
  // is not exported. The blanks of the problem and section columns are kept.
  EXPECT_EQ(TexteCSV(lignes), "Développer;(x+1)^2;\r\n"
                              "P; ;\r\n"
                              "1.;  x=2;\r\n"
                              "b;  ;\r\n");
  EXPECT_EQ(TexteCSV(LignesDeFeuille(valeur("{[Type ListeExercices]}"))), "");
}

TEST_F(AvecDossierTemporaire, exportCsvEnWindows1252) {
  std::string c = chemin("f.csv");
  ASSERT_TRUE(ExporterCSV(LignesDeFeuille(valeur(feuille)), c));
  // In Windows-1252 the first row is 21 bytes: 10 for the title, 7 for the expression, 2
  // semicolons and CRLF. In UTF-8 the é would take one more.
  EXPECT_EQ(contenuDe(c).substr(0, 21), "D\xE9velopper;(x+1)^2;\r\n");
  // The folder does not exist, so the file cannot be created and the export reports failure.
  EXPECT_FALSE(ExporterCSV({}, chemin("absent/f.csv")));
}

} // namespace
