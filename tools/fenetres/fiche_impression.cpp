/*
 * Shows one document page by page in a preview window and sends its pages to a printer or to JPEG
 * files. The current page number is the shared state: the arrows and the number field change it
 * through AllerALaPage, and the panel reads it back from the window when Qt repaints. Screen,
 * paper and pictures all go through the document's own page painting, so they agree on where pages
 * are cut. FixerDocument has to come first: without a document the page count is 0 and the print
 * and save commands return at once.
 */
#include "fiche_impression.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "dialogues.h"
#include "erreurs.h"
#include "images_jpeg.h"
#include "installation.h"
#include "texte_qt.h"
#include "textes.h"

namespace {

constexpr int largeurFenetre = 708, hauteurFenetre = 780;
constexpr int hauteurBarreApercu = 40;
constexpr int screenPixelsParPouce = 96;

// The page shown: the document's page painted from its box trees.
class PanneauPage : public QWidget {
public:
  explicit PanneauPage(TFicheImpression& fiche) : fiche_(fiche) { setObjectName("PanelImpression"); }

protected:
  void paintEvent(QPaintEvent*) override {
    QPainter peintre(this);
    peintre.fillRect(rect(), Qt::white);
    // With no document set, the panel stays plain white.
    if (fiche_.document() != nullptr) fiche_.document()->peindrePage(peintre, fiche_.pageCourante());
  }

private:
  // The panel keeps no page or document of its own but asks the window at each paint, so a change
  // there only needs an update() here. The reference stays valid because the layout makes the
  // panel a child of that window.
  TFicheImpression& fiche_;
};

} // namespace

TFicheImpression::TFicheImpression(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("TFicheImpression");
  resize(largeurFenetre, hauteurFenetre);
  auto* disposition = new QVBoxLayout(this);
  disposition->setContentsMargins(0, 0, 0, 0);
  disposition->setSpacing(0);
  barre_ = new QWidget(this);
  barre_->setObjectName("PanelCommandeApercu");
  auto* commandes = new QHBoxLayout(barre_);
  commandes->setContentsMargins(6, 4, 6, 4);
  imprimer_ = new QPushButton(barre_);
  imprimer_->setObjectName("BoutonImprimerAprecuAvantImpression");
  precedente_ = new QToolButton(barre_);
  precedente_->setObjectName("SpeedButton1");
  precedente_->setArrowType(Qt::LeftArrow);
  suivante_ = new QToolButton(barre_);
  suivante_->setObjectName("SpeedButton2");
  suivante_->setArrowType(Qt::RightArrow);
  etiquette_ = new QLabel(barre_);
  etiquette_->setObjectName("ImageTextesImpressions");
  numero_ = new QLineEdit(barre_);
  numero_->setObjectName("EditlNumeroDePage");
  // The validator alone does not keep the page in range: its upper bound is fixed, whatever the
  // document's page count, and half-typed text passes through. AllerALaPage does the real check.
  numero_->setValidator(new QIntValidator(1, 99999, numero_));
  numero_->setMaximumWidth(60);
  fermer_ = new QPushButton(barre_);
  fermer_->setObjectName("BoutonFermerApercuAvantImpression");
  motPage_ = new QLabel(barre_);
  for (QWidget* w : std::initializer_list<QWidget*>{imprimer_, precedente_, motPage_, numero_, etiquette_, suivante_})
    commandes->addWidget(w);
  commandes->addStretch(1);
  commandes->addWidget(fermer_);
  // The bar starts collapsed; only ApercuAvantImpression gives it a height.
  barre_->setFixedHeight(0);
  disposition->addWidget(barre_);
  panneau_ = new PanneauPage(*this);
  disposition->addWidget(panneau_, 1);

  // The preview is closed before the print dialog opens, so the window is hidden while printing.
  connect(imprimer_, &QPushButton::clicked, this, [this] {
    FermerApercuAvantImpression();
    Imprimer();
  });
  connect(fermer_, &QPushButton::clicked, this, [this] { FermerApercuAvantImpression(); });
  connect(precedente_, &QToolButton::clicked, this, [this] {
    if (page_ > 1) AllerALaPage(page_ - 1);
  });
  connect(suivante_, &QToolButton::clicked, this, [this] {
    if (page_ < nombreDePages()) AllerALaPage(page_ + 1);
  });
  // textEdited fires for the user's typing but not for setText, so AllerALaPage can rewrite the
  // field without coming back here. Empty text fails toInt and leaves the page as it is.
  connect(numero_, &QLineEdit::textEdited, this, [this](const QString& t) {
    bool lu = false;
    int n = t.toInt(&lu);
    if (lu && n != page_) AllerALaPage(n);
  });
}

TFicheImpression::~TFicheImpression() = default;

// Takes ownership and frees the previous document. Page 1 is restored because the old number may
// exceed the new count; the bar's labels are refreshed only by the next ApercuAvantImpression.
void TFicheImpression::FixerDocument(std::unique_ptr<DocumentImprime> document) {
  document_ = std::move(document);
  page_ = 1;
  panneau_->update();
}

int TFicheImpression::nombreDePages() const { return document_ ? document_->pages().nombre() : 0; }

