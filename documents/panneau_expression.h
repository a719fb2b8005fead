// The main panel of the expression window (`PanelExpressionPrincipale`):
// shows the picture of the 2D editor and hands the mouse to the window. At
// a device pixel ratio of 1 it copies the editor's picture; above, it
// paints the editor's boxes again at the screen's resolution, so that the
// expression stays sharp.
#pragma once

#include <QWidget>
#include <functional>

class TEdit2D;

class PanneauExpression : public QWidget {
public:
  explicit PanneauExpression(QWidget* parent = nullptr);

  void afficher(TEdit2D* editeur);
  TEdit2D* editeur() const { return editeur_; }

  // The mouse, in pixels of the editor's picture, with Ctrl.
  std::function<void(int x, int y, bool ctrl)> enfoncee, deplacee, relachee;
  // The panel's size changed.
  std::function<void()> redimensionne;
  // Text dropped from another program, at a point of the picture.
  std::function<void(int x, int y, const QString& texte)> texteDepose;

protected:
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void dragEnterEvent(QDragEnterEvent* e) override;
  void dropEvent(QDropEvent* e) override;

private:
  TEdit2D* editeur_ = nullptr;
};
