/*
 * Runs the editor's commands as transactions on the expression, cursor, selection and undo memory.
 * `garde` copies the four, refuses while an operation is named, and puts the copies back when the
 * action answers false or raises an `erreur_gene`. Inside it `appliquerCommande` hands the
 * selection, or else the cursor, to an editing function and stores what comes back; cut and paste
 * do this themselves. `normaliser` then makes the positions fit the new expression. `fixer` and
 * `fixerPositions` act without that guard.
 */
#include "session_edition.h"

#include "arbres.h"
#include "erreurs.h"
#include "expression.h"
#include "imprimeur.h"
#include "insertion.h"
#include "liste.h"
#include "marqueurs.h"
#include "operation_en_cours.h"
#include "parseur.h"
#include "positions.h"
#include "remplacement.h"
#include "symboles_predefinis.h"
#include "textes.h"
#include "valeurs.h"
#include "verification_syntaxe.h"

namespace {

// Compares with `rien` alone: null passes as a position, so `appliquerCommande` turns null into
// `rien` first.
bool positionReelle(Alo* p) { return p != sym::rien; }

} // namespace

SessionEdition::SessionEdition(Alo* expression, Alo* curseur, Representation r, bool etayage)
    : expression_(expression), curseur_(curseur), selection_(sym::rien), representation_(r),
      etayage_(etayage) {
  if (curseur_ == sym::rien || !est_position_normale(curseur_, expression_)) curseur_ = liste1(sym::derriere);
  curseur_ = DescendreCurseur(curseur_, expression_);
}

bool SessionEdition::saisiePermise() const {
  switch (representation_) {
  case Representation::usuelle: return true;
  case Representation::toutArbre: return false;
  case Representation::mixte: break;
  }
  if (!positionReelle(selection_)) return etatSaisie_;
  Alo* choisi = ExpressionEnPosition(selection_, expression_);
  std::vector<Alo*> v = versVecteur(selection_);
  Alo* parent = expression_;
  if (!v.empty()) {
    // Without its last element the selection names the parent: (0 1) gives (0). An empty one
    // leaves the whole expression as its own parent.
    v.pop_back();
    parent = ExpressionEnPosition(versListe(v), expression_);
  }
  return !(choisi->Dev() && parent->Dev());
}

// The order counts: unfit positions go first, then a cursor at the end of the expression is set if
// neither is left, and only then is a missing cursor taken from the right end of the selection.
// The selection stays current alongside that cursor.
void SessionEdition::normaliser() {
  // positions an operation could not place are dropped rather than shown
  if (positionReelle(selection_) && !est_position_normale(selection_, expression_)) selection_ = sym::rien;
  if (positionReelle(curseur_) && !est_position_normale(curseur_, expression_)) curseur_ = sym::rien;
  if (!positionReelle(curseur_) && !positionReelle(selection_)) curseur_ = liste1(sym::derriere);
  if (positionReelle(selection_)) {
    selection_ = CurseurPasMoinsSeul(selection_, expression_);
    if (!positionReelle(curseur_)) curseur_ = PositionDeBoutDeSelection(expression_, selection_, sym::droite);
  }
  if (positionReelle(curseur_)) curseur_ = DescendreCurseur(curseur_, expression_);
}

bool SessionEdition::garde(const std::function<bool()>& action) {
  Alo* e = expression_;
  Alo* c = curseur_;
  Alo* s = selection_;
  // The undo memory is copied whole, so that records a command makes before it is refused vanish
  // with it.
  MemoireAnnulation memoire = annulation_;
  message_.clear();
  // while another operation runs, commands return at once
  if (operationOccupee()) return false;
  bool fait = false;
  try {
    fait = action();
  } catch (const erreur_gene& x) {
    message_ = x.message();
    fait = false;
  }
  if (!fait) {
    expression_ = e;
    curseur_ = c;
    selection_ = s;
    annulation_ = memoire;
  }
  return fait;
}

