/*
 * Holds a fixed table of comparison modes and finds a row in it by comparing symbol pointers.
 */
#include "modes_comparaison.h"

#include "symboles_predefinis.h"

const std::vector<ModeComparaison>& modesComparaison() {
  // Filled at the first call from the symbol pointers of that moment and never rebuilt.
  static const std::vector<ModeComparaison> modes = {
      {sym::idem, "K_Expr_Identiques", false},
      {sym::egal_AC01, "K_Expr_syntaxiquement_proches", false},
      {sym::Equiv, "K_Expr_Equivalentes", false},
      {sym::idem_subst, "K_Expr_Identiques", true},
      {sym::egal_AC01_subst, "K_Expr_syntaxiquement_proches", true},
      {sym::Equiv_subst, "K_Expr_Equivalentes", true},
  };
  return modes;
}

const ModeComparaison* modeComparaison(Alo* valeur) {
  for (const ModeComparaison& m : modesComparaison())
    if (m.symbole == valeur) return &m;
  return nullptr;
}
