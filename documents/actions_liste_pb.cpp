/*
 * Carries out the commands of the exercise-list window on the open sheet: files, clipboard,
 * editing and checks. A command enters through one dispatcher, which runs it under a common error
 * handler and passes it the selected rows. The sheet itself lives in the list object, while this
 * class keeps its name, its folder and whether it has unsaved changes. The window is reached only
 * through optional hooks, which are tested before each call. Actions that replace the sheet first
 * ask about saving and stop if the answer or the save fails.
 */
#include "actions_liste_pb.h"

#include <new>

#include "affichage_rapports.h"
#include "aide_editeur.h"
#include "apercu_feuille.h"
#include "chemins.h"
#include "dialogues.h"
#include "dialogues_fichiers.h"
#include "erreurs.h"
#include "feuille.h"
#include "fichier_feuille.h"
#include "installation.h"
#include "journal.h"
#include "noms_feuilles.h"
#include "rapports.h"
#include "textes.h"
#include "verification_feuille.h"

using C = CommandeListePb;

// Built on the first call and kept for the whole run, so the reference stays valid. Entries with a
// null name still need a command and hold `Quitter`; code that walks the menus must look at the
// name before it uses the command.
const std::vector<MenuPrincipal>& menusPrincipaux() {
  static const std::vector<MenuPrincipal> menus = {
      {"MenuFichier",
       {{"MenuNouvelleListe", C::NouvelleListe, "", false, false},
        {"MenuOuvrirListe", C::OuvrirListe, "Ctrl+O", true, false},
        {"MenuOuvrirRepExo", C::OuvrirRepExo, "", false, false},
        {nullptr, C::Quitter, "", false, false},
        {"MenuEnregistrer", C::Enregistrer, "Ctrl+S", false, false},
        {"MenuEnregistrerSous", C::EnregistrerSous, "", true, false},
        {"MenuEnregistrerFmtCSV", C::EnregistrerFmtCSV, "", false, false},
        {"MenuImprimerListe", C::ImprimerListe, "Ctrl+P", false, true},
        {nullptr, C::Quitter, "", false, false},
        {"MenuQuitter", C::Quitter, "Ctrl+Q", false, false}}},
      {"MenuEdition",
       {{"MenuCouper", C::Couper, "Ctrl+X", false, false},
        {"MenuCopier", C::Copier, "Ctrl+C", false, false},
        {"MenuColler", C::Coller, "Ctrl+V", false, false},
        {"MenuSupprimer", C::Supprimer, "", false, false}}},
      {"MenuExercices",
       {{"MenuVisualiser", C::Visualiser, "", true, true},
        {"MenuModifier", C::Modifier, "", true, false},
        {"MenuNouvelExercice", C::NouvelExercice, "", true, false},
        {"MenuNouveauProbleme", C::NouveauProbleme, "", true, false},
        {"MenuEssayerExpression", C::EssayerExpression, "", false, false},
        {"MenuChercherFeuilles", C::ChercherFeuilles, "", true, false},
        {nullptr, C::Quitter, "", false, false},
        {"MenuVerifierTout", C::VerifierTout, "", false, false},
        {"MenuVisualiserTout", C::VisualiserTout, "", false, false}}},
      {"MenuAide",
       {{"SousMenuAide", C::Aide, "F1", false, false}, {"MenuRechercher", C::Rechercher, "", false, false}}},
  };
  return menus;
}

// Offers commands of the main menus under captions of its own, so a change to a shortcut or a flag
// has to be made in both tables.
const std::vector<EntreeMenu>& menuSurgissant() {
  static const std::vector<EntreeMenu> menu = {
      {"MenuppCouper", C::Couper, "Ctrl+X", false, false},
      {"MenuppCopier", C::Copier, "Ctrl+C", false, false},
      {"MenuppColler", C::Coller, "Ctrl+V", false, false},
      {"MenuppSupprimer", C::Supprimer, "Del", false, false},
      {"MenuppVisualiser", C::Visualiser, "", false, true},
      {"MenuppModifier", C::Modifier, "", false, false},
      {"MenuppNouvelExercice", C::NouvelExercice, "", false, false},
      {"MenuppNouveauProbleme", C::NouveauProbleme, "", false, false},
  };
  return menu;
}