// Run at each opening of the preview, so the labels follow the current texts and the current
// document's page count.
void TFicheImpression::remplirEtiquette() {
  imprimer_->setText(versQString(texteDe("imprimer")));
  fermer_->setText(versQString(texteDe("fermer")));
  motPage_->setText(versQString(texteDe("Page") + " : "));
  etiquette_->setText(versQString(" / " + std::to_string(nombreDePages())));
  numero_->setText(QString::number(page_));
  numero_->setToolTip(versQString(texteDe("Page")));
}

void TFicheImpression::ApercuAvantImpression() {
  barre_->setFixedHeight(hauteurBarreApercu);
  page_ = 1;
  remplirEtiquette();
  setWindowTitle(versQString(texteDe("Page") + " : 1 / " + std::to_string(nombreDePages())));
  show();
  panneau_->update();
}

void TFicheImpression::FermerApercuAvantImpression() {
  barre_->setFixedHeight(0);
  hide();
}

// Closing by the window frame bypasses FermerApercuAvantImpression, so the bar is collapsed here
// as well.
void TFicheImpression::closeEvent(QCloseEvent* evenement) {
  barre_->setFixedHeight(0);
  QWidget::closeEvent(evenement);
}

void TFicheImpression::AllerALaPage(int n) {
  if (n < 1 || n > nombreDePages()) return;
  page_ = n;
  // The text is compared first because setText moves the cursor to the end, which would disturb
  // someone typing that same number.
  if (numero_->text() != QString::number(n)) numero_->setText(QString::number(n));
  setWindowTitle(versQString(texteDe("Page") + " : " + std::to_string(n) + " / " + std::to_string(nombreDePages())));
  panneau_->update();
}

int TFicheImpression::ImprimerPages(QPrinter& imprimante, int de, int a) const {
  if (!document_) return 0;
  QPainter peintre(&imprimante);
  // The painter is inactive when it could not start on the printer; 0 then reports that nothing
  // was printed.
  if (!peintre.isActive()) return 0;
  // the page at the size the screen shows it
  double echelle = static_cast<double>(imprimante.resolution()) / screenPixelsParPouce;
  int imprimees = 0;
  for (int n = 1; n <= nombreDePages(); ++n) {
    // A `de` of 0 switches the range test off, whatever `a` holds.
    if (de != 0 && (n < de || n > a)) continue;
    // The painter already starts on a first sheet, so a new one is asked for only from the second
    // printed page. Counting printed pages rather than testing n avoids a blank sheet when the
    // range starts after page 1.
    if (imprimees > 0) imprimante.newPage();
    peintre.save();
    // On a 1200 dpi printer the scale is 1200 / 96 = 12.5, so the 700 units of a page's width
    // cover 8750 dots. The save and restore around it keep the scale from multiplying page after
    // page.
    peintre.scale(echelle, echelle);
    document_->peindrePage(peintre, n);
    peintre.restore();
    ++imprimees;
  }
  return imprimees;
}

void TFicheImpression::Imprimer() {
  if (!document_) return;
  QPrinter imprimante;
  imprimante.setFromTo(1, nombreDePages());
  QPrintDialog dialogue(&imprimante, this);
  dialogue.setMinMax(1, nombreDePages());
  dialogue.setOption(QAbstractPrintDialog::PrintPageRange);
  dialogue.setOption(QAbstractPrintDialog::PrintToFile);
  if (dialogue.exec() != QDialog::Accepted) return;
  bool plage = imprimante.printRange() == QPrinter::PageRange;
  // Anything but an explicit page range becomes 0 and 0, which both output methods take as every
  // page.
  int de = plage ? imprimante.fromPage() : 0, a = plage ? imprimante.toPage() : 0;
  // printed to a file named as a picture: the pages as JPEG pictures
  std::string fichier = depuisQString(imprimante.outputFileName());
  // nomJpeg returns a name unchanged only when it already has a JPEG ending, so the equality
  // serves as the test for one.
  if (!fichier.empty() && nomJpeg(fichier) == fichier) {
    EnregistrerPagesJpeg(fichier, de, a);
    return;
  }
  ImprimerPages(imprimante, de, a);
}

void TFicheImpression::EnregistrerEnJpeg() {
  if (!document_) return;
  QString choisi = QFileDialog::getSaveFileName(this, QString(), QStringLiteral("*.jpg"),
                                                QStringLiteral("Jpeg (*.jpg *.jpeg)"));
  if (!choisi.isEmpty()) EnregistrerPagesJpeg(depuisQString(choisi));
}

int TFicheImpression::EnregistrerPagesJpeg(const std::string& choisi, int de, int a) const {
  if (!document_) return 0;
  std::string nom = nomJpeg(choisi);
  // nomJpeg guarantees an ending, so a dot is always found and both substr calls below are valid.
  size_t point = nom.rfind('.');
  int ecrites = 0;
  for (int n = 1; n <= nombreDePages(); ++n) {
    if (de != 0 && (n < de || n > a)) continue;
    // The plain name goes to the first page written, not to page 1: "a.jpg" with pages 2 to 4
    // gives a.jpg, a-3.jpg and a-4.jpg.
    std::string chemin = ecrites == 0 ? nom : nom.substr(0, point) + "-" + std::to_string(n) + nom.substr(point);
    if (!ecrireJpeg(document_->imagePage(n), chemin)) {
      messageAttention(texteDe("fichier_pas_ouvert") + " : " + chemin);
      return ecrites;
    }
    ++ecrites;
  }
  return ecrites;
}
