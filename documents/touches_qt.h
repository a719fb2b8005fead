// A key event of the window named as the key table of the editor names it
// ("Ctrl+Right", "Alt+5", "a", "²", "Backspace"...), so that a key pressed
// in the expression window and a `key:` step of `veltrum edit` run the same
// command.
#pragma once

#include <string>

class QKeyEvent;

// The name of the key, with its modifiers; empty for a key alone of no
// use to the table (a modifier, a dead key the table does not know).
// Shift is named only with Tab: with a character it is already in the
// character typed.
std::string nomDeTouche(const QKeyEvent& evenement);
