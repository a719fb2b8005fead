/*
 * Runs the start-up routine installer() on a throwaway copy of the install tree and checks what it
 * leaves behind. Cases damage or rewrite files in the copy, call installer, then read the outcome
 * from its return value, from the global path, language and application records, and from the
 * dialogs recorded meanwhile. The language test feeds texts straight to reglerLangue instead of
 * going through the tree, and the last test does without the fixture because it needs only an
 * environment variable.
 */
#include <cstdlib>

#include "application.h"
#include "installation.h"
#include "outils_test.h"

namespace {

namespace fs = std::filesystem;

// A copy of the repository's installation tree in a folder of its own; the
// process-wide records are put back at the end.
struct Installation : testing::Test {
  DossierTemporaire dossier{"installation"};
  TextesIsoles textes;
  DialoguesEnregistres dialogues;
  // The three copies are made by member initialisers, so they hold the state from before the
  // constructor body and before a test can call installer, which writes to these globals.
  CheminsInstallation cheminsAvant = cheminsInstallation;
  ReglagesLangue langueAvant = reglagesLangue;
  EtatApplication applicationAvant = etatApplication;
  // Built from dossier, so it must stay declared after it: members are initialised in declaration
  // order.
  std::string racine = dossier / "veltrum";

  Installation() {
    // The copy creates racine itself; without the recursive option the subfolders, Ressources and
    // Classes among them, would be left out.
    fs::copy(VELTRUM_SOURCE_DIR "/install", racine, fs::copy_options::recursive);
    // Starting from "not loaded" makes textesCharges() meaningful afterwards: true can then only
    // come from the run under test.
    marquerTextesCharges(false);
  }
  ~Installation() override {
    cheminsInstallation = cheminsAvant;
    reglagesLangue = langueAvant;
    etatApplication = applicationAvant;
  }
  void ecrire(const std::string& nom, const std::string& contenu) {
    // The temporary stream is closed at the end of the statement, so the content is on disk before
    // installer reads it. An existing file is replaced, and binary mode keeps the line ends as
    // given.
    std::ofstream(racine + "/" + nom, std::ios::binary) << contenu;
  }
  // Dialogs come first and system messages after them, so the result does not tell in which order
  // the two kinds were issued.
  std::vector<std::string> messages() const {
    std::vector<std::string> m;
    for (const DemandeDialogue& d : dialogues.demandes) m.push_back(d.texte);
    for (const std::string& s : dialogues.messagesSysteme) m.push_back(s);
    return m;
  }
};

TEST_F(Installation, installationComplete) {
  EXPECT_TRUE(installer(racine)) << testing::PrintToString(messages());
  EXPECT_TRUE(messages().empty());
  EXPECT_FALSE(etatApplication.arretDemande);
  const CheminsInstallation& c = cheminsInstallation;
  EXPECT_EQ(c.dossierAppli, racine);
  EXPECT_EQ(c.dossierRessources, racine + "/Ressources");
  EXPECT_EQ(c.dossierAlgebre, racine + "/algebre");
  EXPECT_EQ(c.dossierClasses, racine + "/Classes");
  EXPECT_EQ(c.dossierProfs, racine + "/Profs");
  EXPECT_EQ(c.dossierExercices, racine + "/Exercices");
  EXPECT_EQ(c.fichierEtablissement, racine + "/Classes/Etablissement.tav");
  EXPECT_EQ(c.lecteurAppli, "");
  EXPECT_FALSE(c.cheminsAbsent);
  EXPECT_TRUE(textesCharges());
  const ReglagesLangue& r = reglagesLangue;
  EXPECT_EQ(r.codeLangue, "fr");
  EXPECT_EQ(r.jeuCaracteres, 1);
  EXPECT_EQ(r.policeTextes, "DejaVu Sans");
  EXPECT_EQ(r.nomFonteAlg, "DejaVu Serif");
  EXPECT_GT(r.taillePolice, 0);
  EXPECT_FALSE(r.langueJaponaise || r.langueArabe || r.justificationDroite || r.ecritureDroiteAGauche);

  // every key that the store, the reader, the dialogs and the start-up ask for
  for (const char* cle : {"attention", "question", "Boutonok", "Boutonoui", "Boutonnon", "Boutonannuler",
                          "repertoire_existe_pas", "fichier_existe_pas", "fichier_pas_ouvert", "erreur_ecriture",
                          "appliMalInstallee", "InstallNonFinie", "utilisezAdminFinir", "utilisezAdmin",
                          "ErreurChargement", "ligne", "langue_FR", "CodeLangue", "@nom_police", "@taille_police",
                          "@NomFonteAlg", "@JustificationTextes", "@SensEcriture", "@AvecCarCommande",
                          "erreur_operateur", "SansNom", "@ExtensionExo", "FeuilleExo", "@ExtensionSce",
                          "FeuilleSce", "@ExtensionTav", "FeuilleTav", "RepertoireClasses", "RepertoireProfs",
                          "RepertoireExercices"})
    EXPECT_NE(texteDirect(cle), "") << cle;
}

TEST_F(Installation, fichierDesCheminsAbsent) {
  fs::remove(racine + "/Ressources/LesChemins.txt");
  // Only the file of paths is gone, so the texts still load and the message can be built from
  // them. The refusal shows twice: in the false result and in the request to stop.
  EXPECT_FALSE(installer(racine));
  EXPECT_TRUE(cheminsInstallation.cheminsAbsent);
  EXPECT_TRUE(etatApplication.arretDemande);
  // Stops the test here if nothing was recorded, since the next line indexes the list.
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0], texteDe("InstallNonFinie") + "\r\r" + texteDe("utilisezAdminFinir"));
  EXPECT_EQ(dialogues.demandes[0].titre, texteDe("attention"));
}

