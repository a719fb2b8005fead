// The command-line tool seen from outside: exit statuses, what it prints on
// standard output and standard error, against a copy of the installation.
#include <gtest/gtest.h>
#include <sys/stat.h>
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
#include "reglage_temporaire.h"
#include "textes.h"
#include "valeurs.h"

namespace {

// The whole output is compared, so a key added, removed or moved in what paths prints fails here.
// Nearly every folder is derived from the installation copy, which is why its path is joined into
// the expected text.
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

  // The folder "ailleurs" is not created by this test, so a zero status and the same output as
  // above can only come from the folder given by --home.
  Resultat parHome = veltrum({"--home", installation.string(), "paths"}, (dossier / "ailleurs").string());
  EXPECT_EQ(parHome.statut, 0) << "--home wins over VELTRUM_HOME: " << parHome.erreurs;
  EXPECT_EQ(parHome.sortie, r.sortie);
}

// Names given by the system reach the file system unchanged: "sheet save
// α.exo Ωmega.exo" used to read "?.exo" and write "?mega.exo".
TEST_F(Cli, desNomsHorsWindows1252OuvrentEtEcriventLesFichiersNommes) {
  // The escapes are UTF-8 bytes: CE B1, CE B2, CE B3 spell αβγ and CE A9 is Ω. Windows-1252 has
  // none of these letters, so a name that passed through it could not come back intact.
  fs::path grec = dossier / "\xCE\xB1\xCE\xB2\xCE\xB3";
  fs::create_directories(grec);
  fs::path installationGrecque = grec / "\xCE\xA9";
  // After the move the path in installation no longer exists, so the later calls of this test pass
  // installationGrecque instead.
  fs::rename(installation, installationGrecque);
  // Without its Exercices folder the tool has to fall back on HOME, which is set just below to the
  // Greek folder; both the fallback and its encoding are then visible in dossierExercices.
  fs::remove_all(installationGrecque / "Exercices");
  // The value is shell text: a quoted variable assignment here, a ulimit command ended by a
  // semicolon in the file-size test.
  environnement = "HOME=" + entreApostrophes(grec.string());
  Resultat r = veltrum({"paths"}, installationGrecque.string());
  ASSERT_EQ(r.statut, 0) << r.erreurs;
  EXPECT_NE(r.sortie.find("dossierAppli=" + installationGrecque.string() + "\n"), std::string::npos) << r.sortie;
  EXPECT_NE(r.sortie.find("dossierExercices=" + grec.string() + "\n"), std::string::npos)
      << "the home folder stands for a missing exercises folder: " << r.sortie;

  fs::copy(VELTRUM_SOURCE_DIR "/install/Exercices/calculer.exo", grec / "\xCE\xB1.exo");
  // The environment names a folder that should not exist, so --home alone leads to the
  // installation. Source and target both carry Greek letters, which covers reading and writing in
  // one call.
  r = veltrum({"--home", installationGrecque.string(), "sheet", "save", (grec / "\xCE\xB1.exo").string(),
               (grec / "\xCE\xA9mega.exo").string()},
              "/nulle/part");
  ASSERT_EQ(r.statut, 0) << r.erreurs;
  EXPECT_TRUE(fs::is_regular_file(grec / "\xCE\xA9mega.exo"));
  // A lossy conversion would turn Ω into "?", so this name must not appear even beside the right
  // one.
  EXPECT_FALSE(fs::exists(grec / "?mega.exo"));
  // The header ";ListeExercices;3;" is exactly 18 bytes long. Checking it shows that the file
  // holds a sheet and is not merely present.
  EXPECT_EQ(lire(grec / "\xCE\xA9mega.exo").substr(0, 18), ";ListeExercices;3;");
  r = veltrum({"sheet", "list", (grec / "\xCE\xA9mega.exo").string()}, installationGrecque.string());
  EXPECT_EQ(r.statut, 0) << r.erreurs;
  // a name that does not exist is named as it was given
  r = veltrum({"sheet", "list", (grec / "\xCE\xB4.exo").string()}, installationGrecque.string());
  EXPECT_EQ(r.statut, 1);
  // The name must come back byte for byte, with the UTF-8 form of δ, and not with a substitute
  // character.
  EXPECT_NE(r.erreurs.find((grec / "\xCE\xB4.exo").string()), std::string::npos) << r.erreurs;
}

