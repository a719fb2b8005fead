/*
 * Tries an answer against the expected expression in a fixed series of comparison modes, from the
 * strictest to equivalence up to renaming. The trial returns a verdict for each mode and the
 * status of the answer, and the tests list the accepting modes in order.
 */
#include <string>

#include "essai_reponse.h"
#include "outils_algebre.h"
#include "symbole.h"

namespace {

// The modes that accept the answer, in the order of the trial.
std::string acceptent(const EssaiReponse& essai) {
  std::string r;
  for (const VerdictMode& v : essai.verdicts)
    if (v.accepte) r += std::string(r.empty() ? "" : " ") + v.mode->nom;
  return r;
}

TEST(EssaiReponse, chaqueModeDeLEchelle) {
  struct Cas {
    const char *attendue, *reponse, *acceptee;
  };
  // The accepted modes need not follow each other: b+a for a+b fails =Exp, which keeps the order,
  // yet passes idem-subst, since exchanging the two letters gives the same text.
  const Cas cas[] = {
      {"a dif b", "a-b", "=Exp =Asso =AC =AC01 =Exp-subst =Asso-subst =AC-subst =AC01-subst Equiv Equiv-subst"},
      {"(a)+b", "a+b", "=Asso =AC =AC01 =Asso-subst =AC-subst =AC01-subst Equiv Equiv-subst"},
      {"a+b", "b+a", "=AC =AC01 idem-subst =Exp-subst =Asso-subst =AC-subst =AC01-subst Equiv Equiv-subst"},
      {"x+0", "x", "=AC01 =AC01-subst Equiv Equiv-subst"},
      {"x+2y", "a+2b", "idem-subst =Exp-subst =Asso-subst =AC-subst =AC01-subst Equiv-subst"},
      {"u*1", "v", "=AC01-subst Equiv-subst"},
      {"2x+1=5", "x=2", "Equiv Equiv-subst"},
      {"x=1", "x=2", ""},
  };
  for (const Cas& c : cas) {
    EssaiReponse essai = EssayerReponse(lit(c.attendue), lit(c.reponse), nullptr);
    EXPECT_EQ(acceptent(essai), c.acceptee) << c.attendue << " / " << c.reponse;
    EXPECT_EQ(texte(essai.statut), "BienForme");
  }
  ASSERT_EQ(comparaisonsNoyau().size(), 12u);
  // The order of the table matters: =AC01-subst is at index 9, and the two equivalences close the
  // list at 10 and 11.
  EXPECT_EQ(comparaisonNoyau("=AC01-subst"), &comparaisonsNoyau()[9]);
  EXPECT_EQ(comparaisonNoyau("Identique"), nullptr);
}

TEST(EssaiReponse, leTypeDeProblemeVaAEquivSeul) {
  Alo* attendue = lit("(a+b)^2=a^2+2ab+b^2");
  Alo* reponse = lit("a+b=b+a");
  EXPECT_EQ(acceptent(EssayerReponse(attendue, reponse, nullptr)), "");
  // Both are true identities, which counts as equivalence just when the problem type is passed on.
  // Equiv-subst still refuses, so it does not receive that type.
  EXPECT_EQ(acceptent(EssayerReponse(attendue, reponse, symbole("TpbProuver"))), "Equiv");
}

TEST(EssaiReponse, statutDUneReponseInachevee) {
  EssaiReponse essai = EssayerReponse(lit("g+h"), lit("h+"), nullptr);
  EXPECT_EQ(texte(essai.statut), "inacheve");
  EXPECT_FALSE(essai.verdicts[0].accepte);
  EXPECT_FALSE(essai.verdicts[10].accepte) << "an unfinished answer is equivalent to nothing";
}

} // namespace
