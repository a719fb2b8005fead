// Layers: their order in a superposition and the marks of the cursor and
// of selections.
#include <gtest/gtest.h>

#include "calques.h"
#include "lecteur.h"
#include "outils_boites.h"
#include "symbole.h"
#include "symboles_predefinis.h"

namespace {

TBoite* blanc() { return new TBoiteDessinBlanc(18, couleurs::encre); }

TEST(Calques, OrdreDesCalquesNommes) {
  ArbreBoites s(new TBoitesSuperposees(18, couleurs::calque));
  auto* sup = static_cast<TBoitesSuperposees*>(s.get());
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
  Marque m = b->CalqueCurseur(lireTexte("(1 derriere)"), 0, 0);
  ArbreBoites marque(m.boite);
  ASSERT_STREQ(m.boite->NomClasse(), "TBoiteCurseur");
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
  for (Cas c :
       {Cas{"((m 1 2))", 1}, Cas{"((m 0 2))", 2}, Cas{"((m 0 1 3))", 2}, Cas{"(2)", 1}, Cas{"rien", 0}}) {
    Marque m = b->CalqueSelection(lireTexte(c.selection), 0, 0);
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
