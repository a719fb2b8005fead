/*
 * Turns canvas calls into QPainter calls. The pen chosen through `stylo` is kept in the object and
 * pushed to the painter by `appliquerStylo`. A method that needs other settings changes the
 * painter alone, then puts the kept state back, either by save and restore or by applying the pen
 * again. The last font set is remembered as well, so a run of texts in one font sets it once.
 */
#include "toile_qt.h"

#include "polices.h"
#include "texte_qt.h"

QColor versQColor(Couleur c) { return c.aucune ? QColor(Qt::transparent) : QColor(c.r, c.g, c.b); }

ToileQt::ToileQt(QPainter& peintre) : p_(peintre) {
  p_.setRenderHint(QPainter::Antialiasing, false);
  p_.setRenderHint(QPainter::TextAntialiasing, true);
  appliquerStylo();
}

void ToileQt::appliquerStylo() {
  QPen pen(versQColor(couleur_));
  pen.setWidth(epaisseur_);
  // A square cap covers the end point of a line, which a flat cap would leave out.
  pen.setCapStyle(Qt::SquareCap);
  pen.setJoinStyle(Qt::MiterJoin);
  p_.setPen(couleur_.aucune ? QPen(Qt::NoPen) : pen);
  // Without a brush, `rectangle` draws its outline and leaves the inside untouched.
  p_.setBrush(Qt::NoBrush);
}

void ToileQt::stylo(Couleur couleur, int epaisseur) {
  couleur_ = couleur;
  epaisseur_ = epaisseur < 1 ? 1 : epaisseur;
  appliquerStylo();
}

void ToileQt::ligne(int x1, int y1, int x2, int y2) { p_.drawLine(x1, y1, x2, y2); }

void ToileQt::polyligne(const std::vector<PointToile>& points) {
  // Starting at 1 makes an empty list or a single point draw nothing.
  for (size_t i = 1; i < points.size(); ++i)
    p_.drawLine(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y);
}

void ToileQt::rectangle(int x1, int y1, int x2, int y2) { p_.drawRect(x1, y1, x2 - x1, y2 - y1); }

void ToileQt::remplir(int x1, int y1, int x2, int y2, Couleur couleur) {
  if (couleur.aucune || x2 <= x1 || y2 <= y1) return;
  p_.fillRect(x1, y1, x2 - x1, y2 - y1, versQColor(couleur));
}

void ToileQt::rectangleArrondi(int x1, int y1, int x2, int y2, int rayon, Couleur fond) {
  p_.save();
  p_.setRenderHint(QPainter::Antialiasing, true);
  p_.setBrush(versQColor(fond));
  // half-pixel shift: a one-pixel outline then falls on whole pixels
  p_.drawRoundedRect(QRectF(x1 + 0.5, y1 + 0.5, x2 - x1, y2 - y1), rayon, rayon);
  p_.restore();
}

void ToileQt::arc(int x1, int y1, int x2, int y2, int debut, int etendue) {
  p_.save();
  p_.setRenderHint(QPainter::Antialiasing, true);
  QPen pen = p_.pen();
  // A square cap would carry the arc half a pen width past its end angles.
  pen.setCapStyle(Qt::FlatCap);
  p_.setPen(pen);
  // QPainter takes sixteenths of a degree: 90 degrees is passed as 1440.
  p_.drawArc(QRectF(x1 + 0.5, y1 + 0.5, x2 - x1, y2 - y1), debut * 16, etendue * 16);
  p_.restore();
}

void ToileQt::texte(int x, int y, const std::string& texte1252, const Police& police, Couleur couleur) {
  if (couleur.aucune) return;
  // fonts are shared by the font cache: comparing addresses is enough
  const QFont& f = fontePour(police);
  // This holds as long as the painter's font is changed nowhere but here.
  if (&f != derniereFonte_) {
    p_.setFont(f);
    derniereFonte_ = &f;
  }
  // text takes the pen's colour only: a pen of that colour already set is kept
  if (couleur == couleur_) {
    p_.drawText(QPoint(x, y), versQString(texte1252));
    return;
  }
  p_.setPen(versQColor(couleur));
  p_.drawText(QPoint(x, y), versQString(texte1252));
  appliquerStylo();
}

void ToileQt::image(int x, int y, const QImage& image, int sx, int sy, int largeur, int hauteur) {
  p_.drawImage(QPoint(x, y), image, QRect(sx, sy, largeur, hauteur));
}
