// Mouse events while another operation runs (kept, cancelled, replayed),
// the buttons and modes in which the mouse does nothing, the cursor's
// colour during a drag, tree pastes at the tree-edit marks, and the pen
// width of the picture. Steps name places as {i}: the middle of argument i
// of the root in the editor's picture.
#include "arbre.h"
#include "arbres.h"
#include "boite.h"
#include "calques.h"
#include "edit2d.h"
#include "expression.h"
#include "liste.h"
#include "operation_en_cours.h"
#include "outils_edition.h"
#include "positions.h"
#include "symboles_noyau.h"
#include "symboles_predefinis.h"

namespace {

struct Editeur {
  SessionEdition session;
  TEdit2D edit;
  explicit Editeur(const char* texte, bool arbre = false)
      : session(sessionDeTexte(texte, arbre)), edit(session, tailleParDefaut) {}
  std::string milieu(int i) {
    Lieu l = edit.RacineExpression()->CoordonneesPosition(lireTexte(("(" + std::to_string(i) + ")").c_str()), 0, 0);
    return std::to_string(l.x + margeEditeur + l.boite->Largeur() / 2) + "," +
           std::to_string(l.y + margeEditeur + l.boite->HauteurTotale() / 2);
  }
  // The steps with every {i} replaced by the middle of argument i.
  std::string apres(std::string etapes) {
    for (size_t k; (k = etapes.find('{')) != std::string::npos;) {
      size_t f = etapes.find('}', k);
      etapes.replace(k, f - k + 1, milieu(std::stoi(etapes.substr(k + 1, f - k - 1))));
    }
    for (const std::string& e : decouper(etapes)) appliquerEtape(session, e, &edit);
    return texteAvecCurseur(session);
  }
};

// Every case leaves no operation named and the environment in training.
class Gestes : public ::testing::Test {
protected:
  void TearDown() override {
    nommerOperation("");
    oublierEvenementsDifferes();
    fixerModeEnvironnement(nullptr);
  }
  void verifier(const CasEdition* debut, const CasEdition* fin) {
    for (const CasEdition* c = debut; c != fin; ++c) {
      Editeur e(c->depart);
      EXPECT_EQ(e.apres(c->etapes), c->attendu) << c->depart << " then " << c->etapes;
      EXPECT_FALSE(operationOccupee()) << c->etapes;
      TearDown();
    }
  }
};

TEST_F(Gestes, pendantUneOperationLesEvenementsAttendentPuisSontRejoues) {
  const CasEdition cas[] = {
      // a press kept while busy is replayed when the operation ends
      {"a+b+c|", "busy press:{0} idle release:{0}", "|a+b+c"},
      {"a+b+c|", "press:{0} busy release:{0} idle", "|a+b+c"},
      // a release arriving while a press is pending cancels both
      {"a+b+c|", "busy click:{0} idle", "a+b+c|"},
      // commands return at once while another operation runs
      {"a+b+c|", "busy key:x idle", "a+b+c|"},
      {"a+b+c|", "busy:MouseDownImageEcran undo key:Backspace idle key:x", "a+b+cx|"},
  };
  verifier(std::begin(cas), std::end(cas));
}

TEST_F(Gestes, leBoutonDroitEtLObservationNeFontRien) {
  const CasEdition cas[] = {
      {"a+b+c|", "rclick:{0}", "a+b+c|"},
      {"a+b+c|", "select:(1) rclick:{0} key:x", "a+x|+c"},
      {"a+b+c|", "mode:observation click:{0}", "a+b+c|"},
      {"a+b+c|", "mode:observation click:{0} mode:Entrainement click:{0}", "|a+b+c"},
      // the middle button clears the selection and places nothing
      {"a+b+c|", "select:(1) mclick:{0}", "a+b|+c"},
  };
  verifier(std::begin(cas), std::end(cas));
}

TEST_F(Gestes, lOperationNommeeEstCelleDuGestionnaire) {
  Editeur e("a+b|");
  std::string vu;
  {
    OperationNommee o("traitement");
    EXPECT_EQ(operationEnCours(), "traitement");
    OperationNommee interieure("MouseUpImageEcran");
    EXPECT_FALSE(interieure.active());
    e.apres("press:{0}");
    EXPECT_TRUE(enfoncementDiffere().present);
  }
  EXPECT_FALSE(operationOccupee());
  EXPECT_FALSE(enfoncementDiffere().present) << "replayed";
  e.apres("release:{0}");
  EXPECT_EQ(texteAvecCurseur(e.session), "|a+b");
}

TEST_F(Gestes, unEditeurDetruitNeRejouePasSesEvenements) {
  nommerOperation("traitement");
  {
    Editeur e("a+b|");
    e.apres("press:{0}");
    ASSERT_TRUE(enfoncementDiffere().present);
  }
  EXPECT_FALSE(enfoncementDiffere().present);
  terminerOperation(); // nothing to replay into the editor gone
}

// Whether the picture holds a pixel of that colour.
bool contient(const QImage& image, QRgb couleur) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) == couleur) return true;
  return false;
}

