/*
 * Keeps three things in step while a sheet item is edited: the item's properties, the field values
 * held in `champs_`, and the rows of the problem list. Opening sets either `exercice_` or
 * `probleme_` with `section_`, then fills the fields from the properties with `chargement_`
 * raised. The change methods go the other way: they do nothing during a load, otherwise update the
 * field, write the property and report the rows touched through `actions_`. A problem sits at row
 * `rang_` with its sections on the rows just below, so section `numero_` is at `rang_ + numero_`.
 */
#include "editeur_probleme.h"
#include "editeur_interne.h"
#include "outils_texte.h"

#include "apercu_feuille.h"
#include "arbres.h"
#include "atomes.h"
#include "chemins.h"
#include "dialogues.h"
#include "dialogues_fichiers.h"
#include "erreurs.h"
#include "etape.h"
#include "expression.h"
#include "feuille.h"
#include "imprimeur.h"
#include "liste.h"
#include "modes_comparaison.h"
#include "notations.h"
#include "objet.h"
#include "parseur.h"
#include "reglage_temporaire.h"
#include "symboles_predefinis.h"
#include "texte_mixte.h"
#include "textes.h"
#include "types_probleme.h"

const char* const clesSortesReponse[5] = {"ZoneDeCalculs", "ReponseSimple", "ReponseAvecSchema", "EnArbre",
                                          "EnUsuelle"};

namespace {

// A trimmed text into the property; an empty one removes it.
void mettreTexte(Alo* x, Alo* nom, const std::string& texte) {
  std::string t = sansBlancsAutour(texte);
  if (t.empty())
    retirerPropriete(x, nom);
  else
    put_prop(x, chaine(t), nom);
}

bool aDesVariables(Alo* e) { return estNoeud(e) && e->Variables() != nullptr; }

// The representation a step shows an expression in, from its tree marks.
const char* representationDes(Alo* e) {
  if (!estNoeud(e) || !e->Dev()) return "usuelle";
  return "ToutArbre";
}

// Indexes start at 1 in the order of typesProblemeOfferts; 0 stands for no type or one that is not
// offered. The third offered type gives 3, and typeDeLIndex(3) reads types[2] to get it back.
int indexDuType(Alo* type) {
  std::vector<Alo*> types = typesProblemeOfferts();
  for (size_t i = 0; i < types.size(); ++i)
    if (types[i] == type) return static_cast<int>(i) + 1;
  return 0;
}

// Null for 0 and for an index out of range, which the callers take as an order to remove the
// property.
Alo* typeDeLIndex(int index) {
  std::vector<Alo*> types = typesProblemeOfferts();
  return index >= 1 && index <= static_cast<int>(types.size()) ? types[index - 1] : nullptr;
}

// A mode and its `_subst` form share one index, so the caller must keep the substitution flag
// apart. An absent or unlisted mode gives 1.
int indexDuMode(Alo* mode) {
  if (mode == sym::idem || mode == sym::idem_subst) return 0;
  if (mode == sym::Equiv || mode == sym::Equiv_subst) return 2;
  return 1;
}

// The inverse of indexDuMode once the flag is added: index 2 with `variable` gives Equiv_subst,
// which indexDuMode turns back into 2. An index outside 0 to 2 is read as 1.
Alo* modeDeLIndex(int index, bool variable) {
  static Alo* const simples[3] = {sym::idem, sym::egal_AC01, sym::Equiv};
  static Alo* const substitutions[3] = {sym::idem_subst, sym::egal_AC01_subst, sym::Equiv_subst};
  index = index < 0 || index > 2 ? 1 : index;
  return variable ? substitutions[index] : simples[index];
}

} // namespace

using namespace editeur;

// ------------------------------------------------------------ the default modal edit

Alo* editionParDialogue(Alo* etape) {
  // Returns null when the user cancels, which leaves the expression alone, but the placeholder
  // when the line is validated blank. The placeholder itself is offered for editing as an empty
  // line.
  Alo* e = ExpressionDEtape(etape);
  std::string saisie = e == expInterrogation() ? std::string() : ToStrExpression(e, false);
  // a text that cannot be read is asked again, a few times at most
  for (int essai = 0; essai < 20; ++essai) {
    if (!demanderTexte(texteDe("Expression"), texteDe("SaisieExpressionLineaire"), saisie)) return nullptr;
    if (sansBlancsAutour(saisie).empty()) return expInterrogation();
    try {
      Alo* lue = ExpressionDeTexte(saisie, false);
      if (lue != nullptr) return lue;
    } catch (const erreur_gene& erreur) {
      // what was typed comes back in the edit line
      messageAttention(erreur.message());
    }
  }
  // Running out of attempts counts as a cancellation.
  return nullptr;
}

