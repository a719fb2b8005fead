/*
 * Builds expression nodes so that equal requests share one node. The creation functions lead to
 * `creer`, which settles the special cases (errors, leaves, digit strings, negative numbers,
 * single arguments) and hands the rest to `chercherOuCreer`. That one rewrites the arguments,
 * computes the key of the final form, searches the store and calls `creerNoeud` when nothing is
 * found. The `TelleQuelle` path skips the flattening and number rewrites but still normalises
 * parentheses. `CreerFeuille` goes straight to the store with a code given by its caller.
 */
#include <algorithm>
#include <vector>

#include "atomes.h"
#include "erreurs.h"
#include "interne_expressions.h"
#include "memoire.h"
#include "objet.h"
#include "operateurs.h"
#include "symboles_noyau.h"
#include "symboles_predefinis.h"
#include "tables_expressions.h"
#include "textes.h"
#include "valeurs.h"

namespace {

// Arities 0, 1 and 2 are their own storage class; any other value, such as 5 or a negative arity,
// falls in class 3.
int classePourArite(int r) { return r == 0 ? 0 : r == 1 ? 1 : r == 2 ? 2 : 3; }

// The sum of the bytes modulo 721 stays in 0..720, the range `creerNoeud` accepts; reading them as
// unsigned keeps accented letters from making it negative. "ab" gives 97 + 98 = 195, and so does
// "ba".
int hcodeTexte(const std::string& t) {
  int h = 0;
  for (unsigned char c : t) h = (h + c) % 721;
  return h;
}

// Gives the cursor's mark, or null for anything but a cursor node, so that callers can use the
// result as a test.
Alo* marqueCurseur(Alo* x) { return estNoeud(x) && x->Operateur() == op::curseur ? x->OperInfos() : nullptr; }

// Wraps `x` as `modele` (a cursor or selection node) wraps its argument.
Alo* envelopperComme(Alo* modele, Alo* x) {
  return CreerExpressionTelleQuelle(modele->Operateur(), modele->OperInfos(), liste1(x), modele->Dev());
}

// Declared ahead because a digit string that cannot become an integer falls back on it.
Alo* chercherOuCreer(int classe, Alo* op, Alo* operInfos, Alo* arguments, bool dev, bool telleQuelle);

// ------------------------------------------------------------ digit strings

bool estChiffre(Alo* x) { return estNoeud(x) && x->Operateur() == op::chiffre; }

// Folds digit leaves into an integer from left to right: 4 then 2 gives 4, then 4 * 10 + 2 = 42. A
// string that is empty, too long, too large, zero-led or holds something else stays a `nat` node.
Alo* creerChaineDeChiffres(Alo* operInfos, Alo* arguments, bool dev) {
  std::vector<Alo*> args = versVecteur(arguments);
  size_t n = args.size();
  // Ten digits are enough for the largest accepted value, 1000000000, and cannot overflow
  // `valeur`.
  bool entierPossible = n >= 1 && n <= 10;
  Alo* enveloppe = nullptr; // the cursor or selection carried to the integer
  long long valeur = 0;
  for (size_t i = 0; i < n && entierPossible; ++i) {
    Alo* a = args[i];
    if (estNoeud(a) && a->Operateur() == op::selection) {
      // A selection can move to the integer when it covers the sole digit; around one digit of
      // several it has no equivalent on the integer.
      if (n != 1) entierPossible = false;
      enveloppe = a;
      a = Argument(a, 0);
    } else if (Alo* marque = marqueCurseur(a)) {
      // A cursor fits an integer just before its first digit or just after its last one. One
      // wrapper at most is carried, so a second one also keeps the string as `nat`.
      bool permis = (marque == sym::devant && i == 0) || (marque == sym::derriere && i == n - 1);
      if (!permis || enveloppe != nullptr) entierPossible = false;
      enveloppe = a;
      a = Argument(a, 0);
    }
    // One wrapper has been removed at this point, so a digit under two of them is refused here
    // too.
    if (!estChiffre(a)) {
      entierPossible = false;
      break;
    }
    valeur = valeur * 10 + valeurEntiere(a->Arguments());
  }
  // A leading zero would be lost in an integer: 0 7 stays a string, while a lone 0 becomes the
  // integer 0. The loop has already shown that each argument is a digit under at most one wrapper.
  if (entierPossible && n > 1 && valeurEntiere(SansCurseur(args[0])->Arguments()) == 0) entierPossible = false;
  if (entierPossible && valeur < 1000000001) {
    Alo* e = entier(static_cast<int32_t>(valeur));
    return enveloppe == nullptr ? e : envelopperComme(enveloppe, e);
  }
  // Passing false for `telleQuelle` lets nested strings be flattened and non-numeric content be
  // turned into a product.
  return chercherOuCreer(3, op::nat, operInfos, arguments, dev, false);
}

// ---------------------------------------------------------------- flattening

// The explicit-sign indices of a product as flags over its `n` factors, so
// that a long product is looked at once per factor.
std::vector<char> signesEnTableau(Alo* indices, size_t n) {
  // Indices that are not integers or lie outside 0..n-1 are ignored, so callers can index the
  // result by factor position without a check.
  std::vector<char> r(n, 0);
  for (Alo* l = indices; estListe(l); l = reste(l)) {
    Alo* i = tete(l);
    if (estEntier(i) && valeurEntiere(i) >= 0 && static_cast<size_t>(valeurEntiere(i)) < n) r[valeurEntiere(i)] = 1;
  }
  return r;
}

// Splices the arguments of same-operator arguments (or wraps them in
// parentheses for a developed sum or product). Explicit-sign indices of a
// product follow their factors.
void aplatir(Alo* op, Alo*& arguments, Alo*& operInfos, bool dev) {
  // A first pass looks for something to splice, seeing through cursors and selections; without it
  // both lists are left untouched.
  bool aFaire = false;
  for (Alo* l = arguments; estListe(l) && !aFaire; l = reste(l)) {
    Alo* a = SansCurseur(tete(l));
    aFaire = a != nullptr && a->EstExpression() && a->Operateur() == op;
  }
  if (!aFaire) return;
  std::vector<Alo*> args = versVecteur(arguments);
  bool produit = op == op::multiplier;
  // Sign indices count the factors before splicing, so they are read as flags now and written back
  // as positions in `resultat`.
  std::vector<char> signesDonnes = produit ? signesEnTableau(operInfos, args.size()) : std::vector<char>();
  std::vector<Alo*> resultat;
  std::vector<int> signes;
  for (size_t i = 0; i < args.size(); ++i) {
    Alo* a = args[i];
    Alo* interieur = SansCurseur(a);
    int debut = static_cast<int>(resultat.size());
    // A sign on a spliced product moves to its first factor. For a, (b c), d with index 2 on d,
    // `debut` is 3 when d is reached, so the new index is 3.
    if (produit && signesDonnes[i]) signes.push_back(debut);
    if (!(interieur->EstExpression() && interieur->Operateur() == op)) {
      resultat.push_back(a);
      continue;
    }
    if (dev) {
      // A developed node keeps its nesting visible: an inner sum or product gets parentheses,
      // while arguments of other operators stay as they are.
      if (op == op::plus || op == op::multiplier)
        resultat.push_back(CreerExpression(op::parenthese, nullptr, liste1(a), false));
      else
        resultat.push_back(a);
      continue;
    }
    std::vector<Alo*> fils = versVecteur(interieur->Arguments());
    std::vector<char> signesFils = produit ? signesEnTableau(interieur->OperInfos(), fils.size()) : std::vector<char>();
    bool selection = estNoeud(a) && a->Operateur() == op::selection;
    Alo* curseur = marqueCurseur(a) ? a : nullptr;
    for (size_t k = 0; k < fils.size(); ++k) {
      Alo* f = fils[k];
      // The selected node disappears in the splice, so each of its children is selected whole in
      // its place.
      if (selection) f = CreerExpressionTelleQuelle(op::selection, sym::tout, liste1(f), false);
      if (curseur != nullptr) {
        bool premier = k == 0, dernier = k + 1 == fils.size();
        Alo* marque = curseur->OperInfos();
        // A cursor marks one end, so it goes to a single child: the last one for `derriere`, the
        // first one for any other mark.
        if ((marque == sym::derriere && dernier) || (marque != sym::derriere && premier))
          f = envelopperComme(curseur, f);
      }
      // The size of `resultat` is the position `f` is about to take. The inner sign at k = 0 is
      // passed over because the place before the first child is governed by the outer product's
      // own index, recorded above.
      if (produit && k > 0 && signesFils[k])
        signes.push_back(static_cast<int>(resultat.size()));
      resultat.push_back(f);
    }
  }
  arguments = versListe(resultat);
  if (produit) {
    // Positions were recorded in increasing order, so the rebuilt list is sorted. Other operators
    // keep the `operInfos` they came with.
    std::vector<Alo*> indices;
    for (int s : signes) indices.push_back(entier(s));
    operInfos = versListe(indices);
  }
}

// Accepts a non-negative integer, a `nat` node or a digit leaf, looking through cursors and
// selections.
bool naturelOuNat(Alo* x) {
  x = SansCurseur(x);
  return (estEntier(x) && valeurEntiere(x) >= 0) || (estNoeud(x) && x->Operateur() == op::nat) || estChiffre(x);
}

// A `nat` string holding something other than natural numbers becomes a
// product: runs of digits become integers and products are spliced in.
void natEnProduit(Alo*& op, Alo*& arguments) {
  // Both parameters are references: on a change the caller goes on with `multiplier` and the new
  // factors. The arguments 1, 2, x, 3 become the product of 12, x and 3.
  std::vector<Alo*> args = versVecteur(arguments);
  bool toutNaturel = true;
  for (Alo* a : args)
    if (!naturelOuNat(a)) toutNaturel = false;
  if (toutNaturel) return;
  std::vector<Alo*> resultat;
  std::vector<Alo*> chiffres;
  // Closes the pending run of digits. Building it as `nat` gives an integer where possible; an
  // empty run adds nothing, so no empty factor appears.
  auto finirChiffres = [&] {
    if (chiffres.empty()) return;
    resultat.push_back(CreerExpression(op::nat, nullptr, versListe(chiffres), false));
    chiffres.clear();
  };
  for (Alo* a : args) {
    // Wrappers are not looked through here: a digit under a cursor ends the run and becomes a
    // factor of its own, keeping its cursor.
    if (estChiffre(a)) {
      chiffres.push_back(a);
      continue;
    }
    finirChiffres();
    // Flattening has already run, and for `nat` rather than for a product, so inner products must
    // be spliced here.
    if (estNoeud(a) && a->Operateur() == op::multiplier) {
      for (Alo* f : versVecteur(a->Arguments())) resultat.push_back(f);
    } else {
      resultat.push_back(a);
    }
  }
  finirChiffres();
  arguments = versListe(resultat);
  op = op::multiplier;
}

// ------------------------------------------------------------ lookup/create

Alo* chercherOuCreer(int classe, Alo* op, Alo* operInfos, Alo* arguments, bool dev, bool telleQuelle) {
  // The rewrites change the local copies of `op`, `operInfos` and `arguments`, and must come
  // before the hash and the key, which have to describe the node as stored.
  if (estListe(arguments)) {
    if (!telleQuelle) {
      if (classe == 3 && op != op::donne) aplatir(op, arguments, operInfos, dev);
      if (op == op::nat) natEnProduit(op, arguments);
    }
    // the required parentheses first: the signs of a product look at the
    // factors as they will be written
    arguments = normaliserParentheses(op, arguments);
    if (!telleQuelle && op == op::multiplier) operInfos = signesExplicites(arguments, operInfos);
  }
  // A leaf hashes its atom; other nodes add up the codes of their arguments.
  int hcode = classe == 0 ? hcodeFeuille(op, arguments) : HcodeDe(arguments);
  bool nonUnique = aPropriete(op, sym::nonUnique);
  uint64_t cle = cleDeNoeud(op, operInfos, arguments, dev);
  // Operators with the `nonUnique` property skip the search, so each call gives a new node even
  // for equal arguments.
  if (!nonUnique) {
    ExpNonEnt* trouve = nullptr;
    try {
      trouve = chercherNoeud(classe, cle, op, operInfos, arguments, dev);
    } catch (const erreur_gene&) {
      // a failing comparison is shown and a new node is made
      try {
        // Reporting can itself raise; the inner catch swallows that so that creation still goes
        // on.
        erreur("Erreur represente, pour " + versTexte(op) + " " + versTexte(arguments));
      } catch (const erreur_gene&) {
      }
    }
    if (trouve != nullptr) return trouve;
  }
  ExpNonEnt* e = creerNoeud(classe, op, operInfos, arguments, dev, hcode);
  e->cleTable = cle;
  if (nonUnique)
    ajouterNonUnique(e);
  else
    insererNoeud(e);
  return e;
}

// Lets an error among the arguments absorb the whole expression: `creer` tests this before
// anything else.
bool contientErreur(Alo* arguments) {
  if (arguments == expErreur()) return true;
  return estListe(arguments) && membre(expErreur(), arguments) != nullptr;
}

// A negative integer made from moins(n), with the cursor and selection
// wrappers of n carried around it.
Alo* entierNegatif(Alo* argument) {
  std::vector<Alo*> enveloppes;
  Alo* x = argument;
  while (estMarqueCurseur(x)) {
    enveloppes.push_back(x);
    x = Argument(x, 0);
  }
  // The number is an integer or a digit leaf, whose value is its atom. `creer` has checked that it
  // is positive, so negating it cannot overflow.
  int32_t v = estEntier(x) ? valeurEntiere(x) : valeurEntiere(x->Arguments());
  Alo* r = entier(-v);
  // Wrappers were collected from the outside in, so they are put back in reverse to keep their
  // nesting.
  for (auto it = enveloppes.rbegin(); it != enveloppes.rend(); ++it) {
    Alo* marque = (*it)->OperInfos();
    // a cursor before the number, or a whole selection, now designates the
    // integer's argument (its absolute value), not the sign in front
    if (marque == sym::devant) marque = liste2(entier(0), sym::devant);
    if (marque == sym::tout) marque = liste1(entier(0));
    r = CreerExpressionTelleQuelle((*it)->Operateur(), marque, liste1(r), (*it)->Dev());
  }
  return r;
}

// The order of the cases matters: errors win over everything, leaves leave before any list
// handling, and number rewrites come before the choice of storage class.
Alo* creer(Alo* op, Alo* operInfos, Alo* arguments, bool dev, bool telleQuelle) {
  if (contientErreur(arguments)) return expErreur();
  // `OpErr` has no fixed arity: its number of arguments decides, and with none it is stored as a
  // leaf.
  int r = op == op::OpErr ? longueur(arguments) : AriteDe(op);
  if (r == 0) return chercherOuCreer(0, op, operInfos, arguments, dev, true);
  if (!telleQuelle && op == op::nat) return creerChaineDeChiffres(operInfos, arguments, dev);
  // Minus applied to 5 becomes the integer -5. Minus applied to 0 and a developed minus stay
  // nodes.
  if (!telleQuelle && op == op::moins && !dev && estListe(arguments)) {
    Alo* a = SansCurseur(tete(arguments));
    bool nombre = (estEntier(a) && valeurEntiere(a) > 0) || (estChiffre(a) && valeurEntiere(a->Arguments()) > 0);
    if (nombre && reste(arguments) == nullptr) return entierNegatif(tete(arguments));
  }
  if (!telleQuelle && estListe(arguments)) {
    // leading digit leaves become the equal integers (symbols are passed over)
    bool aChiffre = false;
    for (Alo* l = arguments; estListe(l) && !aChiffre; l = reste(l)) {
      Alo* a = tete(l);
      if (estSymbole(a)) continue;
      if (!estChiffre(a)) break;
      aChiffre = true;
    }
    if (aChiffre) {
      std::vector<Alo*> args = versVecteur(arguments);
      // Conversion stops at the first argument that is neither a symbol nor a digit: in 3, x, 4
      // the 3 becomes an integer and the 4 stays a leaf.
      for (Alo*& a : args) {
        if (estSymbole(a)) continue;
        if (!estChiffre(a)) break;
        a = a->Arguments();
      }
      arguments = versListe(args);
    }
  }
  int classe = classePourArite(r);
  // An n-ary operator with one argument is that argument: a sum of just a returns a. Operators
  // accepted by `estBloc` keep their node.
  if (classe == 3 && longueur(arguments) == 1 && !estBloc(op)) return tete(arguments);
  return chercherOuCreer(classe, op, operInfos, arguments, dev, telleQuelle);
}

} // namespace

