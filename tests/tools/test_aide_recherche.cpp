// Help search: occurrences found with accents, entities and letter case
// ignored, the marks, the menu and the two-frame page, and bad input.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "aide_bureau.h"
#include "aide_editeur.h"
#include "aide_recherche.h"
#include "encodage.h"
#include "installation.h"
#include "outils_test.h"
#include "pliage_aide.h"

namespace {

// Builds small manuals, searches them for a word and checks the three pages written: the marked
// copy of the manual, the menu of links and the page of two frames that joins them. Recherche does
// one whole search in its constructor and keeps the page texts, so most tests only compare
// strings. The last part replaces the desktop's document opener with a recorder, then follows the
// menu actions from the prompt for a word to the page opened. This first constant is the mark put
// before the first occurrence; its anchor number grows with each one.
const std::string marque1 = "<a name=\"Toc1\"></a><span style=\"color:red\"><b>";
const std::string finMarque = "</b></span>";

// One search of `mot` over a manual made of `corps`, in a folder of its own
// (literals are Windows-1252 bytes, as engine text is).
struct Recherche {
  // Declared before the texts and ready before the constructor body, which writes the manual here
  // and gets the pages back in the same folder.
  DossierTemporaire dossier{"aide"};
  // Must be in place before the search, since a refused word or a failed write is reported through
  // a message.
  DialoguesEnregistres dialogues;
  ResultatRecherche resultat;
  // Each stays empty when its page was not written, which the tests use to tell that a page is
  // absent.
  std::string manuelMarque, menu, deuxCadres;

