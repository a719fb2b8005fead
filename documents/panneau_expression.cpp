/*
 * Paints a 2D editor's content and turns Qt mouse, resize and drop events into calls of the
 * callbacks that are set. Positions are passed on in the panel's logical pixels, whose origin is
 * also that of the painted picture. The editor is only borrowed: each repaint reads it, so it must
 * stay alive until afficher replaces it.
 */
#include "panneau_expression.h"

#include <QDragEnterEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

#include "boites.h"
#include "edit2d.h"
#include "marques_arbre.h"
#include "toile_qt.h"
#include "toile_vue.h"

PanneauExpression::PanneauExpression(QWidget* parent) : QWidget(parent) {
  setObjectName("PanelExpressionPrincipale");
  setMouseTracking(true); // hovering offers the tree-edit marks
  setAcceptDrops(true);
  setFocusPolicy(Qt::NoFocus); // the window takes every key
  // Qt no longer erases the background, so paintEvent has to fill the whole rectangle itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void PanneauExpression::afficher(TEdit2D* editeur) {
  editeur_ = editeur;
  update();
}

void PanneauExpression::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  if (editeur_ == nullptr) return;
  TBoite* racine = editeur_->RacineExpression();
  TBoite* calques = racine != nullptr ? racine->Parent() : nullptr;
  // The ready picture also serves on a sharp screen when there is no root, or a root without a
  // parent, to draw from.
  if (devicePixelRatioF() <= 1.0 || calques == nullptr) {
    p.drawImage(0, 0, editeur_->Image());
    return;
  }
  // the layers drawn again in logical pixels: the painter scales to the device
  const QImage& image = editeur_->Image();
  // Keeps the redrawn boxes inside the area that the copied picture would cover.
  p.setClipRect(0, 0, image.width(), image.height());
  ToileQt toileQt(p);
  ToileVue toile(toileQt, image.width(), image.height());
  // Scrolling moves the origin the other way: a horizontal scroll of 30 puts it 30 pixels left of
  // the margin.
  int ox = margeEditeur - editeur_->DefilementX(), oy = margeEditeur - editeur_->DefilementY();
  calques->Dessiner(toile, ox, oy);
  if (editeur_->Marque().mode != 0) dessinerMarqueArbre(p, editeur_->Marque(), ox, oy);
}

void PanneauExpression::resizeEvent(QResizeEvent*) {
  if (redimensionne) redimensionne();
}

void PanneauExpression::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton && enfoncee)
    enfoncee(e->position().toPoint().x(), e->position().toPoint().y(), e->modifiers() & Qt::ControlModifier);
  else
    QWidget::mousePressEvent(e);
}

// Mouse tracking is on, so this also runs with no button pressed.
void PanneauExpression::mouseMoveEvent(QMouseEvent* e) {
  if (deplacee)
    deplacee(e->position().toPoint().x(), e->position().toPoint().y(), e->modifiers() & Qt::ControlModifier);
}

void PanneauExpression::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton && relachee)
    relachee(e->position().toPoint().x(), e->position().toPoint().y(), e->modifiers() & Qt::ControlModifier);
  else
    QWidget::mouseReleaseEvent(e);
}

void PanneauExpression::dragEnterEvent(QDragEnterEvent* e) {
  if (e->mimeData()->hasText()) e->acceptProposedAction();
}

void PanneauExpression::dropEvent(QDropEvent* e) {
  // Returning before the acceptance leaves the drop unaccepted when nobody handles it.
  if (!e->mimeData()->hasText() || !texteDepose) return;
  QPoint p = e->position().toPoint();
  texteDepose(p.x(), p.y(), e->mimeData()->text());
  e->acceptProposedAction();
}
