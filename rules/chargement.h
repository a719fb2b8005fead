// Loading knowledge bases: project files (".psi") that list knowledge files
// (".tav"), whose objects become the taxonomy of base.h.
//
// A project file holds the symbol ProjetTav, then (MacroGlobale name value)
// and (Fichiers f1 f2 ...) instructions; a file name beginning with "*" is a
// pattern: "*x.tav" adds, for each listed file f.tav, the file fx.tav when
// it exists. A knowledge file holds objects {[nom N] [sorteDe P] ...}, local
// macros (Macro name value) and global ones; its expressions "<<...>>" are
// parsed once the whole base is in place.
//
// Every load runs in loading mode (everything it makes is permanent) and
// puts the previous mode back. Errors follow two roads: a faulty project or
// instruction is fatal at once (`erreurFatale`, the load goes on); reading
// errors and the errors of the checks are counted, written in the console,
// and make the whole load fatal at its end ("Erreur dans les bases de
// connaissances"). Every message names the file and the line of the faulty
// value; nothing is thrown out of a load.
#pragma once

#include <string>
#include <vector>

#include "alo.h"

// What a load found wrong.
struct BilanChargement {
  std::vector<std::string> erreurs; // every message, in order, each headed by its file and line
  int erreursComptees = 0;          // the reading and check errors (those fatal at the end)
  bool reussi() const { return erreurs.empty(); }
};

// Records the project's name and folder, enables the console's reload entry
// (disables it for an empty name) and loads the project.
BilanChargement ouvrirProjet(const std::string& chemin);
// Loads the current project again, from an empty base.
BilanChargement chargerProjet();
// Loads one knowledge file alone (the console's file entry): records its
// name and folder, then `chargerFichiers` on it.
BilanChargement chargerFichierSeul(const std::string& chemin);
// Loads the knowledge files `fichiers` of `dossier` and the companions that
// the patterns `motifs` give them, then builds the taxonomy from their
// values.
BilanChargement chargerFichiers(const std::string& dossier, const std::vector<std::string>& fichiers,
                                const std::vector<std::string>& motifs);

// Start-up step 19: the installation's project `dossierAlgebre` +
// "/calculs.psi"; its absence is fatal ("fichier_existe_pas", a line break,
// the path).
BilanChargement chargerProjetParDefaut();
