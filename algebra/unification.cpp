// Matching of a pattern against an expression: at its top, in part among
// the arguments of an associative and commutative node, and anywhere
// inside it; substitutions and the count of trials.
#include "unification.h"

#include <algorithm>
#include <string>
#include <vector>

#include "erreurs.h"
#include "expression.h"
#include "formes_nombres.h"
#include "interne_unification.h"
#include "operateurs.h"
#include "polynomes.h"
#include "symbole.h"
#include "symboles_noyau.h"
#include "symboles_predefinis.h"
#include "valeurs.h"

EtatUnification etatUnification;

// ------------------------------------------------------------ lists, trials

AppelUnification::AppelUnification() {
  if (etatUnification.profondeur++ == 0) etatUnification.essais = 0;
}

AppelUnification::~AppelUnification() { --etatUnification.profondeur; }

void compterEssai(Alo* motif) {
  if (++etatUnification.essais > etatUnification.limiteEssais)
    erreurAvecValeur("unifier, trop de combinaisons à essayer", motif);
}

// ----------------------------------------------------------- substitutions

Alo* liaisonDans(Alo* substitution, Alo* variable) {
  std::string texte;
  for (Alo* l = substitution; estListe(l); l = reste(l)) {
    Alo* liaison = tete(l);
    Alo* cle = tete(liaison);
    if (cle == variable) return liaison;
    // interned symbols of the same text are the same symbol
    if (estSymbole(cle) && estSymbole(variable)) continue;
    if (texte.empty()) texte = minuscules(versTexte(variable));
    if (minuscules(versTexte(cle)) == texte) return liaison;
  }
  return nullptr;
}

Alo* lierDansChacune(Alo* S, Alo* variable, Alo* valeur) {
  ListeEnFin r;
  for (Alo* l = S; estListe(l); l = reste(l)) {
    Alo* s = tete(l);
    Alo* liaison = liaisonDans(s, variable);
    if (liaison == nullptr)
      r.ajouter(cons(liste2(variable, valeur), s));
    else if (SansEnveloppes(second(liaison)) == valeur)
      r.ajouter(s);
  }
  return r.debut();
}

