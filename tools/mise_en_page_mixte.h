// The layout of a mixed text into a picture, as the mixed text dialog
// shows it: words wrapped to the client width, line breaks, colours,
// styles, headings, expressions drawn in natural notation by the box
// engine, and pictures. The layout is kept as placed pieces, so that it can
// be painted whole or a band at a time (pages, scrolling).
#pragma once

#include <QImage>
#include <memory>
#include <string>
#include <vector>

#include "alo.h"

class QPainter;
struct PieceMixte;

// The text font of the dialogs, in points, and the box font size of the
// expressions drawn inside mixed texts.
constexpr int tailleTexteDialogue = 14;
constexpr int tailleBoitesMixte = 16;

class MiseEnPageMixte {
public:
  MiseEnPageMixte();
  ~MiseEnPageMixte();
  MiseEnPageMixte(MiseEnPageMixte&&) noexcept;
  MiseEnPageMixte& operator=(MiseEnPageMixte&&) noexcept;

  int largeur() const { return largeur_; }
  int hauteur() const { return hauteur_; } // the picture's height: the last line's bottom + 10
  // Line tops recorded by `NouvelleSection`, and by `FinProbleme` (-1 when none).
  const std::vector<int>& hautsSections() const { return hautsSections_; }
  int finProbleme() const { return finProbleme_; }
  // The number of lines laid out.
  int nombreLignes() const { return nombreLignes_; }

  // Paints the pieces that meet the band [haut, haut + hauteurBande) with
  // the band's top at y = 0 of the painter, on what the painter holds.
  void peindre(QPainter& peintre, int haut, int hauteurBande) const;
  // The whole picture on white. Raises the text "ImageTropGrande" when it
  // is larger than the box engine paints.
  QImage image() const;

  // What was placed, for tests: the sort ("mot", "expression", "image",
  // "vide" for a missing picture's placeholder), the word (the file of a
  // picture), the rectangle, whether a word is bold and the line (from 0).
  struct Place {
    std::string sorte, mot;
    int x, y, largeur, hauteur;
    bool gras;
    int ligne;
  };
  std::vector<Place> places() const;

private:
  friend MiseEnPageMixte DessinerTexteMixte(Alo*, int, const std::string&);
  std::vector<std::unique_ptr<PieceMixte>> pieces_;
  int largeur_ = 0, hauteur_ = 0, finProbleme_ = -1, nombreLignes_ = 0;
  std::vector<int> hautsSections_;
};

// Lays `texte` (prepared by `PreparerTexteMixte`) out for a client area
// `largeurClient` pixels wide; relative picture paths are looked for in
// `dossierImages` (the exercises folder). Raises "Type de donnée non prévu"
// for an element that is neither a word, markup, an expression nor a
// picture path.
MiseEnPageMixte DessinerTexteMixte(Alo* texte, int largeurClient, const std::string& dossierImages);
