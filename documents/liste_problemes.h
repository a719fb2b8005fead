// The open sheet of the problem list window as rows: one per exercise, per
// problem and per section (a problem's sections follow it), the rows being
// the authority for the order of items. Every structural change of the list
// (insert, remove, cut, copy, paste, delete) is here, without a window.
//
// Invariants: there is always at least one row; an empty row (no element)
// only ever stands alone; each problem's `Sections` is the run of section
// rows below it; numbers are those of `RenumeroterLignes`.
#pragma once

#include <string>
#include <vector>

#include "lignes_feuille.h"
#include "objet.h"

// The author panel above the grid, as the window shows it.
struct PanneauAuteur {
  std::string auteur, email;
  int mode = 0;         // index in the mode list: 0 none, 1 `test`, 2 `Entrainement`
  int dureeMinutes = 0; // the test duration in minutes, 0 to 9999
  int dureeMinimum = 0; // 1 once the mode rule has run
};
constexpr int dureeMaximum = 9999;

class ListeProblemes {
public:
  ListeProblemes();

  objet* feuille() const { return feuille_; }
  const std::vector<LigneGrille>& lignes() const { return lignes_; }
  int nombreLignes() const { return static_cast<int>(lignes_.size()); }
  Alo* elementDe(int rang) const;

  int ligneCourante() const { return courante_; }
  void choisirLigne(int rang);

  // Replaces the sheet and every row; the author panel shows the sheet.
  void montrerFeuille(objet* feuille);

  // A row for the element at `rang`: appended past the end, filling an
  // empty row, else inserted before the row there. It becomes current.
  void InsererLigne(Alo* element, int rang);
  // The row's texts again from its element (an edited item).
  void RemplirRang(int rang) { remplir(rang); }
  // Removes the row; a section leaves its problem, which goes too when that
  // was its last section. The only row is cleared instead.
  void SupprimerLigne(int rang);
  // The problem's `Sections` become the section rows below it.
  void RegrouperSections(int rangProbleme);
  struct Comptes {
    int exercices = 0, items = 0, problemes = 0;
  };
  // `Exercices` becomes the items of every row that is not a section.
  Comptes ReconstruireListe();
  // Where a new item goes: after the current exercise, after the last
  // section of the current problem (or of the problem of the current
  // section), the current row when it is empty.
  int RangInsertion() const;
  // Climbing from the row over section rows: the row of the problem met,
  // with the problem; -1 (and null) when the climb ends on anything else.
  int ProblemeDeLaLigne(int rang, Alo** probleme = nullptr) const;

  // The clipboard text of the selected rows' items in row order (empty when
  // none): a problem brings all its sections, a section whose problem is
  // selected comes with it.
  std::string copier(const std::vector<int>& selection) const;
  // The same text; the rows are removed.
  std::string couper(const std::vector<int>& selection);
  // Removes the selected items, a problem with its sections.
  void supprimer(const std::vector<int>& selection);
  // Inserts the items of a clipboard text after the current row (at it
  // when it is empty): sections join the problem above them (and are
  // dropped without one), an exercise or problem that would land among the
  // sections of a problem goes below its last section, a problem keeps the
  // sections that follow it in the text (its own `Sections` when none
  // follow). The last row inserted becomes current. False when the text
  // holds no items.
  bool coller(const std::string& texte);

  PanneauAuteur panneau;
  // The panel from the sheet's `Auteur`, `Email`, `ModeExecution` and
  // `DureeDuTest` (seconds div 60).
  void afficherPanneau();
  // The panel into the sheet: trimmed texts, the mode's symbol (none for the
  // empty item), minutes × 60.
  void stockerPanneau();
  // The mode rule, on every change of the mode list: the duration's minimum
  // becomes 1 and a duration of 0 or 1 becomes 30.
  void changerMode(int mode);
  // Mode `test` with a duration of 0: the sheet must not be saved.
  bool dureeTestManquante() const { return panneau.mode == 1 && panneau.dureeMinutes == 0; }

private:
  void remplir(int rang);
  void renumeroter();
  void regrouperTout();
  // Every row of a unit of the selection: an item, a problem with all its
  // section rows; sorted, without repeats.
  std::vector<int> rangsDesUnites(const std::vector<int>& selection) const;
  std::string texteDesRangs(const std::vector<int>& rangs) const;
  // Removes the rows (sorted); problems left without a section row go too.
  void retirerRangs(std::vector<int> rangs);
  void assurerUneLigne();

  objet* feuille_ = nullptr;
  std::vector<LigneGrille> lignes_;
  int courante_ = 0;
};

// The symbols of the mode list, in its order (null for the empty item).
Alo* symboleDuMode(int mode);
int modeDuSymbole(Alo* symbole);
