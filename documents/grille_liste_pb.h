// The grid `sgListePb`: a table view over the rows, whole rows selected,
// its columns at 5 %, 64 % and 30.8 % of its width whatever its size (the
// number column wider when its numbers need it).
#pragma once

#include <QTableView>
#include <functional>
#include <vector>

class GrilleListePb : public QTableView {
public:
  explicit GrilleListePb(QWidget* parent = nullptr);
  // The selected rows, sorted (the current row when none is selected).
  std::vector<int> rangsChoisis() const;
  std::function<void(int rang)> doubleClic;
  // The column widths for the present width and rows.
  void ajusterColonnes();

protected:
  void resizeEvent(QResizeEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
};
