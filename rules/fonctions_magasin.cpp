// Built-ins over the store: properties, files of the installation folder,
// the general order of values and lists.
#include <filesystem>
#include <fstream>

#include "bibliotheque.h"
#include "ecrivain.h"
#include "erreurs.h"
#include "installation.h"
#include "lecteur.h"
#include "liste.h"
#include "nombres.h"
#include "objet.h"
#include "symboles_predefinis.h"
#include "valeurs.h"

namespace {
Alo* verite(bool b) { return b ? sym::vrai : nullptr; }

// The file `nom` of the installation folder. A name that is absolute or
// climbs out of the folder with ".." is refused: rules name files of the
// installation only.
std::string cheminDansAppli(Alo* nom, const char* operation) {
  std::string n = versTexteVide(nom);
  // Backslashes become slashes first, so that both ways of writing a path go through the same
  // checks.
  std::string normal = n;
  for (char& c : normal)
    if (c == '\\') c = '/';
  // Refuses an empty name, a leading slash and a drive prefix such as "C:".
  bool sort = normal.empty() || normal[0] == '/' || (normal.size() > 1 && normal[1] == ':');
  // Checks the name segment by segment, and only a segment that is exactly ".." refuses it:
  // "a/../b" is refused at its second segment, while "a..b" passes. After the last segment `debut`
  // exceeds the size and ends the loop.
  for (size_t debut = 0; !sort && debut <= normal.size();) {
    size_t fin = normal.find('/', debut);
    if (fin == std::string::npos) fin = normal.size();
    sort = normal.compare(debut, fin - debut, "..") == 0;
    debut = fin + 1;
  }
  if (sort)
    erreurAvecValeur(std::string(operation) + ", le fichier n'est pas dans le dossier de l'application", nom);
  return cheminsInstallation.dossierAppli + "/" + normal;
}
} // namespace

Alo* fonctionAffecte(Alo* arguments) {
  SetProprietes(tete(arguments), second(arguments));
  return tete(arguments);
}

Alo* fonctionPutProp(Alo* arguments) {
  put_prop(tete(arguments), second(arguments), troisieme(arguments));
  // The value is returned, not the object that received it.
  return second(arguments);
}

Alo* fonctionLireFichier(Alo* arguments) {
  return lireFichier(cheminDansAppli(tete(arguments), "LireFichier"), true);
}

Alo* fonctionEcrireFichier(Alo* arguments) {
  std::string chemin = cheminDansAppli(tete(arguments), "EcrireFichier");
  if (!ecrireFichier(";", second(arguments), chemin))
    erreurAvecValeur("EcrireFichier, écriture impossible", tete(arguments));
  return sym::vrai;
}

Alo* fonctionAjouterFichier(Alo* arguments) {
  std::string chemin = cheminDansAppli(tete(arguments), "AjouterFichier");
  if (!std::filesystem::exists(chemin)) {
    if (!ecrireFichier("", second(arguments), chemin))
      erreurAvecValeur("AjouterFichier, écriture impossible", tete(arguments));
    return sym::vrai;
  }
  // Binary mode writes the line ending as it is, without translation by the platform.
  std::ofstream f(chemin, std::ios::binary | std::ios::app);
  // The setting is shared by the whole program, so it is changed for this one conversion and then
  // put back.
  bool relisible = reglagesMagasin.ecritureRelisible;
  reglagesMagasin.ecritureRelisible = true;
  std::string ligne = versTexte(second(arguments));
  reglagesMagasin.ecritureRelisible = relisible;
  f << ligne << finDeLigneFichier;
  // A failed opening is caught here too, since the stream is then already in a failed state.
  if (!f) erreurAvecValeur("AjouterFichier, écriture impossible", tete(arguments));
  return sym::vrai;
}

Alo* fonctionInferieur(Alo* a) { return verite(inf(tete(a), second(a))); }
// The four comparisons come from `inf` alone: a <= b is "not b < a", so two equal values satisfy
// both <= and >=.
Alo* fonctionInferieurOuEgal(Alo* a) { return verite(!inf(second(a), tete(a))); }
Alo* fonctionSuperieur(Alo* a) { return verite(inf(second(a), tete(a))); }
Alo* fonctionSuperieurOuEgal(Alo* a) { return verite(!inf(tete(a), second(a))); }

// Nil counts as a list here, but not in the next test.
Alo* fonctionEstListe(Alo* a) { return verite(estListeOuVide(tete(a))); }
Alo* fonctionEstListeNonVide(Alo* a) { return verite(estListe(tete(a))); }
Alo* fonctionCons(Alo* a) { return cons(tete(a), second(a)); }
Alo* fonctionPremier(Alo* a) { return tete(enListe(tete(a), "premier")); }
Alo* fonctionEnListe(Alo* a) { return copylist(a); }
Alo* fonctionDeuxieme(Alo* a) { return second(enListe(tete(a), "deuxieme")); }
Alo* fonctionSuite(Alo* a) { return reste(tete(a)); }

// Success gives the rest of the list from the match on, not `vrai`: looking for b in (a b c)
// returns (b c).
Alo* fonctionAppartient(Alo* a) {
  for (Alo* c = enListe(second(a), "appartient"); estListe(c); c = reste(c))
    if (egalSouple(tete(c), tete(a))) return c;
  return nullptr;
}

Alo* fonctionLongueur(Alo* a) { return entier(longueur(enListe(tete(a), "longueur"))); }
// Sorting works on a copy, so the caller's list keeps its order.
Alo* fonctionListeCroissante(Alo* a) { return trierSelonInf(copylist(enListe(tete(a), "ListeCroissante"))); }
