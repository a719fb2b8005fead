/*
 * Finds which tree edit the mouse offers and paints its mark. noeudsDessines flattens the box tree
 * into a list of node boxes with their absolute corners, chercherMarqueArbre tests a point against
 * that list, and dessinerMarqueArbre draws the mark it returns. Coordinates stay in the
 * expression's frame until painting, where (ox, oy) is added. The list holds plain pointers to the
 * boxes, so it must not be used after the box tree is gone.
 */
#include "marques_arbre.h"

#include <QPainter>

#include "arbre.h"
#include "boites.h"
#include "chaine.h"
#include "expression.h"
#include "liste.h"
#include "positions.h"
#include "symboles_predefinis.h"
#include "valeurs.h"
#include "verification_syntaxe.h"

namespace {

// Sizes of the zones around a node, in pixels.
constexpr int hauteurZoneParent = 30;
constexpr int hauteurZoneEnfant = 50;
constexpr int debordEnfantGauche = 40, debordEnfantDroite = 15;
// The edit zone starts 8 pixels inside the left edge and runs past the right edge by 14 pixels for
// a label, 20 for a leaf.
constexpr int retraitEdition = 8, debordEditionEtiquette = 14, debordEditionAutre = 20;

void parcourir(TBoite* b, int x, int y, std::vector<NoeudDessine>& sortie) {
  if (b->APositionNoeud() && !b->EstConteneur()) {
    NoeudDessine n;
    n.boite = b;
    n.position = b->PositionNoeud();
    n.x = x;
    n.y = y;
    n.largeur = b->Largeur();
    n.hauteur = b->HauteurTotale();
    n.etiquette = dynamic_cast<TBoiteChaineNoeud*>(b) != nullptr;
    // The branches are looked up as the parent's second box, the label being taken as its first.
    // Removing the label's own offset gives the parent's corner: a label at x = 100 with offset
    // 30, and branches with offset 10, put the branches at 80.
    if (TBoites* p = b->Parent(); n.etiquette && p != nullptr && p->NbFilles() > 1)
      if (auto* br = dynamic_cast<TBoiteBranches*>(p->Fille(1))) {
        n.branches = br;
        const auto& places = p->Places();
        n.xBranches = x - places[0].x + places[1].x;
        n.yBranches = y - places[0].y + places[1].y;
      }
    sortie.push_back(n);
  }
  if (!b->EstConteneur()) return;
  auto* c = static_cast<TBoites*>(b);
  const auto& places = c->Places();
  // This depth-first order also decides which node wins when zones overlap, as each search pass
  // returns at the first match.
  for (int k = 0; k < c->NbFilles(); ++k) parcourir(c->Fille(k), x + places[k].x, y + places[k].y, sortie);
}

bool estLaSelection(const NoeudDessine& n, Alo* selection) {
  return selection != sym::rien && comparePositions(n.position, selection) == sym::egal;
}
bool dansLaSelection(const NoeudDessine& n, Alo* selection) {
  if (selection == sym::rien) return false;
  Alo* r = comparePositions(n.position, selection);
  return r == sym::egal || r == sym::contenu;
}

// The child index under the mouse over the branches: the number of branch
// ends to its left.
int enfantSous(const NoeudDessine& n, int x) {
  // Requires branches. With the box at 100 and ends at 10, 40 and 70, a mouse at 145 has two ends
  // to its left, so the child goes to index 2.
  int k = 0;
  for (const PointToile& p : n.branches->extremites)
    if (n.xBranches + p.x < x) ++k;
  return k;
}

} // namespace

std::vector<NoeudDessine> noeudsDessines(TBoite* racine) {
  std::vector<NoeudDessine> v;
  if (racine != nullptr) parcourir(racine, 0, 0, v);
  return v;
}

