/*
 * Converts picture paths between file form and the relative, blank-free form stored in texts.
 * referencesDeplacees chains both directions: it resolves a reference against the old folder, then
 * expresses the file relative to the new one.
 */
#include "references_images.h"

#include <vector>

#include "chemins.h"

std::string referenceImage(const std::string& chemin, const std::string& dossier) {
  // Empty components are skipped, so doubled or trailing separators do not disturb the comparison.
  auto composants = [](const std::string& p) {
    std::vector<std::string> c;
    std::string courant;
    for (char x : p) {
      if (estSeparateur(x)) {
        if (!courant.empty()) c.push_back(courant);
        courant.clear();
      } else {
        courant += x;
      }
    }
    if (!courant.empty()) c.push_back(courant);
    return c;
  };
  std::vector<std::string> f = composants(chemin), d = composants(dossier);
  size_t commun = 0;
  while (commun < f.size() && commun < d.size() && f[commun] == d[commun]) ++commun;
  std::string r;
  // One climb per folder left below the common part: "/a/img/x y.png" seen from "/a/b" becomes
  // "..\img\x%20y.png".
  for (size_t i = commun; i < d.size(); ++i) r += "..\\";
  for (size_t i = commun; i < f.size(); ++i) r += f[i] + (i + 1 < f.size() ? "\\" : "");
  std::string sansBlancs;
  for (char x : r) sansBlancs += x == ' ' ? std::string("%20") : std::string(1, x);
  return sansBlancs;
}

std::string fichierDeReference(const std::string& reference, const std::string& dossier) {
  std::string p;
  for (size_t i = 0; i < reference.size(); ++i) {
    if (reference.compare(i, 3, "%20") == 0) {
      p += ' ';
      // The loop's own increment adds the third character of "%20".
      i += 2;
    } else {
      p += reference[i] == '\\' ? '/' : reference[i];
    }
  }
  if (estCheminAbsolu(p)) return p;
  std::string base = dossier;
  // Only leading climbs are resolved; each one removes a folder from the base.
  while (p.rfind("../", 0) == 0) {
    p = p.substr(3);
    base = dossierDe(base);
  }
  return base + "/" + p;
}

std::string referencesDeplacees(std::string t, const std::string& ancien, const std::string& nouveau) {
  for (size_t i = t.find("vlt:img "); i != std::string::npos; i = t.find("vlt:img ", i + 1)) {
    // 8 is the length of "vlt:img "; the path ends at the next blank, which is why blanks are
    // stored encoded.
    size_t debut = i + 8, fin = t.find(' ', debut);
    if (fin == std::string::npos) fin = t.size();
    std::string reference = t.substr(debut, fin - debut);
    // a path of another machine ("c:\…") is kept as the sheet had it
    if (reference.empty() || estCheminAbsolu(reference)) continue;
    t.replace(debut, fin - debut, referenceImage(fichierDeReference(reference, ancien), nouveau));
  }
  return t;
}
