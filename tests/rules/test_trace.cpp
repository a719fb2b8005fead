// The trace: the settings as the trace window reads them, which lines the
// marks and the lists let through, the line limit and the trace file.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "console_ligne.h"
#include "outils_regles.h"
#include "symbole.h"
#include "trace.h"
#include "valeurs.h"

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

// Records the trace lines; puts the settings back as they were.
class TraceEnregistree : public InterfaceTrace {
public:
  // Runs console commands under chosen trace settings and compares the lines that come out. A
  // TraceEnregistree installs itself as the receiver, so the lines collect here in order of
  // arrival while executer runs a command. The settings live in the global reglagesTrace, which
  // the tests change through reglerMarques and reglerListeTrace or directly; the recorder must
  // therefore exist before the first change, so that its destructor can undo it.
  std::vector<std::string> lignes;
  // Members are initialised in the order of their declaration, so the settings are copied before
  // anything is installed or loaded.
  TraceEnregistree() : reglages_(reglagesTrace), avant_(installerTrace(this)) {
    chargerProjetParDefaut(); // the installed bases, whatever a test run before loaded
    // Comes after the load so that the line count starts afresh for the test.
    razTrace();
  }
  ~TraceEnregistree() override {
    installerTrace(avant_);
    fermerFichierTrace();
    std::string affiche;
    reglerMarques("", affiche);
    // Comes last, so that the saved settings replace whatever closing the file and clearing the
    // marks have left.
    reglagesTrace = reglages_;
  }
  void ecrireLigneTrace(const std::string& ligne) override { lignes.push_back(ligne); }

private:
  ReglagesTrace reglages_;
  InterfaceTrace* avant_;
};

void executer(const std::string& ligne) {
  ConsoleEnregistree console;
  executerLigne(ligne);
}

TEST(Trace, lesMarquesCourtesSontGardeesEtEtoileLesPrendToutes) {
  TraceEnregistree trace;
  std::string affiche;
  // The long name is dropped without making the call fail; the text given back lists the kept
  // marks in the order typed.
  ASSERT_TRUE(reglerMarques("a longmarkname *", affiche));
  EXPECT_EQ(affiche, "a * ");
  EXPECT_EQ(versTexte(reglagesTrace.marques), "(* a)") << "kept in the reverse of the order typed";
  EXPECT_TRUE(reglagesTrace.toutesMarques);
  EXPECT_FALSE(reglerMarques("(a", affiche)) << "a text that does not read";
  EXPECT_TRUE(reglagesTrace.toutesMarques) << "the settings stay as they were";
  ASSERT_TRUE(reglerMarques("", affiche));
  EXPECT_TRUE(reglagesTrace.aucuneMarque);
}

TEST(Trace, lesListesSeLisentCommeLaFenetreLesDemande) {
  TraceEnregistree trace;
  // A lone star becomes a symbol, an empty field nil, and names become a list whether or not they
  // are typed with parentheses.
  EXPECT_EQ(lireListeTrace(" * "), symbole("*"));
  EXPECT_EQ(lireListeTrace(""), nullptr);
  EXPECT_EQ(versTexte(lireListeTrace("Regle1 Regle2")), "(Regle1 Regle2)");
  EXPECT_EQ(versTexte(lireListeTrace("(Regle1)")), "(Regle1)");
  reglerListeTrace(ListeTrace::reglesAppariement, lireListeTrace("CarreDUneSomme"));
  EXPECT_EQ(texteMarques(), "tav ") << "tracing the matching of rules adds the mark tav";
}

