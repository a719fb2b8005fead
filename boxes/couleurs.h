// Colours of the box engine and the rules by which `Actualiser` colours a
// box from the expression it shows.
#pragma once

#include <cstdint>

struct Couleur {
  uint8_t r = 0, g = 0, b = 0;
  bool aucune = false; // transparent: nothing is painted with it

  friend bool operator==(const Couleur&, const Couleur&) = default;
};

namespace couleurs {
constexpr Couleur encre{0, 0, 0};
constexpr Couleur blanc{255, 255, 255};
constexpr Couleur aucune{0, 0, 0, true};
constexpr Couleur marqueErreur{0, 128, 0};     // transient: an argument of `ListeNumArgErr`
constexpr Couleur marqueIndefini{128, 0, 128}; // transient: an argument of `ListeNumArgIndef`
constexpr Couleur grisGarde{128, 128, 128};    // kept when a parent passes its colour down
constexpr Couleur quasiBlanc{252, 255, 255};   // kept too; invisible on the white background
constexpr Couleur calque{255, 255, 0};         // layer boxes
constexpr Couleur fondSelection{168, 255, 239};
constexpr Couleur contourEtapeInterieur{0, 255, 255};
constexpr Couleur curseurDedans{192, 192, 192};
constexpr Couleur equivalenceSarcelle{0, 128, 128};
constexpr Couleur editionArbre{86, 143, 255};
constexpr Couleur impressionBleu{0, 0, 255};
constexpr Couleur impressionRouge{255, 0, 0};
} // namespace couleurs

// The colours that printing in black and white turns to black; at start-up
// blue for errors and red for warnings (undefined nodes).
struct ReglagesCouleurs {
  Couleur erreur{0, 0, 255};
  Couleur avertissement{255, 0, 0};
  Couleur fond{255, 255, 255};
};
extern ReglagesCouleurs reglagesCouleurs;

inline Couleur couleurErreur() { return reglagesCouleurs.erreur; }
inline Couleur couleurAvertissement() { return reglagesCouleurs.avertissement; }
