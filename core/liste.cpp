/*
 * Creates, recycles and links list cells, and builds the list operations on top of them. `Libere0`
 * pushes dead cells onto `cellulesRendues`, and `nouvelleCellule` takes from there before asking
 * the store for more. New lists are made through `nouvelleCellule`, often by way of
 * `Constructeur`, and each new cell takes a hold on its element and on the cell after it. Code
 * that relinks existing cells must keep these holds in step itself. `membre` and the operations
 * built on it compare elements by address, whereas `membreEgal` and `position` use `egalSouple`.
 */
#include "liste.h"

#include "allocation.h"
#include "atomes.h"
#include "erreurs.h"
#include "nombres.h"
#include "objet.h"
#include "valeurs.h"

namespace {

// Cells given back by `Libere0`, linked through `reste`. They stay on the
// live chain and are counted as free until reused.
liste* cellulesRendues = nullptr;

// Cells given back are tried first: they are still on the live chain, so just the two counters
// move. A cell from the store's free ones, or a fresh one, has to be linked with `lierVivant`. The
// fields are then set again, since a reused cell still carries the marker and an old link.
liste* nouvelleCellule(Alo* x, liste* suite) {
  ChaineAllocation& chaine = chainesMagasin.listes;
  liste* c;
  if (cellulesRendues != nullptr) {
    c = cellulesRendues;
    cellulesRendues = c->reste;
    --chaine.nbLibres;
    ++chaine.nbVivants;
  } else if (Alo* libre = chaine.prendreLibre()) {
    c = static_cast<liste*>(libre);
    chaine.lierVivant(c);
  } else {
    c = new liste;
    chaine.lierVivant(c);
  }
  int16_t niveau = reglagesMagasin.niveauCreation;
  // A creation level from `niveauDurable` up to just below `niveauPermanent` starts the cell at 0,
  // from where its holders are counted; other levels are stored as they are.
  c->zref = niveau >= niveauDurable && niveau < niveauPermanent ? 0 : niveau;
  c->hcode = 0;
  c->tete = x;
  c->reste = suite;
  prendre(x);
  prendre(suite);
  return c;
}

// Builds a new list by appending at its end in constant time.
struct Constructeur {
  liste* premier = nullptr;
  liste* dernier = nullptr;
  void ajouter(Alo* x) {
    liste* c = nouvelleCellule(x, nullptr);
    if (dernier == nullptr) {
      premier = c;
    } else {
      dernier->reste = c;
      // The cell was made before this link existed, so its hold is taken by hand. After adding a,
      // b and c, the cells of b and c have one holder each and the first has none yet.
      prendre(c);
    }
    dernier = c;
  }
  // Ends the list with `suite` (shared).
  liste* finir(liste* suite = nullptr) {
    // With nothing added, the result is `suite` itself, without an extra hold.
    if (dernier == nullptr) return suite;
    dernier->reste = suite;
    prendre(suite);
    return premier;
  }
};

// Releases one cell that the caller has already cut out of its list.
void libererCellule(liste* c) {
  // Without this, releasing the cell would go on into the list it came from, because `Libere0`
  // follows `reste`.
  c->reste = nullptr;
  Alo* a = c;
  lacher(a);
}

} // namespace

liste* enListe(Alo* x, const char* operation) {
  if (x == nullptr) return nullptr;
  if (x->sorte != Sorte::liste) erreurClasse(operation, x);
  return static_cast<liste*>(x);
}

// Cells are tested against this marker by address, so an ordinary string with the same text is not
// mistaken for it.
Alo* marqueLiberee() {
  // A private string, never on the strings' chain, so never reclaimed.
  static alo::chaine* marque = [] {
    auto* m = new alo::chaine;
    m->zref = niveauPermanent;
    m->texte = "ErreurMémoire";
    return m;
  }();
  return marque;
}

std::string liste::ToStr(bool quoted) {
  std::string s;
  ajouterForme(s, quoted);
  return s;
}

