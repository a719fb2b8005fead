/*
 * Composes, measures, colours and paints boxes that hold a piece of text, and finds the node under
 * a point. Composer stores the text with its measurement and sets the size from them, and painting
 * reads both back, so a box is composed before it is drawn. Composing relies on virtual font
 * choices, so the shared base constructor leaves it out and a more derived one runs it when its
 * own overrides are active. Refreshing settles the colour and composes again. Painting notes where
 * the box was put, which the node hit test reads later. Node labels replace size and painting for
 * two signs drawn with lines.
 */
#include "chaine.h"

#include <QFontMetrics>

#include "liste.h"
#include "nombres.h"
#include "objet.h"
#include "operateurs.h"
#include "polices.h"
#include "preferences.h"
#include "symboles_noyau.h"
#include "symboles_predefinis.h"
#include "texte_qt.h"

TBoiteChaine::TBoiteChaine(const std::string& texte, Couleur couleur, int taille, SansComposer)
    : TBoite(taille, couleur, 0, 0, 0), texte_(texte) {
  if (texte == "-") operateur = sym::operateur;
}

TBoiteChaine::TBoiteChaine(const std::string& texte, Couleur couleur, int taille)
    : TBoiteChaine(texte, couleur, taille, SansComposer{}) {
  Composer(texte_);
}

void TBoiteChaine::Composer(const std::string& texte) {
  texte_ = texte;
  mesure_ = mesurerTexte({texte, Police{Famille(), Taille()}, EstEtiquette()});
  FixerLargeur(mesure_.largeur());
  FixerHauteur(mesure_.hauteur);
  FixerProfondeur(mesure_.profondeur);
  FixerMesuree(true);
}

// Composer is virtual, so a node label goes through its own version and gets back the size of its
// drawn sign.
void TBoiteChaine::Actualiser() {
  CouleurTexte();
  Composer(texte_);
}

void TBoiteChaine::PeindreTexte(Toile& toile, int x, int y, Couleur couleur) {
  // A hidden prompt keeps its measured size, so its room stays reserved though nothing is painted.
  if (couleur.aucune || couleur == couleurs::quasiBlanc) return;
  if (!texte_.empty() && texte_[0] == '?' && texte_ != "???") couleur = couleurErreur();
  StyloSauve s(toile);
  toile.stylo(couleur, 1);
  if (mesure_.pointilles) {
    // Two dotted rows stand in for the text: in a box 10 wide at x = 0 the dots fall at 1, 3, 5
    // and 7.
    for (int ligne : {y + 4, y + HauteurTotale() - 4})
      for (int px = x + 1; px < x + Largeur() - 1; px += 2) toile.ligne(px, ligne, px, ligne);
    return;
  }
  Police p = policeDeRendu({texte_, Police{Famille(), Taille()}, EstEtiquette()});
  toile.texte(x + mesure_.margeGauche + mesure_.origineX, y + mesure_.origineY, texte_, p, couleur);
  // "--...--": a long rule on the axis
  if (texte_.size() >= 4 && texte_.compare(0, 2, "--") == 0 &&
      texte_.compare(texte_.size() - 2, 2, "--") == 0) {
    // The minimum of four characters keeps the two pairs of dashes from overlapping, so "---" gets
    // no rule.
    toile.ligne(x, y + Hauteur(), x + Largeur() - 1, y + Hauteur());
    toile.ligne(x, y + Hauteur() + 1, x + Largeur() - 1, y + Hauteur() + 1);
  }
}

void TBoiteChaine::Dessiner(Toile& toile, int x, int y) {
  xDessin_ = x;
  yDessin_ = y;
  dessine_ = true;
  // The shift moves the paint only; the noted point keeps the unshifted y.
  PeindreTexte(toile, x, y + DecalageDessinY(), CouleurBoite());
}

TBoite* TBoiteChaine::Dupliquer() { return new TBoiteChaine(texte_, CouleurBoite(), Taille()); }

