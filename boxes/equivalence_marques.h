// The marks between the successive expressions of a step. The kind says
// what is drawn: 1 a single line (equivalence not computed), 2 a double
// line, 3 a double line with arrow heads (equations); a pair whose
// expressions are not well formed adds 2 (4, 5) and is drawn in the error
// colour, a pair that is not equivalent adds 4 (6, 7), in the warning
// colour, both crossed out.
#pragma once

#include "dessins.h"

// Automatic equivalence checking of the steps shown (off: kind 1).
struct ReglagesEquivalence {
  bool automatique = false;
};
extern ReglagesEquivalence reglagesEquivalence;

// The kind of the mark and its colour for the pair (a, b) of a step whose
// base kind is `base` (2 or 3): checked with `Equiv` when automatic
// checking is on; clears the pair's `CalculEquivalenceDemande` request.
struct Verdict {
  int sorte = 1;
  Couleur couleur = couleurs::encre;
};
Verdict verdictEquivalence(Alo* typeProbleme, Alo* a, Alo* b, int base);

// The painting shared by the marks: vertical strokes, arrow heads, cross.
class MarqueEquivalence {
public:
  MarqueEquivalence(int sorte, Couleur couleur) : sorte_(sorte), couleur_(couleur) {}
  int Sorte() const { return sorte_; }

protected:
  // one stroke at x + simple, or two at x + 18 and x + 22
  void Verticale(Toile& toile, int x, int y1, int y2, int simple = 20) const;
  void Fleches(Toile& toile, int x, int yHaut, int yBas, bool enHaut, bool enBas) const;
  void Croix(Toile& toile, int x, int y, int t) const;
  bool Equation() const { return sorte_ % 2 == 1 && sorte_ > 1; }
  Couleur CouleurTrait() const;
  int sorte_;
  Couleur couleur_;
};

// 30 x 20 x 10: between two expressions, one above the other.
class TBoiteDessinEquivalenceSimple : public TBoiteDessin, public MarqueEquivalence {
public:
  TBoiteDessinEquivalenceSimple(int taille, Verdict v)
      : TBoiteDessin(taille, v.couleur, 30, 20, 10), MarqueEquivalence(v.sorte, v.couleur) {}
  const char* NomClasse() const override { return "TBoiteDessinEquivalenceSimple"; }
  void Actualiser() override;
  void Tracer(Toile& toile, int x, int y) override;
};

// The top of a column under an expression followed by several: the start
// (first), the middle ones and the end (last), joined by a horizontal line.
class TBoiteDessinEquivalenceEmbranchement : public TBoiteDessinAjustableHorizontaleDebordante,
                                             public MarqueEquivalence {
public:
  enum class Place { debut, intermediaire, fin };
  TBoiteDessinEquivalenceEmbranchement(int taille, Verdict v, Place place);
  const char* NomClasse() const override;
  void Actualiser() override;
  void Ajuster(TBoites* conteneur, int x, int y) override;
  void Tracer(Toile& toile, int x, int y) override;

private:
  Place place_;
};

// 30 x 5 x 10, stretched down to the expression below.
class TBoiteDessinBasEquivalence : public TBoiteDessinAjustableVerticaleDebordanteTailleMin,
                                   public MarqueEquivalence {
public:
  TBoiteDessinBasEquivalence(int taille, Verdict v)
      : TBoiteDessinAjustableVerticaleDebordanteTailleMin(taille, v.couleur, 30, 5, 10, 0, 5, 5, 10),
        MarqueEquivalence(v.sorte, v.couleur) {}
  const char* NomClasse() const override { return "TBoiteDessinBasEquivalence"; }
  void Actualiser() override;
  void Tracer(Toile& toile, int x, int y) override;
};
