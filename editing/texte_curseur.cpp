/*
 * Moves a cursor mark through bracketed expression text and settles which parentheses belong
 * together, asking the operator table only for tokens and principal arguments. Nothing is kept
 * between calls: each scan starts from an index with its own depth, and searches such as
 * chercherAvant step over the two-character marks so that their parentheses do not unbalance it. A
 * cursor move finds "|", chooses a target from the neighbouring character, then rebuilds the text
 * with the mark there. The mark is still in the text during the scans, so their indices count it.
 */
#include "texte_curseur.h"

#include "erreurs.h"
#include "nombres.h"
#include "liste.h"
#include "objet.h"
#include "operateurs.h"
#include "symboles_noyau.h"
#include "symboles_predefinis.h"

namespace {

bool ouvrant(char c) { return c == '{' || c == '[' || c == '('; }
bool fermant(char c) { return c == '}' || c == ']' || c == ')'; }
// The unmatched-parenthesis marks, starting at i.
bool marqueEn(const std::string& t, size_t i) {
  return i + 1 < t.size() && ((t[i] == '(' && t[i + 1] == '#') || (t[i] == '#' && t[i + 1] == ')'));
}
// A mark ending at i (its second character).
bool marqueFinissantEn(const std::string& t, size_t i) { return i >= 1 && marqueEn(t, i - 1); }

bool estGroupement(Alo* o) { return o == op::parenthese || o == op::accolade || o == op::crochet; }

// Both indices count the old mark, so a target to its right drops by one once the mark is erased:
// "ab|cd" with 2 and 4 gives "abc|d".
std::string avecCurseurEn(std::string t, size_t c, size_t nouveau) {
  t.erase(c, 1);
  if (nouveau > c) --nouveau;
  t.insert(nouveau, 1, '|');
  return t;
}

} // namespace

size_t jetonCommencantEn(const std::string& t, size_t i) {
  if (i >= t.size()) return 0;
  int longueur = 0;
  // The operator lookup counts positions from 1, hence i + 1.
  Alo* o = OperateurPourTexte(t, static_cast<int>(i) + 1, false, &longueur);
  if (o == nullptr || estGroupement(o) || longueur <= 0) return 0;
  return static_cast<size_t>(longueur);
}

// Tries lengths from 24 down and accepts n only if the token read at i - n is exactly n long, so a
// token running past i does not count.
size_t jetonFinissantEn(const std::string& t, size_t i) {
  // the longest operator text ending just before i
  for (size_t n = std::min<size_t>(i, 24); n >= 1; --n)
    if (jetonCommencantEn(t, i - n) == n) return n;
  return 0;
}

size_t chercherAvant(const std::string& t, size_t i, const std::string& ensemble) {
  int profondeur = 0;
  for (size_t j = i; j < t.size(); ++j) {
    if (marqueEn(t, j)) {
      ++j;
      continue;
    }
    char c = t[j];
    // Tested before the depth changes, so a closing bracket at depth 0 can itself be the result.
    if (profondeur == 0 && ensemble.find(c) != std::string::npos) return j;
    if (ouvrant(c)) ++profondeur;
    if (fermant(c) && --profondeur < 0) return npos;
  }
  return npos;
}

size_t chercherArriere(const std::string& t, size_t i, const std::string& ensemble) {
  int profondeur = 0;
  // The decrement inside the test lets j reach 0 without wrapping; an i of npos makes i + 1 zero
  // and nothing is scanned.
  for (size_t j = i + 1; j-- > 0;) {
    if (j >= t.size()) continue;
    if (marqueFinissantEn(t, j)) {
      --j;
      continue;
    }
    char c = t[j];
    if (profondeur == 0 && ensemble.find(c) != std::string::npos) return j;
    if (fermant(c)) ++profondeur;
    if (ouvrant(c) && --profondeur < 0) return npos;
  }
  return npos;
}

size_t blocEnglobant(const std::string& t, size_t i, int* argument) {
  int profondeur = 0, compte = 0;
  for (size_t j = i + 1; j-- > 0;) {
    if (j >= t.size()) continue;
    if (marqueFinissantEn(t, j)) {
      --j;
      continue;
    }
    char c = t[j];
    if (profondeur == 0) {
      if (c == '{') {
        if (argument != nullptr) *argument = compte;
        return j;
      }
      // Each "]" or "@" passed at this level is an earlier argument: from b in "{[a]/[b]}" the
      // count is 1 on reaching "{".
      if (c == ']' || c == '@') ++compte;
    }
    if (fermant(c)) ++profondeur;
    if (ouvrant(c) && --profondeur < 0) {
      profondeur = 0; // the "[" of the argument we are in
    }
  }
  return npos;
}

