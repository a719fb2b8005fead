// The keys of the expression window and the editing command each gives:
// one table, read by the window and by the command-line tool alike.
//
// A key is named as "Ctrl+Shift+Alt+NAME", the modifiers in any order:
// NAME is a character ("a", "2", "(", "/", "²", "^", ...) or one of
// Backspace, Delete, Left, Right, Up, Down, Home, End, Tab, Return, Escape,
// F5; "Ctrl+Alt" is the Ctrl–Alt sequence (paste the other way).
#pragma once

#include <string>

#include "commandes_edition.h"
#include "deplacements.h"

struct ActionTouche {
  enum class Sorte {
    aucune,       // a key the editor leaves alone
    inserer,      // insertExp1 with `modele`
    effacer,      // effacer of the kind `effacement` (see `effacementAvecSelection`)
    deplacer,     // a move through the text
    hautBas,      // up or down
    changerCollage,
    effacerEtape,
    annuler,
    refaire,
    couper,
    copier,
    coller,
    actualiser,   // rebuild the display
  };
  Sorte sorte = Sorte::aucune;
  std::string modele;
  ModeEdition mode = ModeEdition::texte;
  bool suppr = false;          // Delete rather than Backspace
  Deplacement deplacement = Deplacement::droite;
  bool haut = false;
  bool saisie = false;         // acts only while typing is allowed
};

// The action of a named key; `aucune` for a key the table does not know.
// Texts of characters are engine text (Windows-1252).
ActionTouche actionDeTouche(const std::string& nom);
