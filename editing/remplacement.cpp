/*
 * Rebuilds an expression around the place a position names. `remplace` goes down one index at a
 * time and rebuilds the ancestors on the way back; at the last index an n-ary node goes to
 * `RempOuInsIciNaire`, which drops, inserts or splices arguments, and another node has one
 * argument exchanged. The outcome is shown by cursor and selection markers put inside the tree, so
 * that they follow the part through the rebuilding. `remplacer` and `remplacerAvecCurseur` run
 * this with markers, then read them back as positions and strip them.
 */
#include "remplacement.h"

#include <algorithm>
#include <vector>

#include "erreurs.h"
#include "expression.h"
#include "interne_positions.h"
#include "liste.h"
#include "marqueurs.h"
#include "nombres.h"
#include "objet.h"
#include "operateurs.h"
#include "positions.h"
#include "symboles_noyau.h"
#include "symboles_predefinis.h"

namespace {

bool estOp(Alo* x, Alo* o) { return estExpression(x) && !estFeuille(x) && x->Operateur() == o; }
// A non-negative integer counts as n-ary, so its digits are edited as the arguments of a node are;
// a negative one does not.
bool estNaire(Alo* e) {
  if (estEntier(e)) return valeurEntiere(e) >= 0;
  return estNoeud(e) && noeud(e)->classe() == 3;
}
bool estChiffreOuNat(Alo* x) {
  x = SansCurseur(x);
  if (estEntier(x)) return valeurEntiere(x) >= 0;
  return estNoeud(x) && (x->Operateur() == op::nat || x->Operateur() == op::chiffre);
}
Alo* operateurSansMarqueur(Alo* x) {
  x = SansCurseur(x);
  return estExpression(x) && !estFeuille(x) ? x->Operateur() : nullptr;
}

// The pieces a spliced operand brings: its arguments, with its cursor
// marker carried to the first (or last, for `derriere`) and its selection
// to each.
std::vector<Alo*> pieces(Alo* a) {
  std::vector<Alo*> enveloppes;
  Alo* x = a;
  while (estMarqueurCurseur(x) || estMarqueurSelection(x)) {
    enveloppes.push_back(x);
    x = Argument(x, 0);
  }
  std::vector<Alo*> fils = versVecteur(x->Arguments());
  if (estOp(x, op::chiffre)) fils = {x};
  for (size_t k = 0; k < fils.size(); ++k)
    for (auto it = enveloppes.rbegin(); it != enveloppes.rend(); ++it) {
      Alo* w = *it;
      bool dernier = k + 1 == fils.size();
      // With a `derriere` cursor around a+b, b carries the cursor; with another side, a does. A
      // selection goes on both.
      if (estMarqueurSelection(w))
        fils[k] = MarquerSelection(sym::tout, fils[k]);
      else if ((w->OperInfos() == sym::derriere && dernier) || (w->OperInfos() != sym::derriere && k == 0))
        fils[k] = MarquerCurseur(w->OperInfos(), fils[k]);
    }
  return fils;
}

// The operator information of a product lists the indices of the factors with a written sign: with
// (2), the sign stands before the third factor and not before the second.
bool signeAvant(Alo* produit, int i) {
  Alo* s = produit->OperInfos();
  return estListe(s) && membre(entier(i), s) != nullptr;
}

struct Element {
  Alo* x;
  bool signe; // the product's sign is shown before it
};

// A product whose first factor is an opposite: the minus is taken out, so
// that the result reads back as written: -(a b).
Alo* produitSansMoinsEnTete(std::vector<Element>& liste, bool dev) {
  // Gives null, with `liste` untouched, when the first factor is no plain opposite, and
  // `construireNaire` then builds an ordinary product. For -2 and x, the 2 takes the first place
  // and the result is -(2 x).
  Alo* premier = liste[0].x;
  bool selectionne = estMarqueurSelection(premier);
  Alo* f = selectionne ? Argument(premier, 0) : premier;
  Alo* argument = nullptr;
  if (estOp(f, op::moins) && !estEntier(f) && !f->Dev())
    argument = Argument(f, 0);
  else if (estEntier(f) && valeurEntiere(f) < 0)
    argument = entier(-valeurEntiere(f));
  if (argument == nullptr) return nullptr;
  liste[0].x = selectionne ? MarquerSelection(sym::tout, argument) : argument;
  std::vector<Alo*> args, signes;
  for (size_t i = 0; i < liste.size(); ++i) {
    args.push_back(liste[i].x);
    if (i > 0 && liste[i].signe) signes.push_back(entier(static_cast<int32_t>(i)));
  }
  Alo* produit = CreerExpression(op::multiplier, versListe(signes), versListe(args), dev);
  Alo* moins = CreerExpression(op::moins, nullptr, liste1(produit), false);
  return selectionne ? MarquerSelection(sym::partie, moins) : moins;
}

Alo* construireNaire(Alo* e, std::vector<Element>& liste, bool marquer) {
  Alo* o = e->Operateur();
  if (liste.empty()) return marquer ? MarquerCurseur(sym::dedans, expInterrogation()) : expInterrogation();
  std::vector<Alo*> args;
  for (const Element& el : liste) args.push_back(el.x);
  // A number stays a number with one digit left, so this comes before the test for a lone
  // argument: 12 without its 1 is still a `nat` around 2.
  if (o == op::nat) return CreerExpression(op::nat, nullptr, versListe(args), false);
  // a+b without b is just a; an `OpErr` node stays around its one argument.
  if (liste.size() == 1 && o != op::OpErr) return liste[0].x;
  if (o == op::multiplier) {
    if (Alo* r = produitSansMoinsEnTete(liste, e->Dev())) return r;
    std::vector<Alo*> signes;
    for (size_t i = 1; i < liste.size(); ++i)
      if (liste[i].signe) signes.push_back(entier(static_cast<int32_t>(i)));
    return CreerExpression(o, versListe(signes), versListe(args), e->Dev());
  }
  return CreerExpression(o, e->OperInfos(), versListe(args), e->Dev());
}

} // namespace

