/*
 * Edits what sits inside a section's texts: the expressions written between << and >>, and the
 * pictures written as vlt:img references. An edit works on a copy of the field's text and hands
 * the result to changerTexte or ecrireTexte. The commands for the two transformation kinds also
 * put the expression in the section's ExprProf, so that the statement and the expression worked on
 * agree, and call stockerSection once the properties are in place. When the folder changes, the
 * picture references are rewritten straight in the section objects, then the field shown is
 * refreshed.
 */
#include "atomes.h"
#include "chemins.h"
#include "dialogues.h"
#include "dialogues_fichiers.h"
#include "editeur_interne.h"
#include "editeur_probleme.h"
#include "erreurs.h"
#include "feuille.h"
#include "imprimeur.h"
#include "liste.h"
#include "objet.h"
#include "parseur.h"
#include "references_images.h"
#include "symboles_predefinis.h"
#include "texte_mixte.h"
#include "textes.h"

using namespace editeur;

namespace {

// The "<<" … ">>" around the place [debut, fin) of a text: the pair that
// holds it, else none (npos).
std::pair<size_t, size_t> crochetsAutour(const std::string& t, size_t debut, size_t fin) {
  // In "Calc <<x+1>> ok" the pair is [5, 12). A cursor at 5 or at 12 still counts as inside; at 14
  // the last "<<" before it is the same one, but 12 < 14 rejects it.
  size_t ouvre = t.rfind("<<", debut);
  if (ouvre == std::string::npos) return {std::string::npos, 0};
  size_t ferme = t.find(">>", ouvre + 2);
  if (ferme == std::string::npos || ferme + 2 < fin) return {std::string::npos, 0};
  return {ouvre, ferme + 2};
}

} // namespace

// The popup of the text boxes: expressions inside the texts, pictures.

bool EditeurProbleme::editerExpressionDuTexte(ChampTexte champ, int& debut, int& fin) {
  std::string t = texteDuChamp(champ);
  // Ends past the text are brought back to its length, and a fin before debut counts as a plain
  // cursor at debut.
  size_t d = std::min<size_t>(std::max(debut, 0), t.size()),
         f = std::min<size_t>(std::max(fin, debut), t.size());
  auto [ouvre, ferme] = crochetsAutour(t, d, f);
  Alo* existante = nullptr;
  if (ouvre != std::string::npos) {
    // The range grows to the whole pair, marks included, so the new expression replaces the old
    // one instead of nesting in it. The text read drops the four mark characters: for [5, 12) it
    // is the 3 characters from 7.
    d = ouvre;
    f = ferme;
    try {
      existante = ExpressionDeTexte(t.substr(ouvre + 2, ferme - ouvre - 4), false);
    } catch (const erreur_gene&) {
      // Text between the marks that cannot be read is no obstacle: the window opens without an
      // expression, and the result still replaces the pair.
      existante = nullptr;
    }
  } else {
    d = f; // a new expression goes after the selection
  }
  bool usuelle = section_ != nullptr && proprieteDe(section_, sym::TypeProbleme) == sym::TpbEnUsuelle;
  Alo* resultat = editerDansFenetre(expressionPleine(existante) ? sansMarques(existante) : nullptr, false);
  // Giving up, or leaving only the placeholder "?", keeps the text and the selection as they were.
  if (resultat == nullptr || resultat == expInterrogation()) return false;
  std::string lineaire = ToStrExpression(usuelle ? enArbreMarque(resultat) : sansMarques(resultat), false);
  std::string insere = "<<" + lineaire + ">>";
  t = t.substr(0, d) + insere + t.substr(f);
  // The new selection covers the marks too, so calling again with it finds the same pair.
  debut = static_cast<int>(d);
  fin = static_cast<int>(d + insere.size());
  changerTexte(champ, t);
  Alo* type = section_ == nullptr ? nullptr : proprieteDe(section_, sym::TypeProbleme);
  // In a transformation section the statement's expression is also the one to transform, so
  // ExprProf must follow it. It is stored without marks even when the text carries them.
  if (champ == ChampTexte::texte && (type == sym::TpbEnArbre || type == sym::TpbEnUsuelle)) {
    put_prop(section_, sansMarques(resultat), sym::ExprProf);
    stockerSection();
  }
  return true;
}

bool EditeurProbleme::editerEnArbre() {
  if (section_ == nullptr) return false;
  // A section already set to the usual form keeps that kind: the request is passed on rather than
  // turning it into a tree exercise.
  if (proprieteDe(section_, sym::TypeProbleme) == sym::TpbEnUsuelle) return editerEnUsuelle();
  put_prop(section_, sym::TpbEnArbre, sym::TypeProbleme);
  put_prop(section_, sym::ToutArbre, sym::TypeRepresentation);
  Alo* resultat =
      editerDansFenetre(sansMarques(expressionPleine(proprieteDe(section_, sym::ExprProf))), true);
  // The type and representation put above stay when the user gives up, so the section is stored
  // all the same.
  if (resultat == nullptr) {
    stockerSection();
    return false;
  }
  resultat = sansMarques(resultat);
  put_prop(section_, resultat, sym::ExprProf);
  champs_.choixSorte = static_cast<int>(SorteReponse::enArbre);
  appliquerSorteSans();
  ecrireTexte(ChampTexte::texte,
              texteAvecLignes("TransformerEnArbre", "<<" + ToStrExpression(resultat, false) + ">>"));
  stockerComparaison();
  stockerSection();
  return true;
}

