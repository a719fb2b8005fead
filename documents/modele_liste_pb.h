// The grid's model: the rows of the problem list (number, title,
// expression) read from `ListeProblemes`, nothing copied.
#pragma once

#include <QAbstractTableModel>

class ListeProblemes;

class ModeleListePb : public QAbstractTableModel {
public:
  explicit ModeleListePb(const ListeProblemes& liste, QObject* parent = nullptr)
      : QAbstractTableModel(parent), liste_(liste) {}

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  // The rows changed: the views read them again.
  void rafraichir();
  // The longest row number, which the number column must show whole.
  const QString& numeroLePlusLong() const { return numeroLePlusLong_; }

private:
  const ListeProblemes& liste_;
  QString numeroLePlusLong_;
};