size_t partenaire(const std::string& t, size_t i) {
  if (i >= t.size()) return npos;
  int profondeur = 0;
  if (ouvrant(t[i])) {
    for (size_t j = i + 1; j < t.size(); ++j) {
      if (marqueEn(t, j)) {
        ++j;
        continue;
      }
      if (ouvrant(t[j])) ++profondeur;
      // The depth is compared before it is lowered: nested closings only bring it back down, and
      // the one met at 0 is the partner.
      if (fermant(t[j]) && profondeur-- == 0) return j;
    }
    return npos;
  }
  for (size_t j = i; j-- > 0;) {
    if (marqueFinissantEn(t, j)) {
      --j;
      continue;
    }
    if (fermant(t[j])) ++profondeur;
    if (ouvrant(t[j]) && profondeur-- == 0) return j;
  }
  return npos;
}

namespace {

// Pairs the "(#" at i with the "#)" that follows it at the same depth of
// blocks. Gives where the scan stopped: after the pair, or at the end of the
// enclosing block or text (the mark then stays unmatched).
size_t apparier(std::string& t, size_t i) {
  int profondeur = 0;
  for (size_t j = i + 2; j < t.size(); ++j) {
    char c = t[j];
    // Plain parentheses do not count as depth here, so they do not hinder the pairing of the marks
    // around them.
    if (c == '{' || c == '[') ++profondeur;
    if (c == '}' || c == ']') {
      if (profondeur == 0) return j;
      --profondeur;
    }
    if (c != '#' || profondeur != 0) continue;
    if (j + 1 < t.size() && t[j + 1] == ')') {
      // The later "#" goes first so that i + 1 still designates the other one. The ")" ends up at
      // j - 1: "(#a#)" becomes "(a)" and 2 is returned.
      t.erase(j, 1);
      t.erase(i + 1, 1);
      return j - 1;
    }
    if (t[j - 1] == '(') {
      // The inner "(#" takes the next "#)": "(#(#a#)" becomes "(#(a)". If it stops at a closing
      // bracket or the end instead, the outer mark has no partner either.
      size_t arret = apparier(t, j - 1);
      if (arret >= t.size() || t[arret] == '}' || t[arret] == ']') return arret;
      j = arret;
      continue;
    }
    erreur("majDesDieses, # en 1DS sans parenthèse");
  }
  return t.size();
}

} // namespace

std::string majDesDieses(const std::string& texte) {
  std::string t = texte;
  // A pairing scan passes over nested blocks, but i still walks into them afterwards, so their
  // marks are paired at their own level.
  for (size_t i = 0; i + 1 < t.size(); ++i)
    if (t[i] == '(' && t[i + 1] == '#') apparier(t, i);
  return t;
}

size_t indiceDebutArgument(const std::string& t, size_t i, int n) {
  int compte = 0, profondeur = 0;
  for (size_t j = i; j < t.size(); ++j) {
    if (marqueEn(t, j)) {
      ++j;
      continue;
    }
    char c = t[j];
    if (profondeur == 0 && (c == '[' || c == '@') && ++compte == n) {
      if (c == '[') return j + 1;
      // An "@" has no bracket of its own to enter, so the result lies after the next "[" or the
      // closing "}": argument 1 of "{@^[2]}" begins at the 2.
      size_t k = chercherAvant(t, j + 1, "[}");
      return k == npos ? i : k + 1;
    }
    if (ouvrant(c)) ++profondeur;
    if (fermant(c) && --profondeur < 0) return j + 1;
  }
  return npos;
}

size_t indiceArgPpalOuSnd(const std::string& t, size_t i, int mode) {
  int profondeur = 0;
  for (size_t j = i + 1; j < t.size(); ++j) {
    char c = t[j];
    if (ouvrant(c)) {
      ++profondeur;
      continue;
    }
    if (fermant(c)) {
      if (--profondeur < 0) return npos;
      continue;
    }
    if (profondeur > 0 || c == '@' || c == ' ') continue;
    Alo* o = OperateurPourTexte(t, static_cast<int>(j) + 1, false);
    if (o == nullptr) return npos;
    Alo* args = get_prop(o, sym::arguments_principaux);
    if (args == nullptr && mode == 2) args = get_prop(o, sym::arguments_secondaires);
    if (!estListe(args) || args == nullptr || !estEntier(tete(args))) return npos;
    // The head of the property's list is an argument number counted from 1, and i + 1 is the
    // inside of the block.
    return indiceDebutArgument(t, i + 1, valeurEntiere(tete(args)));
  }
  return npos;
}

