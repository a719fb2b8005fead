/*
 * Containers measure themselves in two passes: children are first counted into the width, height
 * and depth, then the adjustable ones are fitted to the finished total. Colours go down before the
 * children are measured, so that each level has its own when it passes them on. Painting, hit
 * tests and the search for an argument's box all read the offsets cached by Places, so a change of
 * size or of children must drop that cache. Positions are lists of argument numbers, resolved one
 * level at a time through the path table.
 */
#include "boites.h"

#include <limits>

#include "dessins.h"
#include "erreurs.h"
#include "liste.h"
#include "nombres.h"
#include "symboles_noyau.h"
#include "symboles_predefinis.h"

TBoites::TBoites(int taille, Couleur couleur) : TBoite(taille, couleur, 0, 0, 0) {}

TBoites::~TBoites() {
  for (TBoite* f : filles_) delete f;
}

// The path table goes with the children, since its ranks would otherwise lead to boxes that no
// longer exist.
void TBoites::Reinitialiser(int taille, Couleur couleur) {
  TBoite::Reinitialiser(taille, couleur);
  for (TBoite* f : filles_) delete f;
  filles_.clear();
  nbAjustables_ = 0;
  tablePositions_.clear();
  placesValides_ = false;
}

// While no child is adjustable, the new one is simply added to the running metrics. From the first
// adjustable child on, each addition measures the whole container again.
void TBoites::AjouterFille(TBoite* fille) {
  fille->parent_ = this;
  filles_.push_back(fille);
  if (fille->EstAjustable()) ++nbAjustables_;
  if (nbAjustables_ == 0) {
    IntegrerFille(fille, NbFilles() - 1);
  } else {
    // adjustable symbols are fitted once every child is counted, so that a
    // bar or a parenthesis spans the children that follow it too
    IntegrerFilles();
  }
  placesValides_ = false;
  FixerMesuree(true);
}

void TBoites::IntegrerFilles() {
  FixerLargeur(0);
  FixerHauteur(0);
  FixerProfondeur(0);
  for (size_t k = 0; k < filles_.size(); ++k) IntegrerFille(filles_[k], static_cast<int>(k));
  AjusterFilles();
  placesValides_ = false;
}

// Raising here means that a container class must override this method before it can take children.
void TBoites::IntegrerFille(TBoite*, int) { erreur("pas insertion ici"); }
int TBoites::DecalageX(TBoite*) { return 0; }
int TBoites::DecalageY(TBoite*) { return 0; }
int TBoites::AvanceX(TBoite*) { return 0; }
int TBoites::AvanceY(TBoite*) { return 0; }

// The count of adjustable children is kept exact because AjouterFille chooses its path by it. The
// width, height and depth still describe the old child until the next measuring pass.
void TBoites::RemplacerFille(int rang, TBoite* nouvelle) {
  if (filles_[rang]->EstAjustable()) --nbAjustables_;
  if (nouvelle->EstAjustable()) ++nbAjustables_;
  delete filles_[rang];
  nouvelle->parent_ = this;
  filles_[rang] = nouvelle;
  placesValides_ = false;
}

// The size test also rejects a cache made for another number of children. With zero offsets and x
// advances of 10 and 15, three children land at x = 0, 10 and 25. The reference points to the
// container's own vector, so a later recomputation changes what the caller sees.
const std::vector<PointToile>& TBoites::Places() {
  if (placesValides_ && places_.size() == filles_.size()) return places_;
  places_.resize(filles_.size());
  int px = 0, py = 0;
  for (size_t k = 0; k < filles_.size(); ++k) {
    TBoite* f = filles_[k];
    places_[k] = {px + DecalageX(f), py + DecalageY(f)};
    px += AvanceX(f);
    py += AvanceY(f);
  }
  placesValides_ = true;
  return places_;
}

void TBoites::EntreePosition(int argument, Chemin chemin) {
  if (argument < 0) return;
  // Numbers skipped over get empty paths: storing argument 3 in an empty table creates entries 0
  // to 3, and BoiteArgument treats 0 to 2 as absent.
  if (static_cast<int>(tablePositions_.size()) <= argument) tablePositions_.resize(argument + 1);
  tablePositions_[argument] = std::move(chemin);
}

// Each rank in the path adds one child offset. From (100, 50) with path {2, 0}, if child 2 sits at
// (30, 5) and its child 0 at (4, 2), the result is at (134, 57). A path that no longer fits the
// tree gives a null box.
Lieu TBoites::BoiteArgument(int n, int x, int y) {
  if (n < 0 || n >= static_cast<int>(tablePositions_.size()) || tablePositions_[n].empty()) return {};
  TBoite* b = this;
  for (int rang : tablePositions_[n]) {
    if (!b->EstConteneur()) return {};
    auto* c = static_cast<TBoites*>(b);
    if (rang < 0 || rang >= c->NbFilles()) return {};
    const PointToile& p = c->Places()[rang];
    x += p.x;
    y += p.y;
    b = c->Fille(rang);
  }
  return {b, x, y};
}

