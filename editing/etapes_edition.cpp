/*
 * Runs one textual editing step against a session and reports whether it was accepted. The text is
 * split into a name, an argument and an optional mode; the name then selects a session call, an
 * editor gesture or a change of the environment. Keys pass through the key table first and end in
 * the same session calls. A call that returns false makes the step refused, and the session's
 * message is read before the editor is shown again. Two helpers convert between a session and text
 * carrying a cursor mark.
 */
#include "etapes_edition.h"

#include "arbres.h"
#include "edit2d.h"
#include "erreurs.h"
#include "expression.h"
#include "positions.h"
#include "imprimeur.h"
#include "lecteur.h"
#include "operation_en_cours.h"
#include "symbole.h"
#include "parseur.h"
#include "symboles_predefinis.h"
#include "touches.h"

namespace {

// `mode` counts only when `avecMode` is set; otherwise each command supplies its own default
// through modeDe.
struct Etape {
  std::string nom;
  std::string argument;
  bool avecMode = false;
  ModeEdition mode = ModeEdition::structure;
};

Etape lireEtape(const std::string& texte) {
  Etape e;
  std::string t = texte;
  const std::pair<const char*, ModeEdition> modes[] = {
      {"@texte", ModeEdition::texte}, {"@structure", ModeEdition::structure}, {"@Fort", ModeEdition::fort}};
  // The suffix is cut before the colon is looked for, so it does not end up in the argument:
  // "ins:a+b@texte" gives the name "ins", the argument "a+b" and the text mode. At most one suffix
  // is removed, and a step that is nothing but a suffix is left whole.
  for (const auto& [suffixe, mode] : modes) {
    std::string s = suffixe;
    if (t.size() > s.size() && t.compare(t.size() - s.size(), s.size(), s) == 0) {
      t.erase(t.size() - s.size());
      e.avecMode = true;
      e.mode = mode;
      break;
    }
  }
  // Only the first colon separates, so "ins:a:b" inserts "a:b". Without a colon the whole text is
  // the name and the argument stays empty.
  size_t deuxPoints = t.find(':');
  e.nom = t.substr(0, deuxPoints);
  if (deuxPoints != std::string::npos) e.argument = t.substr(deuxPoints + 1);
  return e;
}

ModeEdition modeDe(const Etape& e, ModeEdition parDefaut) { return e.avecMode ? e.mode : parDefaut; }

// The kind of deletion a key gives in the step's representation.
SorteEffacement sortePourTouche(const SessionEdition& s, bool suppr) {
  SorteEffacement simple = suppr ? SorteEffacement::suppr : SorteEffacement::retour;
  // Without a selection the key deletes at the cursor, so the representation plays no part.
  if (s.selection() == sym::rien) return simple;
  SorteEffacement arbre = s.etayage() ? SorteEffacement::arbreEtaye : SorteEffacement::arbreLibre;
  if (s.representation() == Representation::toutArbre) return arbre;
  if (s.representation() == Representation::mixte || s.etayage()) {
    // Here the kind depends on the selected node itself: a tree-marked one leaves a placeholder,
    // another is simply removed.
    Alo* choisi = ExpressionEnPosition(s.selection(), s.expression());
    return choisi->Dev() ? SorteEffacement::arbreEtaye : simple;
  }
  return simple;
}

bool appliquerTouche(SessionEdition& s, const std::string& nom, const Etape& etape, TEdit2D* editeur) {
  ActionTouche a = actionDeTouche(nom);
  using S = ActionTouche::Sorte;
  // Checked ahead of the switch, so a key that enters input is refused before any session call is
  // made.
  if (a.saisie && !s.saisiePermise()) return false;
  switch (a.sorte) {
  case S::aucune: return false;
  case S::inserer: return s.inserer(a.modele, modeDe(etape, a.mode));
  case S::effacer: {
    // Backspace or Delete in an empty step deletes the step: here, its only
    // expression stays the placeholder
    if (s.expression() == expInterrogation() && s.selection() == sym::rien) return s.effacerEtape();
    return s.effacer(sortePourTouche(s, a.suppr), modeDe(etape, a.mode));
  }
  case S::deplacer: return s.deplacer(a.deplacement);
  case S::hautBas: return s.monterDescendre(a.haut);
  case S::changerCollage: return s.changerCollage();
  case S::effacerEtape: return s.effacerEtape();
  case S::annuler: return s.annuler();
  case S::refaire: return s.refaire();
  case S::couper: return s.couper();
  case S::copier: return s.copier();
  // The editor is preferred because its paste can also fill the tree-edit mark on offer, which the
  // session alone does not handle.
  case S::coller: return editeur != nullptr ? editeur->Coller() : s.coller();
  // Nothing changes in the session: appliquerEtape shows the editor again after the step in any
  // case.
  case S::actualiser: return true;
  }
  return false;
}

// "X,Y,..." as `n` whole numbers.
bool lireEntiers(const std::string& t, size_t n, std::vector<int>& v) {
  v.clear();
  size_t debut = 0;
  while (debut <= t.size()) {
    size_t fin = t.find(',', debut);
    std::string morceau = t.substr(debut, fin == std::string::npos ? std::string::npos : fin - debut);
    // At most six characters, sign included, keeps std::stoi within range. The emptiness test must
    // come first because `morceau[0]` is read next. "12,-5" gives 12 and -5; "12," is refused for
    // its empty last piece.
    bool chiffres = !morceau.empty() && morceau.size() <= 6 &&
                    morceau.find_first_not_of("0123456789", morceau[0] == '-' ? 1 : 0) == std::string::npos &&
                    morceau != "-";
    if (!chiffres) return false;
    v.push_back(std::stoi(morceau));
    if (fin == std::string::npos) break;
    debut = fin + 1;
  }
  return v.size() == n;
}

bool geste(TEdit2D* editeur, const Etape& e) {
  const std::string& n = e.nom;
  std::vector<int> v;
  bool deuxPoints = n == "drag" || n == "drag-copy";
  // A missing editor, a malformed number or a wrong count refuses the step before any mouse
  // handler runs. Drags need four numbers, the other gestures two.
  if (editeur == nullptr || !lireEntiers(e.argument, deuxPoints ? 4 : 2, v)) return false;
  // The points are pixels of the picture, so the picture and its boxes must match the session
  // before the mouse acts on them.
  editeur->Montrer();
  if (n == "hover") {
    editeur->SourisDeplacee(v[0], v[1], false);
    return true;
  }
  if (n == "rclick" || n == "mclick") {
    BoutonSouris b = n == "rclick" ? BoutonSouris::droit : BoutonSouris::milieu;
    editeur->SourisEnfoncee(v[0], v[1], false, b);
    editeur->SourisRelachee(v[0], v[1], false, b);
    return true;
  }
  // Half gestures, which let other steps such as "busy" or "idle" come between a press and its
  // release.
  if (n == "press" || n == "release") {
    if (n == "press") editeur->SourisEnfoncee(v[0], v[1], false);
    else editeur->SourisRelachee(v[0], v[1], false);
    return true;
  }
  bool ctrl = n == "drag-copy";
  // The press is made without Ctrl even for "drag-copy"; Ctrl is held from the move onward, and
  // its state at the release is what the drop receives.
  editeur->SourisEnfoncee(v[0], v[1], false);
  if (deuxPoints) {
    editeur->SourisDeplacee(v[2], v[3], ctrl);
    editeur->SourisRelachee(v[2], v[3], ctrl);
    return true;
  }
  editeur->SourisRelachee(v[0], v[1], false);
  return true;
}

// False means refused. `connue` is cleared only when no name matches, which lets the caller tell
// an unknown step from a known one that could not be done.
bool executer(SessionEdition& s, const Etape& e, bool& connue, TEdit2D* editeur) {
  const std::string& n = e.nom;
  if (n == "click" || n == "drag" || n == "drag-copy" || n == "hover" || n == "rclick" || n == "mclick" ||
      n == "press" || n == "release")
    return geste(editeur, e);
  if (n == "busy") {
    nommerOperation(e.argument.empty() ? "traitement" : e.argument);
    return true;
  }
  if (n == "idle") {
    terminerOperation();
    return true;
  }
  if (n == "mode") {
    // Any argument other than "observation" selects the training mode, a misspelt one included.
    fixerModeEnvironnement(e.argument == "observation" ? sym::observation : sym::Entrainement);
    return true;
  }
  if (n == "ins") return s.inserer(e.argument, modeDe(e, ModeEdition::texte));
  if (n == "del") return s.effacer(SorteEffacement::suppr, modeDe(e, ModeEdition::structure));
  if (n == "bs") return s.effacer(SorteEffacement::retour, modeDe(e, ModeEdition::structure));
  if (n == "del-stayed") return s.effacer(SorteEffacement::arbreEtaye, modeDe(e, ModeEdition::structure));
  if (n == "del-free") return s.effacer(SorteEffacement::arbreLibre, modeDe(e, ModeEdition::structure));
  if (n == "collage") return s.changerCollage();
  if (n == "clear") return s.effacerEtape();
  if (n == "right") return s.deplacer(Deplacement::droite);
  if (n == "left") return s.deplacer(Deplacement::gauche);
  if (n == "next") return s.deplacer(Deplacement::champSuivant);
  if (n == "prev") return s.deplacer(Deplacement::champPrecedent);
  if (n == "home") return s.deplacer(Deplacement::debut);
  if (n == "end") return s.deplacer(Deplacement::fin);
  if (n == "up") return s.monterDescendre(true);
  if (n == "down") return s.monterDescendre(false);
  if (n == "select" || n == "add-select" || n == "click-pos") {
    Alo* p = nullptr;
    // Only the reading of the position is guarded: unreadable text refuses the step, while an
    // error raised by the session calls below goes on to the caller.
    try {
      p = lireTexte(e.argument);
    } catch (const erreur_gene&) {
      return false;
    }
    if (n == "select") return s.selectionner(p);
    if (n == "add-select") return s.ajouterSelection(p);
    return s.placerCurseur(p);
  }
  if (n == "cut") return s.couper();
  if (n == "copy") return s.copier();
  if (n == "paste") return editeur != nullptr ? editeur->Coller() : s.coller();
  if (n == "undo") return s.annuler();
  if (n == "redo") return s.refaire();
  // The whole step is passed along so that a mode suffix, as in "key:NAME@Fort", takes precedence
  // over the mode of the key table.
  if (n == "key") return appliquerTouche(s, e.argument, e, editeur);
  connue = false;
  return false;
}

} // namespace

