// The dispatch of `ConstruireBoite`, and the constructions of rows of signs:
// n-ary nodes, relations, other binary and unary nodes, numbers and leaves.
#include "construction.h"

#include "arbres.h"
#include "boites.h"
#include "chaine.h"
#include "dessins.h"
#include "erreurs.h"
#include "imprimeur.h"
#include "liste.h"
#include "nombres.h"
#include "objet.h"
#include "signes.h"
#include "symboles_noyau.h"
#include "symboles_predefinis.h"
#include "textes.h"
#include "valeurs.h"

// Works on a copy, so sibling arguments start from the same parent position: from (0), argument 2
// gets (0, 2). The nesting depth is carried along unchanged, since ConstruireBoite does the
// counting.
ContexteConstruction contexteArgument(const ContexteConstruction& c, int i, bool arbreAutorise) {
  ContexteConstruction a = c;
  a.arbreAutorise = arbreAutorise;
  a.position.push_back(i);
  return a;
}

// Section prefix (1), step prefix (4) and position (0, 2) give (1, 4, 0, 2).
std::vector<int> positionEnregistree(const ContexteConstruction& c) {
  std::vector<int> p = c.prefixeSection;
  p.insert(p.end(), c.prefixeEtape.begin(), c.prefixeEtape.end());
  p.insert(p.end(), c.position.begin(), c.position.end());
  return p;
}

// Gives back the box it received, so a box can be created, marked and added in one expression.
TBoite* pour(TBoite* b, Alo* e, const ContexteConstruction& c, bool enregistrer) {
  b->FixerExpressionRepresentee(e);
  if (enregistrer) b->FixerPositionNoeud(positionEnregistree(c));
  return b;
}

