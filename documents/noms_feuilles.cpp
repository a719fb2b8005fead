/*
 * Numbers a new unsaved sheet one above the highest number its siblings' captions carry.
 */
#include "noms_feuilles.h"

#include <climits>

#include "textes.h"

namespace {

// The integer written in `t` (blanks around allowed), else 0.
int entierDe(const std::string& t) {
  size_t debut = t.find_first_not_of(' ');
  size_t fin = t.find_last_not_of(' ');
  if (debut == std::string::npos) return 0;
  // v is at most INT_MAX before each step, so the multiplication by ten cannot overflow a long
  // long.
  long long v = 0;
  for (size_t i = debut; i <= fin; ++i) {
    if (t[i] < '0' || t[i] > '9') return 0;
    v = v * 10 + (t[i] - '0');
    if (v > INT_MAX) return 0;
  }
  return static_cast<int>(v);
}

} // namespace

std::string NomNouvelleFeuille(const std::vector<std::string>& legendes) {
  std::string sansNom = texteDe("SansNom");
  int plusGrand = 0;
  for (const std::string& l : legendes) {
    size_t i = l.find(sansNom);
    if (i == std::string::npos) continue;
    std::string suite = l.substr(i + sansNom.size());
    // With "SansNom12.exo" the rest is "12.exo" and "12" is read; without a dot the whole rest is
    // taken.
    plusGrand = std::max(plusGrand, entierDe(suite.substr(0, suite.find('.'))));
  }
  // Widened before adding, since INT_MAX is an accepted number.
  long long numero = static_cast<long long>(plusGrand) + 1;
  return sansNom + std::to_string(numero) + texteDe("@ExtensionExo");
}

bool jamaisEnregistree(const std::string& nom) { return nom.find(texteDe("SansNom")) != std::string::npos; }
