/*
 * Puts access-key marks into captions, drawing letters from a set that the caller keeps for one
 * menu, so two captions of that menu do not get the same letter.
 */
#include "touches_acces.h"

#include "textes.h"

namespace {
char minusculeAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
} // namespace

std::string avecToucheAcces(const std::string& legende, std::set<char>& utilisees) {
  std::string t = legende;
  size_t e = t.find('&');
  if (e != std::string::npos) t.erase(e, 1);
  for (size_t i = 0; i < t.size(); ++i) {
    char c = minusculeAscii(t[i]);
    if (c < 'a' || c > 'z' || utilisees.count(c) != 0) continue;
    utilisees.insert(c);
    // With "f" already used, "Fichier" passes over "F" and becomes "F&ichier".
    return t.substr(0, i) + "&" + t.substr(i);
  }
  for (char c = 'z'; c >= 'a'; --c)
    if (utilisees.count(c) == 0) {
      utilisees.insert(c);
      return std::string("&") + c + " " + t;
    }
  // With all 26 letters taken, the caption comes back without any mark.
  return t;
}

void donnerTouchesAcces(std::vector<std::string>& legendes) {
  std::set<char> utilisees;
  for (std::string& l : legendes) l = avecToucheAcces(l, utilisees);
}

bool avecTouchesAcces() {
  std::string t = texteDirect("@AvecCarCommande");
  for (char& c : t) c = minusculeAscii(c);
  return t != "n";
}
