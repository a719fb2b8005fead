// Commands on the installation and the localised texts.
#include "commandes.h"

#include "installation.h"
#include "outils_texte.h"
#include "sortie.h"
#include "textes.h"

// One line per key, in the order of the arguments and with repeated keys repeated. The lines are
// gathered first and written in one call.
int commandeTexte(const Arguments& arguments) {
  if (arguments.empty()) return signalerUsage("texte needs at least one key");
  std::string sortie;
  for (const std::string& cle : arguments) sortie += texteDe(cle) + "\n";
  ecrireSortie(sortie);
  return sortieReussie;
}

// Prints the settings held in the two globals `cheminsInstallation` and `reglagesLangue`, read
// through references at the time of the call. The names on the left are literals, so renaming a
// field does not change the output.
int commandePaths(const Arguments& arguments) {
  if (!arguments.empty()) return signalerUsage("paths takes no argument");
  const CheminsInstallation& c = cheminsInstallation;
  const ReglagesLangue& r = reglagesLangue;
  std::string s;
  // Appends to `s` by reference, one `name=value` line per call. Values are written unescaped, and
  // whatever is not a string has to be converted by the caller, hence `booleenTexte` and
  // `std::to_string` below.
  auto ligne = [&s](const char* nom, const std::string& valeur) { s += std::string(nom) + "=" + valeur + "\n"; };
  ligne("dossierAppli", c.dossierAppli);
  ligne("dossierRessources", c.dossierRessources);
  ligne("dossierAlgebre", c.dossierAlgebre);
  ligne("dossierClasses", c.dossierClasses);
  ligne("dossierProfs", c.dossierProfs);
  ligne("dossierExercices", c.dossierExercices);
  ligne("lecteurAppli", c.lecteurAppli);
  ligne("fichierEtablissement", c.fichierEtablissement);
  ligne("cheminsAbsent", booleenTexte(c.cheminsAbsent));
  ligne("codeLangue", r.codeLangue);
  ligne("langueJaponaise", booleenTexte(r.langueJaponaise));
  ligne("langueArabe", booleenTexte(r.langueArabe));
  ligne("policeTextes", r.policeTextes);
  ligne("taillePolice", std::to_string(r.taillePolice));
  ligne("justificationDroite", booleenTexte(r.justificationDroite));
  ligne("ecritureDroiteAGauche", booleenTexte(r.ecritureDroiteAGauche));
  ligne("nomFonteAlg", r.nomFonteAlg);
  ligne("jeuCaracteres", std::to_string(r.jeuCaracteres));
  ecrireSortie(s);
  return sortieReussie;
}
