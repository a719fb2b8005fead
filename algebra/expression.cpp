/*
 * Gives expression nodes their behaviour and holds the shared constant expressions. The methods of
 * `ExpNonEnt` cover ordering, substitution, text and cached numeric values. The free functions
 * read arguments, look through wrappers, replace an argument in place and evaluate.
 * `creerConstantesExpressions` must run before the accessors such as `expErreur` are used, since
 * the constants are null until then, and `preparerExpressions` fills the hooks through which other
 * code reaches these functions.
 */
#include "expression.h"

#include "allocation.h"
#include "imprimeur.h"
#include "atomes.h"
#include "erreurs.h"
#include "interne_expressions.h"
#include "normes.h"
#include "objet.h"
#include "operateurs.h"
#include "polynomes.h"
#include "ordre.h"
#include "symbole.h"
#include "symboles_noyau.h"
#include "symboles_predefinis.h"
#include "valeurs.h"

namespace {

struct Constantes {
  Alo* chiffres[10] = {};
  Alo* vrai = nullptr;
  Alo* faux = nullptr;
  Alo* erreur = nullptr;
  Alo* interrogation = nullptr;
  Alo* livre = nullptr;
  Alo* arobase = nullptr;
  Alo* texteVide = nullptr;
  Alo* opErrVide = nullptr;
};
Constantes constantes;

// Shows an error operator by its arity class and its text: with text f and two arguments it gives
// "_#nf_ ", with one "_#1f_ ".
std::string formeErreur(ExpNonEnt* e) {
  int n = NbArgs(e);
  std::string s = "_#";
  s += n == 0 ? "0" : n == 1 ? "1" : "n";
  s += texteAtome(e->operInfos) + "_";
  if (e->dev) s += "\xB0"; // "°"
  return s + " ";
}

// "°" marks a developed node
std::string avecDev(ExpNonEnt* e, const std::string& t) { return !t.empty() && e->dev ? t + "\xB0" : t; }

// A leaf is replaced by the atom it holds; anything else comes back unchanged.
Alo* feuilleDe(Alo* x) { return estFeuille(x) ? x->Arguments() : x; }

} // namespace

const char* ExpNonEnt::NomClasse() const {
  static const char* const noms[] = {"Exp0aire", "ExpUnaireNonEnt", "ExpBinaire", "ExpNaireNonEnt"};
  return noms[classe_];
}

std::string ExpNonEnt::ToStr(bool quoted) { return ToStrExpression(this, quoted); }

// Leaves are ordered by their atoms. N-ary nodes have an order only between two digit strings, by
// value; any other pair raises.
bool ExpNonEnt::inf1(Alo* autre) {
  auto* b = noeud(autre);
  if (classe_ == 0 && b != nullptr) return inf(arguments, b->arguments);
  if (classe_ == 3) {
    if (b != nullptr && operateur == op::nat && b->operateur == op::nat) return valNumInteger < b->valNumInteger;
    erreur("Entités non comparables avec inf1");
  }
  return Alo::inf1(autre);
}

// Replaces variables by their values in a list of (name value) pairs. A node in which nothing
// changes is returned itself, so unaffected parts stay shared.
Alo* ExpNonEnt::Instancier(Alo* liaisons) {
  if (classe_ == 0) {
    if (operateur != op::var) return this;
    const std::string& cle = static_cast<alo::symbole*>(arguments)->cle;
    for (Alo* l = liaisons; estListe(l); l = reste(l)) {
      Alo* paire = tete(l);
      // The bound name is put in lower case to match the symbol's key; the first matching pair
      // wins.
      if (minuscules(versTexte(tete(paire))) == cle) return second(paire);
    }
    return this;
  }
  if (operateur == op::nat) return this;
  Alo* o = operateur;
  // The operator itself can be bound, under the name "~". The loop does not stop, so the last such
  // pair wins here.
  if (o == op::tilde) {
    for (Alo* l = liaisons; estListe(l); l = reste(l))
      if (versTexte(tete(tete(l))) == "~") o = second(tete(l));
  }
  std::vector<Alo*> args = versVecteur(arguments);
  bool change = o != operateur;
  for (Alo*& a : args) {
    if (a == nullptr) continue;
    Alo* n = a->Instancier(liaisons);
    if (n != nullptr && n != a) {
      a = n;
      change = true;
    }
  }
  if (!change) return this;
  // Rebuilding through `CreerExpression` normalises again: in x + c, replacing x by a + b gives
  // one sum of a, b and c if the node is not developed.
  return CreerExpression(o, operInfos, versListe(args), dev);
}

