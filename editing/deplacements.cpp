/*
 * Computes new cursor positions and leaves applying them to the caller. Sideways moves go through
 * text: the expression is printed with a bar at the cursor, the bar is moved, and the text is
 * parsed again to read the position back. Up and down moves work on the tree path, a list of child
 * indices ended by a side mark. The last function rebuilds the product around a former cursor. A
 * move that finds no place gives sym::rien.
 */
#include "deplacements.h"

#include <vector>

#include "arbres.h"
#include "commandes_edition.h"
#include "expression.h"
#include "imprimeur.h"
#include "interne_positions.h"
#include "liste.h"
#include "parseur.h"
#include "positions.h"
#include "symboles_noyau.h"
#include "symboles_predefinis.h"
#include "texte_curseur.h"

namespace {

bool estOp(Alo* x, Alo* o) { return estExpression(x) && !estFeuille(x) && x->Operateur() == o; }

std::string deplacer(const std::string& t, Deplacement d) {
  std::string sans = t;
  // erase throws when find gives npos, so t must hold a bar; deplacerDansTexte returns before this
  // call when it has none.
  sans.erase(sans.find('|'), 1);
  switch (d) {
  case Deplacement::gauche: return curseurAGauche(t);
  case Deplacement::droite: return curseurAdroite(t);
  case Deplacement::debut: return "|" + sans;
  case Deplacement::fin: return sans + "|";
  case Deplacement::champPrecedent: return champPrecedent(t);
  case Deplacement::champSuivant: return champSuivant(t);
  }
  return t;
}

// Indices {1, 0} with derriere give the cursor (1 0 derriere); with a null cote the list is a
// plain node path.
Alo* chemin(const std::vector<int>& indices, Alo* cote) {
  std::vector<Alo*> v;
  for (int i : indices) v.push_back(entier(i));
  if (cote != nullptr) v.push_back(cote);
  return versListe(v);
}

// Step 1: the node at `indices` lets the cursor into it.
Alo* entrer(Alo* e, const std::vector<int>& indices, Alo* cote, bool haut) {
  Alo* n = e;
  for (int i : indices) n = Argument(n, i);
  if (n == nullptr) return sym::rien;
  if (estOp(n, op::diviser) || estOp(n, op::et)) {
    std::vector<int> v = indices;
    // Going up lands in the first argument and going down in the last, so a system of three
    // equations is entered at index 0 or 2.
    v.push_back(haut ? 0 : NbArgs(n) - 1);
    return chemin(v, cote);
  }
  if (estOp(n, op::puissance) && cote == sym::derriere && haut) {
    std::vector<int> v = indices;
    v.push_back(1);
    return chemin(v, sym::derriere);
  }
  return sym::rien;
}

// Makes three tries in order: enter the node at the cursor, enter the adjoining factor of a
// product, then climb and leave an enclosing structure. The climb starts at the innermost level,
// so the nearest structure that allows the move wins.
Alo* chercherMouvement(Alo* e, const std::vector<int>& indices, Alo* cote, bool haut) {
  Alo* r = entrer(e, indices, cote, haut);
  if (r != sym::rien) return r;
  if (!indices.empty()) {
    std::vector<int> parent(indices.begin(), indices.end() - 1);
    Alo* p = e;
    for (int i : parent) p = Argument(p, i);
    int k = indices.back();
    if (estOp(p, op::multiplier)) {
      std::vector<int> voisin = parent;
      // The place in front of factor k is also the one behind factor k - 1, so the neighbour is
      // entered from its opposite side.
      if (cote == sym::devant && k > 0) {
        voisin.push_back(k - 1);
        r = entrer(e, voisin, sym::derriere, haut);
      } else if (cote == sym::derriere && k + 1 < NbArgs(p)) {
        voisin.push_back(k + 1);
        r = entrer(e, voisin, sym::devant, haut);
      }
      if (r != sym::rien) return r;
    }
  }
  // niveau is the length of the path kept and indices[niveau] the child taken below it. With {0,
  // 1}, the node at {0} is tried first with i = 1, then the root with i = 0.
  for (size_t niveau = indices.size(); niveau-- > 0;) {
    std::vector<int> haute(indices.begin(), indices.begin() + niveau);
    Alo* a = e;
    for (int i : haute) a = Argument(a, i);
    int i = indices[niveau];
    if (estOp(a, op::diviser) || estOp(a, op::et)) {
      if (!haut && i + 1 < NbArgs(a)) {
        haute.push_back(i + 1);
        return chemin(haute, cote);
      }
      if (haut && i > 0) {
        haute.push_back(i - 1);
        return chemin(haute, cote);
      }
    }
    if (estOp(a, op::puissance)) {
      if (haut && i == 0 && cote == sym::derriere) {
        haute.push_back(1);
        return chemin(haute, sym::devant);
      }
      if (!haut && i == 1 && cote == sym::devant) {
        haute.push_back(0);
        return chemin(haute, sym::derriere);
      }
      if (!haut && i == 1 && cote == sym::derriere) return chemin(haute, sym::derriere);
    }
  }
  return sym::rien;
}

} // namespace

