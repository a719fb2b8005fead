// The step language of the command-line tool and of the tests: one editing
// step applied to an editor state, and what the editor shows after it.
//
//   ins:T  del  bs  del-stayed  del-free  collage  clear
//   right left next prev up down home end
//   select:POS  add-select:POS  click-pos:POS
//   cut copy paste undo redo
//   key:NAME                       (a key of the key table, see touches.h)
//   click:X,Y  drag:X1,Y1,X2,Y2  drag-copy:X1,Y1,X2,Y2  hover:X,Y
//   rclick:X,Y  mclick:X,Y  press:X,Y  release:X,Y
//                                  (mouse gestures in pixels of the editor's
//                                  picture; they need an editor)
//   busy[:NAME]  idle              (the operation in progress named, then
//                                  cleared: deferred presses and releases
//                                  are replayed)
//   mode:observation  mode:Entrainement   (the environment's mode)
// A step may end with "@texte", "@structure" or "@Fort" to give the mode.
#pragma once

#include <string>

#include "session_edition.h"

class TEdit2D;

struct ResultatEtape {
  bool connue = true;   // false for a step the language does not have
  bool refusee = false;
  std::string message;  // empty when none is shown
};

// `editeur` shows the session (null when there is none: mouse steps are
// then refused); it is shown again after every step.
ResultatEtape appliquerEtape(SessionEdition& session, const std::string& etape, TEdit2D* editeur = nullptr);

// The editor's text: the expression in stored form with the cursor mark.
std::string texteAvecCurseur(const SessionEdition& session);
// The state read from a text with "|" (editing mode); `arbre` shows it in
// full tree representation.
SessionEdition sessionDeTexte(const std::string& texte, bool arbre);
