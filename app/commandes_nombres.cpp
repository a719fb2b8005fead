// Commands on numbers and structural comparisons of expressions.
#include <string>

#include "commandes.h"
#include "equivalence.h"
#include "essai_reponse.h"
#include "json.h"
#include "symbole.h"
#include "erreurs.h"
#include "expression.h"
#include "fonctions_numeriques.h"
#include "imprimeur.h"
#include "normes.h"
#include "parseur.h"
#include "sortie.h"
#include "valeurs.h"

namespace {

// Built from the kernel's own table, so the usage message follows when a mode is added.
std::string nomsDesModes() {
  std::string noms;
  for (const ComparaisonNoyau& m : comparaisonsNoyau()) noms += std::string(noms.empty() ? "" : ", ") + m.nom;
  return noms;
}

// Reads every text as an expression; false (the message on standard error)
// at the first that does not read.
bool lireExpressions(const Arguments& textes, size_t debut, std::vector<Alo*>& expressions) {
  // `debut` lets a caller skip leading words, such as the operation name of `calc`. Expressions
  // are appended in order, and after a failure the vector still holds those read before it.
  for (size_t i = debut; i < textes.size(); ++i) {
    try {
      expressions.push_back(ExpressionDeTexte(textes[i], false));
    } catch (const erreur_gene& e) {
      ecrireErreur(e.message());
      return false;
    }
  }
  return true;
}

// The null test comes first because the method call needs an object; null and values that are not
// expressions go to `versTexte`.
std::string texteResultat(Alo* x) { return x != nullptr && x->EstExpression() ? ExpToStr(x) : versTexte(x); }

// compare --all: one JSON object, the verdict of every mode in order, the
// answer's status and the problem type (null without one).
std::string matriceJson(const EssaiReponse& essai, Alo* typeProbleme) {
  // The modes become the keys of one object, in the order of `essai.verdicts`.
  std::string modes;
  for (const VerdictMode& v : essai.verdicts)
    modes += (modes.empty() ? "" : ",") + chaineJson(v.mode->nom) + ":" + (v.accepte ? "true" : "false");
  std::string type = typeProbleme == nullptr ? "null" : chaineJson(versTexte(typeProbleme));
  return "{\"modes\":{" + modes + "},\"status\":" + chaineJson(versTexte(essai.statut)) + ",\"type\":" + type + "}\n";
}

} // namespace

int commandeCompare(const Arguments& tous) {
  // A copy, because options and then the mode are erased from the front until only the two
  // expressions remain.
  Arguments arguments = tous;
  Alo* typeProbleme = nullptr;
  bool tousLesModes = false;
  // Options are accepted in either order but only before the other arguments. When `--type` is
  // repeated, the last one counts.
  while (!arguments.empty() && (arguments[0] == "--type" || arguments[0] == "--all")) {
    if (arguments[0] == "--all") {
      tousLesModes = true;
      arguments.erase(arguments.begin());
      continue;
    }
    if (arguments.size() < 2) return signalerUsage("--type needs a problem type");
    typeProbleme = symbole(arguments[1]);
    arguments.erase(arguments.begin(), arguments.begin() + 2);
  }
  // Stays null with `--all`; it is used at the end only in the other case, where the lookup has
  // succeeded.
  const ComparaisonNoyau* mode = nullptr;
  if (!tousLesModes) {
    if (arguments.size() != 3) return signalerUsage("compare needs a mode and two expressions");
    mode = comparaisonNoyau(arguments[0]);
    if (mode == nullptr)
      return signalerUsage("unknown comparison: " + arguments[0] + " (one of " + nomsDesModes() + ")");
    // A single mode takes a type only when it is `Equiv`; with `--all` the type is passed on to
    // `EssayerReponse`.
    if (typeProbleme != nullptr && std::string(mode->nom) != "Equiv") return signalerUsage("--type goes with Equiv only");
    arguments.erase(arguments.begin());
  } else if (arguments.size() != 2) {
    return signalerUsage("compare --all needs two expressions");
  }
  std::vector<Alo*> e;
  // Both paths above leave exactly two arguments, either 3 less the mode or 2 from the start,
  // which is what makes `e[0]` and `e[1]` valid below.
  if (!lireExpressions(arguments, 0, e)) return sortieEchec;
  if (tousLesModes)
    ecrireSortie(matriceJson(EssayerReponse(e[0], e[1], typeProbleme), typeProbleme));
  else
    ecrireSortie(mode->test(typeProbleme, e[0], e[1]) ? "true\n" : "false\n");
  return sortieReussie;
}

int commandeCalc(const Arguments& arguments) {
  if (arguments.empty()) return signalerUsage("calc needs an operation");
  // The operation is looked up before its operands are parsed, so an unknown name is reported
  // first.
  FonctionPredefinie f = fonctionNumerique(arguments[0]);
  if (f == nullptr) return signalerUsage("unknown operation: " + arguments[0]);
  std::vector<Alo*> e;
  if (!lireExpressions(arguments, 1, e)) return sortieEchec;
  // The operands go to the function as one list, whatever their number, since no count is checked
  // here; `calc` with a name alone passes an empty list.
  ecrireSortie(texteResultat(f(versListe(e))) + "\n");
  return sortieReussie;
}

int commandeSolve(const Arguments& arguments) {
  if (arguments.size() != 1) return signalerUsage("solve needs one text");
  std::vector<Alo*> e;
  // The size test above and a successful read together guarantee that `e[0]` exists.
  if (!lireExpressions(arguments, 0, e)) return sortieEchec;
  ecrireSortie(versTexte(SolutionUIntervalle(e[0])) + "\n");
  return sortieReussie;
}

int commandeSystem(const Arguments& arguments) {
  if (arguments.size() != 1) return signalerUsage("system needs one text");
  std::vector<Alo*> e;
  if (!lireExpressions(arguments, 0, e)) return sortieEchec;
  ecrireSortie(versTexte(FormeCanoSystEqLineaire(e[0])) + "\n");
  return sortieReussie;
}
