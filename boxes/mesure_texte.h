// Text measured from its rendered pixels, so that every glyph sits on one
// axis: a text is rendered once per (font, size, text) in a scratch image,
// its ink rectangle found, and its height above the axis and depth below
// derived from the letter metrics by the rules of its first character.
// Results are kept in the glyph cache until it is emptied.
#pragma once

#include <string>

#include "toile.h"

// One cached measurement.
struct TCaractere {
  int hauteur = 0, profondeur = 0; // above and below the axis
  int largeurEncre = 0;            // ink width
  int margeGauche = 1, margeDroite = 1;
  // where the text's baseline origin goes, from the top-left of the ink
  int origineX = 0, origineY = 0;
  bool pointilles = false; // "???": two dotted rules, no glyph
  int largeur() const { return largeurEncre + margeGauche + margeDroite; }
};

// How a text is measured (its box class decides).
struct DemandeMesure {
  std::string texte;
  Police police;          // size of the box; digits and "?" render 2 points smaller
  bool etiquette = false; // a tree node label: ink at least 12 pixels high
};

// The measurement of a text, from the cache or measured now.
const TCaractere& mesurerTexte(const DemandeMesure& demande);
// The police a text is rendered with (smaller digits, italic single
// lowercase letters).
Police policeDeRendu(const DemandeMesure& demande);

// The letter metrics: height and depth of "a" and height of "i" at the
// default size (4, 4 and 8 before the first measurement).
struct MetriquesLettres {
  int hauteurLettre = 4;
  int profondeurLettre = 4;
  int hauteurI = 8;
};
extern MetriquesLettres metriquesLettres;

// Empties the glyph cache and measures the letter metrics again.
void viderCacheGlyphes();
// The number of cached measurements (for tests and benchmarks).
size_t tailleCacheGlyphes();

// Size of texts measured from the font rather than from pixels.
constexpr int petiteTailleTexte = 10; // the default size less 8
