// The sheet files named by a list of paths (a command line, a folder chosen
// in a dialog): files as given, folders walked for their ".exo" files.
#pragma once

#include <string>
#include <vector>

struct FichiersFeuilles {
  // Engine paths (Windows-1252): each path given that is not a folder, as
  // given (a missing file included, so that opening it reports it); for a
  // folder, the ".exo" files under it (any case of the extension), at every
  // depth, sorted by path. A file reached twice (two paths, or links) is
  // listed once, where first reached.
  std::vector<std::string> fichiers;
  // The folders that could not be read (permissions...); the walk goes on
  // past them.
  std::vector<std::string> dossiersIllisibles;
};

// Symbolic links to folders are followed, each folder walked once, so a link
// cycle ends the walk of that branch instead of looping.
FichiersFeuilles FichiersDeFeuilles(const std::vector<std::string>& chemins);