namespace {

TBoite* texte(const std::string& t, Alo* e, const ContexteConstruction& c, bool enregistrer = false) {
  return pour(new TBoiteChaine(t, c.couleur, c.taille), e, c, enregistrer);
}

// The drawn sign of an infix text of a sum or product, or a text box.
TBoite* signeNaire(const std::string& infixe, Alo* e, const ContexteConstruction& c) {
  if (infixe == "*" || infixe == "*\xB0") return pour(new TBoiteMult(c.taille, c.couleur), e, c);
  if (infixe == "+" || infixe == "+\xB0") return pour(new TBoitePlus(c.taille, c.couleur), e, c);
  return texte(infixe, e, c);
}

// The text of a faulty operator is the one the user typed, kept with the
// node; any other operator's text comes from the operator table.
std::string texteInfixe(Alo* e) {
  if (e->Operateur() == op::OpErr) return versTexteSansDelimiteurs(e->OperInfos());
  return e->TexteInfixe();
}

TBoite* construireNaire(Alo* e, const ContexteConstruction& c) {
  auto* rangee = new TBoitesNoeud2D(c.taille, c.couleur);
  pour(rangee, e, c, true);
  Alo* o = e->Operateur();
  std::string infixe = texteInfixe(e);
  Alo* infos = e->OperInfos();
  int n = NbArgs(e);
  // For three arguments with a sign between them the children are a, +, b, +, c, and the arguments
  // sit at 0, 2 and 4.
  for (int i = 0; i < n; ++i) {
    Alo* a = Argument(e, i);
    bool signe = i > 0 && !infixe.empty();
    // The box of an opposite draws its own minus sign, so a + (-b) shows as a - b with two
    // children instead of three.
    if (signe && o == op::plus && estExpression(a) && a->Operateur() == op::moins) signe = false;
    // In a product the sign is shown only before the arguments whose numbers are in `infos`: with
    // (2) and three arguments, the children are a, b, *, c.
    if (signe && o == op::multiplier && membre(entier(i), infos) == nullptr) signe = false;
    if (signe) rangee->AjouterFille(signeNaire(infixe, e, c));
    rangee->AjouterFille(ConstruireBoite(a, contexteArgument(c, i)));
    // Signs may be left out, so the child's index cannot be computed from i and is read right
    // after the child is added.
    rangee->EntreePosition(i, {rangee->NbFilles() - 1});
  }
  return rangee;
}

TBoite* signeRelation(Alo* o, Alo* e, const ContexteConstruction& c) {
  TBoite* s = nullptr;
  using S = TBoiteRelation::Sens;
  if (o == op::Dif)
    s = new TBoiteMoins(c.taille, c.couleur);
  else if (o == op::egal)
    s = new TBoiteEgal(c.taille, c.couleur);
  else if (o == op::different)
    s = new TBoiteDifferent(c.taille, c.couleur);
  else if (o == op::inferieur)
    s = new TBoiteRelation(c.taille, c.couleur, S::inferieur, false);
  else if (o == op::superieur)
    s = new TBoiteRelation(c.taille, c.couleur, S::superieur, false);
  else if (o == op::inferieurOuEgal)
    s = new TBoiteRelation(c.taille, c.couleur, S::inferieur, true);
  else if (o == op::superieurOuEgal)
    s = new TBoiteRelation(c.taille, c.couleur, S::superieur, true);
  // Null tells construireBinaire that the operator has no drawn relation sign, and it falls back
  // to the arrow or to a text.
  return s != nullptr ? pour(s, e, c) : nullptr;
}

// Compares the text of the operator rather than its identity, unlike the relations above.
bool estFleche(Alo* o) { return versTexteSansDelimiteurs(o) == "-->"; }

TBoite* construireBinaire(Alo* e, const ContexteConstruction& c) {
  Alo* o = e->Operateur();
  TBoites* rangee;
  TBoite* signe = signeRelation(o, e, c);
  if (signe == nullptr && estFleche(o)) {
    rangee = new TBoitesFilees(c.taille, c.couleur);
    // The row of an arrow shows the node but records no position, whereas the other binary rows
    // do.
    pour(rangee, e, c);
    signe = pour(new TBoiteFleche(c.taille, c.couleur), e, c);
  } else {
    rangee = new TBoitesNoeud2D(c.taille, c.couleur);
    pour(rangee, e, c, true);
    if (signe == nullptr) signe = texte(texteInfixe(e), e, c);
  }
  rangee->AjouterFille(ConstruireBoite(Argument(e, 0), contexteArgument(c, 0)));
  rangee->AjouterFille(signe);
  rangee->AjouterFille(ConstruireBoite(Argument(e, 1), contexteArgument(c, 1)));
  // The sign is child 1, so the second argument is child 2; changing the order of the additions
  // above means changing these paths.
  rangee->EntreePosition(0, {0});
  rangee->EntreePosition(1, {2});
  return rangee;
}

TBoite* construireUnaire(Alo* e, const ContexteConstruction& c) {
  bool opErr = e->Operateur() == op::OpErr;
  std::string avant = opErr ? texteInfixe(e) : e->TextePrefixe();
  std::string apres = opErr ? std::string() : e->TextePostfixe();
  // With nothing to write on either side the argument's box stands for the whole node, and no row
  // is made for the node itself.
  if (avant.empty() && apres.empty()) return ConstruireBoite(Argument(e, 0), contexteArgument(c, 0));
  auto* rangee = new TBoitesNoeud2D(c.taille, c.couleur);
  pour(rangee, e, c, true);
  if (!avant.empty()) rangee->AjouterFille(texte(avant, e, c));
  rangee->AjouterFille(ConstruireBoite(Argument(e, 0), contexteArgument(c, 0)));
  // Gives 0 without a prefix and 1 with one; it must be read before the postfix is added, which
  // would shift the last index.
  rangee->EntreePosition(0, {rangee->NbFilles() - 1});
  if (!apres.empty()) rangee->AjouterFille(texte(apres, e, c));
  return rangee;
}

TBoite* construireMoins(Alo* e, const ContexteConstruction& c) {
  auto* rangee = new TBoitesNoeud2D(c.taille, c.couleur);
  pour(rangee, e, c, true);
  rangee->AjouterFille(pour(new TBoiteMoins(c.taille, c.couleur), e, c));
  rangee->AjouterFille(ConstruireBoite(Argument(e, 0), contexteArgument(c, 0)));
  rangee->EntreePosition(0, {1});
  return rangee;
}

bool estNombreNaturel(Alo* e) { return estEntier(e) && valeurEntiere(e) >= 0; }

TBoite* construireSelon(Alo* e, const ContexteConstruction& c) {
  if (e == nullptr) return Blanc(5);
  if (!estExpression(e)) return texte(versTexteSansDelimiteurs(e), nullptr, c);
  Alo* o = e->Operateur();
  // Comes before the tests by operator, so a marked node becomes a tree whatever its operator,
  // parentheses aside. A node without arguments has nothing to branch to and goes on as a leaf.
  if (c.arbreAutorise && estNoeud(e) && e->Dev() && o != op::parenthese && o != op::ouvrante &&
      o != op::fermante && NbArgs(e) > 0)
    return construireArbre(e, c);
  if (TBoite* d = construireDocument(e, c)) return d;
  if (o == op::et) return construireSysteme(e, c);
  // Handled before the classes: without arguments it is a plain leaf, with arguments a row.
  if (o == op::nat || estNombreNaturel(e)) {
    if (NbArgs(e) == 0) return construireFeuille(e, c);
    return construireNaire(e, c);
  }
  if (o == op::diviser) return construireFraction(e, c);
  if (o == op::parenthese || o == op::ouvrante || o == op::fermante) return construireParentheses(e, c);
  if (o == op::moins) return construireMoins(e, c);
  if (o == op::puissance) return construirePuissance(e, c);
  if (o == op::racine) return construireRacine(e, c);
  ExpNonEnt* n = noeud(e);
  // Reached only by operators without a construction of their own above. Class 3 gives a row of
  // any length, 2 a binary row, 1 a unary one; anything else, including an expression without a
  // node, is a leaf.
  int classe = n != nullptr ? n->classe() : 0;
  if (classe == 3) return construireNaire(e, c);
  if (classe == 2) return construireBinaire(e, c);
  if (classe == 1) return construireUnaire(e, c);
  return construireFeuille(e, c);
}

} // namespace