// ------------------------------------------------------------------- the editor

EditeurProbleme::EditeurProbleme(ActionsListePb& actions) : actions_(actions) {
  // The callbacks capture `this`, so they must not outlive the editor; the destructor empties
  // these same four.
  CrochetsFenetre& c = actions_.crochets;
  c.ouvrirEditeur = [this](Alo* item, int rang, int section) { OuvrirDansEditeur(item, rang, section); };
  c.fermerEditeur = [this] { fermer(); };
  c.editeurMontre = [this] { return ouvert_; };
  c.dossierChange = [this](const std::string& ancien, const std::string& nouveau) {
    reecrireImages(ancien, nouveau);
  };
}

EditeurProbleme::~EditeurProbleme() {
  CrochetsFenetre& c = actions_.crochets;
  c.ouvrirEditeur = nullptr;
  c.fermerEditeur = nullptr;
  c.editeurMontre = nullptr;
  c.dossierChange = nullptr;
}

int EditeurProbleme::nombreSections() const {
  return probleme_ == nullptr ? 0 : longueur(sectionsDe(probleme_));
}

void EditeurProbleme::OuvrirDansEditeur(Alo* item, int rang, int section) {
  // All three are cleared first, so that an exercise and a problem are never open together and a
  // section of the former item cannot receive an edit.
  exercice_ = probleme_ = section_ = nullptr;
  champs_ = ChampsEditeur();
  if (section <= 0)
    ouvrirExercice(item, rang);
  else
    ouvrirProbleme(item, rang, section);
  // `ouvert_` is set before the callbacks run, so that editeurMontre already answers true inside
  // them. The state callback runs only when the editor goes from closed to open, whereas `montrer`
  // runs at every opening.
  bool etaitOuvert = ouvert_;
  ouvert_ = true;
  if (!etaitOuvert && actions_.crochets.etat) actions_.crochets.etat();
  if (crochets.montrer) crochets.montrer();
}

void EditeurProbleme::fermer() {
  if (!ouvert_) return;
  // Lowered before the callbacks, so that a call to fermer from inside one of them returns at
  // once.
  ouvert_ = false;
  exercice_ = probleme_ = section_ = nullptr;
  if (crochets.cacher) crochets.cacher();
  if (actions_.crochets.etat) actions_.crochets.etat();
}

void EditeurProbleme::ouvrirExercice(Alo* item, int rang) {
  // Raised until the end of the scope: the change methods return early meanwhile, so filling the
  // fields cannot be mistaken for typing and written back.
  ReglageTemporaire<bool> chargement(chargement_, true);
  if (item == nullptr) {
    // The `::` is needed, since the class has a method of the same name that would be found first.
    item = ::nouvelExercice();
    actions_.elementInsere(item, rang);
    // The row is read back from the list after the insertion rather than taken to be the one asked
    // for.
    rang = actions_.liste().ligneCourante();
  }
  exercice_ = item;
  rang_ = rang;
  numero_ = 0;
  champs_.consigneExo = texteDePropriete(item, sym::consigne);
  champs_.typeExo = indexDuType(proprieteDe(item, sym::TypeProbleme));
  champs_.motsCles = texteDePropriete(item, sym::MotsCles);
}

void EditeurProbleme::ouvrirProbleme(Alo* item, int rang, int section) {
  ReglageTemporaire<bool> chargement(chargement_, true);
  if (item == nullptr) {
    item = ::nouveauProbleme();
    actions_.elementInsere(item, rang);
    rang = actions_.liste().ligneCourante();
    // A new problem needs two insertions, its own row and then that of its first section just
    // below, to keep the row arithmetic true.
    actions_.elementInsere(elementNieme(sectionsDe(item), 0), rang + 1);
    section = 1;
  }
  probleme_ = item;
  rang_ = rang;
  champs_.titre = texteDePropriete(item, sym::titre);
  champs_.motsCles = texteDePropriete(item, sym::MotsCles);
  int n = nombreSections();
  // Brings the number back into range: section 5 of a problem with 3 gives 3. The result is 1 even
  // when there are no sections.
  numero_ = std::max(1, std::min(section, n));
  chargerSection();
}

