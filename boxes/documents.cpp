// Document nodes and sheet items: steps, given questions, attempts, and the
// problems, sections and exercises of a sheet drawn as one document.
#include "documents_boites.h"

#include "arbres.h"
#include "boutons.h"
#include "chaine.h"
#include "construction.h"
#include "equivalence_marques.h"
#include "fraction.h"
#include "imprimeur.h"
#include "liste.h"
#include "objet.h"
#include "operateurs.h"
#include "symbole.h"
#include "symboles_noyau.h"
#include "symboles_predefinis.h"
#include "texte_mixte_boites.h"
#include "textes.h"
#include "valeurs.h"

namespace {

// Margins of the frame of a given question: 10 all round in usual notation;
// trees need room above and below for their edit marks.
constexpr int margeCadre = 10;
constexpr int margeCadreArbreGauche = 30;
constexpr int margeCadreArbreVertical = 56;
// Titles, types and comments are this much smaller than their node.
constexpr int reductionTitres = 8;

bool estTexte(Alo* e) { return estNoeud(e) && e->Operateur() == op::TexteAlg; }
std::string texteDeNoeud(Alo* e) { return e == nullptr ? std::string() : TexteAffichage(e); }

// The base kind of a step's marks: 1 without automatic checking, 3 for
// relations (equations), else 2.
int sorteDeBase(Alo* premiere) {
  // These are the values verdictEquivalence starts from; it adds 2 or 4 to them, so 2 and 3 must
  // stay one even and one odd for the arrow heads to follow relations.
  if (!reglagesEquivalence.automatique) return 1;
  return descripteurDe(premiere).resultatBooleen ? 3 : 2;
}

// Splits the arguments into texts and expressions, then picks a layout by the number of
// expressions: a plain row for one at most, a column with one mark between for two, and a first
// expression above a row of branches for three or more. Each layout records where every expression
// sits, as a path of child indices that must match the order of the AjouterFille calls.
TBoite* construireEtape(Alo* e, const ContexteConstruction& c) {
  std::vector<int> expressions;
  for (int i = 0; i < NbArgs(e); ++i)
    if (!estTexte(Argument(e, i))) expressions.push_back(i);
  auto construireK = [&](int k) {
    ContexteConstruction ck = c;
    ck.arbreAutorise = true;
    // The argument's index, not its rank among the expressions, extends the prefix, and the
    // position starts afresh below it. With a text as argument 1, the second expression may carry
    // index 2.
    ck.prefixeEtape.push_back(k);
    ck.position.clear();
    return ConstruireBoite(Argument(e, k), ck);
  };
  if (expressions.size() <= 1) {
    // a row around the expression's box marks the step (`BoitesEtapes`)
    auto* rangee = new TBoitesFilees(c.taille, c.couleur);
    pour(rangee, e, c);
    // When every argument is a text, argument 0 is built all the same, so the row is not left
    // empty.
    int k = expressions.empty() ? 0 : expressions[0];
    rangee->AjouterFille(construireK(k));
    rangee->EntreePosition(k, {0});
    return rangee;
  }
  // Argument 1 serves as the transition comment only when it is a text; an expression there is
  // laid out as one of the step's expressions instead.
  std::string transition = NbArgs(e) > 1 && estTexte(Argument(e, 1)) ? texteDeNoeud(Argument(e, 1)) : "";
  // Stays null when argument 3 is absent or is not a text, and is passed on to the equivalence
  // check as it is.
  Alo* type = NbArgs(e) > 3 && estTexte(Argument(e, 3)) ? symbole(texteDeNoeud(Argument(e, 3))) : nullptr;
  Alo* premiere = Argument(e, expressions[0]);
  int base = sorteDeBase(premiere);
  auto verdict = [&](size_t j) {
    // Every expression is compared with the first one, not with its neighbour, and the base kind
    // too comes from the first.
    return verdictEquivalence(type, premiere, Argument(e, expressions[j]), base);
  };
  auto commentaire = [&](size_t j) {
    // Only the first mark shows the transition text. The others get an empty comment box that
    // still carries its index j and the step's node.
    return new TBoiteChaineCommentaireTransition(j == 1 ? transition : "", c.couleur,
                                                 c.taille - reductionTitres, static_cast<int>(j), e);
  };
  if (expressions.size() == 2) {
    auto* colonne = new TBoitesEmpilees(c.taille, c.couleur, 2);
    pour(colonne, e, c);
    auto* lien = new TBoitesFilees(c.taille, c.couleur);
    lien->AjouterFille(commentaire(1));
    // The comment comes before the mark in this row, so the mark stands to the right of the text.
    lien->AjouterFille(new TBoiteDessinEquivalenceSimple(c.taille, verdict(1)));
    colonne->AjouterFille(construireK(expressions[0]));
    colonne->AjouterFille(lien);
    colonne->AjouterFille(construireK(expressions[1]));
    colonne->EntreePosition(expressions[0], {0});
    // The row with the mark is child 1, which puts the second expression at child 2.
    colonne->EntreePosition(expressions[1], {2});
    return colonne;
  }
  // one expression above a row of columns, each with its mark
  auto* colonne = new TBoitesEmpilees(c.taille, c.couleur, 0);
  pour(colonne, e, c);
  colonne->AjouterFille(construireK(expressions[0]));
  colonne->EntreePosition(expressions[0], {0});
  auto* suite = new TBoitesFilees(c.taille, c.couleur);
  using Place = TBoiteDessinEquivalenceEmbranchement::Place;
  for (size_t j = 1; j < expressions.size(); ++j) {
    Verdict v = verdict(j);
    // With four expressions, j = 1 is the start, j = 2 a middle mark and j = 3 the end. There are
    // at least three expressions here, so start and end are never the same branch.
    Place place = j == 1 ? Place::debut : j + 1 == expressions.size() ? Place::fin : Place::intermediaire;
    auto* branche = new TBoitesEmpilees(c.taille, c.couleur, 0);
    // TBoiteDessinEquivalenceEmbranchement::Tracer relies on this order: it reads child 1 of its
    // column, the row holding the comment and lower mark, to align its strokes. Putting anything
    // between the two would misplace them.
    branche->AjouterFille(new TBoiteDessinEquivalenceEmbranchement(c.taille, v, place));
    auto* lien = new TBoitesFilees(c.taille, c.couleur);
    lien->AjouterFille(commentaire(j));
    lien->AjouterFille(new TBoiteDessinBasEquivalence(c.taille, v));
    branche->AjouterFille(lien);
    branche->AjouterFille(construireK(expressions[j]));
    suite->AjouterFille(branche);
    // Reads as child 1 of the column (the row of branches), branch j - 1, then child 2 of that
    // branch: for j = 2 the path is {1, 1, 2}. The row is attached only after the loop, but it
    // must become child 1 for these paths to hold.
    colonne->EntreePosition(expressions[j], {1, static_cast<int>(j) - 1, 2});
  }
  colonne->AjouterFille(suite);
  return colonne;
}

// The framed question with its comment on the left and, when asked, its
// problem type above.
TBoite* question(TBoite* expression, const std::string& commentaire, const std::string& type, bool usuelle,
                 const ContexteConstruction& c, Alo* proprietaire = nullptr) {
  auto* dedans = new TBoitesFilees(c.taille, c.couleur);
  dedans->AjouterFille(expression);
  // Leaves a little room after the expression inside the frame; being second, it does not change
  // the expression's index 0.
  dedans->AjouterFille(Blanc(5));
  TBoiteConteneurEncadre* cadre =
      usuelle ? new TBoiteConteneurEncadre(c.taille, c.couleur, margeCadre, margeCadre, margeCadre,
                                           margeCadre, dedans)
              : new TBoiteConteneurEncadre(c.taille, c.couleur, margeCadreArbreGauche, margeCadre,
                                           margeCadreArbreVertical, margeCadreArbreVertical, dedans);
  // The frame is tagged with the section prefix followed by the step prefix: {2} and {0} give {2,
  // 0}. Either part may be empty.
  cadre->tag = c.prefixeSection;
  cadre->tag.insert(cadre->tag.end(), c.prefixeEtape.begin(), c.prefixeEtape.end());
  auto* rangee = new TBoitesFilees(c.taille, c.couleur);
  rangee->AjouterFille(new TBoiteChaineCommentaireEtape(commentaire, c.couleur, c.taille - reductionTitres, proprietaire));
  rangee->AjouterFille(cadre);
  // The path goes through the frame (child 1), its inner row (0) and the expression (0). Adding a
  // box before one of these means changing it.
  rangee->EntreePosition(0, {1, 0, 0});
  if (type.empty()) return rangee;
  auto* colonne = new TBoitesEmpilees(c.taille, c.couleur, 2);
  colonne->AjouterFille(new TBoiteChaineTypePb(type, c.couleur, c.taille - reductionTitres));
  colonne->AjouterFille(Blanc(6));
  colonne->AjouterFille(rangee);
  // Same path as in the row, one level deeper: the type and the blank come first, so the row is
  // child 2.
  colonne->EntreePosition(0, {2, 1, 0, 0});
  return colonne;
}

bool estUsuelle(const std::string& representation) {
  std::string r = minuscules(representation);
  // An absent representation counts as the usual one, so a question without this argument gets the
  // narrow frame margins.
  return r.empty() || r == "usuelle";
}

// donne(expression, comment, type, ..., representation, tree flag)
TBoite* construireDonne(Alo* e, const ContexteConstruction& c) {
  ContexteConstruction ce = c;
  std::string representation = texteDeNoeud(Argument(e, 4));
  // An empty argument keeps the representation inherited from the context. The frame below is
  // still chosen from the argument alone.
  if (!representation.empty()) ce.representation = representation;
  ce.document = texteDeNoeud(Argument(e, 5)) == "vrai";
  ce.arbreAutorise = true;
  ce.position = {0};
  TBoite* expression = ConstruireBoite(Argument(e, 0), ce);
  // The title depends on the document flag of the incoming context c, not on the flag just set in
  // ce, which concerns only the expression.
  std::string type = c.document ? texteDeNoeud(Argument(e, 2)) : "";
  TBoite* q = question(expression, texteDeNoeud(Argument(e, 1)), type, estUsuelle(representation), c, e);
  return pour(q, e, c);
}

TBoite* construireEssais(Alo* e, const ContexteConstruction& c) {
  int n = NbArgs(e);
  auto essai = [&](int k) {
    ContexteConstruction ck = c;
    ck.arbreAutorise = true;
    ck.prefixeEtape.push_back(k);
    ck.position.clear();
    return ConstruireBoite(Argument(e, k), ck);
  };
  // A single attempt is returned bare, with no column, no separator and no position recorded here.
  if (n == 1) return essai(0);
  auto* colonne = new TBoitesEmpilees(c.taille, c.couleur, 0);
  pour(colonne, e, c);
  for (int k = 0; k < n; ++k) {
    colonne->AjouterFille(essai(k));
    // The index is taken right after the attempt is added and before its blank. Blanks alternate
    // with attempts, so attempt k sits at child 2k: attempt 2 is child 4.
    colonne->EntreePosition(k, {colonne->NbFilles() - 1});
    colonne->AjouterFille(Blanc(5)); // the exercise editor separates attempts by a blank
  }
  return colonne;
}

// ------------------------------------------------------------- sheet items

Alo* proprieteDe_(Alo* x, Alo* nom) { return aDesProprietes(x) ? get_prop(x, nom) : nullptr; }
std::string texteDe_(Alo* x, Alo* nom) {
  Alo* v = proprieteDe_(x, nom);
  return v == nullptr ? std::string() : versTexteSansDelimiteurs(v);
}
// A list counts as not empty whatever it holds; only a missing text or a plain one that converts
// to nothing is empty.
bool texteMixteVide(Alo* t) { return t == nullptr || (!estListe(t) && versTexteSansDelimiteurs(t).empty()); }

// The one-line form of a mixed text: its words and expressions in order,
// line breaks as blanks.
std::string texteSurUneLigne(Alo* t) {
  // Recurses into nested lists and joins the pieces with a blank only where neither side has one.
  // The pieces "Soit", x, a line break and "puis" give "Soit x puis": the break supplies its own
  // blank, so none is added around it.
  if (t == nullptr) return "";
  if (!estListe(t)) return estExpression(t) ? TexteAffichage(t) : versTexteSansDelimiteurs(t);
  std::string r;
  for (Alo* l = t; estListe(l); l = reste(l)) {
    Alo* x = tete(l);
    std::string mot = x == sym::VLT_CR ? " " : texteSurUneLigne(x);
    if (!r.empty() && !mot.empty() && r.back() != ' ' && mot.front() != ' ') r += ' ';
    r += mot;
  }
  return r;
}

// Answers other than the calculation zone have the texts before and after
// the answer field as result titles; the calculation zone (and an
// exercise, which is one) has the button by which the pupil says it is
// finished.
bool zoneDeCalculs(Alo* s) {
  // Both transformation types are ruled out first, whatever the object. After that only a section
  // lacking a pupil's expression is refused, so other objects pass even without one.
  Alo* type = proprieteDe_(s, sym::TypeProbleme);
  if (type == sym::TpbEnArbre || type == sym::TpbEnUsuelle) return false;
  return proprieteDe_(s, sym::Type) != sym::Section || estExpression(proprieteDe_(s, sym::ExprEleve));
}
bool titresResultat(Alo* s) {
  return !zoneDeCalculs(s) && (!texteSurUneLigne(proprieteDe_(s, sym::PreInvite)).empty() ||
                               !texteSurUneLigne(proprieteDe_(s, sym::PostInvite)).empty());
}

TBoite* titreResultat(Alo* texte, const ContexteConstruction& c) {
  std::string t = texteSurUneLigne(texte);
  // The zero-sized box keeps the place of a missing title, so the question stays child 1 of the
  // row even when only the closing text exists.
  if (t.empty()) return new TBoiteDessinVide(c.taille, c.couleur);
  return new TBoiteChaineTitreResultat(t, c.couleur, c.taille - reductionTitres);
}

// [title 1, question, title 2, blank 3, button, blank 5] with titles,
// [question, blank 3, button] without; the button only for a calculation
// zone.
TBoite* rangeeQuestion(TBoite* q, Alo* s, const ContexteConstruction& c) {
  auto* rangee = new TBoitesFilees(c.taille, c.couleur);
  // The same test is made in construireSection to record the question's index: 1 after a title, 0
  // without. Both must change together.
  bool titres = titresResultat(s);
  if (titres) rangee->AjouterFille(titreResultat(proprieteDe_(s, sym::PreInvite), c));
  rangee->AjouterFille(q);
  if (titres) rangee->AjouterFille(titreResultat(proprieteDe_(s, sym::PostInvite), c));
  if (!titres || zoneDeCalculs(s)) rangee->AjouterFille(Blanc(3));
  if (zoneDeCalculs(s)) rangee->AjouterFille(new TBoiteBoutonValidationEtapeExercice(c.taille));
  if (titres) rangee->AjouterFille(Blanc(5));
  return rangee;
}

// State carried from one section to the next while a problem is built, so that section numbers,
// text boxes and the gathered text stay in step.
struct EtatProbleme {
  int numeroSection = 0;
  // A box's rank here equals the number given to its constructor, so sections without text leave
  // no gap.
  std::vector<TBoiteTexteMixteTexteSection*> boitesTextes;
  Alo* texteMixte = nullptr; // gathered while the sections are built
};

TBoite* construireSection(Alo* s, EtatProbleme& p, const ContexteConstruction& c0, Alo* texteSection) {
  ContexteConstruction c = c0;
  auto* colonne = new TBoitesEmpilees(c.taille, c.couleur, 0);
  // The number is taken even when the section has no text, so it can differ from the rank of its
  // text box.
  int numero = p.numeroSection++;
  if (!texteMixteVide(texteSection)) {
    auto* b = new TBoiteTexteMixteTexteSection(static_cast<int>(p.boitesTextes.size()));
    p.boitesTextes.push_back(b);
    colonne->AjouterFille(b);
    // The text itself goes into the common banner, set apart by line breaks and a section mark;
    // the column receives only a box standing for it. Sections must therefore be built in reading
    // order.
    p.texteMixte = ajouterEnFin(p.texteMixte, sym::VLT_CR);
    p.texteMixte = ajouterEnFin(p.texteMixte, sym::NouvelleSection);
    p.texteMixte = ajouterEnFin(p.texteMixte, sym::VLT_CR);
    p.texteMixte = ajouterEnFin(p.texteMixte, texteSection);
    // Only a section with a text changes the prefixes: the third section gets {2} and {0}. Without
    // a text it keeps those of the caller.
    c.prefixeSection = {numero};
    c.prefixeEtape = {0};
  }
  Alo* type = proprieteDe_(s, sym::TypeProbleme);
  bool transformation = type == sym::TpbEnArbre || type == sym::TpbEnUsuelle;
  colonne->AjouterFille(Blanc(transformation ? 2 : 5));
  // The first property holding an expression wins, in this order: pupil, scheme, teacher, then the
  // general one. The final fallback ensures there is something to build.
  Alo* e = proprieteDe_(s, sym::ExprEleve);
  if (!estExpression(e)) e = proprieteDe_(s, sym::ExprSchema);
  if (!estExpression(e)) e = proprieteDe_(s, sym::ExprProf);
  if (!estExpression(e)) e = proprieteDe_(s, sym::expression);
  if (!estExpression(e)) e = expInterrogation();
  std::string representation = texteDe_(s, sym::TypeRepresentation);
  bool arbre = minuscules(representation) == "toutarbre";
  ContexteConstruction ce = c;
  ce.arbreAutorise = true;
  ce.position = {};
  // The tree form changes both the expression and, through !arbre below, the frame, which then
  // takes the larger tree margins.
  TBoite* expression = ConstruireBoite(arbre ? EnToutArbre(e) : e, ce);
  std::string nomType = type != nullptr ? texteDe(type) : "";
  TBoite* q = question(expression, texteDe_(s, sym::consigne), nomType, !arbre, c, s);
  colonne->AjouterFille(rangeeQuestion(q, s, c));
  // Must be recorded before the closing blanks and rule are added, since it uses the last child.
  // The question row is child 2 after a text box and a blank, or child 1 without a text.
  colonne->EntreePosition(0, {colonne->NbFilles() - 1, titresResultat(s) ? 1 : 0});
  colonne->AjouterFille(Blanc(4));
  // Used outside any fraction, the bar still stretches to its container: when adjusted it widens
  // the column by 9 on each side, then takes that full width.
  colonne->AjouterFille(new TBoiteFraction(c.taille, c.couleur)); // the rule under the section
  colonne->AjouterFille(Blanc(4));
  return colonne;
}

} // namespace

