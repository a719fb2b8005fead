// Layout metrics: the sums and offsets of containers and the fitting of
// adjustable symbols, with expected numbers taken from the layout
// constants (fraction overhang 9, bar 4 over 3, root overhangs 6 and 8,
// parentheses 12 wide raising the row by 4, at least 2/3 of the size...).
#include <gtest/gtest.h>

#include "arbre.h"
#include "boutons.h"
#include "chaine.h"
#include "fraction.h"
#include "outils_boites.h"
#include "parentheses.h"
#include "signes.h"

namespace {

// Checks the numbers of the layout: widths, heights, depths and the offsets of children. Most
// tests build an expression, reach its parts by rank with fille and place, and work out the
// expected metrics of the container from the measured metrics of its parts, so that they do not
// depend on the width of the letters. Others build boxes by hand with fixed sizes, where plain
// numbers can be written. A few check only which class of box stands at a given place, as for the
// minus sign or a tree inside a fraction.
struct Metriques {
  int largeur, hauteur, profondeur;
};
Metriques de(TBoite* b) { return {b->Largeur(), b->Hauteur(), b->Profondeur()}; }
void attendre(TBoite* b, Metriques m, const char* quoi) {
  EXPECT_EQ(b->Largeur(), m.largeur) << quoi;
  EXPECT_EQ(b->Hauteur(), m.hauteur) << quoi;
  EXPECT_EQ(b->Profondeur(), m.profondeur) << quoi;
}

TEST(Metriques, FractionCentreeSurSaBarre) {
  auto b = boitesDe("{[a]/[bc]}");
  TBoite* num = fille(b.get(), 0);
  TBoite* barre = fille(b.get(), 1);
  TBoite* den = fille(b.get(), 2);
  // The wider part sets the width, with 9 added on each side; the bar spans all of it.
  int w = std::max(num->Largeur(), den->Largeur()) + 9 + 9;
  // The axis runs through the bar, so its 4 above count in the height with the numerator, and its
  // 3 below in the depth with the denominator.
  attendre(b.get(), {w, num->HauteurTotale() + 4, 3 + den->HauteurTotale()}, "fraction");
  attendre(barre, {w, 4, 3}, "bar");
  EXPECT_EQ(place(b.get(), 0).x, (w - num->Largeur()) / 2);
  EXPECT_EQ(place(b.get(), 1).x, 0);
  EXPECT_EQ(place(b.get(), 2).x, (w - den->Largeur()) / 2);
  EXPECT_EQ(place(b.get(), 1).y, num->HauteurTotale());
  // The denominator starts below the whole bar, 4 + 3 = 7 after the numerator.
  EXPECT_EQ(place(b.get(), 2).y, num->HauteurTotale() + 7);
}

TEST(Metriques, FractionDeLargeurs30Et50) {
  auto* colonne = new TBoitesEmpileesCentrees(18, couleurs::encre, 1);
  colonne->AjouterFille(new TBoiteDessin(18, couleurs::encre, 30, 10, 5));
  colonne->AjouterFille(new TBoiteFraction(18, couleurs::encre));
  colonne->AjouterFille(new TBoiteDessin(18, couleurs::encre, 50, 10, 5));
  ArbreBoites b(colonne);
  // The widest child is 50, so 50 + 9 + 9 = 68. The bar stretches to 68 and the others are
  // centred: (68 - 30) / 2 = 19 and (68 - 50) / 2 = 9. These values hold before Mesurer is called,
  // as adding a child already updates the column.
  EXPECT_EQ(colonne->Largeur(), 68);
  EXPECT_EQ(colonne->Fille(1)->Largeur(), 68);
  EXPECT_EQ(colonne->Places()[0].x, 19);
  EXPECT_EQ(colonne->Places()[2].x, 9);
  Mesurer(colonne); // measuring again changes nothing
  EXPECT_EQ(colonne->Largeur(), 68);
  EXPECT_EQ(colonne->Places()[0].x, 19);
}

TEST(Metriques, ExposantPlusPetitAuDessusDeLaLigne) {
  struct Cas {
    int taille, tailleExposant;
  };
  // The ratio is not constant: 18 gives 14 but 10 gives only 9, so small exponents shrink less.
  for (Cas c : {Cas{18, 14}, Cas{12, 10}, Cas{10, 9}, Cas{30, 24}}) {
    auto b = boitesDe("x^2", c.taille);
    TBoite* base = fille(b.get(), 0);
    TBoite* haut = fille(b.get(), 1);
    EXPECT_EQ(fille(haut, 0)->Taille(), c.tailleExposant) << c.taille;
    // The exponent is lifted by half the height of the base plus 1: a base of height 12 lifts it
    // by 7. Its container has no depth, so the lift and the full height of the exponent both count
    // in its height.
    int bas = base->Hauteur() / 2 + 1;
    EXPECT_EQ(haut->Profondeur(), 0);
    EXPECT_EQ(haut->Hauteur(), fille(haut, 0)->HauteurTotale() + bas) << c.taille;
    EXPECT_EQ(b->Hauteur(), std::max(base->Hauteur(), haut->Hauteur()));
    EXPECT_EQ(b->Largeur(), base->Largeur() + haut->Largeur());
  }
}

TEST(Metriques, RacineEtSaBarre) {
  auto b = boitesDe("rac[x]");
  TBoite* debut = fille(b.get(), 0);
  TBoite* colonne = fille(b.get(), 1);
  TBoite* x = fille(colonne, 1);
  // The 14 added to the width are the two overhangs of the rule, and the 5 added to the height lie
  // above x; the depth stays that of x.
  attendre(colonne, {x->Largeur() + 6 + 8, x->Hauteur() + 2 + 3, x->Profondeur()}, "column");
  EXPECT_EQ(place(colonne, 1).x, 7); // centred: (14) / 2
  // The start of the root widens with the column: a total height of 30 gives 30 / 5 + 2 = 8.
  attendre(debut, {colonne->HauteurTotale() / 5 + 2, colonne->Hauteur(), colonne->Profondeur()},
           "root start");
  attendre(b.get(), {debut->Largeur() + colonne->Largeur(), colonne->Hauteur(), colonne->Profondeur()},
           "row");
}

TEST(Metriques, ParenthesesAutourDUneFraction) {
  auto frac = boitesDe("a/b");
  auto b = boitesDe("(a/b)");
  Metriques f = de(frac.get());
  // Each parenthesis is 12 wide and exceeds the content by 4 above and 4 below. The floor of 12 is
  // 18 * 2 / 3, two thirds of the size, applied to height and depth separately.
  Metriques r{12 + f.largeur + 12, std::max(f.hauteur + 4, 12), std::max(f.profondeur + 4, 12)};
  attendre(b.get(), r, "row");
  attendre(fille(b.get(), 0), {12, r.hauteur, r.profondeur}, "opening");
  attendre(fille(b.get(), 2), {12, r.hauteur, r.profondeur}, "closing");
}

TEST(Metriques, ParenthesesAutourDUneLettreAuMoinsDeuxTiersDeLaTaille) {
  auto b = boitesDe("(x)");
  TBoite* x = fille(b.get(), 1);
  EXPECT_EQ(b->Hauteur(), std::max(x->Hauteur() + 4, 18 * 2 / 3));
  EXPECT_EQ(b->Profondeur(), std::max(x->Profondeur() + 4, 18 * 2 / 3));
  // The parentheses stretch to the row, so the closing one is as tall as the whole.
  EXPECT_EQ(fille(b.get(), 2)->HauteurTotale(), b->HauteurTotale());
}

TEST(Metriques, SystemeDeDeuxEquations) {
  auto b = boitesDe("x=1 et y=2");
  TBoite* accolade = fille(b.get(), 0);
  TBoite* lignes = fille(b.get(), 1);
  // Blanks stand at ranks 0, 2 and 4 of the column, which puts the equations at ranks 1 and 3.
  TBoite* e0 = fille(lignes, 1);
  TBoite* e1 = fille(lignes, 3);
  // blank 6 (10 x 3 x 2), equation, blank 5 (4 x 3 x 3) on the axis, equation, blank 5
  Metriques l{std::max({10, e0->Largeur(), e1->Largeur()}), 5 + e0->HauteurTotale() + 3,
              3 + e1->HauteurTotale() + 6};
  attendre(lignes, l, "lines");
  attendre(accolade, {20, l.hauteur + 4, l.profondeur + 4}, "brace");
  // The brace exceeds the lines by 4 above and below and thus sets the height and depth of the
  // row; the width adds its 20 and 10 more.
  attendre(b.get(), {20 + l.largeur + 10, l.hauteur + 4, l.profondeur + 4}, "system");
}

TEST(Metriques, ArbreDeTroisNoeuds) {
  auto b = boitesDe("a+b", 18, true);
  ASSERT_STREQ(b->NomClasse(), "TBoitesRacineEtSousArbres");
  TBoite* etiquette = fille(b.get(), 0);
  TBoite* branches = fille(b.get(), 1);
  TBoite* rangee = fille(b.get(), 2);
  EXPECT_STREQ(etiquette->NomClasse(), "TBoiteChaineNoeud");
  // three children in the row: u = 5 x 320 / 100 = 16, 16 x 3 x 2 / 3 + 30
  attendre(branches, {30, 62, 5}, "branches");
  TBoite* a = fille(rangee, 0);
  TBoite* bb = fille(rangee, 2);
  // The middle child of the row keeps the two leaves 48 apart.
  EXPECT_EQ(fille(rangee, 1)->Largeur(), 48);
  EXPECT_EQ(rangee->Largeur(), a->Largeur() + 48 + bb->Largeur());
  // Height is that of the label alone: everything under it counts as depth, and 67 is the branches
  // box, 62 + 5.
  attendre(b.get(),
           {std::max({etiquette->Largeur(), 30, rangee->Largeur()}), etiquette->Hauteur(),
            etiquette->Profondeur() + 67 + rangee->HauteurTotale()},
           "tree");
}

TEST(Metriques, SignesDeTailleFixe) {
  struct Cas {
    const char* nom;
    TBoite* boite;
    Metriques m;
  };
  // The relation and arrow signs, and the equal sign's height, follow the global letter metrics,
  // so the table reads them here and not fixed numbers.
  const MetriquesLettres& l = metriquesLettres;
  Cas cas[] = {
      {"plus 30", new TBoitePlus(30, couleurs::encre), {19, 6, 7}},
      {"plus 18", new TBoitePlus(18, couleurs::encre), {14, 4, 4}},
      {"mult 18", new TBoiteMult(18, couleurs::encre), {12, 3, 3}},
      {"egal 30", new TBoiteEgal(30, couleurs::encre), {24, l.hauteurLettre / 2, l.profondeurLettre / 2}},
      {"inferieur",
       new TBoiteRelation(18, couleurs::encre, TBoiteRelation::Sens::inferieur, false),
       {2 * l.hauteurLettre + 10, l.hauteurLettre, l.profondeurLettre}},
      {"fleche",
       new TBoiteFleche(18, couleurs::encre),
       {3 * l.hauteurLettre + 10, l.hauteurLettre, l.profondeurLettre}},
  };
  for (Cas& c : cas) {
    attendre(c.boite, c.m, c.nom);
    // The table owns no box, so each one is released as soon as it has been checked.
    LibererBoites(c.boite);
  }
}

TEST(Metriques, ConteneurSansEnfantTientLeBlancParDefaut) {
  ArbreBoites c(new TBoiteConteneur(18, couleurs::encre, 1, 2, 3, 4, nullptr));
  // Left and right margins 1 and 2 surround a default blank 4 wide, giving 7. Margins 3 above and
  // 4 below each add to the blank's 3, giving 6 and 7.
  attendre(c.get(), {1 + 4 + 2, 3 + 3, 4 + 3}, "container");
}

TEST(Metriques, ConteneurReajusteGardeLeRapportHautBas) {
  auto* c =
      new TBoiteConteneur(18, couleurs::encre, 0, 0, 0, 0, new TBoiteDessin(18, couleurs::encre, 5, 3, 2));
  ArbreBoites garde(c);
  c->FixerHauteur(30);
  c->FixerProfondeur(10);
  // The child's total of 5 wins over the 40 set on the container; only the ratio 30 to 10
  // survives. 3.75 is cut to 3 and the depth takes the remaining 2, so that nothing is lost in
  // rounding.
  Mesurer(c); // total 5: 30 x 5 / 40 = 3 above, 2 below
  EXPECT_EQ(c->Hauteur(), 3);
  EXPECT_EQ(c->Profondeur(), 2);
}

TEST(Metriques, SommeAvecTermeNegatifSansPlus) {
  auto b = boitesDe("a-b");
  auto* r = conteneur(b.get());
  // A plus sign would be a third child; the minus belongs to the second term, as its first child.
  ASSERT_EQ(r->NbFilles(), 2);
  EXPECT_STREQ(fille(r->Fille(1), 0)->NomClasse(), "TBoiteMoins");
}

TEST(Metriques, ProduitNeMontreLeSigneQueLaOuIlEstEcrit) {
  auto b = boitesDe("2*3x");
  auto* r = conteneur(b.get());
  ASSERT_EQ(r->NbFilles(), 4); // 2, x, 3, x (implicit)
  EXPECT_STREQ(r->Fille(1)->NomClasse(), "TBoiteMult");
  // An implicit product still has a box between its factors, so ranks do not shift, but it is of
  // another class than the visible sign.
  EXPECT_NE(std::string(r->Fille(3)->NomClasse()), "TBoiteMult");
}

} // namespace

#include "arbres.h"
#include "liste.h"
#include "parseur.h"
#include "symboles_noyau.h"

namespace {

TEST(Metriques, UnArbreDansUneFractionEstDessineEnNotationUsuelle) {
  Alo* somme = EnToutArbre(ExpressionDeTexte("a+b", false));
  ArbreBoites seule(ConstruireBoiteExpression(somme, 18, false));
  // The tree flag passed is false, so the tree form comes from the expression itself.
  EXPECT_STREQ(seule->NomClasse(), "TBoitesRacineEtSousArbres");
  Alo* f = CreerExpressionTelleQuelle(op::diviser, nullptr, liste2(somme, ExpressionDeTexte("c", false)));
  ArbreBoites b(ConstruireBoiteExpression(f, 18, false));
  Mesurer(b.get());
  // The same sum, still marked as a tree, is now drawn in the usual notation because it stands
  // under a division.
  EXPECT_STREQ(fille(b.get(), 0)->NomClasse(), "TBoitesNoeud2D");
}

} // namespace
