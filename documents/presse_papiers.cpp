/*
 * Writes sheet items as text and reads them back, keeping only typed objects.
 */
#include "presse_papiers.h"

#include "ecrivain.h"
#include "erreurs.h"
#include "feuille.h"
#include "lecteur.h"
#include "liste.h"
#include "valeurs.h"

namespace {
bool aUnType(Alo* x) { return typeDe(x) != nullptr; }
} // namespace

std::string TexteItemsPressePapiers(Alo* items) {
  // Must live until versTexte has built the string.
  EnEcriture ecriture;
  return versTexte(items);
}

Alo* ItemsDePressePapiers(const std::string& texte) {
  std::string ligne = texte;
  // Without the unsigned cast, bytes above 127 would be negative where char is signed, and
  // accented letters would become blanks.
  for (char& c : ligne)
    if (static_cast<unsigned char>(c) < ' ') c = ' ';
  Alo* lu;
  try {
    lu = lireTexte(ligne);
  } catch (const erreur_gene&) {
    return nullptr;
  }
  if (!estListe(lu) || !aUnType(tete(lu))) return nullptr;
  liste* items = nullptr;
  for (Alo* l = lu; l != nullptr; l = reste(l))
    if (aUnType(tete(l))) items = ajouterEnFin(items, tete(l));
  return items;
}