Alo* CreerExpression(Alo* operateur, Alo* operInfos, Alo* arguments, bool dev) {
  return creer(operateur, operInfos, arguments, dev, false);
}

Alo* CreerExpressionTelleQuelle(Alo* operateur, Alo* operInfos, Alo* arguments, bool dev) {
  return creer(operateur, operInfos, arguments, dev, true);
}

// Does not consult the error constant, so it can build the first constants before that one exists.
// The caller supplies `hcode`, which must lie in 0..720.
Alo* CreerFeuille(Alo* operateur, Alo* atome, int hcode) {
  uint64_t cle = cleDeNoeud(operateur, nullptr, atome, false);
  if (ExpNonEnt* trouve = chercherNoeud(0, cle, operateur, nullptr, atome, false)) return trouve;
  ExpNonEnt* e = creerNoeud(0, operateur, nullptr, atome, false, hcode);
  e->cleTable = cle;
  insererNoeud(e);
  return e;
}

Alo* CreerVariable(const std::string& nom) { return CreerExpression(op::var, nullptr, symbole(nom), false); }

Alo* CreerTexteAlg(const std::string& texte) {
  // the text takes the level of the node that holds it; when an equal node
  // exists already, it is left to the store's reclaiming (a permanent text
  // per call, as for every step of every preview, would never be)
  return CreerExpression(op::TexteAlg, nullptr, chaine(texte), false);
}

