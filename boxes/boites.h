// Containers: boxes holding children placed by one pen walk. The pen starts
// at the container's origin; child k sits at (pen + DecalageX, pen +
// DecalageY) and the pen then moves by AvanceX, AvanceY. Every walk
// (painting, hit tests, positions, layers) uses the same placement, which
// `Places` keeps once computed.
//
// `TablePositions` maps argument number n (0-based, as in positions) to the
// ranks of children leading down, through nested containers, to the box
// that shows argument n.
#pragma once

#include "boite.h"

class TBoites : public TBoite {
public:
  TBoites(int taille, Couleur couleur);
  ~TBoites() override;
  const char* NomClasse() const override { return "TBoites"; }

  void Reinitialiser(int taille, Couleur couleur) override;
  Marque CalqueCurseur(Alo* position, int x, int y) override;
  Marque CalqueSelection(Alo* selection, int x, int y) override;
  Marque CalqueContourEtape(Alo* position, int x, int y) override;
  void Actualiser() override;
  TBoite* BoiteEn(int x, int y) override;
  TBoite* NoeudEn(int x, int y) override;
  Alo* OperateurEn(int x, int y) override;
  void Dessiner(Toile& toile, int x, int y) override;
  void PreparerDessin(bool oui) override;
  Alo* PositionProche(int x, int y) override;
  Lieu Atteindre(Alo* position, int x, int y) override;
  void ContenusEtapes(std::vector<TBoite*>& sortie) override;
  void BoitesEtapes(std::vector<TBoite*>& sortie) override;
  bool EstConteneur() const override { return true; }

  // Appends the child (taking ownership), counts it in the metrics and fits
  // it when it is adjustable.
  virtual void AjouterFille(TBoite* fille);
  // Counts every child again and fits the adjustable ones (the measuring of
  // `Actualiser` without measuring the children).
  void IntegrerFilles();
  // Counts child `rang` in the container's metrics. Raises "pas insertion
  // ici" in the base class.
  virtual void IntegrerFille(TBoite* fille, int rang);
  virtual int DecalageX(TBoite* fille);
  virtual int DecalageY(TBoite* fille);
  virtual int AvanceX(TBoite* fille);
  virtual int AvanceY(TBoite* fille);

  const std::vector<TBoite*>& Filles() const { return filles_; }
  int NbFilles() const { return static_cast<int>(filles_.size()); }
  TBoite* Fille(int rang) const { return filles_[rang]; }
  // Replaces child `rang` (the old one is released) without re-measuring.
  void RemplacerFille(int rang, TBoite* nouvelle);
  // The offsets of the children from the container's origin.
  const std::vector<PointToile>& Places();
  void InvaliderPlaces() { placesValides_ = false; }

  using Chemin = std::vector<int>;
  std::vector<Chemin>& TablePositions() { return tablePositions_; }
  void EntreePosition(int argument, Chemin chemin);
  // The box of argument n and its top-left corner, from the container at
  // (x, y); null beyond the table.
  Lieu BoiteArgument(int n, int x, int y);

  // Whether the container passes its colour to its children.
  virtual bool TransmetCouleur() const;

protected:
  // The colours: own rule, then children, then the argument marks.
  void ColorierFilles();
  // The second pass of measuring: adjustable children are fitted.
  void AjusterFilles();

private:
  std::vector<TBoite*> filles_;
  int nbAjustables_ = 0;
  std::vector<PointToile> places_;
  bool placesValides_ = false;
  std::vector<Chemin> tablePositions_;
};

// A row: children side by side on a common baseline.
class TBoitesFilees : public TBoites {
public:
  using TBoites::TBoites;
  const char* NomClasse() const override { return "TBoitesFilees"; }
  void IntegrerFille(TBoite* fille, int rang) override;
  int DecalageY(TBoite* fille) override;
  int AvanceX(TBoite* fille) override;
};

// A row that is the box of an expression node; answers `NoeudEn` near it.
class TBoitesNoeud2D : public TBoitesFilees {
public:
  using TBoitesFilees::TBoitesFilees;
  const char* NomClasse() const override { return "TBoitesNoeud2D"; }
  TBoite* NoeudEn(int x, int y) override;
  void Dessiner(Toile& toile, int x, int y) override;

private:
  int xDessin_ = 0, yDessin_ = 0;
  bool dessine_ = false;
};

// A column: children one under the other; the child of rank
// `RangLigneDeBase` carries the baseline.
class TBoitesEmpilees : public TBoites {
public:
  TBoitesEmpilees(int taille, Couleur couleur, int rangLigneDeBase = 0);
  const char* NomClasse() const override { return "TBoitesEmpilees"; }
  void IntegrerFille(TBoite* fille, int rang) override;
  int DecalageX(TBoite* fille) override;
  int AvanceY(TBoite* fille) override;
  int RangLigneDeBase() const { return rangLigneDeBase_; }
  void FixerDecalageFilles(int d) { decalageFilles_ = d; }
  virtual bool EstCentree() const { return false; }
  virtual bool EstMultiLignes() const { return false; }

private:
  int rangLigneDeBase_;
  int decalageFilles_ = 0;
};

