// Commands over many sheets at once: `sheet find` and `sheet verify` on
// files and folders.
#include <string>
#include <vector>

#include "affichage_rapports.h"
#include "commandes.h"
#include "dossiers_feuilles.h"
#include "erreurs.h"
#include "feuille.h"
#include "fichier_feuille.h"
#include "json.h"
#include "parseur.h"
#include "rapports.h"
#include "recherche_feuilles.h"
#include "sortie.h"
#include "textes.h"
#include "valeurs.h"
#include "verification_feuille.h"

namespace {

// The sheet files under the paths; each folder that cannot be read is
// reported on standard error (`illisibles` counts them).
std::vector<std::string> fichiersDe(const std::vector<std::string>& chemins, int& illisibles) {
  // Files found beside an unreadable folder are still returned, so one bad folder does not stop
  // the batch.
  FichiersFeuilles f = FichiersDeFeuilles(chemins);
  for (const std::string& d : f.dossiersIllisibles) {
    ecrireErreur(texteAvecLignes("K_Erreur_Ouverture_Fichier", d));
    ++illisibles;
  }
  return f.fichiers;
}


// One line per match, with five fields separated by tabs: file, number, field, position and
// bindings. Without a match the result is empty and the sheet leaves no trace in the output.
std::string lignesDeCorrespondances(const std::string& fichier, const std::vector<Correspondance>& trouvees) {
  std::string lignes;
  for (const Correspondance& c : trouvees)
    lignes += fichier + "\t" + c.numero + "\t" + c.champ + "\t" + versTexte(c.position) + "\t" + versTexte(c.liaisons) +
              "\n";
  return lignes;
}

// A report as plain text with "\n" between lines, for JSON.
std::string lignesUnix(std::string t) {
  std::string r;
  for (size_t i = 0; i < t.size(); ++i) {
    // The "\r" of a "\r\n" pair is dropped and its "\n" is copied on the next turn, while a lone
    // "\r" becomes "\n": "a\r\nb\rc" gives "a\nb\nc".
    if (t[i] == '\r' && i + 1 < t.size() && t[i + 1] == '\n') continue;
    r += t[i] == '\r' ? '\n' : t[i];
  }
  return r;
}

// `feuilles` counts only the sheets that were read. `avecFautes` counts sheets and `fautes` adds
// up their faults: two sheets with 3 and 0 faults give 2, 1 and 3. `illisibles` mixes folders and
// files.
struct Bilan {
  int feuilles = 0, avecFautes = 0, fautes = 0, illisibles = 0;
};

// The sheet of a file, or null once its message is on standard error.
objet* ouvrir(const std::string& chemin, int& illisibles) {
  FeuilleOuverte f = OuvrirFeuille(chemin);
  if (f.feuille != nullptr) return f.feuille;
  ecrireErreur(f.message);
  ++illisibles;
  return nullptr;
}

} // namespace

int trouverDansFeuilles(const Arguments& arguments) {
  // The option is recognised only in first place; anywhere else the same word is taken as the
  // pattern or a path.
  bool commutatif = !arguments.empty() && arguments[0] == "--commut";
  size_t i = commutatif ? 1 : 0;
  if (arguments.size() < i + 2) return signalerUsage("sheet find needs a pattern and at least one file or folder");
  Alo* motif = nullptr;
  try {
    // The pattern is read once, before any file is opened, so a bad one ends the command with
    // nothing searched.
    motif = ExpressionDeTexte(arguments[i], false);
  } catch (const erreur_gene& e) {
    ecrireErreur(e.message());
    return sortieEchec;
  }
  int illisibles = 0;
  // `fichiersDe` runs once, before the first turn, and may already have raised `illisibles` for
  // folders; the loop goes on from that count.
  for (const std::string& fichier : fichiersDe({arguments.begin() + i + 1, arguments.end()}, illisibles)) {
    objet* feuille = ouvrir(fichier, illisibles);
    if (feuille == nullptr) continue;
    try {
      ecrireSortie(lignesDeCorrespondances(fichier, ChercherDansFeuille(feuille, motif, commutatif)));
    } catch (const erreur_gene& e) {
      // A search that fails costs only its own sheet. It is counted with the unreadable ones so
      // that the final status shows it.
      ecrireErreur(fichier + " : " + e.message());
      ++illisibles;
    }
  }
  // Finding nothing is still a success; only something unreadable or a failed search makes the
  // status a failure, even when matches were printed.
  return illisibles > 0 ? sortieEchec : sortieReussie;
}

int verifierFeuilles(const Arguments& arguments) {
  bool json = !arguments.empty() && arguments[0] == "--json";
  std::vector<std::string> chemins(arguments.begin() + (json ? 1 : 0), arguments.end());
  if (chemins.empty()) return signalerUsage("sheet verify needs at least one file or folder");
  Bilan bilan;
  // Both forms are built in the same pass and only one is written at the end, so a change to what
  // is reported has to be made in both.
  std::string texte, membres;
  for (const std::string& fichier : fichiersDe(chemins, bilan.illisibles)) {
    FeuilleOuverte f = OuvrirFeuille(fichier);
    if (f.feuille == nullptr) {
      ecrireErreur(f.message);
      ++bilan.illisibles;
      // The comma goes before each member except the first. An unreadable file has its own JSON
      // entry, with `error` in place of `faults` and `report`; in the plain text it only shows in
      // the count.
      membres += std::string(membres.empty() ? "" : ",") + "{\"file\":" + chaineJson(fichier) +
                 ",\"error\":" + chaineJson(lignesUnix(f.message)) + "}";
      continue;
    }
    VerificationElements v = VerificationDe(itemsDe(f.feuille));
    int fautes = NombreDeFautes(v.rapport);
    ++bilan.feuilles;
    bilan.avecFautes += v.faute ? 1 : 0;
    bilan.fautes += fautes;
    std::string rapport = v.faute ? TexteRapportEnClair(v.rapport) : messageVerificationOk(v.nature);
    texte += "=== " + fichier + "\n" + rapport + "\n\n";
    membres += std::string(membres.empty() ? "" : ",") + "{\"file\":" + chaineJson(fichier) +
               ",\"faults\":" + std::to_string(fautes) + ",\"report\":" + chaineJson(lignesUnix(rapport)) + "}";
  }
  std::string chiffres = "sheets=" + std::to_string(bilan.feuilles) + " withFaults=" + std::to_string(bilan.avecFautes) +
                         " faults=" + std::to_string(bilan.fautes) + " unreadable=" + std::to_string(bilan.illisibles);
  if (json)
    ecrireSortie("{\"sheets\":[" + membres + "],\"summary\":{\"sheets\":" + std::to_string(bilan.feuilles) +
                 ",\"withFaults\":" + std::to_string(bilan.avecFautes) + ",\"faults\":" + std::to_string(bilan.fautes) +
                 ",\"unreadable\":" + std::to_string(bilan.illisibles) + "}}\n");
  else
    ecrireSortie(texte + chiffres + "\n");
  // Unreadable input outranks faults: with one unreadable file and two faulty sheets the status is
  // `sortieEchec`, since the check was not complete.
  if (bilan.illisibles > 0) return sortieEchec;
  return bilan.avecFautes > 0 ? sortieFautes : sortieReussie;
}
