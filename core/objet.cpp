/*
 * Stores properties as a linked list hanging from an `objet`, and attaches such an object to
 * symbols, integers and expressions on their first `put_prop`. Reads and writes go through
 * `objetDe` to find the object and `chercher` to find the name, by address. Properties keep their
 * insertion order, which printing, copying and transfer all follow. Objects and properties are
 * recycled through the allocation chains, and `put_prop` aligns the level of what it stores with
 * that of its holder.
 */
#include "objet.h"

#include "allocation.h"
#include "atomes.h"
#include "erreurs.h"
#include "symbole.h"
#include "symboles_predefinis.h"
#include "valeurs.h"

namespace {

// Counted as live but not linked in a live chain: `lien` is needed to reach the next property of
// the same object. `viderObjet` undoes the count.
propriete* nouvellePropriete(Alo* nom, Alo* valeur) {
  ChaineAllocation& chaine = chainesMagasin.proprietes;
  propriete* p;
  if (Alo* libre = chaine.prendreLibre())
    p = static_cast<propriete*>(libre);
  else
    p = new propriete;
  ++chaine.nbVivants;
  p->lien = nullptr;
  p->nom = nom;
  p->valeur = valeur;
  return p;
}

// Accepts a null object and then finds nothing, so callers can pass the result of `objetDe`
// directly.
propriete* chercher(objet* o, Alo* nom) {
  for (propriete* p = o == nullptr ? nullptr : o->premiere; p != nullptr; p = p->suivante())
    if (p->nom == nom) return p;
  return nullptr;
}

// `exclus` may be one name or a list of names.
bool estExclu(Alo* nom, Alo* exclus) {
  if (nom == exclus) return true;
  return estListe(exclus) && membre(nom, exclus) != nullptr;
}

// The value a check sees: the text of a deferred expression (DefExpression
// text), else the value itself.
Alo* valeurVerifiee(Alo* v) {
  if (estListe(v) && tete(v) == sym::DefExpression) return second(v);
  return v;
}

} // namespace

std::string propriete::ToStr(bool quoted) {
  std::string s;
  ajouterForme(s, quoted);
  return s;
}

// Writes "[name value]". The `::` reaches the free function, which this member's name hides.
void propriete::ajouterForme(std::string& s, bool quoted) {
  s += "[";
  ::ajouterForme(s, nom, quoted);
  s += " ";
  ::ajouterForme(s, valeur, quoted);
  s += "]";
}

std::string objet::ToStr(bool quoted) {
  std::string s;
  ajouterForme(s, quoted);
  return s;
}

void objet::ajouterForme(std::string& s, bool quoted) {
  if (reglagesMagasin.affichageNiveaux) s += "<" + texteNiveau(zref) + ">";
  s += "{";
  bool premier = true;
  for (propriete* p = premiere; p != nullptr; p = p->suivante()) {
    // Skipping must leave `premier` untouched, or a space would come before the first property
    // written.
    if (quoted && p->valeur == nullptr) continue;
    if (!premier) s += " ";
    p->ajouterForme(s, quoted);
    premier = false;
  }
  s += "}";
}

// Works in place and returns this same object, not a copy: each value that is not null is replaced
// by its instance.
Alo* objet::Instancier(Alo* liaisons) {
  for (propriete* p = premiere; p != nullptr; p = p->suivante()) {
    if (p->valeur == nullptr) continue;
    p->valeur = p->valeur->Instancier(liaisons);
    prendre(p->valeur);
  }
  return this;
}

void objet::MonterZref(int16_t niveau) {
  // Raised before the descent so that a value leading back here finds the level already reached,
  // which stops the recursion on a cycle.
  if (zref < niveau) zref = niveau;
  for (propriete* p = premiere; p != nullptr; p = p->suivante())
    if (p->valeur != nullptr && p->valeur->Zref() < niveau) p->valeur->MonterZref(niveau);
}

// A recycled object may still hold its former state, so its list, level and hash code are reset.
objet* nouvelObjet() {
  ChaineAllocation& chaine = chainesMagasin.objets;
  objet* o;
  if (Alo* libre = chaine.prendreLibre())
    o = static_cast<objet*>(libre);
  else
    o = new objet;
  chaine.lierVivant(o);
  o->premiere = nullptr;
  o->zref = reglagesMagasin.niveauCreation;
  o->hcode = 0;
  return o;
}

namespace {
// The values that derive from `AloAvecProp`.
AloAvecProp* avecProprietes(Alo* x) {
  if (x == nullptr) return nullptr;
  switch (x->sorte) {
  case Sorte::symbole:
  case Sorte::entier:
  case Sorte::expression:
    return static_cast<AloAvecProp*>(x);
  default:
    return nullptr;
  }
}

// The lenient counterpart of `objetDe`: null and other kinds give null instead of raising.
objet* proprietesDe(Alo* x) {
  if (x == nullptr) return nullptr;
  if (x->sorte == Sorte::objet) return static_cast<objet*>(x);
  if (AloAvecProp* p = avecProprietes(x)) return p->proprietes;
  return nullptr;
}
} // namespace

