// The localised text table: (key, value) entries read from "Textes.txt" and
// "LesChemins.txt"; keys are symbols, so they are case-insensitive and
// spaces in them become "_".
#pragma once

#include <string>

#include "alo.h"
#include "liste.h"

// The system's line break inside texts and messages.
constexpr char sautDeLigne = '\r';

// Loads a text file into the table; reports a missing file or a missing
// "#textes_veltrum=" header in `messageAttention` and gives false.
bool chargerTextes(const std::string& chemin);
// Forgets every entry (tests and start-up).
void viderTextes();
// A copy of every entry, and the table put back from such a copy (tests and
// tools that load texts of their own).
liste* copieTextes();
void restaurerTextes(liste* copie);
// True once the installation's texts have been loaded.
bool textesCharges();
void marquerTextesCharges(bool charges);

// The value of a key, following "#" indirections (at most five lookups);
// empty when absent.
std::string texteDirect(const std::string& cle);
std::string texteDirect(Alo* cle);
// `texteDirect`, or "_" + the key + "_" when it is empty.
std::string texteDe(const std::string& cle);
std::string texteDe(Alo* cle);
Alo* texteChaine(const std::string& cle);
void ajouterTexte(Alo* cle, const std::string& valeur);
void ajouterTexte(const std::string& cle, const std::string& valeur);
std::string texteAvecPrefixe(const std::string& nom, const std::string& prefixe);
std::string texteMenu(const std::string& nom);
std::string texteBouton(const std::string& nom);
// The n-th line (from 1) of a text whose lines are separated by "\r".
std::string texteLigne(const std::string& texte, int n);
// `texteDe(cle)` with each "^d" replaced by line d of `lignes`; any other
// "^" is dropped.
std::string texteAvecLignes(const std::string& cle, const std::string& lignes);
// `texteDe(cle)` cut at its "^d" placeholders into strings and arguments.
liste* texteEnListe(const std::string& cle, Alo* arguments);
