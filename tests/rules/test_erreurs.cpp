// The errors of loading: each message names its file and line; faulty
// projects and instructions are fatal at once, reading and check errors are
// counted and end the load with one fatal dialog; the load always goes on.
#include "base.h"
#include "installation.h"
#include "outils_regles.h"
#include "symboles_predefinis.h"
#include "textes.h"

namespace {

// One expected message in parts, which message() assembles. The text may hold several lines,
// separated by "\r" as in the dialogs.
struct Attendu {
  std::string fichier; // under the case's folder
  int ligne;           // 0: no line
  std::string texte;
};

// One faulty project and what its load must report. The number comptees is separate from the
// number of messages, because faults that are fatal at once are reported but not counted:
// erreurs/projet gives eight messages and counts two.
struct CasErreurs {
  std::string cas;
  std::vector<Attendu> messages;
  int comptees;
};

std::string message(const std::string& cas, const Attendu& a) {
  std::string m = "Erreur de chargement : " + donnees(cas + "/" + a.fichier);
  if (a.ligne > 0) m += ", ligne " + std::to_string(a.ligne);
  return m + "\r" + a.texte;
}

const CasErreurs casErreurs[] = {
    {"erreurs/fichier",
     {{"a.tav", 2, "### Erreur : OVNI dans fichier : ()"},
      {"a.tav", 3, "### Erreur : ##### le fichier contient ProjetTAV #####"},
      {"a.tav", 4, "### Erreur : OVNI dans fichier : (() X)"},
      {"a.tav", 5, "### Erreur : n'est pas une instruction TAV <<X+1>>"},
      {"a.tav", 6, "### Erreur : instruction sans argument : (MACRO)"},
      {"a.tav", 7, "### Erreur : instruction MACRO, mauvais nombre d'arguments (1 au lieu de 2)"},
      {"a.tav", 8, "### Erreur : l'argument no 1 de MACRO n'est pas du bon type"},
      {"a.tav", 9, "### Erreur : n'est pas une instruction TAV : (BIDULE TRES LONGUE ..."},
      {"a.tav", 10, "### Erreur : OVNI dans fichier : 12"},
      {"a.tav", 12, "### Erreur : la macro G existe déjà"}},
     0},
    {"erreurs/passes",
     {{"a.tav", 4, "objet avec Nom et ComplementDe: {[NOM X] [COMPLEMENTDE CARRE]}"},
      {"a.tav", 5, "objet sans Nom : {[SORTEDE CONNAISSANCE]}"},
      {"a.tav", 6, "le nom de {[NOM Y] [SORTEDE CONNAISSANCE]} n'est pas un symbole : Y"},
      {"a.tav", 7, "superClasse est un élément prédéfini"},
      {"a.tav", 8, "Objet qui n'est SorteDe rien : Rond"},
      {"a.tav", 9, "Couleur est déjà un propriete"},
      {"a.tav", 10, "ComplementDe de {[COMPLEMENTDE (A B)]}, n'est pas un symbole : (A B)"},
      {"a.tav", 11, "ComplementDe de nom, c'est un élément prédéfini"},
      {"a.tav", 12, "ComplementDe de inconnu, l'objet n'est pas défini"},
      {"a.tav", 13, "TAILLE n'est pas le nom d'une propriete dans LOSANGE"},
      {"a.tav", 15, "la valeur de la multiPropriete LISTE de HEXAGONE n'est pas une liste : 6"},
      {"a.tav", 16, "la propriété \"SorteDe\" de OVALE n'est pas un symbole : (CONNAISSANCE)"},
      {"a.tav", 17,
       "### Opérateur mal défini : opMal\rarité 1 : aucun champ d'affichage présent (ni prefixe, ni "
       "postfixe)\r"
       "champ lu absent"}},
     13},
    {"erreurs/projet",
     {{"projet.psi", 2, "### Erreur : le fichier ne commence pas par ProjetTAV : PROJET"},
      {"projet.psi", 3, "### Erreur : Fichiers, 12 n'est ni un symbole ni une chaîne"},
      {"projet.psi", 4, "### Erreur : macro globale sans argument : (MACROGLOBALE)"},
      {"projet.psi", 5, "### Erreur : la macro n'est pas un symbole : 3"},
      {"projet.psi", 7, "### Erreur : la macro M existe déjà"},
      {"projet.psi", 8, "### Erreur : OVNI dans projet : {[NOM OBJET]}"},
      {"projet.psi", 9, "fichier avec \"*\", \".tav\" et rien d'autre"},
      {"projet.psi", 9, "fichier avec \"*\" sans \".tav\""}},
     2},
    {"erreurs/sans_fichier", {{"projet.psi", 0, "### Erreur : le projet ne comporte pas de fichier"}}, 0},
    {"erreurs/expressions",
     {{"a.tav", 2, "Erreur, expression avec \"?\" ou OVNI  : x+?"}, {"a.tav", 3, "caractère étranger \"#\""}},
     2},
};

TEST(ErreursDeChargement, chaqueMessageNommeSonFichierEtSaLigne) {
  for (const CasErreurs& c : casErreurs) {
    // Built anew for each case: its destructor withdraws the stop request, so the check on
    // arretDemande below cannot pass thanks to the case before.
    ChargementTest t(c.cas);
    std::vector<std::string> attendus;
    for (const Attendu& a : c.messages) attendus.push_back(message(c.cas, a));
    EXPECT_EQ(t.bilan.erreurs, attendus) << c.cas;
    EXPECT_EQ(t.bilan.erreursComptees, c.comptees) << c.cas;
    EXPECT_TRUE(etatApplication.arretDemande) << c.cas << ": every fault is fatal";
    // The dialogs are joined and searched because a dialog may wrap the message in more text, such
    // as a heading that names the faulty file.
    std::string dialogues;
    for (const std::string& d : t.textesDialogues()) dialogues += d + "\r";
    for (const std::string& m : attendus)
      EXPECT_NE(dialogues.find(m), std::string::npos) << c.cas << ": a dialog shows " << m;
    // The closing dialog goes with counted errors. In erreurs/fichier the count is 0 despite ten
    // messages, so the dialog must be missing; in erreurs/passes the count is 13 and it must
    // appear.
    bool finDuChargement = dialogues.find("Erreur dans les bases de connaissances") != std::string::npos;
    EXPECT_EQ(finDuChargement, c.comptees > 0) << c.cas;
  }
}

TEST(ErreursDeChargement, leChargementVaAuBout) {
  ChargementTest t("erreurs/fichier");
  EXPECT_EQ(texte(lesInstances("connaissance")), "(Bon)") << "the sound object after the faulty values";
  // The test does not withdraw the stop asked for by the first load, and the next projects are
  // loaded all the same.
  t.charger("erreurs/passes");
  EXPECT_EQ(texte(lesInstances("connaissance")), "(Carre)") << "nor those that fail a later check";
  // The value is still in the form it has between reading and the final analysis. In a load
  // without counted errors it would have been replaced by the parsed expression.
  EXPECT_EQ(texte(get_prop(S("Carre"), S("Couleur"))), "(DefExpression x+1)")
      << "after counted errors the expressions are left unparsed";
  EXPECT_FALSE(estObjet(S("Rond"))) << "an object that fails its declaration is left out";
  t.charger("erreurs/projet");
  EXPECT_EQ(texte(lesInstances("connaissance")), "(Alpha)") << "the last Fichiers instruction counts";
}

TEST(ErreursDeChargement, unFichierIlliblePasseSonTour) {
  ChargementTest t("erreurs/lecture");
  std::string mauvais = donnees("erreurs/lecture/mauvais.tav");
  std::string absent = donnees("erreurs/lecture/absent.tav");
  ASSERT_EQ(t.bilan.erreurs.size(), 2u);
  // The comparison stops before the part that begins with "\rfichier". If that part were missing,
  // find would give npos and substr would keep the whole text. The last expected line points at
  // the fault: six dashes put the caret under the seventh character, the quote that is never
  // closed.
  EXPECT_EQ(t.bilan.erreurs[0].substr(0, t.bilan.erreurs[0].find("\rfichier")),
            "Erreur de chargement : " + mauvais +
                ", ligne 2\rchaine dépassant la fin de la ligne\r"
                " [Com \"pas fini]}\r------^");
  // A missing file has no line to name, so its message has another heading, without ", ligne".
  EXPECT_EQ(t.bilan.erreurs[1], "Erreur : \r" + texteDe("fichier_existe_pas") + " : " + absent);
  std::vector<std::string> dialogues = t.textesDialogues();
  // One dialog for each of the two unreadable files, then the closing one. The size is asserted
  // first because the entries are read by index below.
  ASSERT_EQ(dialogues.size(), 3u);
  EXPECT_EQ(dialogues[0], "Erreur dans le fichier " + mauvais + "\r" + t.bilan.erreurs[0]);
  EXPECT_EQ(dialogues[2], "Erreur dans les bases de connaissances");
  EXPECT_EQ(texte(lesInstances("connaissance")), "(Bon)") << "the readable file is loaded";
  EXPECT_FALSE(estObjet(S("Mauvais")));
}

TEST(ErreursDeChargement, unProjetIllisibleNeChargeRien) {
  ChargementTest t("erreurs/projet_illisible");
  ASSERT_EQ(t.bilan.erreurs.size(), 1u);
  EXPECT_EQ(t.bilan.erreurs[0].substr(0, t.bilan.erreurs[0].find("\rfichier")),
            "Erreur de chargement : " + donnees("erreurs/projet_illisible/projet.psi") +
                ", ligne 2\rfin de fichier inattendue");
  // A project that cannot be read to its end stops the load before its files. This differs from
  // erreurs/projet, where the instructions are readable but wrong and the files are still loaded.
  EXPECT_EQ(t.console.lignes.back(), "ERREUR(S) dans le projet, on ne charge pas les fichiers");
  EXPECT_EQ(lesInstances("connaissance"), nullptr);
  EXPECT_TRUE(etatApplication.arretDemande);
}

TEST(ErreursDeChargement, unObjetNonVideAuPremierChargement) {
  // Set before t is built, because the constructor runs the load. The flag is normally down by
  // now, as an earlier project load clears it.
  etatConnaissances.premierChargement = true;
  ChargementTest t("premier");
  // The name plus already carries the properties of an operator when the file declares it, and on
  // a first load that is an error. The other object of the file, Neuf, is still declared.
  EXPECT_EQ(t.bilan.erreurs,
            (std::vector<std::string>{"Erreur de chargement : " + donnees("premier/a.tav") + ", ligne 2\r" +
                                      "plus est un objet non vide lors du premier chargement"}));
  EXPECT_FALSE(etatConnaissances.premierChargement) << "cleared by the first project load";
  for (const std::string& l : t.console.lignes) EXPECT_EQ(l.find("Analyse des règles"), std::string::npos);
  EXPECT_EQ(texte(lesInstances("connaissance")), "(Neuf)");
  EXPECT_NE(get_prop(S("plus"), S("arite")), nullptr) << "the operator is left as it was";
}

TEST(ErreursDeChargement, unNomDejaDeclareDeLAutreSorte) {
  ChargementTest t("taxinomie");
  // as a built-in may do between two loads: Carre loses its properties
  SetProprietes(S("Carre"), nullptr);
  // Loaded as a single file, so the earlier declaration of Carre as an object is still on record.
  // Opening a project would have forgotten it, and there would be no clash to report.
  BilanChargement b = chargerFichierSeul(donnees("redeclaration/carre_propriete.tav"));
  EXPECT_EQ(b.erreurs, (std::vector<std::string>{
                           "Erreur de chargement : " + donnees("redeclaration/carre_propriete.tav") +
                           ", ligne 2\r" + "### Erreur : CARRE est déclaré propriete, c'est déjà un objet"}));
  EXPECT_EQ(tete(etatConnaissances.proprietesDeclarees), S("Carre")) << "declared all the same";
}

TEST(ErreursDeChargement, sansProjetParDefautLeProgrammeSArrete) {
  DialoguesEnregistres dialogues;
  std::string avant = cheminsInstallation.dossierAlgebre;
  // A folder without calculs.psi stands in for the one of the default project, which makes the
  // file missing without touching the installation.
  cheminsInstallation.dossierAlgebre = donnees("taxinomie");
  BilanChargement b = chargerProjetParDefaut();
  // Put back straight after the call, ahead of the assertion that can leave the function, since
  // later tests load the default project from this folder.
  cheminsInstallation.dossierAlgebre = avant;
  std::string attendu = texteDe("fichier_existe_pas") + "\r" + donnees("taxinomie") + "/calculs.psi";
  EXPECT_EQ(b.erreurs, std::vector<std::string>{attendu});
  ASSERT_EQ(dialogues.demandes.size(), 1u);
  EXPECT_EQ(dialogues.demandes[0].texte, attendu);
  EXPECT_TRUE(etatApplication.arretDemande);
  // This test has no ChargementTest, whose destructor does this elsewhere, so it withdraws the
  // stop request and the error state itself. Otherwise they would carry over into the tests that
  // follow.
  etatApplication.arretDemande = false;
  etatErreurs.etatProgramme = nullptr;
}

} // namespace