namespace {

// The binding of the position variable, in place of an earlier one.
Alo* lierPosition(Alo* substitution, Alo* variable, Alo* position) {
  Alo* ancienne = liaisonDans(substitution, variable);
  if (ancienne != nullptr) substitution = sansElement(substitution, ancienne);
  return cons(liste2(variable, position), substitution);
}

Alo* avecPosition(Alo* S, Alo* position, Alo* variable) {
  if (variable == nullptr) return S;
  ListeEnFin r;
  for (Alo* l = S; estListe(l); l = reste(l)) r.ajouter(lierPosition(tete(l), variable, position));
  return r.debut();
}

// ---------------------------------------------------------------- patterns

bool estVariableDeMotif(Alo* m) { return estFeuille(m) && m->Operateur() == op::var; }

// A pattern that matches only the same node: a leaf other than a variable,
// a digit string, or anything that is not an expression.
bool estMotifConstant(Alo* m) { return !estExpression(m) || estFeuille(m) || m->Operateur() == op::nat; }

// A number as written: an integer, a digit string, a `Dec` number, or the
// opposite of one. Its digits are not places to match at.
bool estNombreEcrit(Alo* e) {
  Alo* o = e->Operateur();
  if (o == op::moins && NbArgs(e) == 1) o = Argument(e, 0)->Operateur();
  return o == op::nat || o == op::Dec;
}

bool estRelationnel(Alo* o) { return aPropriete(o, sym::relationnel); }

// The substitutions of S under which e's operator matches the pattern's:
// the same operator, or `~` bound to a relational operator.
Alo* unifierOperateurs(Alo* S, Alo* e, Alo* m) {
  Alo* o = e->Operateur();
  if (o == m->Operateur()) return S;
  if (m->Operateur() == op::tilde && estRelationnel(o)) return lierDansChacune(S, op::tilde, o);
  return nullptr;
}

// The arguments of e and m, of the same number: in order, or in every
// assignment for a commutative pattern operator (`~` is not commutative,
// so a relation keeps its orientation).
Alo* unifierArguments(Alo* S, Alo* e, Alo* m, bool ordonne) {
  if (!ordonne && aPropriete(m->Operateur(), sym::commutatif))
    return unifierCommutListe(S, e->Arguments(), m->Arguments());
  for (Alo *a = e->Arguments(), *b = m->Arguments(); S != nullptr && estListe(a); a = reste(a), b = reste(b))
    S = unifier(S, tete(a), tete(b), ordonne);
  return S;
}

bool associatifEtCommutatif(Alo* o) {
  return aPropriete(o, sym::associatif) && aPropriete(o, sym::commutatif);
}

// The position of e extended through its wrappers down to the node they
// wrap; a `curseur` at the root takes no step.
Alo* positionSousEnveloppes(Alo* e, Alo* position) {
  std::vector<Alo*> pas = versVecteur(position);
  while (estEnveloppeTransparente(e)) {
    if (!(pas.empty() && e->Operateur() == op::curseur)) pas.push_back(entier(0));
    e = Argument(e, 0);
  }
  return versListe(pas);
}

Alo* multiSelection(std::vector<int> indices) {
  std::sort(indices.begin(), indices.end());
  ListeEnFin m;
  m.ajouter(sym::m);
  for (int i : indices) m.ajouter(entier(i));
  return m.debut();
}

struct OptionsParmi {
  bool ordonne;
  Alo* position;
  Alo* variablePosition;
  bool partiel;
};

// The pattern's arguments against distinct arguments of e, which has more.
Alo* unifierEnPartie(Alo* S, Alo* e, Alo* x, Alo* m, const OptionsParmi& o) {
  Alo* chemin = o.variablePosition != nullptr ? positionSousEnveloppes(e, o.position) : nullptr;
  ListeEnFin r;
  auto recevoir = [&](Alo* substitutions, const std::vector<int>& indices) {
    if (o.variablePosition == nullptr) return r.ajouterTous(substitutions);
    Alo* position = concatener(chemin, liste1(multiSelection(indices)));
    for (Alo* l = substitutions; estListe(l); l = reste(l))
      r.ajouter(lierPosition(tete(l), o.variablePosition, position));
  };
  chercherAffectations(S, versVecteur(x->Arguments()), versVecteur(m->Arguments()), o.ordonne, recevoir);
  return r.debut();
}

// Whether `unifier` fails on the argument a against the pattern argument p
// before binding anything: p is a constant other than a, or an operator
// that a does not have with p's number of arguments.
bool exclu(Alo* a, Alo* p) {
  a = SansEnveloppes(a);
  p = SansEnveloppes(p);
  if (estVariableDeMotif(p)) return false;
  if (estMotifConstant(p)) return a != p;
  if (!estExpression(a)) return true;
  Alo* o = a->Operateur();
  if (o != p->Operateur() && !(p->Operateur() == op::tilde && estRelationnel(o))) return true;
  return NbArgs(a) != NbArgs(p);
}

bool libreDansUne(Alo* S, Alo* variable) {
  for (Alo* l = S; estListe(l); l = reste(l))
    if (liaisonDans(tete(l), variable) == nullptr) return true;
  return false;
}

// Whether the search of assignments of the patterns M to the expressions E
// ends at its first step, trying each pattern against every expression in
// turn: the patterns before some pattern are variables free under S, which
// take every expression, and that pattern is excluded from every one. The
// search then fails having tried exactly those pairs, which are counted
// here without matching anything. False where this cannot be told so
// cheaply; the search itself decides.
bool echoueDesLaPremiereEtape(Alo* S, Alo* E, Alo* M) {
  int rangs = 0;
  for (Alo* l = M; estListe(l); l = reste(l), ++rangs) {
    Alo* p = SansEnveloppes(tete(l));
    if (estVariableDeMotif(p)) {
      if (!libreDansUne(S, p->Arguments())) return false;
      continue;
    }
    for (Alo* a = E; estListe(a); a = reste(a))
      if (!exclu(tete(a), p)) return false;
    for (Alo* c = M; rangs >= 0; c = reste(c), --rangs)
      for (Alo* a = E; estListe(a); a = reste(a)) compterEssai(tete(c));
    return true;
  }
  return false;
}

Alo* parmi1(Alo* S, Alo* e, Alo* motif, const OptionsParmi& o) {
  Alo* m = SansEnveloppes(motif);
  Alo* x = SansEnveloppes(e);
  if (estVariableDeMotif(m) || estMotifConstant(m))
    return avecPosition(unifier(S, x, m, o.ordonne), o.position, o.variablePosition);
  S = unifierOperateurs(S, x, m);
  if (S == nullptr) return nullptr;
  int n = NbArgs(m), nx = NbArgs(x);
  if (nx == n) {
    // the commutative search writes its trace even when it fails
    bool commutatif = !o.ordonne && aPropriete(m->Operateur(), sym::commutatif);
    if (commutatif && traceNoyau == nullptr && echoueDesLaPremiereEtape(S, x->Arguments(), m->Arguments()))
      return nullptr;
    return avecPosition(unifierArguments(S, x, m, o.ordonne), o.position, o.variablePosition);
  }
  if (nx < n || !o.partiel || !associatifEtCommutatif(x->Operateur())) return nullptr;
  if (echoueDesLaPremiereEtape(S, x->Arguments(), m->Arguments())) return nullptr;
  return unifierEnPartie(S, e, x, m, o);
}

// Whether the pattern m (without wrappers) may match at the node e: a cheap
// test that spares building e's position where it cannot.
bool peutConvenir(Alo* e, Alo* m) {
  if (estVariableDeMotif(m)) return true;
  if (estMotifConstant(m)) return e == m;
  Alo* o = e->Operateur();
  return (o == m->Operateur() || (m->Operateur() == op::tilde && estRelationnel(o))) &&
         NbArgs(e) >= NbArgs(m);
}

struct RechercheDans {
  Alo* S;
  Alo* motif;
  Alo* m; // the pattern without wrappers
  OptionsParmi options;
  ListeEnFin resultats;
  // With a filter, the search stops at the first place whose results it
  // keeps, and those are the results.
  const std::function<Alo*(Alo*)>* filtre = nullptr;
  bool trouve = false;
  // Nodes in whose whole tree the pattern matches nowhere: skipped, and
  // added to when a search of a tree finds no match.
  std::unordered_set<Alo*>* sansCorrespondance = nullptr;

