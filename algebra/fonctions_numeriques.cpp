/*
 * Binds the names of the rule language's numeric built-ins to the C++ functions that carry them
 * out. One constant table holds the pairs; it can be handed out whole, to register the built-ins,
 * or searched for a single name. Functions whose signature differs from that of a built-in go
 * through small adapters, which unpack the argument list and, for tests, turn a bool into `vrai`
 * or null.
 */
#include "fonctions_numeriques.h"

#include "arithmetique_exacte.h"
#include "formes_nombres.h"
#include "liste.h"
#include "numerique.h"
#include "symboles_predefinis.h"
#include "valeurs.h"

namespace {

// The test is a template parameter, so each one gets a plain function of its own whose address
// fits in the table.
template <bool (*test)(Alo*)> Alo* predicat(Alo* arguments) {
  return test(premierSiListe(arguments)) ? sym::vrai : nullptr;
}

// These three C++ functions take two separate values, so the adapters pass them the first and
// second elements of the argument list.
Alo* appliMoinsOuPas(Alo* a) { return AppliMoinsOuPas(tete(a), second(a)); }
Alo* enFraction(Alo* a) { return EnFraction(tete(a), second(a)); }
Alo* enFractionSemiReduite(Alo* a) { return EnFractionSemiReduite(tete(a), second(a)); }

// Entries without an adapter receive the argument list as it is, which is why a function such as
// EntierToCanonique begins with premierSiListe.
const FonctionNommee fonctions[] = {
    {"ValeurApprochee", ValeurApprochee},
    {"ReduireNat", ReduireNat},
    {"EstNaturelBasique", predicat<EstNaturelBasique>},
    {"EstNaturelCanonique", predicat<EstNaturelCanonique>},
    {"EstNbNaturel", predicat<EstNbNaturel>},
    {"EstExpNaturel", predicat<EstExpNaturel>},
    {"EstEntierBasique", predicat<EstEntierBasique>},
    {"EstEntierCanonique", predicat<EstEntierCanonique>},
    {"EntierToCanonique", EntierToCanonique},
    {"EstNbEntier", predicat<EstNbEntier>},
    {"EstExpEntier", predicat<EstExpEntier>},
    {"PlusEntier", PlusEntier},
    {"MoinsEntier", MoinsEntier},
    {"MultiplierEntier", MultiplierEntier},
    {"DiviserEntier", DiviserEntier},
    {"EstDivisiblePar", EstDivisiblePar},
    {"PuissanceEntier", PuissanceEntier},
    {"PGCD", PGCD},
    {"EstDecimalBasique", predicat<EstDecimalBasique>},
    {"EstDecimalCanonique", predicat<EstDecimalCanonique>},
    {"DecimalToCanonique", DecimalToCanonique},
    {"DecimalToFractionDecimale", DecimalToFractionDecimale},
    {"EstNbDecimal", predicat<EstNbDecimal>},
    {"EstExpDecimal", predicat<EstExpDecimal>},
    {"PlusDecimal", PlusDecimal},
    {"MoinsDecimal", MoinsDecimal},
    {"MultiplierDecimal", MultiplierDecimal},
    {"DiviserDecimal", DiviserDecimal},
    {"PuissanceDecimal", PuissanceDecimal},
    {"ReduireNumEtDeno", ReduireNumEtDeno},
    {"EstRationnelBasique", predicat<EstRationnelBasique>},
    {"EstInverseEntierBasique", predicat<EstInverseEntierBasique>},
    {"EstRationnelCanonique", predicat<EstRationnelCanonique>},
    {"RationnelToCanonique", RationnelToCanonique},
    {"EstNbRationnel", predicat<EstNbRationnel>},
    {"EstExpRationnel", predicat<EstExpRationnel>},
    {"PlusRationnel", PlusRationnel},
    {"MoinsRationnel", MoinsRationnel},
    {"MultiplierRationnel", MultiplierRationnel},
    {"DiviserRationnel", DiviserRationnel},
    {"PuissanceRationnel", PuissanceRationnel},
    {"TypeNumeriqueCanonique", TypeNumeriqueCanonique},
    {"AppliMoins", AppliMoins},
    {"AppliMoinsListe", AppliMoinsListe},
    {"AppliMoinsOuPas", appliMoinsOuPas},
    {"EnSomme", EnSomme},
    {"EnProduit", EnProduit},
    {"EnFraction", enFraction},
    {"EnFractionSemiReduite", enFractionSemiReduite},
};

} // namespace

// The span views a table with static lifetime, so callers may keep it.
std::span<const FonctionNommee> fonctionsNumeriques() { return fonctions; }

// Both names are lowered before comparison, so "pgcd" finds PGCD. The search is linear and the
// first match wins.
FonctionPredefinie fonctionNumerique(const std::string& nom) {
  for (const FonctionNommee& f : fonctions)
    if (minuscules(nom) == minuscules(f.nom)) return f.fonction;
  return nullptr;
}
