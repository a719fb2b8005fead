// The preview of sheet items: the mixed text the pupil will see, with the
// comment lines (`rapports.h`) of the display level asked: expected answers
// from level 1, the faults of the verification from 2, advice from 3,
// remarks at 4. Expressions stand in step nodes (`etape.h`), with the
// representation `usuelle` and scaffolding `vrai`.
#pragma once

#include "alo.h"

// The keys of the names of the display levels 0 to 4, in the order of the
// problem editor's list.
extern const char* const clesNiveauxApercu[5];

// A section: `VLT:Head`; for a section without text, calculation zone,
// scheme or answer only the error `section_vide`. Otherwise its title and
// `VLT:CR` (the remark `Pas_titre_section` when it has none), its `texte` and
// `VLT:CR`, then:
// - a calculation zone: the step of `ExprEleve` (of "?" when the section has
//   a `comparaison`: the pupil must find it), its `consigne` as transition
//   comment and its type; with a `comparaison`, a line break, the answer
//   line of `ExprEleve` and the comparison lines;
// - an answer: `PreInvite`, the step of `ExprSchema` (or "?"), `PostInvite`,
//   `VLT:CR`, the answer line of `ExprProf` and the comparison lines;
// then the lines of its verification at that level. The comparison lines
// are the mode's answer line and, when the answer has variables, whether
// they may be renamed; an unknown or missing mode is the error
// `Mode_comparaison_inconnu` with its name.
Alo* VueSection(Alo* section, int niveau);
// `VLT:Head`, `titre`, two `VLT:CR`, then each section's preview and two
// `VLT:CR`.
Alo* VueProbleme(Alo* probleme, int niveau);
// The step of `expression` (or "?") with `consigne` and `TypeProbleme`, then
// the lines of its verification at that level.
Alo* VueExercice(Alo* exercice, int niveau);
// Each problem's and exercise's preview followed by two `VLT:CR`, in order;
// anything else is skipped.
Alo* VueListe(Alo* items, int niveau);

struct Apercu {
  bool cibleConnue = false; // a list (null is the empty one), an exercise, a problem or a section
  Alo* texte = nullptr;
};
Apercu ApercuDe(Alo* cible, int niveau);
// Shows the preview in the mixed text viewer ("ok-imprimer"), or the text
// `Type non connu` for a target of any other kind.
void VisualiserElements(Alo* cible, int niveau);