  Recherche(const std::string& corps, const std::string& mot) {
    std::string manuel = dossier.fichier("manuel.htm", corps);
    // "Editeur" becomes part of the three file names read below, so that name and those paths have
    // to change together.
    resultat = rechercherDansAide(mot, manuel, dossier.chemin.string(), "Editeur");
    manuelMarque = contenuFichier(dossier / "ManuelVeltrumEditeurCherche.htm");
    menu = contenuFichier(dossier / "MenuEditeurCherche.htm");
    deuxCadres = contenuFichier(dossier / "VeltrumEditeurCherche.htm");
  }
  // The words marked in the copy, in order.
  std::vector<std::string> motsMarques() const {
    std::vector<std::string> mots;
    // Looks for the end of the opening mark only, because the anchor number before it differs from
    // one occurrence to the next. Starting again at i + 1 is enough, as the pattern cannot overlap
    // itself.
    for (size_t i = manuelMarque.find("color:red\"><b>"); i != std::string::npos;
         i = manuelMarque.find("color:red\"><b>", i + 1)) {
      size_t debut = i + std::string("color:red\"><b>").size();
      // The word runs from the end of the mark to the next "</b>"; entities inside it come back as
      // written in the manual, as in D&Eacute;VELOPPEMENT.
      mots.push_back(manuelMarque.substr(debut, manuelMarque.find("</b>", debut) - debut));
    }
    return mots;
  }
};

// The key may sit anywhere in a word, but the whole word is marked, and once: "ana" occurs twice
// in "ananas" and counts for one. Apostrophes, hyphens and digits belong to words, while &nbsp;
// separates them, so "abcd" is found in "abcdef" only. The ligature in "cœur" folds to the single
// letter o, which is why "cour" finds it and "coeu" does not. Text inside tags is not searched,
// even when a tag runs over two lines.
TEST(AideRecherche, motsTrouvesSansAccentsEntitesNiCasse) {
  struct Cas {
    const char* nom;
    const char* corps;
    const char* mot;
    std::vector<std::string> marques;
  } cas[] = {
      {"accents, entite et majuscules", "<p>développer, developpe et D&Eacute;VELOPPEMENT</p>", "developp",
       {"développer", "developpe", "D&Eacute;VELOPPEMENT"}},
      {"mot tape avec accent", "<p>élève, eleve, ÉLÈVE</p>", "élève", {"élève", "eleve", "ÉLÈVE"}},
      {"mot tape en majuscules", "<p>factoriser</p>", "FACTOR", {"factoriser"}},
      {"mot tape avec une entite", "<p>développer</p>", "d&eacute;velopp", {"développer"}},
      {"la cle deux fois dans un mot", "<p>ananas</p>", "ana", {"ananas"}},
      {"apostrophe, trait d'union et chiffres", "<p>l'expression peut-être x2y</p>", "l'expr",
       {"l'expression"}},
      {"trait d'union dans le mot", "<p>peut-être</p>", "t-et", {"peut-être"}},
      {"chiffres dans le mot", "<p>x2y et x3</p>", "x2y", {"x2y"}},
      {"une entite hors table coupe le mot", "<p>abc&nbsp;abcdef</p>", "abcd", {"abcdef"}},
      {"attributs et balises sur deux lignes", "<p title=\"somme\"><a\nhref=\"somme.htm\">somme</a></p>", "somme",
       {"somme"}},
      {"ligature", "<p>cœur</p>", "coeu", {}},
      {"ligature pliee en une lettre", "<p>cœur</p>", "cour", {"cœur"}},
  };
  for (const Cas& c : cas) {
    Recherche r(c.corps, c.mot);
    std::vector<std::string> attendues;
    for (const std::string& m : c.marques) attendues.push_back(m);
    EXPECT_EQ(r.motsMarques(), attendues) << c.nom;
    EXPECT_EQ(r.resultat.occurrences, static_cast<int>(attendues.size())) << c.nom;
    // Success means at least one occurrence; the ligature row with no expected word covers the
    // other side.
    EXPECT_EQ(r.resultat.reussi, !attendues.empty()) << c.nom;
  }
}

TEST(AideRecherche, marquesNumeroteesEtMenuDeLiens) {
  // Numbers follow the order of the text: calcul is 1, Calculer 2, calculs 3 and recalcule 4. The
  // first stands before the "<html" line on purpose.
  Recherche r("avant calcul\n<html>\n<body><p>Calculer, calculs.</p>\n<p>recalcule</p></body>\n</html>\n", "calcul");
  ASSERT_TRUE(r.resultat.reussi);
  EXPECT_EQ(r.resultat.occurrences, 4);
  EXPECT_NE(r.manuelMarque.find(marque1 + "calcul" + finMarque), std::string::npos);
  // The manual has bare \n line ends, and the copy is written with \r\n. The comma and the full
  // stop stay outside the marks.
  EXPECT_NE(r.manuelMarque.find("<p><a name=\"Toc2\"></a><span style=\"color:red\"><b>Calculer</b></span>, "
                                "<a name=\"Toc3\"></a><span style=\"color:red\"><b>calculs</b></span>.</p>\r\n"),
            std::string::npos);
  // The menu entry expected for occurrence n: a link to anchor Toc n of the marked copy, shown in
  // the frame named "manuel".
  auto lien = [](int n) {
    return "[<a href=\"ManuelVeltrumEditeurCherche.htm#Toc" + std::to_string(n) + "\" target=\"manuel\">" +
           std::to_string(n) + "</a>]&nbsp; \r\n";
  };
  // the occurrence before the "<html" line is listed ahead of the heading
  EXPECT_EQ(r.menu, lien(1) +
                        "<html>\r\n<head>\r\n<title>Veltrum - Rechercher</title>\r\n"
                        "<link href=\"Style.css\" rel=\"stylesheet\" type=\"text/css\">\r\n</head>\r\n<body>\r\n"
                        "<p style=\"text-align: center;\"><b>Rechercher:<br>\r\n"
                        "<span style=\"color:red\">calcul</span></b></p>\r\n<p class=gros><b>\r\n" +
                        lien(2) + lien(3) + lien(4) + "</body>\r\n</b></p>\r\n</html>\r\n");
  // The frame name "manuel" must equal the target of the menu links, or a click would not show the
  // occurrence in the right-hand frame.
  EXPECT_EQ(r.deuxCadres,
            "<html>\r\n<head>\r\n<title>VELTRUM - Aide</title>\r\n</head>\r\n<frameset cols=\"150,*\">\r\n"
            "  <frame src=\"MenuEditeurCherche.htm\" name=\"table\" SCROLLING=auto frameborder=1 marginheight=20 "
            "marginwidth=10>  </frame>\r\n"
            "  <frame src=\"ManuelVeltrumEditeurCherche.htm\" name=\"manuel\" SCROLLING=auto marginheight=20 "
            "marginwidth=10>\r\n</frameset>\r\n</html> \r\n");
  // The path handed back is the page of frames, the one to open, not the marked manual or the
  // menu.
  EXPECT_EQ(r.resultat.deuxCadres, (r.dossier / "VeltrumEditeurCherche.htm"));
}

// The marked copy keeps the manual's encoding; the menu is ASCII and shows
// the typed word as typed, markup included.
TEST(AideRecherche, encodagesEtMotEchappe) {
  Recherche r("<html>\n<p>Réponse <b>x</b></p>\n", "réponse");
  ASSERT_TRUE(r.resultat.reussi);
  EXPECT_NE(r.manuelMarque.find(marque1 + "Réponse" + finMarque), std::string::npos);
  // é has code 233, so it becomes &#233; here, while the marked copy above keeps the letter
  // itself.
  EXPECT_NE(r.menu.find("<span style=\"color:red\">r&#233;ponse</span>"), std::string::npos);
  // Only the menu is looked at: it repeats the typed word whether or not the search finds it, so
  // the brackets must be escaped to show as text.
  Recherche balise("<html>\n<p>abc</p>\n", "abc<b>");
  EXPECT_NE(balise.menu.find("abc&lt;b&gt;"), std::string::npos);
}

// Relative picture paths point into the resources folder; paths that name
// their place stay.
TEST(AideRecherche, imagesRebaseesVersLesRessources) {
  // Three kinds of path: a relative one with a blank and an upper-case tag, one with a protocol,
  // and one from the root. Only the first may change.
  Recherche r("<html>\n<p>mot <IMG SRC=\"a b.png\"> <img src=\"http://h/i.png\"> <img src=\"/abs/j.png\"></p>\n",
              "mot");
  std::string base;
  // Blanks in the resources folder's own path are expected as %20, so the test also holds for an
  // installation under such a path; the blank in "a b.png" stays as written.
  for (char c : cheminsInstallation.dossierRessources) base += c == ' ' ? std::string("%20") : std::string(1, c);
  EXPECT_NE(r.manuelMarque.find("<IMG SRC=\"" + base + "/a b.png\">"), std::string::npos);
  EXPECT_NE(r.manuelMarque.find("<img src=\"http://h/i.png\">"), std::string::npos);
  EXPECT_NE(r.manuelMarque.find("<img src=\"/abs/j.png\">"), std::string::npos);
}

TEST(AideRecherche, motTropCourtOuAbsentEtManuelIntrouvable) {
  {
    // The blanks around the word do not count, so this is two letters; the search stops before
    // writing any page.
    Recherche r("<html>\n<p>abc</p>\n", "  ab  ");
    EXPECT_FALSE(r.resultat.reussi);
    EXPECT_EQ(r.dialogues.messagesSysteme, std::vector<std::string>{"Tapez au moins trois lettres."});
    EXPECT_TRUE(r.manuelMarque.empty() && r.menu.empty());
  }
  {
    Recherche r("<html>\n<p>abc</p>\n", " abc ");
    EXPECT_TRUE(r.resultat.reussi) << "three letters are searched";
  }
  {
    Recherche r("<html>\n<p>abc</p>\n", "zèbre");
    EXPECT_FALSE(r.resultat.reussi);
    EXPECT_EQ(r.dialogues.messagesSysteme,
              std::vector<std::string>{"Le mot « zèbre » ne figure pas dans le manuel."});
    // Both texts must be non-empty for this to hold. A word that is not found still leaves these
    // two pages, but no page of frames.
    EXPECT_FALSE(r.manuelMarque.empty() || r.menu.empty()) << "the marked manual and the menu stay";
    EXPECT_TRUE(r.deuxCadres.empty());
  }
  DossierTemporaire dossier("aide_absente");
  DialoguesEnregistres dialogues;
  std::string absent = dossier / "absent.htm";
  // Goes through CreerPageRecherche, which answers with a plain yes or no; the reason is given to
  // the user in the message.
  EXPECT_FALSE(CreerPageRecherche("calcul", absent, dossier.chemin.string(), "Editeur"));
  ASSERT_EQ(dialogues.messagesSysteme.size(), 1u);
  EXPECT_EQ(dialogues.messagesSysteme[0], "Ce fichier est introuvable : " + absent);
}

TEST(AideRecherche, dossierOuLEcritureEchoue) {
  DossierTemporaire dossier("aide_ecriture");
  DialoguesEnregistres dialogues;
  std::string manuel = dossier.fichier("m.htm", "<html>\n<p>calcul</p>\n");
  // The manual can be read but the output folder does not exist, so the failure comes from
  // writing.
  ResultatRecherche r = rechercherDansAide("calcul", manuel, dossier / "absent", "Editeur");
  EXPECT_FALSE(r.reussi) << "no two-frame page pointing to pages that were not written";
  // Exactly one message, about the marked manual: the pages after it add none of their own.
  EXPECT_EQ(dialogues.messagesSysteme,
            std::vector<std::string>{"Impossible d'écrire dans ce fichier : " + (dossier / "absent") +
                                     "/ManuelVeltrumEditeurCherche.htm"});
}

TEST(AideRecherche, feuilleDeStyleCopieeSansRemplacer) {
  DossierTemporaire dossier("aide_style");
  DialoguesEnregistres dialogues;
  std::string manuel = dossier.fichier("m.htm", "<html>\n<p>calcul</p>\n");
  ASSERT_TRUE(CreerPageRecherche("calcul", manuel, dossier.chemin.string(), "Editeur"));
  // The menu links to Style.css by a relative name, so a copy must lie beside it.
  EXPECT_EQ(contenuFichier(dossier / "Style.css"),
            contenuFichier(cheminsInstallation.dossierRessources + "/Style.css"));
  // A different sheet under the same name must survive the next search, so a style adapted by the
  // user is kept.
  dossier.fichier("Style.css", "p {}");
  ASSERT_TRUE(CreerPageRecherche("calcul", manuel, dossier.chemin.string(), "Editeur"));
  EXPECT_EQ(contenuFichier(dossier / "Style.css"), "p {}");
}

// Our own manual: a word typed without accents finds the accented words.
TEST(AideRecherche, manuelDeLEditeur) {
  DossierTemporaire dossier("aide_manuel");
  DialoguesEnregistres dialogues;
  std::string manuel = cheminsInstallation.dossierRessources + "/ManuelVeltrumEditeur-fr.htm";
  ResultatRecherche eleve = rechercherDansAide("eleve", manuel, dossier.chemin.string(), "Editeur");
  ASSERT_TRUE(eleve.reussi);
  std::string octets = contenuFichier(dossier / "ManuelVeltrumEditeurCherche.htm");
  EXPECT_TRUE(estUtf8NonAscii(octets)) << "written in the manual's own encoding";
  // The literals of this file are Windows-1252, so the UTF-8 copy is converted before they are
  // looked for.
  std::string marque = utf8VersWindows1252(octets);
  EXPECT_NE(marque.find("<b>élève</b>"), std::string::npos);
  EXPECT_NE(marque.find("<b>ÉLÈVE</b>"), std::string::npos);
  // A lower bound and not an exact count, so that the manual's text can change without breaking
  // the test.
  EXPECT_GT(eleve.occurrences, 10);
  for (const char* mot : {"developp", "factoris", "resoudre", "demontrer", "fenetre d", "clavier", "apercu",
                          "verifi", "impression", "console", "ecriture usuelle"}) {
    ResultatRecherche r = rechercherDansAide(mot, manuel, dossier.chemin.string(), "Editeur");
    // Two of the keys, "fenetre d" and "ecriture usuelle", contain a blank and must fail; the
    // others must be found in spite of their missing accents.
    bool attendu = std::string(mot).find(' ') == std::string::npos;
    EXPECT_EQ(r.reussi, attendu) << mot << ": a key with a blank never matches a word";
  }
}

} // namespace

