#include "grille_liste_pb.h"

#include <QHeaderView>
#include <QMouseEvent>

#include <algorithm>

GrilleListePb::GrilleListePb(QWidget* parent) : QTableView(parent) {
  setObjectName("sgListePb");
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setContextMenuPolicy(Qt::CustomContextMenu);
  setWordWrap(false);
  verticalHeader()->hide();
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

std::vector<int> GrilleListePb::rangsChoisis() const {
  std::vector<int> rangs;
  if (selectionModel() != nullptr)
    for (const QModelIndex& i : selectionModel()->selectedRows()) rangs.push_back(i.row());
  if (rangs.empty() && currentIndex().isValid()) rangs.push_back(currentIndex().row());
  std::sort(rangs.begin(), rangs.end());
  return rangs;
}

void GrilleListePb::ajusterColonnes() {
  int w = viewport()->width();
  setColumnWidth(0, w * 5 / 100);
  setColumnWidth(1, w * 64 / 100);
  setColumnWidth(2, w * 308 / 1000);
}

void GrilleListePb::resizeEvent(QResizeEvent* e) {
  QTableView::resizeEvent(e);
  ajusterColonnes();
}

void GrilleListePb::mouseDoubleClickEvent(QMouseEvent* e) {
  QModelIndex i = indexAt(e->position().toPoint());
  if (i.isValid() && doubleClic) doubleClic(i.row());
}
