/*
 * Presents the rows of `ListeProblemes` to Qt views as a read-only table of three columns. Cells
 * are read from the list on demand, so after any change to it `rafraichir` must be called to make
 * the views read again.
 */
#include "modele_liste_pb.h"

#include <QApplication>
#include <QPalette>

#include "liste_problemes.h"
#include "texte_qt.h"
#include "textes.h"

int ModeleListePb::rowCount(const QModelIndex& parent) const {
  // A valid parent is a cell, and cells of a flat table have no children.
  return parent.isValid() ? 0 : liste_.nombreLignes();
}

int ModeleListePb::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 3; }

QVariant ModeleListePb::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= liste_.nombreLignes()) return {};
  const LigneGrille& l = liste_.lignes()[index.row()];
  if (role == Qt::DisplayRole) {
    switch (index.column()) {
    case 0: return versQString(l.numero);
    case 1: return versQString(l.titre);
    default: return versQString(l.expression);
    }
  }
  // the number column is fixed, as a header
  if (role == Qt::BackgroundRole && index.column() == 0) return QApplication::palette().button();
  if (role == Qt::TextAlignmentRole && index.column() == 0) return int(Qt::AlignCenter);
  return {};
}

QVariant ModeleListePb::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
  if (section == 1) return versQString(texteDe("K_TitreExercice"));
  if (section == 2) return versQString(texteDe("Expression"));
  return QString();
}

// The longest number is found before the reset ends, so views reacting to it already read the new
// one. The first of equal lengths wins: 9, 10, 11 gives 10.
void ModeleListePb::rafraichir() {
  beginResetModel();
  size_t plusLong = 0;
  const std::string* numero = nullptr;
  for (const LigneGrille& l : liste_.lignes())
    if (l.numero.size() > plusLong) {
      plusLong = l.numero.size();
      numero = &l.numero;
    }
  numeroLePlusLong_ = numero == nullptr ? QString() : versQString(*numero);
  endResetModel();
}
