/*
 * Checks exercises, sections and problems, and collects what it finds as report lines. Work flows
 * downwards: a target is sorted by kind, a problem runs the section check on its sections, and a
 * section is judged either as a typed expression or as a teacher's answer with an optional scheme.
 * Results come back up as a fault flag with lines, which the callers merge under headings. The
 * display step at the end alone talks to the user interface.
 */
#include "verification_feuille.h"

#include <algorithm>
#include <vector>

#include "affichage_rapports.h"
#include "atomes.h"
#include "erreurs.h"
#include "expression.h"
#include "feuille.h"
#include "imprimeur.h"
#include "liste.h"
#include "nombres.h"
#include "parseur.h"
#include "rapports.h"
#include "symbole.h"
#include "symboles_noyau.h"
#include "symboles_predefinis.h"
#include "texte_mixte.h"
#include "textes.h"
#include "valeurs.h"

namespace {

// Folds an absent property and an empty one into null, so callers need a single test.
Alo* valeurDe(Alo* x, Alo* nom) { return proprieteVide(x, nom) ? nullptr : get_prop(x, nom); }
bool present(Alo* x, Alo* nom) { return !proprieteVide(x, nom); }

// The exercise check, on the expression of an exercise or of a
// calculation zone.
void verifierExpressionTypee(Rapport& r, Alo* expression, Alo* type) {
  if (type == nullptr) {
    r.faute(SorteCommentaire::erreur, messageAvec("Champ_Vide", liste1(texteChaine("TypeExercice"))));
    return;
  }
  Capacite c = VerifierCapacite(expression, type);
  if (!c.acceptee) r.faute(SorteCommentaire::erreur, c.message);
}

// The edit form of a mixed text as far as it has one: elements without an
// edit form are left out instead of raising.
void ajouterEdition(std::string& t, Alo* texte) {
  // Expressions are written between "<<" and ">>" so that variablesEntreCrochets can find them
  // again in the flat text. Nested lists are flattened by recursion, in reading order.
  for (Alo* l = enTexteMixte(texte); estListe(l); l = reste(l)) {
    Alo* x = tete(l);
    if (x == sym::VLT_CR)
      t += "\r\n";
    else if (estChaine(x))
      t += texteAtome(x);
    else if (estExpression(x))
      t += "<<" + ToStrExpression(x, false) + ">>";
    else if (estListe(x))
      ajouterEdition(t, x);
  }
}

// The variables of every expression between "<<" and the next ">>"; a text
// that does not read adds none.
void variablesEntreCrochets(const std::string& t, std::vector<Alo*>& variables) {
  size_t pos = 0;
  for (;;) {
    size_t ouvre = t.find("<<", pos);
    if (ouvre == std::string::npos) return;
    size_t ferme = t.find(">>", ouvre + 2);
    if (ferme == std::string::npos) return;
    try {
      // In "a <<x+1>> b", ouvre is 2 and ferme is 7, so three characters from index 4 are read,
      // "x+1", and the search resumes at 9.
      Alo* e = ExpressionDeTexte(t.substr(ouvre + 2, ferme - ouvre - 2), false);
      for (Alo* v = estExpression(e) ? e->Variables() : nullptr; estListe(v); v = reste(v))
        variables.push_back(tete(v));
    } catch (const erreur_gene&) {
    }
    // Runs after a failed reading as well; without this step the loop would find the same brackets
    // again and not end.
    pos = ferme + 2;
  }
}

std::string variablesEnTexte(Alo* variables) {
  std::string t;
  for (Alo* l = variables; estListe(l); l = reste(l)) {
    if (!t.empty()) t += ", ";
    t += "<<" + texteAffiche(tete(l)) + ">>";
  }
  return t;
}

bool estModeSubstitution(Alo* section) {
  // The text is lowered first, so the case of the stored mode does not matter, and the suffix is
  // found wherever it stands.
  return minuscules(texteDePropriete(section, sym::comparaison)).find("-subst") != std::string::npos;
}

// Null when `jugee` is well formed, else the message naming `montree`.
Alo* fauteDeForme(Alo* jugee, Alo* montree) {
  // A value that is no expression, null included, gets a null status and so ends as
  // "ExpPasbienformee".
  Alo* statut = estExpression(jugee) ? jugee->Statut() : nullptr;
  if (statut == sym::BienForme) return nullptr;
  return messageAvec(statut == sym::hors_domaine ? "ExpHorsDomaine" : "ExpPasbienformee", liste1(montree));
}

void verifierReponse(Rapport& r, Alo* section) {
  Alo* reponse = valeurDe(section, sym::ExprProf);
  // A faulty answer does not stop the check: the scheme is still judged, so one run can report
  // both.
  Alo* faute = FauteDeForme(reponse);
  if (faute != nullptr) r.faute(SorteCommentaire::erreur, faute);
  if (Alo* schema = valeurDe(section, sym::ExprSchema)) {
    // judged without its placeholders, shown as the teacher wrote it
    Alo* fauteSchema = fauteDeForme(SchemaSansTrous(schema), schema);
    if (fauteSchema != nullptr) r.faute(SorteCommentaire::erreur, fauteSchema);
    // The fit is tested only when both sides are well formed; otherwise a mismatch would be
    // reported on top of its real cause.
    if (faute == nullptr && fauteSchema == nullptr && !CorrespondAuSchema(reponse, schema))
      r.faute(SorteCommentaire::erreur, messageAvec("MauvaisSchema", liste2(reponse, schema)));
  }
  // These modes accept renamed variables, so names the text does not mention are no reason for
  // advice.
  if (estModeSubstitution(section)) return;
  Alo* dehors = VariablesHorsTexte(section);
  if (dehors == nullptr) return;
  const char* cle = longueur(dehors) > 1 ? "K_CompareTexteExpr2" : "K_CompareTexteExpr22";
  r.faute(SorteCommentaire::conseil, messageAvec(cle, liste1(chaine(variablesEnTexte(dehors)))));
}

Verification resultat(const Rapport& r) { return {r.aUneFaute(), r.lignes()}; }

} // namespace

