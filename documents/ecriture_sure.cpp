#include "ecriture_sure.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "encodage.h"

namespace {

namespace fs = std::filesystem;

// Closes the descriptor and removes the file unless it was kept.
class FichierTemporaire {
public:
  int fd = -1;
  std::string chemin;

  ~FichierTemporaire() {
    if (fd >= 0) ::close(fd);
    if (!garde_ && !chemin.empty()) ::unlink(chemin.c_str());
  }
  bool fermer() {
    int r = ::close(fd);
    fd = -1;
    return r == 0;
  }
  void garder() { garde_ = true; }

private:
  bool garde_ = false;
};

bool toutEcrire(int fd, const std::string& octets) {
  size_t fait = 0;
  while (fait < octets.size()) {
    ssize_t n = ::write(fd, octets.data() + fait, octets.size() - fait);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    fait += static_cast<size_t>(n);
  }
  return true;
}

// The file that a write to `cible` replaces: the end of a chain of links.
std::string cibleReelle(const std::string& cible) {
  std::error_code e;
  if (!fs::is_symlink(cible, e)) return cible;
  fs::path p = fs::canonical(cible, e);
  return e ? cible : p.string();
}

// A new file beside `cible`, made with the default permissions (the umask
// applies), whose name no other file has.
bool creerTemporaire(const std::string& cible, FichierTemporaire& t) {
  fs::path p(cible);
  std::string dossier = p.parent_path().string();
  std::string debut = (dossier.empty() ? std::string() : dossier + "/") + "." + p.filename().string() + ".";
  static unsigned compteur = 0;
  for (int essai = 0; essai < 100; ++essai) {
    std::string nom = debut + std::to_string(::getpid()) + "." + std::to_string(++compteur) + ".tmp";
    int fd = ::open(nom.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      t.fd = fd;
      t.chemin = nom;
      return true;
    }
    if (errno != EEXIST) return false;
  }
  return false;
}

void synchroniserDossier(const std::string& fichier) {
  std::string dossier = fs::path(fichier).parent_path().string();
  int fd = ::open(dossier.empty() ? "." : dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

} // namespace

bool ecrireFichierSurement(const std::string& chemin, const std::string& octets) {
  std::string cible = cibleReelle(cheminSysteme(chemin));
  struct stat ancien;
  bool existe = ::stat(cible.c_str(), &ancien) == 0;
  // a file the user may not write stays as it is, although renaming over it
  // would be allowed
  if (existe && (!S_ISREG(ancien.st_mode) || ::access(cible.c_str(), W_OK) != 0)) return false;
  FichierTemporaire t;
  if (!creerTemporaire(cible, t)) return false;
  if (existe && ::fchmod(t.fd, ancien.st_mode & 07777) != 0) return false;
  if (!toutEcrire(t.fd, octets) || ::fsync(t.fd) != 0 || !t.fermer()) return false;
  if (::rename(t.chemin.c_str(), cible.c_str()) != 0) return false;
  t.garder();
  synchroniserDossier(cible);
  return true;
}
