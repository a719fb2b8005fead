/*
 * Describes one expression as a JSON line, turning each engine value into text first and quoting
 * it through chaineJson or tableauJson.
 */
#include "ligne_expression.h"

#include "arbre_texte.h"
#include "atomes.h"
#include "imprimeur.h"
#include "json.h"
#include "liste.h"
#include "valeurs.h"

std::string ligneExpression(Alo* e, const std::vector<MembreJson>& autres) {
  std::vector<std::string> variables;
  for (Alo* v : versVecteur(e->Variables())) variables.push_back(texteAtome(v->Arguments()));
  std::string ligne = "{\"stored\":" + chaineJson(ExpToStr(e)) + ",\"display\":" + chaineJson(TexteAffichage(e)) +
                      ",\"tree\":" + chaineJson(texteArbre(e)) + ",\"status\":" + chaineJson(versTexte(e->Statut())) +
                      ",\"type\":" + chaineJson(versTexte(e->TypeValeur())) + ",\"variables\":" + tableauJson(variables);
  // Only the key is quoted here: the pair "position" and "null" adds ,"position":null, so a text
  // value must come already quoted.
  for (const MembreJson& m : autres) ligne += "," + chaineJson(m.first) + ":" + m.second;
  return ligne + "}\n";
}
