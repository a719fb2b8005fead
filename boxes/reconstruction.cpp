// Rebuilding the box of one argument after an edit, instead of the whole
// tree.
#include "boites.h"
#include "construction.h"
#include "erreurs.h"
#include "liste.h"
#include "nombres.h"
#include "positions.h"

namespace {
bool membreEntier(int n, Alo* l) {
  // Elements that are not integers are skipped rather than ending the search.
  for (; estListe(l); l = reste(l))
    if (estEntier(tete(l)) && valeurEntiere(tete(l)) == n) return true;
  return false;
}
} // namespace

// Walks down the box tree and the expression together along the integers that open `position`,
// then builds a new box for the last argument only and returns it. Returns null when there is no
// leading integer or the root is not a container; a rank that leads nowhere raises an error.
TBoite* ReconstruireArgument(TBoite* racine, Alo* expression, Alo* position) {
  std::vector<int> chemin;
  for (Alo* l = position; estListe(l) && estEntier(tete(l)); l = reste(l))
    chemin.push_back(valeurEntiere(tete(l)));
  if (chemin.empty() || !racine->EstConteneur()) return nullptr;
  TBoite* b = racine;
  Alo* e = expression;
  b->FixerExpressionRepresentee(e);
  for (size_t d = 0; d < chemin.size(); ++d) {
    if (!b->EstConteneur()) erreur("la boite ne devrait pas etre vide ou la position finie");
    auto* c = static_cast<TBoites*>(b);
    int n = chemin[d];
    // `table[n]` is the chain of child ranks from this container to the box of argument n. With
    // {1, 0}, the loop below enters child 1 and `rang` is 0. The loop stops one rank short because
    // the last box is the one to replace, so its parent is needed.
    auto& table = c->TablePositions();
    if (n < 0 || n >= static_cast<int>(table.size()) || table[n].empty())
      erreur("la boite ne devrait pas etre vide ou la position finie");
    // the container holding the argument's box, and its rank there
    TBoites* parent = c;
    for (size_t k = 0; k + 1 < table[n].size(); ++k) {
      TBoite* f = parent->Fille(table[n][k]);
      if (!f->EstConteneur()) erreur("la boite ne devrait pas etre vide ou la position finie");
      parent = static_cast<TBoites*>(f);
    }
    int rang = table[n].back();
    Alo* argument = Argument(e, n);
    if (d + 1 == chemin.size()) {
      ContexteConstruction contexte;
      TBoite* ancienne = parent->Fille(rang);
      // Size and node path are read from the old box before `RemplacerFille` puts the new one in
      // its place.
      contexte.taille = ancienne->Taille();
      // the new node stands where the old one stood, prefixes included
      contexte.position = ancienne->APositionNoeud() ? ancienne->CheminNoeud() : chemin;
      ExpNonEnt* noeudParent = noeud(e);
      Couleur couleur = couleurs::encre;
      // An argument listed as both wrong and undefined gets the error colour, since that list is
      // tested first.
      if (noeudParent != nullptr && membreEntier(n, noeudParent->listeNumArgErr))
        couleur = couleurs::marqueErreur;
      else if (noeudParent != nullptr && membreEntier(n, noeudParent->listeNumArgIndef))
        couleur = couleurs::marqueIndefini;
      TBoite* nouvelle = ConstruireBoite(argument, contexte);
      nouvelle->FixerCouleur(couleur);
      nouvelle->FixerExpressionRepresentee(argument);
      parent->RemplacerFille(rang, nouvelle);
      return nouvelle;
    }
    // The box and the expression must go down together, or the next rank would be looked up in the
    // wrong argument.
    b = parent->Fille(rang);
    e = argument;
    b->FixerExpressionRepresentee(e);
  }
  return nullptr;
}