bool SessionEdition::appliquerCommande(const Operation& operation) {
  return garde([&] {
    // Named after the busy test of `garde`, so it does not stop this command but does stop another
    // one started while it runs.
    OperationNommee nom("traitement");
    bool avecSelection = positionReelle(selection_);
    if (!avecSelection && !positionReelle(curseur_)) return false;
    // Recorded with the cursor and selection as they are now, so that undo returns to them and not
    // to where an earlier command left them.
    memoriser();
    ResultatCommande r = operation(expression_, avecSelection ? selection_ : curseur_, avecSelection);
    if (r.sorte == ResultatCommande::Sorte::refus) return false;
    if (r.sorte == ResultatCommande::Sorte::texte) {
      ResultatAnalyse a = AnalyserTexte(r.texte, false);
      expression_ = a.expression;
      curseur_ = a.position;
      selection_ = sym::rien;
    } else {
      expression_ = r.expression;
      curseur_ = r.curseur == nullptr ? sym::rien : r.curseur;
      selection_ = r.selection == nullptr ? sym::rien : r.selection;
    }
    // a result the kernel could not build is refused rather than shown
    if (expression_ == expErreur()) return false;
    if (!positionReelle(curseur_) && !positionReelle(selection_)) curseur_ = liste1(sym::derriere);
    normaliser();
    // After a command on a selection the typing state is on, which lets the next keys act at the
    // cursor in the mixed representation.
    if (avecSelection && representation_ != Representation::toutArbre) etatSaisie_ = true;
    memoriser();
    return true;
  });
}

bool SessionEdition::inserer(const std::string& modele, ModeEdition) {
  return appliquerCommande([&](Alo* e, Alo* p, bool s) { return insertExp1(e, p, modele, s); });
}

bool SessionEdition::effacer(SorteEffacement sorte, ModeEdition mode) {
  // `::` reaches the free function; the bare name would find this method.
  return appliquerCommande([&](Alo* e, Alo* p, bool s) { return ::effacer(e, p, mode, sorte, s); });
}

bool SessionEdition::changerCollage() {
  return appliquerCommande([](Alo* e, Alo* p, bool s) { return ::changerCollage(e, p, s); });
}

bool SessionEdition::effacerEtape() {
  return appliquerCommande([](Alo*, Alo*, bool) { return ::effacerEtape(); });
}

bool SessionEdition::deplacer(Deplacement d) {
  return garde([&] {
    // Left and right only close the selection onto that end, without a further step; other moves
    // start from its right end. If such a move fails, `garde` brings the selection back.
    if (positionReelle(selection_) && (d == Deplacement::gauche || d == Deplacement::droite)) {
      curseur_ = PositionDeBoutDeSelection(expression_, selection_,
                                           d == Deplacement::gauche ? sym::gauche : sym::droite);
      selection_ = sym::rien;
      normaliser();
      return true;
    }
    if (positionReelle(selection_)) {
      curseur_ = PositionDeBoutDeSelection(expression_, selection_, sym::droite);
      selection_ = sym::rien;
    }
    if (!positionReelle(curseur_)) return false;
    Alo* c = deplacerDansTexte(expression_, curseur_, d);
    if (c == sym::rien) return false;
    curseur_ = c;
    normaliser();
    return true;
  });
}

bool SessionEdition::monterDescendre(bool haut) {
  return garde([&] {
    Alo* depart = positionReelle(selection_) ? PositionDeBoutDeSelection(expression_, selection_, sym::droite)
                                             : curseur_;
    if (!positionReelle(depart)) return false;
    Alo* c = traiteCurseurHautBas(expression_, depart, haut);
    if (c == sym::rien) return false;
    curseur_ = c;
    selection_ = sym::rien;
    // Called once `curseur_` holds the new place, since the old and the new are both passed on.
    // The answer is dropped because the move counts as done either way.
    recreerProduitDuCurseur(depart);
    return true;
  });
}

bool SessionEdition::selectionner(Alo* position) {
  return garde([&] {
    if (!positionReelle(position) || !est_position_normale(position, expression_)) return false;
    selection_ = CorrigerSelection(position, expression_);
    // Cleared so that `normaliser` puts the cursor at the right end of the new selection instead
    // of keeping the old one.
    curseur_ = sym::rien;
    normaliser();
    return true;
  });
}