Alo* symboleDePropriete(Alo* x, Alo* nom) {
  Alo* v = valeurDe(x, nom);
  return estChaine(v) ? symbole(texteAtome(v)) : v;
}

Alo* FauteDeForme(Alo* reponse) { return fauteDeForme(reponse, reponse); }

// Rebuilds only the branches that hold a placeholder: "?+x" becomes a new node "1+x", while a
// scheme without any "?" is returned as the very same object.
Alo* SchemaSansTrous(Alo* schema) {
  if (schema == expInterrogation()) return entier(1);
  if (!estNoeud(schema) || estFeuille(schema)) return schema;
  bool change = false;
  TexteEnConstruction nouveaux;
  for (Alo* l = schema->Arguments(); estListe(l); l = reste(l)) {
    Alo* a = SchemaSansTrous(tete(l));
    change = change || a != tete(l);
    nouveaux.ajouter(a);
  }
  if (!change) return schema;
  // Operator, operator data and tree mark are carried over, so the arguments are all that differs
  // from the scheme.
  return CreerExpression(schema->Operateur(), schema->OperInfos(), nouveaux.texte(), schema->Dev());
}

// Arguments are compared in order, with no reordering: the scheme "?+2" accepts "x+2" but not
// "2+x", where "x" meets "2".
bool CorrespondAuSchema(Alo* reponse, Alo* schema) {
  if (schema == expInterrogation()) return true;
  if (!estExpression(reponse) || !estExpression(schema)) return false;
  // This is pointer equality, so it relies on equal leaves and numbers being the same object.
  if (estFeuille(schema) || estEntier(schema) || schema->Operateur() == op::nat) return reponse == schema;
  // Equal argument counts are checked first because the loop below walks both lists but tests only
  // the scheme's for its end.
  if (reponse->Operateur() != schema->Operateur() || NbArgs(reponse) != NbArgs(schema)) return false;
  Alo* a = reponse->Arguments();
  for (Alo* p = schema->Arguments(); estListe(p); p = reste(p), a = reste(a))
    if (!CorrespondAuSchema(tete(a), tete(p))) return false;
  return true;
}

Alo* VariablesHorsTexte(Alo* section) {
  Alo* reponse = valeurDe(section, sym::ExprProf);
  if (!estExpression(reponse)) return nullptr;
  std::string t;
  ajouterEdition(t, proprieteDe(section, sym::texte));
  // The blank keeps the end of one text and the start of the other from joining into a bracket
  // mark.
  t += " ";
  ajouterEdition(t, proprieteDe(section, sym::Question));
  std::vector<Alo*> dansLeTexte;
  variablesEntreCrochets(t, dansLeTexte);
  TexteEnConstruction dehors;
  for (Alo* l = reponse->Variables(); estListe(l); l = reste(l)) {
    // a placeholder of an unfinished answer is no variable to name
    bool trou = tete(l)->Statut() == sym::inacheve;
    if (!trou && std::find(dansLeTexte.begin(), dansLeTexte.end(), tete(l)) == dansLeTexte.end())
      dehors.ajouter(tete(l));
  }
  return dehors.texte();
}

