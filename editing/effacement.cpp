// Deletion: of the selection, or at the cursor by the bracket-aware text
// rules (a token, a character, a bracket with its partner or a whole block)
// and through tree-marked nodes by argument.
#include "arbres.h"
#include "commandes_edition.h"
#include "erreurs.h"
#include "expression.h"
#include "imprimeur.h"
#include "interne_positions.h"
#include "liste.h"
#include "marqueurs.h"
#include "operateurs.h"
#include "parseur.h"
#include "positions.h"
#include "remplacement.h"
#include "symboles_noyau.h"
#include "symboles_predefinis.h"
#include "texte_curseur.h"

namespace {

// A leaf never matches, even when it carries the operator `o`, so a true result means there are
// arguments to take.
bool estOp(Alo* x, Alo* o) { return estExpression(x) && !estFeuille(x) && x->Operateur() == o; }
// True when `i` is the first character of a two-character mark, "(#" or "#)". To test for a mark
// that ends just before the cursor `c`, callers pass `c - 2`.
bool estMarque(const std::string& t, size_t i) {
  return i + 1 < t.size() && ((t[i] == '(' && t[i + 1] == '#') || (t[i] == '#' && t[i + 1] == ')'));
}
constexpr char degre = '\xB0'; // "°"

std::string avecCurseur(Alo* e, Alo* p) {
  std::string marque = "|";
  return ExpToStrAvecCurseur(e, p, &marque, true);
}

// The text read back and written again with its cursor, then its
// unmatched parentheses paired.
std::string relireEtApparier(const std::string& t) {
  ResultatAnalyse r = AnalyserTexte(t, false);
  return majDesDieses(avecCurseur(r.expression, r.position));
}

// The operator of the block whose "{" is at i.
Alo* operateurDuBloc(const std::string& t, size_t i) {
  // Depth is counted from just after the "{", so the first character at depth 0 that is not "@", a
  // space or the cursor belongs to the operator. In "{[a]+[b]}" the scan skips "[a]" and stops at
  // "+". If the block closes first, as in "{[a]}", the result is null.
  int profondeur = 0;
  for (size_t j = i + 1; j < t.size(); ++j) {
    char c = t[j];
    if (c == '[' || c == '{' || c == '(') ++profondeur;
    else if (c == ']' || c == '}' || c == ')') {
      if (--profondeur < 0) return nullptr;
    } else if (profondeur == 0 && c != '@' && c != ' ' && c != '|') {
      return OperateurPourTexte(t, static_cast<int>(j) + 1, false);
    }
  }
  return nullptr;
}

// Removes the character at x (and its partner or block, as the rules say);
// `c` is the cursor's index, kept in place.
std::string regleCaractere(std::string t, size_t x, ModeEdition mode) {
  bool structure = mode == ModeEdition::structure;
  // The placeholder "(?)" and the "#" marks are tested before the plain parenthesis rule.
  // Otherwise their parentheses would be paired or erased one by one, leaving half a mark in the
  // text.
  if (t.compare(x, 3, "(?)") == 0) return t.erase(x, 3);
  if (x >= 2 && t.compare(x - 2, 3, "(?)") == 0) return t.erase(x - 2, 3);
  if (estMarque(t, x)) return t.erase(x, 2);
  if (x >= 1 && estMarque(t, x - 1)) return t.erase(x - 1, 2);
  char ch = t[x];
  if (ch == '(' || ch == ')') {
    size_t autre = partenaire(t, x);
    // A parenthesis without a partner goes alone, and the remaining text is paired again.
    if (autre == npos) return majDesDieses(t.erase(x, 1));
    size_t ouvre = ch == '(' ? x : autre, ferme = ch == '(' ? autre : x;
    bool degreOuvre = ouvre + 1 < t.size() && t[ouvre + 1] == degre;
    // from the right, so that indices stay valid
    if (ferme + 1 < t.size() && t[ferme + 1] == degre) t.erase(ferme + 1, 1);
    // In structure mode both parentheses go. In the other modes the partner stays as an unmatched
    // mark: taking "(" from "(a+b)" gives "a+b#)", and taking ")" gives "(#a+b", before the final
    // pairing. The right-hand edit comes first in each branch, because `ouvre` must still be valid
    // for the second one.
    if (structure) {
      t.erase(ferme, 1);
      t.erase(ouvre, degreOuvre ? 2 : 1);
    } else if (ch == '(') {
      t.replace(ferme, 1, "#)");
      t.erase(ouvre, degreOuvre ? 2 : 1);
    } else {
      t.erase(ferme, 1);
      t.replace(ouvre, 1, "(#");
    }
    return majDesDieses(t);
  }
  if (ch == '{' || ch == '}') {
    size_t autre = partenaire(t, x);
    if (autre == npos) return t.erase(x, 1);
    size_t ouvre = ch == '{' ? x : autre, ferme = ch == '{' ? autre : x;
    // Outside structure mode the braces stay and what lies between them shrinks to the text of one
    // argument. When no such argument is found inside the block, the code falls through and
    // removes the whole block.
    if (!structure) {
      size_t arg = indiceArgPpalOuSnd(t, ouvre, 1);
      size_t finArg = arg == npos ? npos : chercherAvant(t, arg, "]");
      if (arg != npos && finArg != npos && finArg < ferme) {
        std::string dedans = t.substr(arg, finArg - arg);
        return t.replace(ouvre + 1, ferme - ouvre - 1, dedans);
      }
    }
    // the cursor stays where the block stood
    bool curseurDedans = t.find('|', ouvre) < ferme;
    // The cursor would vanish with the block, so whether it lies inside is worked out before the
    // erase. A cursor to the left of the block is not found from `ouvre`, and npos is not below
    // `ferme`, so nothing is inserted for it.
    t.erase(ouvre, ferme - ouvre + 1);
    if (curseurDedans) t.insert(ouvre, "|");
    return t;
  }
  if (ch == '[') {
    // backward at the start of an argument: the operator text before it goes
    size_t debut = x;
    while (debut > 0 && t[debut - 1] != ']' && t[debut - 1] != '{') --debut;
    // The "[" itself stays and the text between the two arguments goes: "{[a]+[|b]}" becomes
    // "{[a][|b]}". The replacements below then merge an empty neighbour: "{[?][|b]}" gives
    // "{[|b]}" and "{[a][|]}" gives "{[a|]}".
    t.erase(debut, x - debut);
    size_t k;
    if ((k = t.find("[?][|")) != npos) t.replace(k, 5, "[|");
    if ((k = t.find("][|]")) != npos) t.replace(k, 4, "|]");
    return relireEtApparier(t);
  }
  if (ch == ']') {
    size_t fin = x + 1;
    while (fin < t.size() && t[fin] != '[' && t[fin] != '}') ++fin;
    // The mirror of the "[" case: the text after the argument goes, up to the next "[" or "}".
    // "{[a|]+[?]}" becomes "{[a|][?]}" and then "{[a|]}".
    t.erase(x + 1, fin - x - 1);
    size_t k;
    if ((k = t.find("|][?]")) != npos) t.replace(k, 5, "|]");
    if ((k = t.find("[|][")) != npos) t.replace(k, 4, "[|");
    return relireEtApparier(t);
  }
  t.erase(x, 1);
  // a placeholder left at the place of removal goes too
  size_t c = t.find('|');
  // `x <= c` limits this to a backward removal. Erasing "a" in "?a|" leaves x = 1 and the cursor
  // at 1, so the "?" goes. After a forward removal x is still c + 1 and a "?" before the cursor is
  // kept.
  if (c != npos && c > 0 && t[c - 1] == '?' && x <= c) t.erase(c - 1, 1);
  return t;
}

// `c` is the index of the cursor mark, so the text to delete starts at c + 1. With nothing after
// the cursor the text comes back unchanged.
std::string retirerEnAvant(std::string t, size_t c, ModeEdition mode) {
  if (c + 1 >= t.size()) return t;
  if (!estMarque(t, c + 1)) {
    // A whole token goes at once, together with a degree sign and a placeholder that directly
    // follow it. Marks are excluded beforehand so that the character rule removes both their
    // characters.
    if (size_t n = jetonCommencantEn(t, c + 1)) {
      size_t fin = c + 1 + n;
      if (fin < t.size() && t[fin] == degre) ++fin;
      if (fin < t.size() && t[fin] == '?') ++fin;
      return t.erase(c + 1, fin - c - 1);
    }
  }
  return regleCaractere(t, c + 1, mode);
}

std::string retirerEnArriere(std::string t, size_t c, ModeEdition mode) {
  if (c == 0) return t;
  // A degree sign before the cursor does not use up the key press: it is erased and the deletion
  // goes on with what stood before it. `c` moves back with it, since the later tests index from
  // the cursor.
  if (t[c - 1] == degre) {
    t.erase(c - 1, 1);
    --c;
    if (c == 0) return t;
  }
  if (!(c >= 2 && estMarque(t, c - 2))) {
    if (size_t n = jetonFinissantEn(t, c)) {
      size_t debut = c - n;
      if (debut > 0 && t[debut - 1] == '?') --debut;
      return t.erase(debut, c - debut);
    }
  }
  return regleCaractere(t, c - 1, mode);
}

// Text deletion serves nodes without the tree mark, so a root that reads back marked is reduced
// one level.
Alo* reduireSiMarque(Alo* e) { return estNoeud(e) && e->Dev() ? ArbreReduit1FoisPos(e, nullptr) : e; }

// The cursor is relative to `expression`. While the recursion unwinds, each level puts its own
// argument index in front.
struct Effacement {
  Alo* expression;
  Alo* curseur;
};

// Deletion at the cursor in a node without the tree mark.
Effacement effacerTexte(Alo* n, Alo* p, ModeEdition mode, SorteEffacement sorte) {
  // The deletion is done on the written form: the node is printed with its cursor, the text is
  // edited, and the result is parsed again to give both the new expression and the new cursor.
  std::string t = avecCurseur(n, p);
  size_t c = t.find('|');
  if (c == npos) return {n, p};
  // Every kind except `suppr` deletes backward here, unless the surroundings of a `dedans` cursor
  // decide otherwise.
  bool enAvant = sorte == SorteEffacement::suppr;
  if (estListe(p) && p != nullptr && dernierElement(p) == sym::dedans) {
    bool ouvre = c > 0 && t[c - 1] == '(', ferme = c + 1 < t.size() && t[c + 1] == ')';
    bool crochetAvant = c > 0 && t[c - 1] == '[', crochetApres = c + 1 < t.size() && t[c + 1] == ']';
    // An empty pair around the cursor, "(|)", goes as a whole. The right one is erased first so
    // that c - 1 still points at the left one.
    if (ouvre && ferme) {
      t.erase(c + 1, 1);
      t.erase(c - 1, 1);
      ResultatAnalyse r = AnalyserTexte(t, false);
      return {reduireSiMarque(r.expression), r.position};
    }
    // Next to a single bracket the deletion turns away from it, whichever key was pressed.
    if (ouvre)
      enAvant = true;
    else if (ferme)
      enAvant = false;
    else if (crochetAvant && !crochetApres)
      enAvant = true;
    else if (crochetApres && !crochetAvant)
      enAvant = false;
    else if (crochetAvant && crochetApres) {
      // In an empty argument "[|]" the operator's position decides. With k = 0 the deletion goes
      // forward unless the operator is prefix; with another k it goes backward unless it is
      // postfix. Going backward in "{[a]+[|]}" meets the "[" rule and gives "{[a|]}".
      int k = 0;
      size_t bloc = blocEnglobant(t, c - 1, &k);
      Alo* o = bloc == npos ? nullptr : operateurDuBloc(t, bloc);
      Alo* pos = positionnementDe(o);
      enAvant = k != 0 ? pos == sym::postfixe : pos != sym::prefixe;
    } else if (c == 0)
      enAvant = true;
    else if (c + 1 == t.size())
      enAvant = false;
  }
  t = enAvant ? retirerEnAvant(t, c, mode) : retirerEnArriere(t, c, mode);
  ResultatAnalyse r = AnalyserTexte(t, false);
  return {reduireSiMarque(r.expression), r.position};
}

bool estParentheseRequise(Alo* x) { return estOp(x, op::parenthese) && x->OperInfos() == sym::vrai; }

Effacement effacerCurseur(Alo* n, Alo* p, ModeEdition mode, SorteEffacement sorte) {
  // Tree-marked nodes with arguments are handled by argument index; the first node on the path
  // that is not one is handed to the text rules. On a marked node the position must therefore
  // begin with a valid index, otherwise an error is raised.
  if (!(estNoeud(n) && n->Dev() && !estFeuille(n) && NbArgs(n) > 0)) return effacerTexte(n, p, mode, sorte);
  if (!estListe(p) || p == nullptr || !estIndice(tete(p))) erreurAvecValeur("insertExp1, poisition incorrecte", p);
  int a = indiceDe(tete(p));
  Alo* arg = Argument(n, a);
  if (arg == nullptr) erreurAvecValeur("insertExp1, poisition incorrecte", p);
  if (arg == expInterrogation()) {
    int nb = NbArgs(n);
    // Deleting in a placeholder removes the argument itself when the operator can do with one
    // fewer. For arguments (x, ?, z) and a = 1 this leaves (x, z) with the cursor after argument
    // 0; for a = 0 it goes before the new first one.
    if (accepteArguments(n->Operateur(), nb - 1) && nb > 1) {
      std::vector<Alo*> args = versVecteur(n->Arguments());
      args.erase(args.begin() + a);
      Alo* x = CreerExpression(n->Operateur(), n->OperInfos(), versListe(args), true);
      return {x, a == 0 ? liste2(entier(0), sym::devant) : liste2(entier(a - 1), sym::derriere)};
    }
    if (nb == 2) {
      Alo* autre = Argument(n, 1 - a);
      Alo* x = n->Operateur() == op::Dif ? CreerExpression(op::moins, nullptr, liste1(autre), true) : autre;
      return {x, liste1(a != 0 ? sym::derriere : sym::devant)};
    }
    // A single argument, or a fixed count above two, leaves nothing to fall back on: the whole
    // node, other arguments included, becomes a placeholder.
    return {expInterrogation(), liste1(sym::dedans)};
  }
  Effacement r = effacerCurseur(arg, reste(p), mode, sorte);
  Alo* x = RemplaceNthArg(n, a, r.expression);
  Alo* curseur = r.curseur;
  Alo* place = Argument(x, a);
  // If the argument was a required parenthesis and has lost that flag, the parenthesis is dropped.
  // The cursor loses the index that led through it: (0 2 derriere) becomes (2 derriere) before `a`
  // is put in front.
  if (estParentheseRequise(arg) && estOp(place, op::parenthese) && !estParentheseRequise(place)) {
    x = RemplaceNthArg(x, a, Argument(place, 0));
    if (estListe(curseur) && curseur != nullptr && estIndice(tete(curseur))) curseur = reste(curseur);
  }
  if (curseur != sym::rien) curseur = cons(entier(a), curseur);
  return {x, curseur};
}

bool estVide(Alo* e) { return e == expInterrogation() || e == feuilleVide(); }

// After deleting a selection: the tree marks put right around the cursor.
Effacement redresserMarques(Alo* avant, Alo* x, Alo* curseur) {
  if (estVide(x)) return {x, curseur};
  if (estOp(x, op::parenthese)) {
    x = Argument(x, 0);
    if (estListe(curseur) && curseur != nullptr && estIndice(tete(curseur))) curseur = reste(curseur);
  }
  // The tree functions take a path of indices, so side marks at the end of the cursor are dropped
  // for `c`; `curseur` itself keeps them.
  std::vector<Alo*> v = versVecteur(curseur);
  while (!v.empty() && !estIndice(v.back())) v.pop_back();
  Alo* c = versListe(v);
  if (avant->Dev()) {
    if (!x->Dev()) x = ArbreDev1FoisPos(x, c);
    // a parenthesis without the tree mark right under a tree-marked node on
    // the cursor's path goes: the tree shows the nesting itself
    std::vector<Alo*> pas = versVecteur(curseur);
    Alo* n = x;
    for (size_t k = 0; k < pas.size() && estIndice(pas[k]); ++k) {
      Alo* fils = Argument(n, indiceDe(pas[k]));
      if (fils == nullptr) break;
      // With the cursor (1 0 2 derriere) and such a parenthesis at (1), its content moves up to
      // (1) and the cursor becomes (1 2 derriere). The walk then continues from the content, read
      // again from the rebuilt expression.
      if (n->Dev() && estOp(fils, op::parenthese) && !fils->Dev() && k + 1 < pas.size() && estIndice(pas[k + 1])) {
        std::vector<Alo*> chemin(pas.begin(), pas.begin() + static_cast<long>(k) + 1);
        x = ChangeExpressionPos(x, versListe(chemin), Argument(fils, 0));
        pas.erase(pas.begin() + static_cast<long>(k) + 1);
        fils = ExpressionEnPosition(versListe(chemin), x);
      }
      n = fils;
    }
    curseur = versListe(pas);
  } else if (x->Dev()) {
    x = ArbreReduit1FoisPos(x, c);
  }
  return {x, curseur};
}

} // namespace

