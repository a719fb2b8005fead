// The problem editor driven without its window: fields into the item
// objects and the list rows, answer kinds and comparison modes, expression
// panes through a scripted expression window, pictures, navigation, new
// items and sections, help.
#include "actions_liste_pb.h"
#include "aide_editeur.h"
#include "editeur_probleme.h"
#include "expression.h"
#include "feuille.h"
#include "fichier_feuille.h"
#include "imprimeur.h"
#include "installation.h"
#include "objet.h"
#include "outils_documents.h"
#include "parseur.h"
#include "symboles_predefinis.h"
#include "texte_mixte.h"
#include "textes.h"

namespace {

// Ends with a slash, so a file name can be appended directly.
const std::string exercices = std::string(VELTRUM_INSTALLATION) + "/Exercices/";

Alo* expr(const std::string& texte) { return ExpressionDeTexte(texte, false); }
// An absent expression gives an empty text, so a test on a missing property fails as a comparison
// instead of reading through null.
std::string lineaire(Alo* e) { return e == nullptr ? "" : ToStrExpression(e, false); }

// The members are built in the order they are declared: presse before a, which refers to it, and a
// before ed. Changing the order would hand out references to objects not built yet. dialogues and
// fichiers record what is asked and give back the answers a test has set.
struct Editeur : AvecDossierTemporaire {
  DialoguesEnregistres dialogues;
  FichiersScriptes fichiers;
  PressePapiersInterne presse;
  ActionsListePb a{presse};
  EditeurProbleme ed{a};
  // what the scripted expression window receives and gives back
  std::vector<std::string> recues;
  // A queue served from the front, one entry per opening of the window; when it is empty the
  // window answers null, as if the user had given up.
  std::vector<std::string> rendues;

