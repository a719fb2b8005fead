// Saving never loses the previous file: a failure leaves it as it was and
// leaves nothing else behind.
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include "ecriture_sure.h"
#include "fichier_feuille.h"
#include "outils_documents.h"
#include "textes.h"

namespace {

namespace fs = std::filesystem;

// Files may grow to `octets` bytes at most while it lives; a write past
// that fails (as on a full disk) instead of stopping the process.
class LimiteTaille {
public:
  explicit LimiteTaille(rlim_t octets) {
    getrlimit(RLIMIT_FSIZE, &avant_);
    signalAvant_ = signal(SIGXFSZ, SIG_IGN);
    rlimit r = avant_;
    r.rlim_cur = octets;
    setrlimit(RLIMIT_FSIZE, &r);
  }
  ~LimiteTaille() {
    setrlimit(RLIMIT_FSIZE, &avant_);
    signal(SIGXFSZ, signalAvant_);
  }

private:
  rlimit avant_;
  sighandler_t signalAvant_;
};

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

TEST_F(AvecDossierTemporaire, uneEcritureQuiEchoueLaisseLAncienFichier) {
  std::string c = ecrire("f.exo", "ancien contenu");
  {
    LimiteTaille limite(100);
    EXPECT_FALSE(EnregistrerFeuille(grandeFeuille(), c));
  }
  EXPECT_EQ(contenuDe(c), "ancien contenu");
  EXPECT_EQ(fichiers(), std::vector<std::string>{"f.exo"});
  EXPECT_TRUE(EnregistrerFeuille(grandeFeuille(), c));
  EXPECT_EQ(contenuDe(c).substr(0, 27), ";ListeExercices;3;exercice;");
  EXPECT_EQ(fichiers(), std::vector<std::string>{"f.exo"});
}

TEST_F(AvecDossierTemporaire, unDossierAbsentOuUnDossierALaPlaceDuFichier) {
  objet* f = grandeFeuille();
  EXPECT_FALSE(EnregistrerFeuille(f, chemin("absent/f.exo")));
  fs::create_directories(dossier / "d.exo" / "dedans");
  EXPECT_FALSE(EnregistrerFeuille(f, chemin("d.exo")));
  EXPECT_TRUE(fs::is_directory(dossier / "d.exo" / "dedans"));
  EXPECT_EQ(fichiers(), std::vector<std::string>{"d.exo"});
  EXPECT_EQ(messageEchecEnregistrement(chemin("d.exo")),
            texteAvecLignes("K_Erreur_Enregistrement_Fichier", chemin("d.exo")));
  EXPECT_NE(messageEchecEnregistrement("x.exo").find("x.exo"), std::string::npos);
}

TEST_F(AvecDossierTemporaire, leFichierRemplaceGardeSesDroitsEtSesLiens) {
  std::string c = ecrire("f.exo", "ancien");
  chmod(c.c_str(), 0640);
  fs::create_symlink(dossier / "f.exo", dossier / "lien.exo");
  ASSERT_TRUE(ecrireFichierSurement(chemin("lien.exo"), "nouveau"));
  EXPECT_TRUE(fs::is_symlink(dossier / "lien.exo"));
  EXPECT_EQ(contenuDe(c), "nouveau");
  struct stat s;
  ASSERT_EQ(stat(c.c_str(), &s), 0);
  EXPECT_EQ(s.st_mode & 07777, 0640u);
  EXPECT_EQ(fichiers(), (std::vector<std::string>{"f.exo", "lien.exo"}));
}

} // namespace
