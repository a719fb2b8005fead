// The analysis a node makes of itself once, when it is created.
#include <vector>

#include "atomes.h"
#include "erreurs.h"
#include "equivalence.h"
#include "interne_expressions.h"
#include "numerique.h"
#include "objet.h"
#include "operateurs.h"
#include "polynomes.h"
#include "symboles_noyau.h"
#include "symboles_predefinis.h"
#include "valeurs.h"

namespace {

// Sorted union of two sorted lists of variable leaves (by `inf`, shared
// elements once).
Alo* unionTriee(Alo* a, Alo* b) {
  if (a == nullptr) return b;
  if (b == nullptr || a == b) return a;
  std::vector<Alo*> r;
  while (estListe(a) && estListe(b)) {
    Alo* x = tete(a);
    Alo* y = tete(b);
    if (x == y) {
      r.push_back(x);
      a = reste(a);
      b = reste(b);
    } else if (inf(x, y)) {
      r.push_back(x);
      a = reste(a);
    } else {
      r.push_back(y);
      b = reste(b);
    }
  }
  for (Alo* l = estListe(a) ? a : b; estListe(l); l = reste(l)) r.push_back(tete(l));
  liste* l = nullptr;
  for (auto it = r.rbegin(); it != r.rend(); ++it) l = cons(*it, l);
  return l;
}

Alo* ajouterIndice(Alo* indices, int i) {
  Alo* n = entier(i);
  if (membre(n, indices) != nullptr) return indices;
  return ajouterEnFin(indices, n);
}

void analyserFeuille(ExpNonEnt* e) {
  Alo* o = e->operateur;
  e->statut = sym::BienForme;
  if (o == op::chiffre) {
    int k = valeurEntiere(e->arguments);
    e->typeValeur = sym::unChiffre;
    e->valNumInteger = k;
    e->valNumReelle = k;
    put_prop(e, liste1(decimal(k)), sym::coefficients);
    put_prop(e, k == 0 ? nullptr : liste1(liste1(decimal(k))), sym::MultiPolyNormalApprox);
  } else if (o == op::bool_) {
    e->typeValeur = sym::booleen;
    e->valNumReelle = reelSansValeur;
    put_prop(e, expErreur(), sym::coefficients);
    put_prop(e, expErreur(), sym::MultiPolyNormalApprox);
  } else if (o == op::TexteAlg) {
    e->typeValeur = sym::textuel;
  } else if (o == op::var) {
    std::string nom = texteAtome(e->arguments);
    char c = nom.empty() ? ' ' : nom[0];
    if (c == '?' || nom == "\xA3") {
      e->typeValeur = type::erreur;
      e->statut = sym::inacheve;
    } else if (c >= 'a' && c <= 'z') {
      e->typeValeur = sym::reel;
    } else {
      e->typeValeur = type::erreur;
      e->statut = sym::hors_domaine;
      e->expErrEnSoi = sym::hors_domaine;
    }
    e->variable = e;
    e->variables = liste1(e);
    put_prop(e, liste2(decimal(0.0L), decimal(1.0L)), sym::coefficients);
    put_prop(e, liste1(liste2(decimal(1.0L), liste2(e->arguments, entier(1)))), sym::MultiPolyNormalApprox);
  } else if (o == op::OpErr) {
    e->typeValeur = type::erreur;
    e->statut = sym::erreur;
    e->expErrEnSoi = sym::erreur;
  } else {
    // a named constant: typed by its kind's result type
    Alo* t = type::quelconque;
    for (Alo* l = descripteurDe(o).typeResultat; estListe(l); l = reste(l))
      if (tete(l) != sym::idem) t = SupDansHierarchie(t, tete(l));
    e->typeValeur = t;
  }
  calculerExpoMinMax(e);
}

// The type expected of argument i: the last element of `type_argument`
// applies to all further arguments.
Alo* typeAttendu(Alo* types, int i) {
  Alo* t = nullptr;
  for (int k = 0; estListe(types); types = reste(types), ++k) {
    t = tete(types);
    if (k == i) break;
  }
  return t;
}

bool debordeExposants(ExpNonEnt* e) {
  return e->expoMax - e->expoMin > 9 || e->expoMin < -9 || e->expoMax > 9;
}

void exposantsDEntier(ExpNonEnt* e, int32_t v) {
  Alo* n = entier(v < 0 ? -v : v);
  e->expoMin = n->ExpoMin();
  e->expoMax = n->ExpoMax();
}

// What the kernel must be able to work out about a well-formed node for it
// to stay in its domain: a numeric node its normal fraction, a Boolean node
// its formal degree and, in at most one variable, a degree below 5. The
// results are cached on the node, so the work is done once and reuses the
// arguments' own results.
bool dansLeDomaine(ExpNonEnt* e) {
  Alo* t = e->typeValeur;
  if (t != type::quelconque && EstSousType(t, type::numerique)) return FractionNormaleApprox(e) != expErreur();
  if (t != type::booleen) return true;
  Alo* degres = DegreFormelFrac(e);
  if (degres == expErreur()) return false;
  // several variables: a linear system whose canonical form is computable
  if (e->variable == type::multiVar) return EstSystemeLineaire(e) && FormeCanoSystEqLineaire(e) != expErreur();
  // one variable or none: a degree below 5 and a solution set
  if (valeurEntiere(tete(degres)) >= 5) return false;
  return SolutionUIntervalle(e) != expErreur();
}

} // namespace

