// The commands of the problem list window, without the window: every menu
// item and key of the window calls `executer` with its command, so that a
// test drives exactly what the window does. Dialogs go through the message
// dialog (`dialogues.h`) and the file dialogs (`dialogues_fichiers.h`), the
// clipboard through `PressePapiers`; an error raised during a command is
// shown in the message dialog and the window goes on.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "liste_problemes.h"

enum class CommandeListePb {
  NouvelleListe,
  OuvrirListe,
  OuvrirRepExo,
  Enregistrer,
  EnregistrerSous,
  EnregistrerFmtCSV,
  ImprimerListe,
  Quitter,
  Couper,
  Copier,
  Coller,
  Supprimer,
  Visualiser,
  Modifier,
  NouvelExercice,
  NouveauProbleme,
  VerifierTout,
  VisualiserTout,
  Aide,
  Rechercher,
  Memoire,
  MontrerErreurs,
  EssayerExpression,
  ChercherFeuilles
};

// One item of the main menu or of the popup menu.
struct EntreeMenu {
  const char* composant; // the component name, which gives the caption
  CommandeListePb commande;
  const char* raccourci; // "Ctrl+O", empty for none
  bool ouvreDialogue;    // the caption gets "..."
  bool cache;            // hidden, no action
};
// A top-level menu of the main menu `mmPbModelisation` and its items.
struct MenuPrincipal {
  const char* composant;           // "MenuFichier"
  std::vector<EntreeMenu> entrees; // a null `composant` is a separator
};
const std::vector<MenuPrincipal>& menusPrincipaux();
// The popup menu `pmListePb`.
const std::vector<EntreeMenu>& menuSurgissant();

// The system clipboard's text.
class PressePapiers {
public:
  virtual ~PressePapiers() = default;
  virtual std::string texte() const = 0;
  virtual void mettre(const std::string& texte) = 0;
};
// A clipboard of the process only (tests and programs without windows).
class PressePapiersInterne : public PressePapiers {
public:
  std::string texte() const override { return texte_; }
  void mettre(const std::string& texte) override { texte_ = texte; }

private:
  std::string texte_;
};

struct EtatMenus {
  bool modifier = false, supprimer = false, couper = false, copier = false, coller = false;
  bool nouvelExercice = true, nouveauProbleme = true;
};

// What the window does for the commands (each may be left empty).
struct CrochetsFenetre {
  std::function<void()> lignes;                       // the rows changed: show them again
  std::function<void()> panneau;                      // the author panel's values changed
  std::function<void()> etat;                         // caption, modified flag or menu states changed
  std::function<void()> auPremierPlan;                // bring the window to the front
  std::function<void()> focusDuree;                   // give the focus to the duration
  std::function<void(const std::string&)> explorer;   // show a folder in the file explorer
  std::function<std::vector<std::string>()> legendes; // captions of the open windows
  std::function<void()> fermer;                       // close the window (it asks `peutFermer`)
  std::function<void()> memoire;                      // show the memory counters
  std::function<void()> expression;                   // the expression window on an empty step
  // The problem editor: opened on an item of a row (section 0 an exercise,
  // n a problem at section n; no item: a new one at that row), closed,
  // shown. Without an editor the list says that it is not there.
  std::function<void(Alo* item, int rang, int section)> ouvrirEditeur;
  std::function<void()> fermerEditeur;
  std::function<bool()> editeurMontre;
  // The sheet moves to another folder (save as): the picture references
  // of the text the editor shows follow it.
  std::function<void(const std::string& ancien, const std::string& nouveau)> dossierChange;
  std::function<void()> chercherFeuilles; // the search dialog over the sheets of the folder
};

class ActionsListePb {
public:
  explicit ActionsListePb(PressePapiers& pressePapiers);

  ListeProblemes& liste() { return liste_; }
  const ListeProblemes& liste() const { return liste_; }
  CrochetsFenetre crochets;

  // The start-up of the window: the exercises folder of the installation
  // (the first time), an empty sheet with a new name, the mode rule, not
  // modified.
  void preparer();

  // Runs a command on the selected rows (empty for the current row), with
  // its errors shown. False when the command stopped on an error.
  bool executer(CommandeListePb commande, const std::vector<int>& selection = {});
  // Runs anything the same way (the window's own handlers).
  bool proteger(const std::function<void()>& action);

  // Opens a sheet file without a dialog (the command line, tests): the
  // messages as for `OuvrirListe`. True when it was opened.
  bool ouvrirFichier(const std::string& chemin);
  // Opens another sheet as the open command does, after the question on
  // unsaved changes; the open sheet itself is kept as it is. False when
  // it was not opened (cancelled, or its messages shown).
  bool ouvrirAutreFeuille(const std::string& chemin);
  // Saves to `nom` in `dossier()`, as the save command does. True on success.
  bool enregistrer();
  // Whether the window may close: the question on unsaved changes.
  bool peutFermer();

  // The author panel changed by the user: its values, the modified flag;
  // a change of mode applies the mode rule.
  void panneauChange(const PanneauAuteur& valeurs);

  // An edited item's rows refilled; the sheet is modified.
  void elementsChanges(const std::vector<int>& rangs);
  // A new item or section in a row of its own (`InsererLigne`); the sheet
  // is modified.
  void elementInsere(Alo* element, int rang);

  const std::string& nom() const { return nom_; }
  const std::string& dossier() const { return dossier_; }
  std::string chemin() const { return dossier_ + "/" + nom_; }
  std::string legende() const { return nom_; }
  bool modifiee() const { return modifiee_; }
  bool convertie() const { return convertie_; }
  bool coupe() const { return coupe_; }
  EtatMenus etatMenus() const;
  // The rows as the CSV export writes them.
  std::string texteCSV() const;

private:
  void nouvelleListe();
  void ouvrirListe();
  bool enregistrerSous();
  void exporterCSV();
  bool sauver(bool viaEnregistrerSous);
  // `DemanderEnregistrement`: false when the caller must stop (cancel, or a
  // save that did not succeed).
  bool demanderEnregistrement();
  void couper(const std::vector<int>& selection);
  void copier(const std::vector<int>& selection);
  void coller();
  void supprimer(const std::vector<int>& selection);
  void editeurPasDisponible();
  void modifier(int rang);
  void nouvelItem(bool probleme);
  void fermerEditeur();
  void nouveauNom();
  void changement();

  PressePapiers& pressePapiers_;
  ListeProblemes liste_;
  std::string nom_;
  std::string dossier_;
  bool modifiee_ = false;
  bool convertie_ = false;
  std::string caracteresPerdus_; // lost when the sheet was read (UTF-8), told at its next save
  bool coupe_ = false; // the clipboard holds a cut: it pastes once
};

// The filters of the sheet dialogs: the text `FeuilleExo` + "|*.exo".
std::string filtreFeuilles();
