/*
 * Cuts, joins and tests paths as plain strings, and asks the file system only whether a folder or
 * file exists or how a file begins. The cutting functions rest on `dernierSeparateur`, so they
 * agree on what a separator is. Relative paths and drive letters are completed from the shared
 * `cheminsInstallation`, whose `dossierAppli` must be set before `resoudreChemin` or
 * `verifierChemin` is called.
 */
#include "chemins.h"

#include <filesystem>

#include "encodage.h"
#include "installation.h"
#include "valeurs.h"

CheminsInstallation cheminsInstallation;
ReglagesLangue reglagesLangue;

namespace {

size_t dernierSeparateur(const std::string& s, size_t avant = std::string::npos) {
  return s.find_last_of("/\\", avant);
}

bool aLecteur(const std::string& s) { return s.size() >= 2 && s[1] == ':'; }

} // namespace

bool estSeparateur(char c) { return c == '/' || c == '\\'; }

bool estCheminAbsolu(const std::string& chemin) {
  return (!chemin.empty() && estSeparateur(chemin[0])) || aLecteur(chemin);
}

std::string nomDeFichier(const std::string& chemin) {
  size_t i = dernierSeparateur(chemin);
  return i == std::string::npos ? chemin : chemin.substr(i + 1);
}

// The separator itself is dropped: "C:\a" gives "C:", and "/a" gives the empty string just as "a"
// does.
std::string dossierDe(const std::string& chemin) {
  size_t i = dernierSeparateur(chemin);
  return i == std::string::npos ? std::string() : chemin.substr(0, i);
}

std::string cheminAbrege(const std::string& chemin) {
  size_t dernier = dernierSeparateur(chemin);
  // With the last separator at 0, `dernier - 1` would wrap to npos and the search would find the
  // same separator again.
  if (dernier == std::string::npos || dernier == 0) return chemin;
  size_t avantDernier = dernierSeparateur(chemin, dernier - 1);
  if (avantDernier == std::string::npos) return chemin;
  // For "C:\a\b\c.txt" the separators used are at 6 and 4, giving "...\b\c.txt".
  return "..." + chemin.substr(avantDernier);
}

std::string resoudreChemin(const std::string& chemin) {
  if (estCheminAbsolu(chemin)) return chemin;
  return cheminsInstallation.dossierAppli + "/" + chemin;
}

std::string combinerChemin(const std::string& base, const std::string& chemin) {
  auto monter = [](const std::string& s) {
    size_t a = s.find("..\\"), b = s.find("../");
    // npos is the largest size_t, so the smaller value is the first climb found, or npos when
    // neither form occurs.
    return std::min(a, b);
  };
  if (base.empty() || chemin.empty() || base[0] != chemin[0] || monter(chemin) == std::string::npos)
    return chemin;
  std::string b = base;
  std::string c = chemin;
  // Base "C:\a\b" with "C:..\x": the climb at 2 cuts the base to "C:\a" and leaves "x", giving
  // "C:\a/x". What stands before the climb is dropped with it, and each turn shortens `c`, so the
  // loop ends.
  for (size_t i = monter(c); i != std::string::npos; i = monter(c)) {
    size_t sep = dernierSeparateur(b);
    b = sep == std::string::npos ? std::string() : b.substr(0, sep);
    c = c.substr(i + 3);
  }
  return b + "/" + c;
}

bool dossierExiste(const std::string& chemin) {
  std::error_code e;
  // With the error code argument, a path that cannot be examined counts as absent instead of
  // raising an exception.
  return !chemin.empty() && std::filesystem::is_directory(cheminSysteme(chemin), e);
}

bool fichierExiste(const std::string& chemin) {
  std::error_code e;
  return !chemin.empty() && std::filesystem::is_regular_file(cheminSysteme(chemin), e);
}

bool verifierChemin(std::string& chemin) {
  if (dossierExiste(chemin)) return true;
  const std::string& appli = cheminsInstallation.dossierAppli;
  if (aLecteur(appli) && aLecteur(chemin)) {
    // The new letter goes into the caller's string before the second test, and stays there
    // whatever that test gives.
    chemin[0] = appli[0];
    return dossierExiste(chemin);
  }
  return false;
}

bool estFichierDeSorte(const std::string& chemin, const std::string& extension, const std::string& entete1,
                       const std::string& entete2) {
  std::string nom = minuscules(nomDeFichier(chemin));
  std::string ext = minuscules(extension);
  // The extension is a plain suffix compared without regard to case, so a dot counts only if the
  // caller includes it. Testing the name first avoids reading files of other kinds.
  if (nom.size() < ext.size() || nom.compare(nom.size() - ext.size(), ext.size(), ext) != 0) return false;
  std::optional<std::string> texte = lireFichierTexte(chemin);
  if (!texte) return false;
  for (std::string ligne : decouperLignes(*texte)) {
    size_t debut = ligne.find_first_not_of(" \t\r");
    if (debut == std::string::npos) continue;
    ligne = ligne.substr(debut);
    if (!entete1.empty() && ligne.compare(0, entete1.size(), entete1) == 0) return true;
    // Returns either way: the first non-blank line alone decides, and later lines are not looked
    // at.
    return !entete2.empty() && ligne.compare(0, entete2.size(), entete2) == 0;
  }
  return false;
}

std::string entierGroupe(int64_t n) {
  std::string chiffres = std::to_string(n < 0 ? -n : n);
  std::string r;
  int reste = static_cast<int>(chiffres.size());
  for (char c : chiffres) {
    r += c;
    --reste;
    // `reste` counts the digits still to come: 1234567 gets a space at 6 and at 3, giving "1 234
    // 567", and none at 0.
    if (reste > 0 && reste % 3 == 0) r += ' ';
  }
  return n < 0 ? "-" + r : r;
}

std::string sansEspaces(const std::string& s) {
  size_t debut = s.find_first_not_of(' ');
  if (debut == std::string::npos) return {};
  size_t fin = s.find_last_not_of(' ');
  return s.substr(debut, fin - debut + 1);
}
