// A canvas that passes on to another only what can touch the view: the
// editor paints the whole box tree of a long expression, but only the part
// in its view costs the text shaping of the window system.
#pragma once

#include "toile.h"

class ToileVue : public Toile {
public:
  // The view is the rectangle 0 <= x < largeur, 0 <= y < hauteur.
  ToileVue(Toile& cible, int largeur, int hauteur) : cible_(cible), largeur_(largeur), hauteur_(hauteur) {}

  void stylo(Couleur couleur, int epaisseur) override { cible_.stylo(couleur, epaisseur); }
  Couleur couleurStylo() const override { return cible_.couleurStylo(); }
  int epaisseurStylo() const override { return cible_.epaisseurStylo(); }
  void ligne(int x1, int y1, int x2, int y2) override {
    if (touche(x1, y1, x2, y2)) cible_.ligne(x1, y1, x2, y2);
  }
  void polyligne(const std::vector<PointToile>& points) override;
  void rectangle(int x1, int y1, int x2, int y2) override {
    if (touche(x1, y1, x2, y2)) cible_.rectangle(x1, y1, x2, y2);
  }
  void remplir(int x1, int y1, int x2, int y2, Couleur couleur) override {
    if (touche(x1, y1, x2, y2)) cible_.remplir(x1, y1, x2, y2, couleur);
  }
  void rectangleArrondi(int x1, int y1, int x2, int y2, int rayon, Couleur fond) override {
    if (touche(x1, y1, x2, y2)) cible_.rectangleArrondi(x1, y1, x2, y2, rayon, fond);
  }
  void arc(int x1, int y1, int x2, int y2, int debut, int etendue) override {
    if (touche(x1, y1, x2, y2)) cible_.arc(x1, y1, x2, y2, debut, etendue);
  }
  void texte(int x, int y, const std::string& texte1252, const Police& police, Couleur couleur) override;
  void image(int x, int y, const QImage& image, int sx, int sy, int largeur, int hauteur) override {
    if (touche(x, y, x + largeur, y + hauteur)) cible_.image(x, y, image, sx, sy, largeur, hauteur);
  }

private:
  // Whether the rectangle spanned by the two corners (with a pen's width
  // to spare) meets the view.
  bool touche(int x1, int y1, int x2, int y2) const;

  Toile& cible_;
  int largeur_, hauteur_;
};
