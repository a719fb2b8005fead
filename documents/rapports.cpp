/*
 * Maps each kind of comment to its level, colour and label, and builds report lists from them.
 * Every added line passes through Rapport, which drops it when the text is not wanted.
 * NombreDeFautes later recognises faults in a finished list by the same colour symbols that
 * commentaire put there.
 */
#include "rapports.h"

#include "atomes.h"
#include "symboles_predefinis.h"
#include "textes.h"

namespace {

struct DescriptionSorte {
  int niveau;
  Alo* couleur;
  const char* cle;
};

DescriptionSorte descriptionDe(SorteCommentaire sorte) {
  switch (sorte) {
  case SorteCommentaire::reponse: return {1, sym::VLT_clBlue, "reponse"};
  case SorteCommentaire::erreur: return {2, sym::VLT_clRed, "erreur"};
  case SorteCommentaire::conseil: return {3, sym::VLT_clPurple, "conseil"};
  case SorteCommentaire::remarque: return {4, sym::VLT_clGreen, "remarque"};
  case SorteCommentaire::aucune: break;
  }
  // Level 0 lets a comment without a kind pass at every display level from 0 up.
  return {0, nullptr, ""};
}

} // namespace

int niveauDe(SorteCommentaire sorte) { return descriptionDe(sorte).niveau; }
Alo* couleurDe(SorteCommentaire sorte) { return descriptionDe(sorte).couleur; }
const char* cleEtiquette(SorteCommentaire sorte) { return descriptionDe(sorte).cle; }

int NombreDeFautes(Alo* rapport) {
  int n = 0;
  // Only the top level is scanned, so a colour symbol inside a nested comment is not counted.
  for (Alo* l = rapport; estListe(l); l = reste(l))
    for (SorteCommentaire sorte : {SorteCommentaire::erreur, SorteCommentaire::conseil, SorteCommentaire::remarque})
      if (tete(l) == couleurDe(sorte)) ++n;
  return n;
}

void TexteEnConstruction::ajouter(Alo* x) { elements_.ajouter(x); }

void TexteEnConstruction::ajouterElements(Alo* elements) { elements_.ajouterTous(elements); }

void Rapport::ajouter(Alo* x) {
  if (voulu_) texte_.ajouter(x);
}

void Rapport::ajouterElements(Alo* elements) {
  if (voulu_) texte_.ajouterElements(elements);
}

void Rapport::commentaire(SorteCommentaire sorte, Alo* element) {
  // At display level 2, for instance, an erreur (2) is kept and a conseil (3) is dropped.
  if (!voulu_ || niveau_ < niveauDe(sorte)) return;
  if (sorte != SorteCommentaire::aucune) {
    texte_.ajouter(couleurDe(sorte));
    texte_.ajouter(chaine(texteDe(cleEtiquette(sorte)) + "> "));
  }
  texte_.ajouter(element);
  texte_.ajouter(sym::VLT_CR);
}

void Rapport::faute(SorteCommentaire sorte, Alo* element) {
  // Set before any filtering, so aUneFaute is right even when the line itself is dropped.
  faute_ = true;
  commentaire(sorte, element);
}

Alo* messageAvec(const std::string& cle, Alo* parametres) { return texteEnListe(cle, parametres); }

Alo* messageSimple(const std::string& cle) { return texteChaine(cle); }