ResultatEtape appliquerEtape(SessionEdition& session, const std::string& texte, TEdit2D* editeur) {
  ResultatEtape r;
  Etape e = lireEtape(texte);
  r.refusee = !executer(session, e, r.connue, editeur);
  if (r.refusee) r.message = session.message();
  if (editeur != nullptr) {
    // The display is rebuilt even after a refused step. A failure to show is handled by the
    // editor's recovery, whereas an error thrown by the step itself has already left this
    // function.
    try {
      editeur->Montrer();
    } catch (const erreur_gene&) {
      editeur->razApresPlantage("Montrer");
    }
  }
  return r;
}

std::string texteAvecCurseur(const SessionEdition& session) {
  std::string marque = "|";
  Alo* c = session.curseur();
  // Without a cursor both the position and the mark are null, so the text comes out with no "|".
  return ExpToStrAvecCurseur(session.expression(), c == sym::rien ? nullptr : c, c == sym::rien ? nullptr : &marque,
                             true);
}

SessionEdition sessionDeTexte(const std::string& texte, bool arbre) {
  ResultatAnalyse r = AnalyserTexte(texte, false);
  if (!arbre) return SessionEdition(r.expression, r.position);
  // The cursor was read against the usual form and is reused unchanged on the tree form.
  Alo* e = EnToutArbre(r.expression);
  return SessionEdition(e, r.position == sym::rien ? sym::rien : r.position, Representation::toutArbre, false);
}
