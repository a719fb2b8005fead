/*
 * Both directions go through UTF-8, the byte form QString exchanges with std::string.
 */
#include "texte_qt.h"

#include "encodage.h"

QString versQString(const std::string& texte1252) {
  return QString::fromStdString(windows1252VersUtf8(texte1252));
}

std::string depuisQString(const QString& texte) { return utf8VersWindows1252(texte.toStdString()); }
