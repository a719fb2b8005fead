// The `veltrum sheet` commands seen from outside: what they print and
// write, and their exit statuses.
#include <sys/wait.h>

#include <cstdlib>

#include "encodage.h"
#include "fichier_feuille.h"
#include "outils_documents.h"
#include "textes.h"

namespace {

// One run of the program as a caller sees it; statut stays -1 unless a real exit status was read,
// so it can't pass for any of the 0, 1 or 2 the tests expect.
struct Resultat {
  int statut = -1;
  std::string sortie, erreurs;
};

// Makes one shell word of any text. Inside single quotes the shell leaves everything alone except
// the quote itself, so each one closes the word, adds an escaped quote and reopens: l'un gives
// 'l'\''un'.
std::string entreApostrophes(const std::string& s) {
  std::string r = "'";
  for (char c : s) r += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return r + "'";
}

// Engine text as the tool prints it.
std::string imprime(const std::string& texte) {
  // The conversion expects Windows-1252 bytes, so accented text handed to this helper must be in
  // that encoding; a lone CR is the engine's line end and becomes LF.
  std::string t = texte;
  for (char& c : t)
    if (c == '\r') c = '\n';
  return windows1252VersUtf8(t);
}

class Commandes : public AvecDossierTemporaire {
protected:
  const std::string exemples = std::string(VELTRUM_INSTALLATION) + "/Exercices/";

  // Runs the program through the shell and waits for it, so both output files are complete when
  // they are read. Each call overwrites them: a test must look at one Resultat before it assigns
  // the next.
  Resultat veltrum(const std::vector<std::string>& arguments) {
    std::string commande = "VELTRUM_HOME=" + entreApostrophes(VELTRUM_INSTALLATION) + " " + VELTRUM_EXE;
    for (const std::string& a : arguments) commande += " " + entreApostrophes(a);
    commande += " >" + chemin("sortie.txt") + " 2>" + chemin("erreurs.txt");
    int s = std::system(commande.c_str());
    Resultat r;
    // WEXITSTATUS means something only after a normal exit.
    r.statut = WIFEXITED(s) ? WEXITSTATUS(s) : -1;
    r.sortie = contenuDe(chemin("sortie.txt"));
    r.erreurs = contenuDe(chemin("erreurs.txt"));
    return r;
  }
};

TEST_F(Commandes, listUneLigneParRangee) {
  Resultat r = veltrum({"sheet", "list", exemples + "en-arbre.exo"});
  EXPECT_EQ(r.statut, 0) << r.erreurs;
  EXPECT_EQ(r.sortie, imprime("1\tDes arbres pour les priorités\t \n"
                              "1.1\t1. : Écrire l'expression <<2+3*x>> sous forme d'arbre.\t  2+3*x\n"
                              "1.2\t2. : Même question sans aide pour <<(2+3)*x>>\t  (2+3)*x\n"));
}

TEST_F(Commandes, csvSurLaSortieOuDansUnFichier) {
  Resultat r = veltrum({"sheet", "csv", exemples + "prouver.exo"});
  EXPECT_EQ(r.statut, 0) << r.erreurs;
  EXPECT_EQ(r.sortie, imprime("Démontrer l'égalité;(a+b)^2=a^2+2*a*b+b^2;\n"
                              "Démontrer que pour tout x;(x+1)^2-(x-1)^2=4x;\n"));
  // With a destination the same rows go to the file, in Windows-1252 with CRLF, where standard
  // output gets UTF-8 with LF.
  r = veltrum({"sheet", "csv", exemples + "prouver.exo", chemin("f.csv")});
  EXPECT_EQ(r.statut, 0) << r.erreurs;
  EXPECT_EQ(contenuDe(chemin("f.csv")), "D\xE9montrer l'\xE9galit\xE9;(a+b)^2=a^2+2*a*b+b^2;\r\n"
                                        "D\xE9montrer que pour tout x;(x+1)^2-(x-1)^2=4x;\r\n");
}

TEST_F(Commandes, saveConvertitLesPremieresVersions) {
  std::string sortie = chemin("converti.exo");
  Resultat r = veltrum({"sheet", "save", exemples + "premiere-version.exo", sortie});
  EXPECT_EQ(r.statut, 0) << r.erreurs;
  // The notice of the conversion goes to the error stream although the command succeeds with
  // status 0.
  EXPECT_EQ(r.erreurs, imprime(texteDe("ConversionProbleme")) + "\n");
  // 24 characters of header plus the CR, which also shows that the line ends as CRLF.
  EXPECT_EQ(contenuDe(sortie).substr(0, 25), ";ListeExercices;3;Mixte;\r");
  std::string encore = chemin("encore.exo");
  r = veltrum({"sheet", "save", sortie, encore});
  EXPECT_EQ(r.statut, 0) << r.erreurs;
  EXPECT_EQ(r.erreurs, "");
  // Saving a sheet that is already in the current version must change no byte and give no notice.
  EXPECT_EQ(contenuDe(encore), contenuDe(sortie));
}

TEST_F(Commandes, echecsEtUsage) {
  // A well-formed header, but of another kind of document than a list of exercises.
  std::string autre = ecrire("autre.exo", ";Scenario;3;\r\n{}\r\n");
  Resultat r = veltrum({"sheet", "list", autre});
  EXPECT_EQ(r.statut, 1);
  EXPECT_EQ(r.erreurs, imprime(texteAvecLignes("K_MsgListeExercices", autre)) + "\n");
  std::string cible = chemin("absent/f.exo");
  r = veltrum({"sheet", "save", exemples + "calculer.exo", cible});
  EXPECT_EQ(r.statut, 1);
  EXPECT_EQ(r.erreurs, imprime(messageEchecEnregistrement(cible, texteDe("EcritureDossierAbsent"))) + "\n");
  // Test mode with no duration given: the save is refused with status 1.
  std::string test = ecrire("test.exo", ";ListeExercices;3;exercice;\r\n{[Type ListeExercices] [ModeExecution test]}");
  r = veltrum({"sheet", "save", test, chemin("t.exo")});
  EXPECT_EQ(r.statut, 1);
  EXPECT_EQ(r.erreurs, imprime(texteDe("InfoDureeTestPositive")) + "\n");
  // Usage errors give 2, failures at work give 1. The cases are no subcommand, no file, no
  // destination and an unknown subcommand. The first element spells out its type so that the bare
  // braces after it can be deduced.
  for (std::vector<std::string> usage : {std::vector<std::string>{"sheet"}, {"sheet", "list"},
                                         {"sheet", "save", "a.exo"}, {"sheet", "verifier", "a.exo"}}) {
    r = veltrum(usage);
    EXPECT_EQ(r.statut, 2) << usage.back();
    EXPECT_NE(r.erreurs.find("usage: veltrum"), std::string::npos);
  }
}

} // namespace
