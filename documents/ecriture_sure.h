// Writing a file without ever losing the one it replaces.
#pragma once

#include <string>

// Writes `octets` to a new file in the folder of `chemin` (an engine path),
// flushes it to the disk, then renames it over `chemin`, which keeps the
// permissions of the file it replaces. A path that is a symbolic link is
// written through to the file it names; a file that is not a regular file,
// or that the user may not write, is not replaced. On any failure the new file is
// removed and the old one is left exactly as it was. False on failure;
// nothing is raised.
bool ecrireFichierSurement(const std::string& chemin, const std::string& octets);
