/*
 * Makes the number values and computes with them. `entier` keeps one object per value in `table`,
 * so equal integers share an address; `decimal` hands back a shared constant or takes an object
 * from the allocation chain. The built-ins check their argument list, compute in a wider type
 * (64-bit integer or long double) and send the result back through these two functions, answering
 * a bad operand or an overflow with the error value held in `table.erreur`.
 * `creerConstantesNombres` has to run early: until it or `fixerValeurErreur` fills that slot, the
 * error value is a null pointer.
 */
#include "nombres.h"

#include <charconv>
#include <cstdint>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <unordered_map>

#include "allocation.h"
#include "liste.h"
#include "symboles_predefinis.h"
#include "objet.h"
#include "symbole.h"
#include "valeurs.h"

namespace {

// The kernel's error value stands in this slot; until the kernel is set up a
// private stand-in answers as the error expression does.
class ErreurProvisoire : public Alo {
public:
  const char* NomClasse() const override { return "ExpErreur"; }
  std::string ToStr(bool) override { return "erreur"; }
  // Same mark that `valeurEntiere` gives for the error value, so both ways of reading it agree.
  int32_t ValNumInteger() override { return entierSansValeur; }
};

// The integers by value. The small ones, which files are full of, are also
// found directly by their value in `proches`.
struct TableEntiers {
  // With 65536 slots from here, `proches` covers -1024 to 64511.
  static constexpr int32_t premierProche = -1024;
  static constexpr int32_t nombreProches = 65536;
  std::unordered_map<int32_t, alo::entier*> entiers;
  // A slot stays null until `entier` is first asked for that value; the map holds the same object.
  alo::entier* proches[nombreProches] = {};
  Alo* erreur = nullptr;
};
TableEntiers table;

// Shared decimals that `decimal` searches in order; only the first `nombre` slots are filled. The
// array size must follow the list in `creerConstantesNombres`.
struct ConstantesDecimales {
  alo::decimal* valeurs[14] = {};
  int nombre = 0;
};
ConstantesDecimales constantes;

// Prefers a recycled object to a new one. A recycled one still carries its former contents, so
// value, level and hash code are all set again here.
alo::decimal* nouveauDecimal(long double x) {
  ChaineAllocation& chaine = chainesMagasin.decimaux;
  alo::decimal* d;
  if (Alo* libre = chaine.prendreLibre())
    d = static_cast<alo::decimal*>(libre);
  else
    d = new alo::decimal;
  chaine.lierVivant(d);
  d->valeur = x;
  d->zref = reglagesMagasin.niveauCreation;
  d->hcode = 0;
  return d;
}

// Despite its name it accepts decimals too: it fails on the first element that is neither an
// integer nor a decimal. The built-ins rely on it before they read values.
bool entiersSeuls(Alo* arguments) {
  for (liste* c = enListe(arguments, "arithmetique"); c != nullptr; c = c->reste)
    if (!estNombre(c->tete)) return false;
  return true;
}

long double valeurNombre(Alo* x) {
  return estEntier(x) ? static_cast<long double>(valeurEntiere(x)) : valeurDecimale(x);
}

// An integer when `x` is whole and fits 32 bits, else the error value for a
// whole `x` outside the range, else a decimal.
Alo* nombreDeSomme(long double x) {
  // Infinity and NaN are refused first, since `trunc` leaves infinity unchanged and it would pass
  // for a whole number.
  if (!std::isfinite(x)) return valeurErreur();
  if (x == std::trunc(x)) {
    // The range is tested before the cast, which would be undefined outside 32 bits. So 0.5 + 0.5
    // gives the integer 1, while 1e10 gives the error value.
    if (x >= -2147483648.0L && x <= 2147483647.0L) return entier(static_cast<int32_t>(x));
    return valeurErreur();
  }
  return decimal(x);
}

// Symbols of the expression view of integers that are not predefined.
struct SymbolesNombres {
  Alo* nat;
  Alo* arguments;
};
// Built on the first call rather than at program start, so `symbole` is not run during static
// initialisation.
const SymbolesNombres& symbolesNombres() {
  static SymbolesNombres s{symbole("nat"), symbole("Arguments")};
  return s;
}

// The -1 for something that is not a list lets callers reject a wrong kind and a wrong count with
// one comparison.
int nombreArguments(Alo* arguments) { return estListeOuVide(arguments) ? longueur(arguments) : -1; }

} // namespace

// While this is null, `entier::Arguments` gives null for values that are not negative.
Alo* (*chiffreCrochet)(int chiffre) = nullptr;