bool VerifierContrainte(Alo* e, Alo* contrainte) {
  if (contrainte == sym::sans_variable) return e == nullptr || e->Variable() == nullptr;
  if (contrainte != sym::non_nul && contrainte != sym::positif_ou_nul) erreur("contrainte inconnue");
  Alo* p = MultiPolyNormalApprox(e);
  // the zero polynomial is the empty list; "not a polynomial" is not zero
  if (contrainte == sym::non_nul) return p != nullptr;
  // only a polynomial that is one constant tells its sign
  if (!estListe(p) || reste(p) != nullptr) return true;
  Alo* monome = tete(p);
  if (!estListe(monome) || reste(monome) != nullptr) return true;
  return valeurDecimale(tete(monome)) > 0;
}

void analyserNoeud(ExpNonEnt* e) {
  Alo* o = e->operateur;
  if (!estListe(e->arguments) && (NbArgs(e) == 0)) {
    analyserFeuille(e);
    return;
  }
  std::vector<Alo*> args;
  for (Alo* l = e->arguments; estListe(l); l = reste(l)) args.push_back(tete(l));

  // 1. variables
  Alo* variable = nullptr;
  Alo* variables = nullptr;
  for (Alo* a : args) {
    if (a == nullptr || !a->EstExpression()) continue;
    Alo* s = SansCurseur(a);
    Alo* v = s->Variable();
    if (v != nullptr) variable = variable == nullptr || variable == v ? v : type::multiVar;
    variables = unionTriee(variables, s->Variables());
  }
  e->variable = variable;
  e->variables = variables;

  // 2. types of the arguments
  Alo* T = type::quelconque;
  Alo* erreurs = nullptr;
  Alo* indefinis = nullptr;
  Alo* typesArguments = descripteurDe(o).typeArgument;
  for (size_t i = 0; i < args.size(); ++i) {
    Alo* a = args[i];
    if (a == nullptr || !a->EstExpression()) continue;
    Alo* t = a->TypeValeur();
    if (t == type::erreur) {
      T = type::erreur;
      continue;
    }
    Alo* attendu = typeAttendu(typesArguments, static_cast<int>(i));
    if (attendu == nullptr || attendu == type::quelconque || attendu == sym::idem || attendu == sym::max)
      attendu = t;
    if (EstSousType(t, attendu)) {
      if (T != type::erreur) T = SupDansHierarchie(T, t);
    } else {
      T = type::erreur;
      erreurs = ajouterIndice(erreurs, static_cast<int>(i));
    }
  }

  // 3. constraints
  for (Alo* l = descripteurDe(o).contraintes; estListe(l); l = reste(l)) {
    Alo* triple = tete(l);
    int i = valeurEntiere(tete(triple));
    if (i < 0 || static_cast<size_t>(i) >= args.size()) continue;
    Alo* a = args[i];
    if (a == nullptr || !a->EstExpression() || a->TypeValeur() == type::erreur) continue;
    if (VerifierContrainte(a, second(triple))) continue;
    if (troisieme(triple) == champ::bleu)
      erreurs = ajouterIndice(erreurs, i);
    else
      indefinis = ajouterIndice(indefinis, i);
  }
  Alo* propre = erreurs != nullptr ? sym::hors_domaine : indefinis != nullptr ? sym::indefini : sym::BienForme;

  // 4. inherited status
  Alo* herite = sym::BienForme;
  for (Alo* a : args)
    if (a != nullptr && a->EstExpression()) herite = PireStatut(herite, a->Statut());

  // 5. powers of zero
  if (o == op::puissance && propre == sym::BienForme && args.size() == 2 && args[0] != nullptr &&
      args[1] != nullptr && args[0]->EstExpression() && args[1]->EstExpression() &&
      args[0]->ValNumInteger() == 0 && args[1]->ValNumInteger() <= 0) {
    if (args[1]->ValNumInteger() != 0) indefinis = ajouterIndice(indefinis, 0);
    propre = sym::indefini;
  }
  e->listeNumArgErr = erreurs;
  e->listeNumArgIndef = indefinis;

  // 6. integer value
  if (propre == sym::BienForme && variable == nullptr) {
    e->valNumInteger = evaluerEntier(e);
    if (o == op::nat && e->valNumInteger >= entierSansValeur) propre = sym::hors_domaine;
  }

  // 7. decimal exponents and overflow
  if (e->valNumInteger < entierSansValeur && e->valNumInteger > -entierSansValeur)
    exposantsDEntier(e, e->valNumInteger);
  else
    calculerExpoMinMax(e);
  bool debordement = debordeExposants(e);
  if (debordement && herite == sym::BienForme) propre = PireStatut(propre, sym::hors_domaine);

  // 8. status so far
  Alo* S = PireStatut(herite, propre);
  if (debordement) S = PireStatut(S, sym::hors_domaine);
  if (o == op::ouvrante || o == op::fermante) S = PireStatut(S, sym::inacheve);

  // 9. type of the result
  if (aPropriete(o, sym::nonUnique)) {
    e->typeValeur = type::raisonnement;
  } else if (erreurs != nullptr) {
    e->typeValeur = type::erreur;
  } else {
    Alo* t = type::quelconque;
    bool idem = false;
    for (Alo* l = descripteurDe(o).typeResultat; estListe(l); l = reste(l)) {
      if (tete(l) == sym::idem)
        idem = true;
      else
        t = SupDansHierarchie(t, tete(l));
    }
    if (T == type::erreur)
      t = type::erreur;
    else if (idem)
      t = SupDansHierarchie(t, T);
    e->typeValeur = t;
  }

  if (o == op::OpErr) {
    e->typeValeur = type::erreur;
    propre = sym::erreur;
  }

  // 10. decimal numbers must have an exact value
  if (o == op::Dec && herite == sym::BienForme && ValeurDecimale(e, false) == expErreur())
    propre = PireStatut(propre, sym::hors_domaine);

  // 11. computable results
  if (PireStatut(propre, S) == sym::BienForme && !dansLeDomaine(e)) propre = sym::hors_domaine;

  // 12. own fault and status
  if (propre != sym::BienForme) e->expErrEnSoi = propre;
  e->statut = PireStatut(propre, S);
}

int graviteStatut(Alo* s) {
  if (s == sym::BienForme) return 0;
  if (s == sym::debordement) return 1;
  if (s == sym::hors_domaine) return 2;
  if (s == sym::indefini) return 3;
  if (s == sym::inacheve) return 4;
  if (s == sym::erreur) return 5;
  return -1;
}

Alo* PireStatut(Alo* a, Alo* b) {
  int ga = graviteStatut(a);
  if (ga < 0) return b;
  return graviteStatut(b) > ga ? b : a;
}
