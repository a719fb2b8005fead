// Expression nodes: immutable, shared trees built only through
// `CreerExpression`. Two expressions are the same pointer exactly when they
// are structurally equal (operator, `OperInfos`, arguments and `Dev`); only
// nodes of a `nonUnique` operator are never shared.
//
// Each node analyses itself once when it is made (type, status, variables,
// numeric value, exponent range); later questions read the cached results.
#pragma once

#include <cstdint>
#include <string>

#include "alo.h"
#include "liste.h"
#include "nombres.h"

class ExpNonEnt : public AloAvecPropEtRef {
public:
  Alo* operateur = nullptr;
  Alo* operInfos = nullptr;
  Alo* arguments = nullptr; // the list of arguments; for a leaf, its atom value
  int16_t expoMin = 0;
  int16_t expoMax = 0;
  bool dev = false;

  // Results of the analysis at creation.
  long double valNumReelle = reelNonCalcule;
  int32_t valNumInteger = entierSansValeur;
  Alo* typeValeur = nullptr;
  Alo* variable = nullptr;  // the single variable leaf, `multiVar`, or null
  Alo* variables = nullptr; // sorted list of the variable leaves
  Alo* statut = nullptr;
  Alo* expErrEnSoi = nullptr;      // the node's own fault
  Alo* listeNumArgErr = nullptr;   // arguments of a wrong type or violating a `bleu` constraint
  Alo* listeNumArgIndef = nullptr; // arguments violating another constraint

  int32_t profondeur = 1;   // levels of nodes from this one down to its deepest leaf
  Alo* interieur = nullptr; // the node it stands for, without parentheses and editing marks
  uint64_t cleTable = 0;    // hash of the node in its class's table
  ExpNonEnt* suivantNonUnique = nullptr;

  explicit ExpNonEnt(int classe) : AloAvecPropEtRef(Sorte::expression), classe_(classe) {}
  // 0 leaf, 1 unary, 2 binary, 3 n-ary.
  int classe() const { return classe_; }
  const char* NomClasse() const override;
  bool EstExpression() const override { return true; }

  std::string ToStr(bool quoted) override;
  bool inf1(Alo* autre) override;
  Alo* Instancier(Alo* liaisons) override;
  void MonterZref(int16_t niveau) override;
  int16_t ExpoMin() override { return expoMin; }
  void SetExpoMin(int16_t v) override { expoMin = v; }
  int16_t ExpoMax() override { return expoMax; }
  void SetExpoMax(int16_t v) override { expoMax = v; }
  Alo* Operateur() override { return operateur; }
  void SetOperateur(Alo* o) override { operateur = o; }
  Alo* Arguments() override { return arguments; }
  void SetArguments(Alo* a) override { arguments = a; }
  Alo* OperInfos() override { return operInfos; }
  void SetOperInfos(Alo* i) override { operInfos = i; }
  bool Dev() override { return dev; }
  void SetDev(bool d) override { dev = d; }
  long double ValNumReelle() override;
  void SetValNumReelle(long double v) override { valNumReelle = v; }
  int32_t ValNumInteger() override { return valNumInteger; }
  void SetValNumInteger(int32_t v) override { valNumInteger = v; }
  Alo* TypeValeur() override { return typeValeur; }
  void SetTypeValeur(Alo* t) override { typeValeur = t; }
  Alo* Variable() override { return variable; }
  void SetVariable(Alo* v) override { variable = v; }
  Alo* Variables() override { return variables; }
  void SetVariables(Alo* v) override { variables = v; }
  std::string TextePrefixe() override;
  std::string TexteInfixe() override;
  std::string TextePostfixe() override;
  long double EvNumReelle() override;
  int32_t EvNumInteger() override;
  Alo* Statut() override { return statut; }
  Alo* CalculTypeCoef() override;
  Alo* CalculFractionNormale() override;
  Alo* CalculFractionNormaleApprox() override;

private:
  int classe_;
};

