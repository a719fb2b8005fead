// The step language of the command-line tool and of the tests: one editing
// step applied to an editor state, and what the editor shows after it.
//
//   ins:T  del  bs  del-stayed  del-free  collage  clear
//   right left next prev up down home end
//   select:POS  add-select:POS  click-pos:POS
//   cut copy paste undo redo
//   key:NAME                       (a key of the key table, see touches.h)
// A step may end with "@texte", "@structure" or "@Fort" to give the mode.
#pragma once

#include <string>

#include "session_edition.h"

struct ResultatEtape {
  bool connue = true;   // false for a step the language does not have
  bool refusee = false;
  std::string message;  // empty when none is shown
};

ResultatEtape appliquerEtape(SessionEdition& session, const std::string& etape);

// The editor's text: the expression in stored form with the cursor mark.
std::string texteAvecCurseur(const SessionEdition& session);
// The state read from a text with "|" (editing mode); `arbre` shows it in
// full tree representation.
SessionEdition sessionDeTexte(const std::string& texte, bool arbre);
