/*
 * Converts text between UTF-8 and the program's Windows-1252 in both directions, and reads files
 * and splits lines on top of that. Each conversion passes through a code point, or through an
 * escape that stands for one. The two ways in differ on a character the code page lacks: file
 * content gets "?" and the loss can be reported, while a system name keeps it as a seven-byte
 * escape that the way out undoes. The functions share no changing state, but the writer of
 * escapes, their reader and the loops that skip them must agree on the escape's length.
 */
#include "encodage.h"

#include <cstdint>

#include "fichiers.h"

namespace {

// Unicode code points of the bytes 0x80 to 0x9F of Windows-1252 (0 where the
// code page has no character; those bytes map to the C1 controls).
const char32_t ligne80[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                              0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                              0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                              0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// The five unassigned bytes fall through and give their own value, so 0x81 gives U+0081, which
// `octetDe` turns back into the same byte.
char32_t pointDeCode(unsigned char c) {
  if (c >= 0x80 && c <= 0x9F && ligne80[c - 0x80] != 0) return ligne80[c - 0x80];
  return c;
}

// Gives -1 when the code page has no byte for the character. U+20AC is entry 0 of the table and
// gives 0x80; U+0153 is entry 28 and gives 0x9C. Zero has already returned before the search, so
// it cannot match the empty entries.
int octetDe(char32_t u) {
  if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return static_cast<int>(u);
  for (int i = 0; i < 32; ++i)
    if (ligne80[i] == u) return 0x80 + i;
  if (u >= 0x80 && u <= 0x9F) return static_cast<int>(u); // unassigned bytes kept as their C1 control
  return -1;
}

// The first byte carries the length and the high bits, the next ones six bits each: U+00E9 gives
// C3 A9. The range is not checked here.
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
  // The caller guarantees that `i` is inside the text. `i` moves only on success, but `u` may be
  // left half built on failure.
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
    // The smallest code point that needs this length. It lets the final test refuse longer forms
    // than necessary, such as C0 80, which would decode to 0.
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
  // Besides overlong forms, this refuses surrogates and values past the last Unicode code point,
  // neither of which UTF-8 may hold.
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
    // One bad sequence settles the answer: in Windows-1252 text an accented letter is usually
    // followed by a plain one, as in E9 74, which fails here.
    if (!lireUtf8(octets, i, u)) return false;
  }
  return nonAscii;
}