namespace {

// Kept outside the fixture because noterOuverture is a free function with no access to it; the
// fixture's constructor empties the list for each test.
std::vector<std::string> documentsOuverts;
bool noterOuverture(const std::string& chemin) {
  documentsOuverts.push_back(chemin);
  // Answers as a desktop that opened the document.
  return true;
}

// The Help and Search menus' actions, with the desktop replaced.
struct AideEditeur : testing::Test {
  DossierTemporaire dossier{"aide_editeur"};
  DialoguesEnregistres dialogues;
  // Installs the recorder and keeps the previous opener in one step, for the destructor to put
  // back.
  OuvreurDocuments avant = installerOuvreur(noterOuverture);
  // Copied before the constructor body runs, because installerAideBureau changes these hooks.
  CrochetsAide crochetsAvant = crochetsAide;
  AideEditeur() {
    documentsOuverts.clear();
    // The pages built by a search go to the temporary folder, not to the user's own.
    installerAideBureau(dossier.chemin.string());
  }
  ~AideEditeur() override {
    installerOuvreur(avant);
    crochetsAide = crochetsAvant;
  }
};

TEST_F(AideEditeur, pageDAideOuverte) {
  ouvrirAide();
  EXPECT_EQ(documentsOuverts, std::vector<std::string>{cheminsInstallation.dossierRessources +
                                                        "/AideVeltrumEditeur-fr.htm"});
  EXPECT_TRUE(dialogues.demandes.empty());
}

TEST_F(AideEditeur, motDemandePuisPagesOuvertes) {
  dialogues.rendreSaisie = true;
  // Typed without its accent, as a user might; the manual must contain the word for the pages to
  // be opened.
  dialogues.saisieRendue = "Resoudre";
  ASSERT_TRUE(chercherDansLAide());
  ASSERT_EQ(dialogues.demandes.size(), 1u);
  EXPECT_EQ(dialogues.demandes[0].titre, "Rechercher dans le manuel");
  EXPECT_TRUE(dialogues.demandes[0].avecSaisie);
  // Only the page of frames is opened; it loads the menu and the marked manual by itself.
  EXPECT_EQ(documentsOuverts, std::vector<std::string>{dossier / "VeltrumEditeurCherche.htm"});
  // cancelled: nothing is built or opened
  documentsOuverts.clear();
  // The typed word is still set, so it is the cancelled dialogue alone that stops the search.
  dialogues.reponse = ResultatDialogue::Annuler;
  EXPECT_FALSE(chercherDansLAide());
  EXPECT_TRUE(documentsOuverts.empty());
}

TEST_F(AideEditeur, manuelAbsent) {
  TextesIsoles textes;
  // The language code is part of the file names, so "xx" leads to a manual and a help page that do
  // not exist.
  ajouterTexte("CodeLangue", "xx");
  EXPECT_FALSE(chercherDansLAide());
  ouvrirAide();
  EXPECT_TRUE(documentsOuverts.empty());
  // One message from each of the two calls; a prompt for the word would have made three.
  ASSERT_EQ(dialogues.demandes.size(), 2u) << "no word is asked for a missing manual";
  EXPECT_EQ(dialogues.demandes[0].texte,
            "Ce fichier est introuvable : " + cheminsInstallation.dossierRessources + "/ManuelVeltrumEditeur-xx.htm");
  EXPECT_EQ(dialogues.demandes[1].texte,
            "Ce fichier est introuvable : " + cheminsInstallation.dossierRessources + "/AideVeltrumEditeur-xx.htm");
}

} // namespace
