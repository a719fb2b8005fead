/*
 * Translates a key name into a description of an editing command, without carrying it out. The
 * name is split into modifiers and a base key, then tested by a chain of conditions whose order
 * matters: Ctrl shortcuts come first, then erasing and movement, then Alt combinations and plain
 * characters. A key that matches nothing yields the default action.
 */
#include "touches.h"

#include <cctype>

#include "objet.h"
#include "symboles_noyau.h"
#include "symboles_predefinis.h"
#include "valeurs.h"

namespace {

struct Touche {
  bool ctrl = false, alt = false, shift = false;
  std::string nom;
};

// A "+" that is first or last ends the splitting, so "Ctrl++" reads as Ctrl with the key "+". An
// unknown prefix stays in the name.
Touche lire(const std::string& texte) {
  Touche t;
  std::string reste = texte;
  for (;;) {
    size_t plus = reste.find('+');
    if (plus == std::string::npos || plus == 0 || plus + 1 >= reste.size()) break;
    std::string mod = reste.substr(0, plus);
    if (mod == "Ctrl")
      t.ctrl = true;
    else if (mod == "Alt")
      t.alt = true;
    else if (mod == "Shift")
      t.shift = true;
    else
      break;
    reste = reste.substr(plus + 1);
  }
  t.nom = reste;
  return t;
}

// The decimal separator as the operator table writes it.
std::string separateurDecimal() {
  Alo* lu = get_prop(op::Dec, sym::lu);
  return lu != nullptr ? versTexteSansDelimiteurs(lu) : ",";
}

ActionTouche action(ActionTouche::Sorte s) {
  ActionTouche a;
  a.sorte = s;
  return a;
}
ActionTouche insertion(const std::string& modele, ModeEdition mode = ModeEdition::texte) {
  ActionTouche a = action(ActionTouche::Sorte::inserer);
  a.modele = modele;
  a.mode = mode;
  a.saisie = true;
  return a;
}
ActionTouche mouvement(Deplacement d) {
  ActionTouche a = action(ActionTouche::Sorte::deplacer);
  a.deplacement = d;
  a.saisie = true;
  return a;
}

} // namespace

ActionTouche actionDeTouche(const std::string& texte) {
  using S = ActionTouche::Sorte;
  // Tested before splitting, which would read it as Ctrl with a key named "Alt".
  if (texte == "Ctrl+Alt") return action(S::changerCollage);
  Touche t = lire(texte);
  const std::string& n = t.nom;
  if (t.ctrl && !t.alt) {
    if (n == "z" || n == "Z") return action(S::annuler);
    if (n == "y" || n == "Y") return action(S::refaire);
    if (n == "x" || n == "X") return action(S::couper);
    if (n == "c" || n == "C") return action(S::copier);
    if (n == "v" || n == "V") return action(S::coller);
    if (n == "Delete") return action(S::effacerEtape);
  }
  if (n == "Backspace" || n == "Delete") {
    ActionTouche a = action(S::effacer);
    a.suppr = n == "Delete";
    // Alt wins over Ctrl. Ctrl+Delete has already returned above, so the strong mode comes from
    // Ctrl+Backspace.
    a.mode = t.alt ? ModeEdition::texte : t.ctrl ? ModeEdition::fort : ModeEdition::structure;
    return a;
  }
  if (n == "Escape" || n == "F5") return action(S::actualiser);
  if (n == "Home") return mouvement(Deplacement::debut);
  if (n == "End") return mouvement(Deplacement::fin);
  if (n == "Left") return mouvement(Deplacement::gauche);
  if (n == "Right") return mouvement(Deplacement::droite);
  if (n == "Tab") {
    ActionTouche a = mouvement(t.shift ? Deplacement::champPrecedent : Deplacement::champSuivant);
    // Unlike the other moves, Tab does not depend on typing being allowed.
    a.saisie = false;
    return a;
  }
  if (n == "Up" || n == "Down") {
    ActionTouche a = action(S::hautBas);
    a.haut = n == "Up";
    a.saisie = true;
    return a;
  }
  // Drops the remaining Ctrl keys, even with Alt, so the tests below see Alt alone.
  if (t.ctrl) return {};
  // keys with Alt give the reverse of their character
  if (t.alt) {
    if (n == "5" || n == "(") return insertion("(?)");
    if (n == "/") return insertion("{?/?}");
    if (n == ")") return insertion(")");
    if (n == "^") return insertion("^");
    return {};
  }
  if (n == "^") return insertion("{@^[?]}");
  if (n == "\xB2") return insertion("{@^[2]};{\xA3^[2]}"); // "²": the square
  if (n == "," || n == ".") return insertion(separateurDecimal());
  if (n.size() == 1) {
    // isalnum is undefined for negative values, which a plain char can hold for Windows-1252 bytes
    // from 0x80 up.
    unsigned char c = static_cast<unsigned char>(n[0]);
    if (std::isalnum(c) || std::string("()*+-<=>/").find(n[0]) != std::string::npos) return insertion(n);
  }
  return {};
}
