// The number classes (in namespace `alo`, since the functions that make
// them carry the same names): `entier`, 32-bit integers shared per value, and
// `decimal`, 80-bit extended reals; with the arithmetic built-ins on lists
// of numbers.
#pragma once

#include <cstdint>
#include <string>

#include "alo.h"

namespace alo {

// A shared integer: two integers are equal exactly when they are the same
// object. Always permanent. Integers also answer the expression interface,
// so that a plain integer stands wherever the kernel expects a number.
class entier : public AloAvecProp {
public:
  int32_t valeur = 0;

  explicit entier(int32_t v) : AloAvecProp(Sorte::entier), valeur(v) {}
  const char* NomClasse() const override { return "entier"; }
  bool EstExpression() const override { return true; }
  std::string ToStr(bool quoted) override;
  bool Egal(Alo* autre) override;
  bool EgalSouple(Alo* autre) override;
  bool inf1(Alo* autre) override;

  // The expression view (setters do nothing).
  int Hcode() override;
  void SetHcode(int) override {}
  int16_t ExpoMin() override;
  void SetExpoMin(int16_t) override {}
  int16_t ExpoMax() override;
  void SetExpoMax(int16_t) override {}
  Alo* Operateur() override;
  void SetOperateur(Alo*) override {}
  Alo* Arguments() override;
  void SetArguments(Alo*) override {}
  Alo* OperInfos() override { return nullptr; }
  void SetOperInfos(Alo*) override {}
  bool Dev() override { return false; }
  void SetDev(bool) override {}
  long double ValNumReelle() override { return valeur; }
  void SetValNumReelle(long double) override {}
  int32_t ValNumInteger() override { return valeur; }
  void SetValNumInteger(int32_t) override {}
  Alo* TypeValeur() override;
  void SetTypeValeur(Alo*) override {}
  Alo* Variable() override { return nullptr; }
  void SetVariable(Alo*) override {}
  Alo* Variables() override { return nullptr; }
  void SetVariables(Alo*) override {}
  std::string TextePrefixe() override { return valeur < 0 ? "-" : ""; }
  Alo* Statut() override;
  Alo* CalculTypeCoef() override { return TypeValeur(); }
  Alo* CalculFractionNormale() override;
  Alo* CalculFractionNormaleApprox() override;
};

class decimal : public AloAvecRef {
public:
  long double valeur = 0;

  decimal() : AloAvecRef(Sorte::decimal) {}
  const char* NomClasse() const override { return "decimal"; }
  std::string ToStr(bool quoted) override;
  bool Egal(Alo* autre) override;
  bool EgalSouple(Alo* autre) override;
  bool inf1(Alo* autre) override;
};

} // namespace alo

// Marks of the real value of an expression: not yet computed, and none.
constexpr long double reelNonCalcule = 1.0555E4932L;
constexpr long double reelSansValeur = 1.0444E4932L;

// The shared integer of value `v`; the error value when |v| >= 2147483643.
Alo* entier(int32_t v);
// A fresh integer outside the table (used to fill the table at start-up).
alo::entier* nouvelEntier(int32_t v);
// The shared error value: the kernel's error expression once it is set up.
Alo* valeurErreur();
void fixerValeurErreur(Alo* x);
// The digit leaves of the kernel, used by the expression view of integers.
extern Alo* (*chiffreCrochet)(int chiffre);

inline bool estEntier(const Alo* x) { return x != nullptr && x->sorte == Sorte::entier; }
inline bool estDecimal(const Alo* x) { return x != nullptr && x->sorte == Sorte::decimal; }
inline bool estNombre(const Alo* x) { return estEntier(x) || estDecimal(x); }
int32_t valeurEntiere(Alo* x);
long double valeurDecimale(Alo* x);
Alo* decimal(long double x);
int32_t versEntier(Alo* x);

Alo* ajouterEntiers(Alo* a, Alo* b);
Alo* multiplierEntiers(Alo* a, Alo* b);
Alo* maxValeurs(Alo* a, Alo* b);
bool presqueNul(long double x);
bool presqueEgaux(long double a, long double b);

// Fixed-point text of an extended real: 9 decimals, "." as separator;
// exponent notation beyond 12 integer digits.
std::string texteDecimal(long double x);

// The arithmetic built-ins "+", "*", "-", "/", "Div" and "Modulo": each takes
// the list of its arguments and gives a number, or the error value on any
// failure.
Alo* sommeNombres(Alo* arguments);
Alo* produitNombres(Alo* arguments);
Alo* opposeNombre(Alo* arguments);
Alo* quotientNombres(Alo* arguments);
Alo* divisionEntiere(Alo* arguments);
Alo* moduloEntier(Alo* arguments);

// The shared integers and decimals made at start-up.
void creerConstantesNombres();
