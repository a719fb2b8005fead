// Layers: their order in a superposition and the marks of the cursor and
// of selections.
#include <gtest/gtest.h>

#include "calques.h"
#include "erreurs.h"
#include "lecteur.h"
#include "outils_boites.h"
#include "symbole.h"
#include "symboles_predefinis.h"
#include "valeurs.h"

namespace {

// Checks the marks laid over a measured expression and the partial rebuilding of its box tree.
// Most cases build a tree with boitesDe, ask it for a mark or a layer at a position written as a
// list, then compare the offsets and metrics of that mark with those of the box it surrounds.
// Marks come back as raw pointers beside their x and y, so each test puts them in an ArbreBoites
// for release. The later cases compare a rebuilt tree with one built in a single go, and check the
// frames of tree nodes.
TBoite* blanc() { return new TBoiteDessinBlanc(18, couleurs::encre); }

TEST(Calques, OrdreDesCalquesNommes) {
  ArbreBoites s(new TBoitesSuperposees(18, couleurs::calque));
  auto* sup = static_cast<TBoitesSuperposees*>(s.get());
  // The layers go in as expression, syntax, cursor, edited node, but the list read back starts
  // with the cursor: the name decides the rank, not the order of the calls.
  sup->FixerCalque(blanc(), symbole("CalqueExpression"));
  sup->FixerCalque(blanc(), sym::CalqueSyntaxe);
  sup->FixerCalque(blanc(), sym::CalqueSimpleCurseur);
  sup->FixerCalque(blanc(), sym::CalqueBoiteEditionNoeud);
  std::vector<std::string> noms;
  for (Alo* n : sup->NomsCalques()) noms.push_back(static_cast<alo::symbole*>(n)->ToStr(false));
  EXPECT_EQ(noms, (std::vector<std::string>{"CalqueSimpleCurseur", "CalqueExpression", "CalqueSyntaxe",
                                            "CalqueBoiteEditionNoeud"}));
  // setting a name again replaces its layer in place
  TBoite* nouveau = blanc();
  // The count stays at 4 and the name now gives the new box, so the layer that held this name has
  // left the stack.
  sup->FixerCalque(nouveau, sym::CalqueSyntaxe);
  EXPECT_EQ(sup->NbFilles(), 4);
  EXPECT_EQ(sup->Calque(sym::CalqueSyntaxe), nouveau);
  sup->RetirerCalque(sym::CalqueSimpleCurseur);
  EXPECT_EQ(sup->NbFilles(), 3);
  EXPECT_EQ(sup->Calque(sym::CalqueSimpleCurseur), nullptr);
}

TEST(Calques, CurseurAutourDeLaBoiteAtteinte) {
  auto b = boitesDe("a+bc");
  Lieu l = b->CoordonneesPosition(lireTexte("(1)"), 0, 0);
  // The mark asks for the side derriere while l was taken without a side. Both describe the same
  // box, so the side must not move the frame; it is only kept in Cote().
  Marque m = b->CalqueCurseur(lireTexte("(1 derriere)"), 0, 0);
  ArbreBoites marque(m.boite);
  ASSERT_STREQ(m.boite->NomClasse(), "TBoiteCurseur");
  // The frame starts 2 to the left and 2 above, so the width grows by 2 + 2 = 4, and height and
  // depth by 2 each.
  EXPECT_EQ(m.x, l.x - 2);
  EXPECT_EQ(m.y, l.y - 2);
  EXPECT_EQ(m.boite->Largeur(), l.boite->Largeur() + 4);
  EXPECT_EQ(m.boite->Hauteur(), l.boite->Hauteur() + 2);
  EXPECT_EQ(m.boite->Profondeur(), l.boite->Profondeur() + 2);
  EXPECT_EQ(static_cast<TBoiteCurseur*>(m.boite)->Cote(), sym::derriere);
}

int rectangles(TBoite* marque) {
  if (marque == nullptr) return 0;
  if (std::string(marque->NomClasse()) == "TBoiteCache") return 1;
  return conteneur(marque)->NbFilles();
}

TEST(Calques, SelectionsMultiples) {
  auto b = boitesDe("a+b+c+d");
  struct Cas {
    const char* selection;
    int rectangles;
  };
  // Neighbouring ranks share one rectangle: 1 and 2 give one, 0 and 2 give two, and 0 1 3 gives
  // two, one for the run 0-1 and one for 3.
  for (Cas c :
       {Cas{"((m 1 2))", 1}, Cas{"((m 0 2))", 2}, Cas{"((m 0 1 3))", 2}, Cas{"(2)", 1}, Cas{"rien", 0}}) {
    Marque m = b->CalqueSelection(lireTexte(c.selection), 0, 0);
    // For "rien" the box is null, and a unique_ptr that holds null does not call its deleter.
    ArbreBoites garde(m.boite);
    EXPECT_EQ(rectangles(m.boite), c.rectangles) << c.selection;
  }
}

TEST(Calques, LesCalquesOntLaTailleDeLExpression) {
  ArbreBoites e(boitesDe("x^2+1").release());
  TBoiteConteneur* c = CalqueSelectionDe(e.get(), lireTexte("(0)"));
  ArbreBoites garde(c);
  Mesurer(c);
  EXPECT_EQ(c->Largeur(), e->Largeur());
  EXPECT_EQ(c->Hauteur(), e->Hauteur());
  EXPECT_EQ(c->Profondeur(), e->Profondeur());
}

} // namespace