void ExpNonEnt::MonterZref(int16_t niveau) {
  // Levels are only ever raised, on the node and on all it holds.
  if (zref < niveau) zref = niveau;
  if (operInfos != nullptr) operInfos->MonterZref(niveau);
  if (arguments != nullptr) arguments->MonterZref(niveau);
  // the values cached on the node follow it, or a bulk reclamation would
  // free them under a node it keeps
  if (proprietes != nullptr) proprietes->MonterZref(niveau);
}

long double ExpNonEnt::ValNumReelle() {
  // Computed on first use; `reelNonCalcule` marks a value not yet known.
  if (valNumReelle == reelNonCalcule) valNumReelle = EvNumReelle();
  return valNumReelle;
}

std::string ExpNonEnt::TextePrefixe() {
  if (operateur == op::OpErr) return formeErreur(this);
  // A text set on the node itself wins over the operator's and gets no developed mark. The digit
  // leaves get their text this way.
  if (Alo* propre = proprietes == nullptr ? nullptr : get_prop(this, sym::prefixe)) return texteAtome(propre);
  return avecDev(this, texteOperateur(operateur, sym::prefixe, sym::prefixeInter));
}

std::string ExpNonEnt::TexteInfixe() {
  if (operateur == op::OpErr) return formeErreur(this);
  return avecDev(this, texteOperateur(operateur, sym::infixe, sym::infixeInter));
}

std::string ExpNonEnt::TextePostfixe() {
  if (operateur == op::OpErr) return {};
  return avecDev(this, texteOperateur(operateur, sym::postfixe, sym::postfixeInter));
}

long double ExpNonEnt::EvNumReelle() { return evaluerReel(this); }
int32_t ExpNonEnt::EvNumInteger() { return evaluerEntier(this); }
Alo* ExpNonEnt::CalculTypeCoef() { return typeValeur; }
Alo* ExpNonEnt::CalculFractionNormale() { return nullptr; }
Alo* ExpNonEnt::CalculFractionNormaleApprox() { return FractionNormaleApprox(this); }

// --------------------------------------------------------------- constants

Alo* expErreur() { return constantes.erreur; }
Alo* expInterrogation() { return constantes.interrogation; }
Alo* expLivre() { return constantes.livre; }
Alo* expArobase() { return constantes.arobase; }
Alo* expVrai() { return constantes.vrai; }
Alo* expFaux() { return constantes.faux; }
Alo* expTexteVide() { return constantes.texteVide; }
Alo* expOpErrVide() { return constantes.opErrVide; }
Alo* chiffreExp(int chiffre) { return constantes.chiffres[chiffre]; }

// The order matters: `CreerExpression` compares its arguments with `expErreur()`, so the error
// leaf must exist before `opErrVide` is made. With a null error constant, its null argument list
// would be taken for the error.
void creerConstantesExpressions() {
  for (int k = 0; k < 10; ++k) {
    // The digit serves as atom, code and index in the table, which is what lets `chiffreExp` find
    // a leaf directly.
    Alo* c = CreerFeuille(op::chiffre, entier(k), k);
    put_prop(c, chaine(std::string(1, static_cast<char>('0' + k))), sym::prefixe);
    constantes.chiffres[k] = c;
  }
  constantes.vrai = CreerFeuille(op::bool_, sym::vrai, 1);
  constantes.faux = CreerFeuille(op::bool_, sym::faux, 0);
  constantes.erreur = CreerFeuille(op::bool_, sym::erreur, 2);
  static_cast<ExpNonEnt*>(constantes.erreur)->valNumInteger = entierSansValeur;
  constantes.interrogation = CreerVariable("?");
  // The mark `inacheve` is put on the variables "?" and "\xA3"; "@" does not get it.
  put_prop(constantes.interrogation, sym::vrai, sym::inacheve);
  constantes.livre = CreerVariable("\xA3"); // "£"
  put_prop(constantes.livre, sym::vrai, sym::inacheve);
  constantes.arobase = CreerVariable("@");
  constantes.texteVide = CreerTexteAlg("");
  constantes.opErrVide = CreerExpression(op::OpErr, chaine(""), nullptr, false);
  fixerValeurErreur(constantes.erreur);
}