  Editeur() {
    a.preparer();
    // The hook captures this, so it holds only as long as the fixture stays where it is.
    ed.crochets.editerEtape = [this](Alo* etape) -> Alo* {
      // Recorded before the answer is chosen, so an opening that is then given up is also seen in
      // recues.
      recues.push_back(lineaire(Argument(etape, 0)));
      if (rendues.empty()) return nullptr;
      // Copied first, since erasing the front entry would leave a reference to it dangling.
      std::string t = rendues.front();
      rendues.erase(rendues.begin());
      return expr(t);
    };
  }
  void ouvrir(const std::string& exemple) {
    // Works on a copy in the temporary folder, so that a test that saves leaves the installed
    // example as it was. A failed ASSERT here leaves only this helper: the test itself goes on.
    ASSERT_TRUE(a.ouvrirFichier(ecrire(exemple, contenuDe(exercices + exemple))));
  }
  // Rows count from 0, and a problem's sections have rows of their own below it.
  const LigneGrille& ligne(int r) const { return a.liste().lignes()[r]; }
  std::string dernierMessage() const {
    return dialogues.demandes.empty() ? "" : dialogues.demandes.back().texte;
  }
};

TEST_F(Editeur, chaqueChampDeLExerciceVaDansLObjetEtLaLigne) {
  ouvrir("feuille-mixte.exo");
  a.executer(CommandeListePb::Modifier, {0});
  ASSERT_TRUE(ed.ouvert());
  EXPECT_FALSE(ed.modeProbleme());
  EXPECT_EQ(ed.champs().consigneExo, "Développer et réduire");
  EXPECT_EQ(ed.champs().typeExo, 2); // the empty item, then compute, expand...
  EXPECT_EQ(lineaire(ed.expressionDe(Panneau::expression)), "(x+3)(x-3)");
  // Opening the editor fills its fields from the objects and must not count as a change.
  EXPECT_FALSE(a.modifiee());

  // The outer spaces are there to be trimmed: neither the object nor the row keeps them.
  ed.changerTexte(ChampTexte::consigneExo, "  Développer  ");
  EXPECT_EQ(texteDePropriete(ed.exercice(), sym::consigne), "Développer");
  EXPECT_EQ(ligne(0).titre, "Développer");
  EXPECT_TRUE(a.modifiee());
  ed.changerMotsCles("identités");
  EXPECT_EQ(texteDePropriete(ed.exercice(), sym::MotsCles), "identités");
  // Choice 0 is the empty item, so the property is removed and not stored as an empty value.
  ed.changerTypeExo(0);
  EXPECT_EQ(proprieteDe(ed.exercice(), sym::TypeProbleme), nullptr);
  // cut, copy and paste of the list wait while the editor is open
  EtatMenus m = a.etatMenus();
  // Modifier stays available while the editor is open.
  EXPECT_TRUE(m.modifier && !m.couper && !m.copier);
}

TEST_F(Editeur, lesSectionsMontrentLeurSorteDeReponse) {
  ouvrir("feuille-mixte.exo");
  // A row of the example sheet and what the editor must show for it; comparaison is the index of
  // the choice in its list.
  struct Cas {
    int rang;
    SorteReponse sorte;
    int comparaison;
    bool variable;
  };
  const Cas cas[] = {{2, SorteReponse::reponseSimple, 2, false},
                     {3, SorteReponse::zoneDeCalculs, 2, false},
                     {4, SorteReponse::reponseAvecSchema, 2, true},
                     {8, SorteReponse::enArbre, 0, false}};
  for (const Cas& c : cas) {
    a.executer(CommandeListePb::Modifier, {c.rang});
    EXPECT_TRUE(ed.modeProbleme());
    // In the example, row 1 is a problem with its sections on rows 2 to 5, and row 7 is the next
    // problem. The section number is the distance to the problem's row: row 4 gives 4 - 1 = 3, row
    // 8 gives 8 - 7 = 1.
    int probleme = c.rang < 7 ? 1 : 7;
    EXPECT_EQ(ed.rang(), probleme);
    EXPECT_EQ(ed.numeroSection(), c.rang - probleme);
    EXPECT_EQ(ed.champs().sorte, c.sorte) << c.rang;
    EXPECT_EQ(ed.champs().comparaison, c.comparaison) << c.rang;
    EXPECT_EQ(ed.champs().variable, c.variable) << c.rang;
  }
  // the zone has no comparison: its initial expression is given to the pupil
  a.executer(CommandeListePb::Modifier, {3});
  EXPECT_FALSE(ed.champs().attendue);
  EXPECT_FALSE(ed.champs().comparaisonVisible);
}

TEST_F(Editeur, uneNouvelleSectionSansReponseMontreLeChoixPuisStockeLeModeParDefaut) {
  ouvrir("feuille-mixte.exo");
  a.executer(CommandeListePb::Modifier, {1});
  // Opened on the problem's own row, the editor is at section 1; the new section goes right after
  // it, as the second of five, on row 3.
  ed.nouvelleSection();
  EXPECT_EQ(ed.numeroSection(), 2);
  EXPECT_EQ(ed.nombreSections(), 5);
  EXPECT_EQ(ligne(3).numero, "2.2");
  EXPECT_EQ(ligne(3).element, ed.section());
  EXPECT_EQ(ed.champs().sorte, SorteReponse::aucune);

  // The kind is chosen, then applied; the properties are checked after both calls, and hold the
  // defaults although no comparison was picked.
  ed.choisirSorte(static_cast<int>(SorteReponse::reponseSimple));
  ed.appliquerSorte();
  EXPECT_EQ(proprieteDe(ed.section(), sym::comparaison), sym::egal_AC01);
  EXPECT_EQ(proprieteDe(ed.section(), sym::TypeRepresentation), sym::Usuelle);

  // a calculation zone confirmed with the given expression stores no comparison
  ed.nouvelleSection();
  ed.choisirSorte(static_cast<int>(SorteReponse::zoneDeCalculs));
  ed.appliquerSorte();
  EXPECT_EQ(proprieteDe(ed.section(), sym::comparaison), nullptr);
  rendues = {"2x+1"};
  EXPECT_TRUE(ed.editerPanneau(Panneau::calcul));
  int n = ed.numeroSection();
  // Going to another section and back rebuilds the fields from the object, which shows that a zone
  // without comparison is recognised from what is stored.
  ed.allerSection(1);
  ed.allerSection(n);
  EXPECT_EQ(ed.champs().sorte, SorteReponse::zoneDeCalculs);
  EXPECT_FALSE(ed.champs().attendue);
  // Asking for an expected expression stores Equiv as the comparison; going back to a given
  // expression removes it, since its absence is what marks the given kind.
  ed.choisirExprAttendue();
  EXPECT_EQ(proprieteDe(ed.section(), sym::comparaison), sym::Equiv);
  // The second argument is the variable option: choice 0 with it on is stored as idem_subst.
  ed.changerComparaison(0, true);
  EXPECT_EQ(proprieteDe(ed.section(), sym::comparaison), sym::idem_subst);
  ed.choisirExprFournie();
  EXPECT_EQ(proprieteDe(ed.section(), sym::comparaison), nullptr);
}

TEST_F(Editeur, laRepresentationEtLEtayage) {
  ouvrir("feuille-mixte.exo");
  a.executer(CommandeListePb::Modifier, {2});
  // Leaving the choice to the pupil stores no Etayage at all, whereas choices 1 and 0 store vrai
  // and faux; absent and faux are different states.
  ed.changerRepresentation(3);
  EXPECT_EQ(proprieteDe(ed.section(), sym::TypeRepresentation), sym::ChoixEleve);
  EXPECT_EQ(proprieteDe(ed.section(), sym::Etayage), nullptr);
  ed.changerRepresentation(1);
  EXPECT_EQ(proprieteDe(ed.section(), sym::TypeRepresentation), sym::ToutArbre);
  EXPECT_EQ(proprieteDe(ed.section(), sym::Etayage), sym::vrai);
  ed.changerRepresentation(0);
  EXPECT_EQ(proprieteDe(ed.section(), sym::Etayage), sym::faux);
}

TEST_F(Editeur, annulerLaReponseDemandeDAbord) {
  ouvrir("feuille-mixte.exo");
  a.executer(CommandeListePb::Modifier, {2});
  // With Non nothing may change, not even the modified mark; the same call is then repeated with
  // Oui.
  dialogues.reponse = ResultatDialogue::Non;
  ed.annulerReponse();
  EXPECT_EQ(dernierMessage(), texteDe("reponse_perdue"));
  EXPECT_EQ(lineaire(proprieteDe(ed.section(), sym::ExprProf)), "x(x+5)");
  EXPECT_FALSE(a.modifiee());
  dialogues.reponse = ResultatDialogue::Oui;
  ed.annulerReponse();
  EXPECT_EQ(proprieteDe(ed.section(), sym::ExprProf), nullptr);
  EXPECT_EQ(proprieteDe(ed.section(), sym::comparaison), nullptr);
  EXPECT_EQ(ed.champs().sorte, SorteReponse::aucune);
  // The two spaces are what the row shows before an expression, so they remain when the expression
  // is gone.
  EXPECT_EQ(ligne(2).expression, "  ");
}

TEST_F(Editeur, laNavigationVaDItemEnItem) {
  ouvrir("feuille-mixte.exo");
  a.executer(CommandeListePb::Modifier, {0});
  EXPECT_FALSE(ed.navigation().precedent);
  ed.suivant(); // exercise mode moves by rows: onto the problem
  EXPECT_TRUE(ed.modeProbleme());
  EXPECT_EQ(ed.rang(), 1);
  EXPECT_TRUE(ed.navigation().sectionSuivante);
  EXPECT_FALSE(ed.navigation().sectionPrecedente);
  ed.suivant(); // problem mode moves by problems: past its four sections
  EXPECT_FALSE(ed.modeProbleme());
  EXPECT_EQ(ed.rang(), 6);
  ed.precedent(); // the row above is a section: its problem
  EXPECT_EQ(ed.rang(), 1);
  EXPECT_EQ(ed.numeroSection(), 4);
  // The last item is a problem, and the editor lands on its last section, while rang stays the row
  // of the problem itself.
  ed.dernier();
  EXPECT_EQ(ed.rang(), 7);
  EXPECT_EQ(ed.numeroSection(), 2);
  EXPECT_FALSE(ed.navigation().suivant);
  // Past the end the call does nothing: the row stays 7.
  ed.suivant();
  EXPECT_EQ(ed.rang(), 7);
  ed.premier();
  EXPECT_EQ(ed.rang(), 0);
}

TEST_F(Editeur, unNouvelExerciceAvecSonExpressionTapeeDansLaFenetreDExpression) {
  a.executer(CommandeListePb::NouvelExercice);
  ASSERT_TRUE(ed.ouvert());
  ASSERT_TRUE(estExercice(a.liste().elementDe(0)));
  ed.changerTexte(ChampTexte::consigneExo, "Résoudre l'équation");
  // Choice 4 is stored as TpbResoudre, checked below once the expression is in.
  ed.changerTypeExo(4);
  rendues = {"2x+1=3"};
  EXPECT_TRUE(ed.editerPanneau(Panneau::expression));
  // A new exercise has no expression yet, so the window is opened on the placeholder.
  EXPECT_EQ(recues, std::vector<std::string>{"?"});
  EXPECT_EQ(lineaire(proprieteDe(ed.exercice(), sym::expression)), "2x+1=3");
  EXPECT_EQ(proprieteDe(ed.exercice(), sym::TypeProbleme), sym::TpbResoudre);
  EXPECT_EQ(ligne(0).titre, "Résoudre l'équation");
  EXPECT_EQ(ligne(0).expression, "2x+1=3");
  // giving up in the expression window changes nothing
  EXPECT_FALSE(ed.editerPanneau(Panneau::expression));
  EXPECT_EQ(recues.back(), "2x+1=3");
  EXPECT_EQ(lineaire(proprieteDe(ed.exercice(), sym::expression)), "2x+1=3");

  ed.nouveauProbleme();
  EXPECT_TRUE(ed.modeProbleme());
  EXPECT_EQ(ed.rang(), 1);
  // A new problem comes with a first section: row 1 is the problem, row 2 its section.
  EXPECT_EQ(ligne(2).numero, "2.1");
}

TEST_F(Editeur, sansFenetreDExpressionLeTexteLineaireSeTapeDansLeDialogue) {
  // Without the hook the editor falls back on a dialogue with an input line.
  ed.crochets.editerEtape = nullptr;
  a.executer(CommandeListePb::NouvelExercice);
  dialogues.rendreSaisie = true;
  dialogues.saisieRendue = "x^2-1";
  EXPECT_TRUE(ed.editerPanneau(Panneau::expression));
  EXPECT_TRUE(dialogues.demandes.back().avecSaisie);
  // The expected text goes through the same parsing and printing as the stored one, so the test
  // doesn't depend on how the printer lays out a power.
  EXPECT_EQ(lineaire(proprieteDe(ed.exercice(), sym::expression)), lineaire(expr("x^2-1")));
  // Cancelling returns false and keeps the expression entered before, which the dialogue had
  // offered as its starting text.
  dialogues.reponse = ResultatDialogue::Annuler;
  EXPECT_FALSE(ed.editerPanneau(Panneau::expression));
  EXPECT_EQ(dialogues.demandes.back().saisie, lineaire(expr("x^2-1"))); // offered what is there
  EXPECT_EQ(lineaire(proprieteDe(ed.exercice(), sym::expression)), lineaire(expr("x^2-1")));
}

TEST_F(Editeur, uneExpressionAMoitieTapeeDansLeTexteEstGardeeTelleQuelle) {
  a.executer(CommandeListePb::NouveauProbleme);
  // an operand left out is the placeholder; a "<<" not closed stays text
  const std::pair<const char*, const char*> cas[] = {{"Calculer <<x+>> vite", "Calculer <<x+?>> vite"},
                                                     {"Calculer <<(x+1", "Calculer <<(x+1"}};
  for (auto [tape, garde] : cas) {
    ed.changerTexte(ChampTexte::texte, tape);
    // The stored text is turned back into its editing form, so the check covers the way in and the
    // way out.
    EXPECT_EQ(TexteMixteVersEdition(proprieteDe(ed.section(), sym::texte)), garde);
  }
}

TEST_F(Editeur, lesExpressionsDansLeTexte) {
  a.executer(CommandeListePb::NouveauProbleme);
  ed.changerTexte(ChampTexte::texte, "Calculer <<x+1>> puis");
  // "Calculer " takes positions 0 to 8 and "<<" 9 and 10, so 11 is the x. Both variables are also
  // results: they come back around the new expression with its marks, 9 to 9 + 7 = 16.
  int debut = 11, fin = 11; // inside <<x+1>>
  rendues = {"x+2"};
  EXPECT_TRUE(ed.editerExpressionDuTexte(ChampTexte::texte, debut, fin));
  EXPECT_EQ(recues.back(), "x+1");
  EXPECT_EQ(ed.champs().texte, "Calculer <<x+2>> puis");
  EXPECT_EQ(debut, 9);
  EXPECT_EQ(fin, 16);
  // With the cursor at the end and in no expression, the new one is inserted there, with no space
  // added.
  debut = fin = static_cast<int>(ed.champs().texte.size());
  rendues = {"y"};
  EXPECT_TRUE(ed.editerExpressionDuTexte(ChampTexte::texte, debut, fin));
  EXPECT_EQ(ed.champs().texte, "Calculer <<x+2>> puis<<y>>");
  // Text and expressions alternate in the stored list: "Calculer ", x+2, " puis" and y.
  ASSERT_EQ(longueur(proprieteDe(ed.section(), sym::texte)), 4);
  // a placeholder given back inserts nothing
  rendues = {"?"};
  EXPECT_FALSE(ed.editerExpressionDuTexte(ChampTexte::texte, debut, fin));

  // the tree transform on an empty text box writes its statement
  ed.changerTexte(ChampTexte::texte, "");
  rendues = {"3(x+2)"};
  EXPECT_TRUE(ed.editerEnArbre());
  EXPECT_EQ(ed.champs().sorte, SorteReponse::enArbre);
  EXPECT_EQ(proprieteDe(ed.section(), sym::TypeProbleme), sym::TpbEnArbre);
  // The statement quotes the expression between its marks, so it stays an expression in the text.
  EXPECT_EQ(ed.champs().texte, texteAvecLignes("TransformerEnArbre", "<<3(x+2)>>"));
  EXPECT_EQ(lineaire(ed.expressionDe(Panneau::enArbre)), "3(x+2)");
}

TEST(CheminsImages, relatifsAuDossierDeLaFeuilleEtRelus) {
  struct Cas {
    const char *fichier, *dossier, *reference;
  };
  // References are relative to the sheet's folder, use backslashes and write a space as %20, since
  // in the text a space follows the reference. For /srv/plan.png seen from /home/p/exo, three
  // steps up reach the root, then srv\plan.png follows. Each case is also read back to the same
  // file.
  const Cas cas[] = {{"/home/p/exo/plan.jpg", "/home/p/exo", "plan.jpg"},
                     {"/home/p/exo/Images/le plan.jpg", "/home/p/exo", "Images\\le%20plan.jpg"},
                     {"/home/p/Images/plan.jpg", "/home/p/exo", "..\\Images\\plan.jpg"},
                     {"/srv/plan.png", "/home/p/exo", "..\\..\\..\\srv\\plan.png"}};
  for (const Cas& c : cas) {
    EXPECT_EQ(referenceImage(c.fichier, c.dossier), c.reference);
    EXPECT_EQ(fichierDeReference(c.reference, c.dossier), c.fichier);
  }
  // a path from another machine stays as it is: it is not found here, and a
  // sheet saved elsewhere keeps it while its relative references follow
  EXPECT_EQ(fichierDeReference("c:\\Images\\plan.jpg", "/home/p/exo"), "c:/Images/plan.jpg");
  // When the sheet moves from /h/p/exo to /h/p, ..\I\p.jpg still has to mean /h/p/I/p.jpg, so it
  // becomes I\p.jpg.
  EXPECT_EQ(referencesDeplacees("a vlt:img c:\\x.jpg b vlt:img ..\\I\\p.jpg ", "/h/p/exo", "/h/p"),
            "a vlt:img c:\\x.jpg b vlt:img I\\p.jpg ");
}

TEST_F(Editeur, uneImageSeVerifieAvantDEntrerDansLeTexte) {
  a.executer(CommandeListePb::NouveauProbleme);
  ed.changerTexte(ChampTexte::texte, "Voici le plan.");
  std::string image = ecrire("le plan.png", "pas une image");
  // The hook returns the reason for refusing a picture; an empty text accepts it.
  ed.crochets.verifierImage = [](const std::string& chemin) {
    return "impossible de charger l'image " + chemin;
  };
  // a file that is missing, then one that is no picture: said, the text stays
  fichiers.reponses = {chemin("absente.png"), image};
  EXPECT_FALSE(ed.insererImage(8));
  // The missing file is reported with the editor's own message and not the hook's, so its
  // existence is checked first.
  EXPECT_EQ(dernierMessage(), texteDe("fichier_existe_pas") + " : " + chemin("absente.png"));
  EXPECT_FALSE(ed.insererImage(8));
  EXPECT_EQ(dernierMessage(), "impossible de charger l'image " + image);
  EXPECT_EQ(ed.champs().texte, "Voici le plan.");

  ed.crochets.verifierImage = [](const std::string&) { return std::string(); };
  fichiers.reponses = {image};
  std::string dossier = a.dossier();
  EXPECT_TRUE(ed.insererImage(8));
  std::string ref = referenceImage(image, dossier);
  // Position 8 is just after "le". The insertion puts a space before the mark and one after the
  // reference; with the space already in the text, two stand before "plan".
  EXPECT_EQ(ed.champs().texte, "Voici le vlt:img " + ref + "  plan.");
  EXPECT_EQ(fichiers.demandes.back().titre, texteDe("OuvrirImage"));
  // The mark starts at 9, so position 14 lies inside it. The spaces added with the picture go too,
  // which gives back the first text exactly.
  EXPECT_TRUE(ed.supprimerImage(14));
  EXPECT_EQ(ed.champs().texte, "Voici le plan.");
}

TEST_F(Editeur, lAideManquanteLeDit) {
  TextesIsoles textes;
  ajouterTexte("CodeLangue", "xx"); // a language whose pages are not installed
  a.executer(CommandeListePb::Aide);
  EXPECT_EQ(dernierMessage(),
            texteDe("fichier_existe_pas") + " : " + cheminAide());
  a.executer(CommandeListePb::Rechercher);
  EXPECT_EQ(dernierMessage(),
            texteDe("fichier_existe_pas") + " : " + cheminManuel());
}

TEST_F(Editeur, enregistrerPuisRouvrirRendLaMemeFeuille) {
  ouvrir("feuille-mixte.exo");
  a.executer(CommandeListePb::Modifier, {1});
  ed.changerTitre("Le jardin carré");
  ed.allerSection(3);
  ed.changerTexte(ChampTexte::preInvite, "On trouve ");
  ASSERT_TRUE(a.enregistrer());
  EXPECT_FALSE(a.modifiee());
  // Taken after the changes and the save, so the comparison is between the sheet in memory and the
  // same sheet read back from its file.
  std::string avant = ecritFichier(a.liste().feuille());
  ASSERT_TRUE(a.ouvrirFichier(a.chemin()));
  EXPECT_FALSE(ed.ouvert()); // another sheet: the editor closed
  EXPECT_EQ(ecritFichier(a.liste().feuille()), avant);
  // Row 4 is section 3 of the problem on row 1, the section edited above.
  a.executer(CommandeListePb::Modifier, {4});
  EXPECT_EQ(ed.champs().titre, "Le jardin carré");
  // The prompt was typed with a space at its end, which was trimmed before it was stored.
  EXPECT_EQ(ed.champs().preInvite, "On trouve");
}

} // namespace
