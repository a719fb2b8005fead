/*
 * Turns an expression into a column of three boxes: its label, the branches, and a row of subtrees
 * built recursively through `ConstruireBoite`. The branch box takes its height from the row's
 * child count at construction, and when painted finds the subtrees through its parent column, so
 * the order of the three children is fixed.
 */
#include "arbre.h"

#include <cmath>

#include "chaine.h"
#include "construction.h"
#include "imprimeur.h"
#include "objet.h"
#include "symboles_noyau.h"
#include "symboles_predefinis.h"
#include "valeurs.h"

ReglagesArbre reglagesArbre;

namespace {
int arrondi(double v) { return static_cast<int>(std::lround(v)); }
} // namespace

int ecartSousArbres() { return arrondi(reglagesArbre.espacementHorizontal * 10 / 100.0); }

// `n` counts the gaps too: two subtrees make 3 children, so 16 * 3 * 2 / 3 + 30 = 62 pixels. A
// single subtree takes the other formula, 16 * 2 / 3 + 50 = 60.
int hauteurBranches(int n) {
  int u = arrondi(5 * reglagesArbre.espacementVertical / 100.0);
  return n == 1 ? u * 2 / 3 + 50 : u * n * 2 / 3 + 30;
}

TBoiteBranches::TBoiteBranches(int taille, Couleur couleur, int enfantsRangee)
    : TBoiteDessin(taille, couleur, enfantsRangee == 1 ? 100 : 30, hauteurBranches(enfantsRangee), 5) {}

void TBoiteBranches::Tracer(Toile& toile, int x, int y) {
  auto* colonne = Parent();
  if (colonne == nullptr || colonne->NbFilles() < 3 || !colonne->Fille(2)->EstConteneur()) return;
  auto* rangee = static_cast<TBoites*>(colonne->Fille(2));
  // The branches are child 1, so taking their own place away from (x, y) gives the column's
  // corner, from which the row's corner follows.
  const auto& places = colonne->Places();
  int xColonne = x - places[1].x;
  int yColonne = y - places[1].y;
  int xRangee = xColonne + places[2].x;
  int yRangee = yColonne + places[2].y;
  const auto& sous = rangee->Places();
  extremites.clear();
  int departX = x + Largeur() / 2;
  int departY = y + 5;
  // Odd ranks hold the gaps, so only even ranks get a branch.
  for (int k = 0; k < rangee->NbFilles(); k += 2) {
    TBoite* s = rangee->Fille(k);
    int fx = xRangee + sous[k].x + s->Largeur() / 2;
    int fy = yRangee + sous[k].y;
    toile.ligne(departX, departY, fx, fy);
    extremites.push_back({fx - x, fy});
  }
}

namespace {
// The label: the printed node for a faulty operator, else the operator's
// `AfficheArbre` name, else its printed form.
std::string etiquette(Alo* e) {
  Alo* o = e->Operateur();
  if (o == op::OpErr) return TexteAffichage(e);
  Alo* nom = get_prop(o, sym::AfficheArbre);
  if (nom != nullptr) {
    std::string t = versTexteSansDelimiteurs(nom);
    if (!t.empty()) return t;
  }
  return versTexteSansDelimiteurs(o);
}
} // namespace

TBoite* construireArbre(Alo* e, const ContexteConstruction& c) {
  int n = NbArgs(e);
  auto* rangee = new TBoitesFilees(c.taille, c.couleur);
  pour(rangee, e, c);
  for (int i = 0; i < n; ++i) {
    if (i > 0) {
      rangee->AjouterFille(new TBoiteDessinBlanc(c.taille, couleurs::aucune, ecartSousArbres(), 3, 2));
    }
    rangee->AjouterFille(ConstruireBoite(Argument(e, i), contexteArgument(c, i, true)));
  }
  auto* arbre = new TBoitesRacineEtSousArbres(c.taille, c.couleur, 0);
  pour(arbre, e, c);
  arbre->AjouterFille(
      pour(new TBoiteChaineNoeud(etiquette(e), positionEnregistree(c), c.couleur, c.taille), e, c));
  // The row must be full by now: its child count, 2n - 1 for n > 0 subtrees, sets the branch
  // height.
  arbre->AjouterFille(pour(new TBoiteBranches(c.taille, c.couleur, rangee->NbFilles()), e, c));
  arbre->AjouterFille(rangee);
  // Argument i sits in child 2 of the column at rank 2i: the third argument (i = 2) is reached by
  // {2, 4}.
  for (int i = 0; i < n; ++i) arbre->EntreePosition(i, {2, 2 * i});
  return arbre;
}