// Caption and pattern are separated by "|". The text is looked up at each call, so it follows the
// table as it is then.
std::string filtreFeuilles() { return texteDe("FeuilleExo") + "|*.exo"; }

ActionsListePb::ActionsListePb(PressePapiers& pressePapiers) : pressePapiers_(pressePapiers) {}

// The full refresh, for changes that may touch rows, panel and menus alike; smaller changes call
// just the hooks they need.
void ActionsListePb::changement() {
  if (crochets.lignes) crochets.lignes();
  if (crochets.panneau) crochets.panneau();
  if (crochets.etat) crochets.etat();
}

void ActionsListePb::nouveauNom() {
  std::vector<std::string> legendes = crochets.legendes ? crochets.legendes() : std::vector<std::string>{};
  // The current name is added to the captions, so `NomNouvelleFeuille` receives it even when the
  // `legendes` hook is not set.
  legendes.push_back(nom_);
  nom_ = NomNouvelleFeuille(legendes);
}

void ActionsListePb::preparer() {
  // the window is made before the installation is known: its folder comes now
  if (dossier_.empty()) dossier_ = cheminsInstallation.dossierExercices;
  liste_.montrerFeuille(nouvelleFeuille());
  nouveauNom();
  // The new sheet takes over the mode the panel already has. The flags are cleared after this, so
  // preparing a sheet does not count as a change.
  liste_.changerMode(liste_.panneau.mode);
  modifiee_ = false;
  convertie_ = false;
  changement();
}

// Runs `action` and turns its exceptions into a journal line and a message. True means that
// nothing was thrown, not that the action did its work: a cancelled dialog also gives true.
bool ActionsListePb::proteger(const std::function<void()>& action) {
  std::string message;
  try {
    action();
    return true;
  } catch (const erreur_gene& e) {
    message = e.message();
  } catch (const std::bad_alloc&) {
    message = "mémoire insuffisante";
  } catch (const std::exception& e) {
    message = e.what();
  }
  ecrireJournal("erreur : " + message);
  // the rows may be half changed: show what they hold now
  try {
    changement();
    messageAttention(message);
  } catch (...) {
  }
  return false;
}

bool ActionsListePb::executer(CommandeListePb commande, const std::vector<int>& selection) {
  // With no selection the command applies to the current row, so `rangs` holds at least one rank
  // and `front()` below has an element.
  std::vector<int> rangs = selection.empty() ? std::vector<int>{liste_.ligneCourante()} : selection;
  return proteger([&] {
    switch (commande) {
    case C::NouvelleListe: nouvelleListe(); break;
    case C::OuvrirListe: ouvrirListe(); break;
    case C::OuvrirRepExo:
      if (crochets.explorer) crochets.explorer(resoudreChemin(dossier_));
      break;
    case C::Enregistrer: sauver(false); break;
    case C::EnregistrerSous: enregistrerSous(); break;
    case C::EnregistrerFmtCSV: exporterCSV(); break;
    case C::ImprimerListe:
    // Nothing is done for these two commands here, and the result is still true.
    case C::Visualiser: break;
    case C::Quitter:
      if (crochets.fermer) crochets.fermer();
      break;
    case C::Couper: couper(rangs); break;
    case C::Copier: copier(rangs); break;
    case C::Coller: coller(); break;
    case C::Supprimer: supprimer(rangs); break;
    case C::Modifier: modifier(rangs.front()); break;
    case C::NouvelExercice: nouvelItem(false); break;
    case C::NouveauProbleme: nouvelItem(true); break;
    case C::Aide: ouvrirAide(); break;
    case C::Rechercher: chercherDansLAide(); break;
    case C::ChercherFeuilles:
      if (crochets.chercherFeuilles) crochets.chercherFeuilles();
      break;
    case C::VerifierTout:
      // `ReconstruireListe` comes before the sheet is read, as in `sauver`; the two calls must
      // stay in this order.
      liste_.ReconstruireListe();
      VerifierElements(itemsDe(liste_.feuille()));
      break;
    case C::VisualiserTout:
      liste_.ReconstruireListe();
      VisualiserElements(itemsDe(liste_.feuille()), niveauVisualisation());
      break;
    case C::Memoire:
      if (crochets.memoire) crochets.memoire();
      break;
    case C::MontrerErreurs: basculerMontrerErreurs(); break;
    case C::EssayerExpression:
      if (crochets.expression) crochets.expression();
      break;
    }
  });
}

