// Small text helpers shared by the engines. Positions are counted from 1, as
// in the texts of the system's files; 0 means "not found".
#pragma once

#include <string>

int min(int a, int b);
int max(int a, int b);
std::string booleenTexte(bool b);
// `motif` occurs in `texte` at position `i`, letter case ignored.
bool prefixeA(const std::string& motif, const std::string& texte, int i);
// The first `n` characters of `texte` end with `motif`.
bool suffixe(const std::string& motif, const std::string& texte, int n);
// Position of the first occurrence at or after `i`.
int chercherDepuis(const std::string& motif, const std::string& texte, int i);
// Position of the last occurrence that starts at or before `i`.
int derniereOccurrence(const std::string& motif, const std::string& texte, int i);
std::string remplacerPremier(const std::string& texte, const std::string& ancien, const std::string& nouveau);
// The integer written at position `i` after spaces (digits only), or 0.
int entierA(const std::string& texte, int i);
// Every character is a digit (true for the empty text).
bool queDesChiffres(const std::string& texte);
// `texte` without the blanks, tabs and line ends around it.
std::string sansBlancsAutour(const std::string& texte);
