// The arithmetic decomposition offered as a unifier: an integer as n·a²
// with a as large as possible.
#include <cstdint>
#include <cstdlib>

#include "erreurs.h"
#include "expression.h"
#include "formes_nombres.h"
#include "liste.h"
#include "numerique.h"
#include "objet.h"
#include "symbole.h"
#include "unification.h"
#include "valeurs.h"

namespace {

// Divides out the squares of the primes in order while the square of the
// prime does not exceed what is left; no value for n when the table of
// primes runs out first.
Alo* decomposer(int32_t x) {
  if (std::llabs(x) <= 1) return liste2(entier(x), entier(1));
  int64_t reste = std::llabs(x), a = 1;
  for (int i = 1;;) {
    int32_t p = PremierNumero(i);
    if (p >= entierSansValeur) return liste2(entier(entierSansValeur), entier(static_cast<int32_t>(a)));
    int64_t carre = static_cast<int64_t>(p) * p;
    if (carre > reste) break;
    if (reste % carre == 0) {
      reste /= carre;
      a *= p;
    } else {
      ++i;
    }
  }
  int64_t n = x < 0 ? -reste : reste;
  return liste2(entier(static_cast<int32_t>(n)), entier(static_cast<int32_t>(a)));
}

// Binds `element` to `valeur` in front of env when it is a variable; else
// whether it is that value.
bool lierOuComparer(Alo*& env, Alo* element, Alo* valeur) {
  if (estInconnue(element)) {
    env = cons(liste2(element, valeur), env);
    return true;
  }
  return egalSouple(SansEnveloppes(element), valeur);
}

} // namespace

Alo* DecompositionPseudoCarre(Alo* x) {
  x = SansEnveloppes(x);
  if (!EstEntierBasique(x)) erreurAvecValeur("PseudoCarreEntier, n'est pas un entier basique", x);
  Alo* cle = symbole("pseudoCarre");
  Alo* paire = get_prop(x, cle);
  if (paire == nullptr) {
    paire = decomposer(x->ValNumInteger());
    put_prop(x, paire, cle);
  }
  return paire;
}

Alo* PseudoCarreEntier(Alo* appel) {
  Alo* env = tete(appel);
  Alo* paire = DecompositionPseudoCarre(second(appel));
  // n's binding ends up first, as in (?x PseudoCarreEntier ?n ?a)
  if (!lierOuComparer(env, quatrieme(appel), second(paire))) return nullptr;
  if (!lierOuComparer(env, troisieme(appel), tete(paire))) return nullptr;
  return liste1(env);
}

namespace {
const FonctionNommee unificateurs[] = {
    {"PseudoCarreEntier", PseudoCarreEntier},
};
} // namespace

std::span<const FonctionNommee> fonctionsUnification() { return unificateurs; }
