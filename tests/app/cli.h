// The fixture of the command-line tests: the built tool run against a copy
// of the installation tree, its exit status and both output streams kept.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "encodage.h"
#include "textes.h"

namespace fs = std::filesystem;

struct Resultat {
  int statut = -1;
  std::string sortie, erreurs;
};

inline std::string lire(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

inline std::string entreApostrophes(const std::string& s) {
  std::string r = "'";
  for (char c : s) r += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return r + "'";
}

// An installation of its own in the temporary folder, named by VELTRUM_HOME.
struct Cli : testing::Test {
  fs::path dossier = fs::temp_directory_path() / ("veltrum_cli_" + std::to_string(getpid()));
  fs::path installation = dossier / "veltrum";
  std::string environnement; // put before the command, as NAME=value

  Cli() {
    fs::remove_all(dossier);
    fs::create_directories(dossier);
    fs::copy(VELTRUM_SOURCE_DIR "/install", installation, fs::copy_options::recursive);
  }
  ~Cli() override { fs::remove_all(dossier); }

  std::string fichier(const std::string& nom, const std::string& octets) {
    std::ofstream(dossier / nom, std::ios::binary) << octets;
    return (dossier / nom).string();
  }
  Resultat veltrum(const std::vector<std::string>& arguments, const std::string& home = "") {
    // a command that would block (on a FIFO, say) ends as a failure
    std::string commande = environnement + " VELTRUM_HOME=" +
                           entreApostrophes(home.empty() ? installation.string() : home) + " timeout 60 " +
                           VELTRUM_EXE;
    for (const std::string& a : arguments) commande += " " + entreApostrophes(a);
    commande += " >" + (dossier / "sortie").string() + " 2>" + (dossier / "erreurs").string();
    int s = std::system(commande.c_str());
    Resultat r;
    r.statut = WIFEXITED(s) ? WEXITSTATUS(s) : -1;
    r.sortie = lire(dossier / "sortie");
    r.erreurs = lire(dossier / "erreurs");
    return r;
  }
};

// Engine text (the literals of this file) as the tool prints it.
inline std::string u(const std::string& texte) { return windows1252VersUtf8(texte); }

// A text of the installation as the tool prints it.
inline std::string imprime(const std::string& cle) {
  std::string t = texteDe(cle);
  for (char& c : t)
    if (c == '\r') c = '\n';
  return windows1252VersUtf8(t);
}

