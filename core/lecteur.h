// The reader of the object text syntax: the form in which every file of the
// system stores values.
//
//   value      := list | object | string | expression | atom | ")"
//   list       := "(" value* ")"                  "()" reads as null
//   object     := "{" ("[" symbol value "]")* "}"
//   string     := '"' chars '"'                   '""' stands for one '"'
//   expression := "<<" text ">>"                  possibly over several lines
//   atom       := integer | decimal | symbol
//
// Outside strings a ";" starts a comment that runs to the end of the line;
// strings cannot span lines. A string whose text begins with "§" is a date
// (12/5/2004, 5/04, 2004) or a moment (9:30, 9:30:15); the writer's own
// forms, "¤" before a date and "^" before a moment, read back as the date or
// moment written (a string that does not have exactly that form stays a
// string). A string the reader would not give back as itself (one holding
// a character below 32, such as a line break, or one that would read as a
// date or a moment) is written "§~" + its text with each such character and
// each "%" as "%" and two hex digits; "§~" strings read back decoded. Lines
// beginning with the scrambled-line marker are unscrambled first
// (brouillage.h).
//
// Errors are raised as `erreur_gene`; while a file is read the message
// carries the line and a caret under the faulty column, and the composed
// message (`messageErreurLecture`) adds the file name, the line number and
// the innermost list, object or expression being read. A malformed input
// never leaves a file open, and the value under construction is released.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "alo.h"
#include "erreurs.h"
#include "liste.h"

// The process-wide state of the reader; one read at a time (a read started
// from inside another, as by an expression parser, saves and restores it).
struct EtatLecteur {
  std::string source;     // the path being read, "#+string+#" for a string, empty when no read is under way
  std::string ligne;      // the current line, control characters turned into spaces
  size_t pos = 1;         // position (from 1) of the next character of `ligne`
  size_t fin = 0;         // position of the last significant character (comments cut)
  int numeroLigne = 0;    // lines read so far: the current line's number
  int ligneValeur = 0;    // the line where the value handed to `lireFichierChaqueValeur` began
  std::string message;    // the first error of this read (with its marked line), then the composed message
  std::string contexte;   // the innermost list, object or expression of the first error
  bool lectureEnCours = false;      // a file is open for reading
  bool finAtteinte = false;         // the end of the input has been reached (a state, not a character:
                                    // a byte 25 in a file is a control character like the others)
  bool analyserExpressions = true;  // hand "<<" ">>" texts to `analyserExpressionCrochet`
  std::string caracteresAbsents;    // the characters of the last UTF-8 file read that Windows-1252 lacks
                                    // (read as "?"), UTF-8, once each
};
extern EtatLecteur etatLecteur;

// The parser of expression texts, installed by the algebra kernel. While it
// is null, or while `analyserExpressions` is off, an expression reads as the
// list (DefExpression "text"). An error it raises comes out as a reading
// error.
extern Alo* (*analyserExpressionCrochet)(const std::string& texte);

// After "§", the mark of a coded string.
constexpr char marqueChaineCodee = '~';
// What the writer puts between the quotes of a string of text `t` (double
// quotes not yet doubled) so that the reader gives back the same text.
std::string texteChaineRelisible(const std::string& t);

// Marker of a read from a string, in `source` and in messages.
constexpr const char* sourceChaine = "#+string+#";

// The first value of a file (null when it holds none). On error the
// composed message is stored, shown when `montrer` is true, and the error
// is raised again.
Alo* lireFichier(const std::string& chemin, bool montrer);
// Every value of a file, in order, in a new list. On error the partial list
// is released, and the error is composed, shown and raised as above.
liste* lireFichierListe(const std::string& chemin, bool montrer);
// Reads the values of a file one after the other and hands each to
// `traiter` while the file is still open, so that an error it raises
// carries the file's line (`etatLecteur.ligneValeur` is the line where the
// value began); errors are composed, shown and raised as above.
void lireFichierChaqueValeur(const std::string& chemin, bool montrer, const std::function<void(Alo*)>& traiter);
// One value read from a string; null for a text that is blank. What follows
// the first value is ignored. On error the composed message is stored (not
// shown) and the error raised again.
Alo* lireTexte(const std::string& texte);
// The full message of the last reading error: a heading naming the source
// and the line, the message with its marked line, and the context. Shown in
// `messageAttention` when `montrer` is true.
std::string messageErreurLecture(bool montrer);

// Installs the reader's hooks of `crochetsLecture` (start-up).
void installerCrochetsLecture();