void liste::ajouterForme(std::string& s, bool quoted) {
  const bool niveaux = reglagesMagasin.affichageNiveaux;
  if (niveaux) s += "<" + texteNiveau(zref) + ">";
  s += "(";
  bool premier = true;
  for (liste* c = this; c != nullptr; c = c->reste) {
    // The `reste` of a cell given back leads to other such cells, not to the rest of this list, so
    // the text stops here.
    if (c->tete == marqueLiberee()) {
      if (!premier) s += " ";
      s += "ErreurMémoire";
      break;
    }
    if (!premier) {
      s += " ";
      if (niveaux) s += "[" + texteNiveau(c->zref) + "]";
    }
    ::ajouterForme(s, c->tete, quoted);
    premier = false;
  }
  s += ")";
}

// Both sides must run out together: (1 2) differs from (1 2 3), and a non-list `autre` gives
// false.
bool liste::Egal(Alo* autre) {
  Alo* a = this;
  Alo* b = autre;
  while (estListe(a) && estListe(b)) {
    if (!egal(::tete(a), ::tete(b))) return false;
    a = ::reste(a);
    b = ::reste(b);
  }
  return a == nullptr && b == nullptr;
}

bool liste::EgalSouple(Alo* autre) {
  Alo* a = this;
  Alo* b = autre;
  while (estListe(a) && estListe(b)) {
    if (!egalSouple(::tete(a), ::tete(b))) return false;
    a = ::reste(a);
    b = ::reste(b);
  }
  return a == nullptr && b == nullptr;
}

// Skips the common beginning, then lets the first differing elements decide. A list that is the
// beginning of the other comes first, as (1 2) before (1 2 3); equal lists give false, which keeps
// the order strict.
bool liste::inf1(Alo* autre) {
  Alo* a = this;
  Alo* b = autre;
  while (a != nullptr && b != nullptr && egal(::tete(a), ::tete(b))) {
    a = ::reste(a);
    b = ::reste(b);
  }
  if (a == nullptr) return b != nullptr;
  if (b == nullptr) return false;
  return inf(::tete(a), ::tete(b));
}

// Works in the cells themselves: each element gives way to what its own `Instancier` returns. Null
// elements have no method to call and stay null.
Alo* liste::Instancier(Alo* liaisons) {
  for (liste* c = this; c != nullptr; c = c->reste)
    if (c->tete != nullptr) remplacerTete(c, c->tete->Instancier(liaisons));
  return this;
}

// Loops along the list instead of recursing from cell to cell, so a long list does not deepen the
// stack. It goes on while the next cell has no holder left: if that cell is also held elsewhere,
// its count drops from 2 to 1 and the walk stops there.
void liste::Libere0() {
  ChaineAllocation& chaine = chainesMagasin.listes;
  liste* c = this;
  while (c != nullptr && c->zref <= 0) {
    if (c->tete == marqueLiberee()) erreur("Libere0, la liste est déjà libérée");
    // Both fields must be read now, because marking the cell and pushing it on `cellulesRendues`
    // overwrites them.
    Alo* element = c->tete;
    liste* suivant = c->reste;
    c->tete = marqueLiberee();
    c->reste = cellulesRendues;
    cellulesRendues = c;
    --chaine.nbVivants;
    ++chaine.nbLibres;
    lacher(element);
    if (suivant != nullptr && suivant->zref < niveauDurable) --suivant->zref;
    c = suivant;
  }
}

// Raises levels and never lowers them, in the cells and down through their elements. The marker is
// shared by the cells given back, so it is left out.
void liste::MonterZref(int16_t niveau) {
  for (liste* c = this; c != nullptr; c = c->reste) {
    if (c->zref < niveau) c->zref = niveau;
    if (c->tete != nullptr && c->tete != marqueLiberee()) c->tete->MonterZref(niveau);
  }
}

// Drops just the head of the chain: the cells and the counters are not touched, but
// `nouvelleCellule` can no longer reach these cells from here.
void oublierCellulesRendues() { cellulesRendues = nullptr; }

// ---------------------------------------------------------------- access