Alo* TBoiteChaine::CoteEn(int x, int y) { return texte_ == "?" ? sym::dedans : TBoite::CoteEn(x, y); }

// Node zones: 35 pixels either side of the centre, 30 above, 50 below.
constexpr int zoneNoeudDemiLargeur = 35;
constexpr int zoneNoeudDessus = 30;
constexpr int zoneNoeudDessous = 50;

TBoite* TBoiteChaine::NoeudEn(int x, int y) {
  if (!EstNoeud() || !dessine_) return nullptr;
  // The bounds are open on the left and top: with a centre at (100, 100), x runs from 66 to 135
  // and y from 71 to 150, whatever the size of the box.
  int cx = xDessin_ + Largeur() / 2;
  int cy = yDessin_ + HauteurTotale() / 2;
  bool dedansX = cx - zoneNoeudDemiLargeur < x && x <= cx + zoneNoeudDemiLargeur;
  bool dedansY = cy - zoneNoeudDessus < y && y <= cy + zoneNoeudDessous;
  return dedansX && dedansY ? this : nullptr;
}

// ------------------------------------------------------------- variants

TBoiteChaineTexte::TBoiteChaineTexte(const std::string& texte, Couleur couleur, int taille)
    : TBoiteChaine(texte, couleur, taille, SansComposer{}) {
  Composer(texte);
}

TBoiteChaineTitre::TBoiteChaineTitre(const std::string& texte, Couleur couleur, int taille)
    : TBoiteChaineTexte(texte, couleur, taille, SansComposer{}) {
  Composer(texte);
}

void TBoiteChaineTitre::Actualiser() {
  TBoiteChaine::Actualiser();
  // Must follow the base refresh, which would otherwise leave the colour settled by CouleurTexte.
  FixerCouleur(couleurs::encre);
}

TBoiteChaineTitreResultat::TBoiteChaineTitreResultat(const std::string& texte, Couleur couleur, int taille)
    : TBoiteChaineTitre(texte, couleur, taille, SansComposer{}) {
  Composer(texte);
}

TBoiteChaineTypePb::TBoiteChaineTypePb(const std::string& texte, Couleur couleur, int taille)
    : TBoiteChaineTitre(texte, couleur, taille, SansComposer{}) {
  Composer(texte);
}

namespace {

bool preferenceParmi(Alo* preference, std::initializer_list<Alo*> valeurs) {
  for (Alo* v : valeurs)
    if (preference == v) return true;
  return false;
}

// The colour of an empty comment's prompt. A prompt shown takes up the
// owner's invitation, which is cleared.
Couleur couleurInvite(Alo* proprietaire, int indice) {
  Alo* preference = LirePreference(sym::PositionIncitationCommentaire);
  Alo* invitation = aDesProprietes(proprietaire) ? get_prop(proprietaire, sym::IncitationCommentaire) : nullptr;
  bool montree = false;
  if (invitation == sym::etape)
    montree = preferenceParmi(preference, {sym::Partout, sym::EtapeCourante});
  else if (invitation == sym::donne && preferenceParmi(preference, {sym::Partout, sym::TransitionCourante})) {
    // With the owner's index at 2, only a comment built with `indice` 2 shows its prompt; the
    // others return below without using up the invitation.
    Alo* i = get_prop(proprietaire, sym::IndiceCommentaireDonne);
    montree = estNombre(i) && valeurEntiere(i) == indice;
  }
  if (!montree) return couleurs::quasiBlanc;
  put_prop(proprietaire, nullptr, sym::IncitationCommentaire);
  return couleurs::grisGarde;
}

} // namespace

TBoiteChaineCommentaire::TBoiteChaineCommentaire(const std::string& texte, Couleur couleur, int taille,
                                                 Alo* proprietaire, int indice)
    : TBoiteChaineTexte(texte.empty() ? "???" : texte,
                        texte.empty() ? couleurInvite(proprietaire, indice) : couleur, taille, SansComposer{}) {
  Composer(Texte());
}

