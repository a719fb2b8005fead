// The node edit of the expression window: a tree node's label typed in the
// one-line box `Edit1D` placed over the node; and the clipboard commands,
// which act on that box while it is open.
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>

#include "arbres.h"
#include "edit2d.h"
#include "erreurs.h"
#include "expression.h"
#include "fiche_calculette.h"
#include "fiche_tumo.h"
#include "imprimeur.h"
#include "liste.h"
#include "marques_arbre.h"
#include "nombres.h"
#include "objet.h"
#include "outils_texte.h"
#include "panneau_expression.h"
#include "positions.h"
#include "symbole.h"
#include "symboles_noyau.h"
#include "symboles_predefinis.h"
#include "texte_qt.h"
#include "valeurs.h"

namespace {

// In pixels: the least width of the box while it is open, and the width it goes back to when it
// closes.
constexpr int largeurMinimumEdit1D = 42;

} // namespace

// A node with arguments is labelled by its operator's `lu` text, or by nothing when the operator
// has none. Anything else is written out whole, except the placeholder "?", which gives an empty
// text so that the user does not have to erase it.
std::string texteEtiquette(Alo* noeud) {
  if (noeud == nullptr || !estNoeud(noeud) || noeud->Arguments() == nullptr) {
    if (noeud == nullptr) return {};
    if (estNoeud(noeud) && noeud->Operateur() == op::OpErr)
      return ExpToStr(noeud) == "?" ? "" : ExpToStr(noeud);
    return ExpToStr(noeud);
  }
  Alo* lu = get_prop(noeud->Operateur(), sym::lu);
  return lu != nullptr ? versTexteSansDelimiteurs(lu) : std::string();
}

// Opens the box over the node. The position and kind are kept in members because TraiteSaisieNoeud
// and supprimerNoeud need them when the box is closed.
void TFicheTumo::LanceEditionNoeud(Alo* position, const std::string& texte, int sorte) {
  positionNoeud_ = position;
  sorteEditionNoeud_ = sorte;
  editionNoeud_ = true;
  int x = 0, y = 0, hauteur = edit1D_->sizeHint().height();
  for (const NoeudDessine& n : noeudsDessines(editeur_->RacineExpression()))
    if (egal(n.position, position)) {
      // Drawing coordinates become window ones by adding the margin and taking off the scroll. If
      // no drawn node has this position, the box stays at 0, 0.
      x = n.x + margeEditeur - editeur_->DefilementX();
      y = n.y + margeEditeur - editeur_->DefilementY();
      break;
    }
  edit1D_->setText(versQString(texte));
  QFontMetrics m(edit1D_->font());
  edit1D_->setGeometry(x, y, std::max(largeurMinimumEdit1D, m.horizontalAdvance(edit1D_->text()) + 8),
                       hauteur);
  // FinEditionArbre1D leaves the box disabled, and Qt gives no focus to a disabled widget, so this
  // comes before setFocus.
  edit1D_->setEnabled(true);
  edit1D_->show();
  edit1D_->setFocus();
  edit1D_->selectAll();
  if (calculette_ != nullptr) calculette_->ChangerMode(ModeCalculette::noeud);
}

void TFicheTumo::TraiteSaisieNoeud(const std::string& texte) {
  // Does nothing when the box is already closed or another operation is running, so a second call
  // cannot apply the same text twice.
  if (!editionNoeud_ || !operationEnCours().empty()) return;
  {
    OperationNommee nom("TraiteSaisieNoeud");
    try {
      std::string t = sansBlancsAutour(texte);
      bool strict = session_->etayage();
      int sorte = sorteEditionNoeud_ == modeNoeud ? modeNoeud : sorteEditionNoeud_;
      ResultatModification r = ArbreModifiePos(session_->expression(), positionNoeud_, strict, sorte, t);
      // Without a resulting expression the session is left as it was, but the box closes all the
      // same.
      if (r.expression != nullptr) {
        Alo* curseur = concatener(positionNoeud_, liste1(sym::devant));
        // The cursor goes just before the edited node. If the new expression has no such place,
        // `derriere` alone, with no path, puts it after the whole expression.
        if (!est_position_normale(curseur, r.expression)) curseur = liste1(sym::derriere);
        session_->fixer(r.expression, curseur, sym::rien);
      }
    } catch (const erreur_gene&) {
      editeur_->razApresPlantage("TraiteSaisieNoeud");
    }
  }
  FinEditionArbre1D();
  montrer();
  apresChangement();
}