ResultatCommande effacer(Alo* e, Alo* p, ModeEdition mode, SorteEffacement sorte, bool selection) {
  // A position on an operator is turned into a forward deletion from just before it, whatever key
  // was pressed and even when it came as a selection.
  if (estListe(p) && p != nullptr && dernierElement(p) == sym::operateur) {
    std::vector<Alo*> v = versVecteur(p);
    v.back() = sym::devant;
    p = versListe(v);
    sorte = SorteEffacement::suppr;
    selection = false;
  }
  if (selection) {
    ResultatEdition r;
    // The two tree kinds leave a hole where the selection stood, an empty leaf or a placeholder,
    // and put the cursor inside it. Other kinds take the selected part out altogether.
    if (sorte == SorteEffacement::arbreLibre || sorte == SorteEffacement::arbreEtaye) {
      Alo* trou = sorte == SorteEffacement::arbreLibre ? feuilleVide() : expInterrogation();
      r = remplacer(e, p, trou, false);
      r.curseur = concatener(r.selection, liste1(sym::dedans));
    } else {
      r = supprimerSousExp(e, p);
    }
    Effacement m = redresserMarques(e, r.expression, r.curseur);
    return ResultatCommande::triple(m.expression, m.curseur, sym::rien);
  }
  Effacement r = effacerCurseur(e, p, mode, sorte);
  return ResultatCommande::triple(r.expression, r.curseur, sym::rien);
}
