// Exact values of written numbers: fractions, decimal writing, primes.
#include "numerique.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "expression.h"
#include "liste.h"
#include "nombres.h"
#include "objet.h"
#include "symboles_noyau.h"

namespace {

constexpr int64_t plusGrandEntier = 2147483642; // largest magnitude of a value
constexpr int nombreMaxPremiers = 300;

// False for ±entierSansValeur and anything beyond, -2^31 included, so a defined value can change
// sign within 32 bits.
bool defini(int64_t v) { return v < entierSansValeur && v > -entierSansValeur; }

struct TablePremiers {
  std::vector<int32_t> premiers;
};
TablePremiers tablePremiers;

// The next prime after the last one known, by trial division by the known
// primes up to its square root.
void ajouterPremier() {
  // The table must already hold 2 and 3: the last prime is then odd and steps of 2 skip the even
  // numbers. After 3, the candidate 5 is kept: 2 leaves a remainder and 3·3 > 5 ends the trials.
  std::vector<int32_t>& p = tablePremiers.premiers;
  int64_t candidat = p.back() + 2;
  for (;; candidat += 2) {
    bool premier = true;
    for (int32_t d : p) {
      if (int64_t{d} * d > candidat) break;
      if (candidat % d == 0) {
        premier = false;
        break;
      }
    }
    if (premier) break;
  }
  p.push_back(static_cast<int32_t>(candidat));
}

Alo* chaineDeChiffres(const std::string& chiffres) {
  std::vector<Alo*> c;
  for (char ch : chiffres) c.push_back(chiffreExp(ch - '0'));
  return CreerExpression(op::nat, nullptr, versListe(c), false);
}

} // namespace

bool chiffresDe(Alo* x, std::string& chiffres) {
  chiffres.clear();
  if (estEntier(x)) {
    if (valeurEntiere(x) < 0 || x == valeurErreur()) return false;
    chiffres = std::to_string(valeurEntiere(x));
    return true;
  }
  if (!estNoeud(x)) return false;
  if (x->Operateur() == op::chiffre) {
    chiffres = std::to_string(valeurEntiere(x->Arguments()));
    return true;
  }
  if (x->Operateur() != op::nat) return false;
  // Each digit is read through `SansCurseur`. When a part is not a digit leaf the result is false,
  // but the digits already read remain in `chiffres`, so the text counts only after true.
  for (Alo* l = x->Arguments(); estListe(l); l = reste(l)) {
    Alo* c = SansCurseur(tete(l));
    if (!estNoeud(c) || c->Operateur() != op::chiffre) return false;
    chiffres += static_cast<char>('0' + valeurEntiere(c->Arguments()));
  }
  return true;
}

int32_t PGCD(int32_t a, int32_t b) {
  if (!defini(a) || !defini(b)) return entierSansValeur;
  int64_t x = std::llabs(int64_t{a}), y = std::llabs(int64_t{b});
  // Euclid's algorithm: (12, 18) goes to (18, 12), (12, 6), (6, 0) and gives 6. With one argument
  // 0 the result is the magnitude of the other, and 0 for two zeros.
  while (y != 0) {
    int64_t r = x % y;
    x = y;
    y = r;
  }
  return static_cast<int32_t>(x);
}

void Reduire(int32_t& n, int32_t& d) {
  if (d < 0) {
    // the sign of an undefined value cannot move (nor that of -2^31)
    if (!defini(n) || !defini(d)) {
      n = d = entierSansValeur;
      return;
    }
    n = -n;
    d = -d;
  }
  if (d == 1) return;
  int32_t g = PGCD(n, d);
  if (g == entierSansValeur) {
    n = d = entierSansValeur;
    return;
  }
  // When n is 0 the divisor is d itself, so 0/8 becomes 0/1.
  if (g > 1) {
    n /= g;
    d /= g;
  }
}

Alo* EnRationnel(int32_t n, int32_t d) {
  if (n >= entierSansValeur || n <= -entierSansValeur) return expErreur();
  if (d == 1) return entier(n);
  Alo* q = CreerExpression(op::diviser, nullptr, liste2(entier(n < 0 ? -n : n), entier(d)), false);
  return n < 0 ? CreerExpression(op::moins, nullptr, liste1(q), false) : q;
}

