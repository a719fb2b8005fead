// Layers: transparent boxes drawn over an expression, kept by name in a
// superposition (boites.h): the cursor, the selection background and the
// step outline. Each layer is a container as wide, high and deep as the
// expression's box, holding its mark at the place the position designates.
#pragma once

#include "boites.h"
#include "dessins.h"

// The I-beam (`devant`, `derriere`, `operateur`) or the grey filling
// (`dedans`) of the cursor. Not painted at (0, 0), nor while the editor's
// blink phase is off.
class TBoiteCurseur : public TBoiteDessin {
public:
  TBoiteCurseur(int largeur, int hauteur, int profondeur, Alo* cote);
  const char* NomClasse() const override { return "TBoiteCurseur"; }
  void Dessiner(Toile& toile, int x, int y) override;
  void Tracer(Toile& toile, int x, int y) override;
  Alo* Cote() const { return cote_; }

private:
  Alo* cote_;
};

// The selection background: a rounded rectangle in the selection colour
// with a black outline. Not painted at (0, 0).
class TBoiteCache : public TBoiteDessin {
public:
  TBoiteCache(int largeur, int hauteur, int profondeur);
  const char* NomClasse() const override { return "TBoiteCache"; }
  void Dessiner(Toile& toile, int x, int y) override;
  void Tracer(Toile& toile, int x, int y) override;
};

// The outline of the current step: black along the edge, aqua 2 pixels in.
class TBoiteContourEtape : public TBoiteDessin {
public:
  TBoiteContourEtape(int largeur, int hauteur, int profondeur);
  const char* NomClasse() const override { return "TBoiteContourEtape"; }
  void Dessiner(Toile& toile, int x, int y) override;
  void Tracer(Toile& toile, int x, int y) override;
  // The duplication arrow, a square of this side with its top-left corner
  // 20 pixels left of the outline's right edge and 2 below its bottom.
  static constexpr int tailleFleche = 16;
  static void TracerFlecheDuplication(Toile& toile, int x, int y);
};

// What the editor tells the cursor painter, and what the painter records.
struct EtatCurseur {
  bool (*visible)() = nullptr; // null: always painted (pictures)
  TBoite* derniereBoite = nullptr;
  int dernierX = 0, dernierY = 0;
};
extern EtatCurseur etatCurseur;

// A superposition holding the expression's box as its layer
// `CalqueExpression` (taking ownership).
TBoitesSuperposees* Superposer(TBoite* expression);
// The layers of a position on the expression's box (measured first): a new
// layer container, or `reutiliser` re-initialised when given. The cursor
// layer needs a position ending with a side mark (or on a node); the
// selection layer of `rien` is an empty layer. Raise "la boite ne devrait
// pas etre vide ou la position finie" for a position the box tree lacks.
TBoiteConteneur* CalqueCurseurDe(TBoite* expression, Alo* position);
TBoiteConteneur* CalqueSelectionDe(TBoite* expression, Alo* selection);
TBoiteConteneur* CalqueContourEtapeDe(TBoite* expression, Alo* position);
// Sets the layer in the superposition under its name
// (`CalqueSimpleCurseur`, `CalqueComplexeFondBleuSelection`,
// `CalqueSimpleContourEtape`), measured.
void PoserCurseur(TBoitesSuperposees* calques, TBoite* expression, Alo* position);
void PoserSelection(TBoitesSuperposees* calques, TBoite* expression, Alo* selection);
void PoserContourEtape(TBoitesSuperposees* calques, TBoite* expression, Alo* position);