bool SessionEdition::ajouterSelection(Alo* position) {
  return garde([&] {
    if (!positionReelle(position) || !est_position_normale(position, expression_)) return false;
    // The point is corrected alone, then joined to the present selection and the whole corrected
    // again; `rien` refuses, and the former selection stays.
    Alo* point = CorrigerSelection(pppeConnexe(position, position, expression_), expression_);
    Alo* s = CorrigerSelection(pppe(selection_, point, expression_), expression_);
    if (!positionReelle(s)) return false;
    selection_ = s;
    curseur_ = sym::rien;
    normaliser();
    return true;
  });
}

bool SessionEdition::placerCurseur(Alo* position) {
  return garde([&] {
    if (!positionReelle(position) || !est_position_normale(position, expression_)) return false;
    curseur_ = position;
    selection_ = sym::rien;
    normaliser();
    return true;
  });
}

bool SessionEdition::copier() {
  return garde([&] {
    if (!positionReelle(selection_)) return false;
    Alo* x = ExpressionEnPosition(selection_, expression_);
    // Refused before the clipboard is written, so its former text survives when "?" or an error is
    // selected.
    if (x == expInterrogation() || x == expErreur()) return false;
    pressePapiers() = ExpToStr(x);
    return true;
  });
}

bool SessionEdition::couper() {
  return garde([&] {
    if (!positionReelle(selection_)) return false;
    Alo* x = ExpressionEnPosition(selection_, expression_);
    if (x == expInterrogation() || x == expErreur()) return false;
    memoriser();
    pressePapiers() = ExpToStr(x);
    ResultatCommande r =
        ::effacer(expression_, selection_, ModeEdition::structure, SorteEffacement::suppr, true);
    expression_ = r.expression;
    curseur_ = r.curseur;
    selection_ = sym::rien;
    normaliser();
    memoriser();
    return true;
  });
}

bool SessionEdition::coller() { return collerSurMarque(0, sym::rien, 0); }

bool SessionEdition::recreerProduitDuCurseur(Alo* ancienCurseur) {
  Alo* e = RecreerProduitDuCurseur(expression_, ancienCurseur, curseur_);
  if (e == expression_) return false;
  expression_ = e;
  if (positionReelle(selection_) && !est_position_normale(selection_, expression_)) selection_ = sym::rien;
  // recorded, so that undo gives back the product as it was
  memoriser();
  return true;
}

bool SessionEdition::collerSurMarque(int mode, Alo* noeud, int indiceEnfant) {
  return garde([&] {
    Alo* x = expressionDuPressePapiers(pressePapiers());
    if (x == nullptr) return false;
    bool arbre = representation_ != Representation::usuelle;
    // A mark counts only in a tree representation and with no selection; `modeNoeud` also needs
    // the node to be empty, so a paste there overwrites nothing.
    bool surMarque = arbre && !positionReelle(selection_) && positionReelle(noeud) &&
                     (mode == modeFils || mode == modeParentADroite || mode == modeParentAGauche ||
                      (mode == modeNoeud && EstVide(ExpressionEnPosition(noeud, expression_))));
    bool etapeVide = EstVide(expression_);
    if (representation_ == Representation::toutArbre && !positionReelle(selection_) && !surMarque &&
        !etapeVide)
      return false;
    if (etayage_ && !ErreurSyntaxeExpression(x, nullptr, false).bienFormee) {
      message_ = texteDe("ErreurDeSyntaxeColler");
      return false;
    }
    if (surMarque ||
        (etapeVide && !positionReelle(selection_) && representation_ == Representation::toutArbre))
      return collerDansArbre(x, surMarque ? mode : 0, noeud, indiceEnfant);
    bool avecSelection = positionReelle(selection_);
    Alo* p = avecSelection ? selection_ : curseur_;
    if (!positionReelle(p)) return false;
    memoriser();
    if (DansNombre(p, expression_)) {
      // inside a number the text goes among the digits
      if (avecSelection) {
        ResultatEdition r = supprimerSousExp(expression_, p);
        expression_ = r.expression;
        p = r.curseur;
      }
      ResultatCommande r = insertExp1(expression_, p, ExpToStr(x), false);
      expression_ = r.expression;
      curseur_ = r.curseur;
      selection_ = sym::rien;
    } else if (avecSelection) {
      // The tree mark follows the representation: cleared in the usual one, kept as it is in the
      // mixed one, set in the full tree. `fusion` is on in the usual one, so c+d pasted over b in
      // a+b gives a+c+d.
      Alo* y = representation_ == Representation::usuelle ? MarquerDev(x, false)
               : representation_ == Representation::mixte ? x
                                                          : MarquerDev(x, true);
      ResultatEdition r = remplacer(expression_, p, y, representation_ == Representation::usuelle);
      expression_ = r.expression;
      curseur_ = sym::rien;
      selection_ = r.selection;
    } else {
      // At a bare cursor x must pass this check whatever `etayage_` is; "?" is exempt.
      if (!ErreurSyntaxeExpression(x, nullptr, true).bienFormee && x != expInterrogation()) {
        message_ = texteDe("ErreurDeSyntaxeColler");
        return false;
      }
      ResultatEdition r = InsererOperateur(expression_, p, x, nullptr, expression_);
      if (r.expression == nullptr) return false;
      expression_ = r.expression;
      curseur_ = sym::rien;
      selection_ = r.selection;
    }
    if (expression_ == expErreur()) return false;
    if (!positionReelle(curseur_) && !positionReelle(selection_)) curseur_ = liste1(sym::derriere);
    normaliser();
    memoriser();
    return true;
  });
}