Alo* EnDecimal(int32_t n, int32_t d) {
  if (!defini(n) || !defini(d) || d == 0) return expErreur();
  Reduire(n, d);
  if (!defini(n)) return expErreur();
  // A reduced fraction has a finite decimal writing only if its denominator has no prime factor
  // but 2 and 5; the larger of the two counts is the number of digits needed. For 3/40, deux = 3,
  // cinq = 1 and k = 3.
  int64_t reste = d;
  int deux = 0, cinq = 0;
  for (; reste % 2 == 0; reste /= 2) ++deux;
  for (; reste % 5 == 0; reste /= 5) ++cinq;
  int k = std::max(deux, cinq);
  // 10^10 is beyond the 32-bit range of a denominator
  if (reste != 1 || k > 9) return expErreur();
  int64_t numerateur = std::llabs(int64_t{n});
  // each factor 2 of the denominator is paired with a 5, and each 5 with a 2
  for (int i = deux; i < k; ++i) numerateur *= 2;
  // 3/40 lacks two factors 5, so 3 becomes 75, over 10^3. With k at most 9 the product stays
  // within 64 bits, which lets the range test wait until after the loops.
  for (int i = cinq; i < k; ++i) numerateur *= 5;
  if (numerateur > plusGrandEntier) return expErreur();
  if (k == 0) return entier(n);
  int64_t puissance = 1;
  for (int i = 0; i < k; ++i) puissance *= 10;
  // 75 % 1000 gives "75", and the zero put in front makes "075"; without it 0.075 would be written
  // as 0.75.
  std::string chiffres = std::to_string(numerateur % puissance);
  chiffres.insert(0, static_cast<size_t>(k) - chiffres.size(), '0');
  chiffres.erase(chiffres.find_last_not_of('0') + 1);
  Alo* partieEntiere = entier(static_cast<int32_t>(numerateur / puissance));
  Alo* dec = CreerExpression(op::Dec, nullptr, liste2(partieEntiere, chaineDeChiffres(chiffres)), false);
  return n < 0 ? CreerExpression(op::moins, nullptr, liste1(dec), false) : dec;
}

Alo* ValeurDecimale(Alo* d, bool reduire) {
  if (!estNoeud(d) || d->Operateur() != op::Dec || NbArgs(d) != 2) return expErreur();
  // The cache holds the unreduced value, so both settings of `reduire` share it: 2.75 is kept as
  // 275/100 and reduced to 11/4 on demand. An overflow is cached too, as the error expression;
  // parts that are not natural numbers return before anything is cached.
  Alo* cache = get_prop(d, champ::rationnelValeur);
  if (cache == nullptr) {
    std::string entiers, chiffres;
    if (!chiffresDe(SansCurseur(Argument(d, 0)), entiers) ||
        !chiffresDe(SansCurseur(Argument(d, 1)), chiffres))
      return expErreur();
    size_t fin = chiffres.find_last_not_of('0');
    chiffres = fin == std::string::npos ? std::string() : chiffres.substr(0, fin + 1);
    std::string numerateur = entiers + chiffres;
    size_t debut = numerateur.find_first_not_of('0');
    numerateur = debut == std::string::npos ? "0" : numerateur.substr(debut);
    // The length tests come first: they keep `stoll` within its range and the denominator at 10^9
    // or less, which fits 32 bits.
    if (numerateur.size() > 10 || chiffres.size() > 9 || std::stoll(numerateur) > plusGrandEntier) {
      cache = expErreur();
    } else {
      int32_t denominateur = 1;
      for (size_t i = 0; i < chiffres.size(); ++i) denominateur *= 10;
      cache = EnRationnel(static_cast<int32_t>(std::stoll(numerateur)), denominateur);
    }
    put_prop(d, cache, champ::rationnelValeur);
  }
  if (!reduire || cache == expErreur() || estEntier(cache)) return cache;
  int32_t n = valeurEntiere(Argument(cache, 0)), q = valeurEntiere(Argument(cache, 1));
  Reduire(n, q);
  return EnRationnel(n, q);
}

// ------------------------------------------------------------------ primes

void preparerPremiers() {
  tablePremiers.premiers = {2, 3};
  while (tablePremiers.premiers.back() < 101) ajouterPremier();
}

int32_t PremierNumero(int i) {
  if (i < 1 || i > nombreMaxPremiers) return entierSansValeur;
  // `ajouterPremier` starts from the last prime known, so an empty table has to be filled first.
  if (tablePremiers.premiers.empty()) preparerPremiers();
  while (static_cast<int>(tablePremiers.premiers.size()) < i) ajouterPremier();
  return tablePremiers.premiers[static_cast<size_t>(i - 1)];
}

Alo* premierSiListe(Alo* x) { return estListe(x) ? tete(x) : x; }

Alo* ReduireNat(Alo* e) {
  e = premierSiListe(e);
  if (e == nullptr || !e->EstExpression()) return expErreur();
  int64_t v = e->ValNumInteger();
  if (!defini(v)) return expErreur();
  // The digit string takes no sign, so -12 passes "12" on and `moins` is put around the result.
  Alo* n = chaineDeChiffres(std::to_string(std::llabs(v)));
  return v < 0 ? CreerExpression(op::moins, nullptr, liste1(n), false) : n;
}
