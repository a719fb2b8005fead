// The editor program run from outside on the offscreen platform: its
// pictures, its exit statuses, a broken installation.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QImage>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

struct Resultat {
  // -1 stays apart from the statuses the program returns, 0, 1 and 2, and marks a run that did not
  // end by a normal exit.
  int statut = -1;
  std::string erreurs;
};

// Runs the program with QT_QPA_PLATFORM=offscreen; standard error is kept.
Resultat lancer(const std::string& arguments) {
  // The order of the redirections matters: standard error first takes the pipe, then standard
  // output alone goes to /dev/null. The other way round, both would be lost.
  std::string commande = "QT_QPA_PLATFORM=offscreen " VELTRUM_EDITOR " " + arguments + " 2>&1 >/dev/null";
  Resultat r;
  // popen passes the command to the shell, which is why the quotes around expressions in the
  // arguments work. The pipe is read to its end before pclose, otherwise a program with much to
  // say could block on a full pipe.
  FILE* f = popen(commande.c_str(), "r");
  char tampon[4096];
  size_t n;
  while ((n = fread(tampon, 1, sizeof tampon, f)) > 0) r.erreurs.append(tampon, n);
  // pclose returns a wait status, not the exit status: a program stopped by a signal has no exit
  // status and gives -1.
  int s = pclose(f);
  r.statut = WIFEXITED(s) ? WEXITSTATUS(s) : -1;
  return r;
}

// The folder bears the process number and is created and removed around each test, so no picture
// passes from one test to another.
struct Programme : testing::Test {
  fs::path dossier = fs::temp_directory_path() / ("veltrum_prog_" + std::to_string(getpid()));
  Programme() { fs::create_directories(dossier); }
  ~Programme() override { fs::remove_all(dossier); }
  std::string image(const char* nom) const { return (dossier / nom).string(); }
};

TEST_F(Programme, lesImagesDesFenetres) {
  const std::string exemple = std::string(VELTRUM_INSTALLATION) + "/Exercices/feuille-mixte.exo";
  // The text after the window's name may carry further options, since it is pasted as it stands
  // into the command line.
  struct Cas {
    const char* fenetre;
    int largeurMinimum, hauteurMinimum;
  } cas[] = {{"", 600, 300},
             {"TFicheListePb", 600, 300},
             {"TFicheDialogues", 200, 80},
             {"TFicheParametresVELTRUM", 200, 50},
             {"TFicheTAV", 400, 300},
             {"TFicheTrace", 400, 300},
             {"MenuFichier", 100, 100},
             {"TFicheEditeur --item 1", 400, 500},
             {"TFicheEditeur --item 2.3", 400, 500},
             {"TFicheDialMixteBMP --verify", 200, 200},
             {"TFicheDialMixteBMP --preview 0", 200, 200},
             {"TFicheDialMixteBMP --preview 4 --item 2.3 --try 'x(x+5)=50'", 200, 200},
             {"TFicheRechercheFeuilles --find '(a+b)^2'", 300, 150}};
  for (const Cas& c : cas) {
    // An empty name leaves the option out and tests the default window; "TFicheEditeur --item 1"
    // becomes " --window TFicheEditeur --item 1".
    std::string option = *c.fenetre ? std::string(" --window ") + c.fenetre : std::string();
    Resultat r =
        lancer("--home " VELTRUM_INSTALLATION " --screenshot " + image("f.png") + option + " " + exemple);
    EXPECT_EQ(r.statut, 0) << c.fenetre << r.erreurs;
    // A missing or unreadable picture loads as a null image of width 0, which fails the minimum
    // below.
    QImage i(QString::fromStdString(image("f.png")));
    EXPECT_GE(i.width(), c.largeurMinimum) << c.fenetre;
    EXPECT_GE(i.height(), c.hauteurMinimum) << c.fenetre;
    // Without this, a case that writes nothing could pass on the picture of the case before.
    fs::remove(image("f.png"));
  }
}