// A save past the file-size limit (`ulimit -f`, as on a full disk): the
// save-failure message with its reason, the old file as it was, nothing
// else left behind.
TEST_F(Cli, unEnregistrementAuDelaDeLaLimiteDeTailleLeDitEtGardeLAncienFichier) {
  // The target gets a folder of its own, so the listing at the end shows any temporary file left
  // next to it without the other contents of dossier.
  fs::create_directory(dossier / "cible");
  std::string cible = (dossier / "cible" / "f.exo").string();
  // The unnamed stream is destroyed at the end of the statement, so the six bytes are flushed and
  // the file is closed before the tool runs.
  std::ofstream(cible, std::ios::binary) << "ancien";
  environnement = "ulimit -f 2;"; // 1024 bytes: the sample sheet is longer
  Resultat r = veltrum({"sheet", "save", (installation / "Exercices" / "feuille-mixte.exo").string(), cible});
  EXPECT_EQ(r.statut, 1);
  std::string message = texteAvecLignes("K_Erreur_Enregistrement_Fichier", cible) + "\r" + texteDe("EcritureTropGrand");
  // The stored texts separate their lines with a carriage return while the tool prints line feeds.
  // The expected message is converted the same way before the comparison.
  for (char& c : message)
    if (c == '\r') c = '\n';
  EXPECT_EQ(r.erreurs, u(message) + "\n");
  EXPECT_EQ(lire(cible), "ancien");
  std::vector<std::string> restent;
  for (const auto& e : fs::directory_iterator(dossier / "cible")) restent.push_back(e.path().filename().string());
  // Comparing the complete listing, rather than looking for one known name, catches a leftover
  // whatever it is called.
  EXPECT_EQ(restent, std::vector<std::string>{"f.exo"});
}

// An argument is taken as the system gives it: a Greek letter in an
// expression used to become "?", the placeholder of a missing operand.
TEST_F(Cli, uneLettreHorsWindows1252DansUneExpressionEstRefuseeEnLaNommant) {
  Resultat r = veltrum({"expr", "\xCE\xB1+1"});
  EXPECT_EQ(r.statut, 1);
  EXPECT_EQ(r.sortie, "");
  // The letter is appended outside u(), as the very UTF-8 bytes given on the command line. The
  // message must quote it unchanged.
  EXPECT_EQ(r.erreurs, u("caractère étranger \"") + "\xCE\xB1\"\n");
}

// A directory, a FIFO or a device given as a file: the message of a file
// that is missing or cannot be opened, at once (a FIFO used to block, a
// directory to abort on std::bad_alloc, /dev/zero to read without end).
TEST_F(Cli, unFichierSpecialDonneLeMessageDUnFichierIllisible) {
  fs::path tube = dossier / "tube";
  // Opening a FIFO for reading normally waits until a writer opens it. No writer ever comes here,
  // so a tool that just opened the file would hang the test.
  ASSERT_EQ(mkfifo(tube.c_str(), 0600), 0);
  // Each command meets the three kinds of special file. read must give the exact text and the
  // name, sheet list must at least name the file, and for kb the status alone is checked.
  for (const std::string& special : {tube.string(), dossier.string(), std::string("/dev/zero")}) {
    Resultat r = veltrum({"read", special});
    EXPECT_EQ(r.statut, 1) << special;
    EXPECT_NE(r.erreurs.find(imprime("fichier_pas_ouvert") + " : " + special), std::string::npos) << r.erreurs;
    r = veltrum({"sheet", "list", special});
    EXPECT_EQ(r.statut, 1) << special;
    EXPECT_NE(r.erreurs.find(special), std::string::npos) << r.erreurs;
    EXPECT_EQ(r.erreurs.find("bad_alloc"), std::string::npos) << r.erreurs;
    r = veltrum({"kb", special});
    EXPECT_EQ(r.statut, 1) << special;
  }
  // the texts of the installation as a FIFO: reported, not waited for
  fs::remove(installation / "Ressources" / "Textes.txt");
  // The regular file has to be removed first, because mkfifo fails when the name already exists.
  ASSERT_EQ(mkfifo((installation / "Ressources" / "Textes.txt").c_str(), 0600), 0);
  // paths is given no file at all, so the failure shows that the texts are loaded at startup,
  // whatever the command.
  Resultat r = veltrum({"paths"});
  EXPECT_EQ(r.statut, 1);
  EXPECT_NE(r.erreurs.find("Textes.txt"), std::string::npos) << r.erreurs;
}

