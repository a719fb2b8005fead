// Exact computation of a node of the five operations, with the options of
// the rules and of the virtual keyboard.
#include <vector>

#include "arithmetique_exacte.h"
#include "erreurs.h"
#include "expression.h"
#include "formes_nombres.h"
#include "liste.h"
#include "operateurs.h"
#include "symboles_noyau.h"
#include "symboles_predefinis.h"

namespace {

// The sets of numbers, each holding those before it.
enum Rang { rangNaturel, rangEntier, rangDecimal, rangRationnel };

// A list counts as its widest member, so (naturel decimal) gives rangDecimal. No set at all means
// every number counts.
int rangDe(Alo* ensemble) {
  if (ensemble == nullptr) return rangRationnel;
  if (estListe(ensemble)) {
    int r = -1;
    for (Alo* s : versVecteur(ensemble)) r = std::max(r, rangDe(s));
    return r;
  }
  if (!estSymbole(ensemble)) return -1;
  if (ensemble == type::naturel || ensemble == type::unchiffre) return rangNaturel;
  if (ensemble == type::entier) return rangEntier;
  if (ensemble == type::decimal) return rangDecimal;
  // The rank -1 stands for something that is no set of numbers. dansEnsemble refuses every value
  // for it, so no operation gets a result.
  return EstSousType(type::rationnel, ensemble) ? rangRationnel : -1;
}

bool dansEnsemble(const FractionExacte& v, int rang) {
  switch (rang) {
  case rangNaturel: return v.estEntiere() && v.num >= 0;
  case rangEntier: return v.estEntiere();
  case rangDecimal: return v.estDecimale();
  case rangRationnel: return true;
  default: return false;
  }
}

bool estCinqOperations(Alo* o) {
  return o == op::plus || o == op::multiplier || o == op::moins || o == op::diviser || o == op::puissance;
}

// The options of one call. The methods are const, so the inner operations are computed under the
// same options as the outer one.
struct Arithm5 {
  int rang;
  bool aTraversParentheses;
  Alo* forme;
  bool garderNeutre;
  bool stopSiNonNombre;
  bool recursif;

  FormeBasique formeLue() const {
    return rang >= rangRationnel ? FormeBasique::rationnel
           : rang == rangDecimal ? FormeBasique::decimal
                                 : FormeBasique::entier;
  }

  // An operand may be a negative integer even when the set is naturel, hence the floor at
  // rangEntier; only the result has to be natural. So 5 and -2 may be added to give 3, while 2 and
  // -5 give -3 and the node stays as it is.
  bool nombre(Alo* x, FractionExacte& v) const {
    if (!aTraversParentheses && estEnveloppeTransparente(x)) return false;
    return ValeurExacte(x, formeLue(), v) && dansEnsemble(v, std::max<int>(rang, rangEntier));
  }

  // Computes inside a wrapper and rebuilds it only when its content changed. Giving back the same
  // pointer otherwise matters, because calculer detects a change by comparing pointers.
  Alo* calculerArgument(Alo* a) const {
    if (estEnveloppeTransparente(a)) {
      Alo* interieur = calculerArgument(Argument(a, 0));
      if (interieur == Argument(a, 0)) return a;
      return CreerExpression(a->Operateur(), a->OperInfos(), liste1(interieur), a->Dev());
    }
    return calculer(a);
  }

  // The decimal form is tried first. When it is not asked for, or the value cannot be written that
  // way, the fraction form is used, so expErreur comes back only when that second attempt fails
  // too.
  Alo* ecrire(const FractionExacte& v, Alo* o) const {
    bool enDecimal = rang >= rangDecimal &&
                     (forme == sym::decimal ||
                      (forme == sym::auto_ && (o == op::plus || o == op::moins || o == op::multiplier)));
    Alo* w = enDecimal ? EcrireValeurExacte(v, true) : expErreur();
    return w != expErreur() ? w : EcrireValeurExacte(v, false);
  }