bool SessionEdition::revenirA(const EnregistrementAnnulation* r) {
  // False without a record lets `garde` also put back the undo memory as it was before the call.
  // Returning to a state is not itself recorded.
  if (r == nullptr) return false;
  expression_ = r->expression;
  curseur_ = r->curseur;
  selection_ = r->selection;
  normaliser();
  return true;
}

bool SessionEdition::annuler() {
  return garde([&] { return revenirA(annulation_.undo()); });
}

bool SessionEdition::refaire() {
  return garde([&] { return revenirA(annulation_.redo()); });
}

void SessionEdition::fixer(Alo* expression, Alo* curseur, Alo* selection) {
  // No `garde` here: this acts even while an operation is named, and an engine error goes to the
  // caller. Positions that do not fit are corrected by `normaliser` and do not refuse the change.
  memoriser();
  expression_ = expression;
  curseur_ = curseur;
  selection_ = selection;
  normaliser();
  memoriser();
}

void SessionEdition::fixerPositions(Alo* curseur, Alo* selection) {
  curseur_ = curseur;
  selection_ = selection;
}

bool SessionEdition::collerDansArbre(Alo* x, int mode, Alo* noeud, int indiceEnfant) {
  Alo* y = representation_ == Representation::toutArbre ? MarquerDev(x, true) : x;
  bool usuel = representation_ != Representation::toutArbre;
  Alo* e = expression_;
  Alo* cible = nullptr; // indices of the node that takes y
  if (mode == modeFils) {
    ResultatPosition p = InsertionFilsVidePos(e, noeud, usuel ? sym::Mixte : sym::ToutArbre, indiceEnfant);
    e = p.expression;
    cible = p.position;
  } else if (mode == modeParentADroite || mode == modeParentAGauche) {
    ResultatPosition p = InsertionPereVidePos(e, noeud, mode, usuel);
    e = p.expression;
    // `p.position` names the inserted parent and y takes one of its children: from (2),
    // `modeParentADroite` gives (2 0) and `modeParentAGauche` (2 1).
    cible = concatener(p.position, liste1(entier(mode == modeParentADroite ? 0 : 1)));
  } else if (mode == modeNoeud) {
    cible = noeud;
  }
  // `e` may already hold the new empty node while `expression_` is still the old tree, so the
  // record made here is the state before the paste.
  memoriser();
  // No target, as with mode 0, makes y the whole expression.
  expression_ = cible == nullptr || cible == sym::rien ? y : ChangeExpressionPos(e, cible, y);
  if (expression_ == expErreur()) return false;
  // The cursor goes behind the pasted part, (2 0) giving (2 0 derriere), or to the end of the
  // whole expression when that is no position of the result.
  Alo* fin = cible == nullptr || cible == sym::rien ? liste1(sym::derriere)
                                                    : concatener(cible, liste1(sym::derriere));
  curseur_ = est_position_normale(fin, expression_) ? fin : liste1(sym::derriere);
  selection_ = sym::rien;
  normaliser();
  memoriser();
  return true;
}
