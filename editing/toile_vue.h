// A canvas that passes on to another only what can touch the view: the
// editor paints the whole box tree of a long expression, but only the part
// in its view costs the text shaping and the pens of the window system.
// Pens are handed on when something is drawn with them, at least as wide
// as the editor's pen width.
#pragma once

#include "toile.h"

class ToileVue : public Toile {
public:
  // The view is the rectangle 0 <= x < largeur, 0 <= y < hauteur.
  ToileVue(Toile& cible, int largeur, int hauteur, int epaisseurMinimale = 1)
      : cible_(cible), largeur_(largeur), hauteur_(hauteur), epaisseurMinimale_(epaisseurMinimale),
        couleur_(cible.couleurStylo()), epaisseur_(cible.epaisseurStylo()) {}

  void stylo(Couleur couleur, int epaisseur) override {
    couleur_ = couleur;
    epaisseur_ = epaisseur;
  }
  Couleur couleurStylo() const override { return couleur_; }
  int epaisseurStylo() const override { return epaisseur_; }
  void ligne(int x1, int y1, int x2, int y2) override {
    if (touche(x1, y1, x2, y2)) cible().ligne(x1, y1, x2, y2);
  }
  void polyligne(const std::vector<PointToile>& points) override;
  void rectangle(int x1, int y1, int x2, int y2) override {
    if (touche(x1, y1, x2, y2)) cible().rectangle(x1, y1, x2, y2);
  }
  void remplir(int x1, int y1, int x2, int y2, Couleur couleur) override {
    if (touche(x1, y1, x2, y2)) cible().remplir(x1, y1, x2, y2, couleur);
  }
  void rectangleArrondi(int x1, int y1, int x2, int y2, int rayon, Couleur fond) override {
    if (touche(x1, y1, x2, y2)) cible().rectangleArrondi(x1, y1, x2, y2, rayon, fond);
  }
  void arc(int x1, int y1, int x2, int y2, int debut, int etendue) override {
    if (touche(x1, y1, x2, y2)) cible().arc(x1, y1, x2, y2, debut, etendue);
  }
  void texte(int x, int y, const std::string& texte1252, const Police& police, Couleur couleur) override;
  void image(int x, int y, const QImage& image, int sx, int sy, int largeur, int hauteur) override {
    if (touche(x, y, x + largeur, y + hauteur)) cible().image(x, y, image, sx, sy, largeur, hauteur);
  }

private:
  // Whether the rectangle spanned by the two corners (with a pen's width
  // to spare) meets the view.
  bool touche(int x1, int y1, int x2, int y2) const;
  // The target, with the pen last asked for.
  Toile& cible() {
    int e = epaisseur_ < epaisseurMinimale_ ? epaisseurMinimale_ : epaisseur_;
    if (!(cible_.couleurStylo() == couleur_) || cible_.epaisseurStylo() != e) cible_.stylo(couleur_, e);
    return cible_;
  }

  Toile& cible_;
  int largeur_, hauteur_;
  int epaisseurMinimale_;
  Couleur couleur_;
  int epaisseur_;
};
