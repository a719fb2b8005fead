// Engine text (Windows-1252) to and from Qt strings, through the code page
// conversions of the store.
#pragma once

#include <QString>
#include <string>

#include "encodage.h"

inline QString versQString(const std::string& texteMoteur) {
  return QString::fromStdString(windows1252VersUtf8(texteMoteur));
}
inline std::string depuisQString(const QString& texte) { return utf8VersWindows1252(texte.toStdString()); }
