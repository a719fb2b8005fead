// The problem editor without its window: one exercise, or one problem and
// its current section, of the open sheet edited field by field. Every
// change goes into the item object at once; the problem list's rows of the
// item are refilled and the sheet marked modified. The window shows
// `champs()` after each command and passes each edit of a field to its
// `changer…` function; tests drive exactly the same calls.
//
// Rows are the problem list's rows (0 the first). In problem mode `rang()`
// is the problem's row and the current section, number n (from 1), is on
// row `rang() + n`.
#pragma once

#include <functional>
#include <string>

#include "actions_liste_pb.h"
#include "alo.h"
#include "references_images.h"

// The six expression panes.
enum class Panneau { expression, calcul, reponse, schema, enArbre, enUsuelle };
// The answer kinds of a section, in the order of the choice `RGTypeDeReponse`.
enum class SorteReponse { aucune = -1, zoneDeCalculs, reponseSimple, reponseAvecSchema, enArbre, enUsuelle };
// The keys of the answer kinds, in that order.
extern const char* const clesSortesReponse[5];
// The one-line texts of the editor holding a mixed text or a statement.
enum class ChampTexte { consigneExo, consigne, texte, preInvite, postInvite };

// What the window shows.
struct ChampsEditeur {
  std::string titre, motsCles;        // header: problem title (or nothing), keywords
  std::string consigneExo;            // exercise statement
  int typeExo = 0;                    // index in the type list (0 the empty item)
  std::string titreSection, consigne; // section title, statement of the calculation zone
  int typeSection = 0;
  std::string texte, preInvite, postInvite;  // edit forms
  SorteReponse sorte = SorteReponse::aucune; // aucune: the choice of the answer kind is shown
  int choixSorte = 1;                        // the selected item of the choice
  bool attendue = false;                     // rbExprAttendue (else rbExprFournie)
  bool comparaisonVisible = false;
  int comparaison = 1;                           // 0 idem, 1 =AC01, 2 Equiv
  bool variable = false, variableActive = false; // CBVariable
  int representation = 2;                        // ComboRepresentation
  int etayage = 1;                               // RGTypeRepresentation: 0 free, 1 scaffolded
};

struct EtatNavigation {
  bool precedent = false, suivant = false; // with first and last
  bool sectionPrecedente = false, sectionSuivante = false;
  bool enregistrer = false;
};

struct CrochetsEditeur {
  // Edits a step node modally (the expression window) and gives the
  // expression of its root step, or null when the user gave up. Empty: the
  // step's linear text edited in the message dialog (`editionParDialogue`).
  std::function<Alo*(Alo* etape)> editerEtape;
  // Checks a picture file before it goes into a text: empty when it can be
  // shown, else the message to show. Empty: the file must exist.
  std::function<std::string(const std::string& chemin)> verifierImage;
  std::function<void()> montrer; // the editor was opened on an item: show the window
  std::function<void()> cacher;  // the editor was closed
  // Previews: the mixed text viewer of an item or list at a level.
  std::function<void(Alo* cible, int niveau)> visualiser;
};

// The default modal edit: the step's linear text in the message dialog's
// edit line; a text that cannot be read is said and asked again with what
// was typed; null on cancel.
Alo* editionParDialogue(Alo* etape);

class EditeurProbleme {
public:
  // Takes over the list's calls to the editor (open, close, shown).
  explicit EditeurProbleme(ActionsListePb& actions);
  ~EditeurProbleme();
  EditeurProbleme(const EditeurProbleme&) = delete;
  EditeurProbleme& operator=(const EditeurProbleme&) = delete;

  CrochetsEditeur crochets;

  // `OuvrirDansEditeur`: section 0 an exercise, n a problem at section n;
  // with no item a new one is made and inserted at `rang`.
  void OuvrirDansEditeur(Alo* item, int rang, int section);
  void fermer();
  bool ouvert() const { return ouvert_; }
  bool modeProbleme() const { return probleme_ != nullptr; }
  Alo* exercice() const { return exercice_; }
  Alo* probleme() const { return probleme_; }
  Alo* section() const { return section_; }
  int rang() const { return rang_; }
  int numeroSection() const { return numero_; }
  int nombreSections() const;
  const ChampsEditeur& champs() const { return champs_; }
  EtatNavigation navigation() const;
  // The expression a pane shows (null when it is empty).
  Alo* expressionDe(Panneau p) const;
  // Whether the pane is among those shown.
  bool panneauVisible(Panneau p) const;

  // Field changes (nothing while the fields are filled).
  void changerTitre(const std::string& texte);
  void changerMotsCles(const std::string& texte);
  void changerTypeExo(int index);
  void changerTitreSection(const std::string& texte);
  void changerTypeSection(int index);
  void changerTexte(ChampTexte champ, const std::string& texte);
  void changerRepresentation(int index);
  void changerEtayage(int index);
  // The choice of the answer kind and `BtnOK`.
  void choisirSorte(int index) { champs_.choixSorte = index; }
  void appliquerSorte();
  // `BtnAnnulerReponse`: the question `reponse_perdue` answered yes.
  void annulerReponse();
  // `RGComparaison` and `CBVariable`.
  void changerComparaison(int index, bool variable);
  void choisirExprFournie();
  void choisirExprAttendue();

  // Double-click on a pane or its edit button: the expression window on it.
  // False when nothing changed.
  bool editerPanneau(Panneau p);

  // The popup of the text boxes. `debut` and `fin` delimit the selection
  // (the cursor when equal) in the field's text; they come back as the new
  // selection. False when the text did not change.
  bool editerExpressionDuTexte(ChampTexte champ, int& debut, int& fin);
  bool editerEnArbre();
  bool editerEnUsuelle();
  bool insererImage(int curseur);
  bool supprimerImage(int curseur);
  // The picture references of every section text, relative to `ancien`,
  // made relative to `nouveau` (absolute ones stay as they are).
  void reecrireImages(const std::string& ancien, const std::string& nouveau);

  // Navigation through the sheet and among the sections.
  void premier();
  void precedent();
  void suivant();
  void dernier();
  void allerSection(int numero);
  // New items.
  void nouveau();
  void nouvelExercice();
  void nouveauProbleme();
  void nouvelleSection();

  // Previews at a level of `ComboVisu` (0 to 4).
  void visualiserTout(int niveau);
  void visualiserProbleme(int niveau);
  void visualiserSection(int niveau);
  void visualiserExercice(int niveau);

  // Runs a command of the window with its errors shown, as the list does.
  bool proteger(const std::function<void()>& action) { return actions_.proteger(action); }
  ActionsListePb& actions() { return actions_; }

private:
  void allerARang(int rang);
  void ouvrirExercice(Alo* item, int rang);
  void ouvrirProbleme(Alo* item, int rang, int section);
  void chargerSection();
  void appliquerSorteSans();
  void remplirComparaison();
  void stockerComparaison();
  void stockerExercice();
  void stockerSection();
  void retirerDeSection(Alo* nom);
  std::string& texteDuChamp(ChampTexte champ);
  void ecrireTexte(ChampTexte champ, const std::string& texte);
  Alo* editerDansFenetre(Alo* expression, bool arbre);
  void reecrireTexteTransformation(Alo* expression, bool enArbre);
  void insererApres(Alo* item, int rang, bool probleme);
  int rangApresItem() const;

  ActionsListePb& actions_;
  bool ouvert_ = false;
  bool chargement_ = false;
  Alo* exercice_ = nullptr;
  Alo* probleme_ = nullptr;
  Alo* section_ = nullptr;
  int rang_ = 0;
  int numero_ = 0;
  ChampsEditeur champs_;
};
