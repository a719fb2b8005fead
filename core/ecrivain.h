// The writer of the object text syntax: values written with quoting on (so
// that the reader gives them back), cut into lines of about 80 characters,
// in Windows-1252 with CR LF line ends.
//
// While a file is open for writing, and during each write below, the
// quoting flag `ecritureRelisible` and the exchange switch
// `modeEchange.ecriture` are on; both are put back as they were afterwards,
// also when an error is raised.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "alo.h"
#include "ecriture_atomique.h"
#include "reglage_temporaire.h"

// The line end of the files the program writes.
constexpr const char* finDeLigneFichier = "\r\n";

// Turns quoting and the writing exchange switch on for its lifetime.
class EnEcriture {
public:
  EnEcriture();

private:
  ReglageTemporaire<bool> relisible_;
  ReglageTemporaire<bool> echange_;
};

// A file open for writing, written atomically (`EcritureAtomique`): the
// file named takes the bytes written only when `fermerEcriture` succeeds.
// Closed (and the flags put back) by `fermerEcriture`, or at the latest when
// it goes out of scope, which then leaves the file as it was.
class FichierEcriture {
public:
  FichierEcriture() = default;
  FichierEcriture(const FichierEcriture&) = delete;
  FichierEcriture& operator=(const FichierEcriture&) = delete;

  bool ouvert() const { return ecriture_ != nullptr; }
  const std::string& chemin() const { return chemin_; }
  // Writes engine text (a character outside Windows-1252 becomes "?",
  // `EcritureAtomique::ecrireTexte`); raises the writing error, with its
  // reason, when the file refuses it.
  void ecrire(const std::string& octets);

private:
  friend void ouvrirEcriture(FichierEcriture&, const std::string&);
  friend ResultatEcriture fermerEcriture(FichierEcriture&);
  std::unique_ptr<EcritureAtomique> ecriture_;
  std::string chemin_;
  std::optional<EnEcriture> modes_;
};

// Starts the write of the file; raises "fichier_pas_ouvert" + ", " + the
// reason + " : " + the path when it cannot be written.
void ouvrirEcriture(FichierEcriture& fichier, const std::string& chemin);
// Puts what was written in place of the file; raises the writing error,
// with its reason, when that fails (the file then stays as it was). The
// flags are put back in every case. Gives the characters written "?".
ResultatEcriture fermerEcriture(FichierEcriture& fichier);

// The text of a value with quoting on, cut by `couperLigne`, with its line
// end: what `ecrireValeur` writes.
std::string texteValeurEcrite(Alo* x);
// One line per property: "{[name value]" for the first, " [name value]" for
// the next ones, "]}" closing the last; each value cut by `couperLigne`. An
// object without properties is written "{}". What `ecrire_objet` writes for
// an object or a symbol whose properties form an object.
std::string texteObjetEcrit(Alo* x);

void ecrireValeur(FichierEcriture& fichier, Alo* x);
// The plain object layout for an object or a symbol with a property object;
// `ecrireValeur` for anything else.
void ecrire_objet(FichierEcriture& fichier, Alo* x);
// Writes the line `entete` (an empty line when it is empty), then the object
// layout for an object or the value for anything else, atomically. The
// reason of a failure is given back; nothing is raised.
ResultatEcriture ecrireFichier(const std::string& entete, Alo* x, const std::string& chemin);

// Cuts a text into lines: once a line passes 80 characters, it ends after
// the next space found outside strings and outside "<<" ">>" expressions
// (the space stays at the end of the line). Strings and expressions are
// never cut, so a line may be longer.
std::string couperLigne(const std::string& texte);