// A sheet edited as UTF-8 with Greek letters: a sheet file is Windows-1252,
// so saving it must say which characters became "?" instead of succeeding.
TEST_F(Cli, unEnregistrementQuiPerdDesCaracteresLeDitEtNeReussitPas) {
  // One string holds both cases: π (CF 80) has no Windows-1252 code and is lost, while ² (C2 B2)
  // has one and is kept as the single byte B2.
  std::string grec = fichier("grec.exo", ";ListeExercices;3;exercice;\n{[Type ListeExercices] [Exercices "
                                         "({[Type exercice] [consigne \"Aire d'un cercle \xCF\x80 r\xC2\xB2\"]})]}\n");
  std::string sortie = (dossier / "sortie.exo").string();
  Resultat r = veltrum({"sheet", "save", grec, sortie});
  // Status 4 is kept apart from the plain failure 1 because the file has been written, only with
  // losses. The message must name both the lost character and the target.
  EXPECT_EQ(r.statut, 4) << r.erreurs;
  EXPECT_NE(r.erreurs.find("\xCF\x80"), std::string::npos) << r.erreurs;
  EXPECT_NE(r.erreurs.find(sortie), std::string::npos) << r.erreurs;
  // The file is compared as raw bytes: "?" stands where π was, and B2 is ² in Windows-1252.
  EXPECT_NE(lire(sortie).find("Aire d'un cercle ? r\xB2"), std::string::npos);
  // The second save starts from the reduced file, where "?" is an ordinary character, so nothing
  // is left to lose and the status returns to 0.
  r = veltrum({"sheet", "save", sortie, (dossier / "encore.exo").string()});
  EXPECT_EQ(r.statut, 0) << "nothing more is lost: " << r.erreurs;
}

// Without LesChemins.txt the tool must stop before printing any path. The expected message is
// looked up by key, so the exact comparison would still pass if the wording of the texts stopped
// naming the file; the last check covers that.
TEST_F(Cli, installationInachevee) {
  fs::remove(installation / "Ressources" / "LesChemins.txt");
  Resultat r = veltrum({"paths"});
  EXPECT_EQ(r.statut, 1);
  EXPECT_EQ(r.sortie, "");
  EXPECT_EQ(r.erreurs, imprime("InstallNonFinie") + "\n\n" + imprime("utilisezAdminFinir") + "\n");
  EXPECT_NE(r.erreurs.find("LesChemins.txt"), std::string::npos) << r.erreurs;
}

// rfind with position 0 tries the start of the text only, so a result of 0 means that the message
// begins with this prefix; what follows it is left free. The folder named is Ressources inside the
// given home, not the home itself.
TEST_F(Cli, dossierAbsent) {
  Resultat r = veltrum({"paths"}, (dossier / "nulle_part").string());
  EXPECT_EQ(r.statut, 1);
  EXPECT_EQ(r.erreurs.rfind(
                u("Le répertoire n'existe pas :\n") + (dossier / "nulle_part" / "Ressources").string(), 0),
            0u)
      << r.erreurs;
}

// The input gathers forms that the printer does not write back as they are: comments, mixed line
// ends, signs, short decimals, dates and times marked with §. The literals are cut after \xA7 and
// \xA4 because a hexadecimal escape takes every hexadecimal digit that follows: "\xA712" would be
// one escape, not § followed by 12.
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

// The first read puts the sheet in its printed form and the second must reproduce that form
// exactly, so printing followed by reading is stable.
TEST_F(Cli, lectureEtRelecture) {
  std::string f = fichier("feuille.exo", feuille);
  Resultat premier = veltrum({"read", f});
  ASSERT_EQ(premier.statut, 0) << premier.erreurs;
  // Some forms traced from the input: +7 becomes 7, .5 becomes 0.500000000, "§9:30" becomes
  // "^9:30:0", "§5/04" becomes "¤5/2004", and the expression cut over two lines becomes x+1.
  // Comments vanish, but the semicolon inside the quoted title stays.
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
  // The loop below tests only a for its end and steps b along with it. Both lengths are therefore
  // asserted first, so that b cannot run out early.
  ASSERT_EQ(longueur(a), 2);
  ASSERT_EQ(longueur(b), 2);
  ReglageTemporaire relisible(reglagesMagasin.ecritureRelisible, true);
  // The elements are compared through their texts, written with ecritureRelisible on, so the check
  // is on content and not on the addresses of two separately read lists.
  for (; a != nullptr; a = reste(a), b = reste(b)) EXPECT_EQ(versTexte(tete(a)), versTexte(tete(b)));
}