Alo* tete(Alo* l) { return estListe(l) ? static_cast<liste*>(l)->tete : nullptr; }
// A non-list raises the class error here, whereas `tete` gives null for it. Null gives null, so
// the accessors below may run past the end: `troisieme` of (a b) is null.
liste* reste(Alo* l) {
  liste* c = enListe(l, "reste");
  return c == nullptr ? nullptr : c->reste;
}
Alo* second(Alo* l) { return tete(reste(l)); }
Alo* troisieme(Alo* l) { return tete(reste(reste(l))); }
Alo* quatrieme(Alo* l) { return tete(reste(reste(reste(l)))); }

// ---------------------------------------------------------- construction

liste* cons(Alo* x, Alo* l) { return nouvelleCellule(x, enListe(l, "cons")); }
// A null argument still makes a cell: `liste2(a, nullptr)` has two elements, the second one null.
liste* liste1(Alo* a) { return cons(a, nullptr); }
liste* liste2(Alo* a, Alo* b) { return cons(a, liste1(b)); }
liste* liste3(Alo* a, Alo* b, Alo* c) { return cons(a, liste2(b, c)); }
liste* liste4(Alo* a, Alo* b, Alo* c, Alo* d) { return cons(a, liste3(b, c, d)); }
liste* liste5(Alo* a, Alo* b, Alo* c, Alo* d, Alo* e) { return cons(a, liste4(b, c, d, e)); }
liste* liste6(Alo* a, Alo* b, Alo* c, Alo* d, Alo* e, Alo* f) {
  return cons(a, liste5(b, c, d, e, f));
}
liste* liste7(Alo* a, Alo* b, Alo* c, Alo* d, Alo* e, Alo* f, Alo* g) {
  return cons(a, liste6(b, c, d, e, f, g));
}

// Presence is judged by address, and when `x` is there the result is `l` itself, not a copy.
liste* ajouterSiAbsent(Alo* x, Alo* l) {
  if (membre(x, l) != nullptr) return enListe(l, "ajouterSiAbsent");
  return cons(x, l);
}

// The first cell holding `x` is cut out of `l` itself, so the caller must go on with the result.
liste* mettreEnTete(Alo* x, Alo* l) { return cons(x, enleverElement(l, x)); }

// Leaves out each occurrence of `x`, whereas `enleverElement` cuts just the first one, and does so
// in place.
liste* sansElement(Alo* l, Alo* x) {
  Constructeur r;
  for (liste* c = enListe(l, "sansElement"); c != nullptr; c = c->reste)
    if (c->tete != x) r.ajouter(c->tete);
  return r.finir();
}

Alo* copylist(Alo* l) {
  if (l == nullptr) return nullptr;
  if (l->sorte == Sorte::symbole) return l;
  if (l->sorte != Sorte::liste) erreurAvecValeur("copylist, argument incorrect", l);
  Constructeur r;
  for (liste* c = static_cast<liste*>(l); c != nullptr; c = c->reste) r.ajouter(c->tete);
  return r.finir();
}

// Nested lists are copied at every depth, while `copylist` shares them; other elements are shared
// by both.
liste* copieProfonde(Alo* l) {
  Constructeur r;
  for (liste* c = enListe(l, "copieProfonde"); c != nullptr; c = c->reste)
    r.ajouter(estListe(c->tete) ? copieProfonde(c->tete) : c->tete);
  return r.finir();
}

liste* premiers(Alo* l, int n) {
  Constructeur r;
  for (liste* c = enListe(l, "premiers"); c != nullptr && n > 0; c = c->reste, --n)
    r.ajouter(c->tete);
  return r.finir();
}

// Looking one cell ahead leaves out the last one, so a list of one element gives null.
liste* sansDernier(Alo* l) {
  Constructeur r;
  for (liste* c = enListe(l, "sansDernier"); c != nullptr && c->reste != nullptr; c = c->reste)
    r.ajouter(c->tete);
  return r.finir();
}

