#include "imprimeur.h"

#include <algorithm>

#include "atomes.h"
#include "echange.h"
#include "erreurs.h"
#include "expression.h"
#include "operateurs.h"
#include "reglage_temporaire.h"
#include "symboles_noyau.h"
#include "symboles_predefinis.h"
#include "valeurs.h"

namespace {

bool commenceParMoins(const std::string& t) {
  size_t i = !t.empty() && t[0] == '|' ? 1 : 0;
  return i < t.size() && t[i] == '-';
}

// An algebraic text is quoted in the stored form too (not only in exchange
// mode), so that the text the editors print reads back as a text.
std::string feuille(Alo* e, bool b) {
  Alo* atome = e->Arguments();
  if (e->Operateur() == op::TexteAlg)
    return atome == nullptr ? std::string() : atome->ToStr(modeEchange.ecriture || b);
  std::string p = e->TextePrefixe();
  if (!p.empty()) return p;
  return atome == nullptr ? std::string() : atome->ToStr(false);
}

// Factors written side by side that would read as one token across their
// junction (the letters r, a, c of a product read as "rac", two texts as one
// text holding a quote) are kept apart by a blank, which the parser skips.
bool formeUnOperateurEnJonction(const std::string& avant, const std::string& apres) {
  if (avant.empty() || apres.empty()) return false;
  // two quoted texts side by side would read as one text with a quote
  if (avant.back() == '"' && apres.front() == '"') return true;
  std::string t = avant + apres;
  const size_t plusLong = 24; // longer than any operator text of the table
  size_t debut = avant.size() > plusLong ? avant.size() - plusLong : 0;
  for (size_t p = debut; p < avant.size(); ++p) {
    int longueur = 0;
    if (OperateurPourTexte(t, static_cast<int>(p) + 1, modeEchange.ecriture, &longueur) != nullptr &&
        p + static_cast<size_t>(longueur) > avant.size())
      return true;
  }
  return false;
}

// The loosest prefix operator that the text of `a` leaves open at its right
// end (a "non" or a sign whose operand runs to the end); 1000 when none.
int prioriteOuverteADroite(Alo* a) {
  int p = 1000;
  for (int garde = 0; garde < 100000 && estNoeud(a) && !estFeuille(a); ++garde) {
    Alo* o = a->Operateur();
    Alo* pos = positionnementDe(o);
    if (pos == sym::postfixe || pos == sym::encadrant || estBloc(o)) break;
    if (pos == sym::prefixe) p = std::min(p, PrioriteDe(o));
    int n = NbArgs(a);
    if (n == 0) break;
    a = Argument(a, n - 1);
  }
  return p;
}

std::string noeud(Alo* e, Alo* position, const std::string* t, bool b) {
  Alo* o = e->Operateur();
  std::vector<Alo*> args = versVecteur(e->Arguments());
  size_t k = args.size();
  int cible = estListe(position) && estEntier(tete(position)) ? valeurEntiere(tete(position)) : -1;
  int P = PrioriteDe(o);
  bool bloc = estBloc(o);
  Alo* A = absorptionDe(o);
  std::vector<std::string> T(k);
  for (size_t i = 0; i < k; ++i) {
    bool ici = static_cast<int>(i) == cible;
    T[i] = ExpToStrPlus1(args[i], ici ? reste(position) : nullptr, ici ? t : nullptr, b);
    // an argument followed by more of this node whose text ends in an open
    // loose prefix operator would take that text in: it is grouped by
    // braces, which are read as nothing
    if (i + 1 < k && !bloc && prioriteOuverteADroite(args[i]) <= P) T[i] = "{" + T[i] + "}";
    if (!bloc) continue;
    bool absorbe = (i == 0 && A == sym::gauche) || (i == k - 1 && A == sym::droite);
    if (b || A != nullptr) {
      if (!absorbe) T[i] = "[" + T[i] + "]";
    } else {
      Alo* a = args[i];
      bool parenthese = a != nullptr && a->EstExpression() && a->Operateur() == op::parenthese;
      if (!parenthese && a != nullptr && a->EstExpression() && PrioriteDe(a) <= P) T[i] = "{" + T[i] + "}";
    }
  }
  bool blocCrochets = b && bloc;
  std::string s;
  // the first argument
  if (blocCrochets)
    s = A == sym::gauche ? T[0] + "{@" : "{" + e->TextePrefixe() + T[0];
  else if (o == op::OpErr && k > 1)
    s = T[0];
  else
    s = e->TextePrefixe() + (k > 0 ? T[0] : std::string());
  if (k <= 1) return s + e->TextePostfixe() + (blocCrochets ? "}" : "");
  std::string infixe = e->TexteInfixe();
  Alo* signes = e->OperInfos();
  for (size_t i = 1; i < k; ++i) {
    bool dernier = i == k - 1;
    bool sansInfixe = (o == op::multiplier && membre(entier(static_cast<int32_t>(i)), signes) == nullptr) ||
                      (o == op::plus && commenceParMoins(T[i]));
    if (dernier && blocCrochets && A == sym::droite) {
      s += "@}" + T[i];
      break;
    }
    if (sansInfixe && e->Dev())
      s += "\xA4\xB0"; // "¤°": a developed juxtaposition
    else if (sansInfixe && formeUnOperateurEnJonction(s, T[i]))
      s += " ";
    else if (!sansInfixe)
      s += infixe;
    s += T[i];
    if (dernier) s += e->TextePostfixe() + (blocCrochets ? "}" : "");
  }
  return s;
}

// Puts the cursor text at this node: before it (over a leading "?") or
// after it (over a trailing "?").
std::string placerCurseur(std::string texte, Alo* marque, const std::string& t) {
  if (marque == sym::devant || marque == sym::dedans) {
    if (!texte.empty() && texte[0] == '?') texte.erase(0, 1);
    return t + texte;
  }
  if (marque == sym::derriere) {
    if (!texte.empty() && texte.back() == '?') texte.pop_back();
    return texte + t;
  }
  erreur("ExpToStrPlus1, curseur non terminé par devant, dedans, derriere");
}

// Removes "[" c "]" around a single digit unless a digit follows.
std::string sansCrochetsDeChiffres(const std::string& s) {
  std::string r;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '[' && i + 2 < s.size() && s[i + 1] >= '0' && s[i + 1] <= '9' && s[i + 2] == ']' &&
        !(i + 3 < s.size() && s[i + 3] >= '0' && s[i + 3] <= '9')) {
      r += s[i + 1];
      i += 2;
    } else {
      r += s[i];
    }
  }
  return r;
}

