/*
 * Looks for a one-to-one renaming by trying the permutations of the target variables until `test`
 * succeeds. AuRenommagePres collects the variables of both sides, chooses the target names, then
 * instantiates `a` with a binding list for each order. When the sides share a variable, a second
 * instantiation carries the fresh letters on to the variables of `b`.
 */
#include "renommage.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "atomes.h"
#include "expression.h"
#include "liste.h"

namespace {

// Bounds the search: 4 variables give at most 4! = 24 renamings to build and test.
constexpr size_t maxVariables = 4;

std::string nomDe(Alo* variable) { return texteAtome(variable->Arguments()); }

// The binding list ((name value) ...) of `Instancier`: each variable of
// `de`, named by its symbol, becomes the value of the same rank in `vers`.
Alo* liaisons(const std::vector<Alo*>& de, const std::vector<Alo*>& vers) {
  std::vector<Alo*> l;
  for (size_t i = 0; i < de.size(); ++i) l.push_back(liste2(de[i]->Arguments(), vers[i]));
  return versListe(l);
}

// Two lists of at most 4 variables exclude at most 8 names, so at least 18 letters remain to
// choose from.
std::vector<Alo*> lettresLibres(size_t n, const std::vector<Alo*>& va, const std::vector<Alo*>& vb) {
  std::vector<Alo*> libres;
  for (char c = 'a'; c <= 'z' && libres.size() < n; ++c) {
    std::string nom(1, c);
    auto porte = [&](Alo* v) { return nomDe(v) == nom; };
    if (std::none_of(va.begin(), va.end(), porte) && std::none_of(vb.begin(), vb.end(), porte))
      libres.push_back(CreerVariable(nom));
  }
  return libres;
}

} // namespace

bool AuRenommagePres(Alo* a, Alo* b, TestExpressions test) {
  if (a == nullptr || b == nullptr || !a->EstExpression() || !b->EstExpression()) return test(a, b);
  std::vector<Alo*> va = versVecteur(a->Variables());
  std::vector<Alo*> vb = versVecteur(b->Variables());
  if (va.size() != vb.size() || va.size() > maxVariables) return false;
  bool commune =
      std::any_of(va.begin(), va.end(), [&](Alo* v) { return membre(v, b->Variables()) != nullptr; });
  // With `a` over (x, y) and `b` over (y, z), the letters are a and b: the first order binds x to
  // a and y to b, then `versB` takes a to y and b to z.
  std::vector<Alo*> libres = commune ? lettresLibres(va.size(), va, vb) : vb;
  if (libres.size() != va.size()) return false;
  Alo* versB = commune ? liaisons(libres, vb) : nullptr;
  std::vector<size_t> rang(va.size());
  // next_permutation reaches all the orders only when it starts from the ascending one.
  std::iota(rang.begin(), rang.end(), 0);
  // Without variables the body still runs once, so two constant expressions are tested too.
  do {
    std::vector<Alo*> image;
    for (size_t i : rang) image.push_back(libres[i]);
    Alo* renomme = a->Instancier(liaisons(va, image));
    if (commune) renomme = renomme->Instancier(versB);
    if (test(renomme, b)) return true;
  } while (std::next_permutation(rang.begin(), rang.end()));
  return false;
}
