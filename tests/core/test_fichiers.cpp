// Whole files: reading takes regular files only, writing is atomic and says
// why it failed.
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include "chemins.h"
#include "ecrivain.h"
#include "encodage.h"
#include "ecriture_atomique.h"
#include "fichiers.h"
#include "lecteur.h"
#include "outils_test.h"

namespace {

namespace fs = std::filesystem;

// Bare names, sorted because a directory is listed in no set order; a temporary file left behind
// shows up as an extra name.
std::vector<std::string> nomsDans(const std::string& dossier) {
  std::vector<std::string> noms;
  for (const auto& e : fs::directory_iterator(dossier)) noms.push_back(e.path().filename().string());
  std::sort(noms.begin(), noms.end());
  return noms;
}


// ---------------------------------------------------------------- reading

struct Lecture : testing::Test {
  DossierTemporaire dossier{"lecture"};
};

TEST_F(Lecture, unFichierSpecialEstIllisibleSansBloquerNiLireSansFin) {
  std::string tube = dossier / "tube";
  // Nobody writes to this pipe, so a plain blocking open for reading would hang the test.
  // "/dev/zero" is the opposite trap: it opens at once and never ends.
  ASSERT_EQ(mkfifo(tube.c_str(), 0600), 0);
  fs::create_directory(dossier.chemin / "dossier.exo");
  struct Cas {
    std::string chemin;
    EtatLecture etat;
  } cas[] = {{dossier.fichier("f.txt", "abc"), EtatLecture::lu},
             {dossier / "absent", EtatLecture::absent},
             {dossier / "absent/f", EtatLecture::absent},
             {dossier / "dossier.exo", EtatLecture::illisible},
             {tube, EtatLecture::illisible},
             {"/dev/zero", EtatLecture::illisible},
             {"/dev/null", EtatLecture::illisible}};
  for (const Cas& c : cas) {
    FichierLu f = lireOctetsFichier(c.chemin);
    EXPECT_EQ(f.etat, c.etat) << c.chemin;
    // A file that is not read leaves its bytes empty, so the state is what tells it from an empty
    // file.
    EXPECT_EQ(f.octets, c.etat == EtatLecture::lu ? "abc" : "") << c.chemin;
    EXPECT_EQ(lireFichierTexte(c.chemin).has_value(), c.etat == EtatLecture::lu) << c.chemin;
    EXPECT_FALSE(estFichierDeSorte(c.chemin, "", "", "z")) << c.chemin;
  }
}

TEST_F(Lecture, unFichierSpecialDonneLeMessageDUnFichierQuiNeSOuvrePas) {
  std::string tube = dossier / "tube";
  ASSERT_EQ(mkfifo(tube.c_str(), 0600), 0);
  for (const std::string& c : {tube, dossier.chemin.string(), std::string("/dev/zero")}) {
    EXPECT_THROW(lireFichierListe(c, false), erreur_gene) << c;
    // The message has to name the path as well as the reason; a missing file, below, gets a reason
    // of its own.
    EXPECT_NE(messageErreurLecture(false).find(texteDe("fichier_pas_ouvert") + " : " + c), std::string::npos)
        << messageErreurLecture(false);
  }
  EXPECT_THROW(lireFichier(dossier / "absent", false), erreur_gene);
  EXPECT_NE(messageErreurLecture(false).find(texteDe("fichier_existe_pas")), std::string::npos);
}

TEST_F(Lecture, lesCaracteresQueWindows1252NAPasSontNotes) {
  std::string f = dossier.fichier("f.txt", "(\"\xCE\xB1 et \xE2\x82\xAC et \xCE\xB1\" \"\xCE\xA9\")");
  Alo* l = lireFichier(f, false);
  EXPECT_EQ(ecrit(l), "(\"? et \x80 et ?\" \"?\")");
  // Each missing character is noted once, in order of first appearance and in UTF-8: alpha occurs
  // twice in the text and once here. The euro sign is not listed, since Windows-1252 has it as
  // byte 80.
  EXPECT_EQ(etatLecteur.caracteresAbsents, "\xCE\xB1\xCE\xA9");
}

// ---------------------------------------------------------------- names

TEST(NomsDuSysteme, traversentLesTextesSansPerte) {
  const std::string noms[] = {
      "\xCE\xB1.exo",            // Greek: outside Windows-1252
      "\xCE\xA9mega.exo",        //
      "\xC3\xA9l\xC3\xA8ve",     // in Windows-1252: one byte each
      "\xE2\x82\xAC \xE2\x88\x9A x", // the euro sign is in it, the root sign is not
      "\xF0\x9F\x93\x90",        // beyond the basic plane
      "\xE9t\xE9",               // bytes that are not UTF-8
      "\xC2\x81",                // the character whose byte starts the escape
      "a\x81" "0003b1",          // that byte itself, not UTF-8, before hexadecimal digits
  };
  for (const std::string& n : noms) {
    // The inner text must lead back to the exact system bytes, even when they are not UTF-8;
    // otherwise a file listed under such a name could not be opened again.
    std::string moteur = depuisSysteme(n);
    EXPECT_EQ(cheminSysteme(moteur), n) << moteur;
    EXPECT_EQ(windows1252VersUtf8(moteur), n);
  }
  EXPECT_EQ(depuisSysteme("\xC3\xA9l\xC3\xA8ve"), "\xE9l\xE8ve");
  EXPECT_EQ(cheminSysteme("a\\b/c"), "a/b/c");
  // Two foreign letters must not both end up as "?", or two different files would share one name.
  EXPECT_NE(depuisSysteme("\xCE\xB1.exo"), depuisSysteme("\xCE\xA9.exo"));
}

TEST(NomsDuSysteme, unFichierOrdinaireNeGardeQueWindows1252) {
  std::string absents;
  // Three foreign characters give three "?", but the repeated alpha is reported only once.
  EXPECT_EQ(sansCaracteresEtrangers(depuisSysteme("x \xCE\xB1\xCE\xB2\xCE\xB1 \xC3\xA9"), &absents), "x ??? \xE9");
  EXPECT_EQ(absents, "\xCE\xB1\xCE\xB2");
  // Emptied so that the next check sees only what the second call reports.
  absents.clear();
  EXPECT_EQ(utf8VersWindows1252("\xCE\xB1 \xE2\x82\xAC", &absents), "? \x80");
  EXPECT_EQ(absents, "\xCE\xB1");
}

TEST(NomsDuSysteme, unDossierAuNomGrecSOuvreEtSEcrit) {
  DossierTemporaire dossier{"\xCE\xB1\xCE\xB2\xCE\xB3"};
  std::string moteur = cheminDepuisSysteme(dossier / "\xCE\xA9mega.txt");
  ASSERT_TRUE(ecrireFichierAtomique(moteur, "contenu"));
  // The disk must show the UTF-8 name, not the escaped form used inside the program.
  EXPECT_EQ(nomsDans(dossier.chemin), std::vector<std::string>{"\xCE\xA9mega.txt"});
  EXPECT_EQ(lireFichierTexte(moteur), "contenu");
  EXPECT_TRUE(dossierExiste(cheminDepuisSysteme(dossier.chemin)));
  EXPECT_TRUE(fichierExiste(moteur));
}

// ---------------------------------------------------------------- writing

struct Ecriture : testing::Test {
  DossierTemporaire dossier{"ecriture"};
};

TEST_F(Ecriture, remplaceLeFichierEntierementEtNeLaisseRienDAutre) {
  // The old content is longer than the new one, so a write over it without truncation would leave
  // its tail behind.
  std::string c = dossier.fichier("f.exo", "ancien contenu plus long");
  ResultatEcriture r = ecrireFichierAtomique(c, "nouveau");
  EXPECT_TRUE(r.reussi()) << r.raison;
  EXPECT_EQ(contenuFichier(c), "nouveau");
  EXPECT_EQ(nomsDans(dossier.chemin), std::vector<std::string>{"f.exo"});
  ASSERT_TRUE(ecrireFichierAtomique(dossier / "neuf.exo", ""));
  EXPECT_EQ(contenuFichier(dossier / "neuf.exo"), "");
}

TEST_F(Ecriture, unTemporaireLaisseParUneEcritureInterrompueEstRetireParLaSuivante) {
  std::string c = dossier.fichier("f.exo", "ancien");
  // a save killed before its end: the child leaves without any clean-up
  dansUnProcessus([&] {
    EcritureAtomique e(c);
    e.ecrire("a moitié");
    // `_exit` runs no destructors, so the `EcritureAtomique` cannot remove its temporary file,
    // just as in a killed program.
    _exit(0);
    // Never reached; it gives the lambda the string result that `dansUnProcessus` stores.
    return std::string();
  });
  ASSERT_EQ(nomsDans(dossier.chemin).size(), 2u) << "the interrupted save left its temporary file";
  EXPECT_EQ(contenuFichier(c), "ancien");
  std::string autre = dossier.fichier("autre.exo", "x");
  dansUnProcessus([&] {
    EcritureAtomique e(autre);
    _exit(0);
    return std::string();
  });
  // Both children are dead and hold no lock any more. Four files are present at this point, the
  // two targets and one temporary file for each; this save may remove only the one belonging to
  // f.exo, which leaves three.
  ASSERT_TRUE(ecrireFichierAtomique(c, "nouveau"));
  EXPECT_EQ(contenuFichier(c), "nouveau");
  std::vector<std::string> restent = nomsDans(dossier.chemin);
  EXPECT_EQ(restent.size(), 3u) << "only the temporary files of f.exo go";
  EXPECT_EQ(std::count(restent.begin(), restent.end(), "f.exo"), 1);
  EXPECT_EQ(std::count(restent.begin(), restent.end(), "autre.exo"), 1);
}

TEST_F(Ecriture, uneEcritureEnCoursDansUnAutreProcessusNEstPasTouchee) {
  std::string c = dossier.fichier("f.exo", "ancien");
  EcritureAtomique enCours(c); // holds the lock on its temporary file
  enCours.ecrire("en cours");
  // Saving the same target while the other save is open must neither wait for it nor remove its
  // temporary file. The last to finish wins, so the content ends as "en cours".
  ASSERT_TRUE(ecrireFichierAtomique(c, "autre"));
  ASSERT_TRUE(enCours.terminer()) << "its file was left in place";
  EXPECT_EQ(contenuFichier(c), "en cours");
}

TEST_F(Ecriture, leNomTemporaireTientDansLaLimiteDUnNomDe255Octets) {
  std::string ascii(251, 'n');
  // Alpha takes two bytes, so the loop stops at 250; with the 5 bytes of "x.exo" the name is 255
  // long, the same as 251 + 4 for the ASCII one. Neither leaves room for a longer temporary name,
  // which must therefore be cut.
  std::string grec;
  while (grec.size() + 2 <= 251) grec += "\xCE\xB1";
  for (const std::string& nom : {ascii + ".exo", grec + "x.exo"}) {
    ASSERT_LE(nom.size(), 255u);
    std::string t = nomTemporaire(nom, 255);
    EXPECT_LE(t.size(), 255u);
    // The ASCII name cannot be cut inside a character, so the check of the encoding matters for
    // the Greek one only.
    EXPECT_TRUE(nom == ascii + ".exo" || estUtf8NonAscii(t)) << "cut inside a character";
    EXPECT_EQ(t.compare(0, debutTemporaire(nom, 255).size(), debutTemporaire(nom, 255)), 0);
    std::string c = cheminDepuisSysteme(dossier / nom);
    ResultatEcriture r = ecrireFichierAtomique(c, "x");
    EXPECT_TRUE(r.reussi()) << r.raison;
    EXPECT_EQ(contenuFichier(dossier / nom), "x");
  }
  // The names differ in their last letter alone, past the point where they are cut. With equal
  // beginnings, a save of one could take the other's temporary file for its own.
  EXPECT_NE(debutTemporaire(ascii + ".exo", 255), debutTemporaire(ascii + ".exp", 255))
      << "two long names cut alike keep apart";
}

TEST_F(Ecriture, laLimiteDeTailleDonneLaRaisonEtGardeLAncienFichier) {
  std::string c = dossier.fichier("f.exo", "ancien");
  std::string raison = dansUnProcessus([&] {
    // The limit is set in the child because it binds the whole process, and an ordinary user
    // cannot raise the hard limit again. SIGXFSZ has its default action there, so a write that did
    // not guard against it would kill the child and fail the test.
    rlimit r{100, 100};
    setrlimit(RLIMIT_FSIZE, &r);
    FichierEcriture f;
    ouvrirEcriture(f, c);
    try {
      // 10000 bytes against a limit of 100: the error must come from this call, since the file is
      // never closed explicitly. Were it to pass, the child would answer "written" and the
      // comparison would fail.
      f.ecrire(std::string(10000, 'x'));
    } catch (const erreur_gene& e) {
      return e.message();
    }
    return std::string("written");
  });
  EXPECT_EQ(raison, texteDe("erreur_ecriture") + ", " + texteDe("EcritureTropGrand") + " : " + c);
  EXPECT_EQ(contenuFichier(c), "ancien");
  EXPECT_EQ(nomsDans(dossier.chemin), std::vector<std::string>{"f.exo"});
}

// A small file system of its own, where a disk fills for real; only where
// the test may mount one (as root).
class DisquePlein : public testing::Test {
protected:
  DossierTemporaire dossier{"disque"};
  bool monte = false;
  void SetUp() override {
    // Mounted over the test's own folder, so what the test creates there afterwards lives in the
    // 64 KiB file system.
    monte = mount("tmpfs", dossier.chemin.c_str(), "tmpfs", 0, "size=64k") == 0;
    if (!monte) GTEST_SKIP() << "no small file system can be mounted here";
  }
  void TearDown() override {
    // Has to happen before `dossier` is destroyed, as a folder that is still a mount point cannot
    // be removed. `TearDown` runs before the members go, and `monte` keeps it from unmounting what
    // was never mounted.
    if (monte) umount(dossier.chemin.c_str());
  }
};

TEST_F(DisquePlein, unDisquePleinDonneLaRaisonEtGardeLAncienFichier) {
  std::string c = dossier.fichier("f.exo", "ancien");
  // 200000 bytes cannot fit in 65536, so the write fails partway, and the old file must come out
  // of it whole.
  ResultatEcriture r = ecrireFichierAtomique(c, std::string(200000, 'x'));
  EXPECT_EQ(r.raison, texteDe("EcritureDisquePlein"));
  EXPECT_EQ(contenuFichier(c), "ancien");
  EXPECT_EQ(nomsDans(dossier.chemin), std::vector<std::string>{"f.exo"});
}

TEST_F(Ecriture, leProprietaireLeGroupeEtLesDroitsSontGardes) {
  std::string c = dossier.fichier("f.exo", "ancien");
  ASSERT_EQ(chmod(c.c_str(), 0640), 0);
  bool root = geteuid() == 0;
  if (root) {
    // Only root may give a file to another owner; run as anyone else, the test checks the mode
    // alone. A replacement file would belong to whoever writes it unless the owner is copied over.
    ASSERT_EQ(chown(c.c_str(), 1234, 5678), 0);
  }
  ASSERT_TRUE(ecrireFichierAtomique(c, "nouveau"));
  struct stat s;
  ASSERT_EQ(stat(c.c_str(), &s), 0);
  // The mask drops the file type bits that `st_mode` also holds.
  EXPECT_EQ(s.st_mode & 07777, 0640u);
  if (root) {
    EXPECT_EQ(s.st_uid, 1234u);
    EXPECT_EQ(s.st_gid, 5678u);
  }
}

TEST_F(Ecriture, unLienSymboliqueEstEcritAuTraversJusquASaCible) {
  fs::create_directory(dossier.chemin / "ailleurs");
  std::string cible = dossier.fichier("ailleurs/f.exo", "ancien");
  fs::create_symlink("ailleurs/f.exo", dossier.chemin / "lien1");
  // This makes a chain of two, lien2 to lien1 to the file. The first link is relative and must be
  // resolved from its own folder; "pendant" points to a file that does not exist yet and that the
  // write has to create.
  fs::create_symlink(dossier.chemin / "lien1", dossier.chemin / "lien2");
  fs::create_symlink("ailleurs/pas-encore.exo", dossier.chemin / "pendant");
  ASSERT_TRUE(ecrireFichierAtomique(dossier / "lien2", "nouveau"));
  ASSERT_TRUE(ecrireFichierAtomique(dossier / "pendant", "cree"));
  // Renaming the new file onto the link itself would have replaced the link and left the target
  // with its old content.
  EXPECT_TRUE(fs::is_symlink(dossier.chemin / "lien1") && fs::is_symlink(dossier.chemin / "lien2"));
  EXPECT_TRUE(fs::is_symlink(dossier.chemin / "pendant"));
  EXPECT_EQ(contenuFichier(cible), "nouveau");
  EXPECT_EQ(contenuFichier(dossier / "ailleurs/pas-encore.exo"), "cree");
  // The target's folder must hold no temporary file either.
  EXPECT_EQ(nomsDans(dossier / "ailleurs"), (std::vector<std::string>{"f.exo", "pas-encore.exo"}));
}

TEST_F(Ecriture, uneCibleQuiNEstPasUnFichierOrdinaireEstRefusee) {
  fs::create_directories(dossier.chemin / "d.exo" / "dedans");
  std::string tube = dossier / "tube.exo";
  ASSERT_EQ(mkfifo(tube.c_str(), 0600), 0);
  struct Cas {
    std::string chemin;
    const char* raison;
  } cas[] = {{dossier / "d.exo", "EcriturePasFichier"},
             {tube, "EcriturePasFichier"},
             {dossier / "absent/f.exo", "EcritureDossierAbsent"}};
  for (const Cas& c : cas) {
    ResultatEcriture r = ecrireFichierAtomique(c.chemin, "x");
    EXPECT_EQ(r.raison, texteDe(c.raison)) << c.chemin;
  }
  // The folder was not empty; its content shows that the refused write removed nothing, and the
  // list below that it added nothing.
  EXPECT_TRUE(fs::is_directory(dossier.chemin / "d.exo" / "dedans"));
  EXPECT_EQ(nomsDans(dossier.chemin), (std::vector<std::string>{"d.exo", "tube.exo"}));
}

TEST_F(Ecriture, unFichierOuvertPuisAbandonneLaisseLAncien) {
  std::string c = dossier.fichier("f.txt", "ancien");
  {
    // The block ends without `fermerEcriture`, so the destructor alone decides what becomes of the
    // unfinished file.
    FichierEcriture f;
    ouvrirEcriture(f, c);
    f.ecrire("nouveau");
    EXPECT_EQ(contenuFichier(c), "ancien") << "nothing shows before the end";
  }
  EXPECT_EQ(contenuFichier(c), "ancien");
  EXPECT_EQ(nomsDans(dossier.chemin), std::vector<std::string>{"f.txt"});
}

TEST_F(Ecriture, lesCaracteresQueLeFichierNePeutGarderSontDits) {
  std::string c = dossier / "f.txt";
  ResultatEcriture r = ecrireFichier("", chaine(depuisSysteme("\xCE\xB1 \xC3\xA9")), c);
  ASSERT_TRUE(r.reussi()) << r.raison;
  // The write succeeds although a character was lost: the loss is told in `etrangers`, apart from
  // `raison`, so a caller that checks success alone will not see it.
  EXPECT_EQ(r.etrangers, "\xCE\xB1");
  // The empty header still takes a line; then alpha is written as "?" and é, which Windows-1252
  // has, as the single byte E9.
  EXPECT_EQ(contenuFichier(c), "\r\n\"? \xE9\"\r\n");
}

} // namespace
