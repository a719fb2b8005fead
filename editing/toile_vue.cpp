#include "toile_vue.h"

#include <algorithm>

namespace {
constexpr int reserve = 8; // pixels of pen width and antialiasing around a shape
}

bool ToileVue::touche(int x1, int y1, int x2, int y2) const {
  int gauche = std::min(x1, x2) - reserve, droite = std::max(x1, x2) + reserve;
  int haut = std::min(y1, y2) - reserve, bas = std::max(y1, y2) + reserve;
  return droite >= 0 && gauche < largeur_ && bas >= 0 && haut < hauteur_;
}

void ToileVue::polyligne(const std::vector<PointToile>& points) {
  if (points.empty()) return;
  int x1 = points[0].x, x2 = x1, y1 = points[0].y, y2 = y1;
  for (const PointToile& p : points) {
    x1 = std::min(x1, p.x);
    x2 = std::max(x2, p.x);
    y1 = std::min(y1, p.y);
    y2 = std::max(y2, p.y);
  }
  if (touche(x1, y1, x2, y2)) cible().polyligne(points);
}

void ToileVue::texte(int x, int y, const std::string& texte1252, const Police& police, Couleur couleur) {
  // a glyph is never wider nor higher than twice the font's pixel size
  int pixels = police.taille * 4 / 3 + 1;
  int largeur = 2 * pixels * static_cast<int>(texte1252.size());
  if (touche(x, y - 2 * pixels, x + largeur, y + pixels)) cible_.texte(x, y, texte1252, police, couleur);
}