TEST_F(Gestes, leCurseurEstGrisPendantUnGlisser) {
  Editeur e("a+b+c|");
  e.apres("select:(1)");
  EXPECT_EQ(e.edit.CouleurCurseur(), couleurs::encre);
  std::string b = e.milieu(1), c = e.milieu(2);
  int x = std::stoi(c.substr(0, c.find(','))), y = std::stoi(c.substr(c.find(',') + 1));
  e.apres("press:" + b);
  e.edit.SourisDeplacee(x + 6, y, false);
  ASSERT_TRUE(e.edit.Glisse());
  EXPECT_EQ(e.edit.CouleurCurseur(), couleurCurseurGlisse);
  EXPECT_TRUE(contient(e.edit.Image(), qRgb(128, 128, 128)));
  e.edit.SourisRelachee(x + 6, y, false);
  EXPECT_EQ(e.edit.CouleurCurseur(), couleurs::encre);
  EXPECT_EQ(texteAvecCurseur(e.session), "a+c+b|");
}

TEST_F(Gestes, lEpaisseurDuTraitSuitLaTaille) {
  // the fraction bar and the cursor of a large font are drawn thicker
  auto noirs = [](int taille) {
    SessionEdition s = sessionDeTexte("{[a]/[b]}|", false);
    TEdit2D edit(s, taille);
    const QImage& im = edit.Image();
    int n = 0;
    for (int y = 0; y < im.height(); ++y)
      for (int x = 0; x < im.width(); ++x) n += qGray(im.pixel(x, y)) < 60;
    return std::pair{n, im.width() * im.height()};
  };
  auto [petit, airePetit] = noirs(24);
  auto [grand, aireGrand] = noirs(41);
  // ink per area grows with the pen beyond what the larger glyphs give
  EXPECT_GT(static_cast<double>(grand) / aireGrand, 1.2 * petit / airePetit);
}

TEST_F(Gestes, collerEnArbreSansSelection) {
  // an empty step takes the pasted expression; elsewhere, without a mark,
  // nothing is pasted
  pressePapiers() = "a+b";
  {
    Editeur e("|?", true);
    EXPECT_FALSE(appliquerEtape(e.session, "paste", &e.edit).refusee);
    EXPECT_EQ(texteArbre(e.session.expression()), "plus°(a,b)");
    e.apres("undo");
    EXPECT_EQ(texteArbre(e.session.expression()), "?");
  }
  {
    Editeur e("x*y|", true);
    EXPECT_TRUE(appliquerEtape(e.session, "paste", &e.edit).refusee);
  }
}

