// Commands on numbers and structural comparisons of expressions.
#include <string>

#include "commandes.h"
#include "equivalence.h"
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

struct ModeComparaison {
  const char* nom;
  bool (*test)(Alo* a, Alo* b);
};

// The problem type given with --type, read by the equivalence mode.
Alo* typeProbleme = nullptr;
bool equiv(Alo* a, Alo* b) { return Equiv(typeProbleme, a, b); }

// The comparisons offered, from the strictest.
const ModeComparaison modes[] = {
    {"idem", Identique},
    {"=Exp", EgalExp},
    {"=Asso", EgalAsso},
    {"=AC", EgalAC},
    {"=AC01", EgalAC01},
    {"idem-subst", IdemSubst},
    {"=AC-subst", EgalACSubst},
    {"=AC01-subst", EgalAC01Subst},
    {"Equiv", equiv},
    {"Equiv-subst", EquivSubst},
};

const ModeComparaison* trouverMode(const std::string& nom) {
  for (const ModeComparaison& m : modes)
    if (nom == m.nom) return &m;
  return nullptr;
}

std::string nomsDesModes() {
  std::string noms;
  for (const ModeComparaison& m : modes) noms += std::string(noms.empty() ? "" : ", ") + m.nom;
  return noms;
}

// Reads every text as an expression; false (the message on standard error)
// at the first that does not read.
bool lireExpressions(const Arguments& textes, size_t debut, std::vector<Alo*>& expressions) {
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

std::string texteResultat(Alo* x) { return x != nullptr && x->EstExpression() ? ExpToStr(x) : versTexte(x); }

} // namespace

int commandeCompare(const Arguments& tous) {
  Arguments arguments = tous;
  if (arguments.size() >= 2 && arguments[0] == "--type") {
    typeProbleme = symbole(arguments[1]);
    arguments.erase(arguments.begin(), arguments.begin() + 2);
  }
  if (arguments.size() != 3) return signalerUsage("compare needs a mode and two expressions");
  const ModeComparaison* mode = trouverMode(arguments[0]);
  if (mode == nullptr)
    return signalerUsage("unknown comparison: " + arguments[0] + " (one of " + nomsDesModes() + ")");
  if (typeProbleme != nullptr && mode->test != equiv) return signalerUsage("--type goes with Equiv only");
  std::vector<Alo*> e;
  if (!lireExpressions(arguments, 1, e)) return sortieEchec;
  ecrireSortie(mode->test(e[0], e[1]) ? "true\n" : "false\n");
  return sortieReussie;
}

int commandeCalc(const Arguments& arguments) {
  if (arguments.empty()) return signalerUsage("calc needs an operation");
  FonctionPredefinie f = fonctionNumerique(arguments[0]);
  if (f == nullptr) return signalerUsage("unknown operation: " + arguments[0]);
  std::vector<Alo*> e;
  if (!lireExpressions(arguments, 1, e)) return sortieEchec;
  ecrireSortie(texteResultat(f(versListe(e))) + "\n");
  return sortieReussie;
}

int commandeSolve(const Arguments& arguments) {
  if (arguments.size() != 1) return signalerUsage("solve needs one text");
  std::vector<Alo*> e;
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
