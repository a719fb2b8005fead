// The file window `TFicheFichiers`: the open and save dialogs of the
// program, Qt's file dialogs installed as `dialogues_fichiers.h`.
#pragma once

#include <QString>

#include "dialogues_fichiers.h"

class QWidget;

class TFicheFichiers : public InterfaceFichiers {
public:
  explicit TFicheFichiers(QWidget* parent) : parent_(parent) {}
  bool ouvrir(DemandeFichier& demande) override;
  bool enregistrer(DemandeFichier& demande) override;

private:
  bool montrer(DemandeFichier& demande, bool enregistrement);
  QWidget* parent_;
};

// "name|pattern|name|pattern" as Qt's filters "name (pattern);;...".
QString filtresQt(const std::string& filtre);
