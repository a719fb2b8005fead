// Built-ins of the expression window, through its interface.
#include "bibliotheque.h"
#include "erreurs.h"
#include "fenetre_expression.h"
#include "liste.h"
#include "symboles_predefinis.h"

namespace {
// Null until a window is installed. The pointer is not owned: replacing it destroys nothing.
InterfaceFenetreExpression* fenetreCourante = nullptr;

// The built-ins below reach the window through here, so a call without one ends in an error naming
// the operation. The dereference relies on `erreur` not returning.
InterfaceFenetreExpression& fenetre(const char* nom) {
  if (fenetreCourante == nullptr) erreur(std::string(nom) + ", pas de fenêtre d'expression");
  return *fenetreCourante;
}
} // namespace

InterfaceFenetreExpression* fenetreExpression() { return fenetreCourante; }

// Returns the window that was in place, so a caller can install its own for a while and then put
// the former one back. Passing null leaves the built-ins without a window.
InterfaceFenetreExpression* installerFenetreExpression(InterfaceFenetreExpression* f) {
  InterfaceFenetreExpression* avant = fenetreCourante;
  fenetreCourante = f;
  return avant;
}

Alo* fonctionExpressionDeLaPremiereEtape(Alo*) {
  return fenetre("ExpressionDeLaPremiereEtape").expressionPremiereEtape();
}

Alo* fonctionExpressionDeLaDeuxiemeEtape(Alo*) {
  return fenetre("ExpressionDeLaDeuxiemeEtape").expressionDeuxiemeEtape();
}

// Returns its argument, where the other display built-ins return `vrai`.
Alo* fonctionSetPremiereEtape(Alo* a) {
  fenetre("SetPremiereEtape").montrerPremiereEtape(tete(a));
  return tete(a);
}

Alo* fonctionAfficherBandeau(Alo* a) {
  fenetre("AfficherBandeau").afficherBandeau(tete(a));
  return sym::vrai;
}

Alo* fonctionCacherBandeau(Alo*) {
  fenetre("CacherBandeau").cacherBandeau();
  return sym::vrai;
}

Alo* fonctionInformation(Alo* a) {
  fenetre("information").information(tete(a));
  return sym::vrai;
}

Alo* fonctionAfficherTypeProbleme(Alo* a) {
  fenetre("AfficherTypeProbleme").afficherTypeProbleme(tete(a));
  return sym::vrai;
}

Alo* fonctionTerminerExercice(Alo*) {
  fenetre("TerminerExercice").terminerExercice();
  return sym::vrai;
}
