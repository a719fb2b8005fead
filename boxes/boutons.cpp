/*
 * Sizes and paints the buttons as drawings whose dimensions are fixed at construction. Actualiser
 * only marks them as measured, so a later change of button scale does not resize an existing one.
 */
#include "boutons.h"

#include <QFontMetrics>
#include <cmath>

#include "marques_arbre.h"
#include "polices.h"
#include "texte_qt.h"
#include "textes.h"

namespace {
constexpr Couleur faceBouton{240, 240, 240};
constexpr Couleur lumiereBouton{255, 255, 255};
constexpr Couleur ombreBouton{160, 160, 160};
// The validation button's label is this much smaller than its step.
constexpr int reductionBouton = 6;

// Rounds to the nearest pixel, halves away from zero: 5 at scale 150 gives 7.5, hence 8.
int aLEchelle(double v) { return static_cast<int>(std::lround(v * reglagesMarques.echelleBouton / 100.0)); }
Police policeBouton(int taille) { return Police{FamillePolice::texte, std::max(6, taille)}; }
int largeurLibelle(const std::string& t, int taille) {
  return QFontMetrics(fontePour(policeBouton(taille))).horizontalAdvance(versQString(t));
}
} // namespace

TBoiteBouton::TBoiteBouton(int taille, const std::string& libelle, int largeur, int hauteur, int profondeur)
    : TBoiteDessin(taille, couleurs::encre, largeur, hauteur, profondeur), libelle_(libelle) {}

void TBoiteBouton::Tracer(Toile& toile, int x, int y) {
  int w = Largeur(), t = HauteurTotale();
  toile.remplir(x + 1, y + 1, x + w - 1, y + t - 1, faceBouton);
  toile.stylo(couleurs::encre, 1);
  toile.rectangle(x, y, x + w - 1, y + t - 1);
  // The shadow is drawn after the light in each ring, so it takes the corners they share. For a
  // width of 16, the rings run from x + 1 to x + 14 and from x + 2 to x + 13.
  for (int i = 1; i <= 2; ++i) {
    toile.stylo(lumiereBouton, 1);
    toile.ligne(x + i, y + i, x + w - 1 - i, y + i);
    toile.ligne(x + i, y + i, x + i, y + t - 1 - i);
    toile.stylo(ombreBouton, 1);
    toile.ligne(x + w - 1 - i, y + i, x + w - 1 - i, y + t - 1 - i);
    toile.ligne(x + i, y + t - 1 - i, x + w - 1 - i, y + t - 1 - i);
  }
  // the label is as large as the box's size allows inside the face
  Police p = policeBouton(Taille());
  while (p.taille > 6 && QFontMetrics(fontePour(p)).height() > t - 3) --p.taille;
  QFontMetrics fm(fontePour(p));
  int lt = fm.horizontalAdvance(versQString(libelle_)), ht = fm.height();
  // For a width of 60 and a label of 45, integer division gives 11 / 2 + 2 = 7 pixels on the left.
  // The ascent is added because the text is placed by its baseline.
  int tx = x + (w - lt - 4) / 2 + 2, ty = y + (t - ht - 4) / 2 + 2;
  toile.texte(tx, ty + fm.ascent(), libelle_, p, couleurs::encre);
}

TBoiteBoutonDev::TBoiteBoutonDev(int taille)
    : TBoiteBouton(taille, "-", aLEchelle(10), aLEchelle(5), aLEchelle(5)) {}

// The label is measured at the reduced size that is also given to the base class, so Tracer starts
// from the same font and can only shrink it.
TBoiteBoutonValidationEtapeExercice::TBoiteBoutonValidationEtapeExercice(int taille)
    : TBoiteBouton(taille - reductionBouton, texteDe("m_fin"),
                   largeurLibelle(texteDe("m_fin"), taille - reductionBouton) + 15, 15, 0) {}
