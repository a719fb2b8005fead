// The trace window `TFicheTrace`: the trace settings of the rule engine
// (the rules and methods traced, the marks, the line limit, the messages,
// the trace file) and the lines the engine traces, which it shows while it
// lives.
#pragma once

#include <QMainWindow>
#include <string>

#include "trace.h"

class QAction;
class QLineEdit;
class QPlainTextEdit;

class TFicheTrace : public QMainWindow, public InterfaceTrace {
public:
  explicit TFicheTrace(QWidget* parent = nullptr);
  ~TFicheTrace() override;

  void montrerTrace();
  // Clears the four lists and the marks and hides the window.
  void neplusTracer();
  // Opens "TraceTAV.txt" (under the installation folder when it can be
  // written, else the user's data folder); "Erreur" in the plain message box
  // when neither can.
  void ouvrirFichierTrace();
  void editerFichierTrace();
  void raz();
  // Asks for one of the four lists, as its menu entry does.
  void demanderListe(ListeTrace quelle);

  void ecrireLigneTrace(const std::string& ligne) override;

  QPlainTextEdit* texte() const { return texte_; }
  QLineEdit* marques() const { return marques_; }
  QLineEdit* maxiLignes() const { return maxiLignes_; }

private:
  QPlainTextEdit* texte_;
  QLineEdit *marques_, *maxiLignes_;
  InterfaceTrace* avant_;

  void creerMenus();
  void marquesChangees();
  void maxiLignesChange();
};
