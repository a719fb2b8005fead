// Linear expression text made of any bytes, read strictly and as the
// editors read it. Every expression obtained must print to a stored form,
// and to a text with its cursor, that read back to the very same node.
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
#include "symboles_predefinis.h"
#include "valeurs.h"

namespace {

// Nodes of a `nonUnique` operator (steps, document nodes) are new objects
// each time they are read, and so are the nodes above them: trees are
// compared node by node, shared subtrees by identity.
bool memeArbre(Alo* a, Alo* b) {
  if (a == b) return true;
  if (!estNoeud(a) || !estNoeud(b) || estFeuille(a) || estFeuille(b)) return false;
  if (a->Operateur() != b->Operateur() || a->Dev() != b->Dev() || !egal(a->OperInfos(), b->OperInfos()))
    return false;
  Alo *la = a->Arguments(), *lb = b->Arguments();
  for (; estListe(la) && estListe(lb); la = reste(la), lb = reste(lb))
    if (!memeArbre(tete(la), tete(lb))) return false;
  return la == nullptr && lb == nullptr;
}

void echec(const char* quoi, const std::string& source, const std::string& ecrit, const std::string& suite) {
  std::fprintf(stderr, "expression_text: %s\nsource: %s\nwritten: %s\n%s\n", quoi, source.c_str(),
               ecrit.c_str(), suite.c_str());
  std::abort();
}

// The node the cursor designates: the path of argument indices followed.
Alo* noeudAuCurseur(Alo* e, Alo* position) {
  for (Alo* l = position; estListe(l) && estEntier(tete(l)); l = reste(l))
    e = Argument(e, valeurEntiere(tete(l)));
  return e;
}

// The stored form and the text with the cursor read back to the very same
// node. (The cursor may come back as an equal position: after one factor or
// before the next.)
void verifierRelecture(const ResultatAnalyse& r, const std::string& source) {
  std::string ecrit = ExpToStr(r.expression);
  std::string marque = "|";
  std::string avecCurseur = ExpToStrAvecCurseur(r.expression, r.position, &marque, true);
  // a placeholder "?" at the cursor gives way to it, so that what is typed
  // there replaces the hole: that text is not meant to read back the same
  bool trouAuCurseur =
      r.position != sym::rien && noeudAuCurseur(r.expression, r.position) == expInterrogation();
  for (const std::string* texte : {&ecrit, &avecCurseur}) {
    if (texte == &avecCurseur && trouAuCurseur) continue;
    ResultatAnalyse relu;
    try {
      relu = AnalyserTexte(*texte, true);
    } catch (const erreur_gene& x) {
      echec("the written form does not read", source, *texte, std::string("error: ") + x.what());
    }
    if (!memeArbre(relu.expression, r.expression))
      echec("the written form reads back to another node", source, *texte,
            "read back as: " + ExpToStr(relu.expression));
  }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (!demarrerNoyau(VELTRUM_INSTALLATION)) std::abort();
  modeNormal();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* octets, size_t taille) {
  if (taille > 65536) return 0; // an expression of a large sheet, not a book
  std::string texte(reinterpret_cast<const char*>(octets), taille);
  for (bool strict : {true, false}) {
    try {
      ResultatAnalyse r = AnalyserTexte(texte, strict);
      verifierRelecture(r, texte);
    } catch (const erreur_gene&) {
      // a text the parser refuses with one of its messages
    }
  }
  // nothing of one input is kept for the next
  libererTout(niveauDurable);
  return 0;
}
