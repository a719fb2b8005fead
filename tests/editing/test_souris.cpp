// Mouse gestures on the editor's picture: clicks, selections, drag and drop
// as a move and as a copy, and the picture itself.
#include "boite.h"
#include "dialogues.h"
#include "arbre.h"
#include "edit2d.h"
#include "positions.h"
#include "outils_edition.h"

namespace {

// The editor on a start text; steps may be gestures.
struct Editeur {
  SessionEdition session;
  TEdit2D edit;
  explicit Editeur(const char* texte, bool arbre = false)
      : session(sessionDeTexte(texte, arbre)), edit(session, tailleParDefaut) {}
  std::string apres(const std::string& etapes) {
    for (const std::string& e : decouper(etapes)) EXPECT_FALSE(appliquerEtape(session, e, &edit).refusee) << e;
    return texteAvecCurseur(session);
  }
  // The pixel at the middle of the box of argument i of the root.
  std::pair<int, int> milieu(int i) {
    Lieu l = edit.RacineExpression()->CoordonneesPosition(lireTexte(("(" + std::to_string(i) + ")").c_str()), 0, 0);
    return {l.x + margeEditeur + l.boite->Largeur() / 2, l.y + margeEditeur + l.boite->HauteurTotale() / 2};
  }
  std::string glisser(const char* geste, int de, int vers, int decalage = 0) {
    auto [x1, y1] = milieu(de);
    auto [x2, y2] = milieu(vers);
    return std::string(geste) + ":" + std::to_string(x1) + "," + std::to_string(y1) + "," +
           std::to_string(x2 + decalage) + "," + std::to_string(y2);
  }
};

TEST(Souris, cliquerPlaceLeCurseurSansRienSelectionner) {
  Editeur e("a+b+c|");
  auto [x, y] = e.milieu(1);
  e.apres("click:" + std::to_string(x) + "," + std::to_string(y));
  EXPECT_EQ(texte(e.session.selection()), "rien");
  EXPECT_EQ(texte(e.session.curseur()).substr(0, 3), "(1 ");
  // a press and release within the dead zone selects nothing either
  e.apres("drag:" + std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(x + 2) + "," +
          std::to_string(y));
  EXPECT_EQ(texte(e.session.selection()), "rien");
}

TEST(Souris, glisserSelectionneDuNoeudPresseAuNoeudSousLaSouris) {
  Editeur e("a+b+c|");
  e.apres(e.glisser("drag", 0, 1));
  EXPECT_EQ(texte(e.session.selection()), "((m 0 1))");
}

TEST(Souris, deposerDeplaceOuCopie) {
  Editeur deplacer("a+b+c|");
  deplacer.apres(deplacer.glisser("drag", 1, 1, 4)); // select b alone
  ASSERT_EQ(texte(deplacer.session.selection()), "(1)");
  EXPECT_EQ(deplacer.apres(deplacer.glisser("drag", 1, 2, 6)), "a+c+b|");
  EXPECT_EQ(deplacer.apres("undo"), "a+b|+c");

  Editeur copier("a+b+c|");
  copier.apres(copier.glisser("drag", 1, 1, 4));
  EXPECT_EQ(copier.apres(copier.glisser("drag-copy", 1, 2, 6)), "a+b+c+b|");
}

TEST(Souris, deposerSurSoiNeFaitQueDeplacerLeCurseur) {
  Editeur e("a+b+c|");
  e.apres(e.glisser("drag", 1, 1, 4));
  Alo* avant = e.session.expression();
  e.apres(e.glisser("drag", 1, 1, 2));
  EXPECT_EQ(e.session.expression(), avant);
  EXPECT_EQ(texte(e.session.selection()), "rien");
}

TEST(Souris, ctrlEtendLaSelection) {
  Editeur e("a+b+c|");
  e.apres(e.glisser("drag", 0, 0, 4)); // a alone
  ASSERT_EQ(texte(e.session.selection()), "(0)");
  auto [x, y] = e.milieu(2);
  e.edit.SourisEnfoncee(x, y, true);
  e.edit.SourisRelachee(x, y, true);
  EXPECT_EQ(texte(e.session.selection()), "((m 0 2))");
}

TEST(Souris, deposerDansUnNombreInsereParmiLesChiffres) {
  Editeur e("x+123|");
  e.apres("select:(0)");
  Lieu trois = e.edit.RacineExpression()->CoordonneesPosition(lireTexte("(1 2)"), 0, 0);
  auto [x, y] = e.milieu(0);
  // released on the left part of the digit 3: before it
  std::string vers = std::to_string(trois.x + margeEditeur + 2) + "," + std::to_string(y);
  e.apres("drag:" + std::to_string(x) + "," + std::to_string(y) + "," + vers);
  EXPECT_EQ(texteArbre(e.session.expression()), "multiplier{(0 2)}(12,x,3)");
}

TEST(Vue, leCurseurResteVisible) {
  std::string long_ = "x";
  for (int i = 0; i < 60; ++i) long_ += "+x";
  SessionEdition s = sessionDeTexte(long_ + "|", false);
  TEdit2D edit(s, tailleParDefaut, 300, 80);
  // at the end of a long sum the view has scrolled: the cursor stands 80
  // pixels inside the right edge
  Lieu fin = edit.RacineExpression()->CoordonneesPosition(s.curseur(), 0, 0);
  EXPECT_EQ(fin.x + margeEditeur - edit.DefilementX(), 300 - 80);
  EXPECT_TRUE(edit.BarreHorizontale().visible);
  EXPECT_EQ(edit.BarreHorizontale().pas, 2 * tailleParDefaut);
  // back at the start: within 9 pixels of the left edge, it comes 40 in
  apresEtapes(s, "home");
  edit.Montrer();
  EXPECT_EQ(edit.DefilementX(), 0);
}

TEST(Souris, lImageMontreLaSelection) {
  Editeur e("a+b+c|");
  QImage sans = e.edit.Image();
  e.apres("select:(1)");
  QImage avec = e.edit.Image();
  ASSERT_EQ(sans.size(), avec.size());
  EXPECT_NE(sans, avec);
  EXPECT_GE(sans.width(), 2 * margeEditeur);
  EXPECT_EQ(epaisseurTraitPour(24), 1);
  EXPECT_EQ(epaisseurTraitPour(25), 2);
  EXPECT_EQ(epaisseurTraitPour(41), 3);
}

// The node box of the node at `position` as the marks see it.
NoeudDessine noeudEn(TEdit2D& edit, const char* position) {
  for (const NoeudDessine& n : noeudsDessines(edit.RacineExpression()))
    if (texte(n.position) == position) return n;
  ADD_FAILURE() << "no node box at " << position;
  return {};
}

std::string point(int x, int y) {
  return std::to_string(x + margeEditeur) + "," + std::to_string(y + margeEditeur);
}

TEST(MarquesArbre, survolerPuisCliquerInsereUnEnfantOuUnParent) {
  Editeur e("a+b*c|", true);
  NoeudDessine produit = noeudEn(e.edit, "(1)");
  ASSERT_NE(produit.branches, nullptr);
  // between the branches of b and c: a new child at index 1
  int entre = produit.xBranches + (produit.branches->extremites[0].x + produit.branches->extremites[1].x) / 2;
  std::string ici = point(entre, produit.yBranches + produit.branches->HauteurTotale() / 2);
  e.apres("hover:" + ici);
  EXPECT_EQ(e.edit.Marque().mode, modeFils);
  EXPECT_EQ(e.edit.Marque().indiceEnfant, 1);
  e.apres("click:" + ici);
  EXPECT_EQ(texteArbre(e.session.expression()), "plus°(a,multiplier°{(2)}(b,OpErr°{},c))");
  EXPECT_EQ(texte(e.session.curseur()), "(1 1 dedans)");
  apresEtapes(e.session, "undo");
  EXPECT_EQ(texteArbre(e.session.expression()), "plus°(a,multiplier°{(1)}(b,c))");

  // just above the label and to its left: a parent with the node second
  Editeur f("a+b*c|", true);
  NoeudDessine p = noeudEn(f.edit, "(1)");
  int c = p.x + p.largeur / 2 + 6;
  std::string gauche = point(c - 6, p.y - 10);
  f.apres("hover:" + gauche);
  EXPECT_EQ(f.edit.Marque().mode, modeParentADroite);
  f.apres("click:" + gauche);
  // an empty parent whose second argument holds the product
  Alo* parent = ExpressionEnPosition(lireTexte("(1)"), f.session.expression());
  EXPECT_EQ(texteArbre(parent).rfind("OpErr", 0), 0u) << texteArbre(f.session.expression());
  EXPECT_NE(texteArbre(Argument(parent, 1)).find("multiplier"), std::string::npos);
}

// Records the dialogs asked for.
class DialoguesNotes : public InterfaceDialogues {
public:
  ResultatDialogue montrer(DemandeDialogue& d) override {
    ++nombre;
    return d.boutonDefaut == "oui" ? ResultatDialogue::Oui : ResultatDialogue::OK;
  }
  void messageSysteme(const std::string&) override {}
  int nombre = 0;
};

TEST(Reprise, deuxPlantagesDansLaSecondeDemandentQuoiFaire) {
  DialoguesNotes notes;
  InterfaceDialogues* avant = installerDialogues(&notes);
  Editeur e("a+b|");
  e.edit.razApresPlantage("MouseDown");
  EXPECT_EQ(notes.nombre, 0) << "a single failure only refreshes";
  e.edit.razApresPlantage("MouseUp");
  EXPECT_EQ(notes.nombre, 1);
  installerDialogues(avant);
  EXPECT_EQ(texteAvecCurseur(e.session), "a+b|");
}

TEST(MarquesArbre, pasDeMarqueEnNotationUsuelle) {
  Editeur e("a+b*c|");
  e.apres("hover:20,20");
  EXPECT_EQ(e.edit.Marque().mode, 0);
}

} // namespace
