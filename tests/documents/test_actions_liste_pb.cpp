// The commands of the problem list window, driven without the window:
// opening, saving, the questions, the clipboard, the names of new sheets.
#include "actions_liste_pb.h"
#include "dialogues_fichiers.h"
#include "feuille.h"
#include "fichier_feuille.h"
#include "installation.h"
#include "outils_documents.h"

namespace {

// Drives the commands of the problem list through a fixture whose outside parties are replaced:
// message dialogs are recorded, file dialogs answer from a queue and the clipboard is an internal
// one. A test copies sample sheets into its own temporary folder, runs commands on `a`, then
// compares messages, caption, rows and file bytes. A file dialog with no queued answer counts as
// cancelled, so a test that expects a file to be chosen must fill `fichiers.reponses` first. The
// last test runs the menu commands over many rows and checks that problems and section rows still
// agree.
const std::string exercices = std::string(VELTRUM_INSTALLATION) + "/Exercices/";

struct Actions : AvecDossierTemporaire {
  DialoguesEnregistres dialogues;
  FichiersScriptes fichiers;
  PressePapiersInterne presse;
  ActionsListePb a{presse};
  Actions() { a.preparer(); }

  // Keeps the sample's file name, so tests can predict the caption, and returns the full path of
  // the copy, ready for ouvrirFichier or a scripted dialog answer.
  std::string copie(const std::string& exemple) { return ecrire(exemple, contenuDe(exercices + exemple)); }
  std::string dernierMessage() const {
    return dialogues.demandes.empty() ? "" : dialogues.demandes.back().texte;
  }
  // Rows are copied out as strings, so a snapshot stays comparable after the list has been rebuilt
  // by another opening.
  std::vector<std::string> titres() const {
    std::vector<std::string> t;
    for (const LigneGrille& l : a.liste().lignes())
      t.push_back(l.numero + " " + l.titre + " ; " + l.expression);
    return t;
  }
};

TEST_F(Actions, uneNouvelleFeuilleSAppelleSansNomEtUnNumero) {
  EXPECT_EQ(a.legende(), "SansNom1.exo");
  EXPECT_FALSE(a.modifiee());
  // The hook reports a name already taken. With SansNom4.exo in use the next sheet is number 5,
  // not a lower free number such as 2.
  a.crochets.legendes = [] { return std::vector<std::string>{"SansNom4.exo"}; };
  a.executer(CommandeListePb::NouvelleListe);
  EXPECT_EQ(a.legende(), "SansNom5.exo");
  EXPECT_TRUE(dialogues.demandes.empty()); // an empty sheet never saved asks nothing
}

TEST_F(Actions, leDossierDesExercicesEstConnuQuandLaFenetreSePrepare) {
  // the window is made before the installation is read: its open dialog used to start nowhere
  std::string exercicesInstallation = cheminsInstallation.dossierExercices;
  // Emptying the global path while `tot` is constructed reproduces that start; the path must be
  // back before preparer() runs.
  cheminsInstallation.dossierExercices.clear();
  ActionsListePb tot(presse);
  cheminsInstallation.dossierExercices = exercicesInstallation;
  tot.preparer();
  // No answer is queued, so the dialog is cancelled, but the request is recorded before that and
  // its starting folder can be read.
  tot.executer(CommandeListePb::OuvrirListe);
  ASSERT_EQ(fichiers.demandes.size(), 1u);
  EXPECT_EQ(fichiers.demandes[0].dossier, exercicesInstallation);
  // Without this check two empty paths would satisfy the comparison above.
  EXPECT_FALSE(exercicesInstallation.empty());
}

TEST_F(Actions, ouvrirPuisEnregistrerRendLaMemeFeuille) {
  fichiers.reponses = {copie("feuille-mixte.exo")};
  ASSERT_TRUE(a.executer(CommandeListePb::OuvrirListe));
  EXPECT_EQ(fichiers.demandes[0].filtre, "Feuilles d'exercices|*.exo");
  EXPECT_EQ(fichiers.demandes[0].extensionDefaut, "exo");
  EXPECT_EQ(a.legende(), "feuille-mixte.exo");
  EXPECT_FALSE(a.modifiee());
  std::vector<std::string> avant = titres();
  PanneauAuteur panneau = a.liste().panneau;
  // The opening consumed the one queued answer, so a save that asked for a name would be
  // cancelled; success here means the sheet went to its known path.
  ASSERT_TRUE(a.enregistrer());
  fichiers.reponses = {chemin("feuille-mixte.exo")};
  a.executer(CommandeListePb::OuvrirListe);
  EXPECT_EQ(titres(), avant);
  EXPECT_EQ(a.liste().panneau.auteur, panneau.auteur);
  EXPECT_EQ(a.liste().panneau.mode, panneau.mode);
  EXPECT_EQ(a.liste().panneau.dureeMinutes, panneau.dureeMinutes);
  // Covers both openings and the save: no question, conversion notice or failure message appeared.
  EXPECT_TRUE(dialogues.demandes.empty()) << dernierMessage();
}

TEST_F(Actions, unFichierQuiNEstPasUneFeuilleGardeLaFeuilleOuverte) {
  a.ouvrirFichier(copie("resoudre.exo"));
  std::vector<std::string> avant = titres();
  // Three stages of refusal: an empty file, text without a sheet header, and a valid-looking
  // header whose object is cut off. The first gets the "not a sheet" message, the last the "cannot
  // open" one.
  for (const char* contenu :
       {"", "bonjour\r\n", ";ListeExercices;3;exercice;\r\n{[Type ListeExercices] [Exer"}) {
    std::string f = ecrire("autre.exo", contenu);
    EXPECT_FALSE(a.ouvrirFichier(f)) << contenu;
    EXPECT_EQ(titres(), avant) << contenu;
    EXPECT_EQ(a.legende(), "resoudre.exo");
  }
  // One message for each refused file; the count also shows that opening resoudre.exo gave none.
  EXPECT_EQ(dialogues.demandes.size(), 3u);
  EXPECT_NE(dialogues.demandes[0].texte.find("n'est pas une feuille"), std::string::npos);
  EXPECT_NE(dialogues.demandes[2].texte.find("Impossible d'ouvrir"), std::string::npos);
}

TEST_F(Actions, uneFeuilleDePremiereVersionEstConvertieEtModifiee) {
  ASSERT_TRUE(a.ouvrirFichier(copie("premiere-version.exo")));
  EXPECT_TRUE(a.convertie());
  // Conversion alone sets the mark, without any edit.
  EXPECT_TRUE(a.modifiee());
  EXPECT_EQ(dernierMessage(), texteDe("ConversionProbleme"));
}

TEST_F(Actions, unEnregistrementEchoueGardeLAncienFichierEtLaMarque) {
  std::string f = copie("resoudre.exo");
  std::string avant = contenuDe(f);
  a.ouvrirFichier(f);
  a.executer(CommandeListePb::Supprimer); // answered OK, not Yes: nothing is deleted
  a.liste().panneau.auteur = "Nouvel auteur";
  a.panneauChange(a.liste().panneau);
  // This copy differs from the panel the list holds, whereas the call above passes the list's own
  // panel, already changed in place.
  PanneauAuteur p = a.liste().panneau;
  p.auteur = "Autre";
  a.panneauChange(p);
  ASSERT_TRUE(a.modifiee());
  // a save-as into a folder that does not exist fails
  fichiers.reponses = {chemin("absent/resoudre.exo")};
  a.executer(CommandeListePb::EnregistrerSous);
  EXPECT_TRUE(a.modifiee());
  EXPECT_EQ(dernierMessage(), messageEchecEnregistrement(chemin("absent/resoudre.exo"), texteDe("EcritureDossierAbsent")));
  // the failed save-as used to leave the caption on the file never written
  EXPECT_EQ(a.chemin(), f);
  // The earlier file keeps its bytes, since the write was aimed at another path.
  EXPECT_EQ(contenuDe(f), avant);
}

TEST_F(Actions, laQuestionAvantDeFermer) {
  struct Cas {
    ResultatDialogue reponse;
    std::vector<std::string> enregistrerSous; // the save-as answers
    bool ferme;
    bool ecrit;
  } cas[] = {
      {ResultatDialogue::Annuler, {}, false, false},
      {ResultatDialogue::Non, {}, true, false},
      {ResultatDialogue::Oui, {"neuve.exo"}, true, true},
      // a save that did not succeed used to let the window close on unsaved changes
      {ResultatDialogue::Oui, {}, false, false},
      {ResultatDialogue::Oui, {"absent/neuve.exo"}, false, false},
  };
  for (const Cas& c : cas) {
    // The row that saves leaves neuve.exo behind; without the removal, later rows would find it
    // and seem to have written.
    std::filesystem::remove(chemin("neuve.exo"));
    // From the second round on, the previous sheet may still hold unsaved changes. The answer No
    // set at the end of each round lets it be dropped here.
    a.executer(CommandeListePb::NouvelleListe);
    // An empty sheet never saved asks nothing, so a row and an author are put in to make the
    // closing question appear.
    a.liste().InsererLigne(nouvelExercice(), 0);
    PanneauAuteur p = a.liste().panneau;
    p.auteur = "A";
    a.panneauChange(p);
    dialogues.reponse = c.reponse;
    for (const std::string& r : c.enregistrerSous) fichiers.reponses.push_back(chemin(r));
    // Cleared after the new sheet is made, because that command may ask a question too; entry 0 is
    // then the one from peutFermer.
    dialogues.demandes.clear();
    EXPECT_EQ(a.peutFermer(), c.ferme) << int(c.reponse);
    ASSERT_FALSE(dialogues.demandes.empty());
    EXPECT_EQ(dialogues.demandes[0].texte, texteDe("K_EngListeEnCours"));
    EXPECT_EQ(dialogues.demandes[0].boutons, "oui-non-esc");
    EXPECT_EQ(dialogues.demandes[0].boutonDefaut, "esc");
    EXPECT_EQ(std::filesystem::exists(chemin("neuve.exo")), c.ecrit);
    dialogues.reponse = ResultatDialogue::Non;
    fichiers.reponses.clear();
  }
}

TEST_F(Actions, unTestDeDureeNulleNEstPasEnregistre) {
  a.ouvrirFichier(copie("resoudre.exo"));
  PanneauAuteur p = a.liste().panneau;
  p.mode = 1;
  a.panneauChange(p); // the mode rule: 30 minutes
  EXPECT_EQ(a.liste().panneau.dureeMinutes, 30);
  // Read again because panneauChange has set the duration; the older copy would not hold the 30
  // minutes.
  p = a.liste().panneau;
  p.dureeMinutes = 0;
  a.panneauChange(p);
  bool focus = false;
  a.crochets.focusDuree = [&] { focus = true; };
  std::string avant = contenuDe(chemin("resoudre.exo"));
  EXPECT_FALSE(a.enregistrer());
  EXPECT_TRUE(focus);
  EXPECT_EQ(dernierMessage(), texteDe("InfoDureeTestPositive"));
  // The refusal comes before any writing, so the file on disk is untouched.
  EXPECT_EQ(contenuDe(chemin("resoudre.exo")), avant);
}

TEST_F(Actions, lExportCSV) {
  a.ouvrirFichier(copie("feuille-mixte.exo"));
  // The answer has no extension; the file is then found as export.csv, so the command adds it.
  fichiers.reponses = {chemin("export")};
  a.executer(CommandeListePb::EnregistrerFmtCSV);
  EXPECT_EQ(fichiers.demandes.back().nomFichier, "feuille-mixte.csv");
  EXPECT_EQ(fichiers.demandes.back().dossier, a.dossier());
  EXPECT_EQ(contenuDe(chemin("export.csv")), TexteCSV(a.liste().lignes()));
  EXPECT_EQ(contenuDe(chemin("export.csv")).substr(0, 44), "Développer et réduire;(x+3)(x-3);\r\nLe jardin");
}

TEST_F(Actions, coupeSeColleUneFoisCopieAutantQuOnVeut) {
  a.ouvrirFichier(copie("feuille-mixte.exo"));
  // Traced from n: two pastes of the copy give n + 2, the cut takes its row out and the next paste
  // puts it back, and the last paste finds an empty clipboard and adds nothing.
  int n = a.liste().nombreLignes();
  a.executer(CommandeListePb::Copier, {0});
  a.executer(CommandeListePb::Coller);
  a.executer(CommandeListePb::Coller);
  EXPECT_EQ(a.liste().nombreLignes(), n + 2);
  a.executer(CommandeListePb::Couper, {0});
  EXPECT_TRUE(a.coupe());
  EXPECT_TRUE(a.etatMenus().coller);
  a.executer(CommandeListePb::Coller);
  EXPECT_EQ(presse.texte(), "");
  EXPECT_FALSE(a.etatMenus().coller);
  a.executer(CommandeListePb::Coller);
  EXPECT_EQ(a.liste().nombreLignes(), n + 2);
  EXPECT_TRUE(a.modifiee());
}

TEST_F(Actions, supprimerDemandeOui) {
  a.ouvrirFichier(copie("feuille-mixte.exo"));
  int n = a.liste().nombreLignes();
  dialogues.reponse = ResultatDialogue::Annuler;
  a.executer(CommandeListePb::Supprimer, {0});
  EXPECT_EQ(dernierMessage(), texteDe("K_SupprPb"));
  EXPECT_EQ(a.liste().nombreLignes(), n);
  dialogues.reponse = ResultatDialogue::Oui;
  a.executer(CommandeListePb::Supprimer, {1});
  EXPECT_EQ(a.liste().nombreLignes(), n - 5); // the problem and its four sections
}

TEST_F(Actions, sansEditeurLaListeDitQuIlNEstPasLa) {
  a.ouvrirFichier(copie("feuille-mixte.exo"));
  for (CommandeListePb c :
       {CommandeListePb::Modifier, CommandeListePb::NouvelExercice, CommandeListePb::NouveauProbleme}) {
    // Cleared for each command, so that a silent one cannot pass on the message of the one before.
    dialogues.demandes.clear();
    a.executer(c);
    EXPECT_EQ(dernierMessage(), texteDe("EditeurPasDisponible"));
  }
}

TEST_F(Actions, uneErreurPendantUneCommandeEstMontreeEtLaFenetreContinue) {
  // `erreur` here raises a kernel error; it is not the helper of that name in outils_rapports.h,
  // which this test does not include. proteger turns the error into a dialog and a false result.
  EXPECT_FALSE(a.proteger([] { erreur("calcul, cas non traité : x"); }));
  EXPECT_EQ(dernierMessage(), "calcul, cas non traité : x");
  EXPECT_EQ(dialogues.demandes.back().titre, texteDe("attention"));
  EXPECT_TRUE(a.executer(CommandeListePb::VerifierTout));
}

TEST_F(Actions, lesMenusSuiventLaLigneCourante) {
  EtatMenus e = a.etatMenus();
  EXPECT_FALSE(e.modifier || e.supprimer || e.couper || e.copier || e.coller);
  EXPECT_TRUE(e.nouvelExercice && e.nouveauProbleme);
  a.ouvrirFichier(copie("resoudre.exo"));
  // etatMenus returns a snapshot, so it is taken again once the opened sheet has a current row.
  e = a.etatMenus();
  EXPECT_TRUE(e.modifier && e.supprimer && e.couper && e.copier);
}

TEST_F(Actions, chaqueCommandeSurChaqueLigneLaisseUneListeCoherente) {
  // Yes lets deletions go through; saves that need a file name are cancelled, as no path is
  // queued.
  dialogues.reponse = ResultatDialogue::Oui;
  std::vector<CommandeListePb> commandes;
  for (const MenuPrincipal& m : menusPrincipaux())
    for (const EntreeMenu& e : m.entrees)
      if (e.composant != nullptr && e.commande != CommandeListePb::OuvrirListe)
        commandes.push_back(e.commande);
  for (const EntreeMenu& e : menuSurgissant()) commandes.push_back(e.commande);
  a.ouvrirFichier(copie("feuille-mixte.exo"));
  const int lignes = a.liste().nombreLignes();
  for (CommandeListePb c : commandes)
    for (int rang = 0; rang < lignes; rang += 2) {
      // the sample again when a paste has made the sheet grow too much
      if (a.liste().nombreLignes() > 4 * lignes) a.ouvrirFichier(chemin("feuille-mixte.exo"));
      a.liste().choisirLigne(rang);
      // The second rank can lie past the last row, and after deletions both can, so commands also
      // meet ranks that match no row.
      a.executer(c, {rang, rang + 1});
      // Deleting can leave no item at all; the sample is reopened so that the next checks and
      // commands have rows.
      if (a.liste().elementDe(0) == nullptr) a.ouvrirFichier(chemin("feuille-mixte.exo"));
      // every problem's sections are the section rows below it, numbered from it
      const std::vector<LigneGrille>& l = a.liste().lignes();
      ASSERT_FALSE(l.empty());
      for (size_t r = 0; r < l.size(); ++r) {
        if (l[r].sorte == SorteLigne::section) {
          ASSERT_GE(a.liste().ProblemeDeLaLigne(int(r)), 0) << int(c) << " " << rang;
          continue;
        }
        if (l[r].sorte != SorteLigne::probleme) continue;
        // The section list and the rows below the problem advance together. Rows running out first
        // leave `s` non-null, which the check after the loop catches.
        Alo* s = sectionsDe(l[r].element);
        for (size_t k = r + 1; k < l.size() && l[k].sorte == SorteLigne::section; ++k, s = reste(s))
          ASSERT_EQ(tete(s), l[k].element) << int(c) << " " << rang;
        ASSERT_EQ(s, nullptr);
      }
    }
}

} // namespace