Alo* RempOuInsIciNaire(Alo* e, Alo* p, Alo* a, bool marquer, bool fusion, bool inserer) {
  std::vector<Alo*> args = versVecteur(e->Arguments());
  int n = static_cast<int>(args.size());
  bool produit = e->Operateur() == op::multiplier;
  Alo* t = tete(p);
  std::vector<int> S = estMultiSelection(t) ? indicesMulti(t) : std::vector<int>{indiceDe(t)};
  Alo* fin = dernierElement(p);
  Alo* cote = estMarqueDeCote(fin) ? fin : nullptr;
  int c = S.empty() ? 0 : S[0];
  int ici = c; // where the replacement goes among the arguments
  // Insertion removes nothing: with S emptied, `choisi` answers false for each index, and `ici`
  // alone splits the arguments.
  if (inserer) {
    if (cote == sym::derriere) ici = c + 1;
    S.clear();
  }
  auto choisi = [&S](int i) { return std::find(S.begin(), S.end(), i) != S.end(); };
  if (a == nullptr && marquer && !S.empty()) {
    // the cursor goes where the deleted part stood: after the last argument
    // kept before it, else before the first one kept after it
    int dernierChoisi = S.back(), k = -1;
    // For a b c d without {1, 2}, k ends at 0 and the cursor is behind a; without {0}, it is in
    // front of b. If no argument is kept, `construireNaire` puts it inside "?".
    for (int i = 0; i < dernierChoisi; ++i)
      if (!choisi(i)) k = i;
    if (k >= 0) {
      args[k] = MarquerCurseur(sym::derriere, args[k]);
    } else {
      for (int i = dernierChoisi + 1; i < n && k < 0; ++i)
        if (!choisi(i)) k = i;
      if (k >= 0) args[k] = MarquerCurseur(sym::devant, args[k]);
    }
  }
  std::vector<Element> avant, apres;
  for (int i = 0; i < n; ++i) {
    if (choisi(i)) continue;
    Element el{args[i], produit && signeAvant(e, i)};
    // The replacement goes where the first chosen argument stood: a+b+c with {0, 2} replaced by x
    // is x+b.
    if (i < ici)
      avant.push_back(el);
    else
      apres.push_back(el);
  }
  std::vector<Element> liste = avant;
  if (a != nullptr) {
    Alo* o = e->Operateur();
    bool memeOperateur = operateurSansMarqueur(a) == o && estNaire(SansCurseur(a));
    bool associatif = get_prop(o, sym::associatif) == sym::vrai;
    // Digits always join a number. An argument of the node's own operator is spliced on request,
    // or when the operator is not declared associative: b replaced by c+d in a+b gives a+c+d with
    // `fusion`, and otherwise, for an associative +, keeps c+d as one nested argument.
    bool episser = (o == op::nat && estChiffreOuNat(a)) || (memeOperateur && o != op::nat && (fusion || !associatif));
    bool signeIci = produit && !inserer && c < n && signeAvant(e, c);
    if (episser) {
      Alo* interieur = SansCurseur(a);
      std::vector<Alo*> morceaux = pieces(a);
      for (size_t k = 0; k < morceaux.size(); ++k) {
        Alo* x = morceaux[k];
        if (marquer && !estMarqueurSelection(x)) x = MarquerSelection(sym::tout, x);
        // The first piece inherits the sign of the factor it replaces; the others keep those of
        // the spliced product, under its own numbering.
        bool signe = k == 0 ? signeIci : (produit && signeAvant(interieur, static_cast<int>(k)));
        liste.push_back({x, signe});
      }
    } else {
      liste.push_back({marquer && !estMarqueurSelection(a) ? MarquerSelection(sym::tout, a) : a, signeIci});
    }
  }
  for (const Element& el : apres) liste.push_back(el);
  // A product shows no sign before its first factor: taking a out of a×b would otherwise leave the
  // sign of b in front.
  if (!liste.empty()) liste[0].signe = false;
  return construireNaire(e, liste, marquer);
}