// ---------------------------------------------------------------- access

bool estFeuille(Alo* x) { return estNoeud(x) && static_cast<ExpNonEnt*>(x)->classe() == 0; }

bool estEnveloppe(Alo* x) {
  return estNoeud(x) && (x->Operateur() == op::curseur || x->Operateur() == op::selection);
}

Alo* SansCurseur(Alo* e) {
  while (estEnveloppe(e)) e = Argument(e, 0);
  return e;
}

// Alternates between removing cursors or selections and removing parentheses until neither is
// left, so any nesting order works. Empty parentheses are returned as they are.
Alo* SansEnveloppes(Alo* e) {
  for (;;) {
    e = SansCurseur(e);
    if (!estNoeud(e) || e->Operateur() != op::parenthese || NbArgs(e) == 0) return e;
    e = Argument(e, 0);
  }
}

// A leaf holds an atom rather than a list, so it counts no arguments, as do null and
// non-expressions.
int NbArgs(Alo* e) {
  if (e == nullptr || !e->EstExpression() || estFeuille(e)) return 0;
  Alo* a = e->Arguments();
  return estListe(a) ? longueur(a) : 0;
}

Alo* Argument(Alo* e, int i) {
  if (e == nullptr || !e->EstExpression() || estFeuille(e)) return nullptr;
  return elementNieme(e->Arguments(), i);
}

Alo* PremierArgument(Alo* e) { return Argument(e, 0); }
Alo* OperInfo(Alo* e, int i) { return e == nullptr ? nullptr : elementNieme(e->OperInfos(), i); }

// Changes the argument list of the node itself instead of making another node; leaves and
// non-nodes are ignored.
void RemplacerArgument(Alo* e, int i, Alo* x, Alo* info) {
  ExpNonEnt* n = noeud(e);
  if (n == nullptr || n->classe() == 0) return;
  // A step is padded with empty texts to four arguments, so indices 0 to 3 exist before the index
  // is bounded.
  if (n->operateur == op::etape)
    while (longueur(n->arguments) < 4) n->arguments = ajouterEnFin(n->arguments, expTexteVide());
  int dernierIndice = longueur(n->arguments) - 1;
  if (dernierIndice < 0) return;
  // An index out of range is brought to the nearest end: with three arguments, 7 becomes 2 and -1
  // becomes 0.
  if (i > dernierIndice) i = dernierIndice;
  if (i < 0) i = 0;
  // The new argument is aligned before it is attached, so that it lives as long as the node.
  alignerNiveau(x, n);
  remplacerTete(nieme(n->arguments, i), x);
  if (info != nullptr) {
    // The list is changed through a local variable and written back, then aligned like the
    // argument.
    Alo* infos = n->operInfos;
    fixerNieme(infos, i, info);
    n->operInfos = infos;
    alignerNiveau(infos, n);
  }
}

// Evaluates the arguments first, then the node. An operator marked `ACalculer` calls its function
// on the evaluated arguments; any other is rebuilt with them. Integers and leaves are their own
// value.
Alo* EvalExp(Alo* e) {
  if (e == nullptr || !e->EstExpression()) erreur("EvalExp, ee n'est pas une Expr");
  if (estEntier(e) || estFeuille(e)) return e;
  std::vector<Alo*> args = versVecteur(e->Arguments());
  for (Alo*& a : args)
    if (a != nullptr && a->EstExpression()) a = EvalExp(a);
  Alo* o = e->Operateur();
  if (aPropriete(o, champ::ACalculer)) {
    FonctionPredefinie f = fonctionDe(o);
    // Stops here rather than calling a null function pointer.
    if (f == nullptr) erreur("opérateur à évaluer sans fonction associée");
    return f(versListe(args));
  }
  return CreerExpression(o, e->OperInfos(), versListe(args), e->Dev());
}

// Must run before anything uses these hooks, which would otherwise not lead to the functions set
// here.
void preparerExpressions() {
  chiffreCrochet = [](int k) { return chiffreExp(k); };
  crochetsExpressions.feuilleDe = feuilleDe;
  crochetsExpressions.identique = Identique;
  crochetsExpressions.fractionEntiere = ValeurRationnelleCanonique;
  crochetsExpressions.degreFormel = DegreFormelDe;
  purgerExpressionsCrochet = PurgerExpressions;
}
