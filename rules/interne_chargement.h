// Inside the knowledge-base loader: one load in progress, where each value
// came from, how errors are reported. Only the loader's files use this
// header.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "alo.h"
#include "chargement.h"
#include "reglage_temporaire.h"

namespace chargement {

// Where a value was read: a file and the line where the value began (0 when
// unknown).
struct Lieu {
  std::string fichier;
  int ligne = 0;
};

struct ValeurLue {
  Alo* valeur = nullptr;
  int ligne = 0;
  bool ecartee = false; // failed a check: the later passes leave it out
};

// A knowledge file once read and checked; `lu` is false after a reading
// error (its values are then dropped).
struct FichierKB {
  std::string chemin;
  std::string nomFichier;
  std::vector<ValeurLue> valeurs;
  bool lu = false;
};

// A file name of a project, with the place of its instruction.
struct NomFichier {
  std::string nom;
  Lieu lieu;
};

// One load from its start to its end: loading mode meanwhile (the previous
// mode is put back), the report, and where each declared name was read.
class Session {
public:
  Session();
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  BilanChargement bilan;
  std::vector<std::string> nonMontrees;        // counted errors no dialog has shown yet
  std::unordered_map<Alo*, Lieu> lieuxDesNoms; // declared name -> where its object was read

private:
  ReglageTemporaire<ReglagesMagasin> mode_; // loading mode while the load lasts
  Session* avant_;
};
Session& session();

// "ErreurChargement : path, ligne n" (the reader's heading), or nothing for
// an unknown place.
std::string entete(const Lieu& lieu);
// A reading or check error: counted, written in the console and kept for the
// dialog that ends the load.
void compterErreur(const std::string& texte, const Lieu& lieu);
// A file that could not be read: its composed reading message (which names
// the file and the line) is counted and written in the console, and the
// dialog shows "Erreur_fichier" and the path.
void compterErreurLecture(const std::string& chemin, const std::string& messageCompose);
// A faulty project or instruction, fatal at once: "### Erreur : " and the
// message, whose "#" stands for the upper-cased text of `valeur` (cut after
// 20 characters when longer than 22), or, without "#", the message, " : "
// and that text; `sym::sansArg` for no value.
void erreurKB(const std::string& message, Alo* valeur, const Lieu& lieu);
// At the end of a load: when errors were counted, the fatal dialog
// "Erreur dans les bases de connaissances" with the messages not shown yet.
void terminerChargement();

// `nom` in `dossier` (a name that is absolute, or an empty folder, is taken
// as it is).
std::string joindre(const std::string& dossier, const std::string& nom);
// Reads every value of a file with the line where it began; on a reading
// error, reports it (`compterErreurLecture`) and gives false. Expressions
// are kept as (DefExpression text) unless `analyser` is true.
bool lireValeurs(const std::string& chemin, bool analyser, std::vector<ValeurLue>& valeurs);

// Sets the property to null; a symbol whose properties are then all null
// loses its property object.
void effacerPropriete(Alo* x, Alo* nom);

// Steps of a load, each in its own file.
void definirMacroGlobale(Alo* instruction, const Lieu& lieu); // fichier_kb.cpp
FichierKB chargerFichierKB(const std::string& chemin);        // fichier_kb.cpp
void chargerFichiersDans(const std::string& dossier, const std::vector<NomFichier>& fichiers,
                         const std::vector<NomFichier>& motifs); // projet.cpp
void construireTaxinomie(std::vector<FichierKB>& fichiers);      // passes.cpp
void completerNiveaux();                                         // niveaux.cpp

} // namespace chargement