TEST_F(Cli, erreurDeLecture) {
  std::string f = fichier("faux.txt", "(a\n (b \"\xC3\xA9\"\n  c ]\n");
  Resultat r = veltrum({"read", f});
  EXPECT_EQ(r.statut, 1);
  EXPECT_EQ(r.sortie, "");
  EXPECT_EQ(r.erreurs, imprime("ErreurChargement") + " : " + f + imprime("ligne") +
                           " 3\n\")\" attendue\n  c ]\n----^\nfichier : " + f +
                           u("\nErreur dans une liste commençant ligne 2\n(b ...\n"));

  // A name that does not exist gets its own text, fichier_existe_pas, and not the
  // fichier_pas_ouvert expected for special files.
  std::string absent = (dossier / "absent.txt").string();
  r = veltrum({"read", absent});
  EXPECT_EQ(r.statut, 1);
  EXPECT_EQ(r.erreurs, "Erreur : \n" + imprime("fichier_existe_pas") + " : " + absent + "\n");
}

// Only the first value of the string is read and printed; the word after it is dropped without an
// error. In the unfinished input three brackets are open, and the message reports the innermost
// list, "(1", with "#+string+#" in place of a file name.
TEST_F(Cli, lectureDUnTexte) {
  Resultat r = veltrum({"read", "--string", "(a \"\xC3\xA9t\xC3\xA9\" 1.5 {[b 2]}) ignor\xC3\xA9"});
  EXPECT_EQ(r.statut, 0) << r.erreurs;
  EXPECT_EQ(r.sortie, "(a \"\xC3\xA9t\xC3\xA9\" 1.500000000 {[b 2]})\n");
  r = veltrum({"read", "--string", "{[a (1"});
  EXPECT_EQ(r.statut, 1);
  EXPECT_EQ(r.erreurs, u("Erreur en conversion d'une chaine :\nexpression inachevée\nfichier : #+string+#\n"
                         "Erreur dans une liste commençant ligne 1\n(1 ...\n"));
}

// Keys are found whatever their case: UTILISEZADMIN gives the text of utilisezAdmin. An unknown
// key is not a failure: it is printed between underscores with its spaces replaced, so "clé
// absente" gives "_clé_absente_" and the status stays 0.
TEST_F(Cli, textes) {
  Resultat r = veltrum({"texte", "attention", "UTILISEZADMIN", "cl\xC3\xA9 absente"});
  EXPECT_EQ(r.statut, 0) << r.erreurs;
  EXPECT_EQ(r.sortie, imprime("attention") + "\n" + imprime("utilisezAdmin") + "\n_cl\xC3\xA9_absente_\n");
  // This checks the sample itself: without a line break in it, the comparison above would no
  // longer cover texts of several lines.
  EXPECT_NE(imprime("utilisezAdmin").find('\n'), std::string::npos) << "a line break inside the text";
}

// The parentheses are balanced around a plain x, so depth is the only thing wrong with the
// expression and no syntax message can take the place of the expected one.
TEST_F(Cli, uneExpressionTropProfondeDonneLeMessageSansPlanter) {
  // an expression nested 10^4 deep crashed the tool
  Resultat r = veltrum({"expr", std::string(10000, '(') + "x" + std::string(10000, ')')});
  EXPECT_EQ(r.statut, 1);
  EXPECT_NE(r.erreurs.find(imprime("ExpressionTropProfonde")), std::string::npos) << r.erreurs;
  EXPECT_TRUE(r.sortie.empty());
}