// An integer or an expression is not an object here even when it carries properties; only a symbol
// counts through its attached object.
bool estObjet(Alo* x) {
  if (x == nullptr) return false;
  if (x->sorte == Sorte::objet) return true;
  return x->sorte == Sorte::symbole && static_cast<AloAvecProp*>(x)->proprietes != nullptr;
}

bool aDesProprietes(Alo* x) {
  if (x == nullptr || (x->sorte != Sorte::objet && x->sorte != Sorte::symbole)) return false;
  for (propriete* p = proprietesDe(x) == nullptr ? nullptr : proprietesDe(x)->premiere; p != nullptr;
       p = p->suivante())
    if (p->nom != sym::comFonction) return true;
  return false;
}

objet* objetDe(Alo* x, const std::string& operation) {
  // The code counts on `erreurAvecValeur` not returning: the next line reads `x`, and the function
  // ends on such a call without a result.
  if (x == nullptr) erreurAvecValeur(operation + ", l'objet est vide", nullptr);
  if (x->sorte == Sorte::objet) return static_cast<objet*>(x);
  if (AloAvecProp* p = avecProprietes(x)) return p->proprietes;
  erreurAvecValeur(operation + " sur une chose qui n'est pas un objet", x);
}

// Attaches `o` itself, without copying, in place of any earlier object; null detaches it.
void SetProprietes(Alo* x, Alo* o) {
  AloAvecProp* porteur = avecProprietes(x);
  if (porteur == nullptr) erreurAvecValeur("SetProprietes, le 1er argument n'est pas un AloAvecProp", x);
  if (o != nullptr && o->sorte != Sorte::objet)
    erreurAvecValeur("SetProprietes, la valeur n'est pas un objet", o);
  porteur->proprietes = static_cast<objet*>(o);
}

// A null `x` gives null, which is what lets `get_prop2` chain two searches; a value of a kind
// without properties still raises.
Alo* get_prop(Alo* x, Alo* nom) {
  if (x == nullptr) return nullptr;
  propriete* p = chercher(objetDe(x, "get_prop"), nom);
  return p == nullptr ? nullptr : p->valeur;
}

Alo* get_prop2(Alo* x, Alo* nom1, Alo* nom2) { return get_prop(get_prop(x, nom1), nom2); }

// `valeur` is left untouched when the answer is false.
bool proprietePresente(Alo* x, Alo* nom, Alo*& valeur) {
  if (x == nullptr) return false;
  propriete* p = chercher(objetDe(x, "get_prop"), nom);
  if (p == nullptr) return false;
  valeur = p->valeur;
  return true;
}

// A property present with a null value does not stop the search, which goes on with the next
// `sorteDe`.
Alo* get_prop_herite(Alo* x, Alo* nom) {
  // the chain is followed as given; a bound stops a cycle of `sorteDe`
  for (int profondeur = 0; x != nullptr && profondeur < 10000; ++profondeur) {
    Alo* v = get_prop(x, nom);
    if (v != nullptr) return v;
    x = get_prop(x, sym::sorteDe);
  }
  return nullptr;
}

void put_prop(Alo* x, Alo* valeur, Alo* nom) {
  if (x == nullptr || nom == nullptr) return;
  objet* o = objetDe(x, "put_prop");
  // Happens for a symbol, integer or expression that has no properties yet; an `objet` is its own
  // holder.
  if (o == nullptr) {
    o = nouvelObjet();
    alignerNiveau(o, x);
    SetProprietes(x, o);
  }
  // Done before the value is stored, whether it replaces an old one or is appended, so that it
  // lasts at least as long as `x`.
  alignerNiveau(valeur, x);
  // Replacing in place keeps the property's position and avoids a duplicate name.
  if (propriete* p = chercher(o, nom)) {
    p->valeur = valeur;
    return;
  }
  // Walks to the last property, so each append costs the length of the list; `ajouterPropriete`
  // spares that to a caller that already knows the end.
  propriete* derniere = o->premiere;
  while (derniere != nullptr && derniere->lien != nullptr) derniere = derniere->suivante();
  ajouterPropriete(o, derniere, nom, valeur);
}

// `derniere` must really be the last one: its `lien` is overwritten, so any properties after it
// would drop off the object.
propriete* ajouterPropriete(objet* o, propriete* derniere, Alo* nom, Alo* valeur) {
  propriete* nouvelle = nouvellePropriete(nom, valeur);
  if (derniere == nullptr)
    o->premiere = nouvelle;
  else
    derniere->lien = nouvelle;
  return nouvelle;
}

