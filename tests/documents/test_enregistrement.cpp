// Saving a sheet never loses the previous file: a failure says why, leaves
// the old file as it was and nothing else behind.
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "encodage.h"
#include "fichier_feuille.h"
#include "lignes_feuille.h"
#include "outils_documents.h"
#include "textes.h"

namespace {

namespace fs = std::filesystem;

objet* grandeFeuille() {
  objet* f = static_cast<objet*>(valeur("{[Type ListeExercices]}"));
  liste* items = nullptr;
  for (int i = 0; i < 200; ++i)
    items = cons(valeur("{[Type exercice] [consigne \"Calculer le numéro " + std::to_string(i) +
                        "\"] [expression <<x+" + std::to_string(i) + ">>]}"),
                 items);
  put_prop(f, items, sym::Exercices);
  return f;
}

// The reason of a save made in a child process whose files may grow to 100
// bytes at most (`ulimit -f`), SIGXFSZ at its default action as in a fresh
// program.
std::string raisonSousLimiteDeTaille(const std::string& chemin) {
  return dansUnProcessus([&] {
    rlimit r{100, 100};
    setrlimit(RLIMIT_FSIZE, &r);
    ResultatEcriture e = EnregistrerFeuille(grandeFeuille(), chemin);
    return e ? std::string("saved") : e.raison;
  });
}

TEST_F(AvecDossierTemporaire, uneLimiteDeTailleDonneSaRaisonEtLaisseLAncienFichier) {
  std::string c = ecrire("f.exo", "ancien contenu");
  EXPECT_EQ(raisonSousLimiteDeTaille(c), texteDe("EcritureTropGrand"));
  EXPECT_EQ(contenuDe(c), "ancien contenu");
  EXPECT_EQ(fichiers(), std::vector<std::string>{"f.exo"});
  EXPECT_TRUE(EnregistrerFeuille(grandeFeuille(), c));
  EXPECT_EQ(contenuDe(c).substr(0, 27), ";ListeExercices;3;exercice;");
  EXPECT_EQ(fichiers(), std::vector<std::string>{"f.exo"});
}

TEST_F(AvecDossierTemporaire, unDossierAbsentOuUnDossierALaPlaceDuFichier) {
  objet* f = grandeFeuille();
  EXPECT_EQ(EnregistrerFeuille(f, chemin("absent/f.exo")).raison, texteDe("EcritureDossierAbsent"));
  fs::create_directories(dossier / "d.exo" / "dedans");
  ResultatEcriture r = EnregistrerFeuille(f, chemin("d.exo"));
  EXPECT_EQ(r.raison, texteDe("EcriturePasFichier"));
  EXPECT_TRUE(fs::is_directory(dossier / "d.exo" / "dedans"));
  EXPECT_EQ(fichiers(), std::vector<std::string>{"d.exo"});
  EXPECT_EQ(messageEchecEnregistrement(chemin("d.exo"), r.raison),
            texteAvecLignes("K_Erreur_Enregistrement_Fichier", chemin("d.exo")) + sautDeLigne + r.raison);
  EXPECT_FALSE(ExporterCSV({}, chemin("absent/f.csv")));
}

TEST_F(AvecDossierTemporaire, leFichierRemplaceGardeSesDroitsEtSesLiens) {
  std::string c = ecrire("f.exo", "ancien");
  chmod(c.c_str(), 0640);
  fs::create_symlink(dossier / "f.exo", dossier / "lien.exo");
  ASSERT_TRUE(EnregistrerFeuille(grandeFeuille(), chemin("lien.exo")));
  EXPECT_TRUE(fs::is_symlink(dossier / "lien.exo"));
  EXPECT_EQ(contenuDe(c).substr(0, 27), ";ListeExercices;3;exercice;");
  struct stat s;
  ASSERT_EQ(stat(c.c_str(), &s), 0);
  EXPECT_EQ(s.st_mode & 07777, 0640u);
  EXPECT_EQ(fichiers(), (std::vector<std::string>{"f.exo", "lien.exo"}));
}

TEST_F(AvecDossierTemporaire, uneFeuilleQuiPerdDesCaracteresLeDit) {
  // a sheet edited as UTF-8 holding Greek: a sheet file is Windows-1252
  FeuilleOuverte o = OuvrirFeuille(ecrire(
      "grec.exo", ";ListeExercices;3;exercice;\n{[Type ListeExercices] [Auteur \"\xCE\xB1\xCE\xB2 \xC3\xA9\"]}\n"));
  ASSERT_NE(o.feuille, nullptr) << o.message;
  EXPECT_EQ(o.lecture.caracteresAbsents, "\xCE\xB1\xCE\xB2");
  // a text that holds a character from a file name (an escape) is written "?"
  put_prop(o.feuille, chaine(depuisSysteme("\xCE\xA9")), sym::Email);
  ResultatEcriture r = EnregistrerFeuille(o.feuille, chemin("f.exo"));
  ASSERT_TRUE(r.reussi()) << r.raison;
  EXPECT_EQ(r.etrangers, "\xCE\xA9");
  EXPECT_NE(contenuDe(chemin("f.exo")).find("[Auteur \"?? \xE9\"] [Email \"?\"]"), std::string::npos);
  EXPECT_EQ(messageCaracteresNonGardes("f.exo", "\xCE\xA9"),
            texteAvecLignes("K_CaracteresNonGardes", std::string("f.exo") + sautDeLigne + depuisSysteme("\xCE\xA9")));
}

TEST(Enregistrement, chaqueRaisonEtChaqueMessageADuTexte) {
  for (const char* cle : {"EcritureDisquePlein", "EcritureTropGrand", "EcritureAccesRefuse", "EcritureLectureSeule",
                          "EcritureDossierAbsent", "EcritureNomTropLong", "EcriturePasFichier", "K_CaracteresNonGardes",
                          "K_ElementInconnu", "K_Erreur_Enregistrement_Fichier", "erreur_ecriture"})
    EXPECT_FALSE(texteDirect(cle).empty()) << cle;
}

} // namespace
