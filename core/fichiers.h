// Reading whole files of the system. Paths are engine paths
// (`cheminSysteme` gives the name the file system takes).
//
// Only regular files are read: a directory, a FIFO, a device or any other
// special file is refused at once, without blocking and without reading
// from it. Writing is in ecriture_atomique.h.
#pragma once

#include <string>

enum class EtatLecture {
  lu,       // the bytes are there
  absent,   // nothing of that name
  illisible // not a regular file, or it cannot be opened or read
};

struct FichierLu {
  EtatLecture etat = EtatLecture::absent;
  std::string octets;
};

// The bytes of a regular file (a symbolic link is followed).
FichierLu lireOctetsFichier(const std::string& chemin);
