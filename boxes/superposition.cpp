// Named layers: the expression and the marks drawn over it.
#include <algorithm>

#include "boites.h"
#include "symbole.h"

TBoitesSuperposees::~TBoitesSuperposees() = default;

void TBoitesSuperposees::Actualiser() {
  // The metrics restart from zero because `IntegrerFille` can only enlarge them; without this a
  // layer that shrank would leave the old size behind. Each child is measured before it is
  // integrated.
  FixerLargeur(0);
  FixerHauteur(0);
  FixerProfondeur(0);
  for (int k = 0; k < NbFilles(); ++k) {
    Fille(k)->Actualiser();
    IntegrerFille(Fille(k), k);
  }
  InvaliderPlaces();
  FixerMesuree(true);
}

// Layers share one baseline, so each extent is a maximum: 10 over 4 with 8 over 6 gives height 10
// and depth 6.
void TBoitesSuperposees::IntegrerFille(TBoite* fille, int) {
  FixerLargeur(std::max(Largeur(), fille->Largeur()));
  FixerHauteur(std::max(Hauteur(), fille->Hauteur()));
  FixerProfondeur(std::max(Profondeur(), fille->Profondeur()));
}

// Lowers a less high layer until its baseline meets the common one.
int TBoitesSuperposees::DecalageY(TBoite* fille) { return Hauteur() - fille->Hauteur(); }

// Layers are asked from the last to the first, and the first node found wins.
TBoite* TBoitesSuperposees::NoeudEn(int x, int y) {
  // the layers are marks; the expression answers
  for (int k = NbFilles() - 1; k >= 0; --k)
    if (TBoite* b = Fille(k)->NoeudEn(x, y)) return b;
  return nullptr;
}

// Relies on `noms_[k]` naming child k; whatever adds, moves or removes a layer must change both
// lists alike.
TBoite* TBoitesSuperposees::Calque(Alo* nom) {
  for (size_t k = 0; k < noms_.size(); ++k)
    if (noms_[k] == nom) return Fille(static_cast<int>(k));
  return nullptr;
}

namespace {
bool calqueDuDessus(Alo* nom) {
  static const char* const dessus[] = {"CalqueBoiteInsertionParent", "CalqueBoiteInsertionEnfant",
                                       "CalqueBoiteEditionNoeud", "CalqueSyntaxe"};
  for (const char* d : dessus)
    if (nom == symbole(d)) return true;
  return false;
}
} // namespace

void TBoitesSuperposees::FixerCalque(TBoite* boite, Alo* nom) {
  for (size_t k = 0; k < noms_.size(); ++k) {
    if (noms_[k] != nom) continue;
    // Setting the same box again skips the replacement and only enlarges the metrics to fit it.
    if (Fille(static_cast<int>(k)) != boite) RemplacerFille(static_cast<int>(k), boite);
    IntegrerFille(boite, static_cast<int>(k));
    return;
  }
  AjouterFille(boite);
  if (calqueDuDessus(nom)) {
    noms_.push_back(nom);
    return;
  }
  // a new layer of any other name is painted first: move it to the front
  auto& filles = const_cast<std::vector<TBoite*>&>(Filles());
  // The rotation turns children A, B, N into N, A, B, and the name goes to the front as well to
  // keep the ranks matched.
  std::rotate(filles.begin(), filles.end() - 1, filles.end());
  noms_.insert(noms_.begin(), nom);
  InvaliderPlaces();
}

void TBoitesSuperposees::RetirerCalque(Alo* nom) {
  for (size_t k = 0; k < noms_.size(); ++k) {
    if (noms_[k] != nom) continue;
    auto& filles = const_cast<std::vector<TBoite*>&>(Filles());
    // The box is destroyed here, so pointers obtained from `Calque` for this name are no longer
    // valid. An unknown name changes nothing.
    delete filles[k];
    filles.erase(filles.begin() + static_cast<long>(k));
    noms_.erase(noms_.begin() + static_cast<long>(k));
    InvaliderPlaces();
    return;
  }
}
