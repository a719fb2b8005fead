/*
 * Builds a small dialog with one message and an OK button that accepts it; the constructor leaves
 * the texts empty and preparer fills them in.
 */
#include "fiche_parametres.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "texte_qt.h"
#include "textes.h"
#include "traduction_fenetres.h"

TFicheParametresVELTRUM::TFicheParametresVELTRUM(QWidget* parent) : QDialog(parent) {
  setObjectName("TFicheParametresVELTRUM");
  auto* l = new QVBoxLayout(this);
  auto* info = new QLabel(this);
  info->setObjectName("LAucunParametre");
  info->setWordWrap(true);
  auto* ok = new QPushButton(this);
  ok->setObjectName("btnOk");
  l->addWidget(info);
  l->addWidget(ok, 0, Qt::AlignRight);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void TFicheParametresVELTRUM::preparer() {
  traduireFenetre(this);
  setWindowTitle(versQString(texteDe("ParametresVELTRUM")));
  // The height is asked for last, because it depends on the captions set above.
  resize(420, sizeHint().height());
}
