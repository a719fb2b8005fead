/*
 * Measures a box tree, paints it on a white picture and saves that picture as PNG. `Mesurer` has
 * to run before `Peindre`, which takes the picture's size from the root's metrics.
 */
#include "rendu.h"

#include <QPainter>

#include "encodage.h"
#include "erreurs.h"
#include "textes.h"
#include "toile_qt.h"

void Mesurer(TBoite* racine) { racine->Actualiser(); }

QImage Peindre(TBoite* racine, int marge, int echelle) {
  if (echelle < 1) echelle = 1;
  // Computed in 64 bits so that an oversized tree is refused below instead of wrapping. A width of
  // 100 with margin 4 at scale 2 gives 216.
  long long largeur = (static_cast<long long>(racine->Largeur()) + 2 * marge) * echelle;
  long long hauteur = (static_cast<long long>(racine->HauteurTotale()) + 2 * marge) * echelle;
  if (largeur > coteMaxImage || hauteur > coteMaxImage || largeur * hauteur > pixelsMaxImage ||
      largeur <= 0 || hauteur <= 0)
    erreur(texteDe("ImageTropGrande") + " : " + std::to_string(largeur) + " x " + std::to_string(hauteur));
  QImage image(static_cast<int>(largeur), static_cast<int>(hauteur), QImage::Format_RGB32);
  if (image.isNull())
    erreur(texteDe("ImageTropGrande") + " : " + std::to_string(largeur) + " x " + std::to_string(hauteur));
  image.fill(Qt::white);
  QPainter peintre(&image);
  // The painter does the scaling, so boxes and margin are still given in unscaled units.
  peintre.scale(echelle, echelle);
  ToileQt toile(peintre);
  racine->Dessiner(toile, marge, marge);
  return image;
}

void EnregistrerPng(const QImage& image, const std::string& chemin) {
  if (!image.save(QString::fromStdString(cheminSysteme(chemin)), "PNG"))
    erreur(texteDe("fichier_pas_ouvert") + " : " + chemin);
}