// Each kind of mark has its own pass over the nodes, so a child offered by one node wins over a
// parent offered by another, and retyping comes last.
MarqueArbre chercherMarqueArbre(const std::vector<NoeudDessine>& noeuds, int x, int y, Alo* selection, bool glisser,
                                bool videPermis) {
  MarqueArbre m;
  // a child below, tested first
  for (const NoeudDessine& n : noeuds) {
    if (estLaSelection(n, selection)) continue;
    bool dansX = n.x - debordEnfantGauche <= x && x <= n.x + n.largeur + debordEnfantDroite;
    bool dansY = n.y + n.hauteur <= y && y <= n.y + n.hauteur + hauteurZoneEnfant;
    if (!dansX || !dansY) continue;
    bool surBranches = n.branches != nullptr && n.xBranches <= x && x <= n.xBranches + n.branches->Largeur() &&
                       n.yBranches <= y && y <= n.yBranches + n.branches->HauteurTotale();
    if (surBranches) return {modeFils, n, enfantSous(n, x)};
    if (n.branches == nullptr && videPermis && EstVide(n.boite->ExpressionRepresentee())) return {modeFils, n, 0};
  }
  for (const NoeudDessine& n : noeuds) {
    if (!(n.y - hauteurZoneParent <= y && y < n.y)) continue;
    // For a node at x = 100 and 40 wide, c is 126: 122 to 132 offers a parent above, 97 to 121 one
    // with the node on its right, 133 to 155 one with the node on its left. During a drag the
    // middle band offers nothing.
    int c = n.x + n.largeur / 2 + 6;
    if (!glisser && c - 5 < x && x < c + 7 && !estLaSelection(n, selection)) return {modeParentDessus, n, 0};
    bool permis = !glisser || !estLaSelection(n, selection);
    if (permis && c - n.largeur / 2 - 10 < x && x < c - 4) return {modeParentADroite, n, 0};
    if (permis && c + 6 < x && x < c + n.largeur / 2 + 10) return {modeParentAGauche, n, 0};
  }
  for (const NoeudDessine& n : noeuds) {
    int droite = n.x + n.largeur + (n.etiquette ? debordEditionEtiquette : debordEditionAutre);
    if (n.x + retraitEdition <= x && x <= droite && n.y <= y && y <= n.y + n.hauteur && !dansLaSelection(n, selection))
      return {modeNoeud, n, 0};
  }
  return m;
}

void dessinerMarqueArbre(QPainter& p, const MarqueArbre& m, int ox, int oy) {
  if (m.mode == 0) return;
  const NoeudDessine& n = m.noeud;
  int x = ox + n.x, y = oy + n.y;
  p.save();
  p.setPen(QPen(QColor(0, 0, 255), 1));
  switch (m.mode) {
  case modeParentDessus:
  case modeParentADroite:
  case modeParentAGauche: {
    // a small roof above the node, pointing at where the parent goes
    int haut = y - 6, milieu = x + n.largeur / 2;
    int pointe = m.mode == modeParentDessus ? milieu : m.mode == modeParentADroite ? x - 6 : x + n.largeur + 6;
    p.setPen(QPen(QColor(0, 0, 255), 2));
    p.drawLine(x, haut, pointe, haut - 10);
    p.drawLine(pointe, haut - 10, x + n.largeur, haut);
    p.setBrush(QColor(0, 0, 255));
    p.drawEllipse(pointe - 3, haut - 16, 6, 6);
    break;
  }
  case modeFils: {
    int xm = n.x + n.largeur / 2;
    if (n.branches != nullptr) {
      const auto& ext = n.branches->extremites;
      int k = m.indiceEnfant;
      // The mark hangs midway between the two ends around the new child. With the box at 100, ends
      // at 10, 40 and 70, and k = 2, the sides are 140 and 170, giving 155. Before the first end
      // or after the last, a point 20 pixels outside the node stands in.
      int gauche = k > 0 && k - 1 < static_cast<int>(ext.size()) ? n.xBranches + ext[k - 1].x : n.x - 20;
      int droite = k < static_cast<int>(ext.size()) ? n.xBranches + ext[k].x : n.x + n.largeur + 20;
      xm = (gauche + droite) / 2;
    }
    int bas = n.y + n.hauteur;
    p.drawLine(ox + n.x + n.largeur / 2, oy + bas + 2, ox + xm, oy + bas + 30);
    p.drawEllipse(ox + xm - 3, oy + bas + 30, 6, 6);
    break;
  }
  case modeNoeud:
    p.drawRect(x - 2, y - 2, n.largeur + 4, n.hauteur + 2 + 4);
    break;
  }
  p.restore();
}
