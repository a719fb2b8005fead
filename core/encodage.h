// Engine text is Windows-1252. Files of the system are read as UTF-8 when
// their bytes are valid UTF-8 holding a non-ASCII byte, and as Windows-1252
// otherwise; the command-line tool speaks UTF-8.
#pragma once

#include <optional>
#include <string>
#include <vector>

// The bytes are valid UTF-8 and hold at least one byte above 127.
bool estUtf8NonAscii(const std::string& octets);
// UTF-8 to Windows-1252; a character the code page lacks becomes "?".
std::string utf8VersWindows1252(const std::string& texte);
std::string windows1252VersUtf8(const std::string& texte);
// The form of an engine path (Windows-1252, "/" or "\\" separators) that the
// file system takes: UTF-8 with "/" separators.
std::string cheminSysteme(const std::string& chemin);
// An engine path made from a path of the file system (UTF-8).
std::string cheminDepuisSysteme(const std::string& chemin);
// The text of a file in Windows-1252 (decoded as above); nothing when the
// file cannot be read.
std::optional<std::string> lireFichierTexte(const std::string& chemin);
// The lines of a text, cut at CR LF or LF (a lone CR is the system's line
// break inside a text and stays); the line ends are dropped. A final line
// end does not make an empty last line.
std::vector<std::string> decouperLignes(const std::string& texte);