// `erreur` raises, so the subtraction is reached with 0..9 only: '7' gives the shared leaf for 7.
Alo* ChiffreDeCaractere(char c) {
  if (c < '0' || c > '9') erreur(std::string("charToChif, mauvais argument : ") + c);
  return chiffreExp(c - '0');
}

// Digits and Booleans get the codes that `creerConstantesExpressions` gives to `CreerFeuille`, so
// a leaf has the same code by either route.
int hcodeFeuille(Alo* op, Alo* atome) {
  if (op == op::chiffre) return valeurEntiere(atome) % 721;
  if (op == op::bool_) {
    if (atome == sym::faux) return 0;
    if (atome == sym::vrai) return 1;
    if (atome == sym::erreur) return 2;
  }
  if (estEntier(atome)) return atome->Hcode();
  // A symbol may carry its own code as a property. Variables and texts skip it and hash their
  // characters, as does a symbol without an integer code.
  if (op != op::var && op != op::TexteAlg && estSymbole(atome)) {
    Alo* code = get_prop(atome, champ::hcode);
    if (estEntier(code)) return valeurEntiere(code) % 721;
  }
  return hcodeTexte(texteAtome(atome));
}

// Codes are added modulo 721, so the order of arguments does not count: 700 and 50 give 29 either
// way. Null counts 0, nested lists are added up recursively, and a bare atom raises.
int HcodeDe(Alo* arguments) {
  if (arguments == nullptr) return 0;
  if (arguments->EstExpression()) return arguments->Hcode();
  if (!estListe(arguments)) erreur("HcodeDe, l'argument n'est ni une Expr, ni une liste");
  int h = 0;
  for (Alo* l = arguments; estListe(l); l = reste(l)) {
    Alo* a = tete(l);
    int ha;
    if (a != nullptr && a->EstExpression())
      ha = a->Hcode();
    else if (a == nullptr || estListe(a))
      ha = HcodeDe(a);
    else
      erreur("HcodeDe, l'argument n'est ni une Expr, ni une liste");
    h = (h + ha) % 721;
  }
  return h;
}