namespace {

constexpr size_t chiffresEchappement = 6;
// One past the last code point, 0x10FFFF, so a raw byte and a character never share an escape:
// byte E9 is written as 1100e9.
constexpr char32_t debutOctetsBruts = 0x110000; // escapes of bytes that are not UTF-8

void ajouterAbsent(std::string* absents, char32_t u) {
  if (absents == nullptr) return;
  std::string c;
  ajouterUtf8(c, u);
  // A plain substring search is enough, because the UTF-8 form of one character cannot match
  // across the middle of others.
  if (absents->find(c) == std::string::npos) *absents += c;
}

void ajouterEchappement(std::string& r, char32_t u) {
  r += marqueEtranger;
  // Highest digit first, with leading zeros, since the reader expects a fixed width.
  for (int k = static_cast<int>(chiffresEchappement) - 1; k >= 0; --k) r += "0123456789abcdef"[(u >> (4 * k)) & 15];
}

int valeurHexa(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The escape that starts at `i`, if there is one: its code point (or raw
// byte, from debutOctetsBruts on).
bool lireEchappement(const std::string& s, size_t i, char32_t& u) {
  // The last digit sits at `i` + 6, so that index must exist; a marker too near the end is not an
  // escape.
  if (s[i] != marqueEtranger || i + chiffresEchappement >= s.size()) return false;
  u = 0;
  for (size_t k = 1; k <= chiffresEchappement; ++k) {
    int v = valeurHexa(s[i + k]);
    if (v < 0) return false;
    u = (u << 4) | static_cast<char32_t>(v);
  }
  return u < debutOctetsBruts + 0x100;
}

} // namespace

std::string utf8VersWindows1252(const std::string& texte, std::string* absents) {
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
    // U+0081 has a byte of its own, but that byte would read as the start of an escape, so it is
    // treated as a character the code page lacks.
    int b = u == static_cast<unsigned char>(marqueEtranger) ? -1 : octetDe(u);
    if (b < 0) ajouterAbsent(absents, u);
    r += b < 0 ? '?' : static_cast<char>(b);
  }
  return r;
}

std::string windows1252VersUtf8(const std::string& texte) {
  std::string r;
  r.reserve(texte.size() + texte.size() / 8);
  for (size_t i = 0; i < texte.size(); ++i) {
    char32_t u;
    if (texte[i] == marqueEtranger && lireEchappement(texte, i, u)) {
      if (u >= debutOctetsBruts)
        r += static_cast<char>(u - debutOctetsBruts);
      else
        ajouterUtf8(r, u);
      // Skips the digits; the loop's own step passes the marker.
      i += chiffresEchappement;
      continue;
    }
    ajouterUtf8(r, pointDeCode(static_cast<unsigned char>(texte[i])));
  }
  return r;
}

std::string depuisSysteme(const std::string& nom) {
  std::string r;
  r.reserve(nom.size());
  size_t i = 0;
  while (i < nom.size()) {
    char32_t u;
    size_t avant = i;
    if (!lireUtf8(nom, i, u)) {
      // Only one byte is escaped before decoding resumes, so valid characters after a bad byte are
      // still recognised.
      ajouterEchappement(r, debutOctetsBruts + static_cast<unsigned char>(nom[avant]));
      i = avant + 1;
      continue;
    }
    int b = u == static_cast<unsigned char>(marqueEtranger) ? -1 : octetDe(u);
    if (b < 0)
      ajouterEchappement(r, u);
    else
      r += static_cast<char>(b);
  }
  return r;
}

std::string cheminSysteme(const std::string& chemin) {
  std::string s = windows1252VersUtf8(chemin);
  // Replacing after the conversion is sound: the bytes of a multibyte UTF-8 character are all 0x80
  // or above, so none can be mistaken for a backslash.
  for (char& c : s)
    if (c == '\\') c = '/';
  return s;
}

std::string cheminDepuisSysteme(const std::string& chemin) { return depuisSysteme(chemin); }

size_t longueurCaractere(const std::string& texte, size_t i) {
  char32_t u;
  return i < texte.size() && texte[i] == marqueEtranger && lireEchappement(texte, i, u) ? 1 + chiffresEchappement : 1;
}

std::string sansCaracteresEtrangers(const std::string& texte, std::string* absents) {
  if (texte.find(marqueEtranger) == std::string::npos) return texte;
  std::string r;
  r.reserve(texte.size());
  for (size_t i = 0; i < texte.size(); ++i) {
    char32_t u;
    if (texte[i] == marqueEtranger && lireEchappement(texte, i, u)) {
      // A raw byte has no code point to report, so U+FFFD stands for it, listed once however many
      // such bytes there are.
      ajouterAbsent(absents, u >= debutOctetsBruts ? 0xFFFD : u);
      r += '?';
      i += chiffresEchappement;
      continue;
    }
    r += texte[i];
  }
  return r;
}

std::string texteDesOctets(const std::string& octets, std::string* absents) {
  if (!estUtf8NonAscii(octets)) return octets;
  // a byte order mark left by an editor is not part of the text
  const char marqueOrdre[] = "\xEF\xBB\xBF";
  // The mark is itself non-ASCII, so a file that is plain ASCII after it also passes the test
  // above and loses it here.
  size_t debut = octets.compare(0, 3, marqueOrdre) == 0 ? 3 : 0;
  return utf8VersWindows1252(octets.substr(debut), absents);
}

std::optional<std::string> lireFichierTexte(const std::string& chemin, std::string* absents) {
  FichierLu f = lireOctetsFichier(chemin);
  if (f.etat != EtatLecture::lu) return std::nullopt;
  return texteDesOctets(f.octets, absents);
}

std::vector<std::string> decouperLignes(const std::string& texte) {
  std::vector<std::string> lignes;
  size_t debut = 0;
  size_t i = 0;
  while (i < texte.size()) {
    if (texte[i] == '\n') {
      // The test on `debut` keeps the look back inside the current line, and inside the text when
      // it starts with LF. "a\r\n\nb" gives "a", an empty line and "b".
      size_t fin = i > debut && texte[i - 1] == '\r' ? i - 1 : i;
      lignes.emplace_back(texte, debut, fin - debut);
      debut = i + 1;
    }
    ++i;
  }
  if (debut < texte.size()) lignes.emplace_back(texte, debut, texte.size() - debut);
  return lignes;
}
