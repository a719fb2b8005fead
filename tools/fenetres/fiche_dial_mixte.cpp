/*
 * Shows a mixed text as a painted picture above a bar of buttons, either as a lasting viewer or as
 * a modal box. `AfficherMixte` and `DialogueMixte` set the shared state (mode, geometry, list,
 * buttons); `dessiner` then lays the list out to the viewport's width into `mise_`, which the
 * panel paints and `Imprimer` cuts into pages. Clicks on the bar go to `repondre`, which ends the
 * modal box or, in the viewer, prints or hides. `AfficherApercu` adds the trial of an answer,
 * whose matrix is laid out under the preview.
 */
#include "fiche_dial_mixte.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPagedPaintDevice>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include "atomes.h"
#include "dialogues.h"
#include "erreurs.h"
#include "essai_apercu.h"
#include "etape.h"
#include "expression.h"
#include "imprimeur.h"
#include "rapports.h"
#include "installation.h"
#include "texte_qt.h"
#include "textes.h"
#include "valeurs.h"

namespace {

// The printed bands: as high as the window's picture, each this much below
// the one before, so that a line cut at a band's foot shows whole on the next.
constexpr int hauteurBandeImpression = 750;
constexpr int pasBandeImpression = 742;
constexpr int periodeGeometrie = 2000; // ms
constexpr int screenPixelsParPouce = 96;

// The picture of the layout, painted a band at a time from its pieces, so
// that a report of any length is shown without one huge image.
class PanneauMixte : public QWidget {
public:
  // Keeps a reference, not a copy: `dessiner` assigns each new layout to the same object and then
  // only has to resize and repaint the panel.
  explicit PanneauMixte(const MiseEnPageMixte& mise) : mise_(mise) {
    setObjectName("ImageDialMixte");
    // Qt no longer clears the background with this attribute, so `paintEvent` must fill its whole
    // rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

protected:
  void paintEvent(QPaintEvent* evenement) override {
    QPainter peintre(this);
    QRect r = evenement->rect();
    peintre.fillRect(r, Qt::white);
    // `peindre` draws the band from the painter's origin, as the printing also relies on, so the
    // origin is moved to the band's place in the panel.
    peintre.translate(0, r.top());
    mise_.peindre(peintre, r.top(), r.height());
  }

private:
  const MiseEnPageMixte& mise_;
};

// Only `texte` is lowered, so `mot` must be given in lower case.
bool contient(const std::string& texte, const char* mot) { return minuscules(texte).find(mot) != std::string::npos; }

} // namespace

TFicheDialMixteBMP::TFicheDialMixteBMP(QWidget* parent) : QDialog(parent) {
  setObjectName("TFicheDialMixteBMP");
  auto* disposition = new QVBoxLayout(this);
  disposition->setContentsMargins(0, 0, 0, 0);
  disposition->setSpacing(0);
  defilement_ = new QScrollArea(this);
  defilement_->setObjectName("ScrollBox1");
  defilement_->setBackgroundRole(QPalette::Base);
  defilement_->setWidgetResizable(false);
  auto* panneau = new PanneauMixte(mise_);
  defilement_->setWidget(panneau);
  disposition->addWidget(defilement_, 1);

  essai_ = new QWidget(this);
  essai_->setObjectName("PanelEssaiReponse");
  auto* ligneEssai = new QHBoxLayout(essai_);
  essayer_ = new QPushButton(essai_);
  essayer_->setObjectName("BtnEssayerReponse");
  // Without this, the button would become the dialog's default when focused and take the Enter key
  // from OK.
  essayer_->setAutoDefault(false);
  reponseEssayee_ = new QLabel(essai_);
  reponseEssayee_->setObjectName("LReponseEssayee");
  ligneEssai->addWidget(essayer_);
  ligneEssai->addWidget(reponseEssayee_, 1);
  essai_->hide();
  connect(essayer_, &QPushButton::clicked, this, [this] { ouvrirEssai(); });
  disposition->addWidget(essai_);

  barre_ = new QWidget(this);
  barre_->setObjectName("PanelBoutonDialMixteBMP");
  auto* boutons = new QHBoxLayout(barre_);
  boutons->addStretch(1);
  oui_ = bouton("btnOUI", ResultatMixte::Oui);
  ok_ = bouton("btnOk", ResultatMixte::OK);
  expliquer_ = bouton("BtnExpliquer", ResultatMixte::Reessayer);
  annuler_ = bouton("BtnCancel", ResultatMixte::Annuler);
  non_ = bouton("btnNON", ResultatMixte::Non);
  for (QPushButton* b : {oui_, ok_, expliquer_, annuler_, non_}) boutons->addWidget(b);
  boutons->addStretch(1);
  ok_->setDefault(true);
  disposition->addWidget(barre_);

  QRect ecran = QGuiApplication::primaryScreen() != nullptr ? QGuiApplication::primaryScreen()->availableGeometry()
                                                            : QRect(0, 0, 1024, 768);
  // The viewer starts on the right half of the screen: an available area of 1920 by 1040 gives x
  // 960, width 960, height 1005.
  geometries_[0] = QRect(ecran.width() / 2, 0, ecran.width() / 2, ecran.height() - 35);
  geometries_[1] = QRect(200, 150, 500, 180);
  minuterie_ = new QTimer(this);
  minuterie_->setInterval(periodeGeometrie);
  connect(minuterie_, &QTimer::timeout, this, [this] {
    // The place goes to the slot of the manner now shown, so the viewer and the message box each
    // keep their own; a hidden window is not sampled.
    if (isVisible()) geometries_[maniere_] = geometry();
  });
  minuterie_->start();
}

QPushButton* TFicheDialMixteBMP::bouton(const char* nom, ResultatMixte resultat) {
  auto* b = new QPushButton(barre_);
  b->setObjectName(nom);
  b->setAutoDefault(false);
  b->hide();
  connect(b, &QPushButton::clicked, this, [this, resultat] { repondre(resultat); });
  return b;
}

void TFicheDialMixteBMP::ChoisirBoutons(const std::string& boutons) {
  annuler_->setText(versQString(texteDe("annuler")));
  ok_->setText(versQString(texteDe("ok")));
  oui_->setText(versQString(texteDe("oui")));
  non_->setText(versQString(texteDe("non")));
  // The same five buttons serve every call, so those of the previous kind must go first.
  for (QPushButton* b : {oui_, ok_, expliquer_, annuler_, non_}) b->hide();
  if (contient(boutons, "ok")) {
    ok_->show();
    std::string legende;
    if (contient(boutons, "expli")) legende = texteDe("expliquer");
    if (contient(boutons, "solution")) legende = texteDe("solution");
    if (contient(boutons, "imprimer")) legende = texteDe("imprimer");
    if (!legende.empty()) {
      expliquer_->setText(versQString(legende));
      expliquer_->show();
    }
    return;
  }
  if (contient(boutons, "oui")) oui_->show();
  if (contient(boutons, "non")) non_->show();
  if (contient(boutons, "esc")) annuler_->show();
}

void TFicheDialMixteBMP::AfficherApercu(Alo* cible, Alo* apercu) {
  bool essai = ReponseAttendueDe(cible) != nullptr;
  AfficherMixte(apercu, "ok-imprimer");
  // Set only after `AfficherMixte`, which clears the target and hides the trial field for ordinary
  // texts.
  cibleApercu_ = essai ? cible : nullptr;
  apercu_ = apercu;
  reponse_ = nullptr;
  essayer_->setText(versQString(texteDe("EssayerReponse") + "..."));
  reponseEssayee_->clear();
  essai_->setVisible(essai);
}

bool TFicheDialMixteBMP::EssayerReponse(Alo* reponse) {
  if (cibleApercu_ == nullptr || !estExpression(reponse)) return false;
  Alo* matrice = TexteEssaiReponse(cibleApercu_, reponse);
  if (matrice == nullptr) return false;
  reponse_ = reponse;
  reponseEssayee_->setText(versQString(ExpToStr(reponse)));
  TexteEnConstruction t;
  // Built again from the bare preview rather than from `liste_`, so a new trial replaces the
  // matrix of the one before instead of piling up under it.
  t.ajouter(apercu_);
  t.ajouter(matrice);
  liste_ = t.texte();
  dessiner();
  // the matrix is under the preview: show it
  defilement_->verticalScrollBar()->setValue(defilement_->verticalScrollBar()->maximum());
  return true;
}

void TFicheDialMixteBMP::ouvrirEssai() {
  if (cibleApercu_ == nullptr || !editeurExpression_) return;
  ArgumentsEtape a;
  // The editor starts from the last answer tried, null for the first trial of a preview.
  a.expression = reponse_;
  Alo* r = editeurExpression_(CreerEtape(a));
  if (r != nullptr) EssayerReponse(r);
}

void TFicheDialMixteBMP::AfficherMixte(Alo* liste, const std::string& boutons) {
  essai_->hide();
  cibleApercu_ = nullptr;
  modal_ = false;
  maniere_ = 0;
  liste_ = liste;
  ChoisirBoutons(boutons);
  // Changing the flags hides a window that was visible, hence the `show` at the end.
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  appliquerGeometrie(0);
  // Must follow `ChoisirBoutons`, which sets the OK button's caption back to "ok".
  ok_->setText(versQString(texteDe("fermer")));
  dessiner();
  defilement_->horizontalScrollBar()->setValue(0);
  defilement_->verticalScrollBar()->setValue(0);
  if (!isVisible()) show();
}

ResultatMixte TFicheDialMixteBMP::DialogueMixte(Alo* liste, const std::string& boutons) {
  // The same window may be open as the viewer; it has to be hidden before it can come back as a
  // modal box.
  hide();
  essai_->hide();
  cibleApercu_ = nullptr;
  modal_ = true;
  maniere_ = 1;
  liste_ = liste;
  // Cleared so that a box closed without a button gives `Aucun`, not the answer to an earlier
  // question.
  resultat_ = ResultatMixte::Aucun;
  ChoisirBoutons(boutons);
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
  appliquerGeometrie(1);
  dessiner();
  defilement_->verticalScrollBar()->setValue(0);
  exec();
  modal_ = false;
  return resultat_;
}

void TFicheDialMixteBMP::appliquerGeometrie(int maniere) { setGeometry(geometries_[maniere]); }

void TFicheDialMixteBMP::dessiner() {
  int largeur = std::max(1, defilement_->viewport()->width());
  try {
    mise_ = DessinerTexteMixte(liste_, largeur,
                               dossierImages_ ? dossierImages_() : cheminsInstallation.dossierExercices);
  } catch (const erreur_gene& e) {
    // When the layout fails, the picture is emptied, so the former text does not stay under the
    // new buttons.
    mise_ = MiseEnPageMixte();
    messageAttention(e.message());
  }
  defilement_->widget()->setFixedSize(std::max(1, mise_.largeur()), std::max(1, mise_.hauteur()));
  defilement_->widget()->update();
}

void TFicheDialMixteBMP::resizeEvent(QResizeEvent* evenement) {
  QDialog::resizeEvent(evenement);
  // Lines are laid out to the window's width, so a resize needs a new layout and not just a
  // repaint; before a first text there is nothing to lay out.
  if (liste_ != nullptr || mise_.nombreLignes() > 0) dessiner();
}

// The scroll box has its final width only once the window is laid out.
void TFicheDialMixteBMP::showEvent(QShowEvent* evenement) {
  QDialog::showEvent(evenement);
  layout()->activate();
  dessiner();
}

void TFicheDialMixteBMP::repondre(ResultatMixte r) {
  // `expliquer_` serves for explain, solution and print alike, and only its caption tells them
  // apart. Printing leaves the window open and `resultat_` as it was.
  bool impression = expliquer_->isVisible() && expliquer_->text() == versQString(texteDe("imprimer"));
  if (r == ResultatMixte::Reessayer && impression) {
    imprimerAvecDialogue();
    return;
  }
  resultat_ = r;
  if (modal_) {
    done(static_cast<int>(r));
    return;
  }
  if (r == ResultatMixte::OK && impression) hide();
}

void TFicheDialMixteBMP::keyPressEvent(QKeyEvent* evenement) {
  QString t = evenement->text().toLower();
  if (!t.isEmpty() && t[0].isLetter()) {
    // Both sides are lowered, so `O` and `o` answer alike; the letters follow the language in use,
    // and an empty text turns its shortcut off.
    QString oui = versQString(texteDe("debutOui")).toLower(), non = versQString(texteDe("debutNon")).toLower();
    if (!oui.isEmpty() && t[0] == oui[0]) return repondre(ResultatMixte::Oui);
    if (!non.isEmpty() && t[0] == non[0]) return repondre(ResultatMixte::Non);
  }
  if (evenement->key() == Qt::Key_Escape) {
    // the explain button is the cancel key, except the viewer's print button:
    // Esc closes the viewer rather than starting a print
    bool impression = expliquer_->isVisible() && expliquer_->text() == versQString(texteDe("imprimer"));
    if (expliquer_->isVisible() && !impression) return repondre(ResultatMixte::Reessayer);
    // Handled here rather than by `QDialog`, whose own Escape would close the box without setting
    // `resultat_`.
    resultat_ = ResultatMixte::Annuler;
    if (modal_) return done(static_cast<int>(ResultatMixte::Annuler));
    return hide();
  }
  QDialog::keyPressEvent(evenement);
}

// Gives the number of pages, 0 when the device cannot be painted on. An empty layout still takes
// one page.
int TFicheDialMixteBMP::Imprimer(QPagedPaintDevice& appareil) const {
  QPainter peintre(&appareil);
  if (!peintre.isActive()) return 0;
  // Keeps the size seen on a 96-pixel-per-inch screen: at 600 dots per inch the scale is 6.25.
  double echelle = static_cast<double>(appareil.logicalDpiX()) / screenPixelsParPouce;
  int pages = 0;
  for (int haut = 0;; haut += pasBandeImpression) {
    if (pages > 0) appareil.newPage();
    int hauteur = std::min(hauteurBandeImpression, mise_.hauteur() - haut);
    // Saved and restored around each band, or the scale would multiply from page to page.
    peintre.save();
    peintre.scale(echelle, echelle);
    peintre.setClipRect(0, 0, mise_.largeur(), hauteur);
    mise_.peindre(peintre, haut, hauteur);
    peintre.restore();
    ++pages;
    // A picture 1000 high takes two pages, 0 to 750 and 742 to 1000 (258 high); one of exactly 750
    // stops after the first.
    if (haut + hauteurBandeImpression >= mise_.hauteur()) break;
  }
  return pages;
}

void TFicheDialMixteBMP::imprimerAvecDialogue() {
  QPrinter imprimante;
  QPrintDialog dialogue(&imprimante, this);
  if (dialogue.exec() == QDialog::Accepted) Imprimer(imprimante);
}

// The text is wrapped as an expression because the dialog lays out lists; the call returns once
// the box is closed, and its result is not needed with OK alone.
void RapportsDansDialogue::afficherMessage(const std::string& texte) {
  fiche_.DialogueMixte(chaine(texte), "ok");
}
