#include "touches_qt.h"

#include <QKeyEvent>

#include "texte_qt.h"

namespace {

// The keys named by a word in the key table.
const char* nomDeToucheSpeciale(int touche) {
  switch (touche) {
  case Qt::Key_Backspace: return "Backspace";
  case Qt::Key_Delete: return "Delete";
  case Qt::Key_Left: return "Left";
  case Qt::Key_Right: return "Right";
  case Qt::Key_Up: return "Up";
  case Qt::Key_Down: return "Down";
  case Qt::Key_Home: return "Home";
  case Qt::Key_End: return "End";
  case Qt::Key_Tab:
  case Qt::Key_Backtab: return "Tab";
  case Qt::Key_Return:
  case Qt::Key_Enter: return "Return";
  case Qt::Key_Escape: return "Escape";
  case Qt::Key_F1: return "F1";
  case Qt::Key_F5: return "F5";
  default: return nullptr;
  }
}

// The character a key gives without its modifiers, for the keys the table
// reads with Ctrl or Alt (where the event's text is empty or a control
// character).
std::string caractereDeTouche(int touche) {
  if (touche == Qt::Key_Dead_Circumflex || touche == Qt::Key_AsciiCircum) return "^";
  if (touche == Qt::Key_twosuperior) return "\xB2";
  if (touche >= Qt::Key_A && touche <= Qt::Key_Z)
    return std::string(1, static_cast<char>('a' + touche - Qt::Key_A));
  if (touche >= 0x20 && touche < 0x7F) return std::string(1, static_cast<char>(touche));
  return {};
}

} // namespace

std::string nomDeTouche(const QKeyEvent& e) {
  Qt::KeyboardModifiers m = e.modifiers();
  bool ctrl = m & Qt::ControlModifier, alt = m & Qt::AltModifier;
  bool shift = (m & Qt::ShiftModifier) || e.key() == Qt::Key_Backtab;
  std::string nom;
  if (const char* special = nomDeToucheSpeciale(e.key())) {
    nom = special;
  } else {
    QString texte = e.text();
    bool imprimable = texte.size() == 1 && texte[0].isPrint();
    nom = imprimable && !ctrl && !alt ? depuisQString(texte) : caractereDeTouche(e.key());
    shift = shift && ctrl; // a shifted character is its own character
  }
  if (nom.empty()) return {};
  return std::string(ctrl ? "Ctrl+" : "") + (shift ? "Shift+" : "") + (alt ? "Alt+" : "") + nom;
}