// ------------------------------------------------------------------ entier

namespace alo {

std::string entier::ToStr(bool) { return std::to_string(valeur); }
// The cast is unchecked, here and in the two methods below: the caller must already know that
// `autre` is an integer.
bool entier::Egal(Alo* autre) { return valeur == static_cast<entier*>(autre)->valeur; }
bool entier::EgalSouple(Alo* autre) { return valeur == static_cast<entier*>(autre)->valeur; }
bool entier::inf1(Alo* autre) { return valeur < static_cast<entier*>(autre)->valeur; }

// Gives 0 to 720, the same for v and -v; 1000 gives 279. Widening to 64 bits first keeps the
// absolute value defined even for the smallest 32-bit integer.
int entier::Hcode() { return static_cast<int>(std::llabs(int64_t{valeur}) % 721); }

// Counts the trailing zeros: 1200 gives 2.
int16_t entier::ExpoMin() {
  // Zero has to leave here, as it stays divisible by 10 and the loop would not end.
  if (valeur == 0) return 0;
  int64_t v = std::llabs(int64_t{valeur});
  int16_t n = 0;
  while (v % 10 == 0) {
    v /= 10;
    ++n;
  }
  return n;
}

// For 1200 the loop ends with `puissance` 1000 and `chiffres` 4, giving 4; 1000 equals its
// `puissance` and gives 3. Both 0 and 1 give 0.
int16_t entier::ExpoMax() {
  int64_t v = std::llabs(int64_t{valeur});
  int16_t chiffres = 1;
  int64_t puissance = 1;
  while (v >= puissance * 10) {
    puissance *= 10;
    ++chiffres;
  }
  // the number of digits, less one when |v| is a power of ten
  if (v == puissance || v == 0) return static_cast<int16_t>(chiffres - 1);
  return chiffres;
}

// Goes with `Arguments`: a negative integer is seen as minus applied to its absolute value,
// another as `nat` applied to its digits.
Alo* entier::Operateur() { return valeur < 0 ? sym::moins : symbolesNombres().nat; }

// -12 gives the list (12), and 305 gives the leaves of 3, 0 and 5. The result is kept as a
// property of the integer, which is shared, so it is built once per value.
Alo* entier::Arguments() {
  Alo* cache = get_prop(this, symbolesNombres().arguments);
  if (cache != nullptr) return cache;
  Alo* args;
  if (valeur < 0) {
    args = liste1(::entier(static_cast<int32_t>(-int64_t{valeur})));
  } else {
    // Leaves without caching, so a later call can still build the digits once the hook is set.
    if (chiffreCrochet == nullptr) return nullptr;
    std::string chiffres = std::to_string(valeur);
    args = nullptr;
    // `cons` adds at the front, hence the walk from the last digit to get the list in reading
    // order.
    for (auto it = chiffres.rbegin(); it != chiffres.rend(); ++it)
      args = cons(chiffreCrochet(*it - '0'), args);
  }
  put_prop(this, args, symbolesNombres().arguments);
  return args;
}

Alo* entier::TypeValeur() { return valeur < 0 ? sym::entier : sym::naturel; }
Alo* entier::Statut() { return sym::BienForme; }

// Gives a numerator and a denominator, each a list of lists: 5 becomes (((5)) ((1))). Zero has an
// empty numerator.
Alo* entier::CalculFractionNormale() {
  Alo* num = valeur == 0 ? nullptr : liste1(liste1(this));
  return liste2(num, liste1(liste1(::entier(1))));
}

// Same shape as `CalculFractionNormale`, with decimals in place of the integers.
Alo* entier::CalculFractionNormaleApprox() {
  Alo* num = valeur == 0 ? nullptr : liste1(liste1(::decimal(static_cast<long double>(valeur))));
  return liste2(num, liste1(liste1(::decimal(1.0L))));
}

} // namespace alo

Alo* valeurErreur() { return table.erreur; }
void fixerValeurErreur(Alo* x) { table.erreur = x; }

// Counts the object but does not enter it in `table`; `entier` does that for the ones it asks for.
alo::entier* nouvelEntier(int32_t v) {
  ++chainesMagasin.nbEntiers;
  return new alo::entier(v);
}