// ------------------------------------------------------------- colours

bool TBoites::TransmetCouleur() const {
  Alo* e = ExpressionRepresentee();
  if (estNoeud(e)) {
    Alo* o = e->Operateur();
    if (o == op::etape || o == op::donne || o == sym::essais) return false;
  }
  return true;
}

namespace {
// Children in one of these colours are not repainted with the container's colour.
bool couleurGardee(Couleur c) { return c == couleurs::grisGarde || c == couleurs::quasiBlanc || c.aucune; }

void marquerArguments(TBoites* b, Alo* numeros, Couleur marque) {
  for (Alo* l = numeros; estListe(l); l = reste(l)) {
    Alo* n = tete(l);
    if (!estEntier(n)) continue;
    Lieu lieu = b->BoiteArgument(valeurEntiere(n), 0, 0);
    if (lieu.boite != nullptr) lieu.boite->FixerCouleur(marque);
  }
}
} // namespace

void TBoites::ColorierFilles() {
  CouleurTexte();
  if (!TransmetCouleur()) return;
  Couleur c = CouleurBoite();
  for (TBoite* f : filles_) {
    // A mark found in the construction colour wins over the current colour. Either way a mark is
    // translated here into the real error or warning colour.
    Couleur base = f->CouleurDeConstruction();
    bool marque = base == couleurs::marqueErreur || base == couleurs::marqueIndefini;
    Couleur fc = marque ? base : f->CouleurBoite();
    if (fc == couleurs::marqueErreur)
      f->FixerCouleur(couleurErreur());
    else if (fc == couleurs::marqueIndefini)
      f->FixerCouleur(couleurAvertissement());
    else if (!couleurGardee(fc))
      f->FixerCouleur(c);
  }
  // Argument marks are set after the loop, which would otherwise translate them at once for
  // arguments that are direct children.
  ExpNonEnt* n = noeud(ExpressionRepresentee());
  if (n != nullptr && n->classe() != 0) {
    marquerArguments(this, n->listeNumArgErr, couleurs::marqueErreur);
    marquerArguments(this, n->listeNumArgIndef, couleurs::marqueIndefini);
  }
}

// ------------------------------------------------------------- measuring

void TBoites::AjusterFilles() {
  // Both x and y grow with every child, whatever the direction of the container. This must run
  // after all children are counted, because Ajuster receives the container itself. The cast relies
  // on EstAjustable being true for adjustable drawings alone.
  int x = 0, y = 0;
  for (TBoite* f : filles_) {
    if (f->EstAjustable()) static_cast<TBoiteDessinAjustable*>(f)->Ajuster(this, x, y);
    x += f->Largeur();
    y += f->HauteurTotale();
  }
}

void TBoites::Actualiser() {
  ColorierFilles();
  // IntegrerFille builds on the current metrics, so they restart from zero. Each child is measured
  // just before it is counted.
  FixerLargeur(0);
  FixerHauteur(0);
  FixerProfondeur(0);
  for (size_t k = 0; k < filles_.size(); ++k) {
    filles_[k]->Actualiser();
    IntegrerFille(filles_[k], static_cast<int>(k));
  }
  AjusterFilles();
  placesValides_ = false;
  FixerMesuree(true);
}

void TBoites::PreparerDessin(bool oui) {
  for (TBoite* f : filles_) f->PreparerDessin(oui);
  TBoite::PreparerDessin(oui);
}

// Children are painted in rank order, so a later one covers an earlier one where they overlap.
void TBoites::Dessiner(Toile& toile, int x, int y) {
  const auto& p = Places();
  for (size_t k = 0; k < filles_.size(); ++k) filles_[k]->Dessiner(toile, x + p[k].x, y + p[k].y);
}

// ------------------------------------------------------------- hit tests

TBoite* TBoites::BoiteEn(int x, int y) {
  // A point outside the container's own box is refused without asking the children, even if one of
  // them sticks out. A point between children gives the container itself.
  if (TBoite::BoiteEn(x, y) == nullptr) return nullptr;
  const auto& p = Places();
  for (size_t k = 0; k < filles_.size(); ++k) {
    TBoite* b = filles_[k]->BoiteEn(x - p[k].x, y - p[k].y);
    if (b != nullptr) return b;
  }
  return this;
}

