// The author panel `PanelAuteur` above the grid: author `EAuteur`, e-mail
// `EEmail`, execution mode `cbModeExecution` (empty, test, training) and
// test duration in minutes `seDureeTest`, each with its label.
#pragma once

#include <QWidget>
#include <functional>

#include "liste_problemes.h"

class QComboBox;
class QLineEdit;
class QSpinBox;

class PanneauAuteurFiche : public QWidget {
public:
  explicit PanneauAuteurFiche(QWidget* parent = nullptr);
  // Fills the mode list from the texts (after the captions are given).
  void remplirModes();
  // Shows the values without calling `change`.
  void afficher(const PanneauAuteur& valeurs);
  PanneauAuteur valeurs() const;
  // Called on every change made by the user.
  std::function<void(const PanneauAuteur&)> change;

  QLineEdit* auteur() const { return auteur_; }
  QLineEdit* email() const { return email_; }
  QComboBox* mode() const { return mode_; }
  QSpinBox* duree() const { return duree_; }

private:
  void signaler();
  QLineEdit *auteur_, *email_;
  QComboBox* mode_;
  QSpinBox* duree_;
  bool enAffichage_ = false;
};
