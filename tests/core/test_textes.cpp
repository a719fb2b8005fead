/*
 * Checks the table of interface texts: how a file is parsed, how keys are looked up, and how the
 * texts reach templates, menus, buttons and dialogues. The fixture writes small files to a
 * temporary folder, loads them and records the dialogues that result. Lookup has two forms, and
 * many checks rest on the difference: texteDirect gives an empty string for a missing key, while
 * texteDe gives the key between underscores. The last test reads the installed file itself,
 * without the loader.
 */
#include "outils_test.h"

#include <cctype>
#include <fstream>
#include <map>

namespace {

// A new fixture is built for each test, so folder, texts and recorded dialogues do not carry over
// from one to the next.
struct Textes : testing::Test {
  DossierTemporaire dossier{"textes"};
  TextesIsoles isoles;
  DialoguesEnregistres dialogues;

  // Writes the content to a file, then loads it and returns the loader's verdict. A test that
  // loads two files passes a second name to keep them apart.
  bool charger(const std::string& contenu, const std::string& nom = "Textes.txt") {
    return chargerTextes(dossier.fichier(nom, contenu));
  }
};

TEST_F(Textes, formatDuFichier) {
  // <break> becomes \r, <continue> joins its line to the entry with one space, and a value that
  // starts with # refers to another key, so b ends up with the text of a.
  ASSERT_TRUE(charger("#textes_veltrum=\n"
                      "#a=Bonjour<break>à tous\n"
                      "<continue>et merci\n"
                      "; un commentaire\n"
                      "#b=#a\n"));
  EXPECT_EQ(texteDe("a"), "Bonjour\rà tous et merci");
  EXPECT_EQ(texteDe("b"), texteDe("a"));
  EXPECT_EQ(texteDe("c"), "_c_");
  EXPECT_EQ(texteDirect("c"), "");
  EXPECT_TRUE(dialogues.demandes.empty());
}

TEST_F(Textes, reglesDesLignes) {
  // Blank lines and indentation may come before the header, and the rest of the header line is
  // ignored.
  ASSERT_TRUE(charger("\r\n   \r\n   #textes_veltrum= le reste est ignoré\r\n"
                      "#  Mon Titre  =  valeur avec blancs  \r\n"
                      "#casse=un<BREAK>deux<Break>trois\r\n"
                      "#suite=un<break>\r\n"
                      "<continue>deux\r\n"
                      "\r\n"
                      "<continue> trois\r\n"
                      "<continue>quatre<break>\r\n"
                      "#vide=\r\n"
                      "#sansFin=x\r\n"
                      "<continue>\r\n"
                      "#=sans cle\r\n"
                      "<continue>perdu\r\n"
                      "#attente=\r\n"));
  EXPECT_EQ(texteDe("mon titre"), "valeur avec blancs") << "keys are symbols: case and inner spaces";
  EXPECT_EQ(texteDe("CASSE"), "un\rdeux\rtrois");
  // Traced: "un\r", then "deux" with no space because a break came before it, then " trois" and "
  // quatre\r". The blank after <continue> is not added to the joining space.
  EXPECT_EQ(texteDe("suite"), "un\rdeux trois quatre\r") << "a blank line does not end the entry";
  EXPECT_EQ(texteDe("vide"), "???");
  // An empty continuation adds nothing, not even the joining space.
  EXPECT_EQ(texteDe("sansFin"), "x");
  EXPECT_EQ(texteDe("attente"), "???") << "the end of the file ends the pending entry";
  // A line without a key is dropped, and its continuation must not attach to the entry before it.
  EXPECT_EQ(texteDirect(""), "");
}

TEST_F(Textes, indirectionsEnChaine) {
  // At most five lookups are made: j1 to j5 is five and succeeds, i1 to i6 would be six and counts
  // as missing. Such a bound also ends references that go round in a circle. A lone # names no
  // key, so k counts as missing too.
  ASSERT_TRUE(charger("#textes_veltrum=\n#i1=#i2\n#i2=#i3\n#i3=#i4\n#i4=#i5\n#i5=#i6\n#i6=fin\n"
                      "#j1=#j2\n#j2=#j3\n#j3=#j4\n#j4=#j5\n#j5=fin\n#k=#\n"));
  EXPECT_EQ(texteDirect("i1"), "") << "six indirections";
  EXPECT_EQ(texteDe("i1"), "_i1_");
  EXPECT_EQ(texteDirect("i2"), "fin");
  EXPECT_EQ(texteDirect("j1"), "fin") << "five lookups";
  EXPECT_EQ(texteDe("k"), "_k_");
}

TEST_F(Textes, fichierPlusTardRemplaceEnPlace) {
  ASSERT_TRUE(charger("#textes_veltrum=\n#premier=1\n#RepertoireClasses=Textes\n#dernier=3\n"));
  ASSERT_TRUE(charger("#textes_veltrum=\n#repertoireclasses=Chemins\n", "LesChemins.txt"));
  EXPECT_EQ(texteDe("RepertoireClasses"), "Chemins");
  liste* entrees = copieTextes();
  // The index is taken from the end of the list, so entries standing before these three would not
  // disturb the check.
  EXPECT_EQ(ecrit(elementNieme(entrees, longueur(entrees) - 2)), "(RepertoireClasses \"Chemins\")")
      << "the entry keeps its place and its first spelling";
}

TEST_F(Textes, fichiersRefuses) {
  ASSERT_TRUE(charger("#textes_veltrum=\n#gardee=oui\n"));
  // The first line with content is an ordinary key, not the header. The file must be refused
  // before any entry is stored, so gardee keeps its earlier value.
  std::string chemin = dossier.fichier("autre.txt", "\n  #autre=x\n#gardee=non\n");
  EXPECT_FALSE(chargerTextes(chemin));
  ASSERT_EQ(dialogues.demandes.size(), 1u);
  EXPECT_EQ(dialogues.demandes[0].texte, chemin + " n'est pas un fichier de textes\ril ne commence pas par  "
                                                  "#textes_veltrum=\r\r" +
                                             chemin + "is not a file of texts\rit does not begin by  #textes_veltrum=");
  EXPECT_EQ(texteDe("gardee"), "oui");
  EXPECT_EQ(texteDirect("autre"), "");

  // This builds a path without creating the file, unlike dossier.fichier.
  std::string absent = dossier / "absent.txt";
  EXPECT_FALSE(chargerTextes(absent));
  EXPECT_EQ(dialogues.demandes.at(1).texte, "pas de fichier " + absent + "\rno file " + absent);
}

TEST_F(Textes, utf8EtWindows1252) {
  ASSERT_TRUE(charger("#textes_veltrum=\n#accent=\xC3\xA9t\xC3\xA9 \xE2\x82\xAC\n"));
  EXPECT_EQ(texteDe("accent"), "été €");
  // The byte E9 followed by t is not valid UTF-8, so the file has to be read as Windows-1252,
  // where E9 is é. The first file holds the same letter as the pair C3 A9.
  ASSERT_TRUE(charger("#textes_veltrum=\n#accent=\xE9t\xE9\n", "ancien.txt"));
  EXPECT_EQ(texteDe("accent"), "été");
}

TEST_F(Textes, gabarits) {
  ajouterTexte("modele", "A ^2 puis ^x et ^9^");
  // ^2 takes the second line, ^x loses its caret, ^9 has no matching line and gives nothing, and
  // the final lone caret disappears.
  EXPECT_EQ(texteAvecLignes("modele", "un\rdeux"), "A deux puis x et ");
  ajouterTexte("phrase", "^1 vaut ^2.^");
  // Here the arguments stay values in the resulting list, with the fixed text between them as
  // strings. A lone value serves as the first argument, and a missing argument leaves no element.
  EXPECT_EQ(ecrit(texteEnListe("phrase", L({S("x"), E(3)}))), "(x \" vaut \" 3 \".\")");
  EXPECT_EQ(ecrit(texteEnListe("phrase", S("y"))), "(y \" vaut \" \".\")");
  EXPECT_EQ(ecrit(texteEnListe("phrase", nullptr)), "(\" vaut \" \".\")") << "null is the empty list";
  EXPECT_EQ(texteLigne("un\rdeux", 2), "deux");
  EXPECT_EQ(texteLigne("un\rdeux", 3), "");
  EXPECT_EQ(texteLigne("un\rdeux", 0), "");
  EXPECT_EQ(ecrit(texteChaine("absente")), "\"_absente_\"");
}

TEST_F(Textes, menusEtBoutons) {
  ajouterTexte("Fichier", "Fichier");
  ajouterTexte("btnFermer", "Fermer");
  ajouterTexte("Valider", "Valider");
  ajouterTexte("Annuler", "Abandonner");
  // The prefix Menu is removed before the lookup, so a missing text shows the shortened name.
  EXPECT_EQ(texteMenu("MenuFichier"), "Fichier");
  EXPECT_EQ(texteMenu("MenuQuiManque"), "_QuiManque_");
  // The full name is tried first; btnValider and BoutonAnnuler have no text of their own and fall
  // back to the key without the prefix.
  EXPECT_EQ(texteBouton("btnFermer"), "Fermer");
  EXPECT_EQ(texteBouton("btnValider"), "Valider");
  EXPECT_EQ(texteBouton("BoutonAnnuler"), "Abandonner");
  EXPECT_EQ(texteBouton("Rien"), "Rien") << "no text at all: the name itself";
}

TEST_F(Textes, dialogues) {
  ajouterTexte("attention", "Attention");
  ajouterTexte("question", "Question");
  messageAttention("m1");
  messageSeul("m2");
  dialogues.reponse = ResultatDialogue::Oui;
  EXPECT_TRUE(questionOuiNon("m3", "non"));
  // The leading µ is a mark, not text: it is removed from the message and suppresses the title.
  EXPECT_TRUE(questionOuiNon("µm4"));
  dialogues.reponse = ResultatDialogue::Annuler;
  EXPECT_EQ(questionOuiNonAnnuler("m5", "esc"), ResultatDialogue::Annuler);
  // The recorded answer is still Annuler, which must count as a refusal and not as a yes.
  EXPECT_FALSE(questionOuiNon("m6"));
  struct Attendu {
    const char* titre;
    const char* texte;
    const char* boutons;
    const char* defaut;
  } attendus[] = {
      {"Attention", "m1", "ok", "ok"},    {"", "m2", "ok", "ok"},
      {"Question", "m3", "oui-non", "non"}, {"", "m4", "oui-non", "oui"},
      {"Question", "m5", "oui-non-esc", "esc"}, {"Question", "m6", "oui-non", "oui"},
  };
  // Must hold before the loop, which indexes both sequences with the same i.
  ASSERT_EQ(dialogues.demandes.size(), std::size(attendus));
  for (size_t i = 0; i < std::size(attendus); ++i) {
    const DemandeDialogue& d = dialogues.demandes[i];
    EXPECT_EQ(d.titre, attendus[i].titre) << i;
    EXPECT_EQ(d.texte, attendus[i].texte) << i;
    EXPECT_EQ(d.boutons, attendus[i].boutons) << i;
    EXPECT_EQ(d.boutonDefaut, attendus[i].defaut) << i;
    EXPECT_FALSE(d.avecSaisie) << i;
  }
  EXPECT_FALSE(dialogueOuvert());
}

TEST_F(Textes, demanderTexte) {
  std::string saisie = "avant";
  // Makes the recorder write saisieRendue into the edit, as if the user had typed it; the call
  // then returns it through saisie.
  dialogues.rendreSaisie = true;
  dialogues.saisieRendue = "tapé";
  EXPECT_TRUE(demanderTexte("Nom", "Votre nom ?", saisie));
  EXPECT_EQ(saisie, "tapé");
  // A reference into the recorded requests, so its checks come before the second call adds another
  // one.
  const DemandeDialogue& d = dialogues.demandes.at(0);
  EXPECT_EQ(d.titre, "Nom");
  EXPECT_EQ(d.texte, "Votre nom ?");
  EXPECT_EQ(d.boutons, "ok-esc");
  EXPECT_EQ(d.boutonDefaut, "ok");
  EXPECT_TRUE(d.avecSaisie);
  EXPECT_EQ(d.saisie, "avant") << "the edit starts with the given text";
  dialogues.reponse = ResultatDialogue::Annuler;
  EXPECT_FALSE(demanderTexte("Nom", "Votre nom ?", saisie));
}

} // namespace

