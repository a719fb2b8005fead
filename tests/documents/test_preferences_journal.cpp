// Preferences without a preference object, the log file, the access keys of
// menus and the default extension of file dialogs.
#include "dialogues_fichiers.h"
#include "journal.h"
#include "outils_documents.h"
#include "preferences.h"
#include "touches_acces.h"

namespace {

// Checks four independent services with no window open: preferences, the log file, menu access
// keys and file dialog names. Preferences go through the global etatPreferences.objet, which has
// to be null before the first test and is put back to null by the second. The log also keeps state
// between calls: choisirJournal fixes the path that later ecrireJournal calls use.
TEST(Preferences, sansObjetToutEstNonReglEtRienNeChange) {
  ASSERT_EQ(etatPreferences.objet, nullptr);
  EcrirePreference("FrappeParentheses", symbole("Equilibree"));
  EXPECT_EQ(LirePreference("FrappeParentheses"), nullptr);
  EXPECT_FALSE(preferenceVaut("FrappeParentheses", "Equilibree"));
  EXPECT_FALSE(preferenceVaut("FrappeFraction", "Prefixee"));
}

TEST(Preferences, unObjetDePreferencesEstLu) {
  etatPreferences.objet = nouvelObjet();
  EcrirePreference("FrappeFraction", symbole("Prefixee"));
  EXPECT_TRUE(preferenceVaut("FrappeFraction", "Prefixee"));
  // With an object present, a key that was never written still reads as null.
  EXPECT_EQ(LirePreference("PositionIncitationCommentaire"), nullptr);
  // The object is global, so leaving it set would break the null assertion of the test above if it
  // ran later.
  etatPreferences.objet = nullptr;
}

struct Journal : AvecDossierTemporaire {};

TEST_F(Journal, vaDansLeDossierDeSecoursQuandLInstallationNEstPasInscriptible) {
  // A plain file stands where the installation folder is expected, so Log cannot be created under
  // it.
  std::string appli = ecrire("fichier", "pas un dossier");
  EXPECT_EQ(choisirJournal(appli, chemin("secours")), chemin("secours") + "/Log/log.txt");
  ecrireJournal("ouverture : a.exo");
  // CR and LF are each replaced by one space, hence the two spaces in the expected line.
  ecrireJournal("deux\r\nlignes");
  std::string t = contenuDe(chemin("secours/Log/log.txt"));
  EXPECT_NE(t.find(" ouverture : a.exo\r\n"), std::string::npos);
  EXPECT_NE(t.find(" deux  lignes\r\n"), std::string::npos); // one event, one line
  EXPECT_EQ(choisirJournal(chemin(""), ""), chemin("") + "/Log/log.txt");
  // With no usable folder and no fallback, the path is empty.
  EXPECT_EQ(choisirJournal(appli, ""), "");
  ecrireJournal("rien"); // the log is off: nothing fails
}

TEST(TouchesAcces, chaqueLegendePrendUneLettreLibre) {
  // Edition holds e, so Exercices moves on to x; f is taken, so fi uses i; the accented first
  // letter of Écrire is passed over for c. A caption with no letter gets a key in front.
  std::vector<std::string> l = {"Fichier", "&Edition", "Exercices", "Aide", "Écrire", "123", "fi"};
  donnerTouchesAcces(l);
  EXPECT_EQ(l, (std::vector<std::string>{"&Fichier", "&Edition", "E&xercices", "&Aide", "É&crire", "&z 123",
                                         "f&i"}));
  std::set<char> prises;
  for (char c = 'a'; c <= 'z'; ++c) prises.insert(c);
  // With all 26 letters taken, the caption stays unmarked.
  EXPECT_EQ(avecToucheAcces("Plein", prises), "Plein");
}

TEST(DialoguesFichiers, lExtensionParDefautSAjouteAUnNomSansExtension) {
  EXPECT_EQ(avecExtension("/a/liste", "csv"), "/a/liste.csv");
  // Only a dot in the file name counts, not one in a folder name.
  EXPECT_EQ(avecExtension("/a.b/liste", "exo"), "/a.b/liste.exo");
  EXPECT_EQ(avecExtension("/a/liste.txt", "csv"), "/a/liste.txt");
  std::string dossier = "/d", nom = "x.exo";
  EXPECT_FALSE(dialogueOuvrir("t", "f|*.exo", dossier, nom, "exo")); // the default cancels
  EXPECT_EQ(nom, "");
  EXPECT_EQ(dossier, "/d");
}

} // namespace
