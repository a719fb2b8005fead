// The problem editor window `TFicheEditeur`: one exercise, or one problem
// and its current section, of the open sheet. The window is a thin layer
// over `EditeurProbleme`: each edit of a field calls its `changer…`, each
// button and menu item its command, and after each the window shows the
// model's fields again.
#pragma once

#include <QMainWindow>
#include <map>
#include <memory>
#include <string>

#include "editeur_probleme.h"

class VoletExpression;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFormLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
class QWidget;

class TFicheEditeur : public QMainWindow {
public:
  TFicheEditeur(ActionsListePb& actions, QWidget* parent = nullptr);
  ~TFicheEditeur() override;

  // Captions, hints and list contents, once the texts are loaded.
  void preparer();

  EditeurProbleme& modele() { return *modele_; }
  // A component by name ("EConsigneExo", "BtnOK", "MenuSection"...).
  QWidget* composant(const std::string& nom) const;
  QAction* action(const std::string& nom) const;
  VoletExpression* panneau(Panneau p) const;
  QMenu* popup() const { return popup_; }

  // The fields shown again from the model.
  void rafraichir();
  // The sheet's modified flag changed (a save from the list).
  void etatFeuilleChange();

protected:
  void closeEvent(QCloseEvent* e) override;

private:
  void creerMenus();
  QWidget* creerEntete();
  QWidget* creerExercice();
  QWidget* creerProbleme();
  QWidget* creerPageReponse();
  QWidget* creerVisualisation();
  void brancherTextes();
  void commandeTexte(const std::function<bool(ChampTexte, int&, int&)>& action);
  ChampTexte champDuFocus(QWidget** boite) const;
  int niveau() const;
  // The component takes its name and is listed under it.
  template <class T> T* nomme(T* w, const char* nom) {
    w->setObjectName(nom);
    composants_[nom] = w;
    return w;
  }

  ActionsListePb& actions_;
  std::unique_ptr<EditeurProbleme> modele_;
  bool affichage_ = false; // fields being filled: their signals change nothing
  std::map<std::string, QWidget*> composants_;
  std::map<std::string, QAction*> actions_par_nom_;
  std::map<Panneau, VoletExpression*> panneaux_;
  QMenu* popup_ = nullptr;

  QLabel *banniere_, *lTitre_, *lRepTitre_;
  QLineEdit *eTitre_, *eMotClef_, *eConsigneExo_, *eTitreSection_, *eConsigne_, *ePreInvite_, *ePostInvite_,
      *eNumeroSection_;
  QComboBox *comboTypeExo_, *comboTypeSection_, *comboRepresentation_, *comboVisu_;
  QPlainTextEdit* memoTexte_;
  QWidget *pnlExercice_, *pnlProbleme_, *pnlTypeRep_, *pnlTitreRep_, *pnlZone_, *pnlRep_, *pnlSchema_,
      *pnlEnArbre_, *pnlEnUsuelle_, *pnlTypeRepresentation_, *pnlComparaison_;
  QTabWidget* pages_;
  QButtonGroup *rgTypeDeReponse_, *rgComparaison_, *rgTypeRepresentation_, *rgExpr_;
  QGroupBox* gbComparaison_;
  QCheckBox* cbVariable_;
  QFormLayout* formeReponse_ = nullptr;
};