// Rebuilds every field from section `numero_`, so that nothing of the section shown before
// survives; only the title and keywords, which belong to the problem, are carried over. `numero_`
// must be set before the call.
void EditeurProbleme::chargerSection() {
  ReglageTemporaire<bool> chargement(chargement_, true);
  section_ = elementNieme(sectionsDe(probleme_), numero_ - 1);
  ChampsEditeur c;
  c.titre = champs_.titre;
  c.motsCles = champs_.motsCles;
  champs_ = c;
  Alo* s = section_;
  champs_.titreSection = texteDePropriete(s, sym::TitreSection);
  champs_.consigne = TexteMixteVersEdition(enTexteMixte(proprieteDe(s, sym::consigne)));
  champs_.typeSection = indexDuType(proprieteDe(s, sym::TypeProbleme));
  champs_.texte = TexteMixteVersEdition(enTexteMixte(proprieteDe(s, sym::texte)));
  Alo* type = proprieteDe(s, sym::TypeProbleme);
  // No property records the answer kind, so it is deduced: first from the two transformation
  // types, then from which expression is filled. ExprSchema is tested before ExprProf because an
  // answer with a schema can hold both, and would otherwise be taken for a simple answer.
  SorteReponse sorte = SorteReponse::aucune;
  if (type == sym::TpbEnArbre)
    sorte = SorteReponse::enArbre;
  else if (type == sym::TpbEnUsuelle)
    sorte = SorteReponse::enUsuelle;
  else if (expressionPleine(proprieteDe(s, sym::ExprEleve)))
    sorte = SorteReponse::zoneDeCalculs;
  else if (expressionPleine(proprieteDe(s, sym::ExprSchema)))
    sorte = SorteReponse::reponseAvecSchema;
  else if (expressionPleine(proprieteDe(s, sym::ExprProf)))
    sorte = SorteReponse::reponseSimple;
  bool vide = !expressionPleine(proprieteDe(s, sym::ExprEleve)) &&
              !expressionPleine(proprieteDe(s, sym::ExprProf)) &&
              !expressionPleine(proprieteDe(s, sym::ExprSchema));
  // Without a full expression or a transformation type there is no answer yet, and the fields keep
  // their defaults. Past this point `sorte` is always one of the real kinds.
  if (vide && sorte != SorteReponse::enArbre && sorte != SorteReponse::enUsuelle) return;
  champs_.choixSorte = static_cast<int>(sorte);
  appliquerSorteSans();
  if (proprieteDe(s, sym::comparaison) != nullptr) {
    champs_.attendue = true;
    remplirComparaison();
  }
}

// ------------------------------------------------------------- answer kinds

void EditeurProbleme::appliquerSorte() {
  if (section_ == nullptr || champs_.choixSorte < 0 || champs_.choixSorte > 4) return;
  appliquerSorteSans();
  stockerComparaison();
  stockerSection();
}

