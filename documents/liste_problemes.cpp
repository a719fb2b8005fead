/*
 * Holds the problem list being edited: the sheet, its flat rows, the current row and the values of
 * the properties panel. Edits work on the rows first; removing and pasting then write the section
 * rows back into their problems, and `ReconstruireListe` writes the items back into the sheet.
 * There is at least one row at all times, an empty one when the sheet has no item, and the current
 * row relies on it. The panel is filled from the sheet when it is shown and goes back only through
 * `stockerPanneau`.
 */
#include "liste_problemes.h"
#include "outils_texte.h"

#include <algorithm>

#include "atomes.h"
#include "feuille.h"
#include "liste.h"
#include "nombres.h"
#include "presse_papiers.h"
#include "symboles_predefinis.h"

Alo* symboleDuMode(int mode) {
  if (mode == 1) return sym::test;
  if (mode == 2) return sym::Entrainement;
  return nullptr;
}

int modeDuSymbole(Alo* symbole) {
  if (symbole == sym::test) return 1;
  if (symbole == sym::Entrainement) return 2;
  return 0;
}

ListeProblemes::ListeProblemes() { montrerFeuille(nouvelleFeuille()); }

Alo* ListeProblemes::elementDe(int rang) const {
  return rang >= 0 && rang < nombreLignes() ? lignes_[rang].element : nullptr;
}

// The bounds are valid only with at least one row, so `assurerUneLigne` has to come before this
// after any removal.
void ListeProblemes::choisirLigne(int rang) { courante_ = std::clamp(rang, 0, nombreLignes() - 1); }

void ListeProblemes::montrerFeuille(objet* feuille) {
  feuille_ = feuille;
  lignes_ = LignesDeFeuille(feuille);
  assurerUneLigne();
  courante_ = 0;
  afficherPanneau();
}

void ListeProblemes::assurerUneLigne() {
  if (lignes_.empty()) {
    lignes_.emplace_back();
    renumeroter();
  }
}

void ListeProblemes::remplir(int rang) {
  // The kind is set first because `RemplirLigne` chooses the texts by it.
  LigneGrille& l = lignes_[rang];
  l.sorte = sorteDeLigne(l.element);
  RemplirLigne(l);
}

void ListeProblemes::renumeroter() { RenumeroterLignes(lignes_); }

void ListeProblemes::InsererLigne(Alo* element, int rang) {
  rang = std::max(rang, 0);
  LigneGrille l;
  l.element = element;
  if (rang >= nombreLignes()) {
    rang = nombreLignes();
    lignes_.push_back(l);
  } else if (lignes_[rang].element == nullptr) {
    // An empty row is a placeholder: the new element takes its place instead of pushing it down.
    lignes_[rang] = l;
  } else {
    lignes_.insert(lignes_.begin() + rang, l);
  }
  remplir(rang);
  courante_ = rang;
  renumeroter();
}

void ListeProblemes::SupprimerLigne(int rang) {
  if (rang < 0 || rang >= nombreLignes()) return;
  // Going through the units means that removing a problem row also removes its sections.
  retirerRangs(rangsDesUnites({rang}));
}

void ListeProblemes::RegrouperSections(int rangProbleme) {
  std::vector<Alo*> sections;
  for (int r = rangProbleme + 1; r < nombreLignes() && lignes_[r].sorte == SorteLigne::section; ++r)
    sections.push_back(lignes_[r].element);
  // The rows decide: the run of section rows under the problem replaces its former `Sections`, in
  // row order. The row is filled again afterwards from the changed element.
  put_prop(lignes_[rangProbleme].element, versListe(sections), sym::Sections);
  remplir(rangProbleme);
}

void ListeProblemes::regrouperTout() {
  for (int r = 0; r < nombreLignes(); ++r)
    if (lignes_[r].sorte == SorteLigne::probleme) RegrouperSections(r);
}

ListeProblemes::Comptes ListeProblemes::ReconstruireListe() {
  Comptes c;
  std::vector<Alo*> items;
  // Section rows add nothing to the sheet's own list; they reach it through the `Sections` of
  // their problem, so `RegrouperSections` must have been run after they changed.
  for (const LigneGrille& l : lignes_) {
    if (l.sorte == SorteLigne::exercice) ++c.exercices;
    if (l.sorte == SorteLigne::probleme) ++c.problemes;
    if (l.sorte == SorteLigne::exercice || l.sorte == SorteLigne::probleme) items.push_back(l.element);
  }
  c.items = static_cast<int>(items.size());
  put_prop(feuille_, versListe(items), sym::Exercices);
  return c;
}

