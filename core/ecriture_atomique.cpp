#include "ecriture_atomique.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstring>

#include "encodage.h"
#include "textes.h"

namespace {

constexpr size_t limiteNomParDefaut = 255;
constexpr const char* finTemporaire = ".tmp";
constexpr size_t longueurUnique = 16; // hexadecimal digits: the process, then a counter

// A write beyond the file-size limit raises SIGXFSZ, whose default action
// ends the process; ignored, the write fails with EFBIG and is reported.
// Asked at each write: a process started since (fork) may have set it back.
void ignorerLimiteTaille() {
  struct sigaction a;
  if (::sigaction(SIGXFSZ, nullptr, &a) == 0 && a.sa_handler == SIG_DFL) std::signal(SIGXFSZ, SIG_IGN);
}

uint32_t hachage(const std::string& s) {
  uint32_t h = 2166136261u; // FNV-1a
  for (unsigned char c : s) h = (h ^ c) * 16777619u;
  return h;
}

std::string hexadecimal(uint64_t v, int chiffres) {
  std::string r(static_cast<size_t>(chiffres), '0');
  for (int i = chiffres - 1; i >= 0; --i, v >>= 4) r[static_cast<size_t>(i)] = "0123456789abcdef"[v & 15];
  return r;
}

// The longest prefix of `nom` of at most `n` bytes that does not end inside
// a UTF-8 sequence.
std::string prefixeEntier(const std::string& nom, size_t n) {
  if (nom.size() <= n) return nom;
  while (n > 0 && (static_cast<unsigned char>(nom[n]) & 0xC0) == 0x80) --n;
  return nom.substr(0, n);
}

std::string dossierDuChemin(const std::string& p) {
  size_t i = p.rfind('/');
  if (i == std::string::npos) return ".";
  return i == 0 ? "/" : p.substr(0, i);
}

std::string nomDuChemin(const std::string& p) {
  size_t i = p.rfind('/');
  return i == std::string::npos ? p : p.substr(i + 1);
}

// The end of the chain of symbolic links from `p` (at most 40 links, as the
// system follows them; a longer chain is left to fail when it is opened).
std::string finDesLiens(std::string p) {
  for (int i = 0; i < 40; ++i) {
    struct stat s;
    if (::lstat(p.c_str(), &s) != 0 || !S_ISLNK(s.st_mode)) return p;
    std::string lien(static_cast<size_t>(s.st_size > 0 ? s.st_size : 4096) + 1, '\0');
    ssize_t n = ::readlink(p.c_str(), lien.data(), lien.size());
    if (n <= 0) return p;
    lien.resize(static_cast<size_t>(n));
    p = lien[0] == '/' ? lien : dossierDuChemin(p) + "/" + lien;
  }
  return p;
}

size_t limiteNom(const std::string& dossier) {
  long l = ::pathconf(dossier.c_str(), _PC_NAME_MAX);
  return l > 0 ? static_cast<size_t>(l) : limiteNomParDefaut;
}

std::string texteRaison(int numeroErreur) {
  switch (numeroErreur) {
  case ENOSPC:
  case EDQUOT:
    return texteDe("EcritureDisquePlein");
  case EFBIG:
    return texteDe("EcritureTropGrand");
  case EACCES:
  case EPERM:
    return texteDe("EcritureAccesRefuse");
  case EROFS:
    return texteDe("EcritureLectureSeule");
  case ENOENT:
  case ENOTDIR:
    return texteDe("EcritureDossierAbsent");
  case ENAMETOOLONG:
    return texteDe("EcritureNomTropLong");
  default:
    return cheminDepuisSysteme(std::strerror(numeroErreur));
  }
}

// Removes the temporary files of earlier writes of the target that no write
// holds any more: a write under way keeps a lock on its file.
void retirerTemporairesAbandonnes(const std::string& dossier, const std::string& debut) {
  DIR* d = ::opendir(dossier.c_str());
  if (d == nullptr) return;
  const size_t longueur = debut.size() + longueurUnique + std::strlen(finTemporaire);
  while (dirent* e = ::readdir(d)) {
    std::string nom = e->d_name;
    if (nom.size() != longueur || nom.compare(0, debut.size(), debut) != 0 ||
        nom.compare(nom.size() - std::strlen(finTemporaire), std::string::npos, finTemporaire) != 0)
      continue;
    std::string chemin = dossier + "/" + nom;
    int fd = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) continue;
    struct stat ouvert, nomme;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &ouvert) == 0 && S_ISREG(ouvert.st_mode) &&
        ::lstat(chemin.c_str(), &nomme) == 0 && nomme.st_ino == ouvert.st_ino && nomme.st_dev == ouvert.st_dev)
      ::unlink(chemin.c_str());
    ::close(fd);
  }
  ::closedir(d);
}