void TBoiteChaineCommentaire::Actualiser() {
  Couleur avant = CouleurBoite();
  TBoiteChaine::Actualiser();
  // Puts back the two prompt colours, so a refresh neither reveals a hidden prompt nor darkens a
  // grey one.
  if (avant == couleurs::quasiBlanc || avant == couleurs::grisGarde) FixerCouleur(avant);
}

TBoiteChaineCommentaireEtape::TBoiteChaineCommentaireEtape(const std::string& texte, Couleur couleur,
                                                           int taille, Alo* proprietaire)
    : TBoiteChaineCommentaire(texte, couleur, taille, proprietaire) {}

TBoiteChaineCommentaireTransition::TBoiteChaineCommentaireTransition(const std::string& texte,
                                                                     Couleur couleur, int taille, int indice_,
                                                                     Alo* proprietaire_)
    : TBoiteChaineCommentaire(texte, couleur, taille, proprietaire_, indice_), indice(indice_),
      proprietaire(proprietaire_) {}

// ------------------------------------------------------------- node labels

TBoiteChaineNoeud::TBoiteChaineNoeud(const std::string& texte, const std::vector<int>& position,
                                     Couleur couleur, int taille)
    : TBoiteChaine(texte.empty() ? "?" : texte, couleur, taille, SansComposer{}) {
  FixerPositionNoeud(position);
  Composer(Texte());
}

void TBoiteChaineNoeud::Composer(const std::string& texte) {
  std::string prefixeRacine = texteOperateur(op::racine, sym::prefixe, sym::prefixeInter);
  // The prefix must not be empty, or an empty text would pass for the root sign.
  forme_ = texte == "*"                                         ? Forme::croix
           : (!prefixeRacine.empty() && texte == prefixeRacine) ? Forme::racine
                                                                : Forme::texte;
  if (forme_ == Forme::texte) {
    TBoiteChaine::Composer(texte);
    return;
  }
  TBoiteChaine::Composer(texte); // keeps the text; the size is the drawn sign's
  // With an X 11 wide, the root is 15 wide and 15 high, and the cross 11 wide, 6 high and 5 deep:
  // subtracting the half keeps odd sizes whole.
  int x = QFontMetrics(fontePour(Police{FamillePolice::algebre, Taille()})).horizontalAdvance(QChar('X'));
  if (forme_ == Forme::racine) {
    FixerLargeur(x + 4);
    FixerHauteur(x + 4);
    FixerProfondeur(0);
  } else {
    FixerLargeur(x);
    FixerHauteur(x - x / 2);
    FixerProfondeur(x / 2);
  }
}

void TBoiteChaineNoeud::Dessiner(Toile& toile, int x, int y) {
  if (forme_ == Forme::texte) {
    TBoiteChaine::Dessiner(toile, x, y);
    return;
  }
  // The base Dessiner is bypassed for drawn signs, so the place must be noted here or NoeudEn
  // would give null.
  NoterDessin(x, y);
  StyloSauve s(toile);
  toile.stylo(CouleurBoite(), 1);
  int w = Largeur(), h = HauteurTotale();
  if (forme_ == Forme::racine) {
    toile.polyligne(
        {{x + w / 8, y + h / 2 + 3}, {x + w / 4, y + h}, {x + w / 2, y + h / 8}, {x + 5 * w / 6, y + h / 8}});
  } else {
    // `w` serves in both directions because Composer makes the cross as high in total as it is
    // wide.
    toile.ligne(x + 3, y + 3, x + w - 3, y + w - 3);
    toile.ligne(x + w - 3, y + 3, x + 3, y + w - 3);
  }
}

Alo* TBoiteChaineNoeud::OperateurEn(int, int) { return liste1(sym::devant); }
