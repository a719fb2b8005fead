// Objects: ordered bags of (name, value) properties whose names are symbols.
// Symbols, integers and expressions carry properties through an attached
// object.
#pragma once

#include <string>

#include "alo.h"
#include "liste.h"

class propriete : public Alo {
public:
  // `lien` is the next property of the same object.
  Alo* nom = nullptr; // a symbol
  Alo* valeur = nullptr;

  propriete() : Alo(Sorte::propriete) {}
  const char* NomClasse() const override { return "propriete"; }
  std::string ToStr(bool quoted) override;
  // Appends the text form to `s` (what `ToStr` gives).
  void ajouterForme(std::string& s, bool quoted);
  propriete* suivante() const { return static_cast<propriete*>(lien); }
};

class objet : public AloAvecRef {
public:
  propriete* premiere = nullptr;

  objet() : AloAvecRef(Sorte::objet) {}
  const char* NomClasse() const override { return "objet"; }
  // "{" + the properties + "}"; with quoting on, properties with a null value
  // are left out.
  std::string ToStr(bool quoted) override;
  void ajouterForme(std::string& s, bool quoted);
  Alo* Instancier(Alo* liaisons) override;
  void MonterZref(int16_t niveau) override;
};

// An empty object at the creation level.
objet* nouvelObjet();
// `x` is an object, or a symbol whose properties form an object.
bool estObjet(Alo* x);
// `x` (or a symbol's property object) holds a property other than
// `comFonction`.
bool aDesProprietes(Alo* x);
// The object that holds the properties of `x`: itself for an object, the
// attached object (possibly null) for a value with properties. Raises for
// null and for any other value.
objet* objetDe(Alo* x, const std::string& operation);
void SetProprietes(Alo* x, Alo* o);

Alo* get_prop(Alo* x, Alo* nom);
Alo* get_prop2(Alo* x, Alo* nom1, Alo* nom2);
// True when `x` holds the property, even with a null value (which `get_prop`
// cannot tell from an absent one); its value is then put in `valeur`.
bool proprietePresente(Alo* x, Alo* nom, Alo*& valeur);
// `get_prop`, then the same search up the chain of `sorteDe` values.
Alo* get_prop_herite(Alo* x, Alo* nom);
// Sets (in place) or appends the property; the value takes at least the
// durability of `x`. A null value is kept as a property with a null value.
void put_prop(Alo* x, Alo* valeur, Alo* nom);
// Appends a property after `derniere`, the last property of `o` (null when
// `o` has none), without looking for the name: the caller knows it is not
// there and has aligned the value. Gives the new property.
propriete* ajouterPropriete(objet* o, propriete* derniere, Alo* nom, Alo* valeur);
void put_prop_ctxt(Alo* x, Alo* valeur, Alo* contexte, Alo* nom);

objet* copierObjet(Alo* o);
// Puts every property of `source` on `destination` unless its name is
// `exclus` or an element of the list `exclus`.
void transfererProprietes(Alo* source, Alo* destination, Alo* exclus);
// The same, with list values copied deeply.
void transfererProprietesEnCopiant(Alo* source, Alo* destination, Alo* exclus);
liste* nomsProprietes(Alo* x);
// Gives every property of `o` back to the free property chain.
void viderObjet(objet* o);
// Checks the names (and list values of multi-valued names) of an object
// read from a file; raises the reading error on the first fault.
bool verifierProprietes(Alo* nomsPermis, Alo* o);
bool comparerSelonPropriete(Alo* nom, Alo* a, Alo* b);
void parcourirObjet(objet* o, void* ctx, int& compteur, Visiteur visiteur);
