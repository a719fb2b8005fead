/*
 * Writes an expression as one string by recursing from the root: null, integers and other values
 * that are not nodes end the descent at once, while an ordinary node wraps the texts of its
 * arguments.
 */
#include "arbre_texte.h"

#include "atomes.h"
#include "expression.h"
#include "reglage_temporaire.h"
#include "symbole.h"
#include "symboles_noyau.h"
#include "valeurs.h"

std::string texteArbre(Alo* e) {
  if (e == nullptr) return "()";
  if (estEntier(e)) return std::to_string(valeurEntiere(e));
  if (!estNoeud(e)) return versTexte(e);
  Alo* o = e->Operateur();
  if (estFeuille(e)) {
    Alo* atome = e->Arguments();
    if (o == op::chiffre) return "#" + std::to_string(valeurEntiere(atome));
    if (o == op::var) return texteAtome(atome);
    if (o == op::TexteAlg) return entreGuillemets(atome == nullptr ? std::string() : texteAtome(atome));
    // a Boolean or a named constant: the name it stands for
    if (o != op::OpErr) return estSymbole(atome) ? texteAtome(atome) : texteAtome(o);
  }
  std::string s = texteAtome(o);
  if (e->Dev()) s += "\xB0"; // "°"
  if (e->OperInfos() != nullptr) {
    ReglageTemporaire relisible(reglagesMagasin.ecritureRelisible, false);
    s += "{" + versTexte(e->OperInfos()) + "}";
  }
  // Only an erroneous operator can still be a leaf here. It leaves after the infos are added
  // because its text is kept in OperInfos.
  if (estFeuille(e)) return s;
  s += "(";
  bool premier = true;
  for (Alo* l = e->Arguments(); estListe(l); l = reste(l)) {
    if (!premier) s += ",";
    s += texteArbre(tete(l));
    premier = false;
  }
  return s + ")";
}
