// Normalising selections and cursors: the ends of a selection, cuts inside
// numbers and signs, and the equivalent cursors up and down the tree.
#include "erreurs.h"
#include "expression.h"
#include "interne_positions.h"
#include "objet.h"
#include "operateurs.h"
#include "symbole.h"
#include "symboles_noyau.h"
#include "symboles_predefinis.h"

namespace {

[[noreturn]] void boutIncorrect(Alo* s) {
  erreurAvecValeur("PositionDeBoutDeSelection, position incorrecte", s);
}

Alo* boutDeSelection(Alo* e, Alo* s, bool gauche, Alo* selection) {
  Alo* cote = gauche ? sym::devant : sym::derriere;
  if (s == nullptr) return liste1(cote);
  if (!estListe(s)) boutIncorrect(selection);
  Alo* a = tete(s);
  if (estIndice(a)) {
    if (reste(s) == nullptr) return liste2(a, cote);
    return cons(a, boutDeSelection(Argument(e, indiceDe(a)), reste(s), gauche, selection));
  }
  if (a == sym::operateur) return gauche ? liste1(sym::devant) : liste2(entier(0), sym::devant);
  if (estFormeOperateur(a)) {
    if (gauche) return liste1(sym::devant);
    // the right end of the last factor taken with the sign
    Alo* x = troisieme(a);
    if (reste(x) == nullptr) return liste2(entier(0), sym::derriere);
    Alo* k = second(x);
    if (estMultiSelection(k)) k = dernierElement(k);
    if (!estIndice(k)) boutIncorrect(selection);
    return liste3(entier(0), k, sym::derriere);
  }
  if (estMultiSelection(a)) {
    Alo* bout = gauche ? second(a) : dernierElement(a);
    if (!estIndice(bout)) boutIncorrect(selection);
    return liste2(bout, cote);
  }
  boutIncorrect(selection);
}

// An integer 0..9: drawn as a number, it is the same thing as its digit.
bool estChiffreSeul(Alo* x) { return estEntier(x) && valeurEntiere(x) >= 0 && valeurEntiere(x) <= 9; }

struct Curseur {
  std::vector<int> indices;
  std::vector<Alo*> noeuds; // noeuds[k] holds indices[k]; the last one is the node reached
  bool signe = false;       // `operateur` stands before the side
  Alo* cote = nullptr;
};

// Reads (steps [operateur] side) from e; false for any other position or a
// step that does not exist.
bool lireCurseur(Alo* p, Alo* e, Curseur& c) {
  if (!estListe(p)) return false;
  c.noeuds.push_back(e);
  Alo* l = p;
  for (; l != nullptr && estIndice(tete(l)); l = reste(l)) {
    int i = indiceDe(tete(l));
    if (i < 0 || i >= NbArgs(e)) return false;
    e = Argument(e, i);
    c.indices.push_back(i);
    c.noeuds.push_back(e);
  }
  if (l != nullptr && tete(l) == sym::operateur) {
    c.signe = true;
    l = reste(l);
  }
  if (l == nullptr || reste(l) != nullptr || !estMarqueDeCote(tete(l))) return false;
  c.cote = tete(l);
  return true;
}

bool accepteCote(Alo* e, Alo* cote) { return cote == sym::devant ? AccepteDevant(e) : AccepteDerriere(e); }

// A declared arity above 0 (an undeclared one counts as any number).
bool aDesArguments(Alo* e) { return AriteDe(e) > 0 && NbArgs(e) > 0; }

// Descends from `depart` through first (`devant`) or last (`derriere`)
// arguments while the nodes accept the cursor; `indices` gets the steps.
Alo* descendre(Alo* depart, Alo* cote, std::vector<int>& indices) {
  Alo* n = depart;
  while (aDesArguments(n) && accepteCote(n, cote)) {
    int k = cote == sym::devant ? 0 : NbArgs(n) - 1;
    indices.push_back(k);
    n = Argument(n, k);
  }
  return n;
}

bool signeAvant(Alo* produit, int i) {
  Alo* signes = produit->OperInfos();
  return estListe(signes) && membre(entier(i), signes) != nullptr;
}

// Two arguments i-1 and i of `parent` with nothing drawn between them.
bool sansSigneEntre(Alo* parent, int i) {
  Alo* o = operateurDe(parent);
  return o == op::nat || (o == op::multiplier && !signeAvant(parent, i));
}

bool estNoeudNombre(Alo* n) {
  Alo* o = operateurDe(n);
  if (o == op::moins) return false;
  return estEntier(n) || o == op::nat || o == op::Dec;
}

} // namespace

// ----------------------------------------------------------- selections

Alo* PositionDeBoutDeSelection(Alo* e, Alo* s, Alo* cote) {
  return boutDeSelection(e, s, cote == sym::gauche, s);
}