liste* intervalleEntiers(int32_t a, int32_t b) {
  Constructeur r;
  // The counter has 64 bits because with `b` at 2147483647 a 32-bit one would overflow before the
  // test could end the loop. When `a` is above `b` the result is null.
  for (int64_t i = a; i <= b; ++i) r.ajouter(entier(static_cast<int32_t>(i)));
  return r.finir();
}

// Copies the cells before position `n`, counted from 0, and shares those after it: for (a b c d)
// and 1, a is copied and (c d) is shared. A negative `n` gives back the list itself, one past the
// end a full copy.
liste* sansNieme(Alo* l, int n) {
  liste* c = enListe(l, "sansNieme");
  if (n < 0) return c;
  Constructeur r;
  for (int i = 0; c != nullptr; c = c->reste, ++i) {
    if (i == n) return r.finir(c->reste);
    r.ajouter(c->tete);
  }
  return r.finir();
}

// The cells of `l1` are copied and those of `l2` shared, so a later change in place to `l2` shows
// in the result.
liste* concatener(Alo* l1, Alo* l2) {
  liste* suite = enListe(l2, "concatener");
  Constructeur r;
  for (liste* c = enListe(l1, "concatener"); c != nullptr; c = c->reste) r.ajouter(c->tete);
  return r.finir(suite);
}

// Elements of `l1` missing from `l2` go in front one by one, hence in reverse: (a b c) with (b d)
// gives (c a b d). The test looks at `l2`, not at the result so far.
liste* unionSansDoublons(Alo* l1, Alo* l2) {
  liste* r = enListe(l2, "unionSansDoublons");
  for (liste* c = enListe(l1, "unionSansDoublons"); c != nullptr; c = c->reste)
    if (membre(c->tete, l2) == nullptr) r = cons(c->tete, r);
  return r;
}

namespace {
// `x` must be null or a list, as the cast is not checked. A null element is kept as an element.
void aplatirDans(Alo* x, Constructeur& r) {
  for (liste* c = static_cast<liste*>(x); c != nullptr; c = c->reste) {
    if (estListe(c->tete))
      aplatirDans(c->tete, r);
    else
      r.ajouter(c->tete);
  }
}
} // namespace

liste* aplatir(Alo* x) {
  if (x == nullptr) return nullptr;
  if (!estListe(x)) return liste1(x);
  Constructeur r;
  aplatirDans(x, r);
  return r.finir();
}

// -------------------------------------------------------------- in place

void ListeEnFin::ajouterTous(Alo* l) {
  for (; estListe(l); l = reste(l)) ajouter(tete(l));
}

// On an empty list the new cell is the result, so the caller must keep what is returned.
liste* ajouterEnFin(Alo* l, Alo* x) {
  liste* debut = enListe(l, "ajouterEnFin");
  liste* cellule = cons(x, nullptr);
  if (debut == nullptr) return cellule;
  remplacerReste(dernier(debut), cellule);
  return debut;
}

liste* remplacerTete(Alo* c, Alo* x) {
  liste* cellule = enListe(c, "remplacerTete");
  if (cellule == nullptr) erreurClasse("remplacerTete", c);
  // The new element is taken before the old one is let go, so it survives when it is the same
  // value or is held just by the old one.
  prendre(x);
  lacher(cellule->tete);
  cellule->tete = x;
  return cellule;
}

liste* remplacerReste(Alo* c, Alo* l) {
  liste* cellule = enListe(c, "remplacerReste");
  if (cellule == nullptr) erreurClasse("remplacerReste", c);
  liste* suite = enListe(l, "remplacerReste");
  // Taken before the old rest is let go, since `suite` may be a later part of that rest.
  prendre(suite);
  lacher(cellule->reste);
  cellule->reste = suite;
  return cellule;
}

// Turns the links round without making cells: the argument's first cell ends up last, and the list
// must be continued from the result.
liste* inverser(Alo* l) {
  liste* precedent = nullptr;
  liste* c = enListe(l, "inverser");
  while (c != nullptr) {
    liste* suivant = c->reste;
    c->reste = precedent;
    precedent = c;
    c = suivant;
  }
  return precedent;
}

