/*
 * Keeps one log path for the whole process, chosen among two folders, and appends dated lines to
 * it. `choisirJournal` has to run first: until it finds a writable folder the path is empty and
 * `ecrireJournal` does nothing.
 */
#include "journal.h"

#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <fstream>

#include "encodage.h"

namespace {

std::string journal;

bool dossierInscriptible(const std::string& dossier) {
  if (dossier.empty()) return false;
  std::error_code e;
  std::filesystem::path log = std::filesystem::path(cheminSysteme(dossier)) / "Log";
  std::filesystem::create_directories(log, e);
  // An existing folder also passes the creation step, so write permission is tested separately.
  return std::filesystem::is_directory(log, e) && access(log.c_str(), W_OK) == 0;
}

} // namespace

std::string choisirJournal(const std::string& dossierAppli, const std::string& dossierSecours) {
  journal.clear();
  for (const std::string& d : {dossierAppli, dossierSecours})
    if (dossierInscriptible(d)) {
      journal = d + "/Log/log.txt";
      break;
    }
  return journal;
}

const std::string& cheminJournal() { return journal; }

void ecrireJournal(const std::string& ligne) {
  if (journal.empty()) return;
  std::time_t t = std::time(nullptr);
  char date[32];
  std::strftime(date, sizeof date, "%Y-%m-%d %H:%M:%S ", std::localtime(&t));
  std::ofstream f(cheminSysteme(journal), std::ios::binary | std::ios::app);
  std::string texte = std::string(date) + ligne;
  // Line breaks inside a message become blanks, which keeps each event on one line.
  for (char& c : texte)
    if (c == '\r' || c == '\n') c = ' ';
  f << texte << "\r\n";
}