// Makes the fields and the section agree with `choixSorte`, without reporting a change. It also
// runs while a section loads, and can then write missing defaults such as Etayage or
// TypeRepresentation into it. The caller must have checked that `section_` is set.
void EditeurProbleme::appliquerSorteSans() {
  Alo* s = section_;
  SorteReponse sorte = static_cast<SorteReponse>(champs_.choixSorte);
  champs_.sorte = sorte;
  if (sorte == SorteReponse::enArbre) {
    put_prop(s, sym::TpbEnArbre, sym::TypeProbleme);
    put_prop(s, sym::ToutArbre, sym::TypeRepresentation);
    Alo* etayage = proprieteDe(s, sym::Etayage);
    if (etayage == sym::faux) {
      champs_.etayage = 0;
    } else {
      // Only an explicit `faux` turns Etayage off; an absent value is stored as `vrai`, so that
      // the representation test further down finds it.
      if (etayage != sym::vrai) put_prop(s, sym::vrai, sym::Etayage);
      champs_.etayage = 1;
    }
  } else if (sorte == SorteReponse::enUsuelle) {
    put_prop(s, sym::TpbEnUsuelle, sym::TypeProbleme);
  }
  if (sorte != SorteReponse::zoneDeCalculs) {
    champs_.preInvite = TexteMixteVersEdition(enTexteMixte(proprieteDe(s, sym::PreInvite)));
    champs_.postInvite = TexteMixteVersEdition(enTexteMixte(proprieteDe(s, sym::PostInvite)));
    // Etayage is looked at before TypeRepresentation, giving the indexes that
    // changerRepresentation understands. A tree section that had no Etayage has just received
    // `vrai` and gets 1; a section with neither property gets 2, and Usuelle is stored.
    Alo* etayage = proprieteDe(s, sym::Etayage);
    Alo* representation = proprieteDe(s, sym::TypeRepresentation);
    if (etayage == sym::vrai) {
      champs_.representation = 1;
    } else if (etayage == sym::faux) {
      champs_.representation = 0;
    } else if (representation != nullptr && representation != sym::Usuelle) {
      champs_.representation = 3;
    } else {
      champs_.representation = 2;
      put_prop(s, sym::Usuelle, sym::TypeRepresentation);
    }
    champs_.attendue = true;
  } else {
    // In a calculation zone the expression may be supplied or expected, and the presence of a
    // comparison mode tells which. The other kinds always expect an answer.
    champs_.typeSection = indexDuType(proprieteDe(s, sym::TypeProbleme));
    champs_.attendue = proprieteDe(s, sym::comparaison) != nullptr;
  }
  remplirComparaison();
}

// Fills the comparison fields only; stockerComparaison is what writes the mode. A stored mode wins
// over the default for the kind. For example, a simple answer holding Equiv_subst gives index 2,
// with `variable` true only if its ExprProf contains variables.
void EditeurProbleme::remplirComparaison() {
  SorteReponse sorte = champs_.sorte;
  bool zone = sorte == SorteReponse::zoneDeCalculs;
  bool reponse = sorte == SorteReponse::reponseSimple || sorte == SorteReponse::reponseAvecSchema;
  // The two transformation kinds never show the comparison choice.
  champs_.comparaisonVisible = reponse || (zone && champs_.attendue);
  Alo* mode = section_ == nullptr ? nullptr : proprieteDe(section_, sym::comparaison);
  if (mode != nullptr) {
    champs_.attendue = true;
  } else if (zone) {
    mode = sym::Equiv;
  } else if (sorte == SorteReponse::reponseAvecSchema) {
    mode = sym::idem;
  } else {
    mode = sym::egal_AC01;
  }
  champs_.comparaison = indexDuMode(mode);
  const ModeComparaison* m = modeComparaison(mode);
  champs_.variable = m != nullptr && m->substitution;
  Alo* e = expressionDe(zone ? Panneau::calcul : Panneau::reponse);
  champs_.variableActive = aDesVariables(e);
  // Substitution makes no sense without variables, so the flag drops and the next store writes the
  // plain form of the mode.
  if (!champs_.variableActive) champs_.variable = false;
}

// The property exists exactly when an answer is expected, which is how loading later tells an
// expected expression from a supplied one.
void EditeurProbleme::stockerComparaison() {
  if (section_ == nullptr) return;
  if (champs_.attendue)
    put_prop(section_, modeDeLIndex(champs_.comparaison, champs_.variable), sym::comparaison);
  else
    retirerPropriete(section_, sym::comparaison);
}

void EditeurProbleme::changerComparaison(int index, bool variable) {
  if (chargement_ || section_ == nullptr) return;
  champs_.comparaison = index;
  champs_.variable = variable && champs_.variableActive;
  stockerComparaison();
  stockerSection();
}

void EditeurProbleme::choisirExprFournie() {
  if (chargement_ || section_ == nullptr) return;
  champs_.attendue = false;
  champs_.comparaisonVisible = false;
  retirerPropriete(section_, sym::comparaison);
  stockerSection();
}

void EditeurProbleme::choisirExprAttendue() {
  if (chargement_ || section_ == nullptr) return;
  // The order counts: remplirComparaison reads `attendue` to decide visibility and picks the mode
  // that stockerComparaison then writes. In a zone without a stored mode this gives index 2, so
  // Equiv is stored.
  champs_.attendue = true;
  remplirComparaison();
  stockerComparaison();
  stockerSection();
}