Alo* entier(int32_t v) {
  if (v >= entierSansValeur || v <= -entierSansValeur) return table.erreur;
  // One unsigned comparison checks both ends: -1024 gives 0, and -1025 gives -1, which wraps to
  // 4294967295 and fails. The 64-bit subtraction avoids overflow near the largest integers.
  uint32_t rang = static_cast<uint32_t>(int64_t{v} - TableEntiers::premierProche);
  if (rang < TableEntiers::nombreProches && table.proches[rang] != nullptr) return table.proches[rang];
  // A single lookup both finds an existing entry and reserves a new one, which is filled only when
  // it was absent.
  auto [it, nouveau] = table.entiers.try_emplace(v, nullptr);
  if (nouveau) it->second = nouvelEntier(v);
  if (rang < TableEntiers::nombreProches) table.proches[rang] = it->second;
  return it->second;
}

int32_t valeurEntiere(Alo* x) {
  // The error value is recognised by address. The null test keeps a null `x` from matching a slot
  // that is still empty.
  if (x != nullptr && x == table.erreur) return entierSansValeur;
  return estEntier(x) ? static_cast<alo::entier*>(x)->valeur : 0;
}

// ----------------------------------------------------------------- decimal

namespace {

// The fixed-point text with 9 decimals of a finite |x| < 1e12, rounded half
// to even from its exact binary value as the runtime's conversion does, but
// without its general machinery: x is m / 2^k with a 64-bit m, so the
// rounded x * 10^9 is an integer division of m * 10^9 (at most 94 bits).
std::string texteFixe9(long double x) {
  int exposant = 0;
  long double fraction = std::frexp(std::fabs(x), &exposant); // |x| = fraction * 2^exposant
  auto mantisse = static_cast<uint64_t>(std::ldexp(fraction, 64));
  int decalage = 64 - exposant; // |x| = mantisse / 2^decalage, and decalage >= 24
  unsigned __int128 produit = static_cast<unsigned __int128>(mantisse) * 1000000000u;
  unsigned __int128 n = 0; // up to 10^21
  // From a shift of 128 on, the product, below 2^94, is far under one half and n stays 0; shifting
  // a 128-bit value that far would also be undefined.
  if (decalage < 128) {
    unsigned __int128 quotient = produit >> decalage;
    unsigned __int128 reste = produit - (quotient << decalage);
    unsigned __int128 moitie = static_cast<unsigned __int128>(1) << (decalage - 1);
    // Ties go to the even neighbour: 2^-10 times 10^9 is 976562.5, which stays 976562 and gives
    // "0.000976562".
    if (reste > moitie || (reste == moitie && (quotient & 1) != 0)) ++quotient;
    n = quotient;
  }
  char tampon[40];
  char* fin = tampon + sizeof tampon;
  char* p = fin;
  auto decimales = static_cast<uint64_t>(n % 1000000000u);
  // Digits are written from right to left, and exactly nine passes keep the leading zeros of the
  // fraction.
  for (int i = 0; i < 9; ++i, decimales /= 10) *--p = static_cast<char>('0' + decimales % 10);
  *--p = '.';
  auto entiere = static_cast<uint64_t>(n / 1000000000u);
  // The test comes last so that a zero integer part still writes one "0".
  do {
    *--p = static_cast<char>('0' + entiere % 10);
    entiere /= 10;
  } while (entiere != 0);
  // what rounds to zero is written without a sign: "-0.000000000" would
  // read back as 0 and be written "0.000000000"
  if (std::signbit(x) && n != 0) *--p = '-';
  return std::string(p, fin);
}

} // namespace

std::string texteDecimal(long double x) {
  // `texteFixe9` takes the mantissa as a 64-bit integer, so it is used only where long double has
  // 64 mantissa bits; other cases go through `to_chars`.
  if (std::isfinite(x) && std::fabs(x) < 1e12L && std::numeric_limits<long double>::digits == 64) return texteFixe9(x);
  char tampon[128];
  std::to_chars_result r;
  if (std::isfinite(x) && std::fabs(x) >= 1e12L)
    r = std::to_chars(tampon, tampon + sizeof tampon, x, std::chars_format::scientific, 9);
  else
    r = std::to_chars(tampon, tampon + sizeof tampon, x, std::chars_format::fixed, 9);
  std::string t(tampon, r.ptr);
  if (t == "-0.000000000") t.erase(0, 1);
  return t;
}

namespace alo {
std::string decimal::ToStr(bool) { return texteDecimal(valeur); }
bool decimal::Egal(Alo* autre) { return valeur == static_cast<decimal*>(autre)->valeur; }
bool decimal::EgalSouple(Alo* autre) { return presqueEgaux(valeur, static_cast<decimal*>(autre)->valeur); }
// Strictly less by more than the tolerance, so two decimals that `EgalSouple` holds equal are not
// ordered either way.
bool decimal::inf1(Alo* autre) {
  long double b = static_cast<decimal*>(autre)->valeur;
  return valeur < b && !presqueEgaux(valeur, b);
}
} // namespace alo

