// Interned symbols: one object per case-insensitive name for the life of the
// process, so symbols compare by reference.
#pragma once

#include <string>

#include "alo.h"

// A built-in of the rule language: takes the list of its evaluated arguments
// and gives a value (null allowed).
using FonctionPredefinie = Alo* (*)(Alo* arguments);

namespace alo {

class symbole : public AloAvecProp {
public:
  FonctionPredefinie fonction = nullptr;
  std::string cle; // the lower-cased name
  std::string nom; // the name as first interned
  // The algebra kernel's cached view of the symbol as an operator or a type
  // (owned and kept up to date by the kernel).
  void* cacheNoyau = nullptr;

  symbole() : AloAvecProp(Sorte::symbole) {}
  const char* NomClasse() const override { return "symbole"; }
  std::string ToStr(bool quoted) override;
  bool Egal(Alo* autre) override { return this == autre; }
  bool EgalSouple(Alo* autre) override { return this == autre; }
  bool inf1(Alo* autre) override;
  Alo* Instancier(Alo* liaisons) override;
};

} // namespace alo

// The symbol of a name, made on first use: the name is trimmed of spaces, a
// one-character name is lower-cased, inner spaces become "_"; null for a
// name that is empty after trimming.
alo::symbole* symbole(const std::string& nom);
// Empties the symbol table (start-up only).
void viderTableSymboles();

inline bool estSymbole(const Alo* x) { return x != nullptr && x->sorte == Sorte::symbole; }
// Raises `message` + " n'est pas un symbole" + " : " + the value when `x` is
// not a symbol.
void verifierSymbole(const std::string& message, Alo* x);
alo::symbole* symboleConcat(Alo* a, Alo* b);
FonctionPredefinie fonctionDe(Alo* x);
void definirFonction(Alo* s, FonctionPredefinie fonction, const std::string& doc);
bool estLettre(char c);
bool estInconnue(Alo* x);
bool estVariableMotif(Alo* x);