void ActionsListePb::editeurPasDisponible() { messageAttention(texteDe("EditeurPasDisponible")); }

// Opens the editor on the item of a row. The last argument of the hook is 0 for an exercise, 1 for
// a problem, and for a row inside a problem its distance from the problem's row. A row with no
// element does nothing.
void ActionsListePb::modifier(int rang) {
  Alo* e = liste_.elementDe(rang);
  if (e == nullptr) return;
  if (!crochets.ouvrirEditeur) return editeurPasDisponible();
  if (estExercice(e)) return crochets.ouvrirEditeur(e, rang, 0);
  if (estProbleme(e)) {
    // The current row moves on to the one after the problem's, but not past the last row of the
    // list.
    liste_.choisirLigne(std::min(rang + 1, liste_.nombreLignes() - 1));
    return crochets.ouvrirEditeur(e, rang, 1);
  }
  Alo* probleme = nullptr;
  int rangProbleme = liste_.ProblemeDeLaLigne(rang, &probleme);
  // With the problem on row 4 and `rang` 6, the editor gets the problem, 4 and 2. A negative rank
  // means that no problem holds the row, and nothing opens.
  if (rangProbleme >= 0) crochets.ouvrirEditeur(probleme, rangProbleme, rang - rangProbleme);
}

void ActionsListePb::nouvelItem(bool probleme) {
  if (!crochets.ouvrirEditeur) return editeurPasDisponible();
  fermerEditeur();
  // A null element asks for a new item. `RangInsertion` is read after the editor has closed, so it
  // takes account of any row the closing changed.
  crochets.ouvrirEditeur(nullptr, liste_.RangInsertion(), probleme ? 1 : 0);
}

void ActionsListePb::fermerEditeur() {
  if (crochets.fermerEditeur) crochets.fermerEditeur();
}

// For items changed in place: ranks outside the list are skipped, and the panel is not refreshed
// because only rows have changed.
void ActionsListePb::elementsChanges(const std::vector<int>& rangs) {
  for (int r : rangs)
    if (r >= 0 && r < liste_.nombreLignes()) liste_.RemplirRang(r);
  modifiee_ = true;
  if (crochets.lignes) crochets.lignes();
  if (crochets.etat) crochets.etat();
}

void ActionsListePb::elementInsere(Alo* element, int rang) {
  liste_.InsererLigne(element, rang);
  modifiee_ = true;
  if (crochets.lignes) crochets.lignes();
  if (crochets.etat) crochets.etat();
}

// True means that the caller may replace or close the sheet; false means that it must leave
// everything as it is.
bool ActionsListePb::demanderEnregistrement() {
  // A sheet never saved and without a first item has nothing to lose, so no question is asked even
  // if it is marked as modified.
  if (jamaisEnregistree(nom_) && liste_.elementDe(0) == nullptr) return true;
  if (crochets.auPremierPlan) crochets.auPremierPlan();
  if (!modifiee_) return true;
  switch (questionOuiNonAnnuler(texteDe("K_EngListeEnCours"), "esc")) {
  // A save that fails or is cancelled gives false, which also stops the action that asked.
  case ResultatDialogue::Oui: return sauver(jamaisEnregistree(nom_));
  case ResultatDialogue::Non: return true;
  default: return false;
  }
}

bool ActionsListePb::peutFermer() {
  // Stays false if the question or the save throws, so the window is not closed on unsaved work.
  bool peut = false;
  proteger([&] { peut = demanderEnregistrement(); });
  return peut;
}

void ActionsListePb::nouvelleListe() {
  // The question comes before anything is touched: a refusal leaves the sheet and the editor as
  // they were.
  if (!demanderEnregistrement()) return;
  fermerEditeur();
  liste_.montrerFeuille(nouvelleFeuille());
  nouveauNom();
  liste_.changerMode(liste_.panneau.mode);
  modifiee_ = false;
  convertie_ = false;
  changement();
}

