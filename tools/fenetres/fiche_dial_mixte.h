// The mixed text dialog: a mixed text laid out into a picture in a scroll
// box, with a bar of buttons. It serves as the non-modal viewer of previews
// and verification reports (Close and Print) and as a modal message box
// (yes, no, OK, cancel, explain). The layout itself is `DessinerTexteMixte`.
#pragma once

#include <QDialog>
#include <QRect>
#include <functional>
#include <string>

#include "alo.h"
#include "affichage_rapports.h"
#include "mise_en_page_mixte.h"

class QLabel;
class QPagedPaintDevice;
class QPushButton;
class QScrollArea;
class QTimer;

// The button pressed (`btnOUI`, `btnOk`, `BtnExpliquer`, `BtnCancel`,
// `btnNON`).
enum class ResultatMixte { Aucun, Oui, OK, Reessayer, Annuler, Non };

class TFicheDialMixteBMP : public QDialog {
public:
  explicit TFicheDialMixteBMP(QWidget* parent = nullptr);

  // Non-modal viewer: Close (the OK button) and the buttons of the kind;
  // "ok-imprimer" for previews and reports.
  void AfficherMixte(Alo* liste, const std::string& boutons);
  // Modal message box; gives the button pressed.
  ResultatMixte DialogueMixte(Alo* liste, const std::string& boutons);
  // The viewer on the preview of a target; when the target is an item that
  // expects an answer, the field "Essayer une réponse" is shown above the
  // buttons: the teacher types a pupil's answer in the expression window,
  // and the matrix of every comparison mode is shown under the preview.
  void AfficherApercu(Alo* cible, Alo* apercu);
  // The trial of an answer, as the field does once the expression window
  // has given it; false when the item shown expects no answer.
  bool EssayerReponse(Alo* reponse);
  // Opens the expression window modally on a step and gives the expression
  // it closed with (null when closed otherwise): the field's editor.
  using EditeurModal = std::function<Alo*(Alo* etape)>;
  void FixerEditeurExpression(EditeurModal editeur) { editeurExpression_ = std::move(editeur); }
  // The folder that relative picture paths start from: the open sheet's
  // (the exercises folder while none is given).
  void FixerDossierImages(std::function<std::string()> dossier) { dossierImages_ = std::move(dossier); }
  // The list shown now.
  Alo* listeAffichee() const { return liste_; }

  // The buttons the kind shows, with their captions reset first. A kind
  // with "ok" shows the OK button and, when it has "expli", "solution" or
  // "imprimer", the explain button with that caption (the last wins);
  // otherwise "oui", "non" and "esc" show yes, no and cancel.
  void ChoisirBoutons(const std::string& boutons);
  // Prints the picture as the window shows it: bands 750 pixels high, each
  // 742 pixels below the one before, one a page.
  int Imprimer(QPagedPaintDevice& appareil) const;

  const MiseEnPageMixte& miseEnPage() const { return mise_; }
  ResultatMixte resultat() const { return resultat_; }
  // The geometries remembered for the viewer (0) and the message box (1).
  QRect geometrieDe(int maniere) const { return geometries_[maniere]; }

protected:
  void keyPressEvent(QKeyEvent* evenement) override;
  void resizeEvent(QResizeEvent* evenement) override;
  void showEvent(QShowEvent* evenement) override;

private:
  QPushButton* bouton(const char* nom, ResultatMixte resultat);
  void dessiner();
  void appliquerGeometrie(int maniere);
  void repondre(ResultatMixte r);
  void imprimerAvecDialogue();
  void ouvrirEssai();

  QScrollArea* defilement_;
  QWidget* barre_;
  QWidget* essai_; // the trial field `PanelEssaiReponse`
  QPushButton* essayer_;
  QLabel* reponseEssayee_;
  EditeurModal editeurExpression_;
  std::function<std::string()> dossierImages_;
  Alo* cibleApercu_ = nullptr; // the item of the preview shown
  Alo* apercu_ = nullptr;      // its preview without the trial
  Alo* reponse_ = nullptr;     // the last answer tried
  QPushButton *oui_, *ok_, *expliquer_, *annuler_, *non_;
  QTimer* minuterie_;
  Alo* liste_ = nullptr;
  MiseEnPageMixte mise_;
  QRect geometries_[2];
  int maniere_ = 0;
  bool modal_ = false;
  ResultatMixte resultat_ = ResultatMixte::Aucun;
};

// The reports and previews of sheets shown in the dialog.
class RapportsDansDialogue : public InterfaceRapports {
public:
  explicit RapportsDansDialogue(TFicheDialMixteBMP& fiche) : fiche_(fiche) {}
  void afficherMixte(Alo* texte, const std::string& boutons) override { fiche_.AfficherMixte(texte, boutons); }
  void afficherApercu(Alo* cible, Alo* texte) override { fiche_.AfficherApercu(cible, texte); }
  bool apercuVisible() const override { return fiche_.isVisible(); }
  void cacherApercu() override { fiche_.hide(); }
  void afficherMessage(const std::string& texte) override;

private:
  TFicheDialMixteBMP& fiche_;
};