void synchroniserDossier(const std::string& dossier) {
  int fd = ::open(dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

} // namespace

std::string debutTemporaire(const std::string& nom, size_t limite) {
  std::string marque = "~" + hexadecimal(hachage(nom), 8) + "-";
  size_t fixe = 1 + marque.size() + longueurUnique + std::strlen(finTemporaire);
  return "." + prefixeEntier(nom, limite > fixe ? limite - fixe : 0) + marque;
}

std::string nomTemporaire(const std::string& nom, size_t limite) {
  return debutTemporaire(nom, limite) + std::string(longueurUnique, '0') + finTemporaire;
}

EcritureAtomique::EcritureAtomique(const std::string& chemin) { commencer(chemin); }

void EcritureAtomique::commencer(const std::string& chemin) {
  ignorerLimiteTaille();
  cible_ = finDesLiens(cheminSysteme(chemin));
  if (cible_.empty()) return echouer(ENOENT);
  struct stat ancien;
  bool existe = ::stat(cible_.c_str(), &ancien) == 0;
  if (existe && !S_ISREG(ancien.st_mode)) return echouer(texteDe("EcriturePasFichier"));
  // a file the user may not write stays as it is, although renaming over it
  // would be allowed
  if (existe && ::access(cible_.c_str(), W_OK) != 0) return echouer(errno);

  const std::string dossier = dossierDuChemin(cible_);
  const size_t limite = limiteNom(dossier);
  const std::string nom = nomDuChemin(cible_);
  const std::string debut = debutTemporaire(nom, limite);
  retirerTemporairesAbandonnes(dossier, debut);

  static uint32_t compteur = 0;
  for (int essai = 0; essai < 100 && fd_ < 0; ++essai) {
    std::string unique = hexadecimal(static_cast<uint32_t>(::getpid()), 8) + hexadecimal(++compteur, 8);
    temporaire_ = dossier + "/" + debut + unique + finTemporaire;
    fd_ = ::open(temporaire_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd_ < 0 && errno != EEXIST) {
      int e = errno;
      temporaire_.clear();
      return echouer(e);
    }
  }
  if (fd_ < 0) {
    temporaire_.clear();
    return echouer(EEXIST);
  }
  ::flock(fd_, LOCK_EX | LOCK_NB);
  if (existe) {
    // the owner first: changing it may clear the set-id bits that fchmod puts back
    if (ancien.st_uid != ::geteuid() || ancien.st_gid != ::getegid())
      if (::fchown(fd_, ancien.st_uid, ancien.st_gid) != 0) (void)!::fchown(fd_, static_cast<uid_t>(-1), ancien.st_gid);
    if (::fchmod(fd_, ancien.st_mode & 07777) != 0) return echouer(errno);
  }
}

EcritureAtomique::~EcritureAtomique() {
  if (fd_ >= 0) ::close(fd_);
  if (!termine_ && !temporaire_.empty()) ::unlink(temporaire_.c_str());
}

void EcritureAtomique::echouer(int numeroErreur) { echouer(texteRaison(numeroErreur)); }

void EcritureAtomique::echouer(const std::string& raison) {
  if (raison_.empty()) raison_ = raison.empty() ? std::string("?") : raison;
}

void EcritureAtomique::ecrire(const std::string& octets) {
  if (!raison_.empty() || fd_ < 0 || termine_) return;
  size_t fait = 0;
  while (fait < octets.size()) {
    ssize_t n = ::write(fd_, octets.data() + fait, octets.size() - fait);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return echouer(errno);
    if (n == 0) return echouer(EIO);
    fait += static_cast<size_t>(n);
  }
}

void EcritureAtomique::ecrireTexte(const std::string& texte) {
  if (texte.find(marqueEtranger) == std::string::npos)
    ecrire(texte);
  else
    ecrire(sansCaracteresEtrangers(texte, &etrangers_));
}

ResultatEcriture EcritureAtomique::terminer() {
  if (termine_) return {{}, etrangers_};
  if (raison_.empty() && fd_ < 0) echouer(EBADF);
  if (!raison_.empty()) return {raison_, etrangers_};
  if (::fsync(fd_) != 0) {
    echouer(errno);
    return {raison_, etrangers_};
  }
  // renamed while the lock is held, so that no other write takes it for abandoned
  if (::rename(temporaire_.c_str(), cible_.c_str()) != 0) {
    echouer(errno);
    return {raison_, etrangers_};
  }
  termine_ = true;
  ::close(fd_);
  fd_ = -1;
  synchroniserDossier(dossierDuChemin(cible_));
  return {{}, etrangers_};
}

ResultatEcriture ecrireFichierAtomique(const std::string& chemin, const std::string& octets) {
  EcritureAtomique e(chemin);
  e.ecrire(octets);
  return e.terminer();
}

ResultatEcriture ecrireTexteAtomique(const std::string& chemin, const std::string& texte) {
  EcritureAtomique e(chemin);
  e.ecrireTexte(texte);
  return e.terminer();
}
