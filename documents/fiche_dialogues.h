// The program's message dialog `TFicheDialogues`: a drawn message with an
// optional heading, an optional one-line edit `Edit1` and the buttons
// `btnOk`, `btnOUI`, `btnNON` and `BtnCancel` (also the Escape key), laid
// out around the message. Installed as the dialogs of the program
// (`dialogues.h`).
#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "dialogues.h"

class QLineEdit;
class QPushButton;

class TFicheDialogues : public QDialog, public InterfaceDialogues {
public:
  // The design size of the drawing surface `Image1`.
  static constexpr int largeurImage = 625, hauteurImage = 361;

  explicit TFicheDialogues(QWidget* parent = nullptr);

  // Lays the dialog out for the request (without showing it).
  void preparer(const DemandeDialogue& demande);
  ResultatDialogue montrer(DemandeDialogue& demande) override;
  void messageSysteme(const std::string& texte) override;

  // What `preparer` laid out, for the tests and the drawing.
  struct LigneDessinee {
    QString texte;
    int gauche, haut;
  };
  const std::vector<LigneDessinee>& lignes() const { return lignes_; }
  QString titre() const { return titre_; }
  QLineEdit* edition() const { return edit_; }
  QPushButton* bouton(ResultatDialogue resultat) const;

protected:
  void keyPressEvent(QKeyEvent* e) override;
  void reject() override;

private:
  void appliquerPolices();
  void terminer(ResultatDialogue r) { done(static_cast<int>(r) + 1); }

  class Image;
  Image* image_;
  QLineEdit* edit_;
  QPushButton* boutons_[4]; // OK, Yes, No, Cancel
  bool policesFaites_ = false;
  std::vector<LigneDessinee> lignes_;
  QString titre_;
  QColor couleur_;
};

// The lines of a message: cut at its line breaks, a line wider than
// `largeur` wrapped at the last blank before which it fits (at its first
// blank when no part fits); a piece with no blank stays whole.
std::vector<QString> couperMessage(const QString& texte, int largeur, const class QFontMetrics& mesure);
