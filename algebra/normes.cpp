#include "normes.h"

#include <string>
#include <vector>

#include "atomes.h"
#include "expression.h"
#include "liste.h"
#include "numerique.h"
#include "objet.h"
#include "operateurs.h"
#include "renommage.h"
#include "symboles_noyau.h"
#include "symboles_predefinis.h"
#include "valeurs.h"

namespace {

enum class Norme { usuel, asso, ac, ac01 };

Alo* proprieteDe(Norme n) {
  switch (n) {
  case Norme::usuel: return sym::NormeUsuel;
  case Norme::asso: return sym::NormeAsso;
  case Norme::ac: return sym::NormeAc;
  case Norme::ac01: return sym::NormeAC01;
  }
  return nullptr;
}

bool estSaPropreNorme(Alo* e) {
  return !estNoeud(e) || estFeuille(e) || aPropriete(e->Operateur(), sym::nonUnique);
}

// An n-ary node whose nested nodes of the same operator are spliced in and
// whose arguments are sorted (the digits of a number and the parts of an
// unknown operator keep their order).
bool estAplatissable(Alo* o) { return AriteDe(o) == 99 && o != op::nat && o != op::OpErr; }

Alo* norme(Alo* e, Norme n);

// Removes the neutral elements of a sum or a product; a product with a
// factor 0 is 0. Gives the arguments left.
void sansNeutres(Alo* o, std::vector<Alo*>& args) {
  Alo* zero = entier(0);
  if (o == op::multiplier) {
    for (Alo* a : args)
      if (a == zero) {
        args = {zero};
        return;
      }
    std::erase(args, entier(1));
  } else if (o == op::plus) {
    std::erase(args, zero);
  }
}

void trierArguments(std::vector<Alo*>& args) {
  liste* l = trier([](void*, Alo* a, Alo* b) { return avantDansTri(a, b); }, nullptr, versListe(args));
  args = versVecteur(l);
}

Alo* oppose(Alo* x) { return CreerExpression(op::moins, nullptr, liste1(x), false); }

// The terms of an argument of an n-ary node of operator `o`, looking
// through wrappers: a node of the same operator gives its own terms (a
// difference counts as a sum), any other argument itself without wrappers.
// The nested nodes are walked, not normalised, so a chain of sums is
// flattened in one walk.
void deplier(Alo* x, Alo* o, std::vector<Alo*>& termes) {
  while (estEnveloppeTransparente(x)) x = Argument(x, 0);
  if (o == op::plus && estNoeud(x) && x->Operateur() == op::Dif && NbArgs(x) == 2) {
    deplier(Argument(x, 0), o, termes);
    deplier(oppose(Argument(x, 1)), o, termes);
  } else if (estNoeud(x) && x->Operateur() == o) {
    for (Alo* a : versVecteur(x->Arguments())) deplier(a, o, termes);
  } else {
    termes.push_back(x);
  }
}

Alo* calculerNorme(Alo* e, Norme n) {
  Alo* o = e->Operateur();
  std::vector<Alo*> args = versVecteur(e->Arguments());
  if (estMarqueCurseur(e) && args.size() == 1) return norme(args[0], n);
  if (n != Norme::usuel && o == op::parenthese && args.size() == 1) return norme(args[0], n);
  if (o == op::Dif && args.size() == 2) {
    o = op::plus;
    args[1] = oppose(args[1]);
  }
  bool aplatir = n != Norme::usuel && estAplatissable(o);
  if (aplatir) {
    std::vector<Alo*> termes;
    for (Alo* a : args) deplier(a, o, termes);
    args = termes;
  }
  std::vector<Alo*> normes;
  for (Alo* a : args) {
    Alo* na = norme(a, n);
    // an argument whose normal form has the node's operator (0 + y*z in a
    // product) brings its terms, already normal
    if (aplatir && estNoeud(na) && na->Operateur() == o) {
      for (Alo* x : versVecteur(na->Arguments())) normes.push_back(x);
    } else {
      normes.push_back(na);
    }
  }
  if (n == Norme::ac01 && aplatir) {
    sansNeutres(o, normes);
    if (normes.empty()) return entier(o == op::multiplier ? 1 : 0);
    if (normes.size() == 1) return normes[0];
  }
  if ((n == Norme::ac || n == Norme::ac01) && (aplatir || aPropriete(o, sym::commutatif)))
    trierArguments(normes);
  Alo* infos = o == op::OpErr ? e->OperInfos() : nullptr;
  return CreerExpression(o, infos, versListe(normes), false);
}

Alo* norme(Alo* e, Norme n) {
  if (estSaPropreNorme(e)) return e;
  Alo* propriete = proprieteDe(n);
  if (Alo* connue = get_prop(e, propriete)) return connue;
  Alo* r = calculerNorme(e, n);
  put_prop(e, r, propriete);
  return r;
}

bool estNombreOuFeuille(Alo* x) {
  return estEntier(x) || estFeuille(x) || x->Operateur() == op::nat || x->Operateur() == op::Dec;
}

// A total order on the structure of two trees: operator, then leaf value,
// then arguments, then the marks.
int comparerStructure(Alo* a, Alo* b) {
  if (a == b) return 0;
  int rangA = a == nullptr ? 0 : estEntier(a) ? 1 : estNoeud(a) ? 2 : 3;
  int rangB = b == nullptr ? 0 : estEntier(b) ? 1 : estNoeud(b) ? 2 : 3;
  if (rangA != rangB) return rangA < rangB ? -1 : 1;
  if (rangA == 1) return valeurEntiere(a) < valeurEntiere(b) ? -1 : 1;
  if (rangA == 3) {
    std::string ta = versTexte(a), tb = versTexte(b);
    return ta == tb ? 0 : ta < tb ? -1 : 1;
  }
  if (rangA == 0) return 0;
  std::string oa = texteAtome(a->Operateur()), ob = texteAtome(b->Operateur());
  if (oa != ob) return oa < ob ? -1 : 1;
  if (estFeuille(a) || estFeuille(b)) {
    if (estFeuille(a) != estFeuille(b)) return estFeuille(a) ? -1 : 1;
    return comparerStructure(a->Arguments(), b->Arguments());
  }
  std::vector<Alo*> xa = versVecteur(a->Arguments()), xb = versVecteur(b->Arguments());
  if (xa.size() != xb.size()) return xa.size() < xb.size() ? -1 : 1;
  for (size_t i = 0; i < xa.size(); ++i)
    if (int c = comparerStructure(xa[i], xb[i])) return c;
  if (a->Dev() != b->Dev()) return a->Dev() ? 1 : -1;
  return comparerStructure(a->OperInfos(), b->OperInfos());
}

Alo* deLaListe(Alo* x) { return premierSiListe(x); }

} // namespace