#include "marques_arbre.h"
#include "parseur.h"

namespace {

// The layout of a tree as text: class and metrics of every box, in order.
std::string forme(TBoite* b) {
  // Offsets are left out, so two trees match here on nesting order, classes and metrics alone.
  std::string s = std::string(b->NomClasse()) + " " + std::to_string(b->Largeur()) + " " +
                  std::to_string(b->Hauteur()) + " " + std::to_string(b->Profondeur()) + "\n";
  if (auto* c = conteneur(b))
    for (TBoite* f : c->Filles()) s += forme(f);
  return s;
}

TEST(Reconstruction, UnArgumentReconstruitCommeLArbreEntier) {
  auto b = boitesDe("a+b*c");
  Alo* nouvelle = ExpressionDeTexte("a+{[x]/[y+1]}*c", false);
  TBoite* arg = ReconstruireArgument(b.get(), nouvelle, lireTexte("(1 0)"));
  ASSERT_NE(arg, nullptr);
  // The new fraction changes the metrics of the boxes above it, so the whole tree is measured
  // again before the comparison; boitesDe has already measured the other tree.
  Mesurer(b.get());
  auto entier = boitesDe("a+{[x]/[y+1]}*c");
  EXPECT_EQ(forme(b.get()), forme(entier.get()));
  // This compares pointers: the root must now stand for the very expression passed in, not an
  // equal one.
  EXPECT_EQ(b->ExpressionRepresentee(), nouvelle);
  EXPECT_EQ(versTexte(arg->PositionNoeud()), "(1 0)");
  // A null position is answered with nullptr, whereas a rank that the sum does not have throws.
  EXPECT_EQ(ReconstruireArgument(b.get(), nouvelle, nullptr), nullptr);
  EXPECT_THROW(ReconstruireArgument(b.get(), nouvelle, lireTexte("(7)")), erreur_gene);
}

TEST(MarquesArbre, CadreDuNoeudEdite) {
  auto b = boitesDe("a+b", 18, true);
  // A null position stands for the root, whose drawn node is its label.
  Lieu etiquette = NoeudDessine(b.get(), nullptr);
  EXPECT_STREQ(etiquette.boite->NomClasse(), "TBoiteChaineNoeud");
  Marque m = MarqueEditionNoeud(b.get(), nullptr);
  ArbreBoites garde(m.boite);
  EXPECT_EQ(m.x, etiquette.x - 2);
  EXPECT_EQ(m.y, etiquette.y - 2);
  EXPECT_EQ(m.boite->Largeur(), etiquette.boite->Largeur() + 4);
  EXPECT_EQ(m.boite->Hauteur(), etiquette.boite->Hauteur() + 2);
  EXPECT_EQ(m.boite->Profondeur(), etiquette.boite->Profondeur() + 4);
  Marque p = MarqueInsertionParent(b.get(), lireTexte("(1)"), TBoiteInsertionParent::Place::centre);
  ArbreBoites gardeP(p.boite);
  Lieu feuille = NoeudDessine(b.get(), lireTexte("(1)"));
  // The mark ends 6 above the leaf: with a leaf at y 100 and a mark 20 high, p.y is 74.
  EXPECT_EQ(p.y + p.boite->HauteurTotale() + 6, feuille.y);
  EXPECT_EQ(p.boite->Largeur(), feuille.boite->Largeur());
}

} // namespace
