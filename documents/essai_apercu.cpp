/*
 * Tries an answer against the one a section expects and lays the outcome out as mixed text.
 * ReponseAttendueDe picks the expected expression, EssayerReponse gives the status and the
 * verdicts, and TexteEssaiReponse appends them in display order, with the style symbols placed
 * before the text they affect.
 */
#include "essai_apercu.h"

#include "atomes.h"
#include "essai_reponse.h"
#include "expression.h"
#include "feuille.h"
#include "objet.h"
#include "rapports.h"
#include "symbole.h"
#include "symboles_predefinis.h"
#include "textes.h"
#include "valeurs.h"
#include "verification_feuille.h"

namespace {

// Absent, empty and non-expression values all come back as null, so callers have a single case to
// test.
Alo* expressionDe(Alo* x, Alo* nom) {
  if (proprieteVide(x, nom)) return nullptr;
  Alo* v = get_prop(x, nom);
  return estExpression(v) ? v : nullptr;
}

// The label of a line: the text of the key, "> ".
void etiquette(TexteEnConstruction& t, const char* cle) { t.ajouter(chaine(texteDe(cle) + "> ")); }

} // namespace

Alo* ReponseAttendueDe(Alo* element) {
  if (!estSection(element)) return nullptr;
  if (Alo* prof = expressionDe(element, sym::ExprProf)) return prof;
  if (!proprieteVide(element, sym::comparaison)) return expressionDe(element, sym::ExprEleve);
  return nullptr;
}

Alo* TexteEssaiReponse(Alo* element, Alo* reponse) {
  Alo* attendue = ReponseAttendueDe(element);
  if (attendue == nullptr || !estExpression(reponse)) return nullptr;
  Alo* type = symboleDePropriete(element, sym::TypeProbleme);
  EssaiReponse essai = EssayerReponse(attendue, reponse, estSymbole(type) ? type : nullptr);
  Alo* propre = symboleDePropriete(element, sym::comparaison);
  // Names are compared in lower case on both sides. Without a comparison symbol this stays empty,
  // which matches no named mode.
  std::string nomPropre = estSymbole(propre) ? minuscules(texteAtome(propre)) : std::string();

  TexteEnConstruction t;
  t.ajouter(sym::VLT_CR);
  t.ajouter(sym::VLT_Head);
  t.ajouter(chaine(texteDe("EssayerReponse")));
  t.ajouter(sym::VLT_CR);
  etiquette(t, "EssaiReponseAttendue");
  t.ajouter(attendue);
  t.ajouter(sym::VLT_CR);
  etiquette(t, "EssaiReponseEssayee");
  t.ajouter(reponse);
  t.ajouter(sym::VLT_CR);
  etiquette(t, "EssaiStatut");
  t.ajouter(chaine(texteAtome(essai.statut)));
  t.ajouter(sym::VLT_CR);
  for (const VerdictMode& v : essai.verdicts) {
    bool sien = minuscules(v.mode->nom) == nomPropre;
    if (sien) t.ajouter(sym::VLT_fsBold);
    t.ajouter(chaine(v.mode->nom + std::string(" :")));
    t.ajouter(v.accepte ? sym::VLT_clGreen : sym::VLT_clRed);
    t.ajouter(chaine(texteDe(v.accepte ? "EssaiAccepte" : "EssaiRefuse")));
    if (sien) {
      // Black ends the green or red of the verdict, which would otherwise run on into the note
      // that follows.
      t.ajouter(sym::VLT_clBlack);
      t.ajouter(chaine(texteDe("EssaiModeDeLItem")));
    }
    t.ajouter(sym::VLT_CR);
  }
  return t.texte();
}
