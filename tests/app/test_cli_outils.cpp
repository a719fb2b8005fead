// The tools seen from outside: help-search and print.
#include "cli.h"

namespace {

// The command writes its pages into the given folder, then prints the path of the main page on one
// line and a number on the next.
TEST_F(Cli, rechercheDansLAide) {
  fs::path pages = dossier / "pages";
  fs::create_directories(pages);
  Resultat r = veltrum({"help-search", "developp", pages.string()});
  ASSERT_EQ(r.statut, 0) << r.erreurs;
  std::string deuxCadres = (pages / "VeltrumEditeurCherche.htm").string();
  // This is asserted, not merely expected, because the next step converts the rest of the output,
  // and stoi throws when no number is there.
  ASSERT_EQ(r.sortie.substr(0, deuxCadres.size() + 1), deuxCadres + "\n");
  EXPECT_GE(std::stoi(r.sortie.substr(deuxCadres.size() + 1)), 3);
  for (const char* page : {"VeltrumEditeurCherche.htm", "MenuEditeurCherche.htm", "ManuelVeltrumEditeurCherche.htm",
                           "Style.css"})
    EXPECT_TRUE(fs::exists(pages / page)) << page;
  // The search word was typed without an accent, yet the accented word is found and set in bold,
  // so accents do not count in the comparison.
  EXPECT_NE(lire(pages / "ManuelVeltrumEditeurCherche.htm").find("<b>" + u("développer") + "</b>"),
            std::string::npos);
}

TEST_F(Cli, rechercheDansLAideRefusee) {
  fs::path pages = dossier / "pages";
  fs::create_directories(pages);
  // The word is four characters long with its spaces but has only two letters, so the minimum of
  // three does not count the spaces.
  Resultat court = veltrum({"help-search", " ab ", pages.string()});
  EXPECT_EQ(court.statut, 1);
  EXPECT_EQ(court.sortie, "");
  EXPECT_NE(court.erreurs.find("Tapez au moins trois lettres."), std::string::npos) << court.erreurs;
  Resultat absent = veltrum({"help-search", "zzzyx", pages.string()});
  EXPECT_EQ(absent.statut, 1);
  EXPECT_NE(absent.erreurs.find("zzzyx"), std::string::npos) << absent.erreurs;
  EXPECT_EQ(veltrum({"help-search", "calcul", (dossier / "nulle-part").string()}).statut, 1);
  EXPECT_EQ(veltrum({"help-search"}).statut, 2);
  // The manual is removed last: the earlier calls need it, otherwise they could fail for this
  // reason instead of their own.
  fs::remove(installation / "Ressources" / "ManuelVeltrumEditeur-fr.htm");
  Resultat sansManuel = veltrum({"help-search", "calcul", pages.string()});
  EXPECT_EQ(sansManuel.statut, 1);
  EXPECT_NE(sansManuel.erreurs.find("Ce fichier est introuvable"), std::string::npos) << sansManuel.erreurs;
}

TEST_F(Cli, impressionEnJpegEtEnPdf) {
  fs::path pages = dossier / "pages";
  fs::create_directories(pages);
  std::string feuille = (installation / "Exercices" / "feuille-mixte.exo").string();
  Resultat jpeg = veltrum({"print", "--jpeg", pages.string(), "--sheet", feuille});
  ASSERT_EQ(jpeg.statut, 0) << jpeg.erreurs;
  // Standard output gives the number of pages, which the next checks compare with the files
  // actually written.
  int nombre = std::stoi(jpeg.sortie);
  EXPECT_GT(nombre, 1);
  for (int n = 1; n <= nombre; ++n) EXPECT_TRUE(fs::exists(pages / ("page-" + std::to_string(n) + ".jpg"))) << n;
  // Pages are numbered from 1 without a gap, so the file after the last one must be absent;
  // otherwise the printed number would be too small.
  EXPECT_FALSE(fs::exists(pages / ("page-" + std::to_string(nombre + 1) + ".jpg")));
  Resultat pdf = veltrum({"print", "--pdf", (dossier / "f.pdf").string(), "--sheet", feuille});
  ASSERT_EQ(pdf.statut, 0) << pdf.erreurs;
  // The same sheet must be cut into the same number of pages whatever the output format.
  EXPECT_EQ(pdf.sortie, jpeg.sortie);
  EXPECT_EQ(lire(dossier / "f.pdf").substr(0, 5), "%PDF-");
  EXPECT_EQ(veltrum({"print", "--pdf", (dossier / "un.pdf").string(), "--sheet", feuille, "--item", "1"}).sortie,
            "1\n");
  // A bare expression in place of a sheet gives one page. The call comes after the checks on the
  // page files because it writes into the same folder.
  EXPECT_EQ(veltrum({"print", "--jpeg", pages.string(), "x^2+1"}).sortie, "1\n");
}

TEST_F(Cli, impressionRefusee) {
  std::string feuille = (installation / "Exercices" / "feuille-mixte.exo").string();
  std::string d = dossier.string();
  // These are refused on the arguments alone, with status 2: no destination, nothing to print, two
  // destinations, a sheet together with an expression, --item without a sheet, item 0 when
  // numbering starts at 1, two expressions, and an option without its value.
  const std::vector<std::string> usages[] = {
      {"print"},
      {"print", "--jpeg", d},
      {"print", "--jpeg", d, "--pdf", d + "/f.pdf", "x"},
      {"print", "--jpeg", d, "--sheet", feuille, "x"},
      {"print", "--jpeg", d, "--item", "2", "x"},
      {"print", "--jpeg", d, "--sheet", feuille, "--item", "0"},
      {"print", "--jpeg", d, "x", "y"},
      {"print", "--pdf"},
  };
  for (const auto& a : usages) EXPECT_EQ(veltrum(a).statut, 2) << a.size();
  // These are well formed and fail only once run, with status 1. Item 99 belongs here, unlike item
  // 0, because the sheet must be read to know that it has no such exercise.
  const std::vector<std::string> echecs[] = {
      {"print", "--jpeg", d + "/nulle-part", "x"},
      {"print", "--jpeg", d, "--sheet", feuille, "--item", "99"},
      {"print", "--jpeg", d, "--sheet", d + "/absente.exo"},
      {"print", "--pdf", d + "/nulle-part/f.pdf", "x"},
      {"print", "--jpeg", d, "x#1"},
  };
  for (const auto& a : echecs) {
    Resultat r = veltrum(a);
    EXPECT_EQ(r.statut, 1) << a.back() << ": " << r.erreurs;
    // The wording is left free, but a failure must never be silent.
    EXPECT_FALSE(r.erreurs.empty());
  }
}

} // namespace
