// The operator table: every operator is a symbol whose properties form its
// descriptor, read from `operateurs.tav` (or made by the kernel, or by a
// knowledge base). Every question about an operator is asked here.
#pragma once

#include <string>
#include <vector>

#include "alo.h"
#include "symbole.h"

// Checks one descriptor and makes it the property set of its name symbol.
// Gives the name symbol; raises "### Opérateur mal défini : " with every
// reason found (as a reading error while a file is read).
Alo* DefinirOperateur(Alo* description);
// Undoes `DefinirOperateur`: the name is no operator any more (its
// properties, its texts and its place among the operators defined go).
// For tests that define operators of their own.
void RetirerOperateur(Alo* nom);
// Loads one hierarchy of value types.
void DefinirHierarchie(Alo* description);
// Reads every descriptor and hierarchy of a file; any fault is fatal.
void LireOperateurs(const std::string& chemin);

// Every operator defined so far, in order of (first) definition.
const std::vector<Alo*>& operateursDefinis();

// The hierarchy, the built-in descriptors and the constant expressions made
// before the operator table is read (start-up step 8).
void creerOperateursNoyau();

// Arity of an operator or of an expression's operator; 99 for any number.
int AriteDe(Alo* x);
int PrioriteDe(Alo* x);
// As `PrioriteDe`, but 100 for parentheses and for a block that absorbs
// nothing.
int PrioriteExterne(Alo* x);
// The operator of an expression, or `x` itself when it is a symbol.
Alo* operateurDe(Alo* x);

Alo* SupDansHierarchie(Alo* a, Alo* b);
// Forgets the cached levels of the hierarchy (after one is (re)defined).
void oublierTypes();
bool EstSousType(Alo* a, Alo* b);

// The operator whose text is found at the 1-based `position` of `texte`,
// longest first, letters compared without regard to case; null when none.
// Gives the length matched in `longueur`.
Alo* OperateurPourTexte(const std::string& texte, int position, bool echange, int* longueur = nullptr);
// The operator whose text ends at `position`, compared case-sensitively.
Alo* OperateurFinissantEn(const std::string& texte, int position);
// The operator named by a text typed in the tree editor, or null.
Alo* OperateurDeTexte(const std::string& texte);

// The fields of a descriptor the kernel reads on every construction, cached
// on the operator symbol and refreshed when the operator is (re)defined.
struct Descripteur {
  int arite = 99;
  int priorite = 0;
  bool bloc = false;
  bool blocSansBord = false;
  Alo* absorption = nullptr;
  Alo* positionnement = nullptr;
  bool prefixe = false;     // has a prefix text
  bool infixeInter = false; // has an exchange infix text
  bool nonUnique = false;
  bool typesinus = false;
  bool aCalculer = false;
  bool resultatBooleen = false; // `type_resultat` holds `booleen`
  Alo* typeArgument = nullptr;
  Alo* typeResultat = nullptr;
  Alo* contraintes = nullptr;
};
// The cached view of a symbol: its operator descriptor and its place in the
// hierarchy of value types (kept in the symbol's `cacheNoyau`).
struct CacheSymbole {
  Descripteur descripteur;
  bool descripteurLu = false;
  int niveau = -1;
  Alo* pere = nullptr;
  bool typeLu = false;
};
const Descripteur& descripteurLent(Alo* op);
// The descriptor of an operator symbol or of an expression's operator.
inline const Descripteur& descripteurDe(Alo* op) {
  if (op != nullptr && op->sorte == Sorte::symbole) {
    auto* c = static_cast<CacheSymbole*>(static_cast<alo::symbole*>(op)->cacheNoyau);
    if (c != nullptr && c->descripteurLu) return c->descripteur;
  }
  return descripteurLent(op);
}

// Descriptor fields, read through one place.
bool estBloc(Alo* op);                 // drawn as a two-dimensional block
Alo* absorptionDe(Alo* op);            // `gauche`, `droite` or null
Alo* positionnementDe(Alo* op);        // `prefixe`, `infixe`, `postfixe`, `encadrant` or null
bool aPropriete(Alo* op, Alo* champ);  // the field is present with a non-null value
// The operator's prefix, infix or postfix text; the exchange variant first
// while writing in exchange mode.
std::string texteOperateur(Alo* op, Alo* champ, Alo* champInter);
