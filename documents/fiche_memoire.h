// The memory window `TFicheMemoire`: a small tool window that stays on
// top, with the allocated bytes and their change since it last showed.
#pragma once

#include <QWidget>
#include <cstdint>

class QLabel;

class TFicheMemoire : public QWidget {
public:
  explicit TFicheMemoire(QWidget* parent = nullptr);
  // "Mémoire : " + the bytes allocated now, "Différence : " + the change
  // since the previous call; shows the window.
  void montrerMemoire();

private:
  QLabel *memoire_, *difference_;
  int64_t precedent_;
};