liste* enleverNieme(Alo* l, int n) {
  liste* debut = enListe(l, "enleverNieme");
  if (debut == nullptr || n < 0) return debut;
  if (n == 0) {
    liste* suite = debut->reste;
    libererCellule(debut);
    return suite;
  }
  liste* avant = nieme(debut, n - 1);
  if (avant == nullptr || avant->reste == nullptr) return debut;
  liste* c = avant->reste;
  // The hold that `c` had on the following cell passes to `avant`; `libererCellule` clears the
  // link of `c`, so that hold is not dropped.
  avant->reste = c->reste;
  libererCellule(c);
  return debut;
}

liste* enleverElement(Alo* l, Alo* x) {
  liste* debut = enListe(l, "enleverElement");
  liste* avant = nullptr;
  for (liste* c = debut; c != nullptr; avant = c, c = c->reste) {
    if (c->tete != x) continue;
    liste* suite = c->reste;
    if (avant == nullptr) {
      libererCellule(c);
      return suite;
    }
    avant->reste = suite;
    libererCellule(c);
    return debut;
  }
  return debut;
}

// Position `n` counts from 0 and stops at the end of the list: `x` at 2 in (a b c) gives (a b x
// c), and at 9 (a b c x).
liste* inserer(Alo* l, int n, Alo* x) {
  liste* debut = enListe(l, "inserer");
  if (n <= 0 || debut == nullptr) return cons(x, debut);
  liste* avant = debut;
  for (int i = 1; i < n && avant->reste != nullptr; ++i) avant = avant->reste;
  liste* cellule = nouvelleCellule(x, avant->reste);
  avant->reste = cellule;
  prendre(cellule);
  // the following cell is now held by the new cell instead of `avant`
  lacherSansLiberer(cellule->reste);
  return debut;
}

// Lengthens the list with null elements as needed: position 2 of an empty list gives (null null
// x). `l` is reassigned just when it was empty; a negative `n` does nothing.
void fixerNieme(Alo*& l, int n, Alo* x) {
  if (n < 0) return;
  liste* debut = enListe(l, "fixerNieme");
  if (debut == nullptr) {
    debut = cons(nullptr, nullptr);
    l = debut;
  }
  liste* c = debut;
  for (int i = 0; i < n; ++i) {
    if (c->reste == nullptr) remplacerReste(c, cons(nullptr, nullptr));
    c = c->reste;
  }
  remplacerTete(c, x);
}

// `l2` must not be `l1` or a tail of it, otherwise the list would close on itself and walks along
// it would not end.
liste* concatenerEnPlace(Alo* l1, Alo* l2) {
  liste* debut = enListe(l1, "concatenerEnPlace");
  liste* suite = enListe(l2, "concatenerEnPlace");
  if (debut == nullptr) return suite;
  remplacerReste(dernier(debut), suite);
  return debut;
}

// The test looks at `acc` as it grows, so an element repeated in `l` is added once.
void unionDans(Alo*& acc, Alo* l) {
  for (liste* c = enListe(l, "unionDans"); c != nullptr; c = c->reste)
    if (membre(c->tete, acc) == nullptr) acc = cons(c->tete, acc);
}

// The vector holds bare pointers and takes no hold, so the elements must stay held elsewhere while
// it is used.
std::vector<Alo*> versVecteur(Alo* l) {
  std::vector<Alo*> v;
  for (liste* c = enListe(l, "versVecteur"); c != nullptr; c = c->reste) v.push_back(c->tete);
  return v;
}

liste* versListe(const std::vector<Alo*>& elements) {
  Constructeur r;
  for (Alo* x : elements) r.ajouter(x);
  return r.finir();
}

// --------------------------------------------------------------- queries

int longueur(Alo* l) {
  int n = 0;
  for (liste* c = enListe(l, "longueur"); c != nullptr; c = c->reste) ++n;
  return n;
}

