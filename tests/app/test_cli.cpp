// The command-line tool seen from outside: exit statuses, what it prints on
// standard output and standard error, against a copy of the installation.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cli.h"
#include "demarrage.h"
#include "encodage.h"
#include "lecteur.h"
#include "liste.h"
#include "textes.h"
#include "valeurs.h"

namespace {

TEST_F(Cli, cheminsEtReglages) {
  Resultat r = veltrum({"paths"});
  ASSERT_EQ(r.statut, 0) << r.erreurs;
  std::string i = installation.string();
  EXPECT_EQ(r.sortie,
            "dossierAppli=" + i + "\ndossierRessources=" + i + "/Ressources\ndossierAlgebre=" + i +
                "/algebre\ndossierClasses=" + i + "/Classes\ndossierProfs=" + i +
                "/Profs\ndossierExercices=" + i + "/Exercices\nlecteurAppli=\nfichierEtablissement=" + i +
                "/Classes/Etablissement.tav\ncheminsAbsent=false\n"
                "codeLangue=fr\nlangueJaponaise=false\nlangueArabe=false\npoliceTextes=DejaVu Sans\n"
                "taillePolice=10\njustificationDroite=false\necritureDroiteAGauche=false\n"
                "nomFonteAlg=DejaVu Serif\njeuCaracteres=1\n");
  EXPECT_EQ(r.erreurs, "");

  Resultat parHome = veltrum({"--home", installation.string(), "paths"}, (dossier / "ailleurs").string());
  EXPECT_EQ(parHome.statut, 0) << "--home wins over VELTRUM_HOME: " << parHome.erreurs;
  EXPECT_EQ(parHome.sortie, r.sortie);
}

TEST_F(Cli, installationInachevee) {
  fs::remove(installation / "Ressources" / "LesChemins.txt");
  Resultat r = veltrum({"paths"});
  EXPECT_EQ(r.statut, 1);
  EXPECT_EQ(r.sortie, "");
  EXPECT_EQ(r.erreurs, imprime("InstallNonFinie") + "\n\n" + imprime("utilisezAdminFinir") + "\n");
  EXPECT_NE(r.erreurs.find("LesChemins.txt"), std::string::npos) << r.erreurs;
}

TEST_F(Cli, dossierAbsent) {
  Resultat r = veltrum({"paths"}, (dossier / "nulle_part").string());
  EXPECT_EQ(r.statut, 1);
  EXPECT_EQ(r.erreurs.rfind(
                u("Le répertoire n'existe pas :\n") + (dossier / "nulle_part" / "Ressources").string(), 0),
            0u)
      << r.erreurs;
}

const char* const feuille = "; une feuille d'essai\r\n"
                            "\r\n"
                            "{[Type ListeExercices] [titre \"Les \"\"fractions\"\" ; 2\xC3\xA8me partie\"]\n"
                            "   [cree \"\xC2\xA7"
                            "12/5/2004\"] [heure \"\xC2\xA7"
                            "9:30\"] [mois \"\xC2\xA7"
                            "5/04\"]\n"
                            "   [nombres (0 -5 +7 1.25 .5 -.5 1. 2147483642 -2147483642)] ; fin de ligne\n"
                            "   [symboles (- + . 1.2.3 1e5 a-b Accentu\xC3\xA9 <=)]\n"
                            "   [vides (() \"\" {})] [expression <<x+\n"
                            "      1>>]\n"
                            "   [Exercices ({[nom e1] [liste (a (b (c)))]} {[nom e2]})]}\n"
                            "(suite \"\xC2\xA4"
                            "1/2/2003\" \"^10:20:30\")\n";

TEST_F(Cli, lectureEtRelecture) {
  std::string f = fichier("feuille.exo", feuille);
  Resultat premier = veltrum({"read", f});
  ASSERT_EQ(premier.statut, 0) << premier.erreurs;
  EXPECT_EQ(
      premier.sortie,
      u("{[Type ListeExercices] [titre \"Les \"\"fractions\"\" ; 2ème partie\"] [cree \"¤12/5/2004\"] \n"
        "[heure \"^9:30:0\"] [mois \"¤5/2004\"] [nombres (0 -5 7 1.250000000 0.500000000 -0.500000000 \n"
        "1.000000000 2147483642 -2147483642)] [symboles (- + . 1.2.3 1e5 a-b Accentué <=)] \n"
        "[vides (() \"\" {})] [expression <<x+1>>] [Exercices ({[nom e1] [liste (a (b (c)))]} \n"
        "{[nom e2]})]}\n"
        "(suite \"¤1/2/2003\" \"^10:20:30\")\n"));
  std::string g = fichier("relu.exo", premier.sortie);
  Resultat second = veltrum({"read", g});
  ASSERT_EQ(second.statut, 0) << second.erreurs;
  EXPECT_EQ(second.sortie, premier.sortie);

  // the values themselves, read in this process, are the same
  Alo* a = lireFichierListe(f, false);
  Alo* b = lireFichierListe(g, false);
  ASSERT_EQ(longueur(a), 2);
  ASSERT_EQ(longueur(b), 2);
  reglagesMagasin.ecritureRelisible = true;
  for (; a != nullptr; a = reste(a), b = reste(b)) EXPECT_EQ(versTexte(tete(a)), versTexte(tete(b)));
  reglagesMagasin.ecritureRelisible = false;
}

TEST_F(Cli, erreurDeLecture) {
  std::string f = fichier("faux.txt", "(a\n (b \"\xC3\xA9\"\n  c ]\n");
  Resultat r = veltrum({"read", f});
  EXPECT_EQ(r.statut, 1);
  EXPECT_EQ(r.sortie, "");
  EXPECT_EQ(r.erreurs, imprime("ErreurChargement") + " : " + f + imprime("ligne") +
                           " 3\n\")\" attendue\n  c ]\n----^\nfichier : " + f +
                           u("\nErreur dans une liste commençant ligne 2\n(b ...\n"));

  std::string absent = (dossier / "absent.txt").string();
  r = veltrum({"read", absent});
  EXPECT_EQ(r.statut, 1);
  EXPECT_EQ(r.erreurs, "Erreur : \n" + imprime("fichier_existe_pas") + " : " + absent + "\n");
}

TEST_F(Cli, lectureDUnTexte) {
  Resultat r = veltrum({"read", "--string", "(a \"\xC3\xA9t\xC3\xA9\" 1.5 {[b 2]}) ignor\xC3\xA9"});
  EXPECT_EQ(r.statut, 0) << r.erreurs;
  EXPECT_EQ(r.sortie, "(a \"\xC3\xA9t\xC3\xA9\" 1.500000000 {[b 2]})\n");
  r = veltrum({"read", "--string", "{[a (1"});
  EXPECT_EQ(r.statut, 1);
  EXPECT_EQ(r.erreurs, u("Erreur en conversion d'une chaine :\nexpression inachevée\nfichier : #+string+#\n"
                         "Erreur dans une liste commençant ligne 1\n(1 ...\n"));
}

TEST_F(Cli, textes) {
  Resultat r = veltrum({"texte", "attention", "UTILISEZADMIN", "cl\xC3\xA9 absente"});
  EXPECT_EQ(r.statut, 0) << r.erreurs;
  EXPECT_EQ(r.sortie, imprime("attention") + "\n" + imprime("utilisezAdmin") + "\n_cl\xC3\xA9_absente_\n");
  EXPECT_NE(imprime("utilisezAdmin").find('\n'), std::string::npos) << "a line break inside the text";
}

TEST_F(Cli, usage) {
  struct Cas {
    std::vector<std::string> arguments;
    int statut;
    bool usageSurErreurs;
  } cas[] = {
      {{}, 2, true},
      {{"inconnue"}, 2, true},
      {{"read"}, 2, true},
      {{"read", "a", "b"}, 2, true},
      {{"texte"}, 2, true},
      {{"paths", "x"}, 2, true},
      {{"--home"}, 2, true},
      {{"help"}, 0, false},
      {{"--version"}, 0, false},
  };
  for (const Cas& c : cas) {
    Resultat r = veltrum(c.arguments);
    std::string appel = testing::PrintToString(c.arguments);
    EXPECT_EQ(r.statut, c.statut) << appel;
    EXPECT_EQ(r.erreurs.find("usage: veltrum") != std::string::npos, c.usageSurErreurs) << appel << r.erreurs;
  }
  EXPECT_EQ(veltrum({"--version"}).sortie.rfind("veltrum ", 0), 0u);
  EXPECT_NE(veltrum({"help"}).sortie.find("read FILE"), std::string::npos);
}

} // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  preparerMagasin();
  chargerTextes(VELTRUM_SOURCE_DIR "/install/Ressources/Textes.txt");
  return RUN_ALL_TESTS();
}