TEST_F(Installation, dossierDesClassesIntrouvable) {
  // Only the classes folder is given a name that is not in the tree; the two others stay valid, so
  // the refusal can come from nothing else.
  ecrire("Ressources/LesChemins.txt",
         "#textes_veltrum=\n#RepertoireClasses=Absentes\n#RepertoireProfs=Profs\n#RepertoireExercices=Exercices\n");
  EXPECT_FALSE(installer(racine));
  EXPECT_EQ(messages(), std::vector<std::string>{texteDe("appliMalInstallee") + "\r\r" + texteDe("utilisezAdmin")});
  EXPECT_TRUE(etatApplication.arretDemande);
}

TEST_F(Installation, dossierDesExercicesIntrouvableSansMessage) {
  // The RepertoireExercices line is left out. Unlike a bad classes folder this is no failure: the
  // exercises folder falls back to HOME, or to "/" when HOME is not set.
  ecrire("Ressources/LesChemins.txt",
         "#textes_veltrum=\n#RepertoireClasses=" + racine + "/Classes\n#RepertoireProfs=Profs\n");
  EXPECT_TRUE(installer(racine));
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(cheminsInstallation.dossierClasses, racine + "/Classes") << "an absolute path is kept";
  EXPECT_EQ(cheminsInstallation.dossierExercices, std::getenv("HOME") ? std::getenv("HOME") : "/");
}

TEST_F(Installation, lesCheminsRemplacentLesTextes) {
  // The old content is read while the argument is being built, before ecrire opens and empties the
  // same file. The added key is also one of the ordinary texts, and the value given here must win.
  ecrire("Ressources/LesChemins.txt", contenuFichier(racine + "/Ressources/LesChemins.txt") + "#attention=Prudence\n");
  EXPECT_TRUE(installer(racine));
  EXPECT_EQ(texteDe("attention"), "Prudence");
}

TEST_F(Installation, ressourcesAbsentesAvantLesTextes) {
  // With the whole folder gone no text can be loaded, so the messages must come from wording built
  // into the program, in French and then in English.
  fs::remove_all(racine + "/Ressources");
  EXPECT_FALSE(installer(racine));
  EXPECT_FALSE(textesCharges());
  std::string ressources = racine + "/Ressources";
  ASSERT_FALSE(dialogues.messagesSysteme.empty());
  EXPECT_EQ(dialogues.messagesSysteme[0],
            "Le répertoire n'existe pas :\r" + ressources + "\rL'application n'est pas bien installée\r\r"
            "The directory does not exist:\r" + ressources + "\rThe application is not correctly installed");
  ASSERT_FALSE(dialogues.demandes.empty());
  std::string textes = ressources + "/Textes.txt";
  EXPECT_EQ(dialogues.demandes[0].texte,
            "Le fichier n'existe pas :\r" + textes + "\rL'application n'est pas bien installée\r\r"
            "The file does not exist:\r" + textes + "\rThe application is not correctly installed");
  EXPECT_EQ(dialogues.demandes[0].titre, "") << "no heading built from absent texts";
}

