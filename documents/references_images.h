// The picture references inside the texts of sections: "vlt:img " + a
// path relative to the sheet's folder, with "\" separators and "%20" for
// every blank, so that sheets stay the same from one machine to another.
#pragma once

#include <string>

// The image references of the texts: " vlt:img " + path + " ", the path
// relative to `dossier` (climbing with "..\"), "\" separators and every
// blank written "%20".
std::string referenceImage(const std::string& chemin, const std::string& dossier);
// The file a stored reference names: blanks back, "\" as "/", joined to
// `dossier` unless absolute ("c:\…" stays as it is and is simply not found
// on this machine).
std::string fichierDeReference(const std::string& reference, const std::string& dossier);
// Every "vlt:img " reference of a text moved from folder `ancien` to
// `nouveau`.
std::string referencesDeplacees(std::string texte, const std::string& ancien, const std::string& nouveau);
