// The learner-model levels: every knowledge node gets a mastery and an
// abstraction for each key of the base (the keys name learner models, such
// as ECRfin3e), and rules and methods a computing cost.
#include <unordered_set>

#include "base.h"
#include "erreurs.h"
#include "interne_chargement.h"
#include "liste.h"
#include "objet.h"
#include "symboles_predefinis.h"
#include "symboles_raisonnement.h"

namespace chargement {

namespace {

liste* clesDeLaBase() {
  liste* cles = nullptr;
  for (Alo* n : noeudsSous(sym::superClasse))
    for (Alo* contexte : {sym::NiveauMaitrise, sym::NiveauAbstraction}) {
      Alo* niveaux = get_prop(n, contexte);
      if (niveaux == nullptr || niveaux->sorte != Sorte::objet) continue;
      for (Alo* cle : versVecteur(nomsProprietes(niveaux))) cles = ajouterSiAbsent(cle, cles);
    }
  return trierSelonInf(cles);
}

// Sets the level of `cle` in the context object of `noeud`; a null level
// where no context exists changes nothing.
void poser(Alo* noeud, Alo* contexte, Alo* cle, Alo* niveau) {
  if (niveau == nullptr && get_prop(noeud, contexte) == nullptr) return;
  put_prop_ctxt(noeud, niveau, contexte, cle);
}

bool estRegleOuMethode(Alo* noeud) {
  return get_prop(noeud, sym::si) != nullptr || get_prop(noeud, sym::alors) != nullptr ||
         get_prop(noeud, sym::TypeFonctionnement) == sym::Methode;
}

void completerNoeud(Alo* noeud, Alo* cle) {
  Alo* maitrise = get_prop2(noeud, sym::NiveauMaitrise, cle);
  Alo* abstraction = get_prop2(noeud, sym::NiveauAbstraction, cle);
  if (maitrise == sym::interrogation) {
    maitrise = sym::Moyen;
    poser(noeud, sym::NiveauMaitrise, cle, maitrise);
  }
  // an abstraction outside the scale (Normal) or missing is read as
  // PeuAbstrait
  Alo* nouvelle = nullptr;
  if (maitrise != nullptr)
    nouvelle = abstraction == nullptr || abstraction == tav::Normal ? sym::PeuAbstrait : abstraction;
  poser(noeud, sym::NiveauAbstraction, cle, nouvelle);
  Alo* cout = get_prop2(noeud, sym::CoutCalcul, cle);
  if (estRegleOuMethode(noeud) && maitrise != nullptr && cout == nullptr)
    poser(noeud, sym::CoutCalcul, cle, sym::Moyen);
}

// A leaf's levels fill in what its ancestors lack.
void completerFeuille(Alo* feuille, Alo* cle) {
  Alo* maitrise = get_prop2(feuille, sym::NiveauMaitrise, cle);
  Alo* abstraction = get_prop2(feuille, sym::NiveauAbstraction, cle);
  if (abstraction == nullptr && maitrise != nullptr)
    poser(feuille, sym::NiveauAbstraction, cle, abstraction = sym::PeuAbstrait);
  if (maitrise == nullptr && abstraction != nullptr)
    poser(feuille, sym::NiveauMaitrise, cle, maitrise = sym::Moyen);
  if (maitrise == nullptr && abstraction == nullptr) return;
  std::unordered_set<Alo*> vus{feuille};
  for (Alo* a = get_prop(feuille, sym::sorteDe);
       estSymbole(a) && a != sym::superClasse && vus.insert(a).second; a = get_prop(a, sym::sorteDe)) {
    if (get_prop2(a, sym::NiveauAbstraction, cle) == nullptr)
      poser(a, sym::NiveauAbstraction, cle, abstraction);
    if (get_prop2(a, sym::NiveauMaitrise, cle) == nullptr) poser(a, sym::NiveauMaitrise, cle, maitrise);
  }
}

void completer(Alo* noeud, std::unordered_set<Alo*>& vus) {
  if (!vus.insert(noeud).second) return;
  liste* cles = etatConnaissances.clesNiveaux;
  Lieu lieu;
  auto it = session().lieuxDesNoms.find(noeud);
  if (it != session().lieuxDesNoms.end()) lieu = it->second;
  try {
    for (Alo* cle : versVecteur(cles)) completerNoeud(noeud, cle);
    if (instancesDe(noeud) == nullptr)
      for (Alo* cle : versVecteur(cles)) completerFeuille(noeud, cle);
  } catch (const erreur_gene& e) {
    compterErreur(e.message(), lieu);
    return;
  }
  for (Alo* i : versVecteur(instancesDe(noeud)))
    if (estSymbole(i)) completer(i, vus);
}

} // namespace

void completerNiveaux() {
  EtatConnaissances& e = etatConnaissances;
  e.clesNiveaux = clesDeLaBase();
  rendrePermanent(e.clesNiveaux);
  e.cleCourante = tete(e.clesNiveaux);
  std::unordered_set<Alo*> vus;
  completer(sym::connaissance, vus);
}

} // namespace chargement
