// The tools seen from outside: help-search.
#include "cli.h"

namespace {

TEST_F(Cli, rechercheDansLAide) {
  fs::path pages = dossier / "pages";
  fs::create_directories(pages);
  Resultat r = veltrum({"help-search", "developp", pages.string()});
  ASSERT_EQ(r.statut, 0) << r.erreurs;
  std::string deuxCadres = (pages / "VeltrumEditeurCherche.htm").string();
  ASSERT_EQ(r.sortie.substr(0, deuxCadres.size() + 1), deuxCadres + "\n");
  EXPECT_GE(std::stoi(r.sortie.substr(deuxCadres.size() + 1)), 3);
  for (const char* page : {"VeltrumEditeurCherche.htm", "MenuEditeurCherche.htm", "ManuelVeltrumEditeurCherche.htm",
                           "Style.css"})
    EXPECT_TRUE(fs::exists(pages / page)) << page;
  EXPECT_NE(lire(pages / "ManuelVeltrumEditeurCherche.htm").find("<b>" + u("développer") + "</b>"),
            std::string::npos);
}

TEST_F(Cli, rechercheDansLAideRefusee) {
  fs::path pages = dossier / "pages";
  fs::create_directories(pages);
  Resultat court = veltrum({"help-search", " ab ", pages.string()});
  EXPECT_EQ(court.statut, 1);
  EXPECT_EQ(court.sortie, "");
  EXPECT_NE(court.erreurs.find("Tapez au moins trois lettres."), std::string::npos) << court.erreurs;
  Resultat absent = veltrum({"help-search", "zzzyx", pages.string()});
  EXPECT_EQ(absent.statut, 1);
  EXPECT_NE(absent.erreurs.find("zzzyx"), std::string::npos) << absent.erreurs;
  EXPECT_EQ(veltrum({"help-search", "calcul", (dossier / "nulle-part").string()}).statut, 1);
  EXPECT_EQ(veltrum({"help-search"}).statut, 2);
  fs::remove(installation / "Ressources" / "ManuelVeltrumEditeur-fr.htm");
  Resultat sansManuel = veltrum({"help-search", "calcul", pages.string()});
  EXPECT_EQ(sansManuel.statut, 1);
  EXPECT_NE(sansManuel.erreurs.find("Ce fichier est introuvable"), std::string::npos) << sansManuel.erreurs;
}

} // namespace
