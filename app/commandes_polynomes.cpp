// The command `value`: the numeric values, normal fraction, formal degree
// and coefficients the kernel works out for one expression.
#include <cmath>
#include <string>

#include "commandes.h"
#include "formes_nombres.h"
#include "erreurs.h"
#include "expression.h"
#include "json.h"
#include "nombres.h"
#include "parseur.h"
#include "polynomes.h"
#include "sortie.h"
#include "valeurs.h"

namespace {

// Results from `entierSansValeur` upwards mean that there is no integer value, so that whole range
// gives null.
std::string entierJson(Alo* e) {
  int32_t v = e->ValNumInteger();
  return v >= entierSansValeur ? "null" : std::to_string(v);
}

// Two reserved results mean that there is no value. Infinity and NaN are turned to null as well,
// because JSON has no number for them.
std::string reelJson(Alo* e) {
  long double v = e->ValNumReelle();
  if (v == reelSansValeur || v == reelNonCalcule || !std::isfinite(v)) return "null";
  return texteDecimal(v);
}

// Absence is a null pointer here, but the error expression in `texteOuNull`: the two helpers are
// not interchangeable.
std::string symboleOuNull(Alo* x) { return x == nullptr ? "null" : chaineJson(versTexte(x)); }

std::string texteOuNull(Alo* x) { return x == expErreur() ? "null" : chaineJson(versTexte(x)); }

} // namespace

int commandeValue(const Arguments& arguments) {
  if (arguments.size() != 1) return signalerUsage("value needs one text");
  Alo* e;
  try {
    e = ExpressionDeTexte(arguments[0], false);
  } catch (const erreur_gene& x) {
    ecrireErreur(x.message());
    return sortieEchec;
  }
  // The integer, the real and the two bounds of `expo` are JSON numbers or null, while the
  // fraction and the degree are always quoted texts.
  std::string ligne = "{\"integer\":" + entierJson(e) + ",\"real\":" + reelJson(e) + ",\"expo\":[" +
                      std::to_string(e->ExpoMin()) + "," + std::to_string(e->ExpoMax()) + "]" +
                      ",\"fraction\":" + chaineJson(versTexte(FractionNormaleApprox(e))) +
                      ",\"degree\":" + chaineJson(versTexte(DegreFormelFrac(e))) +
                      ",\"coefficients\":" + texteOuNull(Coefficients(e)) +
                      ",\"canonical\":" + symboleOuNull(TypeNumeriqueCanonique(e)) + "}\n";
  ecrireSortie(ligne);
  return sortieReussie;
}