int ListeProblemes::ProblemeDeLaLigne(int rang, Alo** probleme) const {
  if (probleme != nullptr) *probleme = nullptr;
  // Climbs over section rows to the first row of another kind. A problem row finds itself; an
  // exercise, or sections with no problem above, give -1.
  int r = rang;
  while (r >= 0 && r < nombreLignes() && lignes_[r].sorte == SorteLigne::section) --r;
  if (r < 0 || r >= nombreLignes() || lignes_[r].sorte != SorteLigne::probleme) return -1;
  if (probleme != nullptr) *probleme = lignes_[r].element;
  return r;
}

int ListeProblemes::RangInsertion() const {
  const LigneGrille& l = lignes_[courante_];
  if (l.sorte == SorteLigne::vide) return courante_;
  if (l.sorte == SorteLigne::exercice) return courante_ + 1;
  // A new item must not separate a problem from its sections: with a problem at row 1 and sections
  // at 2 and 3, a current row of 1, 2 or 3 gives 4.
  int r = courante_ + 1;
  while (r < nombreLignes() && lignes_[r].sorte == SorteLigne::section) ++r;
  return r;
}

std::vector<int> ListeProblemes::rangsDesUnites(const std::vector<int>& selection) const {
  std::vector<int> rangs;
  for (int r : selection) {
    if (r < 0 || r >= nombreLignes() || lignes_[r].element == nullptr) continue;
    rangs.push_back(r);
    if (lignes_[r].sorte != SorteLigne::probleme) continue;
    for (int s = r + 1; s < nombreLignes() && lignes_[s].sorte == SorteLigne::section; ++s)
      rangs.push_back(s);
  }
  std::sort(rangs.begin(), rangs.end());
  // Selecting a problem together with one of its sections lists that section twice; copying needs
  // it once.
  rangs.erase(std::unique(rangs.begin(), rangs.end()), rangs.end());
  return rangs;
}

std::string ListeProblemes::texteDesRangs(const std::vector<int>& rangs) const {
  std::vector<Alo*> items;
  for (int r : rangs) items.push_back(lignes_[r].element);
  return items.empty() ? std::string() : TexteItemsPressePapiers(versListe(items));
}

std::string ListeProblemes::copier(const std::vector<int>& selection) const {
  return texteDesRangs(rangsDesUnites(selection));
}

std::string ListeProblemes::couper(const std::vector<int>& selection) {
  std::vector<int> rangs = rangsDesUnites(selection);
  // The text is taken before the removal, which changes what the row numbers refer to.
  std::string texte = texteDesRangs(rangs);
  retirerRangs(rangs);
  return texte;
}

void ListeProblemes::supprimer(const std::vector<int>& selection) { retirerRangs(rangsDesUnites(selection)); }

void ListeProblemes::retirerRangs(std::vector<int> rangs) {
  if (rangs.empty()) return;
  std::vector<bool> retire(lignes_.size(), false);
  // The ranks index this table unchecked; `rangsDesUnites` has already dropped those out of range.
  for (int r : rangs) retire[r] = true;
  // a problem whose every section row goes, goes too
  for (int r = 0; r < nombreLignes(); ++r) {
    if (lignes_[r].sorte != SorteLigne::probleme || retire[r]) continue;
    int s = r + 1;
    bool uneSection = false, toutesRetirees = true;
    for (; s < nombreLignes() && lignes_[s].sorte == SorteLigne::section; ++s) {
      uneSection = true;
      toutesRetirees = toutesRetirees && retire[s];
    }
    // A problem that had no section rows to begin with stays unless it was chosen itself.
    if (uneSection && toutesRetirees) retire[r] = true;
  }
  std::vector<LigneGrille> restent;
  int courante = 0;
  for (int r = 0; r < nombreLignes(); ++r) {
    if (retire[r]) continue;
    // Ends as the number of kept rows above the old current row. With five rows, current row 3,
    // removing 1 and 3 gives 2, the place now held by the former row 4.
    if (r < courante_) courante = static_cast<int>(restent.size()) + 1;
    restent.push_back(std::move(lignes_[r]));
  }
  lignes_ = std::move(restent);
  assurerUneLigne();
  regrouperTout();
  renumeroter();
  choisirLigne(std::min(courante, nombreLignes() - 1));
}

