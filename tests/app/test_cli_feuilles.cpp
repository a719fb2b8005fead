// sheet find and sheet verify over files and folders, seen from outside.
#include "cli.h"

namespace {

// Both folders are used in place in the source tree. Tests that need broken sheets or links build
// them in dossier, so this data stays unchanged.
const std::string recherche = VELTRUM_SOURCE_DIR "/tests/data/recherche";
const std::string feuilles = VELTRUM_SOURCE_DIR "/tests/data/feuilles";

// A square of a sum in an exercise, in a section's text, in an answer and in
// its scheme; the near misses of quasi.exo (a cube, a sum of squares, a
// square of a product, a sum times 2) give nothing.
TEST_F(Cli, rechercheDUnCarreDeSomme) {
  const std::string exercices = recherche + "/exercices.exo", identites = recherche + "/problemes/identites.exo";
  Resultat r = veltrum({"sheet", "find", "(a+b)^2", recherche});
  EXPECT_EQ(r.statut, 0) << r.erreurs;
  // Each line has five columns separated by tabs; the last gives what the letters of the pattern
  // stand for, so ((b 2) (a x)) means a = x and b = 2. The text is compared whole, which also
  // fixes the order of the files and of the matches.
  EXPECT_EQ(r.sortie, exercices + "\t1\texpression\t(0)\t((b 2) (a x))\n" +     //
                          identites + "\t1.1\ttexte[1]\t()\t((b v) (a u))\n" + //
                          identites + "\t1.2\tExprProf\t()\t((b 3) (a 2y))\n" + //
                          identites + "\t1.2\tExprSchema\t()\t((b 3) (a ?))\n");
  EXPECT_EQ(r.erreurs, "");

  // With --commut the terms of the sum may be swapped, so the same place matches twice: first with
  // a = x and b = 2, then with a = 2 and b = x.
  Resultat commut = veltrum({"sheet", "find", "--commut", "(a+b)^2", exercices});
  EXPECT_EQ(commut.sortie, exercices + "\t1\texpression\t(0)\t((b 2) (a x))\n" + exercices +
                               "\t1\texpression\t(0)\t((b x) (a 2))\n");

  // The near misses are tried with --commut, the more permissive search. Finding nothing is not a
  // failure: the status is 0 and the output is empty.
  Resultat quasi = veltrum({"sheet", "find", "--commut", "(a+b)^2", recherche + "/quasi.exo"});
  EXPECT_EQ(quasi.statut, 0);
  EXPECT_EQ(quasi.sortie, "");
}

// A pattern that cannot be read stops the command before any result is printed. Leaving out the
// place to search is wrong use, status 2.
TEST_F(Cli, rechercheAvecUnMotifIllisible) {
  Resultat r = veltrum({"sheet", "find", "(a+b)#2", recherche});
  EXPECT_EQ(r.statut, 1);
  EXPECT_EQ(r.sortie, "");
  EXPECT_NE(r.erreurs.find(u("caractère étranger")), std::string::npos) << r.erreurs;
  EXPECT_EQ(veltrum({"sheet", "find", "(a+b)^2"}).statut, 2);
}

// An unreadable sheet is named and skipped; the others are still searched.
TEST_F(Cli, rechercheQuiPasseLesFeuillesIllisibles) {
  fs::path d = dossier / "feuilles";
  fs::create_directories(d);
  fs::copy(recherche + "/exercices.exo", d / "b.exo");
  // The two bad sheets differ: a.exo has no sheet header, while c.exo has one but its list is
  // never closed. Their names fall on either side of b.exo, so the good sheet is found whether it
  // comes after or before a failure.
  std::ofstream(d / "a.exo", std::ios::binary) << "pas une feuille\r\n";
  std::ofstream(d / "c.exo", std::ios::binary) << ";ListeExercices;3;exercice;\r\n{[Type ListeExercices] [Exercices (\r\n";
  // The .txt file is no sheet either, but the walk must pass over it because of its extension,
  // without a message.
  std::ofstream(d / "d.txt", std::ios::binary) << "ni lu ni nommé";
  Resultat r = veltrum({"sheet", "find", "(a+b)^2", d.string()});
  // One unreadable sheet is enough for status 1, even though the match found in b.exo is still
  // printed.
  EXPECT_EQ(r.statut, 1);
  EXPECT_EQ(r.sortie, (d / "b.exo").string() + "\t1\texpression\t(0)\t((b 2) (a x))\n");
  EXPECT_NE(r.erreurs.find((d / "a.exo").string()), std::string::npos) << r.erreurs;
  EXPECT_NE(r.erreurs.find((d / "c.exo").string()), std::string::npos) << r.erreurs;
  EXPECT_EQ(r.erreurs.find("d.txt"), std::string::npos) << r.erreurs;
}

// A link back to a parent folder, and a second link to the same sheet:
// each sheet is searched once and the walk ends.
TEST_F(Cli, rechercheDansUnDossierAvecUnCycleDeLiens) {
  fs::path d = dossier / "feuilles";
  fs::create_directories(d / "sous");
  fs::copy(recherche + "/exercices.exo", d / "sous" / "e.exo");
  // This link leads from the subfolder back to its parent, so a walk that followed links blindly
  // would never end.
  fs::create_directory_symlink(d, d / "sous" / "retour");
  fs::create_symlink(d / "sous" / "e.exo", d / "lien.exo");
  Resultat r = veltrum({"sheet", "find", "(a+b)^2", d.string()});
  EXPECT_EQ(r.statut, 0) << r.erreurs;
  // The sheet can be reached as lien.exo and as sous/e.exo, but only one line is expected, under
  // the name found in the upper folder.
  EXPECT_EQ(r.sortie, (d / "lien.exo").string() + "\t1\texpression\t(0)\t((b 2) (a x))\n");
}

TEST_F(Cli, verificationDeTousLesFichiersDUnDossier) {
  Resultat r = veltrum({"sheet", "verify", feuilles});
  // Status 3 means that the sheets were read and faults were found, which tells it apart from 1,
  // used when a sheet cannot be read.
  EXPECT_EQ(r.statut, 3) << r.erreurs;
  Resultat seule = veltrum({"sheet", "verify", feuilles + "/resoudre-degre5.exo"});
  EXPECT_EQ(seule.statut, 3);
  const std::string propre = u("Toute la feuille : aucune faute trouvée.");
  EXPECT_EQ(r.sortie.find("=== " + feuilles + "/fautes.exo\n"), 0u) << r.sortie;
  // The report of a sheet inside the folder must be the very text printed when it is verified
  // alone, under a heading with its path and after a blank line.
  EXPECT_NE(r.sortie.find("\n\n=== " + feuilles + "/propre.exo\n" + propre + "\n\n=== " + feuilles +
                          "/resoudre-degre5.exo\n" + seule.sortie + "\n"),
            std::string::npos)
      << r.sortie;
  // The summary is 45 characters long with its two newlines, so this checks that it is the last
  // line and stands alone. The five faults are the four of fautes.exo and the one of
  // resoudre-degre5.exo.
  EXPECT_EQ(r.sortie.substr(r.sortie.size() - 45), "\nsheets=3 withFaults=2 faults=5 unreadable=0\n");

  // Files from different folders may be given together, and without any fault the status is 0.
  Resultat ok = veltrum({"sheet", "verify", feuilles + "/propre.exo", recherche + "/exercices.exo"});
  EXPECT_EQ(ok.statut, 0) << ok.sortie;
  EXPECT_NE(ok.sortie.find("sheets=2 withFaults=0 faults=0 unreadable=0\n"), std::string::npos) << ok.sortie;
}

TEST_F(Cli, verificationEnJson) {
  Resultat r = veltrum({"sheet", "verify", "--json", feuilles + "/propre.exo", feuilles + "/resoudre-degre5.exo",
                        feuilles + "/absente.exo"});
  // The second sheet has a fault, which alone would give 3, but a sheet that cannot be read takes
  // precedence and gives 1.
  EXPECT_EQ(r.statut, 1) << "a sheet could not be read";
  // The missing sheet has an "error" member in place of "faults" and "report". The summary counts
  // it under "unreadable" only, hence 2 sheets for 3 paths.
  EXPECT_EQ(r.sortie,
            "{\"sheets\":[{\"file\":\"" + feuilles + "/propre.exo\",\"faults\":0,\"report\":\"" +
                u("Toute la feuille : aucune faute trouvée.") + "\"},{\"file\":\"" + feuilles +
                "/resoudre-degre5.exo\",\"faults\":1,\"report\":\"" +
                u("Erreur> Une équation à une inconnue ne peut pas dépasser le degré <<4>> .") + "\"},{\"file\":\"" +
                feuilles + "/absente.exo\",\"error\":\"" +
                u("Le fichier " + feuilles + "/absente.exo n'est pas une feuille d'exercices.") +
                "\"}],\"summary\":{\"sheets\":2,\"withFaults\":1,\"faults\":1,\"unreadable\":1}}\n");
  EXPECT_NE(r.erreurs.find("absente.exo"), std::string::npos);

  Resultat seule = veltrum({"sheet", "verify", "--json", feuilles + "/fautes.exo"});
  EXPECT_EQ(seule.statut, 3);
  EXPECT_NE(seule.sortie.find("\"faults\":4,"), std::string::npos) << seule.sortie;
}

} // namespace