void ActionsListePb::ouvrirListe() {
  if (!demanderEnregistrement()) return;
  fermerEditeur();
  // The dialog works on copies, so cancelling it leaves `dossier_` unchanged.
  std::string dossier = dossier_, nom;
  if (!dialogueOuvrir(texteDe("Ouvrir"), filtreFeuilles(), dossier, nom, "exo")) return;
  dossier_ = dossier;
  ouvrirFichier(nom);
}

bool ActionsListePb::ouvrirFichier(const std::string& chemin) {
  FeuilleOuverte f = OuvrirFeuille(chemin);
  // Nothing has been replaced yet at this point: after a failed opening the current sheet, its
  // name and its flags remain.
  if (f.feuille == nullptr) {
    ecrireJournal("ouverture impossible : " + chemin);
    messageAttention(f.message);
    return false;
  }
  // `ouvrirListe` has closed the editor already, but `ouvrirAutreFeuille` comes here without doing
  // so.
  fermerEditeur();
  liste_.montrerFeuille(f.feuille);
  dossier_ = dossierDe(chemin);
  nom_ = nomDeFichier(chemin);
  convertie_ = f.lecture.convertie;
  // A converted sheet differs from its file, so it counts as modified and `demanderEnregistrement`
  // will ask about it.
  modifiee_ = f.lecture.convertie;
  // Kept until the next successful save, which reports these characters together with those lost
  // in writing.
  caracteresPerdus_ = f.lecture.caracteresAbsents;
  ecrireJournal("ouverture : " + chemin);
  changement();
  if (f.lecture.convertie) messageAttention(texteDe("ConversionProbleme"));
  return true;
}

bool ActionsListePb::ouvrirAutreFeuille(const std::string& chemin) {
  bool ouverte = false;
  proteger([&] {
    // The sheet is already open: this succeeds without a question and without reading the file
    // again, which would discard unsaved changes.
    if (chemin == this->chemin())
      ouverte = true;
    else if (demanderEnregistrement())
      ouverte = ouvrirFichier(chemin);
  });
  return ouverte;
}

bool ActionsListePb::enregistrer() { return sauver(false); }

// Saves to `chemin()`, or goes through `enregistrerSous` when that is asked for or the sheet has
// never been saved. `enregistrerSous` calls back with false once the name is chosen. False means
// that nothing was saved, and `modifiee_` then keeps its value.
bool ActionsListePb::sauver(bool viaEnregistrerSous) {
  if (viaEnregistrerSous || jamaisEnregistree(nom_)) return enregistrerSous();
  // Checked before the sheet is rebuilt or written, so a missing duration leaves the file on disk
  // as it was.
  if (liste_.dureeTestManquante()) {
    messageAttention(texteDe("InfoDureeTestPositive"));
    if (crochets.focusDuree) crochets.focusDuree();
    return false;
  }
  // Rows and panel go into the sheet before `EnregistrerFeuille` reads it; without these two calls
  // their latest changes could be left out of the file.
  liste_.ReconstruireListe();
  liste_.stockerPanneau();
  ResultatEcriture ecriture = EnregistrerFeuille(liste_.feuille(), chemin());
  if (!ecriture) {
    ecrireJournal("enregistrement impossible : " + chemin());
    messageAttention(messageEchecEnregistrement(chemin(), ecriture.raison));
    return false;
  }
  // written, but with "?" for what Windows-1252 cannot hold: the teacher is told which
  std::string perdus = reunionCaracteres(caracteresPerdus_, ecriture.etrangers);
  if (!perdus.empty()) messageAttention(messageCaracteresNonGardes(chemin(), perdus));
  // Cleared once reported, so the next save does not announce the same characters again.
  caracteresPerdus_.clear();
  ecrireJournal("enregistrement : " + chemin());
  modifiee_ = false;
  convertie_ = false;
  changement();
  return true;
}

bool ActionsListePb::enregistrerSous() {
  std::string dossier = dossier_, nom = nom_;
  if (!dialogueEnregistrer(texteDe("EnregistrerSous"), filtreFeuilles(), dossier, nom, "exo")) return false;
  std::string ancienNom = nom_, ancienDossier = dossier_;
  // `sauver` takes no path and asks `chemin()`, so the new name and folder must be in place before
  // the call. The old ones are kept above for a failure.
  nom_ = nomDeFichier(nom);
  dossier_ = dossier;
  if (crochets.dossierChange && ancienDossier != dossier_) crochets.dossierChange(ancienDossier, dossier_);
  bool reussi = sauver(false);
  if (!reussi) {
    // the sheet still belongs where it was: its caption must not name a file never written
    nom_ = ancienNom;
    dossier_ = ancienDossier;
  }
  // `sauver` refreshes the window only on success; after a failure this call shows the restored
  // name.
  changement();
  return reussi;
}

