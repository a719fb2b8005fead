// Commands on the knowledge bases of the rule engine.
#include "atomes.h"
#include "chargement.h"
#include "commandes.h"
#include "console.h"
#include "sortie.h"
#include "symboles_predefinis.h"
#include "taxinomie.h"
#include "types_probleme.h"
#include "textes.h"

namespace {

// Writes each console line on standard output as it comes.
class ConsoleSortie : public InterfaceConsole {
public:
  void ecrireLigne(const std::string& ligne) override { ecrireSortie(ligne + "\n"); }
};

} // namespace

int commandeKb(const Arguments& arguments) {
  bool verbeux = false;
  size_t i = 0;
  for (; i < arguments.size() && arguments[i].rfind("--", 0) == 0; ++i) {
    if (arguments[i] != "--verbose") return signalerUsage("unknown option: " + arguments[i]);
    verbeux = true;
  }
  if (arguments.size() != i + 1) return signalerUsage("kb needs one project file");
  ConsoleSortie sortie;
  InterfaceConsole* avant = verbeux ? installerConsole(&sortie) : nullptr;
  // the messages of a faulty load reach standard error through the dialogs
  BilanChargement bilan = ouvrirProjet(arguments[i]);
  if (verbeux) installerConsole(avant);
  if (!bilan.reussi()) return sortieEchec;
  ecrireSortie(texteTaxinomie(sym::superClasse));
  return sortieReussie;
}

int commandeTypes(const Arguments& arguments) {
  if (!arguments.empty()) return signalerUsage("types takes no argument");
  std::string sortie;
  for (Alo* t : typesProblemeOfferts()) sortie += texteAtome(t) + "\t" + texteDe(t) + "\n";
  ecrireSortie(sortie);
  return sortieReussie;
}
