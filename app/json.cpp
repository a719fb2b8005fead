/*
 * Builds JSON text by appending to a string; tableauJson sends each element through chaineJson, so
 * its arrays hold strings only.
 */
#include "json.h"

#include <cstdio>

std::string chaineJson(const std::string& texteMoteur) {
  std::string s = "\"";
  for (char c : texteMoteur) {
    // Where char is signed, byte 0xE9 would compare as negative and be escaped as a control
    // character; unsigned, it is 233.
    unsigned char u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      s += '\\';
      s += c;
    } else if (c == '\n') {
      s += "\\n";
    } else if (c == '\r') {
      s += "\\r";
    } else if (c == '\t') {
      s += "\\t";
    } else if (u < 0x20) {
      char code[8];
      std::snprintf(code, sizeof code, "\\u%04x", u);
      s += code;
    } else {
      s += c;
    }
  }
  return s + "\"";
}

std::string tableauJson(const std::vector<std::string>& textesMoteur) {
  std::string s = "[";
  for (size_t i = 0; i < textesMoteur.size(); ++i) {
    if (i > 0) s += ",";
    s += chaineJson(textesMoteur[i]);
  }
  return s + "]";
}
