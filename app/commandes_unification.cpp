// Matching a pattern against an expression typed as linear text.
#include <string>
#include <vector>

#include "commandes.h"
#include "erreurs.h"
#include "liste.h"
#include "parseur.h"
#include "sortie.h"
#include "symbole.h"
#include "unification.h"
#include "valeurs.h"

namespace {

// The substitution without the binding of `variable`, and that binding's
// value.
Alo* sansLiaison(Alo* substitution, Alo* variable, Alo*& valeur) {
  std::vector<Alo*> gardees;
  for (Alo* l = substitution; estListe(l); l = reste(l)) {
    if (tete(tete(l)) == variable)
      valeur = second(tete(l));
    else
      gardees.push_back(tete(l));
  }
  return versListe(gardees);
}

} // namespace

int commandeMatch(const Arguments& arguments) {
  bool partout = false, commutatif = false;
  size_t i = 0;
  for (; i < arguments.size(); ++i) {
    if (arguments[i] == "--anywhere")
      partout = true;
    else if (arguments[i] == "--commut")
      commutatif = true;
    else
      break;
  }
  if (arguments.size() - i != 2) return signalerUsage("match needs a pattern and a text");
  try {
    Alo* motif = ExpressionDeTexte(arguments[i], false);
    Alo* e = ExpressionDeTexte(arguments[i + 1], false);
    Alo* substitutions = liste1(nullptr);
    // the rule engine's own name for the place of a match; the parser never
    // makes a variable of it
    Alo* variablePosition = symbole("?position");
    substitutions = partout ? UnifierDans1(substitutions, e, motif, nullptr, !commutatif, variablePosition)
                            : Unifier(substitutions, e, motif, !commutatif);
    std::string lignes;
    for (Alo* l = substitutions; estListe(l); l = reste(l)) {
      if (!partout) {
        lignes += versTexte(tete(l)) + "\n";
        continue;
      }
      Alo* position = nullptr;
      Alo* liaisons = sansLiaison(tete(l), variablePosition, position);
      lignes += versTexte(liaisons) + "\t" + versTexte(position) + "\n";
    }
    ecrireSortie(lignes);
  } catch (const erreur_gene& x) {
    ecrireErreur(x.message());
    return sortieEchec;
  }
  return sortieReussie;
}