// The deepest expression the kernel builds. Every recursive walk over
// expressions (printers, normal forms, comparisons, box construction) relies
// on it to stay well within the stack: making a deeper node raises the
// program's error with the text "ExpressionTropProfonde".
constexpr int32_t profondeurMaximaleExpression = 1000;
// Levels of nodes from `e` down to its deepest leaf: 1 for a leaf, an
// integer or anything that is not an expression.
int32_t ProfondeurDe(Alo* e);
// Raises "ExpressionTropProfonde" when `profondeur` exceeds the limit; for
// walks over values that are not expression nodes (boxes) and would go
// deeper than their expression.
void verifierProfondeur(int32_t profondeur);

// The error expression, returned by operations that fail.
Alo* expErreur();
// The placeholders "?" and "£", the absorption mark "@", the constants.
Alo* expInterrogation();
Alo* expLivre();
Alo* expArobase();
Alo* expVrai();
Alo* expFaux();
Alo* expTexteVide();
Alo* expOpErrVide();
Alo* chiffreExp(int chiffre); // the digit leaf 0..9

inline bool estExpression(Alo* x) { return x != nullptr && x->EstExpression(); }
inline bool estNoeud(Alo* x) { return x != nullptr && x->sorte == Sorte::expression; }
inline ExpNonEnt* noeud(Alo* x) { return estNoeud(x) ? static_cast<ExpNonEnt*>(x) : nullptr; }
// A leaf node (no arguments, holding an atom value).
bool estFeuille(Alo* x);

// Builds (or finds) the node: flattening, digit strings, automatic and
// required parentheses, explicit product signs, then the analysis.
Alo* CreerExpression(Alo* operateur, Alo* operInfos, Alo* arguments, bool dev = false);
// The same without flattening, digit-string conversion and the explicit
// sign computation; required parentheses are still normalised.
Alo* CreerExpressionTelleQuelle(Alo* operateur, Alo* operInfos, Alo* arguments, bool dev = false);
// A leaf with a given hash code (constants of the operator table).
Alo* CreerFeuille(Alo* operateur, Alo* atome, int hcode);
Alo* CreerVariable(const std::string& nom);
Alo* CreerTexteAlg(const std::string& texte);
// The digit leaf of "0".."9"; raises for any other character.
Alo* ChiffreDeCaractere(char c);

// A `curseur` or `selection` node: the marks editing puts around the node
// they carry, which `SansCurseur` strips.
bool estMarqueCurseur(Alo* x);
// A node that stands for its one argument: a parenthese or an editing mark,
// which `SansEnveloppes` strips.
bool estEnveloppeTransparente(Alo* x);
// `e` without the `curseur` and `selection` wrappers at its top.
Alo* SansCurseur(Alo* e);
// `e` without those wrappers and without the parentheses around it: the
// node it stands for (kept on each node, so found at once).
Alo* SansEnveloppes(Alo* e);
int NbArgs(Alo* e);
Alo* Argument(Alo* e, int i); // 0-based; null beyond the end
Alo* PremierArgument(Alo* e);
Alo* OperInfo(Alo* e, int i);
// In place: argument i becomes x (and OperInfos element i becomes `info`
// when given); an index beyond the end is clamped to the end.
void RemplacerArgument(Alo* e, int i, Alo* x, Alo* info = nullptr);
// The hash code 0..720 of an argument list or of an expression.
int HcodeDe(Alo* arguments);

// Evaluates the nodes of operators marked `ACalculer` with their built-in.
Alo* EvalExp(Alo* e);
bool VerifierContrainte(Alo* e, Alo* contrainte);
// Frees every node whose level is at most `niveau`.
void PurgerExpressions(int16_t niveau);

// Status severity: `BienForme` < `debordement` < `hors_domaine` < `indefini`
// < `inacheve` < `erreur`.
Alo* PireStatut(Alo* a, Alo* b);
int graviteStatut(Alo* s);

// The kernel's start-up of expressions: tables, hooks of the store.
void preparerExpressions();
