// The parameters window `TFicheParametresVELTRUM`: made at start-up and
// left hidden; nothing opens it, since no preference file is read.
#pragma once

#include <QDialog>

class TFicheParametresVELTRUM : public QDialog {
public:
  explicit TFicheParametresVELTRUM(QWidget* parent = nullptr);
  // Captions and fonts from the texts, once they are loaded.
  void preparer();
};
