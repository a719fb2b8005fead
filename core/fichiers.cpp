#include "fichiers.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "encodage.h"

namespace {

int ouvrirSansBloquer(const std::string& chemin) {
  int fd;
  do {
    fd = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

bool toutLire(int fd, std::string& octets, size_t taillePrevue) {
  octets.reserve(taillePrevue);
  char tampon[1 << 16];
  for (;;) {
    ssize_t n = ::read(fd, tampon, sizeof tampon);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) return true;
    octets.append(tampon, static_cast<size_t>(n));
  }
}

} // namespace

FichierLu lireOctetsFichier(const std::string& chemin) {
  FichierLu r;
  std::string p = cheminSysteme(chemin);
  struct stat s;
  if (p.empty() || ::stat(p.c_str(), &s) != 0) {
    r.etat = p.empty() || errno == ENOENT || errno == ENOTDIR ? EtatLecture::absent : EtatLecture::illisible;
    return r;
  }
  r.etat = EtatLecture::illisible;
  // a special file is never opened: a FIFO would block, a device may never end
  if (!S_ISREG(s.st_mode)) return r;
  int fd = ouvrirSansBloquer(p);
  if (fd < 0) return r;
  // the name may have changed between the two looks: the open file decides
  bool lu = ::fstat(fd, &s) == 0 && S_ISREG(s.st_mode) && toutLire(fd, r.octets, static_cast<size_t>(s.st_size));
  ::close(fd);
  if (lu)
    r.etat = EtatLecture::lu;
  else
    r.octets.clear();
  return r;
}