long double valeurDecimale(Alo* x) { return estDecimal(x) ? static_cast<alo::decimal*>(x)->valeur : 0; }

// The result may be a shared constant, so writing into its `valeur` would change it for every
// holder. A negative zero compares equal to the constant 0 and comes back as that.
Alo* decimal(long double x) {
  for (int i = 0; i < constantes.nombre; ++i)
    if (constantes.valeurs[i]->valeur == x) return constantes.valeurs[i];
  return nouveauDecimal(x);
}

// Truncates toward zero: 7.9 gives 7 and -7.9 gives -7. Null and other kinds give 0.
int32_t versEntier(Alo* x) {
  if (estEntier(x)) return valeurEntiere(x);
  if (estDecimal(x)) {
    long double v = std::trunc(valeurDecimale(x));
    // Written as a negated range test so that NaN, which fails both comparisons, is also caught
    // before the cast.
    if (!(v >= -2147483648.0L && v <= 2147483647.0L)) return entierDebordement;
    return static_cast<int32_t>(v);
  }
  return 0;
}

// The sum is made in 64 bits and tested before narrowing. An operand that is neither an integer
// nor the error value counts as 0, through `valeurEntiere`.
Alo* ajouterEntiers(Alo* a, Alo* b) {
  if (a == table.erreur || b == table.erreur) return table.erreur;
  int64_t s = int64_t{valeurEntiere(a)} + valeurEntiere(b);
  if (s < std::numeric_limits<int32_t>::min() || s > std::numeric_limits<int32_t>::max())
    return table.erreur;
  return entier(static_cast<int32_t>(s));
}

// Two 32-bit factors cannot overflow the 64-bit product, so testing afterwards is enough.
Alo* multiplierEntiers(Alo* a, Alo* b) {
  if (a == table.erreur || b == table.erreur) return table.erreur;
  int64_t p = int64_t{valeurEntiere(a)} * valeurEntiere(b);
  if (p < std::numeric_limits<int32_t>::min() || p > std::numeric_limits<int32_t>::max())
    return table.erreur;
  return entier(static_cast<int32_t>(p));
}

// Gives `a` when neither is the smaller; an error on either side wins.
Alo* maxValeurs(Alo* a, Alo* b) {
  if (a == table.erreur || b == table.erreur) return table.erreur;
  return inf(a, b) ? b : a;
}

bool presqueNul(long double x) { return x > -1e-10L && x < 1e-10L; }

// The tolerance is relative once the larger magnitude exceeds 1, absolute below: 1e12 and 1e12 + 1
// are almost equal (1e-12), 0.5 and 0.500000001 are not (1e-9).
bool presqueEgaux(long double a, long double b) {
  long double m = std::fmax(std::fabs(a), std::fabs(b));
  long double d = std::fabs(b - a);
  if (m > 1) return d / m < 1e-10L;
  return d < 1e-10L;
}

// -------------------------------------------------------------- built-ins

Alo* sommeNombres(Alo* arguments) {
  if (!estListeOuVide(arguments) || !entiersSeuls(arguments)) return valeurErreur();
  long double s = 0;
  for (liste* c = static_cast<liste*>(arguments); c != nullptr; c = c->reste) {
    if (c->tete == table.erreur) return valeurErreur();
    s += valeurNombre(c->tete);
  }
  // The sum was made in long double, so decimals adding up to a whole number give an integer: 1.5
  // and 1.5 give the integer 3.
  return nombreDeSomme(s);
}

Alo* produitNombres(Alo* arguments) {
  if (!estListeOuVide(arguments) || !entiersSeuls(arguments)) return valeurErreur();
  int64_t produitEntier = 1;
  long double produitDecimal = 1;
  for (liste* c = static_cast<liste*>(arguments); c != nullptr; c = c->reste) {
    if (estEntier(c->tete)) {
      // Testing after each factor keeps the running product within 32 bits, so the next
      // multiplication cannot overflow 64. An intermediate overflow therefore gives the error even
      // if a later factor is 0.
      produitEntier *= valeurEntiere(c->tete);
      if (produitEntier < std::numeric_limits<int32_t>::min() ||
          produitEntier > std::numeric_limits<int32_t>::max())
        return valeurErreur();
    } else {
      produitDecimal *= valeurDecimale(c->tete);
    }
  }
  // Decimal factors whose product is exactly 1 leave an integer: 2, 0.5 and 2.0 give the integer
  // 2. Otherwise the result stays decimal even when whole, unlike a sum.
  if (produitDecimal == 1) return entier(static_cast<int32_t>(produitEntier));
  long double p = static_cast<long double>(produitEntier) * produitDecimal;
  if (!std::isfinite(p)) return valeurErreur();
  return decimal(p);
}

