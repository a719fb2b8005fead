// The writer of the object text syntax: values written with quoting on (so
// that the reader gives them back), cut into lines of about 80 characters,
// in Windows-1252 with CR LF line ends.
//
// While a file is open for writing, and during each write below, the
// quoting flag `ecritureRelisible` and the exchange switch
// `modeEchange.ecriture` are on; both are put back as they were afterwards,
// also when an error is raised.
#pragma once

#include <fstream>
#include <optional>
#include <string>

#include "alo.h"

// The line end of the files the program writes.
constexpr const char* finDeLigneFichier = "\r\n";

// Turns quoting and the writing exchange switch on for its lifetime.
class EnEcriture {
public:
  EnEcriture();
  ~EnEcriture();
  EnEcriture(const EnEcriture&) = delete;
  EnEcriture& operator=(const EnEcriture&) = delete;

private:
  bool relisibleAvant_;
  bool echangeAvant_;
};

// A file open for writing. Closed (and the flags put back) by
// `fermerEcriture`, or at the latest when it goes out of scope.
class FichierEcriture {
public:
  FichierEcriture() = default;
  FichierEcriture(const FichierEcriture&) = delete;
  FichierEcriture& operator=(const FichierEcriture&) = delete;

  bool ouvert() const { return flux_.is_open(); }
  const std::string& chemin() const { return chemin_; }
  // Writes bytes as they are; raises the writing error when the file
  // refuses them.
  void ecrire(const std::string& octets);

private:
  friend void ouvrirEcriture(FichierEcriture&, const std::string&);
  friend void fermerEcriture(FichierEcriture&);
  std::ofstream flux_;
  std::string chemin_;
  std::optional<EnEcriture> ecriture_;
};

// Creates or empties the file; raises "fichier_pas_ouvert" + " : " + the
// path when it cannot be opened.
void ouvrirEcriture(FichierEcriture& fichier, const std::string& chemin);
// Closes the file; raises the writing error when what was written could not
// be saved. The flags are put back in every case.
void fermerEcriture(FichierEcriture& fichier);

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
// layout for an object or the value for anything else, and closes the file.
// False on any input/output error (nothing is raised).
bool ecrireFichier(const std::string& entete, Alo* x, const std::string& chemin);

// Cuts a text into lines: once a line passes 80 characters, it ends after
// the next space found outside strings and outside "<<" ">>" expressions
// (the space stays at the end of the line). Strings and expressions are
// never cut, so a line may be longer.
std::string couperLigne(const std::string& texte);
