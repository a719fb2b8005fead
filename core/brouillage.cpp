/*
 * Hides text lines behind a marker and a fixed character permutation, and brings them back. Both
 * directions run through `appliquer`, which looks each byte up in one of two tables that undo each
 * other. `brouillerTexte` cuts a text into lines and sends each to `brouillerLigne`. The tables
 * are constant, so no call depends on an earlier one.
 */
#include "brouillage.h"

#include <array>

namespace {

// The 95 printable characters 32..126 are permuted by c -> 32 + ((c - 32) * 37
// + 50) mod 95 (37 is prime to 95, so the map is one to one).
constexpr int premierImprimable = 32;
constexpr int nombreImprimables = 95;

struct Substitution {
  std::array<unsigned char, 256> aller{};
  std::array<unsigned char, 256> retour{};
  constexpr Substitution() {
    for (int c = 0; c < 256; ++c) aller[c] = retour[c] = static_cast<unsigned char>(c);
    for (int i = 0; i < nombreImprimables; ++i) {
      // For "A" (65), i is 33 and 33 * 37 + 50 = 1271, which leaves 36 modulo 95: "A" becomes 68,
      // "D".
      int image = (i * 37 + 50) % nombreImprimables;
      aller[premierImprimable + i] = static_cast<unsigned char>(premierImprimable + image);
      retour[premierImprimable + image] = static_cast<unsigned char>(premierImprimable + i);
    }
  }
};
constexpr Substitution substitution;

std::string appliquer(const std::string& texte, size_t debut, const std::array<unsigned char, 256>& table) {
  std::string r;
  r.reserve(texte.size() - debut);
  for (size_t i = debut; i < texte.size(); ++i)
    r += static_cast<char>(table[static_cast<unsigned char>(texte[i])]);
  return r;
}

} // namespace

bool estLigneBrouillee(const std::string& ligne) { return ligne.compare(0, 3, marqueBrouillage) == 0; }

std::string brouillerLigne(const std::string& ligne) {
  return std::string(marqueBrouillage) + "1" + appliquer(ligne, 0, substitution.aller);
}

std::string debrouillerLigne(const std::string& ligne) {
  if (!estLigneBrouillee(ligne)) return ligne;
  // The marker test needs three characters only; a line of just those would make `size - debut`
  // wrap in `appliquer`.
  if (ligne.size() <= longueurMarqueBrouillage) return {};
  return appliquer(ligne, longueurMarqueBrouillage, substitution.retour);
}

std::string brouillerTexte(const std::string& texte) {
  std::string r;
  size_t debut = 0;
  while (debut < texte.size()) {
    size_t saut = texte.find('\n', debut);
    size_t finLigne = saut == std::string::npos ? texte.size() : saut;
    // An empty line must not look at the character before it, hence `finLigne > debut`. A CR found
    // here is copied unscrambled.
    size_t finTexte = finLigne > debut && texte[finLigne - 1] == '\r' ? finLigne - 1 : finLigne;
    r += brouillerLigne(texte.substr(debut, finTexte - debut));
    r.append(texte, finTexte, finLigne - finTexte);
    if (saut == std::string::npos) break;
    r += '\n';
    debut = saut + 1;
  }
  return r;
}
