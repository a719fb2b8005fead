/*
 * Compares, orders and writes out values of different classes through one set of functions that
 * accept null. Each comparison settles null and identical references first, then mixed numbers and
 * expressions, and leaves the rest to the virtual methods of the value's own class. Ordering calls
 * itself on operators and argument lists, so it goes down into nested expressions. What depends on
 * algebra goes through a shared set of hooks, and the case functions at the end serve the
 * comparisons made on texts.
 */
#include "valeurs.h"

#include <typeinfo>

#include "atomes.h"
#include "liste.h"
#include "nombres.h"
#include "objet.h"
#include "reglage_temporaire.h"
#include "symbole.h"

// Starts with null pointers; each use below tests its pointer first, so the comparisons can run
// before the hooks are installed.
CrochetsExpressions crochetsExpressions;

namespace {

// `sorte` is the cheap test; `typeid` then separates classes that share one `sorte`.
bool memeClasse(Alo* a, Alo* b) { return a->sorte == b->sorte && typeid(*a) == typeid(*b); }

Alo* feuille(Alo* x) {
  if (x != nullptr && x->sorte == Sorte::expression && crochetsExpressions.feuilleDe != nullptr)
    return crochetsExpressions.feuilleDe(x);
  return x;
}

bool estNombreValeur(Alo* x) {
  return x != nullptr && (x->sorte == Sorte::entier || x->sorte == Sorte::decimal);
}

// Call it after `estNombreValeur`: whatever is not an integer is read as a decimal.
long double valeurNombre(Alo* x) {
  return x->sorte == Sorte::entier ? static_cast<long double>(valeurEntiere(x))
                                   : valeurDecimale(x);
}

// Strict order of two decimal values, as `decimal.inf1`.
bool infDecimal(long double a, long double b) { return a < b && !presqueEgaux(a, b); }

bool aDesVariables(Alo* x) { return x->sorte != Sorte::entier && x->Variables() != nullptr; }

bool degreDe(Alo* x, long long& degre) {
  return crochetsExpressions.degreFormel != nullptr && crochetsExpressions.degreFormel(x, degre);
}

bool infExpressions(Alo* a, Alo* b) {
  int32_t va = a->ValNumInteger();
  int32_t vb = b->ValNumInteger();
  // The short way needs both integer values strictly between the two sentinels; if either one is
  // outside, the fractions are tried next.
  if (va < entierSansValeur && vb < entierSansValeur && va > -entierSansValeur &&
      vb > -entierSansValeur)
    return va < vb;
  long long na, da, nb, db;
  // 1/3 against 1/2 compares 1*2 with 1*3, so it is true. Cross-multiplying keeps the order for
  // positive denominators only; the long double products avoid the overflow that `long long` ones
  // could meet.
  if (crochetsExpressions.fractionEntiere != nullptr && crochetsExpressions.fractionEntiere(a, na, da) &&
      crochetsExpressions.fractionEntiere(b, nb, db))
    return static_cast<long double>(na) * db < static_cast<long double>(nb) * da;
  bool variablesA = aDesVariables(a), variablesB = aDesVariables(b);
  if (!variablesA && !variablesB) return infDecimal(a->ValNumReelle(), b->ValNumReelle());
  // Just one side has variables here, and the side without them comes first.
  if (variablesA != variablesB) return variablesB;
  // a missing degree counts as the largest
  long long degreA = 0, degreB = 0;
  bool connuA = degreDe(a, degreA), connuB = degreDe(b, degreB);
  if (connuA != connuB) return connuA;
  if (degreA != degreB) return degreA < degreB;
  Alo* oa = a->Operateur();
  Alo* ob = b->Operateur();
  // Operators and argument lists go back through `inf`, so null operators or arguments follow the
  // same rule as null values.
  if (oa != ob) return inf(oa, ob);
  return inf(a->Arguments(), b->Arguments());
}

} // namespace

bool egal(Alo* a, Alo* b) {
  if (a == b) return true;
  if (a == nullptr || b == nullptr || !memeClasse(a, b)) return false;
  return a->Egal(b);
}

bool egalSouple(Alo* a, Alo* b) {
  if (a == b) return true;
  if (a == nullptr || b == nullptr) return false;
  if (a->EstExpression() && b->EstExpression())
    return crochetsExpressions.identique != nullptr && crochetsExpressions.identique(a, b);
  if (memeClasse(a, b)) return a->EgalSouple(b);
  // Reached by numbers of different classes that are not both expressions: the integer 2 and the
  // decimal 2.0 can match here, but never in `egal`.
  if (estNombreValeur(a) && estNombreValeur(b))
    return presqueEgaux(valeurNombre(a), valeurNombre(b));
  return false;
}

// Null counts as the empty text, so it matches a value that is written as nothing.
bool memeTexte(Alo* a, Alo* b) { return minuscules(versTexteVide(a)) == minuscules(versTexteVide(b)); }

