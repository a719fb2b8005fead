// Commands on the algebra kernel: the operator table and expressions.
#include "atomes.h"
#include "commandes.h"
#include "erreurs.h"
#include "echange.h"
#include "expression.h"
#include "json.h"
#include "ligne_expression.h"
#include "objet.h"
#include "operateurs.h"
#include "reglage_temporaire.h"
#include "parseur.h"
#include "sortie.h"
#include "symboles_predefinis.h"
#include "valeurs.h"

// Two commands print algebra-kernel data as text. The first walks the defined operators and builds
// its whole output before writing it; the second parses each argument in turn and writes its JSON
// line at once. Both go through versTexte, and the exchange and readable modes are shared globals
// changed only through scoped objects.
int commandeOperateurs(const Arguments& arguments) {
  if (!arguments.empty()) return signalerUsage("operateurs takes no argument");
  // each descriptor on one line, as the writer writes it before cutting lines
  std::string sortie;
  {
    // The enclosing block bounds the life of both settings: every descriptor is turned into text
    // while they hold, and the writing comes after.
    ReglageTemporaire relisible(reglagesMagasin.ecritureRelisible, true);
    ReglageTemporaire echange(modeEchange.ecriture, true);
    for (Alo* o : operateursDefinis()) sortie += texteAtome(o) + " " + versTexte(objetDe(o, "operateurs")) + "\n";
  }
  ecrireSortie(sortie);
  return sortieReussie;
}

int commandeExpr(const Arguments& arguments) {
  bool edition = false, echange = false;
  size_t i = 0;
  // Options are read only at the front; after the first text, an argument starting with "--" is
  // itself a text.
  for (; i < arguments.size() && arguments[i].rfind("--", 0) == 0; ++i) {
    if (arguments[i] == "--edit")
      edition = true;
    else if (arguments[i] == "--exchange")
      echange = true;
    else
      return signalerUsage("unknown option: " + arguments[i]);
  }
  if (i == arguments.size()) return signalerUsage("expr needs at least one text");
  for (; i < arguments.size(); ++i) {
    ResultatAnalyse r;
    try {
      if (edition) {
        // AnalyserTexte gets no exchange flag, so the mode is set around the call, whereas
        // ExpressionDeTexte takes it as a parameter.
        ReglageTemporaire lecture(modeEchange.lecture, echange);
        r = AnalyserTexte(arguments[i], false);
      } else {
        r.expression = ExpressionDeTexte(arguments[i], echange);
      }
    } catch (const erreur_gene& e) {
      ecrireErreur(e.message());
      // Stops at the first text that fails; the lines of the texts before it are already written.
      return sortieEchec;
    }
    std::string curseur = edition ? chaineJson(versTexte(r.position)) : "null";
    ecrireSortie(ligneExpression(r.expression, {{"cursor", curseur}}));
  }
  return sortieReussie;
}
