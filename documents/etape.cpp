/*
 * Wraps an expression and its five accompanying texts in a step node, and reads the expression and
 * type back from it. CreerEtape brings the texts to TexteAlg form first, and TypeDEtape relies on
 * that form to turn the type's name back into a symbol.
 */
#include "etape.h"

#include "atomes.h"
#include "dialogues.h"
#include "expression.h"
#include "nombres.h"
#include "objet.h"
#include "symbole.h"
#include "symboles_feuilles.h"
#include "symboles_noyau.h"
#include "symboles_predefinis.h"
#include "textes.h"

namespace {

bool estTexteAlg(Alo* x) { return estNoeud(x) && x->Operateur() == op::TexteAlg; }

std::string texteDeTexteAlg(Alo* x) { return estTexteAlg(x) ? texteAtome(x->Arguments()) : std::string(); }

// `defaut` stands for an absent value.
Alo* argumentTexte(Alo* x, const char* messageInconnu, const char* defaut = "") {
  // Only a null value takes the default; an empty string stays empty.
  if (x == nullptr) return *defaut == '\0' ? expTexteVide() : CreerTexteAlg(defaut);
  if (estChaine(x)) return CreerTexteAlg(texteAtome(x));
  if (estTexteAlg(x)) return x;
  messageAttention(messageInconnu);
  return expTexteVide();
}

} // namespace

Alo* CreerEtape(const ArgumentsEtape& a) {
  Alo* expression = a.expression == nullptr ? expInterrogation() : a.expression;
  Alo* transition = argumentTexte(a.transition, "type d'exercice ou commentaire de transition inconnu");
  Alo* commentaire = argumentTexte(a.commentaire, "type de commentaire d'etape inconnu");
  Alo* type = argumentTexte(a.type, "type d'exercice inconnu");
  Alo* representation = argumentTexte(a.representation, "type de representation inconnue", "usuelle");
  Alo* etayage = argumentTexte(a.etayage, "type d'etayage inconnu", "vrai");
  std::string nomType = texteDeTexteAlg(type);
  // A transition already given is kept, and without a type there is no name to look up. Version 0,
  // a sheet never read, also passes this test.
  if (texteDeTexteAlg(transition).empty() && !nomType.empty() && a.versionFeuille <= 2)
    transition = CreerTexteAlg(texteDe(nomType));
  Alo* e = CreerExpression(op::etape, nullptr,
                           liste6(expression, transition, commentaire, type, representation, etayage));
  put_prop(e, entier(etatDocuments.numeroEtape++), sym::numeroEtape);
  return e;
}

Alo* ExpressionDEtape(Alo* etape) { return Argument(etape, 0); }

Alo* TypeDEtape(Alo* etape) {
  // Arguments count from 0, so 3 is the fourth, the problem type.
  std::string nom = texteDeTexteAlg(Argument(etape, 3));
  return nom.empty() ? nullptr : symbole(nom);
}