namespace {

Alo* rempOuInsIci(Alo* e, Alo* p, Alo* a, bool marquer, bool fusion) {
  // An `OpErr` node with the tree mark keeps its argument count, so a deletion leaves "?" instead
  // of closing the gap.
  bool naire = estNaire(e) && !(e->Operateur() == op::OpErr && e->Dev());
  if (naire) return RempOuInsIciNaire(e, p, a, marquer, fusion, false);
  int i = indiceDe(tete(p));
  Alo* trou = marquer ? MarquerCurseur(sym::dedans, expInterrogation()) : expInterrogation();
  Alo* x = a == nullptr ? trou : marquer ? MarquerSelection(sym::tout, a) : a;
  return RemplaceNthArg(e, i, x);
}

// The digits of an integer being typed (a cursor marker around it).
Alo* remplaceDansEntier(Alo* marqueur, Alo* p, Alo* a, bool marquer, bool fusion) {
  if (a != nullptr) erreur("remplace, cas non prévu dans un entier");
  Alo* x = Argument(marqueur, 0);
  Alo* info = marqueur->OperInfos();
  bool negatif = valeurEntiere(x) < 0;
  Alo* absolu = negatif ? entier(-valeurEntiere(x)) : x;
  Alo* suite = negatif ? reste(p) : p;
  Alo* r = SansMarqueurCurseur(remplace(absolu, suite, nullptr, marquer, fusion));
  if (negatif) r = CreerExpression(op::moins, nullptr, liste1(r), false);
  Alo* t = suite != nullptr ? tete(suite) : nullptr;
  int premier = estIndice(t) ? indiceDe(t) : estMultiSelection(t) && !indicesMulti(t).empty() ? indicesMulti(t)[0] : 0;
  int nombre = estMultiSelection(t) ? static_cast<int>(indicesMulti(t).size()) : 1;
  int k = valeurEntiere(info);
  // An offset of 3 in 1234 becomes max(1, 3 - 1) = 2 when digit 1 goes; an offset at or before the
  // first deleted digit stays.
  if (k > premier) k = std::max(premier, k - nombre);
  return CreerExpressionTelleQuelle(op::curseur, entier(k), liste1(r), false);
}

} // namespace

Alo* chiffreEnEntier(Alo* a) {
  if (estNoeud(a) && estFeuille(a) && a->Operateur() == op::chiffre)
    return CreerExpression(op::nat, nullptr, liste1(a), false);
  return a;
}