// Wrong use gives status 2 with the usage on standard error, which tells it apart from status 1, a
// well-formed command that fails. help and --version succeed and write to standard output.
TEST_F(Cli, usage) {
  struct Cas {
    std::vector<std::string> arguments;
    int statut;
    // This concerns standard error only: help does describe the commands, but on the other stream,
    // so its value is false.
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
    // Presence is compared with the flag in both directions, so the two successful rows also prove
    // that no usage text reaches standard error.
    EXPECT_EQ(r.erreurs.find("usage: veltrum") != std::string::npos, c.usageSurErreurs) << appel << r.erreurs;
  }
  EXPECT_EQ(veltrum({"--version"}).sortie.rfind("veltrum ", 0), 0u);
  EXPECT_NE(veltrum({"help"}).sortie.find("read FILE"), std::string::npos);
}

} // namespace

// The tests build their expected messages in this process with the program's own functions, so the
// store and the texts must be ready before RUN_ALL_TESTS. The texts come from the source tree, not
// from the installation copy that some tests damage. Tests written below main still run, because
// they are registered during static initialisation.
int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  preparerMagasin();
  chargerTextes(VELTRUM_SOURCE_DIR "/install/Ressources/Textes.txt");
  return RUN_ALL_TESTS();
}

namespace {

// The faulty entry is appended to the copied table, so the entries before it stay as they were.
// One message must report both missing fields, and nothing may reach standard output because
// startup stops first.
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

// The newline before the name ties it to the start of a line and the space after it rules out
// longer names. An operator on the very first line of the output would not match, since no newline
// precedes it.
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
  // The size is asserted before substr, which throws when its start lies beyond the end of the
  // string. The comparison starts at byte 1 because a PNG file begins with a byte that is not
  // text, followed by "PNG".
  ASSERT_GT(octets.size(), 8u);
  EXPECT_EQ(octets.substr(1, 3), "PNG");
}

// The settings are appended, so the test relies on later lines of Textes.txt prevailing over
// earlier ones. Missing fonts must not make the command fail: the status stays 0 and the notice
// names a DejaVu font.
TEST_F(Cli, policeAbsenteRemplaceeEtAnnonceeUneFois) {
  std::ofstream(installation / "Ressources" / "Textes.txt", std::ios::app)
      << "\n#@NomFonteAlg=Police Introuvable\n#@nom_police=Autre Police Introuvable\n";
  Resultat r = veltrum({"boxes", "x+1"});
  ASSERT_EQ(r.statut, 0) << r.erreurs;
  size_t premier = r.erreurs.find("is not installed");
  ASSERT_NE(premier, std::string::npos) << r.erreurs;
  // The search resumes one character after the first match, so a second notice would be found even
  // if it were about the other font.
  EXPECT_EQ(r.erreurs.find("is not installed", premier + 1), std::string::npos) << "said once: " << r.erreurs;
  EXPECT_NE(r.erreurs.find("DejaVu"), std::string::npos) << r.erreurs;
}

} // namespace

