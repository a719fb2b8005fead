// The registry of built-ins and the engine's own built-ins that the console
// cases cannot show: descriptions, every name callable, files and the
// quoting of the console.
#include <gmock/gmock.h>

#include <filesystem>
#include <set>

#include "bibliotheque.h"
#include "console.h"
#include "console_ligne.h"
#include "fonctions_numeriques.h"
#include "installation.h"
#include "lecteur.h"
#include "objet.h"
#include "outils_regles.h"
#include "raisonnement.h"
#include "symboles_predefinis.h"

namespace {

Alo* appeler(const std::string& terme) { return evaluer(true, lireTexte(terme), nullptr); }

TEST(Registre, centQuatreVingtTreizeNomsChacunDecritEtAppelable) {
  auto registre = registreFonctions();
  ASSERT_EQ(registre.size(), 193u);
  EXPECT_STREQ(registre.front().nom, "halt");
  EXPECT_STREQ(registre[78].nom, "=");
  EXPECT_STREQ(registre.back().nom, "Degre1");
  for (const FonctionMoteur& f : registre) {
    EXPECT_NE(fonctionDe(S(f.nom)), nullptr) << f.nom;
    EXPECT_EQ(texte(get_prop(S(f.nom), sym::comFonction)), f.description) << f.nom;
  }
}

TEST(Registre, lesNomsDuNoyauPrennentSesFonctions) {
  EXPECT_EQ(fonctionDe(S("PlusEntier")), fonctionNumerique("PlusEntier"));
  EXPECT_EQ(fonctionDe(S("+")), &sommeNombres);
}

// Every built-in is called on a few argument shapes (an expression, a list
// of expressions, nothing); whatever it gives or raises, it is never the
// message of a name still to come. The file built-ins are left out: they
// would write into the installation.
TEST(Registre, aucunNomNEstEncoreAVenir) {
  const std::set<std::string> fichiers = {"LireFichier", "EcrireFichier", "AjouterFichier"};
  Alo* x = lireTexte("<<x+1>>");
  std::vector<Alo*> formes = {x, liste2(x, lireTexte("<<x>>")), nullptr, liste3(nullptr, x, S("s"))};
  for (const FonctionMoteur& f : registreFonctions()) {
    EXPECT_NE(f.origine, Origine::aVenir) << f.nom;
    if (fichiers.count(f.nom) != 0) continue;
    for (Alo* arguments : formes) {
      std::string message;
      try {
        fonctionDe(S(f.nom))(arguments);
      } catch (const erreur_gene& e) {
        message = e.message();
      }
      EXPECT_EQ(message.find("fonction non disponible"), std::string::npos) << f.nom << ": " << message;
    }
  }
}

TEST(Registre, unNomNeSEnregistreQuUneFois) {
  EXPECT_EQ(messageErreur([] { definirFonction(S("longueur"), fonctionVrai, "x"); }),
            "fonction définie 2 fois : longueur");
}

TEST(Console, lesGuillemetsSuiventLeReglageLeTempsDUneLigne) {
  ConsoleEnregistree console;
  etatConsole.afficherGuillemets = true;
  executerLigne(R"((EnChaine a "b c"))");
  etatConsole.afficherGuillemets = false;
  executerLigne(R"((EnChaine a "b c"))");
  EXPECT_THAT(console.lignes,
              testing::ElementsAre(R"((EnChaine a "b c") = "a ""b c""")", "(EnChaine a b c) = a b c"));
  EXPECT_FALSE(reglagesMagasin.ecritureRelisible);
}

// The file built-ins work in the installation folder, here a temporary one.
class Fichiers : public testing::Test {
protected:
  void SetUp() override {
    avant_ = cheminsInstallation.dossierAppli;
    dossier_ = std::filesystem::temp_directory_path() / ("veltrum-regles-" + std::to_string(getpid()));
    std::filesystem::create_directories(dossier_);
    cheminsInstallation.dossierAppli = dossier_.string();
  }
  void TearDown() override {
    cheminsInstallation.dossierAppli = avant_;
    std::filesystem::remove_all(dossier_);
  }
  std::string avant_;
  std::filesystem::path dossier_;
};

TEST_F(Fichiers, ecrireAjouterEtRelire) {
  EXPECT_EQ(appeler(R"((EcrireFichier "v.txt" (pomme "b c" 3)))"), sym::vrai);
  EXPECT_EQ(ecrit(appeler(R"((LireFichier "v.txt"))")), R"((pomme "b c" 3))");
  EXPECT_EQ(appeler(R"((AjouterFichier "w.txt" (un)))"), sym::vrai);
  EXPECT_EQ(appeler(R"((AjouterFichier "w.txt" "deux"))"), sym::vrai);
  EXPECT_EQ(ecrit(lireFichierListe((dossier_ / "w.txt").string(), false)), R"(((un) "deux"))");
}

TEST_F(Fichiers, unNomQuiSortDuDossierEstRefuse) {
  for (const char* nom : {"../x.txt", "a/../../x.txt", "/tmp/x.txt", "c:x.txt", "..\\x.txt"})
    EXPECT_EQ(messageErreur([&] { appeler(std::string("(EcrireFichier \"") + nom + "\" 1)"); }),
              std::string("EcrireFichier, le fichier n'est pas dans le dossier de l'application : ") + nom);
}

TEST(Proprietes, affecteEtPutProp) {
  Alo* truc = S("trucDeTest");
  EXPECT_EQ(appeler("(PutProp trucDeTest rouge teinte)"), S("rouge"));
  EXPECT_EQ(get_prop(truc, S("teinte")), S("rouge"));
  EXPECT_EQ(appeler("(Affecte trucDeTest {[taille 3]})"), truc);
  EXPECT_EQ(texte(get_prop(truc, S("taille"))), "3");
  EXPECT_EQ(get_prop(truc, S("teinte")), nullptr) << "Affecte replaces every property";
  SetProprietes(truc, nullptr);
}

} // namespace