TEST_F(Gestes, collerSurLesMarquesDeLArbre) {
  pressePapiers() = "z";
  Editeur e("a+b*c|", true);
  // the child mark between the branches of b and c
  NoeudDessine produit;
  for (const NoeudDessine& n : noeudsDessines(e.edit.RacineExpression()))
    if (texte(n.position) == "(1)") produit = n;
  ASSERT_NE(produit.branches, nullptr);
  int entre = produit.xBranches + (produit.branches->extremites[0].x + produit.branches->extremites[1].x) / 2;
  std::string ici = std::to_string(entre + margeEditeur) + "," +
                    std::to_string(produit.yBranches + produit.branches->HauteurTotale() / 2 + margeEditeur);
  e.apres("hover:" + ici);
  ASSERT_EQ(e.edit.Marque().mode, modeFils);
  EXPECT_FALSE(appliquerEtape(e.session, "paste", &e.edit).refusee);
  EXPECT_EQ(texteArbre(e.session.expression()), "plus°(a,multiplier°{(2)}(b,z,c))");
  EXPECT_EQ(e.edit.Marque().mode, 0) << "the mark of the tree before the paste stays drawn";

  // the parent mark, to the left above the product: an empty parent with
  // the product second and the pasted expression first
  pressePapiers() = "2";
  Editeur f("a+b*c|", true);
  NoeudDessine p;
  for (const NoeudDessine& n : noeudsDessines(f.edit.RacineExpression()))
    if (texte(n.position) == "(1)") p = n;
  int c = p.x + p.largeur / 2 + 6;
  f.apres("hover:" + std::to_string(c - 6 + margeEditeur) + "," + std::to_string(p.y - 10 + margeEditeur));
  ASSERT_EQ(f.edit.Marque().mode, modeParentADroite);
  EXPECT_FALSE(appliquerEtape(f.session, "paste", &f.edit).refusee);
  Alo* parent = ExpressionEnPosition(lireTexte("(1)"), f.session.expression());
  EXPECT_EQ(texteArbre(Argument(parent, 0)), "2");
  EXPECT_NE(texteArbre(Argument(parent, 1)).find("multiplier"), std::string::npos);
}

TEST_F(Gestes, lImageGardeePourAnnulerEstCelleDUnRepeint) {
  Editeur e("2x+3y|");
  for (const char* etapes : {"key:a undo", "key:a undo redo", "select:(0) key:b undo", "key:a undo undo redo"}) {
    e.apres(etapes);
    QImage gardee = e.edit.Image().copy();
    e.edit.RedessinerTout();
    EXPECT_EQ(gardee, e.edit.Image()) << etapes << " gives " << texteAvecCurseur(e.session);
  }
}

bool phaseAllumee = true;

TEST_F(Gestes, lImageGardeeSuitLeClignotementDuCurseur) {
  Editeur e("2x+3y|");
  etatCurseur.visible = [] { return phaseAllumee; };
  phaseAllumee = true;
  e.edit.Montrer();
  QImage allume = e.edit.Image().copy();
  phaseAllumee = false;
  e.edit.Montrer();
  EXPECT_NE(allume, e.edit.Image()) << "the cursor of the kept picture still shows";
  phaseAllumee = true;
  e.edit.Montrer();
  EXPECT_EQ(allume, e.edit.Image());
  etatCurseur.visible = nullptr;
}

// A product built as it stands, without the sign its text would have, as
// a step may hold it after a drop or a paste.
Alo* produitSansSigne() {
  Alo* x = CreerVariable("x");
  Alo* produit = CreerExpressionTelleQuelle(op::multiplier, nullptr, liste2(x, entier(2)));
  return CreerExpression(op::diviser, nullptr, liste2(produit, entier(3)));
}

TEST_F(Gestes, leProduitQuiTenaitLeCurseurEstRefaitApresHautBas) {
  SessionEdition s(produitSansSigne(), lireTexte("(0 1 derriere)"));
  ASSERT_EQ(texteArbre(s.expression()), "diviser(multiplier(x,2),3)");
  EXPECT_EQ(apresEtapes(s, "down"), "{[x*2]/[3|]}");
  EXPECT_EQ(texteArbre(s.expression()), "diviser(multiplier{(1)}(x,2),3)");
}

TEST_F(Gestes, leProduitQuiTenaitLeCurseurEstRefaitApresUnClic) {
  SessionEdition s(produitSansSigne(), lireTexte("(0 1 derriere)"));
  TEdit2D edit(s, tailleParDefaut);
  Lieu l = edit.RacineExpression()->CoordonneesPosition(lireTexte("(1)"), 0, 0);
  std::string ici = std::to_string(l.x + margeEditeur + l.boite->Largeur() / 2) + "," +
                    std::to_string(l.y + margeEditeur + l.boite->HauteurTotale() / 2);
  appliquerEtape(s, "click:" + ici, &edit);
  EXPECT_EQ(texteArbre(s.expression()), "diviser(multiplier{(1)}(x,2),3)");
}

} // namespace
