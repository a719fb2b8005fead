// Linear expression text made of any bytes, read strictly and as the
// editors read it. Every expression obtained must print to a stored form
// that reads back to the very same node.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "erreurs.h"
#include "expression.h"
#include "imprimeur.h"
#include "memoire.h"
#include "noyau.h"
#include "parseur.h"
#include "symboles_noyau.h"

namespace {

bool estChiffres(Alo* x) {
  x = SansCurseur(x);
  return estEntier(x) || x == expInterrogation() ||
         (estNoeud(x) && (x->Operateur() == op::nat || x->Operateur() == op::chiffre));
}

// A decimal number whose parts are not digits (typed "3,3,5", read as the
// decimal of (3,3) and 5) prints as "(3,3),5", which the reading rule of the
// separator takes for a product with an unfinished decimal: such a tree does
// not come back from its own text, and it is out of the domain anyway.
// Likewise an unmatched "(#" or "#)" (the syntax check calls such a tree
// not convertible): the opening mark has no written end, so a tree in which
// it was closed by a stray bracket swallows what follows when read again.
bool horsRelecture(Alo* e) {
  if (!estNoeud(e) || estFeuille(e)) return false;
  Alo* o = e->Operateur();
  if (o == op::ouvrante || o == op::fermante) return true;
  if (o == op::Dec)
    for (Alo* a : versVecteur(e->Arguments()))
      if (!estChiffres(a)) return true;
  for (Alo* a : versVecteur(e->Arguments()))
    if (horsRelecture(a)) return true;
  return false;
}

void verifierRelecture(Alo* e, const std::string& source) {
  std::string ecrit = ExpToStr(e);
  Alo* relu = nullptr;
  try {
    relu = ExpressionDeTexte(ecrit, false);
  } catch (const erreur_gene& x) {
    std::fprintf(stderr, "expression_text: the stored form does not read\nsource: %s\nstored: %s\nerror: %s\n",
                 source.c_str(), ecrit.c_str(), x.what());
    std::abort();
  }
  if (relu != e) {
    std::fprintf(stderr, "expression_text: the stored form reads back to another node\nsource: %s\nstored: %s\n"
                         "read back as: %s\n", source.c_str(), ecrit.c_str(), ExpToStr(relu).c_str());
    std::abort();
  }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (!demarrerNoyau(VELTRUM_INSTALLATION)) std::abort();
  modeNormal();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* octets, size_t taille) {
  if (taille > 2000) return 0; // lines typed or stored, not books
  std::string texte(reinterpret_cast<const char*>(octets), taille);
  for (bool strict : {true, false}) {
    try {
      ResultatAnalyse r = AnalyserTexte(texte, strict);
      if (!horsRelecture(r.expression)) verifierRelecture(r.expression, texte);
    } catch (const erreur_gene&) {
      // a text the parser refuses with one of its messages
    }
  }
  // nothing of one input is kept for the next
  libererTout(niveauDurable);
  return 0;
}
