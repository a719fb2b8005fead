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
  static std::unordered_map<std::string, alo::symbole*> table(4096);
  return table;
}

} // namespace

namespace alo {

std::string symbole::ToStr(bool) { return nom; }

bool symbole::inf1(Alo* autre) { return cle < static_cast<symbole*>(autre)->cle; }

Alo* symbole::Instancier(Alo* liaisons) {
  for (Alo* l = liaisons; estListe(l); l = reste(l)) {
    Alo* paire = tete(l);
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
  // the name and key are built in one pass in reused buffers: a lookup that
  // finds the symbol allocates nothing
  static std::string nom, cle;
  nom.assign(texte, debut, fin - debut);
  cle.resize(nom.size());
  for (size_t i = 0; i < nom.size(); ++i) {
    if (nom[i] == ' ') nom[i] = '_';
    cle[i] = minusculeDe(nom[i]);
  }
  if (nom.size() == 1) nom = cle;
  auto it = tableSymboles().find(cle);
  if (it != tableSymboles().end()) return it->second;
  auto* s = new alo::symbole;
  s->cle = cle;
  s->nom = nom;
  tableSymboles().emplace(s->cle, s);
  return s;
}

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
  if (t == "~") return estSymbole(x);
  if (t.size() == 1) return estLettre(t[0]);
  return t.size() > 1 && t[0] == '?';
}

bool estVariableMotif(Alo* x) {
  if (!estSymbole(x)) return false;
  const std::string& t = static_cast<alo::symbole*>(x)->nom;
  return t == "~" || (t.size() > 1 && t[0] == '?');
}
