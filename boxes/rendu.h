// Measuring and painting a box tree into a picture.
#pragma once

#include <QImage>
#include <string>

#include "boite.h"

// The largest picture side painted, in device pixels; larger pictures are
// refused with the localised text "ImageTropGrande".
constexpr int coteMaxImage = 16000;
// and the largest number of pixels (160 MB of picture).
constexpr long long pixelsMaxImage = 40'000'000;

// Runs `Actualiser` on the root (colours and metrics).
void Mesurer(TBoite* racine);
// Paints the measured root on a white picture of its size plus `marge`
// pixels on every side, at the integer device scale `echelle` (1 to 8).
// Raises the error of "ImageTropGrande" when the picture would be too
// large.
QImage Peindre(TBoite* racine, int marge = 4, int echelle = 1);
// Writes the picture as PNG; raises "fichier_pas_ouvert" + the path on
// failure (an unwritable folder, a full disc).
void EnregistrerPng(const QImage& image, const std::string& chemin);
