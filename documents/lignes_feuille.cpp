/*
 * Turns a sheet into the flat rows of the problem list and into CSV text. `LignesDeFeuille` walks
 * the items, places each problem's sections just after it, fills the texts of each row and numbers
 * them all at the end. Filling depends on the row's kind and numbering on the row order, so each
 * can be run again alone after a change.
 */
#include "lignes_feuille.h"

#include "atomes.h"
#include "ecrivain.h"
#include "erreurs.h"
#include "feuille.h"
#include "objet.h"
#include "symboles_predefinis.h"
#include "texte_mixte.h"
#include "textes.h"

namespace {

std::string texteAffichePropriete(Alo* element, Alo* nom) { return texteAffiche(proprieteDe(element, nom)); }

std::string sansControles(std::string t) {
  // The cast matters where `char` is signed: the bytes of an accented UTF-8 letter would be
  // negative there and would be blanked as controls.
  for (char& c : t)
    if (static_cast<unsigned char>(c) < ' ') c = ' ';
  return t;
}

std::string texteDeSection(Alo* section) {
  Alo* texte = proprieteDe(section, sym::texte);
  try {
    return sansControles(TexteMixteVersEdition(texte));
  } catch (const erreur_gene&) {
    // The edit form raises for a text it cannot express; the plain form then keeps the row
    // displayable.
    return sansControles(TexteMixteEnClair(texte));
  }
}

std::string titreExercice(Alo* exercice) {
  std::string consigne = texteDePropriete(exercice, sym::consigne);
  if (!consigne.empty()) return consigne;
  std::string nom = texteAtome(proprieteDe(exercice, sym::TypeProbleme));
  return nom.empty() ? " " : texteDe(nom);
}

std::string titreSection(Alo* section) {
  std::string titre = texteDePropriete(section, sym::TitreSection);
  std::string texte = texteDeSection(section);
  if (!titre.empty() && !texte.empty()) return titre + " : " + texte;
  return titre.empty() ? texte : titre;
}

std::string expressionSection(Alo* section) {
  std::string t = texteAffichePropriete(section, sym::ExprEleve);
  // The pupil's expression wins over the teacher's one; the two leading blanks are there even when
  // both are empty.
  return "  " + (t.empty() ? texteAffichePropriete(section, sym::ExprProf) : t);
}

} // namespace

SorteLigne sorteDeLigne(Alo* element) {
  if (estExercice(element)) return SorteLigne::exercice;
  if (estProbleme(element)) return SorteLigne::probleme;
  if (estSection(element)) return SorteLigne::section;
  return typeDe(element) == nullptr ? SorteLigne::vide : SorteLigne::inconnu;
}

// The kind must be set before the call, since it is read from the row and not worked out from the
// element. The number is left as it is.
void RemplirLigne(LigneGrille& ligne) {
  Alo* e = ligne.element;
  switch (ligne.sorte) {
  case SorteLigne::exercice:
    ligne.titre = titreExercice(e);
    ligne.expression = texteAffichePropriete(e, sym::expression);
    break;
  case SorteLigne::probleme:
    ligne.titre = texteDePropriete(e, sym::titre);
    ligne.expression = " ";
    break;
  case SorteLigne::section:
    ligne.titre = titreSection(e);
    ligne.expression = expressionSection(e);
    break;
  case SorteLigne::inconnu:
    ligne.titre = texteAvecLignes("K_ElementInconnu", texteAtome(typeDe(e)));
    ligne.expression.clear();
    break;
  case SorteLigne::vide:
    ligne.titre.clear();
    ligne.expression.clear();
    break;
  }
}

void RenumeroterLignes(std::vector<LigneGrille>& lignes) {
  int numero = 0;
  int probleme = 0; // the number of the problem the following sections belong to, 0 for none
  int section = 0;
  for (LigneGrille& l : lignes) {
    if (l.sorte == SorteLigne::section) {
      l.numero = probleme == 0 ? std::string() : std::to_string(probleme) + "." + std::to_string(++section);
      continue;
    }
    l.numero = std::to_string(++numero);
    // Any row other than a section closes the problem above it. Exercise, problem, section,
    // section, exercise thus gives 1, 2, 2.1, 2.2, 3, and a section placed right after an exercise
    // gets no number.
    probleme = l.sorte == SorteLigne::probleme ? numero : 0;
    section = 0;
  }
}

std::vector<LigneGrille> LignesDeFeuille(Alo* feuille) {
  std::vector<LigneGrille> lignes;
  auto ajouter = [&](Alo* element, SorteLigne sorte) {
    LigneGrille l;
    l.element = element;
    l.sorte = sorte;
    RemplirLigne(l);
    lignes.push_back(std::move(l));
  };
  for (Alo* i = itemsDe(feuille); estListe(i); i = reste(i)) {
    Alo* item = tete(i);
    ajouter(item, sorteDeLigne(item));
    if (!estProbleme(item)) continue;
    // The kind is imposed here without looking at the element's own `Type`, because membership of
    // the problem's list is what makes it a section row.
    for (Alo* s = sectionsDe(item); estListe(s); s = reste(s)) ajouter(tete(s), SorteLigne::section);
  }
  RenumeroterLignes(lignes);
  return lignes;
}

std::string TexteCSV(const std::vector<LigneGrille>& lignes) {
  std::string r;
  for (const LigneGrille& l : lignes) r += l.titre + ";" + l.expression + ";" + finDeLigneFichier;
  return r;
}

ResultatEcriture ExporterCSV(const std::vector<LigneGrille>& lignes, const std::string& chemin) {
  return ecrireTexteAtomique(chemin, TexteCSV(lignes));
}