Alo* opposeNombre(Alo* arguments) {
  if (nombreArguments(arguments) != 1) return valeurErreur();
  Alo* x = tete(arguments);
  if (estEntier(x)) {
    int32_t v = valeurEntiere(x);
    // The smallest 32-bit integer has no opposite in 32 bits.
    if (x == table.erreur || v == std::numeric_limits<int32_t>::min()) return valeurErreur();
    return entier(-v);
  }
  if (estDecimal(x)) return decimal(-valeurDecimale(x));
  return valeurErreur();
}

Alo* quotientNombres(Alo* arguments) {
  if (nombreArguments(arguments) != 2 || !entiersSeuls(arguments)) return valeurErreur();
  Alo* a = tete(arguments);
  Alo* b = second(arguments);
  if (a == table.erreur || b == table.erreur) return valeurErreur();
  long double db = valeurNombre(b);
  if (db == 0) return valeurErreur();
  if (estEntier(a) && estEntier(b)) {
    int64_t na = valeurEntiere(a), nb = valeurEntiere(b);
    // An exact integer division stays an integer: 6 by 3 gives 2, while 7 by 2 falls through to
    // the decimal 3.5. Zero divisors were refused above, so `%` is defined.
    if (na % nb == 0) {
      int64_t q = na / nb;
      if (q >= std::numeric_limits<int32_t>::min() && q <= std::numeric_limits<int32_t>::max())
        return entier(static_cast<int32_t>(q));
      return valeurErreur();
    }
  }
  long double q = valeurNombre(a) / db;
  if (!std::isfinite(q)) return valeurErreur();
  return decimal(q);
}

namespace {
// Shared checks of "Div" and "Modulo": two numbers with integer parts that
// fit, a non-zero divisor, no overflow.
bool operandesEntiers(Alo* arguments, int64_t& a, int64_t& b) {
  if (nombreArguments(arguments) != 2 || !entiersSeuls(arguments)) return false;
  Alo* x = tete(arguments);
  Alo* y = second(arguments);
  if (x == table.erreur || y == table.erreur) return false;
  int32_t ea = versEntier(x), eb = versEntier(y);
  // The overflow mark is looked for only on decimals, where `versEntier` can produce it; an
  // integer operand gives its own value.
  if ((estDecimal(x) && ea == entierDebordement) || (estDecimal(y) && eb == entierDebordement))
    return false;
  // Tested after truncation, so a divisor such as 0.5 is refused as well.
  if (eb == 0) return false;
  a = ea;
  b = eb;
  return true;
}
} // namespace

// The quotient is truncated toward zero: -7 by 2 gives -3. Only -2^31 by -1 can leave the 32-bit
// range, hence a test on the upper side alone.
Alo* divisionEntiere(Alo* arguments) {
  int64_t a, b;
  if (!operandesEntiers(arguments, a, b)) return valeurErreur();
  int64_t q = a / b;
  if (q > std::numeric_limits<int32_t>::max()) return valeurErreur();
  return entier(static_cast<int32_t>(q));
}

// The remainder takes the sign of the dividend: -7 by 2 gives -1, matching `divisionEntiere`.
Alo* moduloEntier(Alo* arguments) {
  int64_t a, b;
  if (!operandesEntiers(arguments, a, b)) return valeurErreur();
  return entier(static_cast<int32_t>(a % b));
}

void creerConstantesNombres() {
  // Keeps an error value that was set earlier.
  if (table.erreur == nullptr) table.erreur = new ErreurProvisoire;
  for (int v = 0; v <= 100; ++v) entier(v);
  entier(1000);
  entier(-1);
  const long double valeurs[] = {0,  1,  2,  3,  4,  5, -1, -2, -3, -4, -5, reelNonCalcule, reelSansValeur,
                                 std::numeric_limits<long double>::infinity()};
  constantes.nombre = 0;
  for (long double v : valeurs) {
    // Made directly rather than by `nouveauDecimal`, so these are not entered in the chain of live
    // decimals.
    auto* d = new alo::decimal;
    d->valeur = v;
    d->zref = niveauPermanent;
    constantes.valeurs[constantes.nombre++] = d;
  }
}
