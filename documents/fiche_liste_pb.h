// The problem list window `TFicheListePb`, the main window: the author
// panel above the grid of the open sheet, the main menu `mmPbModelisation`
// and the grid's popup menu `pmListePb`. Every menu item and key runs its
// command through `ActionsListePb`; the window only shows the rows and
// passes the selection.
#pragma once

#include <QMainWindow>
#include <map>

#include "actions_liste_pb.h"

class GrilleListePb;
class ModeleListePb;
class PanneauAuteurFiche;
class QMenu;
class TFicheEditeur;
class TFicheMemoire;
class TFicheRechercheFeuilles;

class TFicheListePb : public QMainWindow {
public:
  explicit TFicheListePb(QWidget* parent = nullptr);
  ~TFicheListePb() override;

  // The start-up of the window once the engines are loaded: captions,
  // fonts, an empty sheet with a new name.
  void preparer();

  ActionsListePb& actions() { return *actions_; }
  GrilleListePb* grille() const { return grille_; }
  PanneauAuteurFiche* panneau() const { return panneau_; }
  // The problem editor, made with the window.
  TFicheEditeur* editeur() const { return editeur_; }
  // Opens the editor on the item numbered `numero` in the grid ("2", "2.1"); false when none.
  bool ouvrirItem(const std::string& numero);
  QMenu* popup() const { return popup_; }
  // The action of a menu item by component name ("MenuEnregistrer").
  QAction* action(const std::string& composant) const;
  // Runs a command as its menu item does: on the grid's selection, the
  // item commands only while the grid has the focus.
  void commande(CommandeListePb c);
  // Opens the sheet (after the question on unsaved changes) and the item of
  // that row number as a double-click on its row does. False when the sheet
  // was not opened or has no such row.
  bool ouvrirItemDeFeuille(const std::string& fichier, const std::string& numero);
  // The search dialog over the sheets of the open sheet's folder.
  TFicheRechercheFeuilles* rechercheFeuilles();

protected:
  void closeEvent(QCloseEvent* e) override;

private:
  void creerMenus();
  void brancherCrochets();
  void montrerLignes();
  void montrerEtat();
  void rendreCourante(int rang);

  std::unique_ptr<PressePapiers> pressePapiers_;
  std::unique_ptr<ActionsListePb> actions_;
  PanneauAuteurFiche* panneau_;
  GrilleListePb* grille_;
  ModeleListePb* modele_;
  QMenu* popup_;
  TFicheMemoire* memoire_ = nullptr;
  TFicheEditeur* editeur_ = nullptr;
  TFicheRechercheFeuilles* rechercheFeuilles_ = nullptr;
  std::map<std::string, QAction*> actionsParNom_;
};