Verification VerifierExercice(Alo* exercice, bool rapportVoulu, int niveau) {
  Rapport r(niveau, rapportVoulu);
  if (present(exercice, sym::expression))
    verifierExpressionTypee(r, get_prop(exercice, sym::expression),
                            symboleDePropriete(exercice, sym::TypeProbleme));
  return resultat(r);
}

Verification VerifierSection(Alo* section, bool rapportVoulu, int niveau) {
  Rapport r(niveau, rapportVoulu);
  // The calculation zone comes first: when both properties are filled, the teacher's answer is not
  // examined.
  if (present(section, sym::ExprEleve))
    verifierExpressionTypee(r, get_prop(section, sym::ExprEleve),
                            symboleDePropriete(section, sym::TypeProbleme));
  else if (present(section, sym::ExprProf))
    verifierReponse(r, section);
  else
    r.faute(SorteCommentaire::erreur, messageSimple("ExprReponseAttendue"));
  return resultat(r);
}

Verification VerifierProbleme(Alo* probleme, bool rapportVoulu, int niveau) {
  // Section parts are gathered apart because the problem's heading must precede them, yet whether
  // it is needed is known only after the loop.
  Rapport sections(niveau, rapportVoulu);
  bool faute = false;
  for (Alo* l = sectionsDe(probleme); estListe(l); l = reste(l)) {
    Verification v = VerifierSection(tete(l), rapportVoulu, niveau);
    if (!v.faute) continue;
    faute = true;
    sections.ajouter(sym::VLT_Head);
    sections.ajouter(texteChaine("Section"));
    if (Alo* titre = valeurDe(tete(l), sym::TitreSection)) sections.ajouter(titre);
    sections.ajouter(sym::VLT_CR);
    sections.ajouterElements(v.lignes);
  }
  // Without a fault the result is empty, so a list report gets no heading for this problem.
  if (!faute) return {};
  Rapport r(niveau, rapportVoulu);
  r.ajouter(sym::VLT_CR);
  r.ajouter(sym::VLT_Head);
  r.ajouter(texteChaine("Probleme"));
  if (Alo* titre = valeurDe(probleme, sym::titre)) r.ajouter(titre);
  r.ajouter(sym::VLT_CR);
  r.ajouterElements(sections.lignes());
  return {true, r.lignes()};
}

VerificationElements VerificationDe(Alo* cible) {
  VerificationElements v;
  TexteEnConstruction rapport;
  auto ajouter = [&](const Verification& part) {
    // The flag stays set once a part has raised it; later parts without faults cannot clear it.
    v.faute = v.faute || part.faute;
    rapport.ajouterElements(part.lignes);
  };
  v.cibleConnue = true;
  // Tested before the item kinds, since null counts as the empty list: it gives the kind `tout`
  // with no fault.
  if (estListeOuVide(cible)) {
    v.nature = sym::tout;
    for (Alo* l = cible; estListe(l); l = reste(l)) {
      if (estProbleme(tete(l)))
        ajouter(VerifierProbleme(tete(l), true, niveauComplet));
      else if (estExercice(tete(l)))
        ajouter(VerifierExercice(tete(l), true, niveauComplet));
    }
  } else if (estExercice(cible)) {
    v.nature = sym::exercice;
    ajouter(VerifierExercice(cible, true, niveauComplet));
  } else if (estProbleme(cible)) {
    v.nature = sym::Probleme;
    ajouter(VerifierProbleme(cible, true, niveauComplet));
  } else if (estSection(cible)) {
    v.nature = sym::Section;
    ajouter(VerifierSection(cible, true, niveauComplet));
  } else {
    v.cibleConnue = false;
  }
  v.rapport = rapport.texte();
  return v;
}

std::string messageVerificationOk(Alo* nature) {
  return TexteMixteEnClair(messageAvec("K_Verification_Ok", liste1(chaine(texteDe(nature)))));
}

void VerifierElements(Alo* cible) {
  VerificationElements v = VerificationDe(cible);
  // An unknown target also has its fault flag false, so this test must come first or the OK
  // message would be shown for it.
  if (!v.cibleConnue)
    interfaceRapports().afficherMessage(texteDe("Type non connu"));
  else if (v.faute)
    interfaceRapports().afficherMixte(v.rapport, "ok-imprimer");
  else
    interfaceRapports().afficherMessage(messageVerificationOk(v.nature));
}
