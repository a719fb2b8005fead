// Insertion of templates at the cursor and over the selection, and the
// other combinations of the last insertion.
#include <algorithm>

#include "commandes_edition.h"
#include "erreurs.h"
#include "expression.h"
#include "objet.h"
#include "imprimeur.h"
#include "insertion.h"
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
#include "valeurs.h"

namespace {

bool estOp(Alo* x, Alo* o) { return estExpression(x) && !estFeuille(x) && x->Operateur() == o; }

// Only a trailing side mark is swapped; a path that ends on an argument index keeps its steps.
Alo* avecCoteFinal(Alo* p, Alo* cote) {
  std::vector<Alo*> v = versVecteur(p);
  if (!v.empty() && estMarqueDeCote(v.back())) v.back() = cote;
  return versListe(v);
}

std::string texteOperateurLu(Alo* o) {
  Alo* lu = get_prop(o, sym::lu);
  return lu != nullptr ? versTexteSansDelimiteurs(lu) : std::string();
}

// Where the leaf "£" sits in x, or `rien`.
Alo* positionDuLivre(Alo* x) { return PositionDe(expLivre(), x); }

// Writes the template into the text of the node reached by descendreMarques, parses that text
// again, then puts the result back under its ancestors with remonterMarques. Of "a;b" the part
// before the semicolon serves here; avecSelection takes the part after it.
ResultatCommande sansSelection(Alo* e, Alo* p, std::string t) {
  t = t.substr(0, t.find(';'));
  size_t livre = t.find('\xA3'); // "£"
  if (livre != std::string::npos) t.replace(livre, 1, "?");
  bool paires = false;
  if (t == "(") t = "(#", paires = true;
  else if (t == ")") t = "#)", paires = true;
  // the cursor goes just after the template's first placeholder, which
  // stays: a placeholder replaced by the cursor alone would leave an infix
  // operator after it without its left operand, and a cursor before an
  // operand would mark the node that operand starts
  std::string gabarit = t;
  // A template with its own bar keeps it. Otherwise "?+?" becomes "?|+?", and a text without a
  // placeholder gets the bar at its end, as in "(#|".
  if (gabarit.find('|') == std::string::npos) {
    size_t q = gabarit.find('?');
    if (q != std::string::npos)
      gabarit.insert(q + 1, "|");
    else
      gabarit += "|";
  }
  DescenteMarques d = descendreMarques(e, p);
  std::string texte = ExpToStrAvecCurseur(d.noeud, d.reste, &gabarit, true);
  if (paires) texte = majDesDieses(texte);
  ResultatAnalyse r = AnalyserTexte(texte, false);
  // For the conjunction, a cursor found right after the sign moves before the left placeholder;
  // the text is then parsed once more so that expression and position agree.
  if (t == texteOperateurLu(op::et)) {
    std::string marque = "|";
    std::string ecrit = ExpToStrAvecCurseur(r.expression, r.position, &marque, true);
    std::string cherche = "?" + t + "|";
    size_t k = ecrit.find(cherche);
    if (k != std::string::npos) {
      ecrit.replace(k, cherche.size(), "|?" + t);
      r = AnalyserTexte(ecrit, false);
    }
  }
  // In a template such as "?^2" the exponent is already given, so the cursor's final side becomes
  // derriere.
  for (size_t k = 0; k + 1 < t.size(); ++k)
    if (t[k] == '^' && t[k + 1] >= '0' && t[k + 1] <= '9') r.position = avecCoteFinal(r.position, sym::derriere);
  Remontee m = remonterMarques(d, r.expression, r.position);
  return ResultatCommande::triple(m.expression, m.curseur, sym::rien);
}

// The selected node under an operator of one argument: double negation
// cancels.
Alo* appliquerUnaire(Alo* o, Alo* x) {
  // An integer is left out here because the next line negates it by value: -5 gives 5, while a
  // positive 5 gets a minus node.
  if ((o == op::moins || o == op::non) && estOp(x, o) && !estEntier(x)) return Argument(x, 0);
  if (o == op::moins && estEntier(x) && valeurEntiere(x) < 0) return entier(-valeurEntiere(x));
  return CreerExpression(o, nullptr, liste1(x), false);
}

// A constant replaces the selection, an operator of one argument wraps it and leaves the result
// selected, and a text that is no operator serves as a template around it. Operators of other
// arities are refused.
ResultatCommande avecSelection(Alo* e, Alo* p, std::string t) {
  size_t pv = t.find(';');
  if (pv != std::string::npos) t = t.substr(pv + 1);
  if (t == ")") t = "(";
  bool fusion = t.find('(') != std::string::npos;
  Alo* choisi = ExpressionEnPosition(p, e);
  int longueur = 0;
  Alo* o = t == "(" ? op::parenthese : OperateurPourTexte(t, 1, false, &longueur);
  if (o == op::accolade || o == op::crochet) o = nullptr;
  if (o != nullptr) {
    int arite = o == op::parenthese ? 1 : AriteDe(o);
    if (arite == 0) {
      Alo* x = ExpressionDeTexte(t, false);
      ResultatEdition r = remplacerAvecCurseur(e, p, MarquerCurseur(sym::derriere, x), true);
      return ResultatCommande::triple(r.expression, r.curseur, sym::rien);
    }
    if (arite != 1) return ResultatCommande::refus();
    Alo* x = appliquerUnaire(o, choisi);
    SelectionExtraite s = ExtraireSelection(remplace(e, p, x, true, fusion));
    return ResultatCommande::triple(s.expression, sym::rien, s.selection);
  }
  // "?+?" is refused, but a lone placeholder becomes the slot of the selection: "?^2" gives its
  // square. A pound sign names that slot outright and leaves one "?" free for the cursor.
  if (std::count(t.begin(), t.end(), '?') >= 2 || t.find('@') != std::string::npos) return ResultatCommande::refus();
  if (t.find('\xA3') == std::string::npos) {
    size_t q = t.find('?');
    if (q != std::string::npos) t.replace(q, 1, "\xA3");
  }
  Alo* T = ExpressionDeTexte(t, false);
  Alo* livre = positionDuLivre(T);
  if (livre != sym::rien) T = remplacer(T, livre, choisi, true).expression;
  // Searched after the substitution, so a placeholder inside the selected expression can receive
  // the cursor too.
  Alo* trou = PositionDe(expInterrogation(), T);
  Alo* avecCurseur = trou != sym::rien ? PlacerCurseur(concatener(trou, liste1(sym::dedans)), T)
                                       : MarquerCurseur(sym::derriere, T);
  ResultatEdition r = remplacerAvecCurseur(e, p, avecCurseur, true);
  return ResultatCommande::triple(r.expression, r.curseur, sym::rien);
}

} // namespace

