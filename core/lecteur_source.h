// Inside the reader: the input lines, the spaces between values, the read
// in progress and its errors. Only lecteur.cpp uses this header.
#pragma once

#include <cstddef>
#include <string>

#include "lecteur.h"
#include "reglage_temporaire.h"

namespace lecture {

// One read, from its start to its end. Starting a read clears the message
// and the context of the previous one; a read started while another is under
// way saves it and puts it back at the end. Ending a read forgets the input,
// clears `source` and `lectureEnCours` and restores the exchange switch.
class Session {
public:
  Session();
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // The input is the text of a file (its lines are prepared one by one as
  // the reader needs them) or one string, taken as a single line as it is.
  void commencerFichier(std::string contenu, const std::string& chemin);
  void commencerChaine(const std::string& texte);

private:
  struct Sauvegarde;
  Sauvegarde* sauvegarde_ = nullptr;
  ReglageTemporaire<bool> echange_;
};

// Reads the next line that holds a significant character; false at the end
// of a file. A string source has no further line: "expression inachevée".
bool ligneSuivante();
// Skips spaces, reading further lines as needed; true when a character is
// there to read at `pos`. At the end of a file, false, or the error "fin de
// fichier inattendue" inside a list or an object.
bool sauterEspacesEtLignes(bool dansStructure);
inline bool sauterEspaces(bool dansStructure) {
  EtatLecteur& e = etatLecteur;
  const char* t = e.ligne.data();
  size_t p = e.pos;
  while (p <= e.fin && t[p - 1] == ' ') ++p;
  e.pos = p;
  return p <= e.fin || sauterEspacesEtLignes(dansStructure);
}

// The character at `pos`, and whether the two characters at `pos` are both
// `c` (the second on the same line, before the end of its significant part).
inline char courant() { return etatLecteur.ligne[etatLecteur.pos - 1]; }
inline bool double_(char c) {
  const EtatLecteur& e = etatLecteur;
  return e.pos < e.fin && e.ligne[e.pos - 1] == c && e.ligne[e.pos] == c;
}

// Raises the reading error with the caret under position `pos` of the
// current line.
[[noreturn]] void erreurA(size_t pos, const std::string& texte);
// Records the context of the first error, once (the innermost structure
// reports first).
void noterContexte(const std::string& texte);
// Composes the full message of the read under way (or of the last one) and
// keeps it as `message`.
std::string composerMessage();

} // namespace lecture