Alo* NormeUsuel(Alo* e) { return norme(e, Norme::usuel); }
Alo* NormeAsso(Alo* e) { return norme(e, Norme::asso); }
Alo* NormeAC(Alo* e) { return norme(e, Norme::ac); }
Alo* NormeAC01(Alo* e) { return norme(e, Norme::ac01); }

bool Identique(Alo* a, Alo* b) {
  if (a == b) return true;
  if (a == nullptr || b == nullptr) return false;
  if (!a->EstExpression() || !b->EstExpression()) return egalSouple(a, b);
  if (estNombreOuFeuille(a) || estNombreOuFeuille(b)) return false;
  if (a->Operateur() != b->Operateur()) return false;
  if (a->Operateur() == op::OpErr && !egal(a->OperInfos(), b->OperInfos())) return false;
  Alo* la = a->Arguments();
  Alo* lb = b->Arguments();
  for (; estListe(la) && estListe(lb); la = reste(la), lb = reste(lb))
    if (!Identique(tete(la), tete(lb))) return false;
  return la == nullptr && lb == nullptr;
}

bool EgalExp(Alo* a, Alo* b) { return NormeUsuel(deLaListe(a)) == NormeUsuel(deLaListe(b)); }
bool EgalAsso(Alo* a, Alo* b) { return NormeAsso(deLaListe(a)) == NormeAsso(deLaListe(b)); }
bool EgalAC(Alo* a, Alo* b) { return NormeAC(deLaListe(a)) == NormeAC(deLaListe(b)); }
bool EgalAC01(Alo* a, Alo* b) { return NormeAC01(deLaListe(a)) == NormeAC01(deLaListe(b)); }

bool IdemSubst(Alo* a, Alo* b) { return AuRenommagePres(deLaListe(a), deLaListe(b), Identique); }
bool EgalACSubst(Alo* a, Alo* b) { return AuRenommagePres(deLaListe(a), deLaListe(b), EgalAC); }
bool EgalAC01Subst(Alo* a, Alo* b) { return AuRenommagePres(deLaListe(a), deLaListe(b), EgalAC01); }

bool avantDansTri(Alo* a, Alo* b) {
  if (a == b) return false;
  if (inf(a, b)) return true;
  if (inf(b, a)) return false;
  return comparerStructure(a, b) < 0;
}

namespace {

template <bool (*test)(Alo*, Alo*)> Alo* comparaison(Alo* arguments) {
  return test(tete(arguments), second(arguments)) ? sym::vrai : nullptr;
}

bool egauxSouplement(Alo* a, Alo* b) { return egalSouple(a, b); }
bool differents(Alo* a, Alo* b) { return !egalSouple(a, b); }

Alo* normeAC(Alo* arguments) { return NormeAC(premierSiListe(arguments)); }

const FonctionNommee fonctions[] = {
    {"=", comparaison<egauxSouplement>},
    {"<>", comparaison<differents>},
    {"idem", comparaison<egauxSouplement>},
    {"=Exp", comparaison<EgalExp>},
    {"=Asso", comparaison<EgalAsso>},
    {"=AC", comparaison<EgalAC>},
    {"=AC01", comparaison<EgalAC01>},
    {"idem-subst", comparaison<IdemSubst>},
    {"=AC-subst", comparaison<EgalACSubst>},
    {"=AC01-subst", comparaison<EgalAC01Subst>},
    {"NormeAC", normeAC},
};

} // namespace

std::span<const FonctionNommee> fonctionsNormes() { return fonctions; }