void EditeurProbleme::annulerReponse() {
  if (section_ == nullptr) return;
  // Any reply other than Oui leaves the section untouched.
  if (questionOuiNonAnnuler(texteDe("reponse_perdue"), "non") != ResultatDialogue::Oui) return;
  for (Alo* nom : {sym::TypeProbleme, sym::ExprEleve, sym::ExprProf, sym::ExprSchema, sym::PostInvite,
                   sym::PreInvite, sym::consigne, sym::TypeRepresentation, sym::Etayage, sym::comparaison})
    retirerPropriete(section_, nom);
  stockerSection();
  // Reloading after the removal resets the answer fields; the section's title and text are not in
  // the list above and so survive.
  chargerSection();
}

// ---------------------------------------------------------------- fields

void EditeurProbleme::stockerExercice() { actions_.elementsChanges({rang_}); }

// Reports two rows, the problem's and the current section's: a problem at row 4 with section 2
// open gives rows 4 and 6.
void EditeurProbleme::stockerSection() {
  if (probleme_ == nullptr) return;
  actions_.elementsChanges({rang_, rang_ + numero_});
}

void EditeurProbleme::changerTitre(const std::string& texte) {
  if (chargement_) return;
  champs_.titre = texte;
  if (probleme_ != nullptr) {
    mettreTexte(probleme_, sym::titre, texte);
    stockerSection();
  }
}

void EditeurProbleme::changerMotsCles(const std::string& texte) {
  if (chargement_) return;
  champs_.motsCles = texte;
  // Keywords belong to the whole item, so they go to the problem and not to its section, or to the
  // exercise when one is open.
  Alo* item = probleme_ != nullptr ? probleme_ : exercice_;
  if (item == nullptr) return;
  mettreTexte(item, sym::MotsCles, texte);
  probleme_ != nullptr ? stockerSection() : stockerExercice();
}

void EditeurProbleme::changerTypeExo(int index) {
  if (chargement_ || exercice_ == nullptr) return;
  champs_.typeExo = index;
  Alo* type = typeDeLIndex(index);
  if (type == nullptr)
    retirerPropriete(exercice_, sym::TypeProbleme);
  else
    put_prop(exercice_, type, sym::TypeProbleme);
  stockerExercice();
}

void EditeurProbleme::changerTitreSection(const std::string& texte) {
  if (chargement_ || section_ == nullptr) return;
  champs_.titreSection = texte;
  mettreTexte(section_, sym::TitreSection, texte);
  stockerSection();
}

void EditeurProbleme::changerTypeSection(int index) {
  if (chargement_ || section_ == nullptr) return;
  champs_.typeSection = index;
  Alo* type = typeDeLIndex(index);
  if (type == nullptr) {
    retirerPropriete(section_, sym::TypeProbleme);
  } else {
    put_prop(section_, type, sym::TypeProbleme);
    // a blank statement takes the type's name
    if (sansBlancsAutour(champs_.consigne).empty()) ecrireTexte(ChampTexte::consigne, texteDe(type));
  }
  stockerSection();
}

// Returns a reference, so that ecrireTexte can assign the field through it.
std::string& EditeurProbleme::texteDuChamp(ChampTexte champ) {
  switch (champ) {
  case ChampTexte::consigneExo: return champs_.consigneExo;
  case ChampTexte::consigne: return champs_.consigne;
  case ChampTexte::texte: return champs_.texte;
  case ChampTexte::preInvite: return champs_.preInvite;
  case ChampTexte::postInvite: return champs_.postInvite;
  }
  return champs_.texte;
}

