// The root of every stored value, its reference levels and the store's
// process-wide settings.
//
// A value is a raw `Alo*`; the null pointer is the empty list "()". The store
// owns every value: counted list cells go back to their chain as soon as
// their last holder lets go, durable values are reclaimed in bulk by
// `LibererAlos`, permanent values live for the whole process.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class Alo;
class objet;

// Reference levels held in `zref`: below `niveauDurable` a holder count.
constexpr int16_t niveauDurable = 30000;    // "<D>": not counted
constexpr int16_t niveauTemporaire = 31000; // "<T>"
constexpr int16_t niveauPermanent = 32000;  // "<P>": never reclaimed

// Mark of a missing integer value (also the integer value of the error value).
constexpr int32_t entierSansValeur = 2147483643;
constexpr int32_t entierDebordement = 2147483644;
constexpr int32_t entierNonExact = 2147483645;

// Which family a value belongs to: a cheap test used by `estListe`,
// `estEntier` and the other class tests. Expression nodes of every arity are
// `expression`.
enum class Sorte : uint8_t {
  autre, liste, entier, decimal, chaine, symbole, date, moment, objet, propriete, expression
};

// The 42 virtual operations of every value, in slot order. Defaults follow
// the root class: a "class error" raises `erreurClasse` naming the operation.
// Slots 9 to 41 form the expression interface answered by expressions and
// integers.
class Alo {
public:
  Alo* lien = nullptr; // next object in whichever chain holds this one
  const Sorte sorte;

  explicit Alo(Sorte s = Sorte::autre) : sorte(s) {}
  // Values are small and made by the million: they come from blocks cut
  // into slots of their exact size (reserves.cpp), not one allocation each.
  static void* operator new(std::size_t taille);
  static void operator delete(void* p, std::size_t taille);
  static void* operator new(std::size_t, void* ici) { return ici; } // remaking a value in place
  static void operator delete(void*, void*) {}
  Alo(const Alo&) = delete;
  Alo& operator=(const Alo&) = delete;
  virtual ~Alo() = default;

  // Name of the class, for error messages ("classname=").
  virtual const char* NomClasse() const { return "Alo"; }
  // True for the values the kernel treats as expressions (expression nodes
  // and integers); used by the equality and order rules on values.
  virtual bool EstExpression() const { return false; }

  virtual std::string ToStr(bool quoted);        // 0
  virtual bool Egal(Alo* autre);                 // 1: same class only
  virtual bool EgalSouple(Alo* autre);           // 2: same class only
  virtual bool inf1(Alo* autre);                 // 3: same class only
  virtual Alo* Instancier(Alo* liaisons);        // 4
  virtual void Libere0();                        // 5
  virtual int16_t Zref() const;                  // 6
  virtual void SetZref(int16_t);                 // 7
  virtual void MonterZref(int16_t niveau);       // 8
  virtual int Hcode();                           // 9
  virtual void SetHcode(int);                    // 10
  virtual int16_t ExpoMin();                     // 11
  virtual void SetExpoMin(int16_t);              // 12
  virtual int16_t ExpoMax();                     // 13
  virtual void SetExpoMax(int16_t);              // 14
  virtual Alo* Operateur();                      // 15
  virtual void SetOperateur(Alo*);               // 16
  virtual Alo* Arguments();                      // 17
  virtual void SetArguments(Alo*);               // 18
  virtual Alo* OperInfos();                      // 19
  virtual void SetOperInfos(Alo*);               // 20
  virtual bool Dev();                            // 21
  virtual void SetDev(bool);                     // 22
  virtual long double ValNumReelle();            // 23
  virtual void SetValNumReelle(long double);     // 24
  virtual int32_t ValNumInteger();               // 25
  virtual void SetValNumInteger(int32_t);        // 26
  virtual Alo* TypeValeur();                     // 27
  virtual void SetTypeValeur(Alo*);              // 28
  virtual Alo* Variable();                       // 29
  virtual void SetVariable(Alo*);                // 30
  virtual Alo* Variables();                      // 31
  virtual void SetVariables(Alo*);               // 32
  virtual std::string TextePrefixe();            // 33
  virtual std::string TexteInfixe();             // 34
  virtual std::string TextePostfixe();           // 35
  virtual long double EvNumReelle();             // 36
  virtual int32_t EvNumInteger();                // 37
  virtual Alo* Statut();                         // 38
  virtual Alo* CalculTypeCoef();                 // 39
  virtual Alo* CalculFractionNormale();          // 40
  virtual Alo* CalculFractionNormaleApprox();    // 41
};

// A value with a reference count or level and a cached hash code.
class AloAvecRef : public Alo {
public:
  int16_t zref = 0;
  int16_t hcode = 0;

  explicit AloAvecRef(Sorte s) : Alo(s) {}
  int16_t Zref() const override { return zref; }
  void SetZref(int16_t z) override { zref = z; }
  void MonterZref(int16_t niveau) override;
  int Hcode() override { return hcode; }
  void SetHcode(int h) override { hcode = static_cast<int16_t>(h); }
};

// A value that carries properties through an attached object. Always
// permanent as far as levels go.
class AloAvecProp : public Alo {
public:
  objet* proprietes = nullptr;

  explicit AloAvecProp(Sorte s) : Alo(s) {}
};

// A value with properties, a reference level and a hash code (expressions).
class AloAvecPropEtRef : public AloAvecProp {
public:
  int16_t zref = 0;
  int16_t hcode = 0;

  explicit AloAvecPropEtRef(Sorte s) : AloAvecProp(s) {}
  int16_t Zref() const override { return zref; }
  void SetZref(int16_t z) override { zref = z; }
  void MonterZref(int16_t niveau) override;
  int Hcode() override { return hcode; }
  void SetHcode(int h) override { hcode = static_cast<int16_t>(h); }
};

// Process-wide settings of the store.
struct ReglagesMagasin {
  int16_t niveauCreation = niveauPermanent; // level of a new value
  int16_t niveauT = niveauPermanent;        // level set by `rendreT`
  bool ecritureRelisible = false;           // quoting mode of `ToStr`
  bool affichageNiveaux = false;            // level display in text forms
  bool videEnPremier = true;                // null sorts before any value
};
extern ReglagesMagasin reglagesMagasin;

// Reference handling.
void prendre(Alo* x);
void lacher(Alo*& x);
template <class T> void lacher(T*& x) {
  Alo* a = x;
  lacher(a);
  x = static_cast<T*>(a);
}
void lacherSansLiberer(Alo* x);
void affecter(Alo*& slot, Alo* x);
void rendrePermanent(Alo* x);
void rendreDurable(Alo* x);
void rendreT(Alo* x);
void alignerNiveau(Alo* x, Alo* porteur);
void modeChargement();
void modeNormal();
bool enModeChargement();

// The level of a value as shown by the level display: "P", "T", "D" or the
// count.
std::string texteNiveau(int16_t zref);

// Raises "dans la méthode <operation>, le paramètre n'est pas de la bonne
// classe" with the value and its class name.
[[noreturn]] void erreurClasse(const std::string& operation, Alo* x);