// Returns null for any other operator. The node is read without a test, so e must not be null.
TBoite* construireDocument(Alo* e, const ContexteConstruction& c) {
  Alo* o = e->Operateur();
  if (o == op::etape) return construireEtape(e, c);
  if (o == op::donne) return construireDonne(e, c);
  if (o == sym::essais) return construireEssais(e, c);
  return nullptr;
}

TBoite* ConstruireBoiteDocument(Alo* element, const std::string& dossierImages) {
  ContexteConstruction c;
  c.position.clear();
  EtatProbleme p;
  auto* colonne = new TBoitesEmpilees(c.taille, c.couleur, 0);
  Alo* type = proprieteDe_(element, sym::Type);
  banniere.dossierImages = dossierImages;
  if (type == sym::Probleme) {
    for (Alo* l = proprieteDe_(element, sym::Sections); estListe(l); l = reste(l))
      colonne->AjouterFille(construireSection(tete(l), p, c, proprieteDe_(tete(l), sym::texte)));
  } else if (type == sym::Section) {
    colonne->AjouterFille(construireSection(element, p, c, proprieteDe_(element, sym::texte)));
  } else {
    // Any other object is treated as a single section numbered 0, with its statement as the
    // section text.
    colonne->AjouterFille(construireSection(element, p, c, proprieteDe_(element, sym::consigne)));
  }
  p.texteMixte = ajouterEnFin(p.texteMixte, sym::VLT_CR);
  p.texteMixte = ajouterEnFin(p.texteMixte, sym::FinProbleme);
  // The banner is laid out once, after all sections have added their text and the end mark is in
  // place. The section text boxes are updated from it only afterwards.
  MettreEnPageBanniere(p.texteMixte, 10);
  if (!p.boitesTextes.empty()) MaJHauteurProfondeurBoiteSection(p.boitesTextes);
  return colonne;
}
