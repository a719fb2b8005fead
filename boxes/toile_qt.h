// The canvas over a QPainter: lines and rectangles without antialiasing
// (so that one-pixel strokes stay sharp at every scale), arcs and text
// antialiased.
#pragma once

#include <QPainter>

#include "toile.h"

class ToileQt : public Toile {
public:
  // The painter stays owned by the caller and must outlive the canvas.
  explicit ToileQt(QPainter& peintre);

  void stylo(Couleur couleur, int epaisseur) override;
  Couleur couleurStylo() const override { return couleur_; }
  int epaisseurStylo() const override { return epaisseur_; }
  void ligne(int x1, int y1, int x2, int y2) override;
  void polyligne(const std::vector<PointToile>& points) override;
  void rectangle(int x1, int y1, int x2, int y2) override;
  void remplir(int x1, int y1, int x2, int y2, Couleur couleur) override;
  void rectangleArrondi(int x1, int y1, int x2, int y2, int rayon, Couleur fond) override;
  void arc(int x1, int y1, int x2, int y2, int debut, int etendue) override;
  void texte(int x, int y, const std::string& texte1252, const Police& police, Couleur couleur) override;
  void image(int x, int y, const QImage& image, int sx, int sy, int largeur, int hauteur) override;

private:
  void appliquerStylo();
  QPainter& p_;
  Couleur couleur_ = couleurs::encre;
  int epaisseur_ = 1;
  const QFont* derniereFonte_ = nullptr;
};

QColor versQColor(Couleur c);
