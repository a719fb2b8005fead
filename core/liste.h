// The list cell and the list library.
//
// Every operation accepts null as the empty list. *New* results are made of
// fresh cells and leave their arguments unchanged; *in place* operations
// change cells of their argument.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "alo.h"

class liste : public AloAvecRef {
public:
  liste* reste = nullptr; // the following cell, or null
  Alo* tete = nullptr;    // the element, any value or null

  liste() : AloAvecRef(Sorte::liste) {}
  const char* NomClasse() const override { return "liste"; }
  std::string ToStr(bool quoted) override;
  // Appends the text form to `s` (what `ToStr` gives).
  void ajouterForme(std::string& s, bool quoted);
  bool Egal(Alo* autre) override;
  bool EgalSouple(Alo* autre) override;
  bool inf1(Alo* autre) override;
  Alo* Instancier(Alo* liaisons) override;
  void Libere0() override;
  void MonterZref(int16_t niveau) override;
};

inline bool estListe(const Alo* x) { return x != nullptr && x->sorte == Sorte::liste; }
inline bool estListeOuVide(const Alo* x) { return x == nullptr || x->sorte == Sorte::liste; }
// The list that `x` is, or null when it is null; a non-list raises the class
// error of `operation`.
liste* enListe(Alo* x, const char* operation);

// The shared marker put in the element of a returned or reclaimed cell.
Alo* marqueLiberee();

// Access.
Alo* tete(Alo* l);
liste* reste(Alo* l);
Alo* second(Alo* l);
Alo* troisieme(Alo* l);
Alo* quatrieme(Alo* l);

// Construction (new cells).
liste* cons(Alo* x, Alo* l);
liste* liste1(Alo* a);
liste* liste2(Alo* a, Alo* b);
liste* liste3(Alo* a, Alo* b, Alo* c);
liste* liste4(Alo* a, Alo* b, Alo* c, Alo* d);
liste* liste5(Alo* a, Alo* b, Alo* c, Alo* d, Alo* e);
liste* liste6(Alo* a, Alo* b, Alo* c, Alo* d, Alo* e, Alo* f);
liste* liste7(Alo* a, Alo* b, Alo* c, Alo* d, Alo* e, Alo* f, Alo* g);
liste* ajouterSiAbsent(Alo* x, Alo* l);
liste* mettreEnTete(Alo* x, Alo* l);
liste* sansElement(Alo* l, Alo* x);
// A new list with the same elements; a symbol is given back as it is.
Alo* copylist(Alo* l);
liste* copieProfonde(Alo* l);
liste* premiers(Alo* l, int n);
liste* sansDernier(Alo* l);
liste* intervalleEntiers(int32_t a, int32_t b);
liste* sansNieme(Alo* l, int n);
liste* concatener(Alo* l1, Alo* l2);
liste* unionSansDoublons(Alo* l1, Alo* l2);
liste* aplatir(Alo* x);

// In place.
liste* ajouterEnFin(Alo* l, Alo* x);
liste* remplacerTete(Alo* c, Alo* x);
liste* remplacerReste(Alo* c, Alo* l);
liste* inverser(Alo* l);
liste* enleverNieme(Alo* l, int n);
liste* enleverElement(Alo* l, Alo* x);
liste* inserer(Alo* l, int n, Alo* x);
void fixerNieme(Alo*& l, int n, Alo* x);
liste* concatenerEnPlace(Alo* l1, Alo* l2);
void unionDans(Alo*& acc, Alo* l);

// A list built by appending at its end in constant time (`ajouterEnFin`
// walks the whole list each time). The list so far stays shared with the
// builder.
class ListeEnFin {
public:
  void ajouter(Alo* x) {
    liste* c = cons(x, nullptr);
    if (fin_ == nullptr)
      debut_ = c;
    else
      remplacerReste(fin_, c);
    fin_ = c;
  }
  // Every element of `l` (null or a list) appended in order.
  void ajouterTous(Alo* l);
  liste* debut() const { return debut_; }
  bool vide() const { return debut_ == nullptr; }

private:
  liste* debut_ = nullptr;
  liste* fin_ = nullptr;
};

// Conversions with vectors (new cells for the list).
std::vector<Alo*> versVecteur(Alo* l);
liste* versListe(const std::vector<Alo*>& elements);

// Queries.
int longueur(Alo* l);
liste* nieme(Alo* l, int n);
Alo* elementNieme(Alo* l, int n);
liste* membre(Alo* x, Alo* l);
liste* membreEgal(Alo* x, Alo* l);
int position(Alo* x, Alo* l);
bool tousEntiers(Alo* l);
bool entiersConsecutifs(Alo* l);
liste* dernier(Alo* l);
Alo* dernierElement(Alo* l);
int nombreCellules(Alo* x);
bool estListePlate(Alo* x);
bool disjointes(Alo* l1, Alo* l2);

// Sorting and sets. `pred(ctx, a, b)` is a strict order: a comes before b.
using PredicatOrdre = bool (*)(void* ctx, Alo* a, Alo* b);
liste* fusionner(PredicatOrdre pred, void* ctx, Alo* l1, Alo* l2);
liste* trier(PredicatOrdre pred, void* ctx, Alo* l);
liste* trierSelonInf(Alo* l);
liste* trierSansDoublons(Alo* l);
bool estTrie(Alo* l);
// One of the symbols `egal`, `contenu`, `contient`, `disjoint`, `chevauche`.
Alo* comparerEnsembles(Alo* l1, Alo* l2);

// The visitor of `parcourir`: says whether it handled the element and, when
// it replaces it, by what.
struct Visite {
  bool traite = false;
  bool remplace = false;
  Alo* par = nullptr;
};
using Visiteur = Visite (*)(void* ctx, Alo* element);
void parcourir(Alo* l, void* ctx, int& compteur, Visiteur visiteur);
// Walks into one value that the visitor did not handle: a list or an object.
void parcourirValeur(Alo* x, void* ctx, int& compteur, Visiteur visiteur);
