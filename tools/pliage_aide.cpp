/*
 * Reduces text to plain lower-case letters, so that an accented letter written as an entity
 * compares equal to the bare letter. Text is read unit by unit: lireUnite cuts one byte or a whole
 * entity and has plierNom fold it through one of two constant tables. cleDeRecherche joins the
 * folded units of a typed word, and estCaractereDeMot tells whether a folded unit can belong to a
 * word.
 */
#include "pliage_aide.h"

#include <array>
#include <map>

#include "chemins.h"
#include "valeurs.h"

namespace {

// The plain letter of each Windows-1252 byte the folding table holds; the
// manual's units are lower-cased before they are looked up, so only the
// lower-case forms can match, but both are listed as the table gives them.
std::array<char, 256> construireTableCaracteres() {
  std::array<char, 256> table{};
  auto ajouter = [&table](char lettre, const char* caracteres) {
    // Without the cast, accented bytes could give a negative index where char is signed. Entries
    // left at 0 mean "no folding".
    for (const char* c = caracteres; *c != 0; ++c) table[static_cast<unsigned char>(*c)] = lettre;
  };
  ajouter('a', "ÂÄâäáÁàÀãÃÅåÆæ");
  ajouter('e', "ÊËéêèë");
  ajouter('i', "íÍìÌÎÏîï");
  ajouter('o', "óÓòÒÔÖôöØøŒœ");
  ajouter('u', "úÚùÙÛÜûü");
  ajouter('y', "ýÝÿŸ");
  ajouter('n', "ñÑ");
  ajouter('s', "šŠ");
  ajouter('c', "çÇ");
  ajouter('z', "Žž");
  return table;
}

const std::array<char, 256>& tableCaracteres() {
  static const std::array<char, 256> table = construireTableCaracteres();
  return table;
}

const std::map<std::string, char>& tableEntites() {
  static const std::map<std::string, char> table = {
      {"agrave", 'a'}, {"aacute", 'a'}, {"acirc", 'a'}, {"atilde", 'a'}, {"auml", 'a'},
      {"aring", 'a'},  {"aelig", 'a'},  {"egrave", 'e'}, {"eacute", 'e'}, {"ecirc", 'e'},
      {"euml", 'e'},   {"igrave", 'i'}, {"iacute", 'i'}, {"icirc", 'i'},  {"iuml", 'i'},
      {"ograve", 'o'}, {"oacute", 'o'}, {"ocirc", 'o'},  {"otilde", 'o'}, {"ouml", 'o'},
      {"oslash", 'o'}, {"ugrave", 'u'}, {"uacute", 'u'}, {"ucirc", 'u'},  {"uuml", 'u'},
      {"yacute", 'y'}, {"yuml", 'y'},   {"ntilde", 'n'}, {"szlig", 's'},  {"ccedil", 'c'},
  };
  return table;
}

} // namespace

std::string plierNom(const std::string& nom) {
  // Reached for "&;", whose blank is then no word character.
  if (nom.empty()) return " ";
  std::string bas = minuscules(nom);
  if (bas.size() == 1) {
    char lettre = tableCaracteres()[static_cast<unsigned char>(bas[0])];
    return lettre != 0 ? std::string(1, lettre) : bas;
  }
  auto trouve = tableEntites().find(bas);
  // An unknown name stays whole: "&nbsp;" gives "nbsp", which estCaractereDeMot refuses for its
  // length.
  return trouve != tableEntites().end() ? std::string(1, trouve->second) : bas;
}

UniteAide lireUnite(const std::string& ligne, size_t position) {
  if (ligne[position] != '&') {
    std::string caractere(1, ligne[position]);
    return {caractere, plierNom(caractere)};
  }
  size_t fin = ligne.find(';', position + 1);
  // The raw text keeps the ";" and the name does not: "&eacute;" has `fin` at 7, so 8 raw
  // characters and the 6 of "eacute".
  size_t finBrut = fin == std::string::npos ? ligne.size() : fin + 1;
  size_t finNom = fin == std::string::npos ? ligne.size() : fin;
  return {ligne.substr(position, finBrut - position), plierNom(ligne.substr(position + 1, finNom - position - 1))};
}

bool estCaractereDeMot(const std::string& plie) {
  if (plie.size() != 1) return false;
  char c = plie[0];
  return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '\'' || c == '-';
}

std::string cleDeRecherche(const std::string& motTape) {
  std::string mot = sansEspaces(motTape);
  std::string cle;
  for (size_t i = 0; i < mot.size();) {
    UniteAide unite = lireUnite(mot, i);
    cle += unite.plie;
    // Advances by the raw length, which is at least 1, not by the folded one.
    i += unite.longueur();
  }
  return cle;
}
