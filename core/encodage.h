// Engine text is Windows-1252. Files of the system are read as UTF-8 when
// their bytes are valid UTF-8 holding a non-ASCII byte, and as Windows-1252
// otherwise; the command-line tool speaks UTF-8.
//
// Names the system gives (command-line arguments, the environment, the
// names of files and folders) may hold characters that Windows-1252 lacks,
// or bytes that are not UTF-8 at all. They enter engine text without loss:
// each such character (or byte) becomes the escape "\x81" followed by six
// lowercase hexadecimal digits, its code point (a byte b that is not UTF-8
// gives 110000 + b). 0x81 has no character in Windows-1252, so engine text
// holds it only there. Every conversion back to UTF-8 turns the escape into
// the character again, so such a name reaches the file system, the terminal
// and the windows unchanged; the expression parser refuses it as a foreign
// character, and a file of the system's formats cannot hold it
// (`sansCaracteresEtrangers`).
#pragma once

#include <optional>
#include <string>
#include <vector>

// The first byte of the escape of a character outside Windows-1252.
constexpr char marqueEtranger = '\x81';

// The bytes are valid UTF-8 and hold at least one byte above 127.
bool estUtf8NonAscii(const std::string& octets);
// UTF-8 text (the content of a file) to Windows-1252; a character the code
// page lacks becomes "?", and is added (UTF-8, once each) to `absents` when
// it is given.
std::string utf8VersWindows1252(const std::string& texte, std::string* absents = nullptr);
// Engine text to UTF-8, escapes included.
std::string windows1252VersUtf8(const std::string& texte);
// A name the system gives (UTF-8, or any bytes) as engine text, without loss.
std::string depuisSysteme(const std::string& nom);
// The form of an engine path that the file system takes: the exact bytes
// of the name (`depuisSysteme` reversed) with "/" separators.
std::string cheminSysteme(const std::string& chemin);
// An engine path made from a path of the file system.
std::string cheminDepuisSysteme(const std::string& chemin);
// The number of bytes of the character at `i`: 7 for an escape, else 1.
size_t longueurCaractere(const std::string& texte, size_t i);
// Engine text with each escaped character replaced by "?": what a file in
// Windows-1252 can hold. The characters replaced are added (UTF-8, once
// each) to `absents` when it is given.
std::string sansCaracteresEtrangers(const std::string& texte, std::string* absents = nullptr);
// The text of a file in Windows-1252 (decoded as above); nothing when it is
// missing, not a regular file or unreadable (`lireOctetsFichier`). The
// characters of a UTF-8 file that the code page lacks are added to
// `absents` when it is given.
std::optional<std::string> lireFichierTexte(const std::string& chemin, std::string* absents = nullptr);
// The text of the bytes of a file, decoded as above.
std::string texteDesOctets(const std::string& octets, std::string* absents = nullptr);
// The lines of a text, cut at CR LF or LF (a lone CR is the system's line
// break inside a text and stays); the line ends are dropped. A final line
// end does not make an empty last line.
std::vector<std::string> decouperLignes(const std::string& texte);
