// Deep and long expressions: the depth every node may reach is bounded, so
// the recursive walks of the kernel stay within the stack, and the texts of
// long sums and products are read and written in linear time.
#include <functional>

#include "equivalence.h"
#include "normes.h"
#include "outils_algebre.h"
#include "polynomes.h"
#include "textes.h"
#include "unification.h"
#include "verification_syntaxe.h"

namespace {

std::string repete(const std::string& motif, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += motif;
  return s;
}

// Texts nesting `n` levels of one construction around x.
struct Forme {
  const char* nom;
  std::function<std::string(int)> texte;
};

const Forme formes[] = {
    {"parentheses", [](int n) { return repete("(", n) + "x+1" + repete(")", n); }},
    {"oppposes", [](int n) { return repete("-(", n) + "x" + repete(")", n); }},
    {"puissances", [](int n) { return repete("x^", n) + "2"; }},
    {"fractions", [](int n) { return repete("{[1]/[1+", n) + "x" + repete("]}", n); }},
    {"produits", [](int n) { return repete("a(b+", n) + "x" + repete(")", n); }},
    {"negations", [](int n) { return repete("non ", n) + "x=1"; }},
    {"absorbants", [](int n) { return repete("{@", n) + "x"; }},
};

// The largest nesting of the form that the kernel still builds.
Alo* auPlusProfond(const Forme& f) {
  int bas = 1, haut = profondeurMaximaleExpression + 1;
  while (bas < haut) {
    int milieu = (bas + haut + 1) / 2;
    try {
      lit(f.texte(milieu));
      bas = milieu;
    } catch (const erreur_gene&) {
      haut = milieu - 1;
    }
  }
  return lit(f.texte(bas));
}

TEST(ExpressionsProfondes, uneExpressionTropProfondeEstRefuseeAvecUnMessage) {
  for (const Forme& f : formes) {
    if (std::string(f.nom) == "absorbants") continue; // groups that build no node
    std::string texte = f.texte(100000);
    std::string message = messageErreur([&] { lit(texte); });
    EXPECT_EQ(message, texteDe("ExpressionTropProfonde")) << f.nom;
  }
  EXPECT_NE(texteDe("ExpressionTropProfonde").find("trop profonde"), std::string::npos);
}

// Every walk of the kernel over the deepest expressions it builds: a walk
// that recursed deeper than the stack holds would crash here (the suite also
// runs under AddressSanitizer, whose frames are larger).
TEST(ExpressionsProfondes, lesParcoursDuNoyauTiennentALaProfondeurMaximale) {
  for (const Forme& f : formes) {
    Alo* e = auPlusProfond(f);
    if (std::string(f.nom) != "absorbants") {
      EXPECT_GT(ProfondeurDe(e), profondeurMaximaleExpression - 10) << f.nom;
    }
    EXPECT_EQ(lit(ExpToStr(e)), e) << f.nom;
    EXPECT_FALSE(TexteAffichage(e).empty());
    EXPECT_FALSE(texteArbre(e).empty());
    // a walk may refuse with the program's error (too many combinations to
    // try): what matters is that it returns
    auto essayer = [&](const char*, const std::function<void()>& faire) {
      try {
        faire();
      } catch (const erreur_gene&) {
      }
    };
    essayer("normes", [&] {
      NormeUsuel(e);
      NormeAC(e);
      NormeAC01(e);
      EgalAC(e, e);
    });
    essayer("polynomes", [&] {
      FractionNormaleApprox(e);
      DegreFormelFrac(e);
      Facteurs(e);
    });
    essayer("equivalence", [&] { Equiv(nullptr, e, e); });
    essayer("unification", [&] { Unifier(L({nullptr}), e, e, false); });
    essayer("syntaxe", [&] { ErreurSyntaxeExpression(e, nullptr, true); });
  }
}

TEST(ExpressionsProfondes, unTexteFermantDesGroupesSansFinEstLuSansRecursion) {
  // every unclosed bracket is closed at the end of the text, one by one
  EXPECT_EQ(lit(repete("{", 100000) + "x"), V("x"));
  EXPECT_EQ(lit(repete("[", 100000) + "x" + repete("]", 100000)), V("x"));
}

} // namespace