TBoite* construireFeuille(Alo* e, const ContexteConstruction& c) {
  ExpNonEnt* n = noeud(e);
  Alo* valeur = n != nullptr ? n->arguments : e;
  bool opErr = e->Operateur() == op::OpErr;
  std::string t;
  if (e == expInterrogation()) {
    t = "?";
  } else if (opErr) {
    t = versTexteSansDelimiteurs(e->OperInfos());
  } else if (valeur == nullptr) {
    // The label box shows "?" for the empty text and records its position through its constructor,
    // so `pour` is not asked to.
    return pour(new TBoiteChaineNoeud("", positionEnregistree(c), c.couleur, c.taille), e, c);
  } else if (estSymbole(valeur) && get_prop(valeur, champ::metaSorteDe) == sym::operateur) {
    t = versTexteSansDelimiteurs(get_prop(valeur, sym::prefixe));
  } else {
    t = TexteAffichage(e);
  }
  // A faulty operator with no typed text would leave an empty box, so it takes the form of an
  // empty node label.
  if (opErr && t.empty())
    return pour(new TBoiteChaineNoeud("", positionEnregistree(c), c.couleur, c.taille), e, c);
  return texte(t, e, c, !opErr);
}

TBoite* ConstruireBoite(Alo* e, const ContexteConstruction& contexte) {
  // Tested before the count goes up: the root enters at 0, a depth of 1499 is still built and 1500
  // is refused. Recursion has to pass through here for the bound to hold.
  if (contexte.profondeur >= profondeurMaxBoites) erreur(texteDe("ExpressionTropProfonde"));
  ContexteConstruction c = contexte;
  ++c.profondeur;
  return construireSelon(e, c);
}

TBoite* ConstruireBoiteUsuelle(Alo* e) { return ConstruireBoite(e, ContexteConstruction{}); }

TBoite* ConstruireBoiteExpression(Alo* e, int taille, bool arbre) {
  ContexteConstruction c;
  c.taille = taille;
  // With the default (0) cleared, argument 1 of the root records (1) instead of (0, 1).
  c.position.clear();
  c.representation = arbre ? "ToutArbre" : "Usuelle";
  if (arbre) e = EnToutArbre(e);
  return ConstruireBoite(e, c);
}
