// The syntax check of an expression typed as linear text.
#include "commandes.h"

#include "atomes.h"
#include "erreurs.h"
#include "liste.h"
#include "outils_texte.h"
#include "parseur.h"
#include "sortie.h"
#include "valeurs.h"
#include "verification_syntaxe.h"

int commandeCheck(const Arguments& arguments) {
  bool manquants = false;
  size_t i = 0;
  // `rfind` from position 0 only tests the prefix. Options therefore end at the first argument
  // without a leading "--", which is the text.
  for (; i < arguments.size() && arguments[i].rfind("--", 0) == 0; ++i) {
    if (arguments[i] != "--missing") return signalerUsage("unknown option: " + arguments[i]);
    manquants = true;
  }
  if (i == arguments.size()) return signalerUsage("check needs a text");
  if (i + 1 < arguments.size()) return signalerUsage("check takes one text");
  Alo* e = nullptr;
  try {
    e = ExpressionDeTexte(arguments[i], false);
  } catch (const erreur_gene& x) {
    ecrireErreur(x.message());
    return sortieEchec;
  }
  // Syntax errors found here are results, not failures: the command still returns success, and
  // only a text that cannot be read at all returns `sortieEchec`.
  VerificationSyntaxe v = ErreurSyntaxeExpression(e, nullptr, manquants);
  std::string sortie;
  // The second element of each pair is printed first, then a tab and the atom at its head.
  for (Alo* paire : versVecteur(v.erreurs)) sortie += versTexte(second(paire)) + "\t" + texteAtome(tete(paire)) + "\n";
  sortie += "bienFormee=" + booleenTexte(v.bienFormee) + " convertible=" + booleenTexte(v.convertible) + "\n";
  ecrireSortie(sortie);
  return sortieReussie;
}
