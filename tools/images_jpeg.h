// JPEG pictures through libjpeg: the one place of the program that calls
// it. Reading checks the picture's size from its header before decoding.
#pragma once

#include <QImage>
#include <optional>
#include <string>

struct TailleImage {
  int largeur = 0, hauteur = 0;
};

// A picture the program draws: each side at most `coteMaxImage` and at
// most `pixelsMaxImage` pixels (rendu.h).
bool tailleAcceptable(TailleImage taille);

// The size written in the header of a JPEG file; nothing when the file
// cannot be opened or is not a JPEG picture.
std::optional<TailleImage> tailleJpeg(const std::string& chemin);

// The picture of a JPEG file (RGB32); a null image when the file cannot be
// read or decoded, or its size is not acceptable. Grey and colour pictures are read; CMYK is converted.
QImage lireJpeg(const std::string& chemin);

// Writes the picture as a baseline JPEG of that quality (1 to 100); false
// when the file cannot be written.
bool ecrireJpeg(const QImage& image, const std::string& chemin, int qualite = 90);

// The JPEG name rule of saved pages: a name ending in ".jpg" or ".jpeg"
// (letter case ignored) stays, any other gets ".jpg" appended.
std::string nomJpeg(const std::string& nom);