bool inf(Alo* a, Alo* b) {
  if (a == nullptr || b == nullptr) {
    if (a == b) return false;
    return reglagesMagasin.videEnPremier ? a == nullptr : b == nullptr;
  }
  a = feuille(a);
  b = feuille(b);
  // `feuille` may unwrap to null; the second call then ends in the null branch above.
  if (a == nullptr || b == nullptr) return inf(a, b);
  // A number against a number of the other class compares by value; the
  // integer is taken as the decimal of its value on either side.
  if (a->sorte == Sorte::decimal && b->sorte == Sorte::entier)
    return infDecimal(valeurDecimale(a), valeurEntiere(b));
  if (a->sorte == Sorte::entier && b->sorte == Sorte::decimal)
    return infDecimal(valeurEntiere(a), valeurDecimale(b));
  // These two tests must stay ahead of the comparison by text, which would place a symbol among
  // the expressions by its spelling.
  if (a->sorte == Sorte::symbole && b->EstExpression()) return false;
  if (b->sorte == Sorte::symbole && a->EstExpression()) return true;
  if (!(a->EstExpression() && b->EstExpression())) {
    if (memeClasse(a, b)) return a->inf1(b);
    return minuscules(a->ToStr(false)) <= minuscules(b->ToStr(false));
  }
  return infExpressions(a, b);
}

std::string versTexte(Alo* x) {
  return x == nullptr ? std::string("()") : x->ToStr(reglagesMagasin.ecritureRelisible);
}

void ajouterForme(std::string& s, Alo* x, bool quoted) {
  if (x == nullptr) {
    s += "()";
    return;
  }
  switch (x->sorte) {
  case Sorte::liste: static_cast<liste*>(x)->ajouterForme(s, quoted); return;
  case Sorte::objet: static_cast<objet*>(x)->ajouterForme(s, quoted); return;
  case Sorte::chaine: static_cast<alo::chaine*>(x)->ajouterForme(s, quoted); return;
  case Sorte::symbole: s += static_cast<alo::symbole*>(x)->nom; return;
  default: s += x->ToStr(quoted); return;
  }
}

std::string versTexteVide(Alo* x) { return x == nullptr ? std::string() : versTexte(x); }

std::string versTexteMajuscules(Alo* x) { return majuscules(versTexte(x)); }

std::string versTexteSansDelimiteurs(Alo* x) {
  std::string s = versTexteVide(x);
  // The last character is dropped without a look, as the match of the opening one: "(a b)" gives
  // "a b". A lone "(" is already empty after the erase, and `pop_back` on an empty string is
  // undefined.
  if (!s.empty() && (s[0] == '(' || s[0] == '[' || s[0] == '{')) {
    s.erase(0, 1);
    if (!s.empty()) s.pop_back();
  }
  return s;
}

std::string versTexteAvecNiveaux(Alo* x) {
  // The object needs a name: an unnamed temporary would be destroyed at its own semicolon, before
  // `versTexte` runs.
  ReglageTemporaire niveaux(reglagesMagasin.affichageNiveaux, true);
  return versTexte(x);
}

// Windows-1252 letters: A-Z, and the accented capitals 0xC0-0xDE except the
// multiplication sign 0xD7; plus the three capitals of the 0x80 row.
std::string minuscules(const std::string& s) {
  std::string r = s;
  enMinuscules(r);
  return r;
}

namespace {
// The lower-case form of every byte, built once (symbols are interned by
// their lower-cased names, so this runs for every symbol read).
struct TableMinuscules {
  char de[256];
  constexpr TableMinuscules() : de() {
    for (int c = 0; c < 256; ++c) {
      // A byte without a rule maps to itself. 0xC9 becomes 0xE9 (+32) and 0x8A becomes 0x9A (+16).
      int m = c;
      if (c >= 'A' && c <= 'Z')
        m = c + 32;
      else if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
        m = c + 32;
      else if (c == 0x8A || c == 0x8C || c == 0x8E)
        m = c + 16;
      else if (c == 0x9F)
        m = 0xFF;
      de[c] = static_cast<char>(m);
    }
  }
};
constexpr TableMinuscules tableMinuscules;
} // namespace

// The `extern` declaration in the header gives this constant external linkage, which a
// namespace-scope const lacks by default. It is the address of a constexpr table, so it is set
// before any dynamic initialiser runs.
const char* const minusculesDesOctets = tableMinuscules.de;

void enMinuscules(std::string& r) {
  for (char& ch : r) ch = minusculeDe(ch);
}

// The reverse of the table above: 0xE9 gives 0xC9. The division sign 0xF7 and the letter 0xDF are
// left unchanged.
std::string majuscules(const std::string& s) {
  std::string r = s;
  for (char& ch : r) {
    unsigned char c = static_cast<unsigned char>(ch);
    if (c >= 'a' && c <= 'z')
      c = static_cast<unsigned char>(c - 32);
    else if (c >= 0xE0 && c <= 0xFE && c != 0xF7)
      c = static_cast<unsigned char>(c - 32);
    else if (c == 0x9A || c == 0x9C || c == 0x9E)
      c = static_cast<unsigned char>(c - 16);
    else if (c == 0xFF)
      c = 0x9F;
    ch = static_cast<char>(c);
  }
  return r;
}
