// The print window: a document cut into pages of 700 x 750 pixels
// (`DocumentImprime`), its preview with the page buttons and page field,
// printing through the system's print dialog and saving the pages as JPEG
// pictures. Hidden while printing; shown for the preview.
#pragma once

#include <QWidget>
#include <memory>
#include <string>

#include "impression.h"

class QLabel;
class QLineEdit;
class QPrinter;
class QPushButton;
class QToolButton;

class TFicheImpression : public QWidget {
public:
  explicit TFicheImpression(QWidget* parent = nullptr);
  ~TFicheImpression() override;

  // The document printed from now on (the window keeps it).
  void FixerDocument(std::unique_ptr<DocumentImprime> document);
  const DocumentImprime* document() const { return document_.get(); }

  // The preview: the command bar 40 high, the page label, page 1 shown.
  void ApercuAvantImpression();
  // Leaves the preview: the bar back to height 0, the window hidden.
  void FermerApercuAvantImpression();
  // Shows page n (from 1) in the preview; out of range pages are ignored.
  void AllerALaPage(int n);
  int pageCourante() const { return page_; }
  int nombreDePages() const;

  // The print command: the system's print dialog, pages 1 to the count
  // offered; nothing is printed when it is cancelled.
  void Imprimer();
  // Prints pages `de` to `a` (every page when both are 0) on the printer,
  // one sheet of paper each; gives the number printed.
  int ImprimerPages(QPrinter& imprimante, int de = 0, int a = 0) const;
  // Asks for a file name and saves every page as a JPEG picture named by
  // the JPEG name rule (page n > 1 gets "-n" before the ending).
  void EnregistrerEnJpeg();
  // Saves pages `de` to `a` (every page when both are 0) as JPEG pictures:
  // the first under `nom` adjusted by the JPEG name rule, each next one with
  // "-n" before the ending. Gives the number written; a page that cannot be
  // written shows "fichier_pas_ouvert" with its path and stops.
  int EnregistrerPagesJpeg(const std::string& nom, int de = 0, int a = 0) const;

protected:
  void closeEvent(QCloseEvent* evenement) override;

private:
  void remplirEtiquette();

  std::unique_ptr<DocumentImprime> document_;
  QWidget* barre_;
  QWidget* panneau_;
  QPushButton *imprimer_, *fermer_;
  QToolButton *precedente_, *suivante_;
  QLabel *motPage_, *etiquette_; // "Page : ", then " / " + the count
  QLineEdit* numero_;
  int page_ = 1;
};