  // Whether the pattern matched somewhere in e's tree (before the filter).
  bool chercher(Alo* e, std::vector<Alo*>& chemin) {
    if (sansCorrespondance != nullptr && sansCorrespondance->count(e) != 0) return false;
    bool apparie = false;
    bool enveloppe = estEnveloppeTransparente(e);
    if (!enveloppe) {
      if (peutConvenir(e, m)) {
        OptionsParmi o = options;
        o.position = versListe(chemin);
        Alo* ici = parmi1(S, e, motif, o);
        apparie = ici != nullptr;
        if (filtre != nullptr && ici != nullptr) ici = (*filtre)(ici);
        resultats.ajouterTous(ici);
        if (filtre != nullptr && ici != nullptr) trouve = true;
      }
      if (trouve || estFeuille(e) || estNombreEcrit(e)) return noter(e, apparie);
    }
    bool sansPas = enveloppe && chemin.empty() && e->Operateur() == op::curseur;
    int i = 0;
    for (Alo* a = e->Arguments(); estListe(a) && !trouve; a = reste(a), ++i) {
      if (!sansPas) chemin.push_back(entier(i));
      apparie = chercher(tete(a), chemin) || apparie;
      if (!sansPas) chemin.pop_back();
    }
    return noter(e, apparie);
  }

