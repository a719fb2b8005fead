/*
 * Rewrites old-style items into the present model, working directly on the list it is given. Each
 * element is dispatched on its `Type`: an `ExerciceFormel` only has its type changed, a
 * `Modelisation` is rebuilt as a new problem, and anything else has its sections converted one by
 * one. Old properties are read before they are removed, so the order of steps inside a section
 * matters. An error stops the loop where it stands, and nothing already converted is rolled back.
 */
#include "conversion_v1.h"

#include "atomes.h"
#include "erreurs.h"
#include "feuille.h"
#include "liste.h"
#include "objet.h"
#include "symboles_feuilles.h"
#include "symboles_predefinis.h"
#include "texte_mixte.h"

namespace {

bool estObjetSeul(Alo* x) { return x != nullptr && x->sorte == Sorte::objet; }

// `nom` takes `valeur` when there is one.
void donner(Alo* x, Alo* nom, Alo* valeur) {
  if (valeur != nullptr) put_prop(x, valeur, nom);
}

void copier(Alo* source, Alo* destination, Alo* nom) { donner(destination, nom, get_prop(source, nom)); }

// `item` is only read here; the caller puts the new object in its place in the list.
objet* problemeDeModelisation(Alo* item) {
  objet* p = nouvelObjet();
  put_prop(p, sym::Probleme, sym::Type);
  copier(item, p, sym::titre);
  copier(item, p, sym::MotsCles);
  objet* premiere = nouvelleSection();
  put_prop(premiere, chaine("1."), sym::TitreSection);
  std::string edition = TexteMixteVersEdition(get_prop(item, sym::texte)) + "\r\n\r\n" +
                        TexteMixteVersEdition(get_prop(item, sym::consigne1));
  donner(premiere, sym::texte, EditionVersTexteMixte(edition));
  donner(premiere, sym::ExprProf, get_prop(item, sym::expression));
  copier(item, premiere, sym::comparaison);
  Alo* sections = liste1(premiere);
  Alo* consigne2 = get_prop(item, sym::consigne2);
  Alo* type = get_prop(item, sym::TypeProbleme);
  // Both properties are needed: with only one of them the problem has section "1." alone.
  if (consigne2 != nullptr && type != nullptr) {
    objet* seconde = nouvelleSection();
    put_prop(seconde, chaine("2."), sym::TitreSection);
    put_prop(seconde, consigne2, sym::texte);
    put_prop(seconde, sym::oui, sym::RecopieReponsePrecedente);
    put_prop(seconde, type, sym::TypeProbleme);
    sections = ajouterEnFin(sections, seconde);
  }
  put_prop(p, sections, sym::Sections);
  return p;
}

void convertirSection(Alo* s) {
  if (!estObjetSeul(s)) feuilleIncorrecte(s);
  if (get_prop(s, sym::TitreSection) == nullptr) donner(s, sym::TitreSection, get_prop(s, sym::titre));
  // The old name goes even when a TitreSection was already present, which then wins.
  retirerPropriete(s, sym::titre);
  // With RecopieReponsePrecedente, ExprReponse becomes ExprEleve and no ExprProf remains;
  // otherwise the same value becomes ExprProf.
  if (get_prop(s, sym::RecopieReponsePrecedente) != nullptr) {
    donner(s, sym::ExprEleve, get_prop(s, doc::ExprReponse));
    retirerPropriete(s, sym::ExprProf);
    donner(s, sym::consigne, get_prop(s, doc::ConsigneBrouillon));
  } else {
    donner(s, sym::ExprProf, get_prop(s, doc::ExprReponse));
  }
  retirerPropriete(s, doc::ExprReponse);
  // Comes after the step above, so that ExprBrouillon replaces an ExprEleve just taken from
  // ExprReponse.
  if (Alo* brouillon = get_prop(s, doc::ExprBrouillon)) {
    put_prop(s, brouillon, sym::ExprEleve);
    retirerPropriete(s, doc::ExprBrouillon);
    donner(s, sym::consigne, get_prop(s, doc::ConsigneBrouillon));
    retirerPropriete(s, sym::visible);
  } else if (Alo* titreReponse = get_prop(s, sym::TitreReponse)) {
    put_prop(s, titreReponse, sym::PreInvite);
    retirerPropriete(s, sym::TitreReponse);
  }
  // Removed last, because the branches above read it.
  retirerPropriete(s, doc::ConsigneBrouillon);
}

void convertirProbleme(Alo* item) {
  if (Alo* anciennes = get_prop(item, sym::Exercices)) {
    put_prop(item, anciennes, sym::Sections);
    retirerPropriete(item, sym::Exercices);
  }
  Alo* sections = get_prop(item, sym::Sections);
  if (!estListeOuVide(sections)) feuilleIncorrecte(sections);
  for (Alo* l = sections; l != nullptr; l = reste(l)) convertirSection(tete(l));
}

} // namespace

void convertirItemsV1(Alo* items) {
  if (!estListeOuVide(items)) feuilleIncorrecte(items);
  for (Alo* l = items; l != nullptr; l = reste(l)) {
    Alo* item = tete(l);
    if (!estObjetSeul(item)) feuilleIncorrecte(item);
    Alo* type = get_prop(item, sym::Type);
    if (type == doc::ExerciceFormel)
      put_prop(item, sym::exercice, sym::Type);
    else if (type == doc::Modelisation)
      remplacerTete(l, problemeDeModelisation(item));
    else
      convertirProbleme(item);
  }
}

bool ConvertirFeuilleV1(Alo* items) {
  // Only erreur_gene becomes false; another exception passes through to the caller.
  try {
    convertirItemsV1(items);
    return true;
  } catch (const erreur_gene&) {
    return false;
  }
}
