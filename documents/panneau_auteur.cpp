/*
 * Builds a form of four labelled fields and carries their values to and from a PanneauAuteur. Each
 * field's signal leads to signaler, which reads the whole form through valeurs and hands it to the
 * change callback. The list and the spin box also emit when the program sets them, so remplirModes
 * and afficher raise enAffichage_ while they work. The list must be filled before afficher can
 * select a mode in it.
 */
#include "panneau_auteur.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include "texte_qt.h"
#include "textes.h"

namespace {
// labels end 15 pixels from the left border plus the widest label, fields
// start 8 pixels after them and the edits stop 15 pixels from the right
constexpr int marge = 15, ecart = 8;

QLabel* etiquette(const char* nom, QWidget* parent) {
  auto* l = new QLabel(parent);
  l->setObjectName(nom);
  l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return l;
}
} // namespace

PanneauAuteurFiche::PanneauAuteurFiche(QWidget* parent) : QWidget(parent) {
  setObjectName("PanelAuteur");
  auto* g = new QGridLayout(this);
  g->setContentsMargins(marge, ecart, marge, ecart);
  g->setHorizontalSpacing(ecart);
  auteur_ = new QLineEdit(this);
  auteur_->setObjectName("EAuteur");
  email_ = new QLineEdit(this);
  email_->setObjectName("EEmail");
  mode_ = new QComboBox(this);
  mode_->setObjectName("cbModeExecution");
  duree_ = new QSpinBox(this);
  duree_->setObjectName("seDureeTest");
  duree_->setRange(0, dureeMaximum);
  g->addWidget(etiquette("LAuteur", this), 0, 0);
  g->addWidget(auteur_, 0, 1);
  g->addWidget(etiquette("LAdresseMail", this), 1, 0);
  g->addWidget(email_, 1, 1);
  g->addWidget(etiquette("LModeExecution", this), 2, 0);
  g->addWidget(mode_, 2, 1, Qt::AlignLeft);
  g->addWidget(etiquette("LDureeTest", this), 3, 0);
  g->addWidget(duree_, 3, 1, Qt::AlignLeft);
  g->setColumnStretch(1, 1);
  // textEdited fires for typing only, not for setText, unlike the signals of the two fields below.
  connect(auteur_, &QLineEdit::textEdited, this, [this] { signaler(); });
  connect(email_, &QLineEdit::textEdited, this, [this] { signaler(); });
  connect(mode_, &QComboBox::currentIndexChanged, this, [this] { signaler(); });
  connect(duree_, &QSpinBox::valueChanged, this, [this] { signaler(); });
}

void PanneauAuteurFiche::remplirModes() {
  enAffichage_ = true;
  mode_->clear();
  // The position is the stored mode: 0 is the empty entry, 1 test, 2 Entrainement.
  mode_->addItems({QString(), versQString(texteDe("test")), versQString(texteDe("Entrainement"))});
  mode_->setMinimumContentsLength(12);
  enAffichage_ = false;
}

void PanneauAuteurFiche::afficher(const PanneauAuteur& v) {
  enAffichage_ = true;
  // An unchanged text is not set again, because setText would move the cursor to the end while the
  // user types.
  if (auteur_->text() != versQString(v.auteur)) auteur_->setText(versQString(v.auteur));
  if (email_->text() != versQString(v.email)) email_->setText(versQString(v.email));
  mode_->setCurrentIndex(v.mode);
  // The minimum goes first: going from minimum 10 to minimum 0 with value 5, the reverse order
  // would clamp the value to 10.
  duree_->setMinimum(v.dureeMinimum);
  duree_->setValue(v.dureeMinutes);
  enAffichage_ = false;
}

PanneauAuteur PanneauAuteurFiche::valeurs() const {
  PanneauAuteur v;
  v.auteur = depuisQString(auteur_->text());
  v.email = depuisQString(email_->text());
  // currentIndex is -1 when nothing is selected, which is reported as mode 0.
  v.mode = std::max(0, mode_->currentIndex());
  v.dureeMinutes = duree_->value();
  v.dureeMinimum = duree_->minimum();
  return v;
}

void PanneauAuteurFiche::signaler() {
  if (!enAffichage_ && change) change(valeurs());
}
