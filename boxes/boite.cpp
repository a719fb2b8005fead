/*
 * Gives the base behaviour of a box as a leaf: construction, hit tests, distances, walks along a
 * position and colour rules. Measuring, painting and copying raise an error here, so a derived
 * class that needs them must override them. Boxes are counted in the store's `nbBoites`, while
 * their lifetime belongs to their parent.
 */
#include "boite.h"

#include "allocation.h"
#include "erreurs.h"
#include "liste.h"
#include "nombres.h"
#include "objet.h"
#include "symboles_noyau.h"
#include "symboles_predefinis.h"

TBoite::TBoite(int taille, Couleur couleur) : TBoite(taille, couleur, 5, 3, 2) {}

TBoite::TBoite(int taille, Couleur couleur, int largeur, int hauteur, int profondeur) : ExpNonEnt(3) {
  zref = niveauPermanent; // owned by its parent, never by the store
  operateur = sym::boite;
  dessin_.taille = taille;
  dessin_.couleur = couleur;
  couleurConstruction_ = couleur;
  dessin_.largeur = largeur;
  dessin_.hauteur = hauteur;
  dessin_.profondeur = profondeur;
  ++chainesMagasin.nbBoites;
}

TBoite::~TBoite() { --chainesMagasin.nbBoites; }

int nombreBoites() { return chainesMagasin.nbBoites; }

std::string TBoite::ToStr(bool) {
  return std::string("<") + NomClasse() + " " + std::to_string(Largeur()) + " " + std::to_string(Hauteur()) +
         " " + std::to_string(Profondeur()) + ">";
}

// The metrics fall to 0, not to the 5, 3, 2 of a new default box, and the recorded node position
// is kept.
void TBoite::Reinitialiser(int taille, Couleur couleur) {
  expressionRepresentee_ = nullptr;
  operateur = sym::boite;
  mesuree_ = false;
  dessinPrepare_ = true;
  dessin_ = TBitmapAugmente{};
  dessin_.taille = taille;
  dessin_.couleur = couleur;
  couleurConstruction_ = couleur;
}

Alo* TBoite::PositionNoeud() const {
  if (!aPosition_) return sym::rien;
  Alo* l = nullptr;
  // `cons` adds at the head, so the path is read backwards: {2, 0} becomes the list (2 0). An
  // empty recorded path gives a null list, distinct from `rien`.
  for (auto it = chemin_.rbegin(); it != chemin_.rend(); ++it) l = cons(entier(*it), l);
  return l;
}

namespace {
[[noreturn]] void positionFinie() { erreur("la boite ne devrait pas etre vide ou la position finie"); }
} // namespace

void TBoite::Actualiser() { erreur("pas actualisation ici"); }

TBoite* TBoite::BoiteEn(int x, int y) {
  return 0 <= x && x <= Largeur() && 0 <= y && y <= HauteurTotale() ? this : nullptr;
}

TBoite* TBoite::NoeudEn(int, int) { return nullptr; }
Alo* TBoite::OperateurEn(int, int) { return sym::rien; }
TBoite* TBoite::Dupliquer() { erreur("31102000a dupliquer boite ..."); }
void TBoite::Dessiner(Toile&, int, int) { erreur("pas de dessin ici"); }

Alo* TBoite::PositionProche(int x, int y) { return liste1(CoteEn(x, y)); }

namespace {
// Both edges count as inside, as in `BoiteEn`: for an extent of 20, v = -3 gives 3, v = 20 gives 0
// and v = 25 gives 5.
int ecart(int v, int etendue) {
  if (v < 0) return -v;
  if (v > etendue - 1) return v - etendue;
  return 0;
}
} // namespace

// A horizontal gap weighs four times a vertical one: dx = 3 and dy = 10 give 6 + 5 = 11.
int TBoite::Distance(int x, int y) {
  int dx = ecart(x, Largeur());
  int dy = ecart(y, HauteurTotale());
  return 2 * dx + dy / 2;
}

// Any vertical gap costs at least 51, so a box level with the point and at most 50 pixels aside
// wins over every box on another line. With dx = 3, dy = 0 gives 3 but dy = 10 gives 10 + 11 + 50
// = 71.
int TBoite::DistanceMultiLigne(int x, int y) {
  int dx = ecart(x, Largeur());
  int dy = ecart(y, HauteurTotale());
  if (dy == 0) return dx;
  return dy + (2 * dx + dy / 2) + 50;
}

Alo* TBoite::CoteEn(int x, int) { return x < Largeur() * 2 / 3 ? sym::devant : sym::derriere; }

Lieu TBoite::Atteindre(Alo* position, int x, int y) {
  Alo* t = estListe(position) ? tete(position) : nullptr;
  if (t == nullptr || t == sym::operateur || t == sym::devant || t == sym::dedans) return {this, x, y};
  if (t == sym::derriere) return {this, x + Largeur(), y};
  // An integer or a list at the head means the path goes further down, which a leaf cannot follow.
  if (estEntier(t) || estListe(t)) positionFinie();
  return {this, x, y};
}

void TBoite::ContenusEtapes(std::vector<TBoite*>&) {}

void TBoite::BoitesEtapes(std::vector<TBoite*>& sortie) {
  Alo* e = expressionRepresentee_;
  if (estNoeud(e) && e->Operateur() == op::etape) sortie.push_back(this);
}

// Drawn boxes: an undefined node is a warning, any other fault an error; a
// transient argument mark becomes its colour.
void TBoite::CouleurDessin() {
  ExpNonEnt* n = noeud(expressionRepresentee_);
  Alo* faute = n != nullptr ? n->expErrEnSoi : nullptr;
  if (faute == sym::indefini) {
    dessin_.couleur = couleurAvertissement();
  } else if (faute == nullptr) {
    // Marks count only when the node has no fault of its own. With neither fault nor mark the
    // colour stays as it was.
    if (dessin_.couleur == couleurs::marqueErreur) dessin_.couleur = couleurErreur();
    if (dessin_.couleur == couleurs::marqueIndefini) dessin_.couleur = couleurAvertissement();
  } else {
    dessin_.couleur = couleurErreur();
  }
}

// Only an undefined node is coloured; other faults keep the ink, and the colour given at
// construction is overwritten.
void TBoite::CouleurTexte() {
  ExpNonEnt* n = noeud(expressionRepresentee_);
  Alo* faute = n != nullptr ? n->expErrEnSoi : nullptr;
  dessin_.couleur = faute == sym::indefini ? couleurAvertissement() : couleurs::encre;
}

void LibererBoites(TBoite* racine) { delete racine; }
