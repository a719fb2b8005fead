/*
 * Interns names: one lower-cased key leads to one `alo::symbole`, so symbols can be compared by
 * pointer. `symbole()` finds or makes the entry, `definirFonction` attaches a built-in and its
 * documentation to it, and the last functions judge from the name whether a value is an unknown or
 * a pattern variable. The table is shared by the whole process.
 */
#include "symbole.h"

#include <unordered_map>

#include "atomes.h"
#include "erreurs.h"
#include "liste.h"
#include "objet.h"
#include "symboles_predefinis.h"
#include "valeurs.h"

namespace {

// Indexed by the lower-cased name.
std::unordered_map<std::string, alo::symbole*>& tableSymboles() {
  // Made on first use, so initialisers in other files can intern names whatever order they run in.
  static std::unordered_map<std::string, alo::symbole*> table(4096);
  return table;
}

} // namespace

namespace alo {

std::string symbole::ToStr(bool) { return nom; }

// Orders by key, ignoring case; `autre` must already be known to be a symbol, as the cast tests
// nothing.
bool symbole::inf1(Alo* autre) { return cle < static_cast<symbole*>(autre)->cle; }

Alo* symbole::Instancier(Alo* liaisons) {
  for (Alo* l = liaisons; estListe(l); l = reste(l)) {
    Alo* paire = tete(l);
    // The first matching pair wins; without a match the symbol stands for itself.
    if (minuscules(versTexte(tete(paire))) == cle) return second(paire);
  }
  return this;
}

} // namespace alo

alo::symbole* symbole(const std::string& texte) {
  size_t debut = 0, fin = texte.size();
  while (debut < fin && texte[debut] == ' ') ++debut;
  while (fin > debut && texte[fin - 1] == ' ') --fin;
  if (debut == fin) return nullptr;
  // the key is built in a reused buffer: a lookup that finds the symbol
  // allocates nothing, and the name is made only for a new symbol
  static std::string cle;
  cle.resize(fin - debut);
  for (size_t i = 0; i < cle.size(); ++i) {
    char c = texte[debut + i];
    cle[i] = c == ' ' ? '_' : minusculeDe(c);
  }
  auto& table = tableSymboles();
  auto it = table.find(cle);
  if (it != table.end()) return it->second;
  // "X" gets the name "x", while a longer name keeps the case of its first use.
  std::string nom = cle.size() == 1 ? cle : texte.substr(debut, fin - debut);
  for (char& c : nom)
    if (c == ' ') c = '_';
  auto* s = new alo::symbole;
  s->cle = cle;
  s->nom = nom;
  table.emplace(s->cle, s);
  return s;
}

// The symbol objects stay alive, but a pointer kept from before no longer equals the symbol
// interned anew under its name.
void viderTableSymboles() { tableSymboles().clear(); }

void verifierSymbole(const std::string& message, Alo* x) {
  if (!estSymbole(x)) erreurAvecValeur(message + " n'est pas un symbole", x);
}

alo::symbole* symboleConcat(Alo* a, Alo* b) {
  std::string s = a == nullptr ? "()" : a->ToStr(false);
  s += b == nullptr ? "()" : b->ToStr(false);
  return symbole(s);
}

FonctionPredefinie fonctionDe(Alo* x) {
  return estSymbole(x) ? static_cast<alo::symbole*>(x)->fonction : nullptr;
}

void definirFonction(Alo* s, FonctionPredefinie fonction, const std::string& doc) {
  verifierSymbole("definirFonction", s);
  auto* sym = static_cast<alo::symbole*>(s);
  // A symbol takes one built-in for good; a second definition is an error, not a replacement.
  if (sym->fonction != nullptr) erreurAvecValeur("fonction définie 2 fois", s);
  sym->fonction = fonction;
  put_prop(s, chaine(doc), sym::comFonction);
}

bool estLettre(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

namespace {
// The text of a symbol, or of an expression leaf of operator `var`; empty
// for anything else.
bool texteInconnue(Alo* x, std::string& texte) {
  if (estSymbole(x)) {
    texte = static_cast<alo::symbole*>(x)->nom;
    return true;
  }
  if (x != nullptr && x->sorte == Sorte::expression && x->Operateur() == symbole("var")) {
    texte = texteAtome(x->Arguments());
    return true;
  }
  return false;
}
} // namespace

bool estInconnue(Alo* x) {
  std::string t;
  if (!texteInconnue(x, t)) return false;
  // "~" counts when it is a symbol, not when it is the text of a `var` leaf.
  if (t == "~") return estSymbole(x);
  if (t.size() == 1) return estLettre(t[0]);
  return t.size() > 1 && t[0] == '?';
}

bool estVariableMotif(Alo* x) {
  if (!estSymbole(x)) return false;
  const std::string& t = static_cast<alo::symbole*>(x)->nom;
  return t == "~" || (t.size() > 1 && t[0] == '?');
}
