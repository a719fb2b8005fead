// Strings, dates and moments of the store (in namespace `alo`, since the
// functions that make them carry the same names).
#pragma once

#include <cstdint>
#include <string>

#include "alo.h"

namespace alo {

class chaine : public AloAvecRef {
public:
  std::string texte;

  chaine() : AloAvecRef(Sorte::chaine) {}
  const char* NomClasse() const override { return "chaine"; }
  std::string ToStr(bool quoted) override;
  // Appends the text form to `s` (what `ToStr` gives).
  void ajouterForme(std::string& s, bool quoted);
  bool Egal(Alo* autre) override;
  bool EgalSouple(Alo* autre) override;
  bool inf1(Alo* autre) override;
};

class date : public AloAvecRef {
public:
  int16_t jour = 0, mois = 0, annee = 0; // 0: absent day or month

  date() : AloAvecRef(Sorte::date) {}
  const char* NomClasse() const override { return "date"; }
  std::string ToStr(bool quoted) override;
  bool Egal(Alo* autre) override;
  bool EgalSouple(Alo* autre) override { return Egal(autre); }
  bool inf1(Alo* autre) override;
};

class moment : public AloAvecRef {
public:
  int16_t heures = 0, minutes = 0, secondes = 0;

  moment() : AloAvecRef(Sorte::moment) {}
  const char* NomClasse() const override { return "moment"; }
  std::string ToStr(bool quoted) override;
  bool Egal(Alo* autre) override;
  bool EgalSouple(Alo* autre) override { return Egal(autre); }
  bool inf1(Alo* autre) override;
};

} // namespace alo

// Marker characters of quoted dates and moments: the writer puts "¤" before
// a date and "^" before a moment; the reader takes "§" before both.
constexpr char marqueDateEcrite = '\xA4';
constexpr char marqueMomentEcrit = '^';
constexpr char marqueDateLue = '\xA7';

// A new string value at the creation level.
alo::chaine* chaine(const std::string& texte);
// The shared empty string made at start-up.
alo::chaine* chaineVide();
void creerChaineVide();
inline bool estChaine(const Alo* x) { return x != nullptr && x->sorte == Sorte::chaine; }
bool estChaineVide(Alo* x);
bool estBlanc(Alo* x);
// The name of a symbol, the text of a string, else the empty string.
std::string texteAtome(Alo* x);
// `texte` between double quotes, each quote inside doubled: the form of a
// quoted text inside an expression, which the expression reader takes as it
// stands (the coding of strings that would not read back as themselves is
// the object reader's, not the expression reader's).
std::string entreGuillemets(const std::string& texte);

// Years below 20 get 2000 added, years from 20 to 99 get 1900 added, unless
// all three numbers are 0.
alo::date* date(int jour, int mois, int annee);
alo::moment* moment(int heures, int minutes, int secondes);
