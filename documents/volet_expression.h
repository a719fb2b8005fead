// An expression pane (a "volet") of the problem editor: the expression drawn by the 2D
// editor display at the pane's font size, with no cursor; a double-click
// asks for the expression window. An empty pane shows nothing.
#pragma once

#include <QFrame>
#include <QImage>
#include <functional>

#include "alo.h"

// The box font size of the panes.
constexpr int tailleVoletExpression = 12;

class VoletExpression : public QFrame {
public:
  explicit VoletExpression(const char* nom, QWidget* parent = nullptr);

  // Draws the expression (null or the placeholder: empty).
  void montrer(Alo* expression);
  Alo* expression() const { return expression_; }
  const QImage& image() const { return image_; }
  std::function<void()> doubleClic;

  QSize sizeHint() const override;

protected:
  void paintEvent(QPaintEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
  Alo* expression_ = nullptr;
  QImage image_;
};
