// Console lines made of any bytes, under the default knowledge-base project:
// each line of the input runs through the console's input language, whose
// errors are swallowed; nothing may crash, hang or overflow the stack. The
// values a line makes are reclaimed after each input. Lines that name the
// file built-ins are passed over, so that the fuzzer writes no file.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "console_ligne.h"
#include "demarrage_moteurs.h"
#include "memoire.h"
#include "valeurs.h"

namespace {

constexpr int16_t niveauLiberation = 31500;

bool nommeUnFichier(const std::string& ligne) {
  std::string l = minuscules(ligne);
  return l.find("ecrirefichier") != std::string::npos || l.find("ajouterfichier") != std::string::npos;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (!demarrerMoteurs(VELTRUM_INSTALLATION)) std::abort();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  std::string texte(reinterpret_cast<const char*>(donnees), taille);
  size_t debut = 0;
  while (debut <= texte.size()) {
    size_t fin = texte.find('\n', debut);
    if (fin == std::string::npos) fin = texte.size();
    std::string ligne = texte.substr(debut, fin - debut);
    if (!nommeUnFichier(ligne)) executerLigne(ligne);
    debut = fin + 1;
  }
  libererTout(niveauLiberation);
  return 0;
}