bool ListeProblemes::coller(const std::string& texte) {
  Alo* items = ItemsDePressePapiers(texte);
  if (items == nullptr) return false;
  // a problem followed by none of its sections brings its own
  std::vector<Alo*> bloc;
  for (Alo* i = items; estListe(i); i = reste(i)) {
    Alo* x = tete(i);
    bloc.push_back(x);
    if (estProbleme(x) && !estSection(tete(reste(i))))
      for (Alo* s = sectionsDe(x); estListe(s); s = reste(s))
        if (estSection(tete(s))) bloc.push_back(tete(s));
  }
  // The block goes after the current row, or in place of that row when it is empty.
  int p = courante_ + 1;
  if (lignes_[courante_].element == nullptr) {
    lignes_.erase(lignes_.begin() + courante_);
    p = courante_;
  }
  auto inserer = [&](size_t debut, size_t fin, int rang) {
    for (size_t k = debut; k < fin; ++k) {
      LigneGrille l;
      l.element = bloc[k];
      lignes_.insert(lignes_.begin() + rang, l);
      remplir(rang);
      ++rang;
    }
    return rang;
  };
  // Sections at the head of the block go directly after the current row, where they can join the
  // problem it belongs to. The rest waits until the end of that problem's sections.
  size_t k = 0;
  while (k < bloc.size() && estSection(bloc[k])) ++k;
  int fin = inserer(0, k, p);
  if (k < bloc.size()) {
    // an item never splits the sections of a problem
    while (fin < nombreLignes() && lignes_[fin].sorte == SorteLigne::section) ++fin;
    fin = inserer(k, bloc.size(), fin);
  }
  int derniere = fin - 1;
  // sections with no problem above them go again
  std::vector<LigneGrille> restent;
  for (int r = 0; r < nombreLignes(); ++r) {
    // Rows already moved to `restent` keep their kind and element pointer, which are plain values,
    // so climbing back over them still works.
    if (lignes_[r].sorte == SorteLigne::section && ProblemeDeLaLigne(r) < 0) {
      if (r <= derniere) --derniere;
      continue;
    }
    restent.push_back(std::move(lignes_[r]));
  }
  lignes_ = std::move(restent);
  assurerUneLigne();
  // The problems take up their new sections only now, once the order of the rows is final.
  regrouperTout();
  renumeroter();
  choisirLigne(derniere);
  return true;
}

void ListeProblemes::afficherPanneau() {
  panneau.auteur = texteDePropriete(feuille_, sym::Auteur);
  panneau.email = texteDePropriete(feuille_, sym::Email);
  panneau.mode = modeDuSymbole(proprieteDe(feuille_, sym::ModeExecution));
  Alo* duree = proprieteDe(feuille_, sym::DureeDuTest);
  // The sheet stores seconds and the panel shows whole minutes: 125 seconds appears as 2. A value
  // that is not an integer appears as 0.
  panneau.dureeMinutes = estEntier(duree) ? std::clamp(valeurEntiere(duree) / 60, 0, dureeMaximum) : 0;
  panneau.dureeMinimum = 0;
}

void ListeProblemes::stockerPanneau() {
  put_prop(feuille_, chaine(sansBlancsAutour(panneau.auteur)), sym::Auteur);
  put_prop(feuille_, chaine(sansBlancsAutour(panneau.email)), sym::Email);
  if (Alo* mode = symboleDuMode(panneau.mode))
    put_prop(feuille_, mode, sym::ModeExecution);
  else
    retirerPropriete(feuille_, sym::ModeExecution);
  put_prop(feuille_, entier(panneau.dureeMinutes * 60), sym::DureeDuTest);
}

void ListeProblemes::changerMode(int mode) {
  panneau.mode = std::clamp(mode, 0, 2);
  panneau.dureeMinimum = 1;
  // Once a mode is chosen, a duration of 0 or 1 minute is replaced by 30; from 2 minutes on the
  // value is kept.
  if (panneau.dureeMinutes <= 1) panneau.dureeMinutes = 30;
}
