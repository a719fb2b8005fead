/*
 * Expands a mixed list of files and folders into one list of sheet files without duplicates. Each
 * path goes either to the folder walk, which calls itself on subfolders, or straight to the
 * result, and both first register the identity of what they reach in one shared set. That set
 * lasts for the whole call, so duplicates are caught across different starting paths too.
 */
#include "dossiers_feuilles.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "encodage.h"

namespace fs = std::filesystem;

namespace {

bool estFeuille(const fs::path& p) {
  std::string extension = p.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension == ".exo";
}

// The identity of a file or folder, the same by whatever links it is reached.
std::string identite(const fs::path& p) {
  // canonical fails on a missing path, which is then identified by its normalised text.
  std::error_code e;
  fs::path c = fs::canonical(p, e);
  return e ? p.lexically_normal().string() : c.string();
}

class Parcours {
public:
  FichiersFeuilles resultat;

  void chemin(const std::string& cheminMoteur) {
    fs::path p(cheminSysteme(cheminMoteur));
    std::error_code e;
    if (fs::is_directory(p, e))
      dossier(p);
    else
      fichier(p, cheminMoteur);
  }

private:
  std::set<std::string> vus_;

  void fichier(const fs::path& p, const std::string& cheminMoteur) {
    if (vus_.insert(identite(p)).second) resultat.fichiers.push_back(cheminMoteur);
  }

  // The folder's own entries first collected and sorted, so that the order
  // does not depend on the file system's.
  void dossier(const fs::path& d) {
    // Registered before its entries are read, so a link back to this folder returns here at once.
    if (!vus_.insert(identite(d)).second) return;
    std::error_code e;
    fs::directory_iterator it(d, e), fin;
    if (e) {
      resultat.dossiersIllisibles.push_back(cheminDepuisSysteme(d.string()));
      return;
    }
    std::vector<fs::path> entrees;
    for (; it != fin; it.increment(e)) {
      if (e) break;
      entrees.push_back(it->path());
    }
    // The entries read before the error are still walked, so a folder listed as unreadable can
    // also contribute files.
    if (e) resultat.dossiersIllisibles.push_back(cheminDepuisSysteme(d.string()));
    std::sort(entrees.begin(), entrees.end());
    for (const fs::path& p : entrees) {
      std::error_code x;
      if (fs::is_directory(p, x))
        dossier(p);
      else if (estFeuille(p) && fs::is_regular_file(p, x))
        fichier(p, cheminDepuisSysteme(p.string()));
    }
  }
};

} // namespace

FichiersFeuilles FichiersDeFeuilles(const std::vector<std::string>& chemins) {
  Parcours parcours;
  for (const std::string& c : chemins) parcours.chemin(c);
  return parcours.resultat;
}
