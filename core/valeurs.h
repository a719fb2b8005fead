// Equality, order and text forms shared by every value.
#pragma once

#include <string>

#include "alo.h"

// `a` and `b` are the same reference, or non-null values of the same class
// that are `Egal`.
bool egal(Alo* a, Alo* b);
// Loose equality: identical expressions, `EgalSouple` values of one class, or
// numbers within 1e-10 relative.
bool egalSouple(Alo* a, Alo* b);
// The lower-cased `versTexteVide` texts are equal.
bool memeTexte(Alo* a, Alo* b);
// The order used for sorting: null first, numbers by value, expressions by
// value, then those with variables by formal degree (a missing degree last),
// operator and arguments; symbols after expressions, other values of one
// class by `inf1`, values of different classes by their lower-cased texts.
bool inf(Alo* a, Alo* b);

// Text forms: "()" for null, else `ToStr` with the process-wide quoting flag.
std::string versTexte(Alo* x);
std::string versTexteVide(Alo* x);
std::string versTexteMajuscules(Alo* x);
std::string versTexteSansDelimiteurs(Alo* x);
std::string versTexteAvecNiveaux(Alo* x);
// Appends the text form of `x` ("()" for null, else `ToStr(quoted)`) to
// `s`. Lists, objects and strings write in place, so that a large value is
// written in one pass.
void ajouterForme(std::string& s, Alo* x, bool quoted);

// What the algebra kernel adds to the rules on expressions; until it is
// installed, integers are the only expressions.
struct CrochetsExpressions {
  // The leaf value that an expression with no argument wraps, or the value.
  Alo* (*feuilleDe)(Alo* x) = nullptr;
  // Structural identity of two expressions.
  bool (*identique)(Alo* a, Alo* b) = nullptr;
  // True when `x` is a canonical rational (an integer, a decimal or an
  // irreducible fraction of integers); gives its numerator and denominator.
  bool (*fractionEntiere)(Alo* x, long long& num, long long& den) = nullptr;
  // True when `x` has a formal degree; gives it.
  bool (*degreFormel)(Alo* x, long long& degre) = nullptr;
};
extern CrochetsExpressions crochetsExpressions;

// Byte-wise lower-casing of Windows-1252 text (letters with accents
// included).
extern const char* const minusculesDesOctets; // the lower case of each byte
inline char minusculeDe(char c) { return minusculesDesOctets[static_cast<unsigned char>(c)]; }
std::string minuscules(const std::string& s);
void enMinuscules(std::string& s);
std::string majuscules(const std::string& s);
