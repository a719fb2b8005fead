// The search dialog over the sheets of a folder: a pattern typed as an
// expression (its letters stand for any sub-expression), matched by shape
// in every sheet of the folder and its sub-folders; one line per match
// (file, item number, field, position, bindings). Double-clicking a line
// opens that sheet on that item.
#pragma once

#include <QDialog>
#include <functional>
#include <string>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

struct LigneRechercheFeuilles {
  std::string fichier, numero, champ, position, liaisons;
};

// The matches of `motif` (linear text) in the sheets under `dossier`, in
// the order of the files and of their rows; the sheets that could not be
// read are named in `illisibles`. Raises the parser's error for a pattern
// that does not parse.
std::vector<LigneRechercheFeuilles> ChercherDansDossier(const std::string& motif, bool commutatif,
                                                         const std::string& dossier,
                                                         std::vector<std::string>* illisibles = nullptr);

class TFicheRechercheFeuilles : public QDialog {
public:
  explicit TFicheRechercheFeuilles(QWidget* parent = nullptr);

  // Shows the dialog on a folder (the folder of the open sheet).
  void Ouvrir(const std::string& dossier);
  // Searches the pattern typed; its syntax message when it does not parse.
  void Chercher();
  // Types a pattern into the field (linear text, Windows-1252).
  void FixerMotif(const std::string& motif);
  const std::string& dossier() const { return dossier_; }
  const std::vector<LigneRechercheFeuilles>& resultats() const { return resultats_; }
  QTreeWidget* liste() const { return liste_; }

  // What a double-click on a line does: open the sheet on the item.
  std::function<void(const std::string& fichier, const std::string& numero)> ouvrirItem;

private:
  std::string dossier_;
  std::vector<LigneRechercheFeuilles> resultats_;
  QLabel *lDossier_, *lBilan_;
  QLineEdit* motif_;
  QCheckBox* commutatif_;
  QPushButton* chercher_;
  QTreeWidget* liste_;
};