class TBoitesEmpileesMultiLignesHorizontales : public TBoitesEmpilees {
public:
  using TBoitesEmpilees::TBoitesEmpilees;
  const char* NomClasse() const override { return "TBoitesEmpileesMultiLignesHorizontales"; }
  bool EstMultiLignes() const override { return true; }
};

class TBoitesEmpileesCentrees : public TBoitesEmpilees {
public:
  using TBoitesEmpilees::TBoitesEmpilees;
  const char* NomClasse() const override { return "TBoitesEmpileesCentrees"; }
  int DecalageX(TBoite* fille) override;
  bool EstCentree() const override { return true; }
};

class TBoitesEmpileesCentreesMultiLignesHorizontales : public TBoitesEmpileesCentrees {
public:
  using TBoitesEmpileesCentrees::TBoitesEmpileesCentrees;
  const char* NomClasse() const override { return "TBoitesEmpileesCentreesMultiLignesHorizontales"; }
  bool EstMultiLignes() const override { return true; }
};

// A centred column that is the box of an expression node (fractions).
class TBoitesEmpileesCentreesMultiLignesHorizontalesNoeud2D
    : public TBoitesEmpileesCentreesMultiLignesHorizontales {
public:
  using TBoitesEmpileesCentreesMultiLignesHorizontales::TBoitesEmpileesCentreesMultiLignesHorizontales;
  const char* NomClasse() const override { return "TBoitesEmpileesCentreesMultiLignesHorizontalesNoeud2D"; }
  TBoite* NoeudEn(int x, int y) override;
  void Dessiner(Toile& toile, int x, int y) override;

private:
  int xDessin_ = 0, yDessin_ = 0;
  bool dessine_ = false;
};

// Named layers painted over one another, baselines matched.
class TBoitesSuperposees : public TBoites {
public:
  using TBoites::TBoites;
  ~TBoitesSuperposees() override;
  const char* NomClasse() const override { return "TBoitesSuperposees"; }
  void Actualiser() override;
  void IntegrerFille(TBoite* fille, int rang) override;
  int DecalageY(TBoite* fille) override;
  bool TransmetCouleur() const override { return false; }
  TBoite* NoeudEn(int x, int y) override;

  // The layer of that name, or null.
  TBoite* Calque(Alo* nom);
  // Sets the layer: replaced in place when the name exists; a new
  // `CalqueBoiteInsertionParent`, `CalqueBoiteInsertionEnfant`,
  // `CalqueBoiteEditionNoeud` or `CalqueSyntaxe` goes last (painted on
  // top), any other new name first (painted first). Takes ownership.
  void FixerCalque(TBoite* boite, Alo* nom);
  // Removes (and releases) the layer of that name.
  void RetirerCalque(Alo* nom);
  const std::vector<Alo*>& NomsCalques() const { return noms_; }

private:
  std::vector<Alo*> noms_;
};

// One child with four margins.
class TBoiteConteneur : public TBoites {
public:
  // Margins around the child (blank 5 when null).
  TBoiteConteneur(int taille, Couleur couleur, int gauche, int droite, int haut, int bas, TBoite* fille);
  // The same with the depth given: the height takes the rest.
  static TBoiteConteneur* AvecProfondeur(int taille, Couleur couleur, int gauche, int droite, int haut,
                                         int bas, int profondeur, TBoite* fille);
  // A fixed size with the child at (gauche, haut); the right and bottom
  // margins take the rest.
  static TBoiteConteneur* DeTaille(int taille, Couleur couleur, int largeur, int hauteur, int profondeur,
                                   int haut, int gauche, TBoite* fille);
  const char* NomClasse() const override { return "TBoiteConteneur"; }
  void Actualiser() override;
  void IntegrerFille(TBoite*, int) override {}
  void AjouterFille(TBoite* fille) override;
  int DecalageX(TBoite*) override { return gauche_; }
  int DecalageY(TBoite*) override { return haut_; }
  void FixerMarges(int gauche, int droite, int haut, int bas);
  int MargeGauche() const { return gauche_; }
  int MargeHaut() const { return haut_; }

private:
  int gauche_ = 0, droite_ = 0, haut_ = 0, bas_ = 0;
};

// The same with a rectangle drawn 1 pixel inside its edge; `tag` keeps
// the prefix of the question it frames.
class TBoiteConteneurEncadre : public TBoiteConteneur {
public:
  using TBoiteConteneur::TBoiteConteneur;
  const char* NomClasse() const override { return "TBoiteConteneurEncadre"; }
  void Dessiner(Toile& toile, int x, int y) override;
  std::vector<int> tag;
};

// The box `BoiteEn` finds at (x, y) of the root, with its top-left corner
// in the root's frame; null box outside.
Lieu BoiteEnAvecOrigine(TBoite* racine, int x, int y);