// Anything that is not a node, such as an integer, counts as depth 1, like a leaf.
int32_t ProfondeurDe(Alo* e) {
  ExpNonEnt* n = noeud(e);
  return n == nullptr ? 1 : n->profondeur;
}

void verifierProfondeur(int32_t profondeur) {
  if (profondeur > profondeurMaximaleExpression) erreur(texteDe("ExpressionTropProfonde"));
}

namespace {

int32_t profondeurArguments(Alo* arguments) {
  int32_t p = 0;
  for (Alo* l = arguments; estListe(l); l = reste(l)) p = std::max(p, ProfondeurDe(tete(l)));
  return p;
}

} // namespace

// Makes the node without searching for an equal one; the key and the insertion are left to the
// caller.
ExpNonEnt* creerNoeud(int classe, Alo* operateur, Alo* operInfos, Alo* arguments, bool dev, int hcode) {
  if (hcode < 0 || hcode > 720) erreur("hcode hors limites");
  // One more than the deepest argument: a function of a variable has depth 1 + 1 = 2. The limit is
  // checked before allocation, so a refusal leaves no half-filled node.
  int32_t profondeur = classe == 0 ? 1 : 1 + profondeurArguments(arguments);
  verifierProfondeur(profondeur);
  ExpNonEnt* e = allouerNoeud(classe);
  e->zref = reglagesMagasin.niveauCreation;
  e->hcode = static_cast<int16_t>(hcode);
  e->operateur = operateur;
  // The list of infos is copied, so later changes to the caller's list do not reach the node. The
  // argument list is taken as it is and shared with the caller.
  e->operInfos = estListe(operInfos) ? copylist(operInfos) : operInfos;
  e->arguments = arguments;
  e->dev = dev;
  e->profondeur = profondeur;
  // The test reads the node, so the fields above must be set first. A transparent wrapper points
  // to what it finally encloses; any other node points to itself.
  e->interieur = estEnveloppeTransparente(e) ? SansEnveloppes(tete(arguments)) : e;
  ++compteursExpressions.vivants[classe];
  // what a node holds lives as long as the node
  alignerNiveau(e->operInfos, e);
  alignerNiveau(e->arguments, e);
  // Comes last because it works on a node whose fields and levels are already set.
  analyserNoeud(e);
  return e;
}