// Updates the field and its property, but neither tests `chargement_` nor reports the change.
// Methods that set a text as part of a larger edit call it directly and report once at the end;
// changerTexte adds both steps for typed text.
void EditeurProbleme::ecrireTexte(ChampTexte champ, const std::string& texte) {
  texteDuChamp(champ) = texte;
  if (champ == ChampTexte::consigneExo) {
    if (exercice_ != nullptr) mettreTexte(exercice_, sym::consigne, texte);
    return;
  }
  if (section_ == nullptr) return;
  Alo* nom = champ == ChampTexte::consigne    ? sym::consigne
             : champ == ChampTexte::texte     ? sym::texte
             : champ == ChampTexte::preInvite ? sym::PreInvite
                                              : sym::PostInvite;
  // A null result can mean a blank text or one that could not be read; the branch below tells them
  // apart by looking at the text itself.
  Alo* liste = EditionVersTexteMixte(texte);
  if (champ == ChampTexte::consigne) {
    // the statement of a zone is a plain string
    mettreTexte(section_, nom, texte);
  } else if (liste == nullptr) {
    retirerPropriete(section_, nom);
    // an expression that cannot be read yet: the text is kept as it was typed
    if (!sansBlancsAutour(texte).empty())
      put_prop(section_, versListe({chaine(sansBlancsAutour(texte))}), nom);
  } else {
    put_prop(section_, liste, nom);
  }
}

void EditeurProbleme::changerTexte(ChampTexte champ, const std::string& texte) {
  if (chargement_) return;
  ecrireTexte(champ, texte);
  if (champ == ChampTexte::consigneExo)
    stockerExercice();
  else
    stockerSection();
}

// Writes the pair of properties from which appliquerSorteSans finds the same index again.
void EditeurProbleme::changerRepresentation(int index) {
  if (chargement_ || section_ == nullptr) return;
  champs_.representation = index;
  switch (index) {
  case 0:
    put_prop(section_, sym::ToutArbre, sym::TypeRepresentation);
    put_prop(section_, sym::faux, sym::Etayage);
    break;
  case 1:
    put_prop(section_, sym::ToutArbre, sym::TypeRepresentation);
    put_prop(section_, sym::vrai, sym::Etayage);
    break;
  case 2:
    put_prop(section_, sym::Usuelle, sym::TypeRepresentation);
    // Etayage has to go here: it is examined first on loading, so a leftover `vrai` would bring
    // the section back as index 1 instead of 2.
    retirerPropriete(section_, sym::Etayage);
    break;
  default:
    put_prop(section_, sym::ChoixEleve, sym::TypeRepresentation);
    retirerPropriete(section_, sym::Etayage);
  }
  // the section object changed: the list shows the same texts, the sheet is to be saved
  stockerSection();
}

void EditeurProbleme::changerEtayage(int index) {
  if (chargement_ || section_ == nullptr) return;
  champs_.etayage = index;
  put_prop(section_, index == 0 ? sym::faux : sym::vrai, sym::Etayage);
  stockerSection();
}

// ----------------------------------------------------------------- panes

Alo* EditeurProbleme::expressionDe(Panneau p) const {
  switch (p) {
  case Panneau::expression: return expressionPleine(proprieteDe(exercice_, sym::expression));
  case Panneau::calcul: return expressionPleine(proprieteDe(section_, sym::ExprEleve));
  case Panneau::reponse: return expressionPleine(proprieteDe(section_, sym::ExprProf));
  case Panneau::schema: return expressionPleine(proprieteDe(section_, sym::ExprSchema));
  case Panneau::enArbre:
  case Panneau::enUsuelle: return sansMarques(expressionPleine(proprieteDe(section_, sym::ExprProf)));
  }
  return nullptr;
}

bool EditeurProbleme::panneauVisible(Panneau p) const {
  SorteReponse s = champs_.sorte;
  switch (p) {
  case Panneau::expression: return exercice_ != nullptr;
  case Panneau::calcul: return s == SorteReponse::zoneDeCalculs;
  case Panneau::reponse: return s == SorteReponse::reponseSimple || s == SorteReponse::reponseAvecSchema;
  case Panneau::schema: return s == SorteReponse::reponseAvecSchema;
  case Panneau::enArbre: return s == SorteReponse::enArbre;
  case Panneau::enUsuelle: return s == SorteReponse::enUsuelle;
  }
  return false;
}

