// Buttons drawn inside a document: a raised face with its label centred,
// the small expansion button "-" of the tree editor (16 x 8 x 8 at the
// button scale 160) and the validation button of a step.
#pragma once

#include <string>

#include "dessins.h"

class TBoiteBouton : public TBoiteDessin {
public:
  TBoiteBouton(int taille, const std::string& libelle, int largeur, int hauteur, int profondeur);
  const char* NomClasse() const override { return "TBoiteBouton"; }
  void Actualiser() override { FixerMesuree(true); }
  void Tracer(Toile& toile, int x, int y) override;
  const std::string& Libelle() const { return libelle_; }

private:
  std::string libelle_;
};

class TBoiteBoutonDev : public TBoiteBouton {
public:
  explicit TBoiteBoutonDev(int taille);
  const char* NomClasse() const override { return "TBoiteBoutonDev"; }
};

// Labelled with the localised text "m_fin", at the size less 6; as wide as
// its label + 15, 15 high.
class TBoiteBoutonValidationEtapeExercice : public TBoiteBouton {
public:
  explicit TBoiteBoutonValidationEtapeExercice(int taille);
  const char* NomClasse() const override { return "TBoiteBoutonValidationEtapeExercice"; }
};