namespace {

// The expressions come from standard input here, so the test writes its own shell command with
// redirections instead of calling veltrum().
TEST_F(Cli, consoleLignesDeLEntreeEtErreurs) {
  std::string entree = fichier("lignes.txt", "(+ 1 2)\n(premier ?x)\n\n(Developper <<2(a+b)>>)\n(pomme poire)\n");
  std::string commande = "VELTRUM_HOME=" + entreApostrophes(installation.string()) + " " + VELTRUM_EXE +
                         " console <" + entree + " >" + (dossier / "sortie").string() + " 2>" +
                         (dossier / "erreurs").string();
  int s = std::system(commande.c_str());
  // std::system returns a wait status, not an exit code. WEXITSTATUS has a meaning only once
  // WIFEXITED has confirmed a normal end.
  ASSERT_TRUE(WIFEXITED(s));
  EXPECT_EQ(WEXITSTATUS(s), 0);
  // Five input lines give four output lines, one of them blank. The error about ?x goes to the
  // other stream, and it neither stops the lines after it nor changes the final status.
  EXPECT_EQ(lire(dossier / "sortie"), u("(+ 1 2) = 3\n\n2a+2b\n(pomme poire) : pomme n'est ni une fonction ni une méthode\n"));
  EXPECT_EQ(lire(dossier / "erreurs"), u("?x n'a pas été trouvé dans : ()\n"));
}

// The small project defines the method Accord, which applies the first suitable rule of its list;
// the only rule, Toujours, concludes "entendu". Developper is known to the default project but not
// to this one, so its failure shows that the default was replaced and not extended.
TEST_F(Cli, consoleSurUnAutreProjet) {
  fichier("p.psi", "ProjetTav\n(Fichiers \"a.tav\")\n");
  fichier("a.tav", "{[nom TypeFonctionnement] [sorteDe propriete]}\n{[nom Essais] [sorteDe connaissance]}\n"
                   "{[nom Accord] [sorteDe Essais] [TypeFonctionnement Methode] [moderaisonnement AppliquerPremiere]\n"
                   " [lesRegles (Toujours)]}\n{[nom Toujours] [sorteDe Essais] [alors (entendu)]}\n");
  Resultat r = veltrum({"console", "--project", (dossier / "p.psi").string(), "(Accord)", "(Developper <<2(a+b)>>)"});
  EXPECT_EQ(r.statut, 0) << r.erreurs;
  EXPECT_EQ(r.sortie, u("entendu\n(developper 2(a+b)) : developper n'est ni une fonction ni une méthode\n"))
      << "the project replaces the default one";
  // An option without its value is wrong use, status 2, while a project file that does not exist
  // is a failure at run time, status 1.
  EXPECT_EQ(veltrum({"console", "--project"}).statut, 2);
  EXPECT_EQ(veltrum({"console", "--project", (dossier / "absent.psi").string(), "(+ 1 2)"}).statut, 1);
}

// The trace option takes key=value pairs separated by semicolons. The lines of a trace start with
// "#" and follow the result they explain, so the addition, which applies no traced method, has
// none.
TEST_F(Cli, consoleAvecTraceEcritLesLignesApresChaqueResultat) {
  Resultat r = veltrum({"console", "--trace", "marques=tav;methodes-application=(ReconnaitreCarre)",
                        "(ReconnaitreCarre <<x^2+2x y+y^2>>)", "(+ 1 2)"});
  EXPECT_EQ(r.statut, 0) << r.erreurs;
  EXPECT_EQ(r.sortie, u("(x+y)^2\n"
                        "# tav, méthode ReconnaitreCarre sur (x^2+2xy+y^2)\n"
                        "# tav,   application de CarreDUneSomme (ReconnaitreCarre) = (x+y)^2\n"
                        "# tav, méthode ReconnaitreCarre = (x+y)^2\n"
                        "(+ 1 2) = 3\n"));
  Resultat sansMarque = veltrum({"console", "--trace", "regles-application=*", "(ReconnaitreCarre <<x^2+2x y+y^2>>)"});
  EXPECT_EQ(sansMarque.sortie, u("(x+y)^2\n")) << "without the mark tav nothing of the rules is traced";
  // Each value is wrong in its own way: an unknown key, a key without a value, a word where a
  // number is due, an unknown choice and an unclosed list. All are refused as wrong use, even
  // though the expression after them is valid.
  for (const char* faux : {"foo=1", "marques", "maxi-lignes=beaucoup", "messages=peut-etre", "regles-application=(a"})
    EXPECT_EQ(veltrum({"console", "--trace", faux, "(+ 1 2)"}).statut, 2) << faux;
}

} // namespace

namespace {

// The reclamation between the runs of a repeated method, in the tool's
// normal mode (the library tests run everything permanent): a value cached
// on the expression of the line used to be freed by it.
TEST_F(Cli, consoleRelanceApresLiberation) {
  // The folder holds the whole case: the project, the lines to feed to the console and the output
  // expected from them.
  std::string cas = VELTRUM_SOURCE_DIR "/tests/data/rules/console/liberation/";
  std::string commande = "VELTRUM_HOME=" + entreApostrophes(installation.string()) + " " + VELTRUM_EXE +
                         " console --project " + cas + "projet.psi <" + cas + "input >" +
                         (dossier / "sortie").string() + " 2>" + (dossier / "erreurs").string();
  int s = std::system(commande.c_str());
  ASSERT_TRUE(WIFEXITED(s));
  // The tool's standard error was sent to a file, so its content is added to the failure message;
  // otherwise the cause would not be shown.
  EXPECT_EQ(WEXITSTATUS(s), 0) << lire(dossier / "erreurs");
  EXPECT_EQ(lire(dossier / "sortie"), lire(cas + "expected"));
}

} // namespace
