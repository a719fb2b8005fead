/*
 * Shows the problem list as a read-only table that selects whole rows and fits its columns to the
 * viewport at each resize. Double clicks are passed on through a callback holding the row, so the
 * grid knows nothing of what opening a row means.
 */
#include "grille_liste_pb.h"

#include <QHeaderView>
#include <QMouseEvent>

#include <algorithm>

#include "modele_liste_pb.h"

namespace {
// room around a number in its cell
constexpr int margeNumeros = 12;
} // namespace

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
  // Commands still have a row to act on when nothing is selected; the result is empty only without
  // a current row.
  if (rangs.empty() && currentIndex().isValid()) rangs.push_back(currentIndex().row());
  std::sort(rangs.begin(), rangs.end());
  return rangs;
}

void GrilleListePb::ajusterColonnes() {
  int w = viewport()->width();
  // the numbers stay whole: their column widens when 5 % is too narrow, and
  // the two others share the rest as 64 to 30.8
  int numeros = w * 5 / 100;
  if (auto* m = dynamic_cast<ModeleListePb*>(model()))
    numeros = std::max(numeros, fontMetrics().horizontalAdvance(m->numeroLePlusLong()) + margeNumeros);
  int reste = std::max(0, w - numeros);
  setColumnWidth(0, numeros);
  // At a width of 1000 with short numbers the columns get 50, 641 and 308 pixels; rounding down
  // keeps their sum within the viewport.
  setColumnWidth(1, reste * 640 / 948);
  setColumnWidth(2, reste * 308 / 948);
}

void GrilleListePb::resizeEvent(QResizeEvent* e) {
  QTableView::resizeEvent(e);
  ajusterColonnes();
}

void GrilleListePb::mouseDoubleClickEvent(QMouseEvent* e) {
  QModelIndex i = indexAt(e->position().toPoint());
  // A click below the last row gives an invalid index and is ignored.
  if (i.isValid() && doubleClic) doubleClic(i.row());
}
