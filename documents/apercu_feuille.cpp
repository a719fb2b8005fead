/*
 * Builds the preview of a section, problem, exercise or list as one mixed text and hands it to the
 * interface in use. `ApercuDe` picks the view from the kind of target; the list view calls the
 * problem and exercise views, and the problem view calls the section view, the inner lines being
 * appended to the outer `Rapport`. Sections with content and exercises end with the lines of their
 * verification. The views share the step counter of `etatDocuments`, which the outermost one puts
 * back when it returns.
 */
#include "apercu_feuille.h"

#include "affichage_rapports.h"
#include "atomes.h"
#include "erreurs.h"
#include "etape.h"
#include "expression.h"
#include "feuille.h"
#include "liste.h"
#include "rapports.h"
#include "symboles_feuilles.h"
#include "symboles_predefinis.h"
#include "texte_mixte.h"
#include "textes.h"
#include "modes_comparaison.h"
#include "verification_feuille.h"

const char* const clesNiveauxApercu[5] = {"simple", "AvecReponses", "AvecErreurs", "AvecConseils",
                                          "AvecRemarques"};

namespace {

// Folds an empty property into null, so that callers need a single test before using the value.
Alo* valeurDe(Alo* x, Alo* nom) { return proprieteVide(x, nom) ? nullptr : get_prop(x, nom); }

// The steps of a preview are thrown away with it: the numbers they took from
// the process-wide step counter are given back when the outermost view ends.
// Otherwise each preview would intern new integers (never reclaimed) for
// good, one per step.
class NumerosDEtapeRendus {
public:
  // Only the guard that finds the depth at 0 saves the counter. For a list holding a problem with
  // sections the depth reaches 3, and the number saved by `VueListe` is the one restored; an inner
  // guard restoring it would make later steps of the same preview reuse numbers.
  NumerosDEtapeRendus() {
    if (profondeur_++ == 0) debut_ = etatDocuments.numeroEtape;
  }
  ~NumerosDEtapeRendus() {
    if (--profondeur_ == 0) etatDocuments.numeroEtape = debut_;
  }
  // A copy would lower the depth on destruction without having raised it, and the counter would be
  // put back too early.
  NumerosDEtapeRendus(const NumerosDEtapeRendus&) = delete;
  NumerosDEtapeRendus& operator=(const NumerosDEtapeRendus&) = delete;

private:
  static inline int profondeur_ = 0;
  static inline int32_t debut_ = 0;
};

// The text of a statement: a string as it is, a mixed text in its edit
// form (as plain text when it has none).
std::string texteConsigne(Alo* x) {
  Alo* v = valeurDe(x, sym::consigne);
  if (v == nullptr || estChaine(v)) return texteDePropriete(x, sym::consigne);
  if (!estListe(v)) return texteDePropriete(x, sym::consigne);
  // `TexteMixteVersEdition` raises an error for a text without an edit form; catching it here
  // keeps one such statement from stopping the whole preview.
  try {
    return TexteMixteVersEdition(v);
  } catch (const erreur_gene&) {
    return TexteMixteEnClair(v);
  }
}

// A step of the preview: an expression the pupil sees ("?" for none, or for
// a value that is no expression), usual notation with scaffolding.
Alo* etapeDApercu(Alo* expression, const std::string& transition, Alo* type) {
  ArgumentsEtape a;
  // Null is what makes the step show "?".
  a.expression = estExpression(expression) ? expression : nullptr;
  if (!transition.empty()) a.transition = chaine(transition);
  if (estSymbole(type)) a.type = chaine(texteAtome(type));
  return CreerEtape(a);
}

void lignesComparaison(Rapport& r, Alo* section, Alo* reponse) {
  const ModeComparaison* mode = modeComparaison(symboleDePropriete(section, sym::comparaison));
  // A section without a mode also comes here: the error line carries the property's text and the
  // line on variables is left out.
  if (mode == nullptr) {
    Alo* nom = chaine(texteDePropriete(section, sym::comparaison));
    r.commentaire(SorteCommentaire::erreur, messageAvec("Mode_comparaison_inconnu", liste1(nom)));
    return;
  }
  r.commentaire(SorteCommentaire::reponse, chaine(texteDe("comparaison") + "> " + texteDe(mode->cleTexte)));
  if (estExpression(reponse) && reponse->Variables() != nullptr)
    r.commentaire(SorteCommentaire::reponse,
                  messageSimple(mode->substitution ? "change_var_oui" : "change_var_non"));
}

void zoneDeCalcul(Rapport& r, Alo* section) {
  Alo* eleve = get_prop(section, sym::ExprEleve);
  // With a `comparaison` the expression is what the pupil must find, so the step hides it and the
  // value goes to an answer line instead, which depends on the display level.
  bool attendue = !proprieteVide(section, sym::comparaison);
  r.ajouter(etapeDApercu(attendue ? nullptr : eleve, texteConsigne(section),
                         symboleDePropriete(section, sym::TypeProbleme)));
  if (!attendue) return;
  r.ajouter(chaine("\n\r"));
  r.commentaire(SorteCommentaire::reponse, eleve);
  lignesComparaison(r, section, eleve);
}

void reponse(Rapport& r, Alo* section) {
  if (Alo* avant = valeurDe(section, sym::PreInvite)) r.ajouter(avant);
  r.ajouter(etapeDApercu(valeurDe(section, sym::ExprSchema), "", nullptr));
  if (Alo* apres = valeurDe(section, sym::PostInvite)) r.ajouter(apres);
  r.ajouter(sym::VLT_CR);
  Alo* prof = valeurDe(section, sym::ExprProf);
  // Without `ExprProf` there is no answer line, but the comparison mode is still reported below.
  if (prof != nullptr) r.commentaire(SorteCommentaire::reponse, prof);
  lignesComparaison(r, section, prof);
}

} // namespace

