/*
 * Compares, searches and parses text held in memory. Callers pass positions counted from 1; the
 * searches subtract 1 for `std::string` and add it back to the result, which leaves 0 free for
 * "not found". The arguments are only read, and each result is a new value.
 */
#include "outils_texte.h"

#include <climits>

#include "valeurs.h"

int min(int a, int b) { return a < b ? a : b; }
int max(int a, int b) { return a > b ? a : b; }

std::string booleenTexte(bool b) { return b ? "true" : "false"; }

bool prefixeA(const std::string& motif, const std::string& texte, int i) {
  // Tested before `substr`, so a pattern that runs past the end gives false: "ab" at 3 in "xab"
  // would need 2 + 2 characters out of 3.
  if (i < 1 || static_cast<size_t>(i - 1) + motif.size() > texte.size()) return false;
  return minuscules(texte.substr(i - 1, motif.size())) == minuscules(motif);
}

bool suffixe(const std::string& motif, const std::string& texte, int n) {
  if (n < 0 || static_cast<size_t>(n) > texte.size() || motif.size() > static_cast<size_t>(n)) return false;
  return texte.compare(n - motif.size(), motif.size(), motif) == 0;
}

int chercherDepuis(const std::string& motif, const std::string& texte, int i) {
  if (i < 1) i = 1;
  if (static_cast<size_t>(i - 1) > texte.size()) return 0;
  size_t p = texte.find(motif, i - 1);
  return p == std::string::npos ? 0 : static_cast<int>(p) + 1;
}

int derniereOccurrence(const std::string& motif, const std::string& texte, int i) {
  if (i < 1) return 0;
  // `rfind` limits where the match starts, not where it ends: "ab" in "abab" with `i` = 3 gives 3.
  size_t p = texte.rfind(motif, i - 1);
  return p == std::string::npos ? 0 : static_cast<int>(p) + 1;
}

std::string remplacerPremier(const std::string& texte, const std::string& ancien, const std::string& nouveau) {
  if (ancien.empty()) return texte;
  size_t p = texte.find(ancien);
  if (p == std::string::npos) return texte;
  return texte.substr(0, p) + nouveau + texte.substr(p + ancien.size());
}

int entierA(const std::string& texte, int i) {
  if (i < 1) i = 1;
  size_t p = i - 1;
  while (p < texte.size() && texte[p] == ' ') ++p;
  long long v = 0;
  bool chiffre = false;
  while (p < texte.size() && texte[p] >= '0' && texte[p] <= '9') {
    v = v * 10 + (texte[p] - '0');
    // Tested at each digit, so `v` cannot overflow; 2147483648 gives 0, like a text without
    // digits.
    if (v > INT_MAX) return 0;
    chiffre = true;
    ++p;
  }
  return chiffre ? static_cast<int>(v) : 0;
}

bool queDesChiffres(const std::string& texte) {
  for (char c : texte)
    if (c < '0' || c > '9') return false;
  return true;
}

std::string sansBlancsAutour(const std::string& texte) {
  size_t debut = texte.find_first_not_of(" \t\r\n");
  // Text made of blanks alone has no last character to look for.
  if (debut == std::string::npos) return {};
  return texte.substr(debut, texte.find_last_not_of(" \t\r\n") - debut + 1);
}