void TFicheTumo::FinEditionArbre1D() {
  // The flag falls first: from here the clipboard commands act on the step again and
  // TraiteSaisieNoeud returns at once.
  editionNoeud_ = false;
  edit1D_->hide();
  edit1D_->clear();
  edit1D_->resize(largeurMinimumEdit1D, edit1D_->height());
  edit1D_->setEnabled(false);
  setFocus();
  if (calculette_ != nullptr) calculette_->ChangerMode(modeClavier());
}

// Delete or Backspace in an empty box: the node goes (the whole step's
// expression becomes the placeholder when it was the node).
void TFicheTumo::supprimerNoeud() {
  std::vector<Alo*> chemin = versVecteur(positionNoeud_);
  FinEditionArbre1D();
  // An empty path is the root, which has no parent to be removed from.
  if (chemin.empty()) {
    Etape("clear");
    return;
  }
  try {
    // The last number of the path is the child's index and the rest leads to its parent: for (2 1
    // 3), child 3 of the node at (2 1) goes.
    int indice = static_cast<int>(valeurEntiere(chemin.back()));
    chemin.pop_back();
    Alo* parent = versListe(chemin);
    bool usuel = session_->representation() != Representation::toutArbre;
    Alo* e = SuppressionFilsPos(session_->expression(), parent, usuel, indice, false);
    // The node's own position is gone, so the cursor is placed before its parent.
    Alo* curseur = concatener(parent, liste1(sym::devant));
    if (!est_position_normale(curseur, e)) curseur = liste1(sym::derriere);
    session_->fixer(e, curseur, sym::rien);
  } catch (const erreur_gene&) {
    editeur_->razApresPlantage("SupprimerNoeud");
  }
  montrer();
  apresChangement();
}

bool TFicheTumo::eventFilter(QObject* objet, QEvent* e) {
  if (objet != edit1D_ || e->type() != QEvent::KeyPress) return QMainWindow::eventFilter(objet, e);
  auto* k = static_cast<QKeyEvent*>(e);
  switch (k->key()) {
  case Qt::Key_Return:
  case Qt::Key_Enter:
  // Escape hands over the text just as Enter does; it does not abandon the edit.
  case Qt::Key_Escape: TraiteSaisieNoeud(depuisQString(edit1D_->text())); return true;
  case Qt::Key_Delete:
  case Qt::Key_Backspace:
  case Qt::Key_Period:
    // Only an empty box turns these keys into a deletion. Otherwise returning false lets the box
    // handle them, so a period can be typed.
    if (edit1D_->text().isEmpty()) {
      supprimerNoeud();
      return true;
    }
    return false;
  // A dead circumflex normally waits for the next letter to combine with; here the ^ is typed at
  // once.
  case Qt::Key_Dead_Circumflex: edit1D_->insert(u"^"_qs); return true;
  default: return false;
  }
}

void TFicheTumo::Couper() {
  if (editionNoeud_)
    edit1D_->cut();
  else
    Etape("cut");
}

void TFicheTumo::Copier() {
  if (editionNoeud_)
    edit1D_->copy();
  else
    Etape("copy");
}

void TFicheTumo::Coller() {
  if (editionNoeud_)
    edit1D_->paste();
  else
    Etape("paste");
}

void TFicheTumo::MontrerClavier() { calculette_->Montrer(); }
