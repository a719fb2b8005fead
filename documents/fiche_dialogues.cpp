/*
 * Lays out and runs a modal message box. `preparer` turns a request into measured lines, positions
 * and visible buttons, and `Image` paints those stored results, so both must use the same fonts.
 * `montrer` calls `preparer`, runs the dialog and converts its exit code back: a button ends it
 * through `terminer` with its result plus one, which keeps these codes apart from 0. One index,
 * shared by the name tables, the captions and `ResultatDialogue`, designates a button.
 */
#include "fiche_dialogues.h"

#include <QFontDatabase>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>

#include "installation.h"
#include "texte_qt.h"
#include "textes.h"
#include "traduction_fenetres.h"

// The drawing surface: the colour, the heading and the message lines.
class TFicheDialogues::Image : public QWidget {
public:
  explicit Image(TFicheDialogues* fiche) : QWidget(fiche), fiche_(fiche) { setObjectName("Image1"); }

protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), fiche_->couleur_);
    p.setPen(Qt::black);
    QFont f = font();
    if (!fiche_->titre_.isEmpty()) {
      QFont grand = f;
      grand.setPointSize(f.pointSize() + 2);
      p.setFont(grand);
      QFontMetrics m(grand);
      int x = (width() - m.horizontalAdvance(fiche_->titre_)) / 2;
      // The y of `drawText` is the baseline, so the ascent is added to put the top of the heading
      // at 10.
      p.drawText(x, 10 + m.ascent(), fiche_->titre_);
      p.setFont(f);
    }
    QFontMetrics m(f);
    for (const LigneDessinee& l : fiche_->lignes_) p.drawText(l.gauche, l.haut + m.ascent(), l.texte);
  }

private:
  TFicheDialogues* fiche_;
};

