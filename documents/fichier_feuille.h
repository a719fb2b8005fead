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
#include "ecriture_atomique.h"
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
// parts leave them absent.
EnteteFeuille LireEnteteFeuille(const std::string& chemin);
// ";ListeExercices;3;" + the content kind + ";".
std::string ligneEntete(Alo* feuille);

// What reading a sheet file gives besides the sheet.
struct LectureFeuille {
  int version = 0;               // the header's version: it belongs to this sheet (step nodes ask it)
  bool convertie = false;        // the first-version conversion ran
  std::string caracteresAbsents; // characters of a UTF-8 file that Windows-1252 lacks, read as "?" (UTF-8)
};

// Reads the sheet of a file whose header names `ListeExercices`: the body
// with the object reader, then, for a header version of 1 or less, the
// conversion of first-version items; then checks the shape of the sheet.
// Raises with the reader's full message (file, line, marked column) or the
// conversion's or check's message.
objet* ChargerFeuille(const std::string& chemin, LectureFeuille& lecture);

// The bytes of the file: the header line and the laid-out body, CR LF after
// each line.
std::string texteFeuilleEcrite(Alo* feuille);
// Writes the file atomically (`ecrireTexteAtomique`); the reason of a
// failure and the characters written "?" come back. Nothing is raised.
ResultatEcriture EnregistrerFeuille(Alo* feuille, const std::string& chemin);

// What opening a sheet gives the windows and the command-line tool: the
// sheet, or the message to show.
struct FeuilleOuverte {
  objet* feuille = nullptr; // null when the file was not opened
  LectureFeuille lecture;   // `convertie`: the sheet counts as modified
  std::string message;      // when not opened
};
// The header is checked first: another kind, or a missing, empty or special
// file (a directory, a FIFO, a device), gives the text
// `K_MsgListeExercices`; a reading, conversion or shape error gives
// `K_Erreur_Ouverture_Fichier`, each with the path as parameter ^1, the
// second followed by a line break and the error.
FeuilleOuverte OuvrirFeuille(const std::string& chemin);
// `K_Erreur_Enregistrement_Fichier` with the path as parameter ^1, then a
// line break and the reason.
std::string messageEchecEnregistrement(const std::string& chemin, const std::string& raison);
// `K_CaracteresNonGardes` with the path as parameter ^1 and the characters
// (UTF-8) as ^2: the file was written with "?" in their place.
std::string messageCaracteresNonGardes(const std::string& chemin, const std::string& caracteres);
// The UTF-8 characters of `a`, then those of `b` that `a` does not hold, each whole.
std::string reunionCaracteres(std::string a, const std::string& b);

// A sheet in mode `test` whose duration is under one minute is not saved
// (the window shows and edits the duration in minutes).
bool dureeTestManquante(Alo* feuille);
