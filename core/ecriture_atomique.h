// Writing files of the system, atomically: the bytes go to a new file beside
// the target, which is flushed to the disk and then renamed over the target,
// so that the target holds either its old content or the whole new one,
// never a part. Every file the program writes goes through
// `EcritureAtomique`. Paths are engine paths (`cheminSysteme`).
#pragma once

#include <string>

// The outcome of a write: empty `raison` on success; otherwise why the file
// was not written, as a text for the user (Windows-1252).
// A written file of the system's formats holds Windows-1252 only: the
// characters it could not hold, written "?", are in `etrangers` (UTF-8,
// once each).
struct ResultatEcriture {
  std::string raison;
  std::string etrangers;
  bool reussi() const { return raison.empty(); }
  explicit operator bool() const { return reussi(); }
};

// One atomic write of a file, possibly in several pieces.
//
// The target is the end of the chain of symbolic links that `chemin` names
// (so a link is written through, and stays a link). An existing target must
// be a regular file that the user may write; its permissions are kept, and
// its owner and group where the user may set them. The new file is made in
// the target's folder under a name that fits the folder's name limit and
// that only writes of this target use; temporary files left there by an
// interrupted write of the same target are removed first (a write under way
// in another process holds a lock on its file and is left alone).
//
// A failure at any step (the file-size limit, a full disk, a folder that
// may not be written...) removes the new file and leaves the target exactly
// as it was; the first failure is kept and later steps do nothing. Nothing
// is raised.
class EcritureAtomique {
public:
  explicit EcritureAtomique(const std::string& chemin);
  ~EcritureAtomique(); // without `terminer`, the new file is removed
  EcritureAtomique(const EcritureAtomique&) = delete;
  EcritureAtomique& operator=(const EcritureAtomique&) = delete;

  void ecrire(const std::string& octets);
  // Writes engine text: a character Windows-1252 lacks is written "?" and
  // noted in the result's `etrangers`.
  void ecrireTexte(const std::string& texte);
  // Flushes the new file and puts it in place of the target.
  ResultatEcriture terminer();
  // The failure so far (empty while all went well).
  const std::string& raison() const { return raison_; }

private:
  std::string cible_;       // the target, as the file system names it
  std::string temporaire_;  // the new file
  int fd_ = -1;
  bool termine_ = false;
  std::string raison_;
  std::string etrangers_;

  void commencer(const std::string& chemin);
  void echouer(int numeroErreur);
  void echouer(const std::string& raison);
};

// Writes the whole file at once as `EcritureAtomique` does: bytes as they
// are, or engine text as `ecrireTexte` writes it.
ResultatEcriture ecrireFichierAtomique(const std::string& chemin, const std::string& octets);
ResultatEcriture ecrireTexteAtomique(const std::string& chemin, const std::string& texte);

// The name of a new file for a target named `nom` (without folder): "."
// + a prefix of `nom` cut at a character boundary + "~" + a hash of the
// whole name + "-" + sixteen hexadecimal digits proper to the write +
// ".tmp"; never longer than `limite` bytes. The first part, up to the
// digits, is what the writes of one target share.
std::string debutTemporaire(const std::string& nom, size_t limite);
// A whole name of that form (the digits all 0), for the tests.
std::string nomTemporaire(const std::string& nom, size_t limite);