// Returns what the step editor gives back, null meaning that the edit was abandoned. The window's
// own editor is used when its callback is set, the dialog otherwise.
Alo* EditeurProbleme::editerDansFenetre(Alo* expression, bool arbre) {
  Alo* e = expression == nullptr ? expInterrogation() : expression;
  if (arbre) e = enArbreMarque(e);
  ArgumentsEtape a;
  a.expression = e;
  // With nothing to edit yet, the placeholder is shown in usual form even if tree marks were asked
  // for.
  a.representation = chaine(expression == nullptr ? "usuelle" : representationDes(e));
  a.etayage = chaine("vrai");
  std::string type = texteDePropriete(section_ != nullptr ? section_ : exercice_, sym::TypeProbleme);
  if (!type.empty()) a.type = chaine(type);
  Alo* etape = CreerEtape(a);
  Alo* resultat = crochets.editerEtape ? crochets.editerEtape(etape) : editionParDialogue(etape);
  return resultat;
}

bool EditeurProbleme::editerPanneau(Panneau p) {
  if (!panneauVisible(p)) return false;
  bool transformation = p == Panneau::enArbre || p == Panneau::enUsuelle;
  Alo* type = proprieteDe(section_, sym::TypeProbleme);
  // Tree marks are wanted only in a transformation pane, and not when the section's representation
  // is Usuelle.
  bool arbre = (type == sym::TpbEnArbre || type == sym::TpbEnUsuelle) &&
               proprieteDe(section_, sym::TypeRepresentation) != sym::Usuelle && transformation;
  Alo* resultat = editerDansFenetre(sansMarques(expressionDe(p)), arbre);
  if (resultat == nullptr) return false;
  // Marks serve the display only and are stripped before the expression is stored.
  resultat = sansMarques(resultat);
  Alo* nom = p == Panneau::expression ? sym::expression
             : p == Panneau::calcul   ? sym::ExprEleve
             : p == Panneau::schema   ? sym::ExprSchema
                                      : sym::ExprProf;
  Alo* cible = p == Panneau::expression ? exercice_ : section_;
  put_prop(cible, resultat, nom);
  // Done before the change is reported, so that the list is told once, with expression and text
  // already in agreement.
  if (transformation) reecrireTexteTransformation(resultat, p == Panneau::enArbre);
  if (p == Panneau::expression) {
    stockerExercice();
  } else {
    // The new expression may have gained or lost variables, which decides whether substitution can
    // be offered.
    remplirComparaison();
    stockerSection();
  }
  return true;
}

// Keeps the expression quoted in the section's text equal to the one just edited. For a change to
// usual form it is quoted with tree marks, since the tree is then the starting point.
void EditeurProbleme::reecrireTexteTransformation(Alo* expression, bool enArbre) {
  Alo* montree = enArbre ? expression : enArbreMarque(expression);
  std::string lineaire = ToStrExpression(montree, false);
  std::string t = champs_.texte;
  // Only what lies between the first "<<" and the next ">>" is replaced. In "Ecrire <<a+b>> ici",
  // `ouvre` is 7 and `ferme` 12, so the first 9 characters and everything from 12 on are kept. A
  // blank text, or one without a complete pair, is replaced whole by the predefined sentence.
  size_t ouvre = t.find("<<"), ferme = ouvre == std::string::npos ? ouvre : t.find(">>", ouvre);
  if (sansBlancsAutour(t).empty() || ferme == std::string::npos)
    t = texteAvecLignes(enArbre ? "TransformerEnArbre" : "TransformerEnUsuelle", "<<" + lineaire + ">>");
  else
    t = t.substr(0, ouvre + 2) + lineaire + t.substr(ferme);
  ecrireTexte(ChampTexte::texte, t);
}

// ------------------------------------------------------------ navigation

int EditeurProbleme::rangApresItem() const { return rang_ + nombreSections() + 1; }

EtatNavigation EditeurProbleme::navigation() const {
  EtatNavigation n;
  int dernier = actions_.liste().nombreLignes() - 1;
  n.precedent = rang_ != 0;
  // Compares the last row the item fills with the last row of the list, so a final problem has no
  // next item even though its section rows follow it.
  n.suivant = rang_ + nombreSections() < dernier;
  n.sectionPrecedente = numero_ > 1;
  n.sectionSuivante = probleme_ != nullptr && numero_ < nombreSections();
  n.enregistrer = actions_.modifiee();
  return n;
}

