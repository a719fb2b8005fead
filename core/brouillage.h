// Scrambled lines of the object text syntax: a line that begins with the
// marker ")%~" and one free character (four characters in all) holds its
// text through a fixed substitution of the printable ASCII characters.
// Bytes below 32 and above 126 are left as they are, so a scrambled file is
// decoded (UTF-8 or Windows-1252) exactly as its plain form would be.
// The marker begins with ")", which never begins a line that the writer
// writes (no value's text begins with it, and lines are cut only after a
// space), so no written value can be taken for a scrambled line.
#pragma once

#include <string>

// The three fixed characters of the marker; the reader also drops the
// character that follows them.
constexpr const char* marqueBrouillage = ")%~";
constexpr size_t longueurMarqueBrouillage = 4;

// True when `ligne` begins with the marker.
bool estLigneBrouillee(const std::string& ligne);
// The scrambled form of one line (without its line end): the marker, the
// free character "1", then the substituted text.
std::string brouillerLigne(const std::string& ligne);
// The text of a scrambled line: the four marker characters dropped, the
// substitution undone. A line without the marker is given back unchanged.
std::string debrouillerLigne(const std::string& ligne);
// Every line of a text scrambled, its line ends (LF or CR LF) kept.
std::string brouillerTexte(const std::string& texte);