Alo* CorrigerSelection(Alo* p, Alo* e, CoupeDansNombre forme) {
  if (!estListe(p)) return p;
  Alo* dernierPas = dernierElement(p);
  if (!estIndice(dernierPas) && !(estMultiSelection(dernierPas) && !estFormeOperateur(dernierPas))) return p;
  Alo* parent = e;
  for (Alo* l = p; reste(l) != nullptr; l = reste(l)) {
    // a digit has nothing below it
    if (!estIndice(tete(l)) || estChiffreSeul(parent)) erreur("CorrigerSelection");
    int i = indiceDe(tete(l));
    if (i < 0 || i >= NbArgs(parent)) erreur("CorrigerSelection");
    parent = Argument(parent, i);
  }
  bool couper = forme == CoupeDansNombre::chiffreSeul ? estChiffreSeul(parent) : estEntier(parent);
  return couper ? sansDernier(p) : p;
}

Alo* CurseurPasMoinsSeul(Alo* p, Alo* e) {
  Alo* suite = nullptr;
  Alo* noeud = suivreIndices(p, e, &suite);
  if (!estListe(suite) || tete(suite) != sym::operateur || reste(suite) != nullptr || noeud == nullptr)
    return p;
  if (operateurDe(noeud) != op::moins) erreur("CurseurPasMoinsSeul, operateur <> moins");
  Alo* etapes = sansDernier(p);
  if (operateurDe(SansCurseur(Argument(noeud, 0))) != op::multiplier) return etapes;
  Alo* signeEtPremierFacteur = multiOperateur(liste2(entier(0), entier(0)));
  return concatener(etapes, liste1(signeEtPremierFacteur));
}

// --------------------------------------------------------------- cursors

bool AccepteDevant(Alo* o) {
  Alo* pos = positionnementDe(o);
  if (pos == sym::prefixe || pos == sym::encadrant) return false;
  return !estBloc(o) || absorptionDe(o) == sym::gauche;
}

bool AccepteDerriere(Alo* o) {
  Alo* pos = positionnementDe(o);
  if (pos == sym::postfixe || pos == sym::encadrant) return false;
  return !estBloc(o) || absorptionDe(o) == sym::droite;
}

Alo* DescendreCurseur(Alo* p, Alo* e) {
  Curseur c;
  if (!lireCurseur(p, e, c) || c.cote == sym::dedans) return p;
  Alo* depart = c.noeuds.back();
  Alo* cote = c.cote;
  std::vector<int> indices = c.indices;
  // just after the sign of a `moins` is just before its argument
  if (c.signe && cote == sym::derriere) {
    indices.push_back(0);
    depart = Argument(depart, 0);
    cote = sym::devant;
  }
  size_t avant = indices.size();
  Alo* fin = descendre(depart, cote, indices);
  bool surInterrogation = fin == expInterrogation();
  if (indices.size() == avant && !surInterrogation && !c.signe) return p;
  return positionDIndices(indices, surInterrogation ? sym::dedans : cote);
}

Alo* RemonterCurseur(Alo* p, Alo* e) {
  Curseur c;
  if (!lireCurseur(p, e, c) || c.signe || c.cote == sym::dedans) return p;
  if (c.noeuds.back() == expInterrogation()) return positionDIndices(c.indices, sym::dedans);
  size_t j = c.indices.size();
  while (j > 0) {
    Alo* parent = c.noeuds[j - 1];
    int extreme = c.cote == sym::devant ? 0 : NbArgs(parent) - 1;
    if (c.indices[j - 1] != extreme || !accepteCote(parent, c.cote)) break;
    --j;
  }
  if (j == c.indices.size()) return p;
  return positionDIndices(std::vector<int>(c.indices.begin(), c.indices.begin() + j), c.cote);
}

Alo* PositionVoisine(Alo* p, Alo* e) {
  Curseur c;
  if (!lireCurseur(p, e, c) || c.signe || c.indices.empty()) return sym::rien;
  std::vector<int> indices = c.indices;
  Alo* parent = c.noeuds[indices.size() - 1];
  int i = indices.back();
  if (c.cote == sym::devant && i > 0 && sansSigneEntre(parent, i)) {
    indices.back() = i - 1;
    return positionDIndices(indices, sym::derriere);
  }
  if (c.cote == sym::derriere && i + 1 < NbArgs(parent) && sansSigneEntre(parent, i + 1)) {
    indices.back() = i + 1;
    return positionDIndices(indices, sym::devant);
  }
  return sym::rien;
}

bool DansNombre(Alo* p, Alo* e) {
  if (!estListe(p) || estSymbole(tete(p)) || estFeuille(e)) return false;
  if (estMarqueDeCote(dernierElement(p))) p = RemonterCurseur(p, e);
  Alo* n = e;
  for (Alo* l = p; l != nullptr; l = reste(l)) {
    Alo* x = tete(l);
    if (estMarqueDeCote(x)) break;
    if (n == nullptr) return false;
    if (estNoeudNombre(n)) return true;
    if (!estIndice(x)) break;
    n = Argument(n, indiceDe(x));
  }
  return false;
}