Alo* VueSection(Alo* section, int niveau) {
  NumerosDEtapeRendus numeros;
  Rapport r(niveau);
  r.ajouter(sym::VLT_Head);
  bool zone = !proprieteVide(section, sym::ExprEleve);
  bool attendue = !proprieteVide(section, sym::ExprSchema) || !proprieteVide(section, sym::ExprProf);
  // Returns before the verification, so an empty section gives this one error and not a series of
  // others.
  if (!zone && !attendue && proprieteVide(section, sym::texte)) {
    r.commentaire(SorteCommentaire::erreur, messageSimple("section_vide"));
    return r.lignes();
  }
  if (Alo* titre = valeurDe(section, sym::TitreSection)) {
    r.ajouter(titre);
    r.ajouter(sym::VLT_CR);
  } else {
    r.commentaire(SorteCommentaire::remarque, messageSimple("Pas_titre_section"));
  }
  if (Alo* texte = valeurDe(section, sym::texte)) {
    r.ajouter(texte);
    r.ajouter(sym::VLT_CR);
  }
  // The calculation zone wins: when `ExprEleve` is set, `ExprSchema` and `ExprProf` are not
  // displayed by this view, even if they are filled.
  if (zone)
    zoneDeCalcul(r, section);
  else if (attendue)
    reponse(r, section);
  r.ajouterElements(VerifierSection(section, true, niveau).lignes);
  return r.lignes();
}

Alo* VueProbleme(Alo* probleme, int niveau) {
  NumerosDEtapeRendus numeros;
  Rapport r(niveau);
  r.ajouter(sym::VLT_Head);
  if (Alo* titre = valeurDe(probleme, sym::titre)) r.ajouter(titre);
  r.ajouter(sym::VLT_CR);
  r.ajouter(sym::VLT_CR);
  for (Alo* l = sectionsDe(probleme); estListe(l); l = reste(l)) {
    // The title of each section and its own `VLT_Head` come with these lines. The guard inside
    // `VueSection` is nested here, so step numbers keep rising from one section to the next.
    r.ajouterElements(VueSection(tete(l), niveau));
    r.ajouter(sym::VLT_CR);
    r.ajouter(sym::VLT_CR);
  }
  return r.lignes();
}

Alo* VueExercice(Alo* exercice, int niveau) {
  NumerosDEtapeRendus numeros;
  Rapport r(niveau);
  r.ajouter(etapeDApercu(valeurDe(exercice, sym::expression), texteConsigne(exercice),
                         symboleDePropriete(exercice, sym::TypeProbleme)));
  r.ajouterElements(VerifierExercice(exercice, true, niveau).lignes);
  return r.lignes();
}

Alo* VueListe(Alo* items, int niveau) {
  NumerosDEtapeRendus numeros;
  Rapport r(niveau);
  for (Alo* l = items; estListe(l); l = reste(l)) {
    Alo* item = tete(l);
    if (estProbleme(item))
      r.ajouterElements(VueProbleme(item, niveau));
    else if (estExercice(item))
      r.ajouterElements(VueExercice(item, niveau));
    else
      continue;
    r.ajouter(sym::VLT_CR);
    r.ajouter(sym::VLT_CR);
  }
  return r.lignes();
}

Apercu ApercuDe(Alo* cible, int niveau) {
  // Tested first because null counts as the empty list: it gives a known target with an empty
  // preview, not the message for an unknown type.
  if (estListeOuVide(cible)) return {true, VueListe(cible, niveau)};
  if (estExercice(cible)) return {true, VueExercice(cible, niveau)};
  if (estProbleme(cible)) return {true, VueProbleme(cible, niveau)};
  if (estSection(cible)) return {true, VueSection(cible, niveau)};
  return {};
}

void VisualiserElements(Alo* cible, int niveau) {
  Apercu a = ApercuDe(cible, niveau);
  if (a.cibleConnue)
    interfaceRapports().afficherApercu(cible, a.texte);
  else
    interfaceRapports().afficherMessage(texteDe("Type non connu"));
}