std::string ActionsListePb::texteCSV() const { return TexteCSV(liste_.lignes()); }

void ActionsListePb::exporterCSV() {
  std::string dossier = dossier_;
  // Only the last extension is replaced: "a.b.exo" proposes "a.b.csv". Without a dot, `rfind`
  // gives npos and the whole name is kept.
  std::string nom = nom_.substr(0, nom_.rfind('.')) + ".csv";
  if (!dialogueEnregistrer(texteDe("ExporterCSV"), texteDe("FichierCSV") + "|*.csv", dossier, nom, "csv"))
    return;
  ResultatEcriture ecriture = ExporterCSV(liste_.lignes(), nom);
  if (!ecriture) messageAttention(texteAvecLignes("K_Erreur_Export_CSV", nom) + "\r" + ecriture.raison);
}

void ActionsListePb::couper(const std::vector<int>& selection) {
  std::string texte = liste_.couper(selection);
  // Nothing was cut: the clipboard keeps its content and the sheet is not marked as modified.
  if (texte.empty()) return;
  coupe_ = true;
  pressePapiers_.mettre(texte);
  modifiee_ = true;
  changement();
}

void ActionsListePb::copier(const std::vector<int>& selection) {
  // Copied rows may be pasted again and again, unlike cut ones, which `coller` takes off the
  // clipboard.
  coupe_ = false;
  pressePapiers_.mettre(liste_.copier(selection));
  if (crochets.etat) crochets.etat();
}

void ActionsListePb::coller() {
  if (!liste_.coller(pressePapiers_.texte())) return;
  // Reached only after a successful paste, so a failed one leaves the cut rows on the clipboard
  // for another try.
  if (coupe_) {
    pressePapiers_.mettre("");
    coupe_ = false;
  }
  modifiee_ = true;
  changement();
}

void ActionsListePb::supprimer(const std::vector<int>& selection) {
  // Without an element on at least one selected row there is nothing to delete, and the question
  // is not asked.
  bool unItem = false;
  for (int r : selection) unItem = unItem || liste_.elementDe(r) != nullptr;
  if (!unItem) return;
  if (questionOuiNonAnnuler(texteDe("K_SupprPb"), "esc") != ResultatDialogue::Oui) return;
  // the editor must not go on with an item that left the sheet
  fermerEditeur();
  liste_.supprimer(selection);
  modifiee_ = true;
  changement();
}

void ActionsListePb::panneauChange(const PanneauAuteur& valeurs) {
  PanneauAuteur& p = liste_.panneau;
  // Taken before the assignments below, because `p` refers to the live panel. Values equal to the
  // current ones return early and do not mark the sheet as modified.
  bool modeChange = valeurs.mode != p.mode;
  if (valeurs.auteur == p.auteur && valeurs.email == p.email && !modeChange &&
      valeurs.dureeMinutes == p.dureeMinutes)
    return;
  p.auteur = valeurs.auteur;
  p.email = valeurs.email;
  p.dureeMinutes = valeurs.dureeMinutes;
  if (modeChange) liste_.changerMode(valeurs.mode);
  modifiee_ = true;
  // The panel is refreshed only for a change of mode; the other values have just come from the
  // caller.
  if (modeChange && crochets.panneau) crochets.panneau();
  if (crochets.etat) crochets.etat();
}

EtatMenus ActionsListePb::etatMenus() const {
  EtatMenus e;
  bool item = liste_.elementDe(liste_.ligneCourante()) != nullptr;
  // While the editor is shown, cut, copy and paste are off, but modify and delete still depend
  // only on the current row holding an item.
  bool editeur = crochets.editeurMontre && crochets.editeurMontre();
  e.modifier = e.supprimer = item;
  e.couper = e.copier = item && !editeur;
  e.coller = !pressePapiers_.texte().empty() && !editeur;
  return e;
}