Alo* remplace(Alo* e, Alo* p, Alo* a, bool marquer, bool fusion) {
  a = chiffreEnEntier(a);
  if (p == nullptr || (estListe(p) && tete(p) == sym::dedans && reste(p) == nullptr)) {
    if (a == nullptr) return marquer ? MarquerCurseur(sym::dedans, expInterrogation()) : expInterrogation();
    return marquer ? MarquerSelection(sym::tout, a) : a;
  }
  if (!estListe(p)) erreurAvecValeur("remplace, position incorrecte", p);
  // Tested before the other markers: here the offset counts digits and must be worked out again,
  // not copied.
  if (estMarqueurCurseur(e) && estEntier(e->OperInfos())) return remplaceDansEntier(e, p, a, marquer, fusion);
  if (estMarqueurCurseur(e) || estMarqueurSelection(e)) {
    // markers are not counted by positions
    Alo* r = remplace(Argument(e, 0), p, a, marquer, fusion);
    return CreerExpressionTelleQuelle(e->Operateur(), e->OperInfos(), liste1(r), e->Dev());
  }
  Alo* t = tete(p);
  if (estIndice(t)) {
    int i = indiceDe(t);
    Alo* arg = Argument(e, i);
    if (arg == nullptr) erreurAvecValeur("remplace, position incorrecte", p);
    Alo* suite = reste(p);
    // The descent also stops one index early at a bracket node: with (1 0) on a×(b+c), the bracket
    // is replaced together with the b+c it holds.
    bool ici = suite == nullptr || tete(suite) == sym::dedans ||
               (reste(suite) == nullptr && estOp(SansCurseur(arg), op::parenthese) && estIndice(tete(suite)));
    if (ici) return rempOuInsIci(e, p, a, marquer, fusion);
    return RemplaceNthArg(e, i, remplace(arg, suite, a, marquer, fusion));
  }
  if (estFormeOperateur(t)) {
    Alo* x = troisieme(t);
    if (!estOp(e, op::moins) || !estListe(x) || x == nullptr || tete(x) != entier(0))
      erreur("remplace, situation \"operateur\" incorrecte");
    Alo* argument = Argument(e, 0);
    // For -(a b) with the minus and a chosen, x gives x b and the minus goes, while -x gives -(x
    // b), only its argument going in. A negative integer takes the first way;
    // `produitSansMoinsEnTete` takes its minus out when it comes to head a product.
    if (a == nullptr || !estOp(SansCurseur(a), op::moins) || estEntier(SansCurseur(a)))
      return remplace(argument, reste(x), a, marquer, fusion);
    Alo* r = remplace(argument, reste(x), Argument(SansCurseur(a), 0), marquer, fusion);
    // When the whole argument was replaced, its mark moves up around the minus; otherwise the
    // opposite is marked as selected in part.
    bool toutChoisi = estMarqueurSelection(r) && r->OperInfos() == sym::tout;
    if (toutChoisi) r = Argument(r, 0);
    Alo* moins = CreerExpression(op::moins, nullptr, liste1(r), e->Dev());
    if (!marquer) return moins;
    return MarquerSelection(toutChoisi ? sym::tout : sym::partie, moins);
  }
  if (estMultiSelection(t)) return RempOuInsIciNaire(e, p, a, marquer, fusion, false);
  erreurAvecValeur("remplace, position incorrecte", p);
}

ResultatEdition remplacer(Alo* e, Alo* p, Alo* a, bool fusion) {
  if (p == sym::tout || p == sym::rien) p = nullptr;
  Alo* r = remplace(e, p, a, true, fusion);
  if (a == nullptr) {
    // The cursor is read while its marker is still in the tree; the next line strips it.
    Alo* curseur = PositionCurseur(r);
    return {ExtraireSelection(SansMarqueurCurseur(r)).expression, curseur, sym::rien};
  }
  Alo* curseur = PositionCurseur(r);
  SelectionExtraite s = ExtraireSelection(RetirerCurseur(curseur, r));
  return {s.expression, sym::rien, s.selection};
}

ResultatEdition remplacerAvecCurseur(Alo* e, Alo* p, Alo* a, bool fusion) {
  if (p == sym::tout || p == sym::rien) p = nullptr;
  Alo* r = remplace(e, p, a, true, fusion);
  // The selection markers go first, so the cursor position is read in the expression about to be
  // returned.
  Alo* sans = ExtraireSelection(r).expression;
  Alo* curseur = PositionCurseur(sans);
  return {RetirerCurseur(curseur, sans), curseur, sym::rien};
}

ResultatEdition supprimerSousExp(Alo* e, Alo* p) { return remplacer(e, p, nullptr, true); }
