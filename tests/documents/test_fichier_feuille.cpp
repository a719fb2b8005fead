// The header line, opening sheets (and every way a file can fail to be one)
// and round trips of the sample sheets of the installation.
#include "encodage.h"
#include "feuille.h"
#include "fichier_feuille.h"
#include "installation.h"
#include "lignes_feuille.h"
#include "outils_documents.h"
#include "symboles_feuilles.h"
#include "textes.h"

namespace {

// One first line and the three parts expected from it; a part that is missing is expected as "" or
// 0.
struct CasEntete {
  const char* premiereLigne;
  const char* sorte; // "" for absent
  int version;
  const char* contenu;
};

class Entete : public AvecDossierTemporaire, public testing::WithParamInterface<CasEntete> {};

TEST_P(Entete, partiesDeLaPremiereLigne) {
  const CasEntete& c = GetParam();
  // A valid body follows each first line, so the cases differ by the header alone. When the first
  // line is itself an object or empty, nothing from the second line may be taken for a header.
  std::string f = ecrire("f.exo", std::string(c.premiereLigne) + "\r\n{[Type ListeExercices]}\r\n");
  EnteteFeuille e = LireEnteteFeuille(f);
  EXPECT_EQ(texteAtome(e.sorte), c.sorte);
  EXPECT_EQ(e.version, c.version);
  EXPECT_EQ(texteAtome(e.contenu), c.contenu);
}

// The version is read as a leading integer: " 2" gives 2, "12abc" gives 12 and "x" gives 0. A
// number too large for an int stops at 2147483647 instead of wrapping. Blanks before the first
// semicolon are skipped, an empty field leaves its part absent without shifting the next ones, and
// a line that does not start with a semicolon gives no part at all.
INSTANTIATE_TEST_SUITE_P(
    Cas, Entete,
    testing::Values(CasEntete{";ListeExercices;3;Mixte;", "ListeExercices", 3, "Mixte"},
                    CasEntete{";ListeExercices; 2;Probleme;", "ListeExercices", 2, "Probleme"},
                    CasEntete{";ListeExercices;x;", "ListeExercices", 0, ""},
                    CasEntete{";ListeExercices;12abc;exercice", "ListeExercices", 12, "exercice"},
                    CasEntete{";ListeExercices", "ListeExercices", 0, ""},
                    CasEntete{"  ;Scenario;3;Mixte;", "Scenario", 3, "Mixte"},
                    CasEntete{";;3;Mixte;", "", 3, "Mixte"},
                    CasEntete{";ListeExercices;99999999999;", "ListeExercices", 2147483647, ""},
                    CasEntete{"{[Type ListeExercices]}", "", 0, ""}, CasEntete{"", "", 0, ""}),
    [](const testing::TestParamInfo<CasEntete>& i) { return nomDeCas(i.param.premiereLigne, i.index); });

TEST_F(AvecDossierTemporaire, enteteDUnFichierAbsentOuVide) {
  // A missing file and an empty one give the same result, a null kind, so the caller cannot tell
  // them apart from the header alone.
  EXPECT_EQ(LireEnteteFeuille(chemin("absent.exo")).sorte, nullptr);
  EXPECT_EQ(LireEnteteFeuille(ecrire("vide.exo", "")).sorte, nullptr);
  // a byte order mark left by an editor does not hide the header
  EXPECT_EQ(LireEnteteFeuille(ecrire("bom.exo", "\xEF\xBB\xBF;ListeExercices;3;Mixte;\n{[a \"é\"]}")).sorte,
            sym::ListeExercices);
}

// A later file is not converted: items of a first-version type (or of any
// kind unknown here) used to make the whole sheet "feuille incorrecte".
TEST_F(AvecDossierTemporaire, uneFeuilleV2AvecDesItemsDePremiereVersionSOuvreEtLesMontreInconnus) {
  // A first-version type, a present one and a type that never existed, in that order. The middle
  // one shows that an unknown neighbour does not spoil a known item.
  const std::string corps = "{[Type ListeExercices] [Exercices ({[Type ExerciceFormel] [consigne \"a\"]} "
                            "{[Type exercice] [consigne \"b\"]} {[Type Bizarre]})]}";
  for (const char* entete : {";ListeExercices;2;Mixte;", ";ListeExercices;3;Mixte;"}) {
    FeuilleOuverte o = OuvrirFeuille(ecrire("f.exo", std::string(entete) + "\r\n" + corps + "\r\n"));
    ASSERT_NE(o.feuille, nullptr) << o.message;
    // Conversion is for first-version files only; with version 2 or 3 the old type stays as it is
    // and becomes an unknown row.
    EXPECT_FALSE(o.lecture.convertie);
    std::vector<LigneGrille> lignes = LignesDeFeuille(o.feuille);
    ASSERT_EQ(lignes.size(), 3u);
    EXPECT_EQ(lignes[0].sorte, SorteLigne::inconnu);
    // The title of an unknown row is built from the message K_ElementInconnu and the name of the
    // type, so the user can see what was not understood.
    EXPECT_EQ(lignes[0].titre, texteAvecLignes("K_ElementInconnu", "ExerciceFormel"));
    EXPECT_EQ(lignes[1].titre, "b");
    EXPECT_EQ(lignes[2].titre, texteAvecLignes("K_ElementInconnu", "Bizarre"));
    // Unknown items still count in the numbering: the third item is "3", not "1".
    EXPECT_EQ(lignes[2].numero, "3");
    // kept as read, so that saving loses nothing
    ASSERT_TRUE(EnregistrerFeuille(o.feuille, chemin("2.exo")));
    EXPECT_NE(contenuDe(chemin("2.exo")).find("{[Type ExerciceFormel] [consigne \"a\"]}"), std::string::npos);
  }
}

// The version belongs to the sheet read, not to the process.
TEST_F(AvecDossierTemporaire, laVersionEstCelleDeChaqueFeuille) {
  // Both sheets are opened before either version is checked. If the version were kept in a global,
  // the second opening would overwrite it and the first sheet would report 3.
  FeuilleOuverte v2 = OuvrirFeuille(ecrire("2.exo", ";ListeExercices;2;exercice;\r\n{[Type ListeExercices]}\r\n"));
  FeuilleOuverte v3 = OuvrirFeuille(ecrire("3.exo", ";ListeExercices;3;exercice;\r\n{[Type ListeExercices]}\r\n"));
  ASSERT_NE(v2.feuille, nullptr);
  ASSERT_NE(v3.feuille, nullptr);
  EXPECT_EQ(v2.lecture.version, 2);
  EXPECT_EQ(v3.lecture.version, 3);
}

// The last field of the header is worked out from the items: only problems give Probleme, a
// mixture gives Mixte, and only exercises give exercice, which is also the answer for a sheet
// without items. The version written is 3 in each case.
TEST(NatureContenu, dUnEnteteEcrit) {
  struct Cas {
    const char* feuille;
    const char* entete;
  } cas[] = {
      {"{[Type ListeExercices]}", ";ListeExercices;3;exercice;"},
      {"{[Type ListeExercices] [Exercices ({[Type exercice]})]}", ";ListeExercices;3;exercice;"},
      {"{[Type ListeExercices] [Exercices ({[Type Probleme]} {[Type Probleme]})]}", ";ListeExercices;3;Probleme;"},
      {"{[Type ListeExercices] [Exercices ({[Type exercice]} {[Type Probleme]})]}", ";ListeExercices;3;Mixte;"},
  };
  for (const Cas& c : cas) EXPECT_EQ(ligneEntete(valeur(c.feuille)), c.entete) << c.feuille;
}

// Every way a file can fail to open gives the message with its name and no
// sheet, and never a crash.
struct CasMauvais {
  const char* nom;
  const char* contenu; // null: no file at all
  const char* cle;     // the message's key
  const char* detail;  // part of the error after the message ("" for none)
};

// The temporary folder comes from the first base and the case from the second, so each case writes
// its file in the fixture's folder.
class FichierMauvais : public AvecDossierTemporaire, public testing::WithParamInterface<CasMauvais> {};

TEST_P(FichierMauvais, donneLeMessageSansFeuille) {
  const CasMauvais& c = GetParam();
  // For the absent file only the path is built; nothing is written, so the opening itself has to
  // fail.
  std::string f = c.contenu == nullptr ? chemin("absent.exo") : ecrire("f.exo", c.contenu);
  FeuilleOuverte o = OuvrirFeuille(f);
  EXPECT_EQ(o.feuille, nullptr);
  EXPECT_FALSE(o.lecture.convertie);
  std::string message = texteAvecLignes(c.cle, f);
  // The message is compared as a prefix because the detail of the error comes after it.
  EXPECT_EQ(o.message.substr(0, message.size()), message) << o.message;
  // An empty detail is found at position 0 of any string, so cases without a detail pass this
  // check without a special branch.
  EXPECT_NE(o.message.find(c.detail), std::string::npos) << o.message;
}

INSTANTIATE_TEST_SUITE_P(
    Cas, FichierMauvais,
    testing::Values(
        CasMauvais{"absent", nullptr, "K_MsgListeExercices", ""},
        CasMauvais{"vide", "", "K_MsgListeExercices", ""},
        CasMauvais{"autreSorte", ";Scenario;3;Mixte;\r\n{[Type ListeExercices]}\r\n", "K_MsgListeExercices", ""},
        CasMauvais{"sansEntete", "{[Type ListeExercices]}\r\n", "K_MsgListeExercices", ""},
        CasMauvais{"enteteSeul", ";ListeExercices;3;Mixte;\r\n", "K_Erreur_Ouverture_Fichier",
                   "feuille incorrecte : ()"},
        CasMauvais{"tronque", ";ListeExercices;3;Mixte;\r\n{[Type ListeExercices]\r\n [Exercices ({[Type exercice]",
                   "K_Erreur_Ouverture_Fichier", "fin de fichier inattendue"},
        CasMauvais{"expressionOuverte", ";ListeExercices;3;Mixte;\r\n{[Type ListeExercices] [a <<x+1",
                   "K_Erreur_Ouverture_Fichier", "expression algébrique non terminée"},
        CasMauvais{"ligneMarquee", ";ListeExercices;3;Mixte;\r\n{[Type ListeExercices]\r\n [Exercices (]",
                   "K_Erreur_Ouverture_Fichier", "ligne 3"},
        CasMauvais{"unExercice", ";ListeExercices;3;exercice;\r\n{[Type exercice]}\r\n", "K_Erreur_Ouverture_Fichier",
                   "feuille incorrecte : {[Type exercice]}"},
        CasMauvais{"uneListe", ";ListeExercices;3;exercice;\r\n(1 2 3)\r\n", "K_Erreur_Ouverture_Fichier",
                   "feuille incorrecte"},
        CasMauvais{"itemChaine", ";ListeExercices;3;exercice;\r\n{[Type ListeExercices] [Exercices (\"abc\")]}",
                   "K_Erreur_Ouverture_Fichier", "feuille incorrecte : \"abc\""},
        CasMauvais{"itemSection", ";ListeExercices;3;exercice;\r\n{[Type ListeExercices] [Exercices ({[Type Section]})]}",
                   "K_Erreur_Ouverture_Fichier", "feuille incorrecte"},
        CasMauvais{"exercicesPasListe", ";ListeExercices;3;exercice;\r\n{[Type ListeExercices] [Exercices 5]}",
                   "K_Erreur_Ouverture_Fichier", "feuille incorrecte : 5"},
        CasMauvais{"sectionsPasListe",
                   ";ListeExercices;3;Probleme;\r\n{[Type ListeExercices] [Exercices ({[Type Probleme] [Sections x]})]}",
                   "K_Erreur_Ouverture_Fichier", "feuille incorrecte : x"},
        CasMauvais{"sectionPasObjet",
                   ";ListeExercices;3;Probleme;\r\n{[Type ListeExercices] [Exercices ({[Type Probleme] [Sections (7)]})]}",
                   "K_Erreur_Ouverture_Fichier", "feuille incorrecte : 7"},
        // first-version files with properties of unexpected kinds
        CasMauvais{"v1ItemEntier", ";ListeExercices;1;Mixte;\r\n{[Type ListeExercices] [Exercices (5)]}",
                   "K_Erreur_Ouverture_Fichier", "feuille incorrecte : 5"},
        CasMauvais{"v1ItemSymbole", ";ListeExercices;1;Mixte;\r\n{[Type ListeExercices] [Exercices (TpbCalculer)]}",
                   "K_Erreur_Ouverture_Fichier", "feuille incorrecte : TpbCalculer"},
        CasMauvais{"v1ExercicesChaine", ";ListeExercices;1;Mixte;\r\n{[Type ListeExercices] [Exercices \"x\"]}",
                   "K_Erreur_Ouverture_Fichier", "feuille incorrecte"},
        CasMauvais{"v1SectionsChaine",
                   ";ListeExercices;1;Mixte;\r\n{[Type ListeExercices] [Exercices ({[Type Probleme] [Exercices \"s\"]})]}",
                   "K_Erreur_Ouverture_Fichier", "feuille incorrecte : \"s\""},
        CasMauvais{"v1SectionEntier",
                   ";ListeExercices;1;Mixte;\r\n{[Type ListeExercices] [Exercices ({[Type Probleme] [Exercices (3)]})]}",
                   "K_Erreur_Ouverture_Fichier", "feuille incorrecte : 3"},
        CasMauvais{"v1TexteAvecMiseEnForme",
                   ";ListeExercices;1;Mixte;\r\n{[Type ListeExercices] [Exercices ({[Type Modelisation] [texte "
                   "(VLT:fsBold \"a\")]})]}",
                   "K_Erreur_Ouverture_Fichier", "TransformeTexte, cas non traité"}),
    [](const testing::TestParamInfo<CasMauvais>& i) { return std::string(i.param.nom); });

TEST(FichierMauvais, lesValeursPartageesNeRecoiventRien) {
  // an integer or a symbol read where a first-version item stands must not
  // be given the properties of a problem: they are shared by the whole store
  EXPECT_EQ(get_prop(entier(5), sym::Sections), nullptr);
  EXPECT_EQ(get_prop(sym::TpbCalculer, sym::Sections), nullptr);
}

// The sample sheets of the installation, and whether each is a first-version
// file.
struct Exemple {
  const char* nom;
  // Also the expected value of the converted flag after opening, and the reason to skip the byte
  // comparison with the file on disk.
  bool premiereVersion;
};
const Exemple exemples[] = {{"calculer.exo", false},    {"developper.exo", false}, {"factoriser.exo", false},
                            {"resoudre.exo", false},    {"prouver.exo", false},    {"en-arbre.exo", false},
                            {"en-usuelle.exo", false},  {"feuille-mixte.exo", false},
                            {"premiere-version.exo", true}};

class Exemples : public AvecDossierTemporaire, public testing::WithParamInterface<Exemple> {
protected:
  std::string exemple() const { return std::string(VELTRUM_INSTALLATION) + "/Exercices/" + GetParam().nom; }
};

// Opens a sample, saves it, opens the copy and saves that again. Equal values show that nothing is
// lost in reading, and equal bytes between the two saves show that writing is stable after one
// pass.
TEST_P(Exemples, souvrentEtSeRelisentALOctetPres) {
  FeuilleOuverte o = OuvrirFeuille(exemple());
  ASSERT_NE(o.feuille, nullptr) << o.message;
  EXPECT_EQ(o.lecture.convertie, GetParam().premiereVersion);
  // The header on disk has to agree with the nature computed from the items; a sample edited by
  // hand without updating its first line fails here.
  EXPECT_EQ(LireEnteteFeuille(exemple()).contenu, natureContenu(o.feuille));
  std::string premier = chemin("1.exo"), second = chemin("2.exo");
  ASSERT_TRUE(EnregistrerFeuille(o.feuille, premier));
  FeuilleOuverte relue = OuvrirFeuille(premier);
  ASSERT_NE(relue.feuille, nullptr) << relue.message;
  // A saved copy is in the present version, even when the original was converted, so opening it
  // again must not convert a second time.
  EXPECT_FALSE(relue.lecture.convertie);
  EXPECT_EQ(ecritFichier(relue.feuille), ecritFichier(o.feuille));
  ASSERT_TRUE(EnregistrerFeuille(relue.feuille, second));
  EXPECT_EQ(contenuDe(second), contenuDe(premier));
  // the samples of the present version are kept in the layout the program
  // writes (as UTF-8 with LF line ends in the repository)
  if (!GetParam().premiereVersion) {
    // The repository copy is brought to Windows-1252 with CRLF before comparing, since that is
    // what saving produces. A first-version sample cannot pass this check, because saving it
    // writes the converted sheet.
    EXPECT_EQ(contenuDe(premier), avecCrLf(utf8VersWindows1252(contenuDe(exemple()))));
  }
}

INSTANTIATE_TEST_SUITE_P(Installation, Exemples, testing::ValuesIn(exemples),
                         [](const testing::TestParamInfo<Exemple>& i) {
                           // Test names in GoogleTest accept only letters, digits and underscores,
                           // so the extension is cut and hyphens are replaced: "en-arbre.exo"
                           // becomes "en_arbre".
                           std::string n = i.param.nom;
                           n = n.substr(0, n.find('.'));
                           for (char& c : n)
                             if (c == '-') c = '_';
                           return n;
                         });

TEST_F(AvecDossierTemporaire, relectureDUneFeuilleDeToutesLesSortesDeValeurs) {
  // Gathers the awkward values: doubled quotes inside a string, a semicolon in a text, a power in
  // its file form, a decimal, an empty list, nested lists, a negative number and an object within
  // an object. The date literal is split after \xA7 because a hexadecimal escape takes every hex
  // digit that follows, and would otherwise swallow the 12.
  objet* f = static_cast<objet*>(valeur(
      "{[Type ListeExercices] [Auteur \"Il a dit \"\"bonjour\"\"\"] [DureeDuTest 600] [ModeExecution test] "
      "[Exercices ({[Type exercice] [consigne \"a ; b\"] [expression <<x{@^[2]}-1>>] [note 2.5] "
      "[date \"\xA7" "12/5/2004\"] [liste (1 () (a (b)) -7)] [objet {[a {[b c]}]}]})]}"));
  std::string f1 = chemin("1.exo");
  ASSERT_TRUE(EnregistrerFeuille(f, f1));
  LectureFeuille lecture;
  objet* relue = ChargerFeuille(f1, lecture);
  // The comparison goes through the written form, because the sheet read back is a different
  // object from the one saved.
  EXPECT_EQ(ecritFichier(relue), ecritFichier(f));
  ASSERT_TRUE(EnregistrerFeuille(relue, chemin("2.exo")));
  EXPECT_EQ(contenuDe(chemin("2.exo")), contenuDe(f1));
}

TEST_F(AvecDossierTemporaire, lesFichiersEcritsSontEnWindows1252AvecCrLf) {
  objet* f = static_cast<objet*>(valeur("{[Type ListeExercices] [Auteur \"Élève\"]}"));
  std::string c = chemin("f.exo");
  ASSERT_TRUE(EnregistrerFeuille(f, c));
  // É is the single byte C9 and è the byte E8. The blank line after the header comes from the
  // layout, which puts one before a sheet that fits on a single line.
  EXPECT_EQ(contenuDe(c), ";ListeExercices;3;exercice;\r\n\r\n{[Type ListeExercices] [Auteur \"\xC9l\xE8ve\"]}\r\n");
}

// The duration is in seconds and at least one minute is required: 59 is refused, 60 accepted. The
// rule applies only in test mode; other sheets may omit the duration.
TEST(Enregistrement, unModeTestSansDureeEstRefuse) {
  struct Cas {
    const char* feuille;
    bool refuse;
  } cas[] = {
      {"{[Type ListeExercices] [ModeExecution test]}", true},
      {"{[Type ListeExercices] [ModeExecution test] [DureeDuTest 59]}", true},
      {"{[Type ListeExercices] [ModeExecution test] [DureeDuTest 60]}", false},
      {"{[Type ListeExercices] [ModeExecution Entrainement]}", false},
      {"{[Type ListeExercices]}", false},
  };
  for (const Cas& c : cas) EXPECT_EQ(dureeTestManquante(valeur(c.feuille)), c.refuse) << c.feuille;
}

} // namespace

namespace {

TEST_F(AvecDossierTemporaire, uneExpressionTropProfondeDansUneFeuilleDonneLeMessage) {
  // a sheet of 200 KB holding an expression nested 10^5 deep crashed the program
  std::string profonde = std::string(100000, '(') + "x" + std::string(100000, ')');
  std::string f =
      ecrire("profonde.exo", ";ListeExercices;3;exercice;\r\n{[Type ListeExercices] [Exercices ({[Type "
                             "exercice] [TypeProbleme TpbCalculer] [expression <<" +
                                 profonde + ">>]})]}\r\n");
  FeuilleOuverte o = OuvrirFeuille(f);
  EXPECT_EQ(o.feuille, nullptr);
  // Only the first 300 characters are printed on failure, in case the message carries the very
  // long expression.
  EXPECT_NE(o.message.find(texteDe("ExpressionTropProfonde")), std::string::npos) << o.message.substr(0, 300);
  EXPECT_NE(o.message.find("ligne 2"), std::string::npos) << o.message.substr(0, 300);
}

} // namespace
