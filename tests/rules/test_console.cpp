// The console's input language, case by case: each folder of
// tests/data/rules/console holds `input` (console lines), `expected` (the
// lines the console writes, an error it swallows written "! " + its
// message) and, when the case needs its own knowledge base, `projet.psi`
// and its files; the other cases run on the default project. The default
// project is loaded again after each case, since conclusions change the
// base. With VELTRUM_NOUVEAUX_ATTENDUS set, a case without `expected` gets
// one written from what the console wrote.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "console_ligne.h"
#include "encodage.h"
#include "outils_regles.h"

namespace {

namespace fs = std::filesystem;

// Console lines and swallowed errors, in the order they come; each line of
// an error's message is written "! " + the line.
class ConsoleDeCas : public ConsoleEnregistree {
public:
  void signalerErreur(const std::string& message) override {
    size_t debut = 0;
    for (size_t fin; (fin = message.find_first_of("\r\n", debut)) != std::string::npos; debut = fin + 1)
      if (fin > debut) lignes.push_back("! " + message.substr(debut, fin - debut));
    lignes.push_back("! " + message.substr(debut));
  }
};

std::vector<std::string> lignesDe(const fs::path& fichier) {
  std::ifstream f(fichier, std::ios::binary);
  std::vector<std::string> lignes;
  std::string l;
  while (std::getline(f, l)) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    lignes.push_back(utf8VersWindows1252(l));
  }
  return lignes;
}

std::string joindre(const std::vector<std::string>& lignes) {
  std::string s;
  for (const std::string& l : lignes) s += l + "\n";
  return s;
}

std::vector<std::string> lesCas() {
  std::vector<std::string> cas;
  for (const auto& d : fs::directory_iterator(donnees("console")))
    if (d.is_directory()) cas.push_back(d.path().filename().string());
  std::sort(cas.begin(), cas.end());
  return cas;
}

class CasConsole : public testing::TestWithParam<std::string> {};

TEST_P(CasConsole, ecritLesLignesAttendues) {
  fs::path dossier = donnees("console/" + GetParam());
  ChargementTest chargement;
  if (fs::exists(dossier / "projet.psi")) {
    chargement.bilan = ouvrirProjet((dossier / "projet.psi").string());
    ASSERT_TRUE(chargement.bilan.reussi()) << chargement.bilan.erreurs[0];
  }
  std::vector<std::string> ecrites;
  {
    ConsoleDeCas console;
    for (const std::string& ligne : lignesDe(dossier / "input")) executerLigne(ligne);
    ecrites = console.lignes;
  }
  if (std::getenv("VELTRUM_NOUVEAUX_ATTENDUS") != nullptr && !fs::exists(dossier / "expected")) {
    // a new case: its lines are written for a person to read and keep
    std::ofstream(dossier / "expected", std::ios::binary) << windows1252VersUtf8(joindre(ecrites));
  }
  EXPECT_EQ(windows1252VersUtf8(joindre(ecrites)),
            windows1252VersUtf8(joindre(lignesDe(dossier / "expected"))));
  EXPECT_FALSE(reglagesMagasin.ecritureRelisible) << "the quoting flag is off after a line";
  chargerProjetParDefaut();
}

INSTANTIATE_TEST_SUITE_P(Console, CasConsole, testing::ValuesIn(lesCas()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

} // namespace
