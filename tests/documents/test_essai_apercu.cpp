// The trial of an answer under the preview of an item: which answer an item
// expects, and the matrix with the item's own mode marked.
#include <gtest/gtest.h>

#include "affichage_rapports.h"
#include "essai_apercu.h"
#include "expression.h"
#include "imprimeur.h"
#include "lecteur.h"
#include "parseur.h"
#include "textes.h"

namespace {

TEST(EssaiApercu, laReponseAttendueDUnElement) {
  struct Cas {
    const char* element;
    const char* attendue; // linear text, empty for none
  } cas[] = {
      {"{[Type Section] [ExprProf <<2x+3>>] [ExprSchema <<?x+?>>]}", "2x+3"},
      {"{[Type Section] [ExprEleve <<3x-1>>] [comparaison Equiv]}", "3x-1"},
      {"{[Type Section] [ExprEleve <<3x-1>>]}", ""}, // given to the pupil: nothing to find
      {"{[Type Section] [texte (\"Lire.\")]}", ""},
      {"{[Type exercice] [expression <<x+1>>] [TypeProbleme TpbCalculer]}", ""},
  };
  for (const Cas& c : cas) {
    Alo* r = ReponseAttendueDe(lireTexte(c.element));
    EXPECT_EQ(r == nullptr ? std::string() : ExpToStr(r), c.attendue) << c.element;
    EXPECT_EQ(TexteEssaiReponse(lireTexte(c.element), ExpressionDeTexte("x", false)) == nullptr, !*c.attendue);
  }
}

TEST(EssaiApercu, laMatriceMarqueLeModeDeLaSectionSeul) {
  Alo* section = lireTexte("{[Type Section] [ExprProf <<a+b>>] [comparaison =AC01-subst]}");
  std::string t = TexteRapportEnClair(TexteEssaiReponse(section, ExpressionDeTexte("y+x", false)));
  const std::string marque = " " + texteDe("EssaiModeDeLItem");
  for (const auto& [ligne, present] :
       {std::pair{"idem : " + texteDe("EssaiRefuse"), true}, std::pair{"=AC01 : " + texteDe("EssaiRefuse"), true},
        std::pair{"=AC01-subst : " + texteDe("EssaiAccepte") + marque, true},
        std::pair{"=AC01 : " + texteDe("EssaiRefuse") + marque, false},
        std::pair{texteDe("EssaiStatut") + "> BienForme", true}})
    EXPECT_EQ(t.find(ligne) != std::string::npos, present) << ligne << "\n" << t;
}

} // namespace
