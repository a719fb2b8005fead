/*
 * Shows the allocated byte count and its change in a small tool window, keeping the last count in
 * precedent_ between calls.
 */
#include "fiche_memoire.h"

#include <QFontDatabase>
#include <QLabel>
#include <QVBoxLayout>

#include "chemins.h"
#include "memoire.h"
#include "texte_qt.h"

TFicheMemoire::TFicheMemoire(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint) {
  setObjectName("TFicheMemoire");
  setWindowTitle(versQString("Mémoire"));
  setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  auto* l = new QVBoxLayout(this);
  memoire_ = new QLabel(this);
  memoire_->setObjectName("Label1");
  difference_ = new QLabel(this);
  difference_->setObjectName("Label2");
  l->addWidget(memoire_);
  l->addWidget(difference_);
  // A first count is taken here so that the first display has something to compare with.
  precedent_ = octetsAlloues();
}

void TFicheMemoire::montrerMemoire() {
  int64_t maintenant = octetsAlloues();
  memoire_->setText(versQString("Mémoire : " + entierGroupe(maintenant)));
  difference_->setText(versQString("Différence : " + entierGroupe(maintenant - precedent_)));
  // With counts of 1000, 1500 and 1400, successive calls show differences of 500 and then -100.
  precedent_ = maintenant;
  show();
  raise();
}
