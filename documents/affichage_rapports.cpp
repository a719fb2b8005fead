/*
 * Turns reports and previews into plain text and holds two process-wide settings: the display
 * level and the interface in use. A report is first flattened into a single list without nesting,
 * which `TexteMixteEnClair` then renders. The default interface trims that text and sends it to a
 * message box.
 */
#include "affichage_rapports.h"

#include <algorithm>

#include "atomes.h"
#include "dialogues.h"
#include "etape.h"
#include "expression.h"
#include "liste.h"
#include "rapports.h"
#include "symboles_noyau.h"
#include "symboles_predefinis.h"
#include "texte_mixte.h"
#include "textes.h"

namespace {

class RapportsParDialogues : public InterfaceRapports {
public:
  void afficherMixte(Alo* texte, const std::string&) override { messageSeul(TexteRapportEnClair(texte)); }
  void afficherMessage(const std::string& texte) override { messageSeul(texte); }
};

RapportsParDialogues rapportsParDialogues;
int niveauVisualisationCourant = niveauComplet;
// Not owned: an installed interface must stay alive until another replaces it. It starts on the
// default and null is turned into the default, so it can be dereferenced without a test.
InterfaceRapports* interfaceCourante = &rapportsParDialogues;

bool estEtape(Alo* x) { return estNoeud(x) && x->Operateur() == op::etape; }

std::string texteDeTexteAlg(Alo* x) {
  if (!estNoeud(x) || x->Operateur() != op::TexteAlg || !estChaine(x->Arguments())) return {};
  return texteAtome(x->Arguments());
}

// Cuts the string at its carriage returns. "a\r\nb" gives "a", `VLT_CR`, "b": the line feed falls
// at the start of the second piece and is dropped there. An empty piece adds nothing but its break
// is still added, so blank lines survive.
void ajouterChaine(TexteEnConstruction& r, const std::string& t) {
  size_t debut = 0;
  for (;;) {
    size_t saut = t.find(sautDeLigne, debut);
    std::string morceau = t.substr(debut, saut == std::string::npos ? std::string::npos : saut - debut);
    std::string sansLf;
    for (char c : morceau)
      if (c != '\n') sansLf += c;
    if (!sansLf.empty()) r.ajouter(chaine(sansLf));
    if (saut == std::string::npos) return;
    r.ajouter(sym::VLT_CR);
    debut = saut + 1;
  }
}

// The elements in order, nested lists flattened, step nodes and strings
// turned into what plain text shows of them.
void aplatirPourTexte(TexteEnConstruction& r, Alo* texte) {
  for (Alo* l = enTexteMixte(texte); estListe(l); l = reste(l)) {
    Alo* x = tete(l);
    if (estListe(x)) {
      aplatirPourTexte(r, x);
    } else if (estEtape(x)) {
      std::string transition = texteDeTexteAlg(Argument(x, 1));
      if (!transition.empty()) ajouterChaine(r, transition);
      r.ajouter(ExpressionDEtape(x));
    } else if (estChaine(x)) {
      ajouterChaine(r, texteAtome(x));
    } else {
      r.ajouter(x);
    }
  }
}

} // namespace

int niveauVisualisation() { return niveauVisualisationCourant; }
// A level out of range is brought to the nearest bound, not refused.
void fixerNiveauVisualisation(int niveau) { niveauVisualisationCourant = std::clamp(niveau, niveauSimple, niveauComplet); }

InterfaceRapports& interfaceRapports() { return *interfaceCourante; }

InterfaceRapports* installerRapports(InterfaceRapports* interface) {
  // Read before the change, so that the caller can pass it back later to restore it.
  InterfaceRapports* avant = interfaceCourante;
  interfaceCourante = interface == nullptr ? &rapportsParDialogues : interface;
  return avant;
}

std::string TexteRapportEnClairEntier(Alo* rapport) {
  TexteEnConstruction plat;
  aplatirPourTexte(plat, rapport);
  return TexteMixteEnClair(plat.texte());
}

std::string TexteRapportEnClair(Alo* rapport) {
  std::string t = TexteRapportEnClairEntier(rapport);
  size_t debut = t.find_first_not_of(sautDeLigne);
  // Empty text, or text made of line breaks only, stops here; past this test `find_last_not_of`
  // has a character to find.
  if (debut == std::string::npos) return {};
  return t.substr(debut, t.find_last_not_of(sautDeLigne) + 1 - debut);
}
