// The editing operations that keys, the virtual keyboard and menu commands
// run on the expression of one step: insert a template at the cursor or
// over the selection, delete, cycle the combination of the last insertion,
// empty the step. Most work on the linear text with the cursor mark "|",
// under the nodes that carry the tree mark, and read the text back.
//
// Each takes the step's expression e, the position p (the selection when
// `avecSelection`, otherwise the cursor) and gives a `ResultatCommande`.
// The expression given is never changed.
#pragma once

#include <string>
#include <vector>

#include "alo.h"

struct ResultatCommande {
  enum class Sorte { refus, texte, triple };
  Sorte sorte = Sorte::refus;
  std::string texte;        // linear text with one cursor mark, read by the executor
  Alo* expression = nullptr;
  Alo* curseur = nullptr;   // a position or `rien`
  Alo* selection = nullptr; // a position or `rien`

  static ResultatCommande refus() { return {}; }
  static ResultatCommande deTexte(const std::string& t) { return {Sorte::texte, t, nullptr, nullptr, nullptr}; }
  static ResultatCommande triple(Alo* e, Alo* c, Alo* s) { return {Sorte::triple, {}, e, c, s}; }
};

// The mode chosen by the modifier keys: `texte` (Alt, and characters),
// `Fort` (Ctrl), `structure` (none).
enum class ModeEdition { texte, structure, fort };

// Inserts the template t (see the templates of the expression window):
// without a selection its part before ";" at the cursor; with a selection
// its part after ";" around or over the selection. Raises "insertExp1,
// poisition incorrecte" for a position under a tree-marked node that does
// not go on with an argument index.
ResultatCommande insertExp1(Alo* e, Alo* p, const std::string& t, bool avecSelection);

// The kinds of deletion.
enum class SorteEffacement { suppr, retour, arbreEtaye, arbreLibre };
// Deletes the selection, or the character or token after (`suppr`) or
// before (`retour`) the cursor, with the bracket-aware text rules.
ResultatCommande effacer(Alo* e, Alo* p, ModeEdition mode, SorteEffacement sorte, bool avecSelection);

// The other combination of the last insertion (alternatives memory), when
// e and the selection p are what that insertion gave; refused otherwise.
ResultatCommande changerCollage(Alo* e, Alo* p, bool avecSelection);

// The step's expression becomes the placeholder with the cursor in it.
ResultatCommande effacerEtape();

// The node reached from e along the steps of p that pass tree-marked nodes,
// and how to put a new version of it back.
struct DescenteMarques {
  Alo* racine = nullptr;
  std::vector<Alo*> noeuds; // the tree-marked nodes passed, from e down
  std::vector<int> indices;
  Alo* noeud = nullptr;     // the first node without the tree mark
  Alo* reste = nullptr;     // p after the steps taken
};
DescenteMarques descendreMarques(Alo* e, Alo* p);
// The tree-marked nodes rebuilt around the new node; the cursor `c` (from
// the new node) gets the steps in front.
struct Remontee {
  Alo* expression;
  Alo* curseur;
};
Remontee remonterMarques(const DescenteMarques& d, Alo* nouveau, Alo* c);
