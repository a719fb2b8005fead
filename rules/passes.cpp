// From the values of the knowledge files to the taxonomy: declarations,
// complements, property checks, instances, then the expressions.
#include <functional>

#include "atomes.h"
#include "base.h"
#include "erreurs.h"
#include "expression.h"
#include "interne_chargement.h"
#include "liste.h"
#include "nombres.h"
#include "objet.h"
#include "operateurs.h"
#include "parseur.h"
#include "symboles_predefinis.h"
#include "valeurs.h"

namespace chargement {

namespace {

std::string maj(Alo* x) { return versTexteMajuscules(x); }
std::string txt(Alo* x) { return versTexte(x); }

// Pass 1: the object becomes the property object of its name.
void declarer(Alo* o, const Lieu& lieu) {
  Alo* nom = get_prop(o, sym::nom);
  Alo* complementDe = get_prop(o, sym::ComplementDe);
  if (nom != nullptr && complementDe != nullptr) erreurLecture("objet avec Nom et ComplementDe: " + maj(o));
  if (complementDe != nullptr) return;
  if (nom == nullptr) erreurLecture("objet sans Nom : " + maj(o));
  if (!estSymbole(nom)) erreurLecture("le nom de " + maj(o) + " n'est pas un symbole : " + maj(nom));
  if (estPredefini(nom)) erreurLecture(txt(nom) + " est un élément prédéfini");
  EtatConnaissances& e = etatConnaissances;
  if (e.premierChargement && aDesProprietes(nom))
    erreurLecture(txt(nom) + " est un objet non vide lors du premier chargement");
  Alo* parent = get_prop(o, sym::sorteDe);
  if (parent == nullptr) erreurLecture("Objet qui n'est SorteDe rien : " + txt(nom));
  bool estPropriete = parent == sym::propriete;
  Alo* ancien = get_prop(nom, sym::sorteDe);
  if (ancien != nullptr && (ancien == sym::propriete) != estPropriete)
    erreurLecture(txt(nom) + " est déjà un " + (ancien == sym::propriete ? "propriete" : "objet"));
  Alo* description = get_prop(nom, sym::comFonction);
  SetProprietes(nom, o);
  if (description != nullptr) put_prop(o, description, sym::comFonction);
  session().lieuxDesNoms[nom] = lieu;
  liste*& miens = estPropriete ? e.proprietesDeclarees : e.objetsDeclares;
  liste* autres = estPropriete ? e.objetsDeclares : e.proprietesDeclarees;
  if (membre(nom, autres) != nullptr)
    erreurKB(std::string("# est déclaré ") + (estPropriete ? "propriete" : "objet") + ", c'est déjà " +
                 (estPropriete ? "un objet" : "une propriete"),
             nom, lieu);
  miens = mettreEnTete(nom, miens);
  rendrePermanent(miens);
}

liste* nonTransferes() {
  static liste* noms = nullptr;
  if (noms == nullptr) {
    noms = liste4(sym::ComplementDe, sym::NoDansFic, sym::fichier, sym::CommentaireAvant);
    rendrePermanent(noms);
  }
  return noms;
}

// Pass 2: a complement object adds its properties to an object declared
// elsewhere.
void completer(Alo* o, const Lieu&) {
  Alo* cible = get_prop(o, sym::ComplementDe);
  if (cible == nullptr || get_prop(o, sym::nom) != nullptr) return;
  if (!estSymbole(cible))
    erreurLecture("ComplementDe de " + maj(o) + ", n'est pas un symbole : " + maj(cible));
  if (estPredefini(cible)) erreurLecture("ComplementDe de " + txt(cible) + ", c'est un élément prédéfini");
  if (get_prop(cible, sym::nom) != cible)
    erreurLecture("ComplementDe de " + txt(cible) + ", l'objet n'est pas défini");
  transfererProprietes(o, cible, nonTransferes());
}

// Pass 3: every property name must be declared.
void verifier(Alo* o, const Lieu&) { verifierProprietes(etatConnaissances.proprietesDeclarees, o); }

// Pass 4: the name joins its parent's instances; an operator descriptor is
// registered.
void instancier(Alo* o, const Lieu&) {
  if (get_prop(o, sym::ComplementDe) != nullptr) return;
  Alo* nom = get_prop(o, sym::nom);
  Alo* parent = get_prop(o, sym::sorteDe);
  if (!estSymbole(parent))
    erreurLecture("la propriété \"SorteDe\" de " + maj(nom) + " n'est pas un symbole : " + maj(parent));
  Alo* instances = get_prop(parent, sym::instances);
  if (membre(nom, instances) == nullptr) put_prop(parent, ajouterEnFin(instances, nom), sym::instances);
  if (parent == sym::operateur) DefinirOperateur(o);
}

using Passe = void (*)(Alo* o, const Lieu& lieu);

// Runs a pass over every object that no earlier pass has set aside, in file
// order; a failing object is counted and set aside.
void parcourirObjets(std::vector<FichierKB>& fichiers, Passe passe) {
  for (FichierKB& f : fichiers)
    for (ValeurLue& v : f.valeurs) {
      if (v.ecartee || v.valeur == nullptr || v.valeur->sorte != Sorte::objet) continue;
      Lieu lieu{f.chemin, v.ligne};
      try {
        passe(v.valeur, lieu);
      } catch (const erreur_gene& e) {
        compterErreur(e.message(), lieu);
        v.ecartee = true;
      }
    }
}

bool contientInterrogation(Alo* e) {
  if (e == expInterrogation()) return true;
  if (!estNoeud(e)) return false;
  for (int i = 0; i < NbArgs(e); ++i)
    if (contientInterrogation(Argument(e, i))) return true;
  return false;
}

// Where the deferred expressions being parsed were read.
struct Expressions {
  Lieu lieu;
};

// Puts the expression of a (DefExpression text) in its place; an expression
// that is not complete, or a text the parser rejects, is counted and left.
Visite analyserDifferee(void* contexte, Alo* x) {
  if (!estListe(x) || tete(x) != sym::DefExpression) return {};
  const Lieu& lieu = static_cast<Expressions*>(contexte)->lieu;
  Alo* e = nullptr;
  try {
    e = ExpressionDeTexte(texteAtome(second(x)), true);
  } catch (const erreur_gene& erreur) {
    compterErreur(erreur.message(), lieu);
    return {true, false, nullptr};
  }
  if (contientInterrogation(e) || !(estNombre(e) || estListeOuVide(e) || estExpression(e))) {
    compterErreur("Erreur, expression avec \"?\" ou OVNI  : " + versTexte(e), lieu);
    return {true, false, nullptr};
  }
  // the holder is permanent; an expression found among older ones may not be
  rendrePermanent(e);
  return {true, true, e};
}

void analyserExpressions(std::vector<FichierKB>& fichiers) {
  for (FichierKB& f : fichiers)
    for (ValeurLue& v : f.valeurs) {
      if (v.valeur == nullptr || v.valeur->sorte != Sorte::objet) continue;
      Expressions contexte{Lieu{f.chemin, v.ligne}};
      int compteur = 0;
      parcourirObjet(static_cast<objet*>(v.valeur), &contexte, compteur, analyserDifferee);
    }
}

} // namespace

void construireTaxinomie(std::vector<FichierKB>& fichiers) {
  for (Passe passe : {declarer, completer, verifier, instancier}) parcourirObjets(fichiers, passe);
  if (session().bilan.erreursComptees == 0) analyserExpressions(fichiers);
}

} // namespace chargement
