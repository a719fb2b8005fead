/*
 * Draws an expression once into an image when it is set, using a temporary editing session and 2D
 * editor; painting then just copies that image. The size hint is derived from the same image, so a
 * new expression also asks the layout to measure again.
 */
#include "volet_expression.h"

#include <QMouseEvent>
#include <QPainter>

#include "edit2d.h"
#include "expression.h"
#include "session_edition.h"
#include "symboles_predefinis.h"

VoletExpression::VoletExpression(const char* nom, QWidget* parent) : QFrame(parent) {
  setObjectName(nom);
  setFrameShape(QFrame::StyledPanel);
  setMinimumHeight(36);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::white);
  setPalette(p);
}

void VoletExpression::montrer(Alo* expression) {
  if (expression == expInterrogation()) expression = nullptr;
  // Skips the drawing for an unchanged expression, but tries again if the last attempt left no
  // image.
  if (expression == expression_ && (expression == nullptr || !image_.isNull())) return;
  expression_ = expression;
  image_ = QImage();
  if (expression != nullptr) {
    // a tree-marked expression is drawn as the tree it is
    Representation r = expression->Dev() ? Representation::toutArbre : Representation::usuelle;
    SessionEdition session(expression, sym::rien, r, true);
    session.fixerPositions(sym::rien, sym::rien); // a pane shows no cursor
    TEdit2D editeur(session, tailleVoletExpression);
    editeur.Montrer();
    image_ = editeur.Image();
  }
  updateGeometry();
  update();
}

QSize VoletExpression::sizeHint() const {
  // Image height is in device pixels: 120 at ratio 2 gives 60, plus 6 of margin makes 66, within
  // the limits 36 to 240.
  int h = image_.isNull() ? 36 : image_.height() / std::max<qreal>(1, image_.devicePixelRatio()) + 6;
  return {200, std::clamp(h, 36, 240)};
}

void VoletExpression::paintEvent(QPaintEvent* e) {
  QFrame::paintEvent(e);
  if (image_.isNull()) return;
  QPainter p(this);
  p.setClipRect(contentsRect());
  p.drawImage(contentsRect().topLeft() + QPoint(2, 2), image_);
}

void VoletExpression::mouseDoubleClickEvent(QMouseEvent* e) {
  // The callback may be unset, and calling an empty std::function throws.
  if (e->button() == Qt::LeftButton && doubleClic) doubleClic();
}
