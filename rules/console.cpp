#include "console.h"

namespace {

class ConsoleMuette : public InterfaceConsole {
public:
  void ecrireLigne(const std::string&) override {}
};

ConsoleMuette consoleMuette;
InterfaceConsole* consoleCourante = &consoleMuette;

} // namespace

EtatConsole etatConsole;

InterfaceConsole& console() { return *consoleCourante; }

InterfaceConsole* installerConsole(InterfaceConsole* interface) {
  InterfaceConsole* avant = consoleCourante;
  consoleCourante = interface == nullptr ? &consoleMuette : interface;
  return avant;
}

void ecrireConsole(const std::string& texte) {
  size_t debut = 0;
  for (;;) {
    size_t fin = texte.find_first_of("\r\n", debut);
    if (fin == std::string::npos) {
      consoleCourante->ecrireLigne(texte.substr(debut));
      return;
    }
    consoleCourante->ecrireLigne(texte.substr(debut, fin - debut));
    debut = fin + (texte.compare(fin, 2, "\r\n") == 0 ? 2 : 1);
  }
}
