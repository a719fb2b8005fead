/*
 * Makes strings, dates and moments and gives them their text forms, equality and order. New values
 * start at the current creation level. Strings are recycled through the chains of
 * `chainesMagasin`, whereas dates and moments are allocated afresh each time. A quoted form is
 * meant to be read back, so dates and moments then carry a marker character inside the quotes; the
 * optional level prefix stays outside them.
 */
#include "atomes.h"

#include "allocation.h"
#include "lecteur.h"
#include "symbole.h"
#include "valeurs.h"

namespace {

// With the level display on, a durable value is preceded by "<D>" and one with two holders by
// "<2>".
std::string prefixeNiveau(Alo* x) {
  if (!reglagesMagasin.affichageNiveaux) return {};
  return "<" + texteNiveau(x->Zref()) + ">";
}

alo::chaine* laChaineVide = nullptr;

} // namespace

namespace alo {

std::string chaine::ToStr(bool quoted) {
  std::string s;
  ajouterForme(s, quoted);
  return s;
}

void chaine::ajouterForme(std::string& s, bool quoted) {
  s += prefixeNiveau(this);
  if (!quoted) {
    s += texte;
    return;
  }
  s += entreGuillemets(texteChaineRelisible(texte));
}


// The cast is unchecked, here and in the comparisons below: the caller must have made sure that
// both values have the same class.
bool chaine::Egal(Alo* autre) { return texte == static_cast<chaine*>(autre)->texte; }
bool chaine::EgalSouple(Alo* autre) {
  return minuscules(texte) == minuscules(static_cast<chaine*>(autre)->texte);
}
// Case is ignored, so "Abc" and "abc" are each not less than the other although `Egal` tells them
// apart.
bool chaine::inf1(Alo* autre) { return minuscules(texte) < minuscules(static_cast<chaine*>(autre)->texte); }

std::string date::ToStr(bool quoted) {
  std::string s;
  if (jour > 0) s += std::to_string(jour) + "/";
  // written, a day with no month keeps a month 0 (5/2004 would be May)
  if (mois > 0 || (quoted && jour > 0)) s += std::to_string(mois) + "/";
  // The quoted form writes the year even when it is 0, so an entirely absent date gives "0" after
  // the marker, while the plain form is empty.
  if (quoted || annee > 0) s += std::to_string(annee);
  if (quoted) s = std::string("\"") + marqueDateEcrite + s + "\"";
  return prefixeNiveau(this) + s;
}

bool date::Egal(Alo* autre) {
  auto* d = static_cast<date*>(autre);
  return jour == d->jour && mois == d->mois && annee == d->annee;
}

// Compares year, then month, then day. An absent part is 0 and sorts first: May 2004 without a day
// comes before 1/5/2004.
bool date::inf1(Alo* autre) {
  auto* d = static_cast<date*>(autre);
  if (annee != d->annee) return annee < d->annee;
  if (mois != d->mois) return mois < d->mois;
  return jour < d->jour;
}

std::string moment::ToStr(bool quoted) {
  // Numbers are not padded: nine hours and five minutes gives 9:5:0.
  std::string s = std::to_string(heures) + ":" + std::to_string(minutes) + ":" + std::to_string(secondes);
  if (quoted) s = std::string("\"") + marqueMomentEcrit + s + "\"";
  return prefixeNiveau(this) + s;
}

bool moment::Egal(Alo* autre) {
  auto* m = static_cast<moment*>(autre);
  return heures == m->heures && minutes == m->minutes && secondes == m->secondes;
}

bool moment::inf1(Alo* autre) {
  auto* m = static_cast<moment*>(autre);
  if (heures != m->heures) return heures < m->heures;
  if (minutes != m->minutes) return minutes < m->minutes;
  return secondes < m->secondes;
}

} // namespace alo

std::string entreGuillemets(const std::string& t) {
  std::string s = "\"";
  size_t debut = 0;
  for (size_t guillemet = t.find('"'); guillemet != std::string::npos; guillemet = t.find('"', debut)) {
    // Copies up to and including the quote found, then adds a second one: a"b becomes "a""b" with
    // its outer quotes.
    s.append(t, debut, guillemet + 1 - debut);
    s += '"';
    debut = guillemet + 1;
  }
  s.append(t, debut, std::string::npos);
  return s + '"';
}

alo::chaine* chaine(const std::string& texte) {
  ChaineAllocation& chaineAlloc = chainesMagasin.chaines;
  alo::chaine* c;
  if (Alo* libre = chaineAlloc.prendreLibre())
    c = static_cast<alo::chaine*>(libre);
  else
    c = new alo::chaine;
  chaineAlloc.lierVivant(c);
  c->texte = texte;
  // A recycled object still carries its former level and hash code, so both are set again along
  // with the text.
  c->zref = reglagesMagasin.niveauCreation;
  c->hcode = 0;
  return c;
}

// Null until `creerChaineVide` has run.
alo::chaine* chaineVide() { return laChaineVide; }

void creerChaineVide() {
  laChaineVide = chaine("");
  // The shared string must outlive every reclaim; at the permanent level `LibererAlos` drops it
  // from the chain without emptying it.
  rendrePermanent(laChaineVide);
}

bool estChaineVide(Alo* x) {
  // Null, the empty list, counts as an empty string here and as blank in `estBlanc`.
  return x == nullptr || (estChaine(x) && static_cast<alo::chaine*>(x)->texte.empty());
}

bool estBlanc(Alo* x) {
  if (x == nullptr) return true;
  if (!estChaine(x)) return false;
  // Only spaces are blank: an empty text passes, a tab does not.
  return static_cast<alo::chaine*>(x)->texte.find_first_not_of(' ') == std::string::npos;
}

// Gives the raw text, without the quotes or level prefix that `ToStr` may add.
std::string texteAtome(Alo* x) {
  if (estSymbole(x)) return static_cast<alo::symbole*>(x)->nom;
  if (estChaine(x)) return static_cast<alo::chaine*>(x)->texte;
  return {};
}

namespace {
int16_t annee(int jour, int mois, int a) {
  // Three zeros stay an absent date. With a day or month given, year 0 becomes 2000, 19 becomes
  // 2019, 20 becomes 1920, and 100 is kept.
  if (jour != 0 || mois != 0 || a != 0) {
    if (a < 20)
      a += 2000;
    else if (a >= 20 && a <= 99)
      a += 1900;
  }
  return static_cast<int16_t>(a);
}
} // namespace

alo::date* date(int jour, int mois, int a) {
  auto* d = new alo::date;
  d->zref = reglagesMagasin.niveauCreation;
  d->jour = static_cast<int16_t>(jour);
  d->mois = static_cast<int16_t>(mois);
  // The year is completed from the day and month as passed in, so 5, 0, 4 gives day 5, no month,
  // 2004.
  d->annee = annee(jour, mois, a);
  return d;
}

alo::moment* moment(int heures, int minutes, int secondes) {
  auto* m = new alo::moment;
  m->zref = reglagesMagasin.niveauCreation;
  m->heures = static_cast<int16_t>(heures);
  m->minutes = static_cast<int16_t>(minutes);
  m->secondes = static_cast<int16_t>(secondes);
  return m;
}