std::string curseurAdroite(const std::string& t) {
  size_t c = t.find('|');
  if (c == npos || c + 1 >= t.size()) return t;
  char x = t[c + 1];
  if ((x == '[' || x == '}') && !marqueEn(t, c + 1)) erreur(std::string("curseurAdroite, curseur devant ") + x);
  if (x == ']') {
    // Leaves the whole block, not just the argument: "{[a|]/[b]}" becomes "{[a]/[b]}|". The scan
    // starts past the "]", which would otherwise take the depth below 0.
    size_t fin = chercherAvant(t, c + 2, "}");
    return fin == npos ? t : avecCurseurEn(t, c, fin + 1);
  }
  if (x == '{') {
    size_t debut = indiceArgPpalOuSnd(t, c + 1, 2);
    if (debut != npos && debut > c + 1) return avecCurseurEn(t, c, debut);
    size_t fin = partenaire(t, c + 1);
    return fin == npos ? t : avecCurseurEn(t, c, fin + 1);
  }
  size_t n = marqueEn(t, c + 1) ? 2 : jetonCommencantEn(t, c + 1);
  if (n == 0) n = 1;
  size_t apres = c + 1 + n;
  // A degree sign is crossed together with what precedes it, so the cursor does not stop between
  // them.
  if (apres < t.size() && t[apres] == '\xB0') ++apres; // "°"
  return avecCurseurEn(t, c, apres);
}

std::string curseurAGauche(const std::string& t) {
  size_t c = t.find('|');
  if (c == npos || c == 0) return t;
  char x = t[c - 1];
  if (x == '[') {
    // With the "[" at index 0, c - 2 wraps to npos; blocEnglobant then scans nothing and the text
    // is returned unchanged.
    size_t bloc = blocEnglobant(t, c - 2);
    return bloc == npos ? t : avecCurseurEn(t, c, bloc);
  }
  if ((x == ']' || x == '{') && !marqueFinissantEn(t, c - 1))
    erreur(std::string("curseurAGauche, curseur derrière ") + x);
  if (x == '}') {
    size_t debut = partenaire(t, c - 1);
    if (debut == npos) return t;
    size_t arg = indiceArgPpalOuSnd(t, debut, 1);
    // An argument start at or beyond the mark means the block closed first, so the cursor goes
    // before the "{" instead.
    if (arg != npos && arg < c) {
      size_t fin = chercherAvant(t, arg, "]");
      if (fin != npos && fin < c) return avecCurseurEn(t, c, fin);
    }
    return avecCurseurEn(t, c, debut);
  }
  size_t avant = c;
  if (t[avant - 1] == '\xB0' && avant >= 2) --avant; // "°"
  size_t n = marqueFinissantEn(t, avant - 1) ? 2 : jetonFinissantEn(t, avant);
  if (n == 0) n = 1;
  return avecCurseurEn(t, c, avant - n);
}

std::string champSuivant(const std::string& t) {
  size_t c = t.find('|');
  if (c == npos) return t;
  // Starts at c + 2 because a "{" or "]" right after the mark would give back the same position.
  // From "{[a|]/[b]}" the next stop is "{[a]/[|b]}".
  size_t k = t.find_first_of("{[]}", c + 2);
  if (k == npos) return avecCurseurEn(t, c, t.size());
  return avecCurseurEn(t, c, t[k] == '[' || t[k] == '}' ? k + 1 : k);
}

std::string champPrecedent(const std::string& t) {
  size_t c = t.find('|');
  if (c == npos) return t;
  size_t k = c >= 2 ? t.find_last_of("{[]}", c - 2) : npos;
  if (k == npos) return avecCurseurEn(t, c, 0);
  // Stops after "[" or "}" and before "{" or "]", which keeps the mark out of the gaps between a
  // block's arguments.
  return avecCurseurEn(t, c, t[k] == '[' || t[k] == '}' ? k + 1 : k);
}