// Unlike the other hit tests, the point goes down untranslated, so all levels receive the same
// coordinates.
TBoite* TBoites::NoeudEn(int x, int y) {
  for (TBoite* f : filles_) {
    TBoite* b = f->NoeudEn(x, y);
    if (b != nullptr) return b;
  }
  return nullptr;
}

Alo* TBoites::OperateurEn(int x, int y) {
  const auto& p = Places();
  for (size_t k = 0; k < filles_.size(); ++k) {
    if (!filles_[k]->EstDessin()) continue;
    Alo* r = filles_[k]->OperateurEn(x - p[k].x, y - p[k].y);
    if (r != sym::rien) return r;
  }
  return sym::rien;
}

Alo* TBoites::PositionProche(int x, int y) {
  // The answer defaults to a side of this box. Seen from outside, an argument replaces it only
  // when it is at least as near: at distance 4, an argument at 4 wins and one at 9 does not.
  Alo* resultat = liste1(CoteEn(x, y));
  if (!estExpression(ExpressionRepresentee())) return resultat;
  int d = Distance(x, y);
  if (d == 0) {
    Alo* o = OperateurEn(x, y);
    if (o != sym::rien) return o;
    // inside the box: the nearest argument decides, however far
    d = std::numeric_limits<int>::max();
  }
  bool multiLignes = false;
  if (auto* c = dynamic_cast<TBoitesEmpilees*>(this)) multiLignes = c->EstMultiLignes();
  // This class is recognised by its name string, so changing what its NomClasse returns would
  // silently change the distance used below.
  if (!multiLignes && std::string(NomClasse()) == "TBoitesRacineEtSousArbres") multiLignes = true;
  for (int i = 0; i < static_cast<int>(tablePositions_.size()) && d != 0; ++i) {
    Lieu l = BoiteArgument(i, 0, 0);
    if (l.boite == nullptr) continue;
    int e = multiLignes ? l.boite->DistanceMultiLigne(x - l.x, y - l.y) : l.boite->Distance(x - l.x, y - l.y);
    // On a tie the later argument wins, and a distance of 0 ends the loop. The argument number is
    // put in front of the position found inside it, which builds the full path from the root down.
    if (e <= d) {
      resultat = cons(entier(i), l.boite->PositionProche(x - l.x, y - l.y));
      d = e;
    }
  }
  return resultat;
}

// ------------------------------------------------------------- positions

Lieu TBoites::Atteindre(Alo* position, int x, int y) {
  Alo* t = estListe(position) ? tete(position) : nullptr;
  // Only an integer leads further down; an empty position or a side is settled on this box by the
  // base class.
  if (!estEntier(t)) return TBoite::Atteindre(position, x, y);
  Lieu l = BoiteArgument(valeurEntiere(t), x, y);
  if (l.boite == nullptr) erreur("la boite ne devrait pas etre vide ou la position finie");
  return l.boite->Atteindre(reste(position), l.x, l.y);
}

void TBoites::ContenusEtapes(std::vector<TBoite*>& sortie) {
  Alo* e = ExpressionRepresentee();
  // The walk stops at a step, so steps nested inside it are not listed. A step without children
  // adds nothing here, although BoitesEtapes still lists it.
  if (estNoeud(e) && e->Operateur() == op::etape) {
    if (!filles_.empty()) sortie.push_back(filles_[0]);
    return;
  }
  for (TBoite* f : filles_) f->ContenusEtapes(sortie);
}

void TBoites::BoitesEtapes(std::vector<TBoite*>& sortie) {
  Alo* e = ExpressionRepresentee();
  if (estNoeud(e) && e->Operateur() == op::etape) {
    sortie.push_back(this);
    return;
  }
  for (TBoite* f : filles_) f->BoitesEtapes(sortie);
}

// Follows the same choice as BoiteEn, the first child that contains the point, but keeps the sum
// of the offsets. With children at (10, 4) and then (3, 2), the box found has its origin at (13,
// 6).
Lieu BoiteEnAvecOrigine(TBoite* racine, int x, int y) {
  TBoite* b = racine;
  int ox = 0, oy = 0;
  if (b->BoiteEn(x, y) == nullptr) return {};
  while (b->EstConteneur()) {
    auto* c = static_cast<TBoites*>(b);
    const auto& p = c->Places();
    TBoite* suivante = nullptr;
    for (int k = 0; k < c->NbFilles() && suivante == nullptr; ++k) {
      if (c->Fille(k)->BoiteEn(x - ox - p[k].x, y - oy - p[k].y) != nullptr) {
        suivante = c->Fille(k);
        ox += p[k].x;
        oy += p[k].y;
      }
    }
    if (suivante == nullptr) break;
    b = suivante;
  }
  return {b, ox, oy};
}
