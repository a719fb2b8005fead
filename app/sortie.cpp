/*
 * Sends all its text through ecrire, which settles line ends and encoding before writing to either
 * stream. DialoguesConsole puts the engines' dialogs on the same path and answers at once, so no
 * command waits for a reply.
 */
#include "sortie.h"

#include <cstdio>

#include "commandes.h"
#include "dialogues.h"
#include "encodage.h"

namespace {

std::string versTerminal(const std::string& texte) {
  std::string lignes;
  lignes.reserve(texte.size());
  for (size_t i = 0; i < texte.size(); ++i) {
    // Both "a\r\nb" and "a\rb" give "a\nb": a CR before LF is dropped, and one standing alone,
    // even at the end, becomes LF.
    if (texte[i] != '\r') {
      lignes += texte[i];
    } else if (i + 1 >= texte.size() || texte[i + 1] != '\n') {
      lignes += '\n'; // the system's own line break inside a text
    }
  }
  return windows1252VersUtf8(lignes);
}

void ecrire(std::FILE* flux, const std::string& texte) {
  std::string u = versTerminal(texte);
  std::fwrite(u.data(), 1, u.size(), flux);
}

class DialoguesConsole : public InterfaceDialogues {
public:
  ResultatDialogue montrer(DemandeDialogue& d) override {
    ecrireErreur(d.texte);
    if (d.boutonDefaut == "oui") return ResultatDialogue::Oui;
    if (d.boutonDefaut == "non") return ResultatDialogue::Non;
    if (d.boutonDefaut == "esc") return ResultatDialogue::Annuler;
    return ResultatDialogue::OK;
  }
  void messageSysteme(const std::string& texte) override { ecrireErreur(texte); }
};

} // namespace

void ecrireSortie(const std::string& texte) { ecrire(stdout, texte); }

void ecrireErreur(const std::string& texte) { ecrire(stderr, texte + "\n"); }

int signalerUsage(const std::string& message) {
  ecrireErreur("veltrum: " + message);
  return sortieUsage;
}

void installerDialoguesConsole() {
  // Static because installerDialogues is handed its address, which must outlive this call.
  static DialoguesConsole console;
  installerDialogues(&console);
}
