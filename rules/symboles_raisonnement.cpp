/*
 * Fills the global symbol pointers from a table that pairs the address of each with its name.
 */
#include "symboles_raisonnement.h"

namespace tav {
// Null until creerSymbolesRaisonnement has run, so no code may use them earlier.
Alo *q_e, *q_position, *MRA, *RA, *barre, *preTraitement, *PasDeRegleApplicable,
    *CycleJusquaNilAvecLiberation, *PseudoMethode, *Normal;
} // namespace tav

namespace {
struct Nom {
  Alo** cible;
  const char* nom;
};

// A pointer declared above but given no row here would stay null.
const Nom noms[] = {
    {&tav::q_e, "?e"},
    {&tav::q_position, "?position"},
    {&tav::MRA, "MRA%"},
    {&tav::RA, "RA%"},
    {&tav::barre, "|"},
    {&tav::preTraitement, "preTraitement"},
    {&tav::PasDeRegleApplicable, "PasDeRegleApplicable"},
    {&tav::CycleJusquaNilAvecLiberation, "CycleJusquaNilAvecLiberation"},
    {&tav::PseudoMethode, "PseudoMethode"},
    {&tav::Normal, "Normal"},
};
} // namespace

void creerSymbolesRaisonnement() {
  for (const Nom& n : noms) *n.cible = symbole(n.nom);
}
