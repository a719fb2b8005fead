// Problems and sections drawn as documents: the banner slices of section
// texts and the positions recorded inside sections.
#include <gtest/gtest.h>

#include <functional>

#include "documents_boites.h"
#include "erreurs.h"
#include "lecteur.h"
#include "outils_boites.h"
#include "texte_mixte_boites.h"

namespace {

// Checks documents made of sections, then the steps and equivalence verdicts drawn inside them.
// Section texts take their depths from the global banniere, which holds the top of each section
// and the end of the problem, so the tests read it after the document is built and measured. The
// verdict cases also depend on a global, reglagesEquivalence, which they set before each group of
// calls.
TEST(DocumentsBoites, ProfondeursDesTextesDeSections) {
  // The test overwrites the global banner, so it keeps a copy and puts it back at the end; the
  // checks in between are EXPECT ones, which do not leave the function early.
  Banniere avant = banniere;
  banniere.hautsSections = {4, 44, 44};
  banniere.finProbleme = 69;
  std::vector<TBoiteTexteMixteTexteSection*> boites;
  for (int i = 0; i < 3; ++i) boites.push_back(new TBoiteTexteMixteTexteSection(i));
  MaJHauteurProfondeurBoiteSection(boites);
  // Each depth is the next top minus its own, and the last one runs to the end of the problem: 44
  // - 4 = 40, 44 - 44 = 0, 69 - 44 = 25.
  EXPECT_EQ(boites[0]->Profondeur(), 40);
  EXPECT_EQ(boites[1]->Profondeur(), 0);
  EXPECT_EQ(boites[2]->Profondeur(), 25);
  EXPECT_EQ(boites[0]->Hauteur(), 0);
  EXPECT_EQ(boites[0]->Largeur(), banniere.largeurPanneau);
  boites.pop_back();
  // Two boxes against three recorded tops are refused, and so is an empty list: the boxes must
  // match the sections one for one.
  EXPECT_THROW(MaJHauteurProfondeurBoiteSection(boites), erreur_gene);
  EXPECT_THROW(MaJHauteurProfondeurBoiteSection({}), erreur_gene);
  for (TBoite* b : boites) LibererBoites(b);
  banniere = avant;
}

void chaqueBoite(TBoite* b, const std::function<void(TBoite*)>& f) {
  f(b);
  if (auto* c = conteneur(b))
    for (TBoite* x : c->Filles()) chaqueBoite(x, f);
}

TEST(DocumentsBoites, ProblemeDeDeuxSections) {
  Alo* probleme = lireTexte("{[Type Probleme] [titre \"Un carré\"] [Sections ("
                            "{[Type Section] [texte (\"Un carré a pour côté \" <<c>> VLT:CR \"Son aire ?\")] "
                            "[ExprProf <<c^2>>]} "
                            "{[Type Section] [texte (\"Calculer.\")] [consigne \"Calculer\"] "
                            "[TypeProbleme TpbCalculer] [ExprEleve <<3^2>>]})]}");
  ArbreBoites b(ConstruireBoiteDocument(probleme, ""));
  Mesurer(b.get());
  ASSERT_EQ(conteneur(b.get())->NbFilles(), 2);
  ASSERT_EQ(banniere.hautsSections.size(), 2u);
  std::vector<int> profondeurs;
  std::vector<std::vector<int>> positions;
  // The walk visits a parent before its children and the children in order, so profondeurs follows
  // the order of the sections and can be compared by index.
  chaqueBoite(b.get(), [&](TBoite* x) {
    if (auto* t = dynamic_cast<TBoiteTexteMixteTexteSection*>(x)) profondeurs.push_back(t->Profondeur());
    if (x->APositionNoeud()) positions.push_back(x->CheminNoeud());
  });
  ASSERT_EQ(profondeurs.size(), 2u);
  EXPECT_EQ(profondeurs[0], banniere.hautsSections[1] - banniere.hautsSections[0]);
  EXPECT_EQ(profondeurs[1], banniere.finProbleme - banniere.hautsSections[1]);
  EXPECT_GT(profondeurs[0], profondeurs[1]); // two lines against one
  ASSERT_FALSE(positions.empty());
  // every node of a section with a text records (section number, 0, ...)
  bool premiere = false, seconde = false;
  for (const auto& p : positions) {
    // Fatal on purpose: p[1] is read just below and needs two elements.
    ASSERT_GE(p.size(), 2u);
    EXPECT_EQ(p[1], 0);
    premiere |= p[0] == 0;
    seconde |= p[0] == 1;
  }
  // Both sections must have recorded at least one position, otherwise the loop above could pass on
  // the nodes of a single section.
  EXPECT_TRUE(premiere && seconde);
  EXPECT_FALSE(Peindre(b.get()).isNull());
}

} // namespace

#include "equivalence_marques.h"
#include "liste.h"
#include "nombres.h"
#include "operateurs.h"
#include "symboles_noyau.h"

namespace {

Alo* etape(std::initializer_list<const char*> textes) {
  Alo* args = nullptr;
  // The texts become the arguments in the order given, so argument k of the step is text k.
  for (const char* t : textes) args = ajouterEnFin(args, ExpressionDeTexte(t, false));
  return CreerExpressionTelleQuelle(op::etape, nullptr, args);
}

TEST(DocumentsBoites, VerdictsDesMarquesDEquivalence) {
  reglagesEquivalence.automatique = true;
  struct Cas {
    const char *a, *b;
    int sorte;
  };
  for (Cas c : {Cas{"2x+1=5", "2x=4", 3}, Cas{"2x+1=5", "x=3", 7}, Cas{"2x+1=5", "x+?=2", 5},
                Cas{"2(x+1)", "2x+2", 2}}) {
    Alo* a = ExpressionDeTexte(c.a, false);
    // A relation starts from base 3 and another expression from base 2. An agreeing pair keeps its
    // base: 2x+1=5 with 2x=4 gives 3, and 2(x+1) with 2x+2 gives 2. The wrong x=3 gives 7, and the
    // unknown in x+?=2 gives 5.
    int base = descripteurDe(a).resultatBooleen ? 3 : 2;
    EXPECT_EQ(verdictEquivalence(nullptr, a, ExpressionDeTexte(c.b, false), base).sorte, c.sorte) << c.b;
  }
  // With the automatic check off the verdict is 1 even for x=1 against x=2, which plainly
  // disagree.
  reglagesEquivalence.automatique = false;
  EXPECT_EQ(
      verdictEquivalence(nullptr, ExpressionDeTexte("x=1", false), ExpressionDeTexte("x=2", false), 3).sorte,
      1);
}

TEST(DocumentsBoites, EtapesDeDeuxEtDeTroisExpressions) {
  for (auto textes : {std::initializer_list<const char*>{"2x+1=5", "2x=4"},
                      std::initializer_list<const char*>{"2x+1=5", "2x=4", "x=2"}}) {
    Alo* e = etape(textes);
    ArbreBoites b(ConstruireBoiteExpression(e, 18, false));
    Mesurer(b.get());
    std::vector<TBoite*> etapes;
    b->BoitesEtapes(etapes);
    // A step counts once however many expressions it holds, and the root is that step box.
    ASSERT_EQ(etapes.size(), 1u);
    EXPECT_EQ(etapes[0], b.get());
    for (int k = 0; k < static_cast<int>(textes.size()); ++k) {
      Alo* p = liste1(entier(k));
      EXPECT_EQ(b->BoitePosition(p)->ExpressionRepresentee(), Argument(e, k)) << k;
    }
    EXPECT_FALSE(Peindre(b.get()).isNull());
  }
}

} // namespace
