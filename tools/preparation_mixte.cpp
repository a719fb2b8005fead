/*
 * Flattens a nested text value into one sequence of words, markup symbols and other values. A
 * recursive walk takes list items in order and appends to a single output vector, with strings and
 * the texts of ordinary symbols sharing one word splitter. Right-to-left reversal comes last, on
 * the finished sequence.
 */
#include "preparation_mixte.h"

#include <algorithm>

#include "atomes.h"
#include "installation.h"
#include "liste.h"
#include "symbole.h"
#include "symboles_predefinis.h"
#include "textes.h"
#include "valeurs.h"

namespace {

ElementMixte balise(Alo* symbole) { return {ElementMixte::Sorte::balise, {}, symbole}; }

void ajouterMots(const std::string& texte, std::vector<ElementMixte>& sortie) {
  std::string mot;
  auto finirMot = [&]() {
    if (mot.empty()) return;
    // The whole word must match; other markup names inside a string stay plain words.
    if (minuscules(mot) == "vlt:img")
      sortie.push_back(balise(sym::VLT_IMG));
    else
      sortie.push_back({ElementMixte::Sorte::mot, mot, nullptr});
    mot.clear();
  };
  for (char c : texte) {
    if (c == ' ') {
      finirMot();
    } else if (c == '\r') {
      // Flushing first keeps the order: "a\r\nb" gives a, VLT_CR, b.
      finirMot();
      sortie.push_back(balise(sym::VLT_CR));
    } else if (c != '\n') { // the LF of a CR LF pair
      mot += c;
    }
  }
  // The last word may have no separator after it.
  finirMot();
}

void ajouter(Alo* x, std::vector<ElementMixte>& sortie) {
  if (x == nullptr) return;
  if (estListe(x)) {
    for (Alo* l = x; estListe(l); l = reste(l)) ajouter(tete(l), sortie);
  } else if (estSymbole(x)) {
    // Tested before the text lookup, so markup stays a symbol instead of becoming words.
    if (estBaliseMixte(x))
      sortie.push_back(balise(x));
    else
      ajouterMots(texteDe(x), sortie);
  } else if (estChaine(x)) {
    ajouterMots(versTexteSansDelimiteurs(x), sortie);
  } else {
    sortie.push_back({ElementMixte::Sorte::valeur, {}, x});
  }
}

// Reversed for right-to-left texts; a picture marker keeps its path after it.
void renverser(std::vector<ElementMixte>& elements) {
  std::reverse(elements.begin(), elements.end());
  // [IMG, path, a] reverses to [a, path, IMG], and the swap gives [a, IMG, path]. A marker at
  // index 0 has nothing before it to swap.
  for (size_t i = 1; i < elements.size(); ++i)
    if (elements[i].sorte == ElementMixte::Sorte::balise && elements[i].valeur == sym::VLT_IMG)
      std::swap(elements[i - 1], elements[i]);
}

} // namespace

bool estBaliseMixte(Alo* s) {
  // Compares symbol pointers, not names.
  for (Alo* b : {sym::VLT_CR, sym::VLT_SP, sym::VLT_Head, sym::VLT_clRed, sym::VLT_clPurple, sym::VLT_clBlue,
                 sym::VLT_clGreen, sym::VLT_clBlack, sym::VLT_fsNormal, sym::VLT_fsItalic, sym::VLT_fsBold,
                 sym::VLT_fsUnderline, sym::NouvelleSection, sym::FinProbleme, sym::VLT_IMG})
    if (s == b) return true;
  return false;
}

std::vector<ElementMixte> PreparerTexteMixte(Alo* texte) {
  std::vector<ElementMixte> elements;
  ajouter(texte, elements);
  if (reglagesLangue.ecritureDroiteAGauche) renverser(elements);
  return elements;
}
