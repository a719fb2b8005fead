/*
 * Runs a pattern against the expressions of a sheet and collects one Correspondance per match. The
 * sheet is first flattened into numbered rows, then Recherche takes the rows in order and tries
 * each expression property and each expression inside a section's text. The unifier returns a list
 * of solutions, and each solution is split into the place of the match and the bindings of the
 * pattern's own variables.
 */
#include "recherche_feuilles.h"

#include "atomes.h"
#include "expression.h"
#include "feuille.h"
#include "lignes_feuille.h"
#include "liste.h"
#include "symbole.h"
#include "symboles_predefinis.h"
#include "texte_mixte.h"
#include "unification.h"

namespace {

// The rows of the sheet numbered as the problem list numbers them; their
// texts are not needed.
std::vector<LigneGrille> lignesNumerotees(Alo* feuille) {
  std::vector<LigneGrille> lignes;
  for (Alo* i = itemsDe(feuille); estListe(i); i = reste(i)) {
    Alo* item = tete(i);
    lignes.push_back({item, sorteDeLigne(item), {}, {}, {}});
    if (!estProbleme(item)) continue;
    for (Alo* s = sectionsDe(item); estListe(s); s = reste(s))
      lignes.push_back({tete(s), SorteLigne::section, {}, {}, {}});
  }
  // Numbering comes last, once problems and their sections all stand in their final order.
  RenumeroterLignes(lignes);
  return lignes;
}

class Recherche {
public:
  Recherche(Alo* motif, bool commutatif)
      : motif_(motif), ordonne_(!commutatif), variablePosition_(symbole("?position")) {}

  void ligne(const LigneGrille& l) {
    // Only a pointer is kept: propriete and chercher read the row through it during this call, so
    // the row must outlive the call.
    ligne_ = &l;
    if (l.sorte == SorteLigne::exercice) {
      propriete(sym::expression);
    } else if (l.sorte == SorteLigne::section) {
      for (Alo* nom : {sym::ExprEleve, sym::ExprProf, sym::ExprSchema}) propriete(nom);
      // Passed by reference through nested lists, so the count runs on: an expression, then a list
      // holding another, give texte[1] and texte[2].
      int rang = 0;
      texte(enTexteMixte(proprieteDe(l.element, sym::texte)), rang);
    }
  }

  std::vector<Correspondance> resultats;

private:
  Alo* motif_;
  bool ordonne_;
  // the rule engine's own name for the place of a match; the parser never
  // makes a variable of it
  Alo* variablePosition_;
  const LigneGrille* ligne_ = nullptr;

  void propriete(Alo* nom) { chercher(proprieteDe(ligne_->element, nom), texteAtome(nom)); }

  // Nested lists of a text are walked in order, as the text shows them.
  void texte(Alo* elements, int& rang) {
    for (Alo* l = elements; estListe(l); l = reste(l)) {
      Alo* x = tete(l);
      if (estExpression(x))
        chercher(x, "texte[" + std::to_string(++rang) + "]");
      else if (estListe(x))
        texte(x, rang);
    }
  }

  void chercher(Alo* e, const std::string& champ) {
    if (!estExpression(e)) return;
    // Starts from a list holding one empty set of bindings; an expression without a match yields
    // no solution and adds nothing.
    Alo* s = UnifierDans1(liste1(nullptr), e, motif_, nullptr, ordonne_, variablePosition_);
    for (; estListe(s); s = reste(s)) {
      Correspondance c;
      c.element = ligne_->element;
      c.numero = ligne_->numero;
      c.champ = champ;
      ListeEnFin liaisons;
      for (Alo* b = tete(s); estListe(b); b = reste(b)) {
        // The place comes back as a binding like the others, and is taken out so that liaisons
        // holds only pattern variables.
        if (tete(tete(b)) == variablePosition_)
          c.position = second(tete(b));
        else
          liaisons.ajouter(tete(b));
      }
      c.liaisons = liaisons.debut();
      resultats.push_back(std::move(c));
    }
  }
};

} // namespace

std::vector<Correspondance> ChercherDansFeuille(Alo* feuille, Alo* motif, bool commutatif) {
  Recherche r(motif, commutatif);
  for (const LigneGrille& l : lignesNumerotees(feuille)) r.ligne(l);
  return std::move(r.resultats);
}