  bool noter(Alo* e, bool apparie) {
    if (!apparie && sansCorrespondance != nullptr) sansCorrespondance->insert(e);
    return apparie;
  }
};

} // namespace

// ------------------------------------------------------------- matching

Alo* unifier(Alo* S, Alo* e, Alo* motif, bool ordonne) {
  if (S == nullptr) return nullptr;
  e = SansEnveloppes(e);
  Alo* m = SansEnveloppes(motif);
  if (estVariableDeMotif(m)) return lierDansChacune(S, m->Arguments(), e);
  if (estMotifConstant(m)) return e == m ? S : nullptr;
  if (!estExpression(e)) return nullptr;
  S = unifierOperateurs(S, e, m);
  if (S == nullptr || NbArgs(e) != NbArgs(m)) return nullptr;
  return unifierArguments(S, e, m, ordonne);
}

Alo* unifierCommutListe(Alo* S, Alo* E, Alo* M) {
  ListeEnFin r;
  chercherAffectations(S, versVecteur(E), versVecteur(M), false,
                       [&r](Alo* substitutions, const std::vector<int>&) { r.ajouterTous(substitutions); });
  if (traceNoyau != nullptr)
    traceNoyau("unif, unifierCommutListe, Sortie, le=" + versTexte(E) + ", lp=" + versTexte(M) +
               ", lsubst=" + versTexte(r.debut()));
  return r.debut();
}

Alo* Unifier(Alo* S, Alo* e, Alo* motif, bool ordonne) {
  AppelUnification appel;
  return unifier(S, e, motif, ordonne);
}

Alo* UnifierCommutListe(Alo* S, Alo* E, Alo* M) {
  AppelUnification appel;
  return unifierCommutListe(S, E, M);
}

Alo* UnifierParmi1(Alo* S, Alo* e, Alo* motif, bool ordonne, Alo* position, Alo* variablePosition,
                   bool partiel) {
  if (!estExpression(e)) erreurAvecValeur("unifierParmi1, l'argument n'est pas une expression", e);
  AppelUnification appel;
  return parmi1(S, e, motif, {ordonne, position, variablePosition, partiel});
}

Alo* UnifierDans1(Alo* S, Alo* e, Alo* motif, Alo* position, bool ordonne, Alo* variablePosition,
                  bool partiel) {
  if (!estExpression(e)) erreurAvecValeur("unifierDans1, l'argument n'est pas une expression", e);
  AppelUnification appel;
  if (S == nullptr) return nullptr;
  RechercheDans recherche{S, motif, SansEnveloppes(motif), {ordonne, nullptr, variablePosition, partiel}, {}};
  std::vector<Alo*> chemin = versVecteur(position);
  recherche.chercher(e, chemin);
  return recherche.resultats.debut();
}

Alo* UnifierDans1Premier(Alo* S, Alo* e, Alo* motif, bool ordonne, Alo* variablePosition, bool partiel,
                         const std::function<Alo*(Alo*)>& filtre,
                         std::unordered_set<Alo*>* sansCorrespondance) {
  if (!estExpression(e)) erreurAvecValeur("unifierDans1, l'argument n'est pas une expression", e);
  AppelUnification appel;
  if (S == nullptr) return nullptr;
  RechercheDans recherche{S, motif, SansEnveloppes(motif), {ordonne, nullptr, variablePosition, partiel}, {}};
  recherche.filtre = &filtre;
  recherche.sansCorrespondance = sansCorrespondance;
  std::vector<Alo*> chemin;
  recherche.chercher(e, chemin);
  return recherche.resultats.debut();
}

Alo* insereDieze(Alo* s) {
  verifierSymbole("insereDieze,", s);
  const std::string& nom = static_cast<alo::symbole*>(s)->nom;
  return symbole(nom.size() == 1 ? "?#" + nom : nom.substr(0, 1) + "#" + nom.substr(1));
}
