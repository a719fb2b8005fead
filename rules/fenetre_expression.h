// The expression window as the rule language sees it: the built-ins that
// read or show the steps of the current problem. The window installs its
// implementation; without it (the command-line tool, the tests) each of
// these built-ins raises "<name>, pas de fenêtre d'expression".
#pragma once

#include <string>

#include "alo.h"

class InterfaceFenetreExpression {
public:
  virtual ~InterfaceFenetreExpression() = default;
  virtual Alo* expressionPremiereEtape() = 0;
  // The placeholder "?" when there is no second step.
  virtual Alo* expressionDeuxiemeEtape() = 0;
  virtual void montrerPremiereEtape(Alo* e) = 0;
  // Redraws the banner unless it shows the same text already.
  virtual void afficherBandeau(Alo* texteMixte) = 0;
  virtual void cacherBandeau() = 0;
  virtual void information(Alo* texteMixte) = 0;
  virtual void afficherTypeProbleme(Alo* type) = 0;
  virtual void terminerExercice() = 0;
};

// The window in use, null when none is installed.
InterfaceFenetreExpression* fenetreExpression();
// Installs the window (null removes it); gives the previous one.
InterfaceFenetreExpression* installerFenetreExpression(InterfaceFenetreExpression* fenetre);
