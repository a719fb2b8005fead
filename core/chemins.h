// Path and small text helpers. Paths accept both "/" and "\" as separators;
// a path is absolute when it begins with one of them or has ":" as its second
// character.
#pragma once

#include <cstdint>
#include <string>

bool estSeparateur(char c);
bool estCheminAbsolu(const std::string& chemin);
// The part after the last separator, or the whole path.
std::string nomDeFichier(const std::string& chemin);
// The part before the last separator, or the empty string.
std::string dossierDe(const std::string& chemin);
// "..." followed by the last two components (from the next-to-last
// separator on); the path itself when it has fewer than two separators.
std::string cheminAbrege(const std::string& chemin);
// A relative path is taken relative to `dossierAppli`.
std::string resoudreChemin(const std::string& chemin);
// Climbs `base` once for each "..\" (or "../") of `chemin` when both begin
// with the same character; otherwise `chemin` unchanged.
std::string combinerChemin(const std::string& base, const std::string& chemin);
// True when the folder exists; when both `dossierAppli` and the path carry a
// drive letter, the application's drive is tried too (and kept in `chemin`).
bool verifierChemin(std::string& chemin);
bool dossierExiste(const std::string& chemin);
bool fichierExiste(const std::string& chemin);
// The file name ends with `extension` and its first non-blank line begins
// with `entete1` or else with `entete2` (an empty header is skipped).
bool estFichierDeSorte(const std::string& chemin, const std::string& extension, const std::string& entete1,
                       const std::string& entete2);
// Decimal digits with a space before each group of three from the right.
std::string entierGroupe(int64_t n);
// Without leading and trailing spaces (the space character only).
std::string sansEspaces(const std::string& s);
