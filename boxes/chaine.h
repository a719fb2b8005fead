// Text boxes: letters, digits, operator words, node labels, titles and
// comments, measured by mesure_texte.h and painted through the font.
#pragma once

#include "boite.h"
#include "mesure_texte.h"

class TBoiteChaine : public TBoite {
public:
  // Composes the text at once (an empty text shows as a blank).
  TBoiteChaine(const std::string& texte, Couleur couleur, int taille);
  const char* NomClasse() const override { return "TBoiteChaine"; }
  void Actualiser() override;
  void Dessiner(Toile& toile, int x, int y) override;
  TBoite* Dupliquer() override;
  Alo* CoteEn(int x, int y) override;
  TBoite* NoeudEn(int x, int y) override;

  const std::string& Texte() const { return texte_; }
  // Renders and measures the text: sets width, height and depth.
  virtual void Composer(const std::string& texte);
  virtual FamillePolice Famille() const { return FamillePolice::algebre; }
  virtual bool EstEtiquette() const { return false; }
  // Titles and comments never answer `NoeudEn`.
  virtual bool EstNoeud() const { return true; }
  // Where it was last painted (the hit point).
  int XDessin() const { return xDessin_; }
  int YDessin() const { return yDessin_; }

protected:
  // Text boxes are built by their most derived constructor, which composes.
  struct SansComposer {};
  TBoiteChaine(const std::string& texte, Couleur couleur, int taille, SansComposer);
  virtual int DecalageDessinY() const { return 0; }
  void NoterDessin(int x, int y) {
    xDessin_ = x;
    yDessin_ = y;
    dessine_ = true;
  }
  void PeindreTexte(Toile& toile, int x, int y, Couleur couleur);

private:
  std::string texte_;
  TCaractere mesure_;
  int xDessin_ = 0, yDessin_ = 0;
  bool dessine_ = false;
};

// The text font.
class TBoiteChaineTexte : public TBoiteChaine {
public:
  TBoiteChaineTexte(const std::string& texte, Couleur couleur, int taille);
  const char* NomClasse() const override { return "TBoiteChaineTexte"; }
  FamillePolice Famille() const override { return FamillePolice::texte; }

protected:
  using TBoiteChaine::TBoiteChaine;
};

// Titles: painted in black 2 pixels lower; never a node.
class TBoiteChaineTitre : public TBoiteChaineTexte {
public:
  TBoiteChaineTitre(const std::string& texte, Couleur couleur, int taille);
  const char* NomClasse() const override { return "TBoiteChaineTitre"; }
  bool EstNoeud() const override { return false; }
  void Actualiser() override;

protected:
  using TBoiteChaineTexte::TBoiteChaineTexte;
  int DecalageDessinY() const override { return 2; }
};

// A result title: at its own y.
class TBoiteChaineTitreResultat : public TBoiteChaineTitre {
public:
  TBoiteChaineTitreResultat(const std::string& texte, Couleur couleur, int taille);
  const char* NomClasse() const override { return "TBoiteChaineTitreResultat"; }

protected:
  int DecalageDessinY() const override { return 0; }
};

class TBoiteChaineTypePb : public TBoiteChaineTitre {
public:
  TBoiteChaineTypePb(const std::string& texte, Couleur couleur, int taille);
  const char* NomClasse() const override { return "TBoiteChaineTypePb"; }
};

// Comments; an empty one shows the prompt "???" (two dotted rules).
class TBoiteChaineCommentaire : public TBoiteChaineTexte {
public:
  // An empty text is the prompt "???", grey when the preference
  // `PositionIncitationCommentaire` and the owner's invitation ask for it,
  // otherwise near-white (invisible).
  TBoiteChaineCommentaire(const std::string& texte, Couleur couleur, int taille, Alo* proprietaire = nullptr,
                          int indice = 0);
  const char* NomClasse() const override { return "TBoiteChaineCommentaire"; }
  bool EstNoeud() const override { return false; }
  void Actualiser() override;
  bool drapeau = false;

protected:
  using TBoiteChaineTexte::TBoiteChaineTexte;
};

class TBoiteChaineCommentaireEtape : public TBoiteChaineCommentaire {
public:
  TBoiteChaineCommentaireEtape(const std::string& texte, Couleur couleur, int taille,
                               Alo* proprietaire = nullptr);
  const char* NomClasse() const override { return "TBoiteChaineCommentaireEtape"; }
};

class TBoiteChaineCommentaireTransition : public TBoiteChaineCommentaire {
public:
  TBoiteChaineCommentaireTransition(const std::string& texte, Couleur couleur, int taille, int indice,
                                    Alo* proprietaire);
  const char* NomClasse() const override { return "TBoiteChaineCommentaireTransition"; }
  int indice;
  Alo* proprietaire;
};

// The label of a tree node: an empty label shows "?"; its ink is at least
// 12 pixels high; the root sign and "*" are drawn, not written.
class TBoiteChaineNoeud : public TBoiteChaine {
public:
  TBoiteChaineNoeud(const std::string& texte, const std::vector<int>& position, Couleur couleur, int taille);
  const char* NomClasse() const override { return "TBoiteChaineNoeud"; }
  bool EstEtiquette() const override { return true; }
  void Composer(const std::string& texte) override;
  void Dessiner(Toile& toile, int x, int y) override;
  Alo* OperateurEn(int x, int y) override;

private:
  enum class Forme { texte, racine, croix } forme_ = Forme::texte;
};