// Follows p through the nodes whose Dev mark is set, recording each node and the index taken. With
// only the root marked, (1 0 derriere) gives index 1 and the rest (0 derriere). A cursor that
// stops on a marked node with arguments is an error.
DescenteMarques descendreMarques(Alo* e, Alo* p) {
  DescenteMarques d;
  d.racine = e;
  Alo* n = e;
  Alo* l = p;
  while (estNoeud(n) && n->Dev() && !estFeuille(n) && NbArgs(n) > 0) {
    if (!estListe(l) || l == nullptr || !estIndice(tete(l))) erreurAvecValeur("insertExp1, poisition incorrecte", p);
    int i = indiceDe(tete(l));
    if (i < 0 || i >= NbArgs(n)) erreurAvecValeur("insertExp1, poisition incorrecte", p);
    d.noeuds.push_back(n);
    d.indices.push_back(i);
    n = Argument(n, i);
    l = reste(l);
  }
  d.noeud = n;
  d.reste = l;
  return d;
}

Remontee remonterMarques(const DescenteMarques& d, Alo* nouveau, Alo* c) {
  Alo* x = nouveau;
  for (size_t k = d.noeuds.size(); k-- > 0;) {
    int i = d.indices[k];
    Alo* avant = x;
    x = RemplaceNthArg(d.noeuds[k], i, x);
    Alo* place = Argument(x, i);
    // Rebuilding may put the new argument in parentheses it did not have; the cursor then needs
    // one more step 0. Under index 1, (0 derriere) becomes (1 0 0 derriere).
    if (c != sym::rien && estOp(place, op::parenthese) && !estOp(avant, op::parenthese)) c = cons(entier(0), c);
    if (c != sym::rien) c = cons(entier(i), c);
  }
  return {x, c};
}

ResultatCommande insertExp1(Alo* e, Alo* p, const std::string& t, bool selection) {
  return selection ? avecSelection(e, p, t) : sansSelection(e, p, t);
}

ResultatCommande changerCollage(Alo* e, Alo* p, bool selection) {
  MemoireAlternatives& m = memoireAlternatives();
  // The memory serves only while the expression is the very one last produced, compared by
  // pointer, with the same selection.
  if (!selection || !m.valide || e != m.resultat || !egal(p, m.selection) || m.candidats.size() < 2)
    return ResultatCommande::refus();
  // Both lists turn together: a, b, c become b, c, a. A refusal below leaves them turned, so the
  // next request tries the following candidate.
  std::rotate(m.candidats.begin(), m.candidats.begin() + 1, m.candidats.end());
  std::rotate(m.construits.begin(), m.construits.begin() + 1, m.construits.end());
  if (!m.construits[0]) {
    Alo* r = insererSurCurs(m.expression, m.curseurHaut, m.curseurBas, true, false, nullptr, m.operande, m.candidats[0]);
    if (r == nullptr) return ResultatCommande::refus();
    // The marked result replaces the operator, so a later turn of the cycle does not build it
    // again.
    m.candidats[0] = r;
    m.construits[0] = true;
  }
  SelectionExtraite s = ExtraireSelection(m.candidats[0]);
  m.resultat = s.expression;
  m.selection = s.selection;
  return ResultatCommande::triple(s.expression, sym::rien, s.selection);
}

ResultatCommande effacerEtape() { return ResultatCommande::deTexte("|?"); }