TEST(Trace, seulesLesReglesEtMethodesDemandeesSontTracees) {
  TraceEnregistree trace;
  std::string affiche;
  reglerMarques("tav", affiche);
  reglerListeTrace(ListeTrace::reglesApplication, lireListeTrace("CarreDUneDifference"));
  // x^2+2xy+y^2 is the square of a sum, so another rule than the one listed applies.
  executer("(ReconnaitreCarre <<x^2+2x y+y^2>>)");
  EXPECT_THAT(trace.lignes, IsEmpty()) << "CarreDUneSomme applied, not the rule traced";
  executer("(ReconnaitreCarre <<x^2-2x y+y^2>>)");
  EXPECT_THAT(trace.lignes,
              ElementsAre("tav,   application de CarreDUneDifference (ReconnaitreCarre) = (x-y)^2"));
  trace.lignes.clear();
  // Adds to the list set above, which stays: the sum now gives its matching line, but still no
  // application line, since only CarreDUneDifference is listed there.
  reglerListeTrace(ListeTrace::methodesAppariement, lireListeTrace("*"));
  executer("(ReconnaitreCarre <<x^2+2x y+y^2>>)");
  EXPECT_THAT(trace.lignes,
              ElementsAre("tav,   appariement de CarreDUneSomme (ReconnaitreCarre) : 1 instance(s)"));
  trace.lignes.clear();
  reglerMarques("unif", affiche);
  executer("(ReconnaitreCarre <<x^2+2x y+y^2>>)");
  EXPECT_THAT(trace.lignes, IsEmpty()) << "the lines of rules carry the mark tav";
}

TEST(Trace, apresMaxiLignesUneLigneLeDitEtLaTraceSArrete) {
  TraceEnregistree trace;
  std::string affiche;
  reglerMarques("tav", affiche);
  reglagesTrace.maxiLignes = 2;
  reglerListeTrace(ListeTrace::methodesApplication, lireListeTrace("*"));
  executer("(ReconnaitreCarre <<x^2+2x y+y^2>>)");
  executer("(ReconnaitreCarre <<x^2+2x y+y^2>>)");
  // One run alone exceeds the limit. Two lines pass, the notice is the third, and the second run
  // adds nothing, not even another notice.
  ASSERT_EQ(trace.lignes.size(), 3u);
  EXPECT_EQ(trace.lignes[2], "tav, trace arrêtée après 2 lignes (maxi lignes)");
  razTrace();
  executer("(ReconnaitreCarre <<x^2+2x y+y^2>>)");
  // The 3 lines from before the reset plus 3 new ones.
  EXPECT_EQ(trace.lignes.size(), 6u) << "a reset starts counting again: entry, rule, exit";
}

TEST(Trace, leFichierRecoitLesLignesEtUnEchecNArretePasLaTrace) {
  TraceEnregistree trace;
  DialoguesEnregistres dialogues;
  std::string affiche;
  reglerMarques("tav", affiche);
  reglerListeTrace(ListeTrace::methodesApplication, lireListeTrace("ReconnaitreCarre"));
  // The process number keeps test runs going on at the same time out of each other's folder.
  fs::path dossier = fs::temp_directory_path() / ("veltrum-trace-" + std::to_string(getpid()));
  fs::create_directories(dossier);
  ASSERT_TRUE(ouvrirFichierTrace("/proc/absent", dossier.string()))
      << "the second folder when the first fails";
  executer("(ReconnaitreCarre <<x^2+2x y+y^2>>)");
  // Read while the trace is still on, so the lines must already be in the file. Binary mode keeps
  // the \r checked below.
  std::ifstream f(dossier / "TraceTAV.txt", std::ios::binary);
  std::string contenu((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  EXPECT_EQ(std::count(contenu.begin(), contenu.end(), '\n'), 3);
  EXPECT_NE(contenu.find("ReconnaitreCarre = (x+y)^2\r\n"), std::string::npos);
  // the file goes away under the trace: a message, and the window goes on
  reglagesTrace.fichier = "/proc/absent/TraceTAV.txt";
  executer("(ReconnaitreCarre <<x^2+2x y+y^2>>)");
  // The run traces three lines but gives a single message: the first failure empties the file
  // name, so the following lines no longer try to write.
  EXPECT_THAT(dialogues.messagesSysteme,
              ElementsAre("Erreur d'écriture du fichier trace /proc/absent/TraceTAV.txt"));
  // 3 lines from each of the two runs; the failed file cost the window none.
  EXPECT_EQ(trace.lignes.size(), 6u);
  EXPECT_TRUE(reglagesTrace.fichier.empty());
  // With an empty second folder there is nothing to fall back on.
  EXPECT_FALSE(ouvrirFichierTrace("/proc/absent", ""));
  fs::remove_all(dossier);
}

} // namespace
