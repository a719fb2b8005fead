// Keys of the editor's key table sent to a window as real key events.
#pragma once

#include <QtTest/QTest>
#include <string>

#include "texte_qt.h"

// "Ctrl+Shift+Alt+NAME" (see the key table) pressed and released on `w`.
inline void taper(QWidget* w, const std::string& nom) {
  Qt::KeyboardModifiers m;
  std::string reste = nom;
  for (;;) {
    size_t plus = reste.find('+');
    // A "+" in first or last place is the key itself and not a separator: "Ctrl++" loses "Ctrl+"
    // in one turn, then the loop stops with "+" left as the key.
    if (plus == std::string::npos || plus == 0 || plus + 1 >= reste.size()) break;
    std::string mod = reste.substr(0, plus);
    if (mod == "Ctrl")
      m |= Qt::ControlModifier;
    else if (mod == "Alt")
      m |= Qt::AltModifier;
    else if (mod == "Shift")
      m |= Qt::ShiftModifier;
    else
      break;
    reste = reste.substr(plus + 1);
  }
  const std::pair<const char*, Qt::Key> speciales[] = {
      {"Backspace", Qt::Key_Backspace}, {"Delete", Qt::Key_Delete}, {"Left", Qt::Key_Left},
      {"Right", Qt::Key_Right},         {"Up", Qt::Key_Up},         {"Down", Qt::Key_Down},
      {"Home", Qt::Key_Home},           {"End", Qt::Key_End},       {"Tab", Qt::Key_Tab},
      {"Escape", Qt::Key_Escape},       {"F5", Qt::Key_F5},         {"Return", Qt::Key_Return}};
  for (const auto& [n, k] : speciales)
    if (reste == n) {
      QTest::keyClick(w, k, m);
      return;
    }
  QString texte = versQString(reste);
  char16_t c = texte.isEmpty() ? 0 : texte[0].unicode();
  // Qt numbers its letter keys by their capitals, so "x" is raised to 0x58, Qt::Key_X, while the
  // text sent beside it keeps its case.
  int touche = c == u'\u00B2' ? Qt::Key_twosuperior
               : c == u'^'    ? Qt::Key_AsciiCircum
                              : QChar(c).toUpper().unicode();
  // With Ctrl or Alt the event carries no text, so that a shortcut does not also read as a typed
  // character; Shift alone keeps the text.
  QString envoye = (m & (Qt::ControlModifier | Qt::AltModifier)) ? QString() : texte;
  QTest::sendKeyEvent(QTest::Press, w, static_cast<Qt::Key>(touche), envoye, m);
  QTest::sendKeyEvent(QTest::Release, w, static_cast<Qt::Key>(touche), envoye, m);
}