void EditeurProbleme::allerARang(int rang) {
  const ListeProblemes& l = actions_.liste();
  if (rang < 0 || rang >= l.nombreLignes()) return;
  Alo* e = l.elementDe(rang);
  if (estExercice(e)) {
    OuvrirDansEditeur(e, rang, 0);
  } else if (estProbleme(e)) {
    OuvrirDansEditeur(e, rang, 1);
  } else if (estSection(e)) {
    Alo* p = nullptr;
    int rp = l.ProblemeDeLaLigne(rang, &p);
    // The distance between the two rows is the section number: row 6 under a problem at row 4
    // opens section 2.
    if (rp >= 0) OuvrirDansEditeur(p, rp, rang - rp);
  }
}

void EditeurProbleme::premier() { allerARang(0); }
void EditeurProbleme::dernier() { allerARang(actions_.liste().nombreLignes() - 1); }

void EditeurProbleme::precedent() {
  // Goes up one row, not one item, so the row above a problem may be the last section of the
  // problem before it, which is then opened there.
  if (rang_ > 0) allerARang(rang_ - 1);
}

void EditeurProbleme::suivant() {
  // Steps over the section rows of an open problem, which would otherwise only reopen the same
  // problem.
  int r = modeProbleme() ? rangApresItem() : rang_ + 1;
  if (r < actions_.liste().nombreLignes()) allerARang(r);
}

void EditeurProbleme::allerSection(int numero) {
  if (probleme_ == nullptr || numero < 1 || numero > nombreSections()) return;
  // Set first, because chargerSection and the row selection below both depend on it.
  numero_ = numero;
  chargerSection();
  actions_.liste().choisirLigne(rang_ + numero_);
  if (actions_.crochets.etat) actions_.crochets.etat();
  if (crochets.montrer) crochets.montrer();
}

void EditeurProbleme::insererApres(Alo* item, int rang, bool probleme) {
  (void)item;
  // The null item asks the opening methods to create one, and the section number chooses its kind:
  // 1 for a problem, 0 for an exercise.
  OuvrirDansEditeur(nullptr, rang, probleme ? 1 : 0);
}

void EditeurProbleme::nouveau() {
  // Creates an item of the same kind as the open one, after all of its rows.
  insererApres(nullptr, modeProbleme() ? rangApresItem() : rang_ + 1, modeProbleme());
}
void EditeurProbleme::nouvelExercice() {
  insererApres(nullptr, modeProbleme() ? rangApresItem() : rang_ + 1, false);
}
void EditeurProbleme::nouveauProbleme() {
  insererApres(nullptr, modeProbleme() ? rangApresItem() : rang_ + 1, true);
}

void EditeurProbleme::nouvelleSection() {
  if (probleme_ == nullptr) return;
  Alo* s = ::nouvelleSection();
  Alo* sections = sectionsDe(probleme_);
  // The section goes in just after the current one, and the resulting list is stored before the
  // row is announced. With section 2 open in a problem at row 4, the new row is 7 and `numero_`
  // becomes 3.
  put_prop(probleme_, inserer(sections, numero_, s), sym::Sections);
  actions_.elementInsere(s, rang_ + numero_ + 1);
  numero_ += 1;
  chargerSection();
  stockerSection();
  if (crochets.montrer) crochets.montrer();
}

// --------------------------------------------------------------- previews

void EditeurProbleme::visualiserTout(int niveau) {
  // The list is rebuilt before the sheet's items are read from it for the preview.
  actions_.liste().ReconstruireListe();
  Alo* items = itemsDe(actions_.liste().feuille());
  crochets.visualiser ? crochets.visualiser(items, niveau) : VisualiserElements(items, niveau);
}

void EditeurProbleme::visualiserProbleme(int niveau) {
  if (probleme_ == nullptr) return;
  // The window's preview callback is preferred when set; the same choice is made for each kind of
  // preview.
  crochets.visualiser ? crochets.visualiser(probleme_, niveau) : VisualiserElements(probleme_, niveau);
}

void EditeurProbleme::visualiserSection(int niveau) {
  if (section_ == nullptr) return;
  crochets.visualiser ? crochets.visualiser(section_, niveau) : VisualiserElements(section_, niveau);
}

void EditeurProbleme::visualiserExercice(int niveau) {
  if (exercice_ == nullptr) return;
  crochets.visualiser ? crochets.visualiser(exercice_, niveau) : VisualiserElements(exercice_, niveau);
}
