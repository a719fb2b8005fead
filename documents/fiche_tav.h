// The rule engine's console window `TFicheTAV`: a developer loads projects
// and knowledge files, types terms and method calls in the text area and
// reads their results (Enter runs the selection, or the caret's line,
// through `executerLigne`). Ctrl+Shift with Q, S, W, X, Z writes the memory
// reports in the status bar. The window is the engine's console while it
// lives.
#pragma once

#include <QMainWindow>
#include <string>

#include "console.h"

class QAction;
class QMenu;
class QPlainTextEdit;
class TFicheTrace;

class TFicheTAV : public QMainWindow, public InterfaceConsole {
public:
  explicit TFicheTAV(TFicheTrace* trace, QWidget* parent = nullptr);
  ~TFicheTAV() override;

  void ouvrirConsole();
  // The console line at the caret (or the selection) run as Enter runs it.
  void executerLigneCourante();

  // InterfaceConsole
  void ecrireLigne(const std::string& ligne) override;
  void activerRechargementProjet(bool actif, const std::string& legende) override;
  void cacherDiagnostic() override;

  QPlainTextEdit* memo() const { return memo_; }

protected:
  bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
  TFicheTrace* trace_;
  QPlainTextEdit* memo_;
  QAction *rechargerProjet_, *chargerFichier_, *rechargerFichier_;
  QMenu* diagnostic_;
  InterfaceConsole* avant_;
  std::string projet_, fichier_, dossierFichier_;

  void creerMenus();
  void chargerProjet(bool demander);
  void chargerFichier(bool demander);
  bool raccourciMemoire(int touche);
};
