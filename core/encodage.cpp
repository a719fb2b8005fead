#include "encodage.h"

#include <cstdint>
#include <fstream>

namespace {

// Unicode code points of the bytes 0x80 to 0x9F of Windows-1252 (0 where the
// code page has no character; those bytes map to the C1 controls).
const char32_t ligne80[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                              0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                              0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                              0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char32_t pointDeCode(unsigned char c) {
  if (c >= 0x80 && c <= 0x9F && ligne80[c - 0x80] != 0) return ligne80[c - 0x80];
  return c;
}

int octetDe(char32_t u) {
  if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return static_cast<int>(u);
  for (int i = 0; i < 32; ++i)
    if (ligne80[i] == u) return 0x80 + i;
  if (u >= 0x80 && u <= 0x9F) return static_cast<int>(u); // unassigned bytes kept as their C1 control
  return -1;
}

void ajouterUtf8(std::string& s, char32_t u) {
  if (u < 0x80) {
    s += static_cast<char>(u);
  } else if (u < 0x800) {
    s += static_cast<char>(0xC0 | (u >> 6));
    s += static_cast<char>(0x80 | (u & 0x3F));
  } else if (u < 0x10000) {
    s += static_cast<char>(0xE0 | (u >> 12));
    s += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (u & 0x3F));
  } else {
    s += static_cast<char>(0xF0 | (u >> 18));
    s += static_cast<char>(0x80 | ((u >> 12) & 0x3F));
    s += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (u & 0x3F));
  }
}

// Decodes one UTF-8 character at `i`; false when the bytes there are not
// valid UTF-8.
bool lireUtf8(const std::string& s, size_t& i, char32_t& u) {
  unsigned char c = static_cast<unsigned char>(s[i]);
  int suite;
  char32_t min;
  if (c < 0x80) {
    u = c;
    ++i;
    return true;
  } else if ((c & 0xE0) == 0xC0) {
    u = c & 0x1F;
    suite = 1;
    min = 0x80;
  } else if ((c & 0xF0) == 0xE0) {
    u = c & 0x0F;
    suite = 2;
    min = 0x800;
  } else if ((c & 0xF8) == 0xF0) {
    u = c & 0x07;
    suite = 3;
    min = 0x10000;
  } else {
    return false;
  }
  for (int k = 1; k <= suite; ++k) {
    if (i + k >= s.size()) return false;
    unsigned char d = static_cast<unsigned char>(s[i + k]);
    if ((d & 0xC0) != 0x80) return false;
    u = (u << 6) | (d & 0x3F);
  }
  if (u < min || u > 0x10FFFF || (u >= 0xD800 && u <= 0xDFFF)) return false;
  i += suite + 1;
  return true;
}

} // namespace

bool estUtf8NonAscii(const std::string& octets) {
  bool nonAscii = false;
  size_t i = 0;
  while (i < octets.size()) {
    if (static_cast<unsigned char>(octets[i]) >= 0x80) nonAscii = true;
    char32_t u;
    if (!lireUtf8(octets, i, u)) return false;
  }
  return nonAscii;
}

std::string utf8VersWindows1252(const std::string& texte) {
  std::string r;
  r.reserve(texte.size());
  size_t i = 0;
  while (i < texte.size()) {
    char32_t u;
    size_t avant = i;
    if (!lireUtf8(texte, i, u)) {
      r += texte[avant]; // not UTF-8 here: the byte is kept as it is
      i = avant + 1;
      continue;
    }
    int b = octetDe(u);
    r += b < 0 ? '?' : static_cast<char>(b);
  }
  return r;
}

std::string windows1252VersUtf8(const std::string& texte) {
  std::string r;
  r.reserve(texte.size() + texte.size() / 8);
  for (char c : texte) ajouterUtf8(r, pointDeCode(static_cast<unsigned char>(c)));
  return r;
}

std::string cheminSysteme(const std::string& chemin) {
  std::string s = windows1252VersUtf8(chemin);
  for (char& c : s)
    if (c == '\\') c = '/';
  return s;
}

std::string cheminDepuisSysteme(const std::string& chemin) { return utf8VersWindows1252(chemin); }

std::optional<std::string> lireFichierTexte(const std::string& chemin) {
  std::ifstream f(cheminSysteme(chemin), std::ios::binary);
  if (!f) return std::nullopt;
  std::string octets;
  f.seekg(0, std::ios::end);
  std::streamoff taille = f.tellg();
  f.seekg(0, std::ios::beg);
  if (taille > 0) {
    octets.resize(static_cast<size_t>(taille));
    f.read(octets.data(), taille);
    octets.resize(static_cast<size_t>(f.gcount()));
  }
  // what the size did not announce (a file that grows, a special file)
  char tampon[1 << 16];
  while (f.read(tampon, sizeof tampon) || f.gcount() > 0) octets.append(tampon, static_cast<size_t>(f.gcount()));
  if (f.bad()) return std::nullopt;
  if (!estUtf8NonAscii(octets)) return octets;
  // a byte order mark left by an editor is not part of the text
  const char marqueOrdre[] = "\xEF\xBB\xBF";
  size_t debut = octets.compare(0, 3, marqueOrdre) == 0 ? 3 : 0;
  return utf8VersWindows1252(octets.substr(debut));
}

std::vector<std::string> decouperLignes(const std::string& texte) {
  std::vector<std::string> lignes;
  size_t debut = 0;
  size_t i = 0;
  while (i < texte.size()) {
    if (texte[i] == '\n') {
      size_t fin = i > debut && texte[i - 1] == '\r' ? i - 1 : i;
      lignes.emplace_back(texte, debut, fin - debut);
      debut = i + 1;
    }
    ++i;
  }
  if (debut < texte.size()) lignes.emplace_back(texte, debut, texte.size() - debut);
  return lignes;
}