bool EditeurProbleme::editerEnUsuelle() {
  if (section_ == nullptr) return false;
  put_prop(section_, sym::TpbEnUsuelle, sym::TypeProbleme);
  Alo* resultat =
      editerDansFenetre(sansMarques(expressionPleine(proprieteDe(section_, sym::ExprProf))), true);
  if (resultat == nullptr) {
    stockerSection();
    return false;
  }
  resultat = sansMarques(resultat);
  put_prop(section_, resultat, sym::ExprProf);
  // The comparison is fixed to idem here, whereas editerEnArbre leaves it to stockerComparaison.
  put_prop(section_, sym::idem, sym::comparaison);
  champs_.choixSorte = static_cast<int>(SorteReponse::enUsuelle);
  appliquerSorteSans();
  // The statement shows the expression with its tree marks, while ExprProf above keeps it without
  // them.
  ecrireTexte(
      ChampTexte::texte,
      texteAvecLignes("TransformerEnUsuelle", "<<" + ToStrExpression(enArbreMarque(resultat), false) + ">>"));
  stockerSection();
  return true;
}

bool EditeurProbleme::insererImage(int curseur) {
  if (section_ == nullptr) return false;
  std::string dossier = actions_.dossier(), nom;
  std::string filtre =
      texteDe("FiltreImages") + "|*.bmp;*.jpg;*.jpeg;*.png|" + texteDe("FiltreTousFichiers") + "|*";
  if (!dialogueOuvrir(texteDe("OuvrirImage"), filtre, dossier, nom, "")) return false;
  std::string message;
  // The hook is asked only about a file that exists; without a hook, existing is enough.
  if (!fichierExiste(nom))
    message = texteDe("fichier_existe_pas") + " : " + nom;
  else if (crochets.verifierImage)
    message = crochets.verifierImage(nom);
  if (!message.empty()) {
    messageAttention(message);
    return false;
  }
  std::string t = champs_.texte;
  size_t c = std::min<size_t>(std::max(curseur, 0), t.size());
  // The blank after the reference is what supprimerImage looks for to find its end. The path is
  // made relative to the sheet's folder, not to the local `dossier` handed to the dialog.
  t.insert(c, " vlt:img " + referenceImage(nom, actions_.dossier()) + " ");
  changerTexte(ChampTexte::texte, t);
  return true;
}

bool EditeurProbleme::supprimerImage(int curseur) {
  std::string t = champs_.texte;
  size_t c = std::min<size_t>(std::max(curseur, 0), t.size());
  // Inserting p.png after the a of "a b" gives "a vlt:img p.png  b", where i is 2 and fin 15. A
  // cursor from 2 to 15 picks this reference; erasing 14 characters from 1 leaves two blanks, one
  // of which goes, and "a b" is back.
  for (size_t i = t.find("vlt:img "); i != std::string::npos; i = t.find("vlt:img ", i + 1)) {
    size_t fin = t.find(' ', i + 8);
    if (fin == std::string::npos) fin = t.size();
    if (c < i || c > fin) continue;
    size_t debut = i > 0 && t[i - 1] == ' ' ? i - 1 : i;
    t.erase(debut, fin - debut);
    // the blanks put around the reference when it was inserted go with it
    if (debut + 1 < t.size() && t[debut] == ' ' && t[debut + 1] == ' ') t.erase(debut, 1);
    changerTexte(ChampTexte::texte, t);
    return true;
  }
  return false;
}

void EditeurProbleme::reecrireImages(const std::string& ancien, const std::string& nouveau) {
  // every section follows, not only the one shown: the pictures of the
  // others would be lost in the new folder
  for (const LigneGrille& l : actions_.liste().lignes()) {
    if (l.sorte != SorteLigne::section) continue;
    Alo* texte = enTexteMixte(proprieteDe(l.element, sym::texte));
    // When the conversion made a new list, it must be attached to the section first, or the
    // replacements below would be made in a list the section does not hold.
    if (texte != proprieteDe(l.element, sym::texte)) put_prop(l.element, texte, sym::texte);
    for (liste* c = static_cast<liste*>(texte); c != nullptr; c = c->reste)
      if (estChaine(c->tete)) {
        std::string avant = texteAtome(c->tete), apres = referencesDeplacees(avant, ancien, nouveau);
        if (apres != avant) remplacerTete(c, chaine(apres));
      }
  }
  if (section_ != nullptr)
    champs_.texte = TexteMixteVersEdition(enTexteMixte(proprieteDe(section_, sym::texte)));
}
