// Sheet files (".exo"): one header line, then the sheet object laid out by
// `MettreEnPage`; Windows-1252 with CR LF line ends.
//
//   ;ListeExercices;3;Mixte;
//   {[Type ListeExercices]
//    [Exercices ({[Type exercice]
//                 [consigne "Calculer"] ...}
//                ...)]}
#pragma once

#include <string>

#include "alo.h"
#include "objet.h"

// The version that this program writes.
constexpr int versionFeuilleEcrite = 3;

struct EnteteFeuille {
  Alo* sorte = nullptr;   // the file kind (`ListeExercices` for a sheet), null when absent
  int version = 0;        // 0 when absent
  Alo* contenu = nullptr; // the content kind, null when absent
};

// The parts of the file's first line between its ";": kind, version (the
// digits after leading blanks), content kind. A missing file or missing
// parts leave them absent. The version is also kept as the version of the
// open sheet (`etatDocuments.versionFeuille`).
EnteteFeuille LireEnteteFeuille(const std::string& chemin);
// ";ListeExercices;3;" + the content kind + ";".
std::string ligneEntete(Alo* feuille);

// Reads the sheet of a file whose header names `ListeExercices`: the body
// with the object reader, then, for a header version of 1 or less, the
// conversion of first-version items (`convertie` tells whether it ran);
// then checks the shape of the sheet. Raises with the reader's full message
// (file, line, marked column) or the conversion's or check's message.
objet* ChargerFeuille(const std::string& chemin, bool& convertie);

// The bytes of the file: the header line and the laid-out body, CR LF after
// each line.
std::string texteFeuilleEcrite(Alo* feuille);
// Writes the file without ever losing the previous one (`ecriture_sure.h`).
// False on failure; nothing is raised.
bool EnregistrerFeuille(Alo* feuille, const std::string& chemin);

// What opening a sheet gives the windows and the command-line tool: the
// sheet, or the message to show.
struct FeuilleOuverte {
  objet* feuille = nullptr; // null when the file was not opened
  bool convertie = false;   // a first-version file: the sheet counts as modified
  std::string message;      // when not opened
};
// The header is checked first: another kind, or a missing or empty file,
// gives the text `K_MsgListeExercices`; a reading, conversion or shape
// error gives `K_Erreur_Ouverture_Fichier`, each with the path as
// parameter ^1, the second followed by a line break and the error.
FeuilleOuverte OuvrirFeuille(const std::string& chemin);
// `K_Erreur_Enregistrement_Fichier` with the path as parameter ^1.
std::string messageEchecEnregistrement(const std::string& chemin);

// A sheet in mode `test` whose duration is under one minute is not saved
// (the window shows and edits the duration in minutes).
bool dureeTestManquante(Alo* feuille);