// Keys ignore case, so a key written twice (by two windows, say) silently
// gives one of them the other's text: the installed file holds each key once.
TEST(TextesInstalles, chaqueCleUneSeuleFois) {
  // Binary mode hands over the bytes unchanged, line ends included; the key ends before the equals
  // sign, so a trailing \r does no harm.
  std::ifstream f(VELTRUM_SOURCE_DIR "/install/Ressources/Textes.txt", std::ios::binary);
  ASSERT_TRUE(f.good());
  std::map<std::string, int> lignes;
  std::string ligne;
  for (int n = 1; std::getline(f, ligne); ++n) {
    if (ligne.empty() || ligne[0] != '#') continue;
    // For "#a=x" the equals sign is at index 2, so the length is 1 and the key is "a".
    std::string cle = ligne.substr(1, ligne.find('=') - 1);
    // The cast to unsigned char is required: tolower is undefined for negative values, which the
    // bytes of accented letters can be where char is signed.
    for (char& c : cle) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // emplace leaves an existing entry alone, so on a repeat place still holds the line where the
    // key first appeared, and the message can give both lines.
    auto [place, nouvelle] = lignes.emplace(cle, n);
    EXPECT_TRUE(nouvelle) << "key " << cle << " on lines " << place->second << " and " << n;
  }
}
