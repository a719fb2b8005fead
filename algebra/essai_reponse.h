// The trial of an answer: every comparison the kernel offers between an
// expected expression and a pupil's answer, side by side, so that a teacher
// sees which modes accept the answer and which stricter or looser mode would
// change the verdict.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "alo.h"

// A comparison mode by its name in sheets and in the rule language.
// `typeProbleme` is read by `Equiv` only (`TpbProuver` selects proof mode);
// the other tests ignore it.
struct ComparaisonNoyau {
  const char* nom;
  bool (*test)(Alo* typeProbleme, Alo* attendue, Alo* reponse);
};

// Every mode, from the strictest: idem, =Exp, =Asso, =AC, =AC01, the same
// five up to a renaming of the variables ("-subst"), Equiv, Equiv-subst.
std::span<const ComparaisonNoyau> comparaisonsNoyau();
// The mode of that name (compared exactly), or null.
const ComparaisonNoyau* comparaisonNoyau(const std::string& nom);

struct VerdictMode {
  const ComparaisonNoyau* mode;
  bool accepte;
};
struct EssaiReponse {
  std::vector<VerdictMode> verdicts; // in the order of `comparaisonsNoyau`
  Alo* statut = nullptr;             // the answer's status (`BienForme`, `inacheve`...)
};

// Every mode applied to (attendue, reponse); `typeProbleme` may be null.
EssaiReponse EssayerReponse(Alo* attendue, Alo* reponse, Alo* typeProbleme);