// Gives the cell, not its element, counting from 0; null when `n` is negative or past the end.
liste* nieme(Alo* l, int n) {
  if (n < 0) return nullptr;
  liste* c = enListe(l, "nieme");
  for (; c != nullptr && n > 0; --n) c = c->reste;
  return c;
}

// Null may mean a position outside the list or a null element stored there.
Alo* elementNieme(Alo* l, int n) { return tete(nieme(l, n)); }

liste* membre(Alo* x, Alo* l) {
  for (liste* c = enListe(l, "membre"); c != nullptr; c = c->reste)
    if (c->tete == x) return c;
  return nullptr;
}

liste* membreEgal(Alo* x, Alo* l) {
  for (liste* c = enListe(l, "membreEgal"); c != nullptr; c = c->reste)
    if (egalSouple(c->tete, x)) return c;
  return nullptr;
}

int position(Alo* x, Alo* l) {
  int i = 0;
  for (liste* c = enListe(l, "position"); c != nullptr; c = c->reste, ++i)
    if (egalSouple(c->tete, x)) return i;
  return -1;
}

bool tousEntiers(Alo* l) {
  for (liste* c = enListe(l, "tousEntiers"); c != nullptr; c = c->reste)
    if (!estEntier(c->tete)) return false;
  return true;
}

bool entiersConsecutifs(Alo* l) {
  Alo* precedent = nullptr;
  for (liste* c = enListe(l, "entiersConsecutifs"); c != nullptr; c = c->reste) {
    if (!estEntier(c->tete)) return false;
    // Compared in 64 bits, so adding 1 to 2147483647 does not overflow. (4 5 6) passes and (4 6)
    // fails, as 6 is not 4 + 1; empty and one-integer lists pass.
    if (precedent != nullptr &&
        static_cast<int64_t>(valeurEntiere(c->tete)) != int64_t{valeurEntiere(precedent)} + 1)
      return false;
    precedent = c->tete;
  }
  return true;
}

liste* dernier(Alo* l) {
  liste* c = enListe(l, "dernier");
  if (c == nullptr) return nullptr;
  while (c->reste != nullptr) c = c->reste;
  return c;
}

Alo* dernierElement(Alo* l) { return tete(dernier(l)); }

// Counts nested cells too: (a (b c)) gives 2 for the outer list and 2 for the inner one, so 4. A
// value that is not a list counts 0.
int nombreCellules(Alo* x) {
  int n = 0;
  for (liste* c = estListe(x) ? static_cast<liste*>(x) : nullptr; c != nullptr; c = c->reste)
    n += 1 + nombreCellules(c->tete);
  return n;
}

bool estListePlate(Alo* x) {
  if (x == nullptr) return true;
  if (!estListe(x)) return false;
  for (liste* c = static_cast<liste*>(x); c != nullptr; c = c->reste)
    if (estListe(c->tete)) return false;
  return true;
}

bool disjointes(Alo* l1, Alo* l2) {
  for (liste* c = enListe(l1, "disjointes"); c != nullptr; c = c->reste)
    if (membre(c->tete, l2) != nullptr) return false;
  return true;
}

// ------------------------------------------------------------- visiting

void parcourir(Alo* l, void* ctx, int& compteur, Visiteur visiteur) {
  // `compteur` goes up just for elements handled without being replaced. A replacement is not
  // visited in turn, and an element not handled is searched inside.
  for (liste* c = enListe(l, "parcourir"); c != nullptr; c = c->reste) {
    Visite v = visiteur(ctx, c->tete);
    if (v.traite) {
      if (v.remplace)
        remplacerTete(c, v.par);
      else
        ++compteur;
    } else {
      parcourirValeur(c->tete, ctx, compteur, visiteur);
    }
  }
}

void parcourirValeur(Alo* x, void* ctx, int& compteur, Visiteur visiteur) {
  if (estListe(x))
    parcourir(x, ctx, compteur, visiteur);
  else if (x != nullptr && x->sorte == Sorte::objet)
    parcourirObjet(static_cast<objet*>(x), ctx, compteur, visiteur);
}