  // A node that is already a basic number, in canonical form (null when e
  // is not one).
  Alo* nombreCanonique(Alo* e) const {
    if (EstEntierBasique(e)) return EntierToCanonique(e);
    if (EstDecimalBasique(e)) return rang >= rangDecimal ? DecimalToCanonique(e) : e;
    FractionExacte v;
    // Giving e back instead of null ends calculer at once, so the fraction is not taken for a
    // division to compute: with the set entier, 3/4 comes back untouched.
    if (EstRationnelBasique(e) && ValeurExacte(e, FormeBasique::rationnel, v))
      return dansEnsemble(v, rang) ? RationnelToCanonique(e) : e;
    return nullptr;
  }

  // Works in stages: canonical form for a basic number, inner operations, reading of the values,
  // exact combination, writing. A failure in the later stages ends in telQuel.
  Alo* calculer(Alo* e) const {
    if (!estNoeud(e) || !estCinqOperations(e->Operateur())) return e;
    if (Alo* n = nombreCanonique(e)) return n;
    Alo* o = e->Operateur();
    std::vector<Alo*> args = versVecteur(e->Arguments());
    bool change = false;
    if (recursif) {
      for (Alo*& a : args) {
        Alo* c = calculerArgument(a);
        change = change || c != a;
        a = c;
      }
    }
    // With no change this must be e itself and not an equal copy, or calculerArgument would report
    // a change to the enclosing node. Otherwise the computed arguments are kept even though this
    // operation fails.
    auto telQuel = [&] { return change ? CreerExpression(o, e->OperInfos(), versListe(args), e->Dev()) : e; };

    std::vector<FractionExacte> valeurs;
    // numerique runs parallel to args, while valeurs holds just the numbers, in their order.
    std::vector<bool> numerique(args.size(), false);
    int premierNombre = -1;
    for (size_t i = 0; i < args.size(); ++i) {
      FractionExacte v;
      if (nombre(args[i], v)) {
        valeurs.push_back(v);
        numerique[i] = true;
        if (premierNombre < 0) premierNombre = static_cast<int>(i);
      } else if (stopSiNonNombre) {
        return telQuel();
      }
    }
    bool nAire = o == op::plus || o == op::multiplier;
    // A sum or a product can combine some of its arguments; the other three operations need a
    // value for each one.
    if (valeurs.empty() || (!nAire && valeurs.size() != args.size())) return telQuel();
    std::optional<FractionExacte> r = CombinerExactement(o, valeurs);
    if (!r || !dansEnsemble(*r, rang)) return telQuel();
    Alo* valeur = ecrire(*r, o);
    if (valeur == expErreur()) return telQuel();
    if (valeurs.size() == args.size()) return valeur;

    // the value takes the place of the first number, the others go
    std::vector<Alo*> restants;
    // In x + 2 + y + 3 the value is 5 and premierNombre is 1, so restants becomes x, the
    // placeholder, y with place 1, and the result is x + 5 + y.
    size_t place = 0;
    for (size_t i = 0; i < args.size(); ++i) {
      if (static_cast<int>(i) == premierNombre) {
        place = restants.size();
        restants.push_back(expLivre());
      } else if (!numerique[i]) {
        restants.push_back(args[i]);
      }
    }
    if (restants[place] != expLivre()) erreur("Arithm5Operations, £ non trouvé");
    // At least one argument is not a number here, so removing the neutral value cannot empty
    // restants: x + 2 + (-2) leaves x, which is then returned without a sum around it.
    bool neutre = r->estEntiere() && r->num == (o == op::plus ? 0 : 1);
    if (neutre && !garderNeutre)
      restants.erase(restants.begin() + static_cast<long>(place));
    else
      restants[place] = valeur;
    if (restants.size() == 1) return restants[0];
    // The old OperInfos are dropped: for a product they hold argument positions, which no longer
    // match once numbers have been merged.
    return CreerExpression(o, nullptr, versListe(restants), e->Dev());
  }
};

} // namespace

Alo* Arithm5Operations(Alo* e, Alo* ensemble, bool aTraversParentheses, Alo* forme, bool garderNeutre,
                       bool stopSiNonNombre, bool recursif) {
  Arithm5 calcul{rangDe(ensemble), aTraversParentheses, forme, garderNeutre, stopSiNonNombre, recursif};
  return calcul.calculer(e);
}