std::string entreChevrons(const std::string& s) { return modeEchange.ecriture ? "<<" + s + ">>" : s; }

} // namespace

std::string ExpToStrPlus1(Alo* e, Alo* position, const std::string* t, bool b) {
  if (e == nullptr) return "()";
  if (!e->EstExpression()) return versTexte(e);
  std::string s = estFeuille(e) ? feuille(e, b) : noeud(e, position, t, b);
  if (t != nullptr && estListe(position) && reste(position) == nullptr && !estEntier(tete(position)))
    s = placerCurseur(s, tete(position), *t);
  return s;
}

std::string ExpToStrAvecCurseur(Alo* e, Alo* position, const std::string* t, bool b) {
  ReglageTemporaire niveaux(reglagesMagasin.affichageNiveaux, false);
  if (t == nullptr) return ExpToStrPlus1(e, nullptr, nullptr, b);
  std::string marque = "|";
  std::string s = ExpToStrPlus1(e, position, &marque, b);
  std::string gabarit = *t;
  if (gabarit.find('|') == std::string::npos) {
    size_t q = gabarit.find('?');
    if (q != std::string::npos)
      gabarit.replace(q, 1, "|");
    else
      gabarit += "|";
  }
  size_t p = s.find('|');
  if (p != std::string::npos) s.replace(p, 1, gabarit);
  return s;
}

std::string ExpToStr(Alo* e) {
  ReglageTemporaire niveaux(reglagesMagasin.affichageNiveaux, false);
  return entreChevrons(ExpToStrPlus1(e, nullptr, nullptr, true));
}

std::string ToStrExpression(Alo* e, bool echange) {
  ReglageTemporaire ecriture(modeEchange.ecriture, echange);
  return ExpToStr(e);
}

std::string TexteAffichage(Alo* x) {
  if (x == nullptr) return {};
  if (estListe(x)) {
    std::string s = "(";
    bool premier = true;
    for (Alo* l = x; estListe(l); l = reste(l)) {
      if (!premier) s += " ";
      s += TexteAffichage(tete(l));
      premier = false;
    }
    return s + ")";
  }
  if (x->EstExpression()) {
    ReglageTemporaire niveaux(reglagesMagasin.affichageNiveaux, false);
    return entreChevrons(sansCrochetsDeChiffres(ExpToStrPlus1(x, nullptr, nullptr, false)));
  }
  return versTexte(x);
}
