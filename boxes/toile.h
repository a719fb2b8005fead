// The canvas every box paints on: a small drawing interface over integer
// pixels, so that the layout and the painters know nothing of the window
// system. `ToileQt` (toile_qt.h) is the one implementation, over QPainter.
//
// Coordinates are pixels of the picture, y growing downwards. Lines include
// both end points. The pen and brush set by `stylo` stay until changed;
// painters that change them restore what they found (`StyloSauve`).
#pragma once

#include <string>
#include <vector>

#include "couleurs.h"

class QImage;

enum class FamillePolice { algebre, texte, fixe };

struct Police {
  FamillePolice famille = FamillePolice::algebre;
  int taille = 18; // points, at 96 pixels per inch (18 points are 24 pixels)
  bool gras = false;
  bool italique = false;
  bool souligne = false;
  bool barre = false;
};

struct PointToile {
  int x = 0, y = 0;
};

class Toile {
public:
  virtual ~Toile() = default;

  virtual void stylo(Couleur couleur, int epaisseur) = 0;
  virtual Couleur couleurStylo() const = 0;
  virtual int epaisseurStylo() const = 0;

  virtual void ligne(int x1, int y1, int x2, int y2) = 0;
  virtual void polyligne(const std::vector<PointToile>& points) = 0;
  // The outline of the rectangle whose corners are (x1, y1) and (x2, y2).
  virtual void rectangle(int x1, int y1, int x2, int y2) = 0;
  // Fills the pixels x1 <= x < x2, y1 <= y < y2.
  virtual void remplir(int x1, int y1, int x2, int y2, Couleur couleur) = 0;
  // A rounded rectangle over (x1, y1)-(x2, y2) filled with `fond`, outlined
  // with the pen.
  virtual void rectangleArrondi(int x1, int y1, int x2, int y2, int rayon, Couleur fond) = 0;
  // An arc of the ellipse inscribed in (x1, y1)-(x2, y2); angles in degrees,
  // counter-clockwise from three o'clock.
  virtual void arc(int x1, int y1, int x2, int y2, int debut, int etendue) = 0;
  // Text whose baseline starts at (x, y), in the colour given.
  virtual void texte(int x, int y, const std::string& texte1252, const Police& police, Couleur couleur) = 0;
  // Copies the rectangle (sx, sy, largeur, hauteur) of `image` to (x, y).
  virtual void image(int x, int y, const QImage& image, int sx, int sy, int largeur, int hauteur) = 0;
};

// Restores the pen of a canvas when it goes out of scope.
class StyloSauve {
public:
  explicit StyloSauve(Toile& t) : t_(t), couleur_(t.couleurStylo()), epaisseur_(t.epaisseurStylo()) {}
  ~StyloSauve() { t_.stylo(couleur_, epaisseur_); }
  StyloSauve(const StyloSauve&) = delete;
  StyloSauve& operator=(const StyloSauve&) = delete;

private:
  Toile& t_;
  Couleur couleur_;
  int epaisseur_;
};