// Reaches one level down: the property `contexte` of `x` holds an object, made on demand, and
// `nom` is set in that one.
void put_prop_ctxt(Alo* x, Alo* valeur, Alo* contexte, Alo* nom) {
  Alo* o = get_prop(x, contexte);
  if (o == nullptr) {
    o = nouvelObjet();
    // Stored on `x` first, which aligns its level, so that the final `put_prop` aligns `valeur`
    // with a level already raised.
    put_prop(x, o, contexte);
  } else if (o->sorte != Sorte::objet) {
    erreurAvecValeur("put_prop_ctxt, la valeur n'est pas un objet", o);
  }
  put_prop(o, valeur, nom);
}

// A shallow copy: the values are shared with `o`. Something without properties gives an empty
// object rather than an error.
objet* copierObjet(Alo* o) {
  objet* copie = nouvelObjet();
  for (propriete* p = proprietesDe(o) == nullptr ? nullptr : proprietesDe(o)->premiere; p != nullptr;
       p = p->suivante())
    put_prop(copie, p->valeur, p->nom);
  return copie;
}

namespace {
// Goes through `put_prop`, so a property already on `destination` is overwritten and a new one
// appended. With `enCopiant`, only lists are copied; other values remain shared.
void transferer(Alo* source, Alo* destination, Alo* exclus, bool enCopiant) {
  objet* o = objetDe(source, "transfererProprietes");
  for (propriete* p = o == nullptr ? nullptr : o->premiere; p != nullptr; p = p->suivante()) {
    if (estExclu(p->nom, exclus)) continue;
    Alo* v = enCopiant && estListe(p->valeur) ? copieProfonde(p->valeur) : p->valeur;
    put_prop(destination, v, p->nom);
  }
}
} // namespace

void transfererProprietes(Alo* source, Alo* destination, Alo* exclus) {
  transferer(source, destination, exclus, false);
}

void transfererProprietesEnCopiant(Alo* source, Alo* destination, Alo* exclus) {
  transferer(source, destination, exclus, true);
}

liste* nomsProprietes(Alo* x) {
  if (!estObjet(x)) return nullptr;
  ListeEnFin noms;
  // `estObjet` has made sure that `proprietesDe` is not null here.
  for (propriete* p = proprietesDe(x)->premiere; p != nullptr; p = p->suivante()) noms.ajouter(p->nom);
  return noms.debut();
}

void viderObjet(objet* o) {
  ChaineAllocation& chaine = chainesMagasin.proprietes;
  propriete* p = o->premiere;
  while (p != nullptr) {
    // Read before `lierLibre` puts `p` on the free chain, since the link to the next property
    // would then be lost.
    propriete* suivante = p->suivante();
    p->nom = nullptr;
    p->valeur = nullptr;
    --chaine.nbVivants;
    chaine.lierLibre(p);
    p = suivante;
  }
  o->premiere = nullptr;
}

// Gives true or raises; false is not a possible result.
bool verifierProprietes(Alo* nomsPermis, Alo* o) {
  objet* obj = objetDe(o, "verifierProprietes");
  std::string nomObjet = versTexteMajuscules(get_prop(o, sym::nom));
  for (propriete* p = obj == nullptr ? nullptr : obj->premiere; p != nullptr; p = p->suivante()) {
    std::string nom = versTexteMajuscules(p->nom);
    if (membre(p->nom, nomsPermis) == nullptr)
      erreurLecture(nom + " n'est pas le nom d'une propriete dans " + nomObjet);
    Alo* v = valeurVerifiee(p->valeur);
    // The name symbol itself carries the `multivalue` mark. A deferred expression is judged by its
    // text, through `valeurVerifiee`, and an empty list is accepted.
    if (get_prop(p->nom, sym::multivalue) == sym::vrai && !estListeOuVide(v))
      erreurLecture("la valeur de la multiPropriete " + nom + " de " + nomObjet +
                    " n'est pas une liste : " + versTexteMajuscules(v));
  }
  return true;
}

bool comparerSelonPropriete(Alo* nom, Alo* a, Alo* b) { return inf(get_prop(a, nom), get_prop(b, nom)); }

// Visits values, not names. A value the visitor has dealt with is either replaced or counted in
// `compteur`; one it declines is explored in depth by `parcourirValeur`.
void parcourirObjet(objet* o, void* ctx, int& compteur, Visiteur visiteur) {
  for (propriete* p = o == nullptr ? nullptr : o->premiere; p != nullptr; p = p->suivante()) {
    Visite v = visiteur(ctx, p->valeur);
    if (v.traite) {
      // The replacement is written directly, without the level alignment of `put_prop`.
      if (v.remplace)
        p->valeur = v.par;
      else
        ++compteur;
    } else {
      parcourirValeur(p->valeur, ctx, compteur, visiteur);
    }
  }
}
