/*
 * Paints drawn boxes and lets the adjustable ones take their size from their container. Dessiner
 * sets a pen of width 1 in the box's colour and hands over to the virtual Tracer, so a subclass
 * replaces only the strokes. The Ajuster methods read the container's measures, and the
 * overhanging ones enlarge it before copying them, so those measures must be complete by then.
 */
#include "dessins.h"

#include "symboles_predefinis.h"

TBoiteDessin::TBoiteDessin(int taille, Couleur couleur) : TBoite(taille, couleur, 5, 3, 2) {}
TBoiteDessin::TBoiteDessin(int taille, Couleur couleur, int largeur, int hauteur, int profondeur)
    : TBoite(taille, couleur, largeur, hauteur, profondeur) {}

void TBoiteDessin::Actualiser() {
  CouleurDessin();
  FixerMesuree(true);
}

void TBoiteDessin::Dessiner(Toile& toile, int x, int y) {
  if (CouleurBoite().aucune) return;
  StyloSauve s(toile);
  toile.stylo(CouleurBoite(), 1);
  Tracer(toile, x, y);
}

void TBoiteDessin::Tracer(Toile& toile, int x, int y) {
  int t = HauteurTotale();
  toile.ligne(x, y, x + Largeur(), y + t);
  toile.ligne(x + Largeur(), y, x, y + t);
}

Alo* TBoiteDessinBlanc::CoteEn(int, int) { return sym::devant; }

void TBoiteEntreEssai::Tracer(Toile& toile, int x, int y) {
  toile.ligne(x, y + Hauteur(), x + Largeur() - 1, y + Hauteur());
}

TBoite* Blanc(int k) {
  struct Mesures {
    int l, h, p;
  };
  static const Mesures blancs[] = {{10, 100, 50}, {10, 30, 20}, {50, 15, 10},
                                   {10, 15, 10},  {4, 3, 3},    {10, 3, 2}};
  // A number outside 1 to 6 falls back to 5: Blanc(0) and Blanc(9) both read index 4, the 4 x 3 x
  // 3 blank.
  const Mesures& m = blancs[(k >= 1 && k <= 6 ? k : 5) - 1];
  return new TBoiteDessinBlanc(tailleParDefaut, couleurs::blanc, m.l, m.h, m.p);
}

void TBoiteDessinAjustableHorizontale::Ajuster(TBoites* conteneur, int, int) {
  FixerLargeur(conteneur->Largeur());
}

void TBoiteDessinAjustableHorizontaleDebordante::Ajuster(TBoites* conteneur, int, int) {
  // The container grows before its width is copied: 40 wide with overhangs of 9 and 9, it becomes
  // 58 and so does the symbol. A second call would add the overhangs again.
  conteneur->FixerLargeur(conteneur->Largeur() + debordGauche_ + debordDroit_);
  FixerLargeur(conteneur->Largeur());
  auto* colonne = dynamic_cast<TBoitesEmpilees*>(conteneur);
  // Without this shift an uncentred column would show both overhangs on its right.
  if (colonne != nullptr && !colonne->EstCentree()) colonne->FixerDecalageFilles(debordGauche_);
  conteneur->InvaliderPlaces();
}

void TBoiteDessinAjustableVerticale::Ajuster(TBoites* conteneur, int, int) {
  FixerHauteur(conteneur->Hauteur());
  FixerProfondeur(conteneur->Profondeur());
  conteneur->InvaliderPlaces();
}

void TBoiteDessinAjustableVerticaleDebordante::Ajuster(TBoites* conteneur, int, int) {
  conteneur->FixerHauteur(std::max(conteneur->Hauteur() + debordHaut_, hauteurMin_));
  FixerHauteur(conteneur->Hauteur());
  conteneur->FixerProfondeur(std::max(conteneur->Profondeur() + debordBas_, profondeurMin_));
  FixerProfondeur(conteneur->Profondeur());
  conteneur->InvaliderPlaces();
}
ReglagesCouleurs reglagesCouleurs;