TEST_F(Programme, lesImagesDeLaFenetreDExpression) {
  struct Cas {
    const char* options;
    int largeurMinimum, hauteurMinimum;
  } cas[] = {{"--expression 'x^2+{[1]/[x]}|'", 250, 250},
             {"--expression 'a*(b+c)' --tree --selection '(1)'", 250, 250},
             {"--expression '2x+1' --window TFicheCalculette", 300, 100},
             {"--expression '{[x+1]/[x-1]}=2' --window TFicheImpression", 700, 700}};
  for (const Cas& c : cas) {
    Resultat r = lancer("--home " VELTRUM_INSTALLATION " --screenshot " + image("e.png") + " " + c.options);
    EXPECT_EQ(r.statut, 0) << c.options << r.erreurs;
    QImage i(QString::fromStdString(image("e.png")));
    EXPECT_GE(i.width(), c.largeurMinimum) << c.options;
    EXPECT_GE(i.height(), c.hauteurMinimum) << c.options;
    fs::remove(image("e.png"));
  }
  EXPECT_EQ(lancer("--tree --screenshot " + image("e.png")).statut, 2) << "--tree goes with --expression";
}

// Status 2 stands for a request the program refuses, 1 for a failure while carrying out a valid
// one, 0 for success.
TEST_F(Programme, lesStatutsDeSortie) {
  EXPECT_EQ(lancer("--screenshot " + image("f.png") + " --window TFicheInconnue").statut, 2);
  EXPECT_EQ(lancer("--bizarre").statut, 2);
  EXPECT_EQ(lancer("a.exo b.exo").statut, 2);
  EXPECT_EQ(lancer("--window TFicheListePb").statut, 2);
  EXPECT_EQ(lancer("--item 1").statut, 2);
  // The option is well formed here but names an item that cannot be found, and this too gives 2.
  EXPECT_EQ(lancer("--home " VELTRUM_INSTALLATION " --screenshot " + image("f.png") + " --window TFicheEditeur --item 9").statut, 2);
  // Options that lack their companion, exclude each other or go out of range: a preview level of 4
  // is accepted in the pictures above, 5 is refused.
  for (const char* options : {" --window TFicheDialMixteBMP", " --window TFicheDialMixteBMP --verify --preview 2",
                              " --window TFicheDialMixteBMP --preview 5", " --verify",
                              " --window TFicheDialMixteBMP --preview 1 --try x", " --find a"})
    EXPECT_EQ(lancer("--screenshot " + image("f.png") + options).statut, 2) << options;
  EXPECT_EQ(lancer("--help").statut, 0);
  // The command line is correct, but the picture cannot be written in a folder that does not
  // exist, hence 1 and not 2.
  EXPECT_EQ(lancer("--screenshot /dossier/absent/f.png").statut, 1);
}

TEST_F(Programme, uneInstallationCasseeArreteLeProgrammeAvecSonMessage) {
  // Copying the resources alone lets the start get as far as the missing "algebre" folder, which
  // the message must name.
  fs::copy(fs::path(VELTRUM_INSTALLATION) / "Ressources", dossier / "Ressources",
           fs::copy_options::recursive);
  Resultat r = lancer("--home " + dossier.string() + " --screenshot " + image("f.png"));
  EXPECT_EQ(r.statut, 1);
  EXPECT_NE(r.erreurs.find("Ce dossier est introuvable"), std::string::npos) << r.erreurs;
  EXPECT_NE(r.erreurs.find("/algebre"), std::string::npos) << r.erreurs;
  EXPECT_FALSE(fs::exists(image("f.png")));
}

TEST_F(Programme, uneFeuilleIllisibleNEmpechePasDeDemarrer) {
  std::string f = (dossier / "x.exo").string();
  std::fclose(std::fopen(f.c_str(), "w")); // an empty file
  Resultat r = lancer("--screenshot " + image("f.png") + " " + f);
  // The unreadable sheet is reported on standard error, yet the program starts, draws its window
  // and ends with 0.
  EXPECT_EQ(r.statut, 0);
  EXPECT_NE(r.erreurs.find("n'est pas une feuille d'exercices"), std::string::npos) << r.erreurs;
  EXPECT_TRUE(fs::exists(image("f.png")));
}

} // namespace
