/*
 * Holds one table of comparison modes and runs it whole on an expected expression and an answer.
 * Lookup by name and the trial read the same table, so a mode added there appears in both.
 */
#include "essai_reponse.h"

#include "equivalence.h"
#include "normes.h"
#include "renommage.h"

namespace {

// Adapts a two-argument test to the table's signature by dropping the problem type. The test is a
// template parameter, so each entry is a plain function pointer.
template <bool (*test)(Alo*, Alo*)>
bool sansType(Alo*, Alo* a, Alo* b) {
  return test(a, b);
}

// The renaming variants that the rule language does not name, built as the
// others are.
bool EgalExpSubst(Alo* a, Alo* b) { return AuRenommagePres(a, b, EgalExp); }
bool EgalAssoSubst(Alo* a, Alo* b) { return AuRenommagePres(a, b, EgalAsso); }

const ComparaisonNoyau modes[] = {
    {"idem", sansType<Identique>},
    {"=Exp", sansType<EgalExp>},
    {"=Asso", sansType<EgalAsso>},
    {"=AC", sansType<EgalAC>},
    {"=AC01", sansType<EgalAC01>},
    {"idem-subst", sansType<IdemSubst>},
    {"=Exp-subst", sansType<EgalExpSubst>},
    {"=Asso-subst", sansType<EgalAssoSubst>},
    {"=AC-subst", sansType<EgalACSubst>},
    {"=AC01-subst", sansType<EgalAC01Subst>},
    {"Equiv", Equiv},
    {"Equiv-subst", sansType<EquivSubst>},
};

} // namespace

std::span<const ComparaisonNoyau> comparaisonsNoyau() { return modes; }

const ComparaisonNoyau* comparaisonNoyau(const std::string& nom) {
  // The pointer returned leads into the static table and stays valid.
  for (const ComparaisonNoyau& m : modes)
    if (nom == m.nom) return &m;
  return nullptr;
}

EssaiReponse EssayerReponse(Alo* attendue, Alo* reponse, Alo* typeProbleme) {
  EssaiReponse r;
  r.verdicts.reserve(std::size(modes));
  // No early stop: stricter and looser verdicts are all wanted, even after one mode accepts.
  for (const ComparaisonNoyau& m : modes) r.verdicts.push_back({&m, m.test(typeProbleme, attendue, reponse)});
  r.statut = reponse != nullptr ? reponse->Statut() : nullptr;
  return r;
}
