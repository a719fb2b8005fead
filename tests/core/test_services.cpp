/*
 * Checks the services around the store: errors, memory reports, string and path helpers, startup
 * constants and the guard for temporary settings. Several of them work on global state, such as
 * etatApplication, cheminsInstallation and reglagesMagasin. The tests that change it put it back,
 * by hand or through a guard, because later tests run in the same process. Dialogues are recorded
 * and then inspected as data.
 */
#include "chemins.h"
#include "demarrage.h"
#include "installation.h"
#include "memoire.h"
#include "outils_texte.h"
#include "outils_test.h"
#include "application.h"

#include <filesystem>
#include <fstream>

namespace {

TEST(Erreurs, montrerErreursMontreAvantDeLever) {
  DialoguesEnregistres dialogues;
  EXPECT_EQ(messageErreur([] { erreur("x"); }), "x");
  EXPECT_TRUE(dialogues.demandes.empty());
  // The call is a toggle, so the second one below is what restores the silent state.
  basculerMontrerErreurs();
  EXPECT_EQ(dialogues.messagesSysteme.back(), "On montre les erreurs");
  // Showing an error does not replace raising it: the dialogue is recorded and the exception still
  // arrives with the same message, without the "ERREUR, " prefix.
  EXPECT_EQ(messageErreur([] { erreur("x"); }), "x");
  ASSERT_EQ(dialogues.demandes.size(), 1u);
  EXPECT_EQ(dialogues.demandes[0].texte, "ERREUR, x");
  basculerMontrerErreurs();
  EXPECT_EQ(dialogues.messagesSysteme.back(), "On ne montre plus les erreurs");
}

TEST(Erreurs, erreurAvecValeurEtErreurFatale) {
  EXPECT_EQ(messageErreur([] { erreurAvecValeur("texte", nullptr); }), "texte : ()");
  EXPECT_EQ(messageErreur([] { erreurAvecValeur("liste", L({E(1), C("a")})); }), "liste : (1 a)");
  DialoguesEnregistres dialogues;
  // erreurFatale returns and leaves a stop request in global state. Without the copy and the
  // restoration below, later tests would run with arretDemande set.
  EtatApplication avant = etatApplication;
  erreurFatale("c'est fini");
  EXPECT_EQ(dialogues.demandes.at(0).texte, "c'est fini");
  EXPECT_EQ(etatErreurs.etatProgramme, S("Fin"));
  EXPECT_TRUE(etatApplication.arretDemande);
  etatApplication = avant;
  etatErreurs.etatProgramme = nullptr;
}

TEST(Memoire, rapportsEtDifferences) {
  // Sets the reference point from which the differences are measured, so the counters read right
  // after it must all be zero.
  razMemoire();
  std::string d = differenceMemoire();
  EXPECT_NE(d.find(" Ch=0 Dec=0 Li=0 ObjProp=0 ExpAlg=0 Bte=0"), std::string::npos) << d;
  EXPECT_EQ(d.rfind("MemDiff: ", 0), 0u);
  {
    EnModeNormal normal;
    // Two elements take two list cells, hence Li=2 below, although nothing keeps the list.
    L({E(1), E(2)});
  }
  EXPECT_NE(differenceMemoire().find(" Li=2 "), std::string::npos) << differenceMemoire();
  EXPECT_NE(differenceMemoireCourte().find(" Obj=0  Pro=0 E0=0"), std::string::npos);
  EXPECT_EQ(razMemoire(), "RAZ mémoire");
  std::string r = rapportMemoire();
  // Only the labels are checked, since the amounts depend on what ran earlier in the process.
  for (const char* cle : {"MemAlloc: ", " Ch=", " Ent=", " Dec=", " Li=", " ObjProp=", " ExpAlg=", " Bte="})
    EXPECT_NE(r.find(cle), std::string::npos) << cle;
  std::string c = rapportMemoireCourt();
  for (const char* cle : {"MemAlloc: ", " Ent=", " Obj=", " Pro=", " E0=", " E1=", " E2=", " En="})
    EXPECT_NE(c.find(cle), std::string::npos) << cle;
}

TEST(OutilsTexte, aidesDeChaines) {
  EXPECT_EQ(booleenTexte(true), "true");
  // Positions count from 1 and case is ignored: "abc" starts at position 3 of "xxabcx". A text too
  // short to hold the prefix gives false.
  EXPECT_TRUE(prefixeA("ABC", "xxabcx", 3));
  EXPECT_FALSE(prefixeA("abc", "xxabcx", 2));
  EXPECT_FALSE(prefixeA("abc", "xxab", 3));
  // The position is that of the last character: "ab" ends at position 4.
  EXPECT_TRUE(suffixe("ab", "xxabcx", 4));
  EXPECT_FALSE(suffixe("ab", "xxabcx", 5));
  // The search starts at the given position: from 3 in "banana" the next a is at 4. A result of 0
  // means not found.
  EXPECT_EQ(chercherDepuis("a", "banana", 3), 4);
  EXPECT_EQ(chercherDepuis("z", "banana", 1), 0);
  // The limit is where the backward search begins, so the a at 6 is ignored and 4 is returned.
  EXPECT_EQ(derniereOccurrence("a", "banana", 5), 4);
  EXPECT_EQ(derniereOccurrence("b", "banana", 0), 0);
  EXPECT_EQ(remplacerPremier("a-b-c", "-", "+"), "a+b-c");
  EXPECT_EQ(entierA("   42abc", 1), 42);
  EXPECT_EQ(entierA("abc", 1), 0);
  EXPECT_TRUE(queDesChiffres(""));
  EXPECT_FALSE(queDesChiffres("12a"));
  EXPECT_EQ(min(3, 4), 3);
  EXPECT_EQ(max(3, 4), 4);
}

TEST(Chemins, aidesDeChemins) {
  EXPECT_EQ(nomDeFichier("c:\\a\\b\\c.exo"), "c.exo");
  EXPECT_EQ(nomDeFichier("/home/p/c.exo"), "c.exo");
  EXPECT_EQ(nomDeFichier("c.exo"), "c.exo");
  EXPECT_EQ(dossierDe("c:\\a\\b\\c.exo"), "c:\\a\\b");
  EXPECT_EQ(dossierDe("c.exo"), "");
  // Keeps the last folder and the file name, with the separator of the input. A path with no
  // folder to cut is returned unchanged.
  EXPECT_EQ(cheminAbrege("c:\\a\\b\\c.exo"), "...\\b\\c.exo");
  EXPECT_EQ(cheminAbrege("c:\\c.exo"), "c:\\c.exo");
  EXPECT_EQ(cheminAbrege("/a/b/c.exo"), ".../b/c.exo");
  // With the same drive, the ".." step removes tp from the base, and the rest is joined with a
  // slash. Another drive, as in the next case, leaves the second path as it is.
  EXPECT_EQ(combinerChemin("c:\\exos\\tp", "c:\\..\\img\\a.bmp"), "c:\\exos/img\\a.bmp");
  EXPECT_EQ(combinerChemin("c:\\exos\\tp", "d:\\..\\img.bmp"), "d:\\..\\img.bmp");
  EXPECT_EQ(combinerChemin("/a/b", "/x.bmp"), "/x.bmp");
  EXPECT_EQ(entierGroupe(1234567), "1 234 567");
  EXPECT_EQ(entierGroupe(999), "999");
  EXPECT_EQ(entierGroupe(1000), "1 000");
  EXPECT_EQ(entierGroupe(-1200000), "-1 200 000");
  // Spaces are stripped at both ends, but the tab stays and so shields the space before it.
  EXPECT_EQ(sansEspaces("  a b \t "), "a b \t");
  EXPECT_TRUE(estCheminAbsolu("c:x"));
  EXPECT_TRUE(estCheminAbsolu("\\x"));
  EXPECT_FALSE(estCheminAbsolu("x/y"));
}

TEST(Chemins, resoudreEtVerifier) {
  namespace fs = std::filesystem;
  fs::path racine = fs::temp_directory_path() / "veltrum_test_chemins";
  fs::create_directories(racine / "Classes");
  // resoudreChemin reads this global, so it is saved before being pointed at the temporary folder.
  CheminsInstallation avant = cheminsInstallation;
  cheminsInstallation.dossierAppli = racine.string();
  EXPECT_EQ(resoudreChemin("Classes"), racine.string() + "/Classes");
  EXPECT_EQ(resoudreChemin("/abs"), "/abs");
  std::string chemin = resoudreChemin("Classes");
  EXPECT_TRUE(verifierChemin(chemin));
  chemin = resoudreChemin("Absent");
  EXPECT_FALSE(verifierChemin(chemin));
  cheminsInstallation = avant;

  // The blank lines, the indentation and the capital extension are deliberate: recognition must
  // skip the first two and ignore the case of the third. Either of the two given openings is
  // enough.
  std::ofstream(racine / "feuille.EXO") << "\n   \r\n  [VELTRUM v2]\n{}\n";
  EXPECT_TRUE(estFichierDeSorte((racine / "feuille.EXO").string(), ".exo", "[VELTRUM", ""));
  EXPECT_TRUE(estFichierDeSorte((racine / "feuille.EXO").string(), ".exo", "autre", "[VELTRUM v2"));
  EXPECT_FALSE(estFichierDeSorte((racine / "feuille.EXO").string(), ".exo", "autre", ""));
  EXPECT_FALSE(estFichierDeSorte((racine / "feuille.EXO").string(), ".tav", "[VELTRUM", ""));
  EXPECT_FALSE(estFichierDeSorte((racine / "absent.exo").string(), ".exo", "", ""));
  fs::remove_all(racine);
}

TEST(Demarrage, constantesDuMagasin) {
  EXPECT_EQ(texte(listeZeroZero()), "(0 0)");
  EXPECT_EQ(listeZeroZero()->Zref(), niveauPermanent);
  EXPECT_TRUE(estChaineVide(chaineVide()));
  EXPECT_EQ(chaineVide()->Zref(), niveauPermanent);
}

} // namespace

