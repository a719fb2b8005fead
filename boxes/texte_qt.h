// Engine text (Windows-1252 bytes) to Qt text and back, with the full table
// of 0x80-0x9F; a character the code page lacks becomes "?".
#pragma once

#include <QString>
#include <string>

QString versQString(const std::string& texte1252);
std::string depuisQString(const QString& texte);
