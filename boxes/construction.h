// Expression to boxes: `ConstruireBoite` decides, node by node, which
// container and which drawn symbols show the node, which child shows which
// argument (`TablePositions`) and which position each node records. The
// result is not measured: run `Actualiser` on the root before painting
// (mesurerEtPeindre in rendu.h does both).
#pragma once

#include <string>
#include <vector>

#include "boite.h"

struct ContexteConstruction {
  bool arbreAutorise = true; // a node whose tree mark is set is drawn as a tree
  int taille = tailleParDefaut;
  bool document = true;
  std::string representation = "Usuelle"; // "ToutArbre" shows "?" as a box of its own
  std::vector<int> prefixeSection;        // put before every recorded position
  std::vector<int> prefixeEtape;          // after the section prefix
  std::vector<int> position{0};           // the node's position inside its expression
  Couleur couleur = couleurs::encre;
  int profondeur = 0; // nesting depth reached, bounded by `profondeurMaxBoites`
};

// Deeper expressions are refused with the localised text
// "ExpressionTropProfonde" rather than overflowing the stack.
constexpr int profondeurMaxBoites = 1500;

// The box tree of `e` (a new tree owned by the caller). Every box built for
// a node shows it (`ExpressionRepresentee`); node rows, tree-node columns
// and text boxes record prefixes ++ position. Raises the error of
// "ExpressionTropProfonde" past the depth bound; anything the parser
// accepts gives a tree otherwise (null gives blank 5).
TBoite* ConstruireBoite(Alo* e, const ContexteConstruction& contexte);
// Default size, trees allowed, usual notation, position (0).
TBoite* ConstruireBoiteUsuelle(Alo* e);
// Positions relative to `e` itself (its root at ()), as the kernel gives
// them; `arbre` draws every node as a tree.
TBoite* ConstruireBoiteExpression(Alo* e, int taille, bool arbre);

// After an edit that changed only the argument at `position` (a path of
// argument numbers) of `expression`, the new expression shown by `racine`:
// the box of that argument is rebuilt in place (trees allowed, the size of
// the box it replaces, the argument mark colours of its parent) and the
// containers on the way show the new nodes. Gives the new box, or null when
// the position is empty (the whole tree must be rebuilt). Run `Actualiser`
// on the root afterwards. Raises "la boite ne devrait pas etre vide ou la
// position finie" when the tree does not show that position.
TBoite* ReconstruireArgument(TBoite* racine, Alo* expression, Alo* position);

// ----- shared by the construction files

// The context of argument i: position + i, trees not allowed unless said.
ContexteConstruction contexteArgument(const ContexteConstruction& c, int i, bool arbreAutorise = false);
// The recorded position of a node built in that context.
std::vector<int> positionEnregistree(const ContexteConstruction& c);
// Marks a box as showing node e (and records its position when asked).
TBoite* pour(TBoite* b, Alo* e, const ContexteConstruction& c, bool enregistrer = false);

class TBoites;
TBoite* construireArbre(Alo* e, const ContexteConstruction& c);
TBoite* construireFraction(Alo* e, const ContexteConstruction& c);
TBoite* construirePuissance(Alo* e, const ContexteConstruction& c);
TBoite* construireRacine(Alo* e, const ContexteConstruction& c);
TBoite* construireSysteme(Alo* e, const ContexteConstruction& c);
TBoite* construireParentheses(Alo* e, const ContexteConstruction& c);
TBoite* construireFeuille(Alo* e, const ContexteConstruction& c);
TBoite* construireDocument(Alo* e, const ContexteConstruction& c); // null when e is no document node