TEST_F(Installation, verificationsApresLesTextes) {
  // The expected messages below are made from loaded texts, so going on after a failed
  // installation would compare meaningless strings.
  ASSERT_TRUE(installer(racine));
  EXPECT_TRUE(verifierDossier(racine));
  EXPECT_FALSE(etatApplication.arretDemande);
  // A failed check returns false, adds one dialog and asks for the stop; the successful check
  // above did none of these.
  EXPECT_FALSE(verifierDossier(racine + "/absent"));
  EXPECT_FALSE(verifierFichier(racine + "/absent.txt"));
  EXPECT_EQ(messages(), (std::vector<std::string>{
                            texteDe("repertoire_existe_pas") + "\r" + racine + "/absent\r" + texteDe("appliMalInstallee"),
                            texteDe("fichier_existe_pas") + "\r" + racine + "/absent.txt\r" + texteDe("appliMalInstallee"),
                        }));
  EXPECT_TRUE(etatApplication.arretDemande);
}

TEST_F(Installation, reglagesDeLangue) {
  struct Cas {
    const char* cle;
    const char* valeur;
  };
  // Applies reglerLangue to the given texts alone: the table is emptied first, so a key not listed
  // is really absent. The result is read from the global reglagesLangue after the call.
  auto regler = [](std::initializer_list<Cas> cas) {
    TextesIsoles isoles;
    viderTextes();
    for (const Cas& c : cas) ajouterTexte(c.cle, c.valeur);
    reglerLangue();
  };
  // The language word is found inside a longer text and whatever its case. A size that is no
  // number gives 8, and a font name made of blanks counts as absent.
  regler({{"langue_FR", "Le JAPONAIS moderne"}, {"@taille_police", "douze"}, {"@nom_police", " \t "}});
  EXPECT_TRUE(reglagesLangue.langueJaponaise);
  EXPECT_EQ(reglagesLangue.taillePolice, 8);
  EXPECT_EQ(reglagesLangue.policeTextes, "ms sans serif");
  // The key is written langue_fr here and langue_FR above, and both are found. Blanks around the
  // size and the font name are dropped, so " 12 " gives 12.
  regler({{"langue_fr", "Arabe"}, {"@JustificationTextes", "Droite"}, {"@SensEcriture", "DroiteAGauche"},
          {"@taille_police", " 12 "}, {"@nom_police", "  DejaVu Sans\t"}, {"CodeLangue", "AR"}});
  EXPECT_TRUE(reglagesLangue.langueArabe);
  EXPECT_TRUE(reglagesLangue.justificationDroite);
  EXPECT_TRUE(reglagesLangue.ecritureDroiteAGauche);
  EXPECT_EQ(reglagesLangue.taillePolice, 12);
  EXPECT_EQ(reglagesLangue.policeTextes, "DejaVu Sans");
  EXPECT_EQ(reglagesLangue.codeLangue, "AR");
  EXPECT_EQ(reglagesLangue.jeuCaracteres, 178);
  // Arabic, unlike Japanese, is not recognised when another word follows. The flag was true after
  // the previous call, so this also shows that it is computed afresh.
  regler({{"langue_FR", "arabe classique"}});
  EXPECT_FALSE(reglagesLangue.langueArabe);

  // Codes are accepted in capitals or small letters; an unknown or empty code gives 1, as "fr"
  // does.
  EXPECT_EQ(jeuCaracteresDe("EL"), 161);
  EXPECT_EQ(jeuCaracteresDe("tr"), 162);
  EXPECT_EQ(jeuCaracteresDe("fr"), 1);
  EXPECT_EQ(jeuCaracteresDe("zz"), 1);
  EXPECT_EQ(jeuCaracteresDe(""), 1);
}

TEST(DossierAppli, variableDEnvironnementPuisDossierDuProgramme) {
  const char* avant = std::getenv("VELTRUM_HOME");
  // Copied at once because setenv may invalidate the text that getenv returned; afterwards avant
  // serves only to tell whether the variable was set.
  std::string sauvegarde = avant ? avant : "";
  setenv("VELTRUM_HOME", "/un/dossier", 1);
  EXPECT_EQ(trouverDossierAppli(), "/un/dossier");
  unsetenv("VELTRUM_HOME");
  // the test program's folder holds no Ressources
  fs::path programme = fs::read_symlink("/proc/self/exe").parent_path();
  // The fallback is found one level above the program's folder: a program in /x/bin gives
  // /x/share/veltrum.
  EXPECT_EQ(trouverDossierAppli(), (programme.parent_path() / "share" / "veltrum").string());
  // When the variable was not set at first, the unsetenv above has already put things back.
  if (avant) setenv("VELTRUM_HOME", sauvegarde.c_str(), 1);
}

} // namespace
