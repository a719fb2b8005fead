// Painting: pictures of odd input, the limits, and no state carried from one
// picture to the next.
#include <gtest/gtest.h>

#include "calques.h"
#include "erreurs.h"
#include "expression.h"
#include "lecteur.h"
#include "liste.h"
#include "outils_boites.h"
#include "symboles_noyau.h"
#include "symboles_predefinis.h"
#include "textes.h"
#include "toile_qt.h"

namespace {

// Paints expressions to images and compares the pixels, or checks the refusal of input that is too
// large. The helper stacks an expression under its marks and follows a fixed order: measure, set
// selection and cursor, measure again, paint. Everything is built anew in each call, so two
// pictures of the same text can differ only through state kept elsewhere, which is what the first
// tests look for. The last ones check the colour of signs and the cursor's rule for the origin.
QImage image(const std::string& texte, Alo* curseur = nullptr, Alo* selection = nullptr) {
  TBoite* e = ConstruireBoiteExpression(ExpressionDeTexte(texte, false), 18, false);
  // The stack takes the expression in and racine releases both; e stays a plain pointer used to
  // place the marks.
  ArbreBoites racine(Superposer(e));
  auto* s = static_cast<TBoitesSuperposees*>(racine.get());
  // The marks are placed from the offsets and sizes of the expression, so it must be measured
  // before they are set, and the stack again after they have joined it.
  Mesurer(s);
  if (selection != nullptr) PoserSelection(s, e, selection);
  if (curseur != nullptr) PoserCurseur(s, e, curseur);
  Mesurer(s);
  return Peindre(s, 4, 1);
}

TEST(Rendu, DeuxRendusDuMemeTexteSontIdentiques) {
  const char* t = "(a+1)/(b-2)+rac(x)^2";
  QImage a = image(t, lireTexte("(0 0 0 derriere)"), lireTexte("(1)"));
  image("x=1 et y=2"); // another picture in between
  // The lists are parsed again rather than reused, so nothing is shared with the first call.
  QImage b = image(t, lireTexte("(0 0 0 derriere)"), lireTexte("(1)"));
  EXPECT_EQ(a, b);
}

// The mark of an unmatched bracket used to be lost when a tree was measured
// a second time (after its layers were set), turning the bracket black.
TEST(Rendu, MesurerDeuxFoisNeChangePasLesCouleurs) {
  auto b = boitesDe("(#a+b");
  Couleur avant = fille(b.get(), 0)->CouleurBoite();
  EXPECT_EQ(avant, couleurErreur());
  QImage une = Peindre(b.get());
  Mesurer(b.get());
  // The picture alone could miss a colour changed and not drawn, so the box is asked as well.
  EXPECT_EQ(fille(b.get(), 0)->CouleurBoite(), avant);
  EXPECT_EQ(Peindre(b.get()), une);
}

TEST(Rendu, LeCurseurEtLaSelectionSeVoient) {
  QImage nu = image("a+b");
  QImage avec = image("a+b", lireTexte("(0 derriere)"), lireTexte("(1)"));
  // Marks must not enlarge the picture; this also makes the difference below one of pixels and not
  // of size.
  ASSERT_EQ(nu.size(), avec.size());
  EXPECT_NE(nu, avec);
}

TEST(Rendu, ToutCeQueLeParseurAccepteSeDessine) {
  std::string longue = "x";
  // The long text has 10000 operators, alternating product and sum, to exercise building and
  // measuring on a very wide expression.
  for (int i = 0; i < 10000; ++i) longue += i % 2 ? "+y" : "*z";
  const std::string textes[] = {"(#a+b",   "a+b#)",           "?", "x+?", "(#(#x#)#)",
                                "a^b^c^d", "1/(2/(3/(4/5)))", "",  longue};
  for (const std::string& t : textes) {
    // The empty text does not go through the parser; the error expression stands in its place.
    Alo* e = t.empty() ? expErreur() : ExpressionDeTexte(t, false);
    ArbreBoites b(ConstruireBoiteExpression(e, 18, false));
    Mesurer(b.get());
    EXPECT_GT(b->Largeur(), 0) << t.substr(0, 20);
    // The long expression is built and measured but not painted.
    if (t.size() < 100) {
      EXPECT_FALSE(Peindre(b.get()).isNull()) << t;
    }
  }
}

TEST(Rendu, ImageTropGrandeRefusee) {
  std::string longue = "x";
  for (int i = 0; i < 3000; ++i) longue += "+y";
  auto b = boitesDe(longue);
  try {
    Peindre(b.get());
    FAIL() << "painted a picture wider than allowed";
  } catch (const erreur_gene& e) {
    // rfind with start 0 returns 0 only when the message begins with the text, so details may
    // follow it.
    EXPECT_EQ(e.message().rfind(texteDe("ImageTropGrande"), 0), 0u) << e.message();
  }
}

TEST(Rendu, ExpressionTropProfondeRefusee) {
  Alo* e = ExpressionDeTexte("x", false);
  // The nesting is made node by node, without the parser, so the limit met is that of building
  // boxes.
  for (int i = 0; i < 3000; ++i) e = CreerExpressionTelleQuelle(op::moins, nullptr, liste1(e));
  try {
    // The tree is released here only if the build does not throw; FAIL then reports the missing
    // refusal.
    LibererBoites(ConstruireBoiteExpression(e, 18, false));
    FAIL() << "built a box tree deeper than allowed";
  } catch (const erreur_gene& x) {
    EXPECT_EQ(x.message(), texteDe("ExpressionTropProfonde"));
  }
}

} // namespace

namespace {

TEST(Couleurs, SigneDUnNoeudHorsDomaineEnCouleurDErreur) {
  auto b = boitesDe("rac[x]");
  ASSERT_STREQ(fille(b.get(), 0)->NomClasse(), "TBoiteDebutRacine");
  EXPECT_EQ(fille(b.get(), 0)->CouleurBoite(), couleurErreur());
  auto propre = boitesDe("rac[2]");
  // The sign's colour follows what stands under the root: x puts it in the error colour, while 2
  // leaves it in ink.
  EXPECT_EQ(fille(propre.get(), 0)->CouleurBoite(), couleurs::encre);
}

TEST(Couleurs, CurseurPasPeintEnZeroZero) {
  ArbreBoites c(new TBoiteCurseur(10, 10, 5, sym::devant));
  QImage image(30, 30, QImage::Format_RGB32);
  image.fill(Qt::white);
  QImage blanche = image;
  {
    // The inner block ends the painter before the image is compared.
    QPainter p(&image);
    ToileQt toile(p);
    // A cursor asked for at (0, 0) draws nothing, while the same box at (5, 5) does.
    c->Dessiner(toile, 0, 0);
  }
  EXPECT_EQ(image, blanche);
  {
    QPainter p(&image);
    ToileQt toile(p);
    c->Dessiner(toile, 5, 5);
  }
  EXPECT_NE(image, blanche);
}

} // namespace