namespace {

TEST_F(Cli, tableDOperateursFautiveArreteLeDemarrage) {
  // an operator of no argument with neither its kind nor its hash code
  std::ofstream(installation / "algebre" / "operateurs.tav", std::ios::app)
      << "\n{[nom constanteFautive] [arite 0] [priorite 30]}\n";
  Resultat r = veltrum({"operateurs"});
  EXPECT_EQ(r.statut, 1);
  EXPECT_EQ(r.sortie, "");
  EXPECT_NE(r.erreurs.find(
                u("### Opérateur mal défini : constanteFautive\nchamp sorteDe absent\nchamp Hcode absent")),
            std::string::npos)
      << r.erreurs;
  EXPECT_NE(r.erreurs.find("operateurs.tav"), std::string::npos) << "the file is named: " << r.erreurs;
}

TEST_F(Cli, operateursListeLaTable) {
  Resultat r = veltrum({"operateurs"});
  ASSERT_EQ(r.statut, 0) << r.erreurs;
  for (const char* nom :
       {"plus ", "moins ", "multiplier ", "diviser ", "puissance ", "egal ", "et ", "OpErr "})
    EXPECT_NE(r.sortie.find(std::string("\n") + nom + "{[nom "), std::string::npos) << nom;
}

TEST_F(Cli, renderEcritUneImagePng) {
  std::string image = (dossier / "x.png").string();
  Resultat r =
      veltrum({"render", "--cursor", "(1 derriere)", "--selection", "(0)", "--scale", "2", "a+b", image});
  ASSERT_EQ(r.statut, 0) << r.erreurs;
  EXPECT_EQ(r.erreurs, "");
  std::string octets = lire(image);
  ASSERT_GT(octets.size(), 8u);
  EXPECT_EQ(octets.substr(1, 3), "PNG");
}

TEST_F(Cli, policeAbsenteRemplaceeEtAnnonceeUneFois) {
  std::ofstream(installation / "Ressources" / "Textes.txt", std::ios::app)
      << "\n#@NomFonteAlg=Police Introuvable\n#@nom_police=Autre Police Introuvable\n";
  Resultat r = veltrum({"boxes", "x+1"});
  ASSERT_EQ(r.statut, 0) << r.erreurs;
  size_t premier = r.erreurs.find("is not installed");
  ASSERT_NE(premier, std::string::npos) << r.erreurs;
  EXPECT_EQ(r.erreurs.find("is not installed", premier + 1), std::string::npos) << "said once: " << r.erreurs;
  EXPECT_NE(r.erreurs.find("DejaVu"), std::string::npos) << r.erreurs;
}

} // namespace
