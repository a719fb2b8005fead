/*
 * Gives the sheet its shape in memory: objects told apart by their Type property, a sheet holding
 * its items in Exercices and a problem its sections in Sections. The basic accessors answer null
 * for null or for a value that is not an object, so they can be chained without tests.
 * verifierFeuille walks from the sheet down to the sections and reports a faulty value through
 * feuilleIncorrecte.
 */
#include "feuille.h"

#include "allocation.h"
#include "atomes.h"
#include "erreurs.h"
#include "reglage_temporaire.h"
#include "symboles_predefinis.h"
#include "valeurs.h"

namespace {

objet* nouvelElement(Alo* type) {
  objet* o = nouvelObjet();
  put_prop(o, type, sym::Type);
  return o;
}

bool estObjetSeul(Alo* x) { return x != nullptr && x->sorte == Sorte::objet; }

} // namespace

// The faulty value may be a whole sheet: its text is cut short.
void feuilleIncorrecte(Alo* x) {
  constexpr size_t longueurMontree = 60;
  std::string t;
  {
    // The setting is changed for this block only, so it is restored before the error is raised.
    ReglageTemporaire relisible(reglagesMagasin.ecritureRelisible, true);
    t = versTexte(x);
  }
  if (t.size() > longueurMontree) t = t.substr(0, longueurMontree) + " ...";
  erreur("feuille incorrecte : " + t);
}

Alo* typeDe(Alo* x) { return estObjetSeul(x) ? get_prop(x, sym::Type) : nullptr; }
bool estListeExercices(Alo* x) { return x != nullptr && typeDe(x) == sym::ListeExercices; }
bool estExercice(Alo* x) { return x != nullptr && typeDe(x) == sym::exercice; }
bool estProbleme(Alo* x) { return x != nullptr && typeDe(x) == sym::Probleme; }
bool estSection(Alo* x) { return x != nullptr && typeDe(x) == sym::Section; }

objet* nouvelleFeuille() { return nouvelElement(sym::ListeExercices); }
objet* nouvelExercice() { return nouvelElement(sym::exercice); }
objet* nouvelleSection() { return nouvelElement(sym::Section); }

objet* nouveauProbleme() {
  objet* p = nouvelElement(sym::Probleme);
  // A new problem starts with one section, so there is one to open at once.
  put_prop(p, liste1(nouvelleSection()), sym::Sections);
  return p;
}

Alo* itemsDe(Alo* feuille) { return estObjetSeul(feuille) ? get_prop(feuille, sym::Exercices) : nullptr; }
Alo* sectionsDe(Alo* probleme) { return estObjetSeul(probleme) ? get_prop(probleme, sym::Sections) : nullptr; }

Alo* natureContenu(Alo* feuille) {
  bool exercices = true, problemes = true;
  for (Alo* l = itemsDe(feuille); estListe(l); l = reste(l)) {
    if (!estExercice(tete(l))) exercices = false;
    if (!estProbleme(tete(l))) problemes = false;
  }
  // Both flags survive an empty sheet, which therefore counts as exercises. One exercise and one
  // problem clear both and give Mixte.
  if (exercices) return sym::exercice;
  return problemes ? sym::Probleme : sym::Mixte;
}

Alo* proprieteDe(Alo* x, Alo* nom) { return estObjetSeul(x) ? get_prop(x, nom) : nullptr; }

std::string texteDePropriete(Alo* x, Alo* nom) {
  Alo* v = proprieteDe(x, nom);
  if (v == nullptr) return {};
  // Strings and symbols give their bare text; other values are written out by versTexte.
  if (estChaine(v) || estSymbole(v)) return texteAtome(v);
  ReglageTemporaire relisible(reglagesMagasin.ecritureRelisible, false);
  return versTexte(v);
}

// A value that is not an object counts as having the property empty.
bool proprieteVide(Alo* x, Alo* nom) { return !estObjetSeul(x) || estChaineVide(get_prop(x, nom)); }

void retirerPropriete(Alo* x, Alo* nom) {
  if (!estObjetSeul(x)) return;
  objet* o = static_cast<objet*>(x);
  propriete* avant = nullptr;
  for (propriete* p = o->premiere; p != nullptr; avant = p, p = p->suivante()) {
    if (p->nom != nom) continue;
    // The first property has no predecessor, so the object's own head pointer moves on instead.
    if (avant == nullptr)
      o->premiere = p->suivante();
    else
      avant->lien = p->lien;
    // The cell is emptied and given back to the store only once it is out of the chain. The loop
    // must stop here, since p no longer belongs to the object.
    p->nom = p->valeur = nullptr;
    --chainesMagasin.proprietes.nbVivants;
    chainesMagasin.proprietes.lierLibre(p);
    return;
  }
}

void verifierFeuille(Alo* feuille) {
  // The walk counts on feuilleIncorrecte not returning: otherwise the loops below would go through
  // a value that is not a list.
  if (!estListeExercices(feuille)) feuilleIncorrecte(feuille);
  Alo* items = itemsDe(feuille);
  if (!estListeOuVide(items)) feuilleIncorrecte(items);
  for (Alo* l = items; l != nullptr; l = reste(l)) {
    Alo* item = tete(l);
    // an item of a kind this program does not know (a first-version type in
    // a later file) stays in the sheet as it was read
    if (!estObjetSeul(item) || !estSymbole(typeDe(item)) || estSection(item)) feuilleIncorrecte(item);
    if (!estProbleme(item)) continue;
    Alo* sections = sectionsDe(item);
    if (!estListeOuVide(sections)) feuilleIncorrecte(sections);
    // Sections need only be objects, their type is not checked, and a problem without any is
    // accepted.
    for (Alo* s = sections; s != nullptr; s = reste(s))
      if (!estObjetSeul(tete(s))) feuilleIncorrecte(tete(s));
  }
}
