#include "imprimeur.h"

#include <algorithm>

#include "atomes.h"
#include "echange.h"
#include "erreurs.h"
#include "expression.h"
#include "objet.h"
#include "operateurs.h"
#include "reglage_temporaire.h"
#include "symbole.h"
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
  if (e->Operateur() == op::TexteAlg) {
    if (atome == nullptr) return std::string();
    return modeEchange.ecriture || b ? entreGuillemets(texteAtome(atome)) : atome->ToStr(false);
  }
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
  // only the last characters before the junction and the first after it
  // can form a token across it (a product of many factors stays linear)
  const size_t plusLong = 24; // longer than any operator text of the table
  size_t debut = avant.size() > plusLong ? avant.size() - plusLong : 0;
  std::string t;
  t.reserve(2 * plusLong);
  t.append(avant, debut).append(apres, 0, plusLong);
  size_t jonction = avant.size() - debut;
  for (size_t p = 0; p < jonction; ++p) {
    int longueur = 0;
    if (OperateurPourTexte(t, static_cast<int>(p) + 1, modeEchange.ecriture, &longueur) != nullptr &&
        p + static_cast<size_t>(longueur) > jonction)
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

// The infix text of the node. In the stored form an operator whose text
// reads as another operator (the one-line quotient "/" reads as the fraction
// bar, the empty text of words beside expressions as a product) is written
// with its exchange text, which reads back as itself.
std::string texteInfixe(Alo* e, bool b) {
  std::string t = e->TexteInfixe();
  Alo* o = e->Operateur();
  if (!b || modeEchange.ecriture || o == op::OpErr || !descripteurDe(o).infixeInter) return t;
  std::string simple = texteOperateur(o, sym::infixe, sym::infixeInter);
  int longueur = 0;
  if (!simple.empty() && OperateurPourTexte(simple, 1, false, &longueur) == o &&
      longueur == static_cast<int>(simple.size()))
    return t;
  ReglageTemporaire echange(modeEchange.ecriture, true);
  return e->TexteInfixe();
}

// After these texts the reader expects an operand, so that a "-" there
// reads as a difference with a missing term rather than as a sign: a
// prefix operator (other than the unmatched bracket and the step, after
// which a new expression begins) and an infix one that is not a relation or
// a connective.
bool attendUneOperandeApres(Alo* o, bool infixe) {
  if (infixe) return !descripteurDe(o).resultatBooleen;
  return positionnementDe(o) == sym::prefixe && o != op::ouvrante && o != op::etape;
}

// In the display form a word operator ("et", "ou", "non") stands apart
// from its operands, as a teacher reads it.
bool estMot(const std::string& t) {
  size_t n = t.size();
  if (n > 0 && static_cast<unsigned char>(t[n - 1]) == 176) --n; // "°"
  if (n == 0) return false;
  for (size_t i = 0; i < n; ++i)
    if (!estLettre(t[i])) return false;
  return true;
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
    // a block absorbing to the right is written as a plain block in the
    // stored form: its operator text stays between its bracketed arguments
    bool absorbe = (i == 0 && A == sym::gauche) || (i == k - 1 && A == sym::droite && !b);
    if (b || A != nullptr) {
      if (!absorbe) T[i] = "[" + T[i] + "]";
    } else {
      Alo* a = args[i];
      bool parenthese = a != nullptr && a->EstExpression() && a->Operateur() == op::parenthese;
      if (!parenthese && a != nullptr && a->EstExpression() && PrioriteDe(a) <= P) T[i] = "{" + T[i] + "}";
    }
  }
  // a term beginning with "-" where the reader expects an operand is grouped
  // by braces, so that its sign is not read as a difference
  auto signeProtege = [&](size_t i, bool infixe) {
    if (commenceParMoins(T[i]) && attendUneOperandeApres(o, infixe)) T[i] = "{" + T[i] + "}";
  };
  bool blocCrochets = b && bloc;
  std::string prefixe = e->TextePrefixe();
  if (!b && k > 0 && estMot(prefixe)) prefixe += " ";
  std::string s;
  // the first argument
  if (blocCrochets) {
    s = A == sym::gauche ? T[0] + "{@" : "{" + prefixe + T[0];
  } else if (o == op::OpErr && k > 1) {
    s = T[0];
  } else {
    if (k > 0 && !prefixe.empty()) signeProtege(0, false);
    s = prefixe + (k > 0 ? T[0] : std::string());
  }
  if (k <= 1) return s + e->TextePostfixe() + (blocCrochets ? "}" : "");
  std::string infixe = texteInfixe(e, b);
  if (!b && estMot(infixe)) infixe = " " + infixe + " ";
  Alo* signes = e->OperInfos(); // sorted indices of the explicit product signs
  for (size_t i = 1; i < k; ++i) {
    bool avecSigne = false;
    if (o == op::multiplier) {
      while (estListe(signes) && estEntier(tete(signes)) && valeurEntiere(tete(signes)) < static_cast<int>(i))
        signes = reste(signes);
      avecSigne = estListe(signes) && tete(signes) == entier(static_cast<int32_t>(i));
    }
    bool sansInfixe = (o == op::multiplier && !avecSigne) || (o == op::plus && commenceParMoins(T[i]));
    if (sansInfixe && e->Dev())
      s += "\xA4\xB0"; // "¤°": a developed juxtaposition
    else if (sansInfixe && formeUnOperateurEnJonction(s, T[i]))
      s += " ";
    else if (!sansInfixe) {
      if (!infixe.empty()) signeProtege(i, true);
      s += infixe;
    }
    s += T[i];
  }
  return s + e->TextePostfixe() + (blocCrochets ? "}" : "");
}

// Puts the cursor text at this node: before it or after it. A placeholder
// "?" at the cursor gives way to the cursor text; a "?" that begins or
// ends a larger node (the first operand of a sum) stays, or the text would
// read back as another tree.
std::string placerCurseur(Alo* e, std::string texte, Alo* marque, const std::string& t) {
  bool trou = e == expInterrogation() && texte == "?";
  if (marque == sym::devant || marque == sym::dedans) {
    if (trou) texte.clear();
    return t + texte;
  }
  if (marque == sym::derriere) {
    if (trou) texte.clear();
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

// Where the cursor mark stands in a written text: the first "|" outside the
// quoted texts and the texts of unknown operators, which may hold one.
size_t marqueDuCurseur(const std::string& s) {
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '|') return i;
    if (s[i] == '"') {
      // up to the closing quote, two quotes standing for one
      for (++i; i < s.size(); ++i) {
        if (s[i] != '"') continue;
        if (i + 1 < s.size() && s[i + 1] == '"')
          ++i;
        else
          break;
      }
    } else if (s.compare(i, 2, "_#") == 0) {
      size_t fin = s.find('_', i + 3);
      if (fin == std::string::npos) return std::string::npos;
      i = fin;
    }
  }
  return std::string::npos;
}

std::string entreChevrons(const std::string& s) { return modeEchange.ecriture ? "<<" + s + ">>" : s; }

} // namespace

std::string ExpToStrPlus1(Alo* e, Alo* position, const std::string* t, bool b) {
  if (e == nullptr) return "()";
  if (!e->EstExpression()) return versTexte(e);
  std::string s = estFeuille(e) ? feuille(e, b) : noeud(e, position, t, b);
  if (t != nullptr && estListe(position) && reste(position) == nullptr && !estEntier(tete(position)))
    s = placerCurseur(e, s, tete(position), *t);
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
  size_t p = marqueDuCurseur(s);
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
