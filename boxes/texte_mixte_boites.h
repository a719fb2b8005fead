// Mixed texts laid out into a banner picture: words (wrapped to the panel's
// width), expressions drawn in natural notation on the text's line, pictures
// and the markup symbols (`VLT:CR`, `VLT:SP`, `VLT:Head`, colours, styles,
// `VLT:IMG` + path). A string "vlt:img PATH" is a picture too. Any other
// symbol stands for the words of its localised text. The problem markers
// `NouvelleSection` and `FinProbleme` record where each section's text
// starts and where the problem's text ends.
#pragma once

#include <QImage>
#include <string>
#include <vector>

#include "dessins.h"

// The banner of the problem being shown (process-wide, rebuilt by every
// problem built).
struct Banniere {
  QImage image;
  int largeurPanneau = 500;
  std::vector<int> hautsSections; // one per `NouvelleSection`, in order
  int finProbleme = 0;
  std::string dossierImages; // folder that relative picture paths start from
};
extern Banniere banniere;

// Lays the mixed text out into `banniere.image` at the text font size
// `taille`, recording the section tops and the end.
void MettreEnPageBanniere(Alo* texteMixte, int taille);

// The box that shows section `numero`'s slice of the banner: as wide as
// the panel, height 0, depth set by `MaJHauteurProfondeurBoiteSection`.
class TBoiteTexteMixteTexteSection : public TBoiteDessin {
public:
  explicit TBoiteTexteMixteTexteSection(int numero);
  const char* NomClasse() const override { return "TBoiteTexteMixteTexteSection"; }
  void Tracer(Toile& toile, int x, int y) override;
  void Actualiser() override;
  int Numero() const { return numero_; }

private:
  int numero_;
};

// Gives each section text box its depth: the distance from its section's
// top to the next one (the end of the problem for the last). Raises
// "probleme interne inadequation nombre de section de texte" when the
// counts differ and "MaJHauteurProfondeurBoiteSection, incoherence section :
// texte " when there is no section.
void MaJHauteurProfondeurBoiteSection(const std::vector<TBoiteTexteMixteTexteSection*>& boites);