namespace {

// Settings changed for a while used to stay changed when an error went
// through the code that changed them (the modes of printing, reading,
// loading).
TEST(ReglageTemporaire, remetLeReglageCommeIlEtaitAussiApresUneErreur) {
  const bool relisible = reglagesMagasin.ecritureRelisible;
  EXPECT_THROW(
      {
        ReglageTemporaire r(reglagesMagasin.ecritureRelisible, !relisible);
        EXPECT_EQ(reglagesMagasin.ecritureRelisible, !relisible);
        erreur("x");
      },
      erreur_gene);
  EXPECT_EQ(reglagesMagasin.ecritureRelisible, relisible);

  const ReglagesMagasin avant = reglagesMagasin;
  {
    // Without a new value, the guard saves the whole structure and changes nothing itself.
    // modeNormal and modeChargement can then alter several fields, and nested guards undo them
    // from the inside out.
    ReglageTemporaire mode(reglagesMagasin);
    modeNormal();
    EXPECT_FALSE(enModeChargement());
    {
      ReglageTemporaire encore(reglagesMagasin);
      modeChargement();
      EXPECT_TRUE(enModeChargement());
    }
    EXPECT_FALSE(enModeChargement()) << "the inner guard gives back the mode of the outer one";
  }
  EXPECT_EQ(reglagesMagasin.niveauCreation, avant.niveauCreation);
  EXPECT_EQ(reglagesMagasin.niveauT, avant.niveauT);
}

} // namespace