Alo* deplacerDansTexte(Alo* e, Alo* curseur, Deplacement d) {
  DescenteMarques m = descendreMarques(e, curseur);
  std::string marque = "|";
  std::string t = ExpToStrAvecCurseur(m.noeud, m.reste, &marque, true);
  if (t.find('|') == std::string::npos) return sym::rien;
  std::string bouge = deplacer(t, d);
  if (bouge == t) return sym::rien;
  ResultatAnalyse r = AnalyserTexte(bouge, false);
  // a text that reads back to another tree (a decimal of decimals) gives
  // no place in this one
  if (r.position == sym::rien || !est_position_normale(r.position, m.noeud)) return sym::rien;
  return remonterMarques(m, m.noeud, r.position).curseur;
}

Alo* traiteCurseurHautBas(Alo* e, Alo* curseur, bool haut) {
  Alo* c = DescendreCurseur(curseur, e);
  std::vector<int> indices;
  Alo* cote = nullptr;
  for (Alo* l = c; estListe(l) && l != nullptr; l = reste(l)) {
    if (estIndice(tete(l)))
      indices.push_back(indiceDe(tete(l)));
    else
      cote = tete(l);
  }
  if (!estMarqueDeCote(cote)) return sym::rien;
  Alo* r = chercherMouvement(e, indices, cote, haut);
  if (r == sym::rien) return r;
  std::vector<Alo*> v = versVecteur(r);
  if (!v.empty() && v.back() == sym::dedans) v.back() = sym::derriere;
  return DescendreCurseur(versListe(v), e);
}

Alo* RecreerProduitDuCurseur(Alo* e, Alo* ancienCurseur, Alo* curseur) {
  if (ancienCurseur == sym::rien || !est_position_normale(ancienCurseur, e)) return e;
  // the deepest product on the way to the old cursor (or to its outermost
  // equivalent place)
  std::vector<int> chemins[2];
  for (int k = 0; k < 2; ++k)
    for (Alo* l = k == 0 ? ancienCurseur : RemonterCurseur(ancienCurseur, e); estListe(l) && l != nullptr; l = reste(l))
      if (estIndice(tete(l))) chemins[k].push_back(indiceDe(tete(l)));
  std::vector<int> indices;
  Alo* produit = nullptr;
  for (const std::vector<int>& c : chemins) {
    Alo* n = e;
    std::vector<int> parcouru;
    for (size_t i = 0;; ++i) {
      // With >= the second path also wins at equal depth, and a product at the root is accepted
      // while indices is still empty.
      if (estOp(n, op::multiplier) && parcouru.size() >= indices.size()) {
        produit = n;
        indices = parcouru;
      }
      // This exit comes after the product check so that the node at the end of the path is checked
      // too.
      if (i == c.size() || n == nullptr) break;
      n = Argument(n, c[i]);
      parcouru.push_back(c[i]);
    }
  }
  if (produit == nullptr) return e;
  Alo* refait = CreerExpression(op::multiplier, produit->OperInfos(), produit->Arguments(), produit->Dev());
  if (refait == produit) return e;
  Alo* r = indices.empty() ? refait : ChangeExpressionPos(e, chemin(indices, nullptr), refait);
  if (curseur != sym::rien && !est_position_normale(curseur, r)) return e;
  return r;
}
