// Engine text (Windows-1252) to Qt text and back, at the window boundary.
#pragma once

#include <QString>
#include <string>

#include "encodage.h"

inline QString versQString(const std::string& texte) {
  return QString::fromStdString(windows1252VersUtf8(texte));
}
inline std::string depuisQString(const QString& texte) { return utf8VersWindows1252(texte.toStdString()); }