namespace {

const char* const nomsBoutons[4] = {"btnOk", "btnOUI", "btnNON", "BtnCancel"};
const char* const motsBoutons[4] = {"ok", "oui", "non", "esc"};
constexpr int largeurBouton = 75, hauteurBouton = 25;

QColor couleurDe(uint32_t rgb) { return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

} // namespace

std::vector<QString> couperMessage(const QString& texte, int largeur, const QFontMetrics& mesure) {
  std::vector<QString> lignes;
  for (QString reste : texte.split(QChar('\r'))) {
    while (mesure.horizontalAdvance(reste) > largeur) {
      int coupe = -1;
      for (int i = reste.indexOf(' '); i >= 0; i = reste.indexOf(' ', i + 1)) {
        // The search stops at the first blank that lies too far. With room for 10 equal
        // characters, "abcdef ghi jkl" has blanks at 6 and 10, is cut at 10 and leaves "jkl".
        if (mesure.horizontalAdvance(reste.left(i)) > largeur) break;
        coupe = i;
      }
      if (coupe < 0) coupe = reste.indexOf(' ');
      if (coupe < 0) break;
      lignes.push_back(reste.left(coupe));
      // The blank at the cut is dropped, so the rest gets shorter at each pass and the loop ends.
      reste = reste.mid(coupe + 1);
    }
    lignes.push_back(reste);
  }
  return lignes;
}

TFicheDialogues::TFicheDialogues(QWidget* parent) : QDialog(parent) {
  setObjectName("TFicheDialogues");
  setModal(true);
  image_ = new Image(this);
  edit_ = new QLineEdit(this);
  edit_->setObjectName("Edit1");
  const ResultatDialogue resultats[4] = {ResultatDialogue::OK, ResultatDialogue::Oui, ResultatDialogue::Non,
                                         ResultatDialogue::Annuler};
  for (int i = 0; i < 4; ++i) {
    boutons_[i] = new QPushButton(this);
    boutons_[i]->setObjectName(nomsBoutons[i]);
    ResultatDialogue r = resultats[i];
    connect(boutons_[i], &QPushButton::clicked, this, [this, r] { terminer(r); });
  }
  boutons_[0]->setDefault(true);
}

QPushButton* TFicheDialogues::bouton(ResultatDialogue resultat) const {
  return boutons_[static_cast<int>(resultat)];
}

void TFicheDialogues::appliquerPolices() {
  if (policesFaites_) return;
  policesFaites_ = true;
  setFont(policeTextes());
  QFont fixe = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  fixe.setPointSize(policeTextes().pointSize());
  edit_->setFont(fixe);
}

void TFicheDialogues::preparer(const DemandeDialogue& d) {
  couleur_ = couleurDe(d.couleur);
  appliquerPolices();
  QFontMetrics m(font());
  titre_ = versQString(d.titre);
  const int h = m.boundingRect(u"Ap"_qs).height() * 3 / 2;
  const int largeurTexte = largeurImage - 20;
  int haut = titre_.isEmpty() ? 10 : 10 + 3 * h / 2;

  lignes_.clear();
  int plusLarge = 0;
  for (const QString& l : couperMessage(versQString(d.texte), largeurTexte, m)) {
    lignes_.push_back({l, 10, haut});
    plusLarge = std::max(plusLarge, m.horizontalAdvance(l));
    haut += h;
  }
  haut = std::min(haut + h / 2, hauteurImage - hauteurBouton - 10);

  int largeurEdit = 0;
  edit_->setVisible(d.avecSaisie);
  if (d.avecSaisie) {
    edit_->setText(versQString(d.saisie));
    // Twice the width of the text, kept between 208 and 605: a text 150 wide gives 300, an empty
    // one 208.
    largeurEdit = std::clamp(2 * QFontMetrics(edit_->font()).horizontalAdvance(edit_->text()),
                             largeurImage / 3, largeurImage - 20);
    edit_->setGeometry(10, haut, largeurEdit, edit_->sizeHint().height());
    haut += edit_->height() + h;
  }

  const QString legendes[4] = {versQString(texteBouton("Boutonok")),
                               versQString(d.texteOui.empty() ? texteBouton("Boutonoui") : d.texteOui),
                               versQString(d.texteNon.empty() ? texteBouton("Boutonnon") : d.texteNon),
                               versQString(texteBouton("Boutonannuler"))};
  int total = 0, montres = 0;
  for (int i = 0; i < 4; ++i) {
    bool montre = d.boutons.find(motsBoutons[i]) != std::string::npos;
    boutons_[i]->setVisible(montre);
    boutons_[i]->setText(legendes[i]);
    int w = std::max(largeurBouton, boutons_[i]->sizeHint().width());
    // Hidden buttons are sized too, because the dialog's height is taken from `boutons_[0]` even
    // when OK is not shown.
    boutons_[i]->resize(w, std::max(hauteurBouton, boutons_[i]->sizeHint().height()));
    if (!montre) continue;
    total += w;
    ++montres;
  }

  QFont grand = font();
  grand.setPointSize(grand.pointSize() + 2);
  int largeurTitre = QFontMetrics(grand).horizontalAdvance(titre_);
  int largeur = std::max({plusLarge + 20, total + 10 * montres, largeurTitre, largeurEdit + 20});
  largeur = std::min(largeurImage, largeur) + 43;
  int hauteur = std::min(hauteurImage, boutons_[0]->height() + haut + 10);

  // Equal gaps around the buttons: two of 75 in a width of 300 leave 150 for three gaps of 50, so
  // they start at 50 and 175. The added one also avoids a division by zero when no button is
  // shown.
  int s = (largeur - total) / (montres + 1), x = s;
  for (QPushButton* b : boutons_) {
    // `isHidden` tells what was asked of the button itself; `isVisible` would be false as long as
    // the dialog is not on screen.
    if (b->isHidden()) continue;
    b->move(x, haut);
    x += b->width() + s;
  }
  // Needs the final width, hence its place here: in a width of 300, a line of 120 starts at 170.
  if (reglagesLangue.justificationDroite)
    for (LigneDessinee& l : lignes_) l.gauche = largeur - m.horizontalAdvance(l.texte) - 10;

  setFixedSize(largeur, hauteur);
  image_->setGeometry(0, 0, largeur, hauteur);
  image_->lower();
  setWindowTitle(titre_.isEmpty() ? QString() : titre_);

  if (d.avecSaisie) {
    edit_->setFocus();
    edit_->selectAll();
  } else {
    for (int i = 0; i < 4; ++i)
      if (d.boutonDefaut == motsBoutons[i] && !boutons_[i]->isHidden()) boutons_[i]->setFocus();
  }
  for (int i = 0; i < 4; ++i) boutons_[i]->setDefault(d.boutonDefaut == motsBoutons[i]);
  update();
}

ResultatDialogue TFicheDialogues::montrer(DemandeDialogue& d) {
  preparer(d);
  int r = exec();
  // The typed text is written back however the dialog ended, Cancel included.
  if (d.avecSaisie) d.saisie = depuisQString(edit_->text());
  hide();
  if (r < 1 || r > 4) return ResultatDialogue::Annuler;
  return static_cast<ResultatDialogue>(r - 1);
}

void TFicheDialogues::messageSysteme(const std::string& texte) {
  QString t = versQString(texte);
  t.replace(QChar('\r'), QChar('\n'));
  QMessageBox::information(parentWidget(), QString(), t);
}

void TFicheDialogues::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    // Escape is the Cancel button: nothing when it is not shown
    if (!boutons_[3]->isHidden()) terminer(ResultatDialogue::Annuler);
    // Returning here keeps `QDialog` from handling Escape itself, which would call `reject`.
    return;
  }
  QDialog::keyPressEvent(e);
}

// Ends with the Cancel code instead of the usual 0, so closing the window gives the same result as
// the button. `terminer` goes through `done` and not `reject`, so there is no recursion.
void TFicheDialogues::reject() { terminer(ResultatDialogue::Annuler); }
