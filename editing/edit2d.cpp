/*
 * Shows the expression of an editing session as boxes painted into an image, and turns mouse
 * events into cursor moves, selections, drags and drops. Press, move and release share the drag
 * flags, the anchor and the base selection; release ends the gesture and reports what it did as a
 * string. Changes go into the session, and Montrer then brings boxes, scrolling and image up to
 * date. Two generations of boxes and images are kept so that undo and redo can show the former one
 * again. An error inside a mouse handler resets the gesture and rebuilds the display.
 */
#include "edit2d.h"

#include <QPainter>
#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "application.h"
#include "arbres.h"
#include "boite.h"
#include "boites.h"
#include "calques.h"
#include "chaine.h"
#include "construction.h"
#include "dialogues.h"
#include "erreurs.h"
#include "expression.h"
#include "imprimeur.h"
#include "insertion.h"
#include "liste.h"
#include "marqueurs.h"
#include "positions.h"
#include "remplacement.h"
#include "rendu.h"
#include "symboles_predefinis.h"
#include "textes.h"
#include "toile_qt.h"
#include "toile_vue.h"
#include "valeurs.h"
#include "verification_syntaxe.h"

namespace {

bool reelle(Alo* p) { return p != sym::rien; }

// The position without its final side mark or sign: the node it names.
Alo* sansMarqueFinale(Alo* p) {
  // The empty list has no last element for v.back() to read, and rien is no list, so both go back
  // unchanged.
  if (!estListe(p) || p == nullptr) return p;
  std::vector<Alo*> v = versVecteur(p);
  if (estMarqueDeCote(v.back())) v.pop_back();
  return versListe(v);
}

// p must be a list with at least one element, since its last one is overwritten.
Alo* avecFin(Alo* p, Alo* fin) {
  std::vector<Alo*> v = versVecteur(p);
  v.back() = fin;
  return versListe(v);
}

bool dedansOuEgal(Alo* point, Alo* selection) {
  if (!reelle(point) || !reelle(selection)) return false;
  Alo* r = comparePositions(point, selection);
  return r == sym::contenu || r == sym::egal;
}

} // namespace

const Couleur couleurCurseurGlisse{128, 128, 128};

// Sizes below 25 give 1, sizes from 25 to 40 give 2, larger ones 3.
int epaisseurTraitPour(int taille) { return taille < 25 ? 1 : taille > 40 ? 3 : 2; }

// A width or height of 0 lets Montrer fit the image to the expression. Montrer runs at once so
// that boxes and image exist before the first mouse event.
TEdit2D::TEdit2D(SessionEdition& session, int taille, int largeur, int hauteur)
    : session_(session), taille_(taille), largeurVue_(largeur), hauteurVue_(hauteur),
      curseurPrecedent_(sym::rien), ancre_(sym::rien), point_(sym::rien), baseSelection_(sym::rien) {
  Montrer();
}

TEdit2D::~TEdit2D() {
  // Deferred presses and releases hold a lambda that captures this, so they must go before the
  // object does.
  oublierEvenementsDe(this);
  LibererBoites(calques_);
  LibererBoites(precedent_.calques);
}

// Makes the boxes match the session's expression. The current generation moves to precedent_ and
// the one before it is freed, unless precedent_ already holds this expression, in which case the
// two are swapped together with their images. Each set of boxes has one owner, calques_ or
// precedent_.
void TEdit2D::ReconstruireBoites() {
  Alo* e = session_.expression();
  Affichage courant{calques_, expression_, expressionMontree_};
  if (precedent_.calques != nullptr && precedent_.montree == e) {
    // back to the expression shown before (undo, redo): its boxes are kept
    calques_ = precedent_.calques;
    expression_ = precedent_.expression;
    expressionMontree_ = e;
    precedent_ = courant;
    std::swap(imageCourante_, imagePrecedente_);
    return;
  }
  LibererBoites(precedent_.calques);
  precedent_ = courant;
  imagePrecedente_ = std::move(imageCourante_);
  imageCourante_ = {};
  // precedent_ owns the old boxes from here on. If the construction below throws, calques_ must
  // not still point to them, or they would be freed twice.
  calques_ = nullptr;
  expression_ = nullptr;
  bool arbre = session_.representation() == Representation::toutArbre;
  expression_ = ConstruireBoiteExpression(e, taille_, arbre);
  calques_ = Superposer(expression_);
  expressionMontree_ = e;
}

// Montrer would return early with a kept image that still matches, so both are dropped first. The
// boxes themselves are not rebuilt while the expression is the same.
void TEdit2D::RedessinerTout() {
  imageCourante_ = {};
  imagePrecedente_ = {};
  Montrer();
}

namespace {
// The blink phase the cursor is painted in.
bool curseurVisible() { return etatCurseur.visible == nullptr || etatCurseur.visible(); }
} // namespace

// The expression is compared by identity, cursor and selection by value. Scrolling is left out on
// purpose here, because Montrer compares it after bringing the cursor into view.
bool TEdit2D::MemeAffichage(const ImageMontree& m) const {
  // the tree-edit marks are painted anew
  if (!m.valide || EnArbre() || m.curseurVisible != curseurVisible()) return false;
  // A view size of 0 follows the contents, so there is no fixed size to compare with.
  if (largeurVue_ != 0 && m.image.width() != largeurVue_) return false;
  if (hauteurVue_ != 0 && m.image.height() != hauteurVue_) return false;
  return m.expression == session_.expression() && egal(m.curseur, session_.curseur()) &&
         egal(m.selection, session_.selection()) && m.glisser == glisser_ && m.mode == marque_.mode;
}

void TEdit2D::GarderImage() {
  imageCourante_ = {};
  // MemeAffichage refuses kept images in tree display, so none is stored.
  if (EnArbre()) return;
  imageCourante_ = {
      image_,       session_.expression(), session_.curseur(), session_.selection(), defilementX_,
      defilementY_, marque_.mode,          glisser_,           curseurVisible(),     true};
}

void TEdit2D::ColorerCurseur() {
  // grey while dragging (the cursor shows where the drop goes), ink otherwise
  TBoite* calque = calques_->Calque(sym::CalqueSimpleCurseur);
  Couleur couleur = glisser_ ? couleurCurseurGlisse : couleurs::encre;
  // Walks the cursor layer with an explicit stack; the layer or a child may be null and is then
  // skipped.
  std::vector<TBoite*> aVoir{calque};
  while (!aVoir.empty()) {
    TBoite* b = aVoir.back();
    aVoir.pop_back();
    if (b == nullptr) continue;
    if (dynamic_cast<TBoiteCurseur*>(b) != nullptr) b->FixerCouleur(couleur);
    if (auto* conteneur = dynamic_cast<TBoites*>(b))
      for (TBoite* f : conteneur->Filles()) aVoir.push_back(f);
  }
}

Couleur TEdit2D::CouleurCurseur() const {
  TBoite* calque = calques_ != nullptr ? calques_->Calque(sym::CalqueSimpleCurseur) : nullptr;
  std::vector<TBoite*> aVoir{calque};
  while (!aVoir.empty()) {
    TBoite* b = aVoir.back();
    aVoir.pop_back();
    if (b == nullptr) continue;
    if (dynamic_cast<TBoiteCurseur*>(b) != nullptr) return b->CouleurBoite();
    if (auto* conteneur = dynamic_cast<TBoites*>(b))
      for (TBoite* f : conteneur->Filles()) aVoir.push_back(f);
  }
  return couleurs::encre;
}

// Brings the display up to date by the cheapest way that works: restore the previous boxes and
// image, reuse the current image, or repaint, with new boxes when the expression has changed.
// calques_ is also null after a failed construction, which counts as changed.
void TEdit2D::Montrer() {
  bool neuf = calques_ == nullptr || session_.expression() != expressionMontree_;
  if (neuf && MemeAffichage(imagePrecedente_) && precedent_.calques != nullptr &&
      precedent_.montree == session_.expression()) {
    // back to what was shown before (an undo, a redo): its boxes and its
    // picture were kept
    ReconstruireBoites();
    neuf = false;
  }
  if (!neuf && MemeAffichage(imageCourante_)) {
    // The kept image goes with the scrolling it was painted at. If AssurerVisible moves away from
    // that, the image is of no use, so the former offsets come back and the painting below is
    // done.
    int dx = defilementX_, dy = defilementY_;
    image_ = imageCourante_.image;
    defilementX_ = imageCourante_.defilementX;
    defilementY_ = imageCourante_.defilementY;
    AssurerVisible();
    if (defilementX_ == imageCourante_.defilementX && defilementY_ == imageCourante_.defilementY) return;
    defilementX_ = dx;
    defilementY_ = dy;
  }
  if (neuf) ReconstruireBoites();
  imageCourante_ = {}; // painted anew below
  Mesurer(calques_);
  try {
    PoserSelection(calques_, expression_, session_.selection());
  } catch (const erreur_gene&) {
    // A selection that the boxes cannot show is left out of the picture; the session keeps it.
    PoserSelection(calques_, expression_, sym::rien);
  }
  Alo* c = session_.curseur();
  if (reelle(c)) {
    // a cursor the boxes do not reach (among the digits of a number they
    // draw whole) is shown at the outermost equivalent place, else after
    // the whole expression
    Alo* essais[] = {c, RemonterCurseur(c, session_.expression()), liste1(sym::derriere)};
    // The first place that the boxes accept ends the loop; a refusal comes as an exception and
    // leads to the next try.
    for (Alo* essai : essais) {
      try {
        PoserCurseur(calques_, expression_, essai);
        break;
      } catch (const erreur_gene&) {
      }
    }
  }
  // Selection and cursor have been put into the layers since the first measure, so sizes are taken
  // again before they set the image size.
  Mesurer(calques_);
  ColorerCurseur();
  int largeur =
      largeurVue_ > 0 ? largeurVue_ : std::min(calques_->Largeur() + 2 * margeEditeur, vueMaxParDefaut);
  int hauteur =
      hauteurVue_ > 0 ? hauteurVue_ : std::min(calques_->HauteurTotale() + 2 * margeEditeur, vueMaxParDefaut);
  if (image_.width() != largeur || image_.height() != hauteur)
    image_ = QImage(largeur, hauteur, QImage::Format_RGB32);
  // This needs the final image size and must come before drawing, which uses the offsets it sets.
  AssurerVisible();
  image_.fill(Qt::white);
  QPainter peintre(&image_);
  ToileQt toileQt(peintre);
  ToileVue toile(toileQt, largeur, hauteur, epaisseurTraitPour(taille_));
  calques_->Dessiner(toile, margeEditeur - defilementX_, margeEditeur - defilementY_);
  if (EnArbre()) {
    // Deplacer looks for the mark under the mouse in this list, so it is renewed with each
    // painting of the tree.
    noeuds_ = noeudsDessines(expression_);
    dessinerMarqueArbre(peintre, marque_, margeEditeur - defilementX_, margeEditeur - defilementY_);
  }
  // The painter must be done with image_ before GarderImage copies it.
  peintre.end();
  GarderImage();
}

void TEdit2D::AssurerVisible() {
  Alo* c = session_.curseur();
  if (!reelle(c) || expression_ == nullptr) return;
  Lieu l;
  try {
    l = expression_->CoordonneesPosition(c, 0, 0);
  } catch (const erreur_gene&) {
    return;
  }
  // Scrolls when the position comes within about 10 pixels of an edge, and then leaves a wider gap
  // so that the next step does not scroll again. In a width of 400 at offset 0, a position of 500
  // with the margin gives offset 500 - 320 = 180 and shows at 320; near the low edge it shows at
  // 40, unless the clamp to 0 prevents it.
  auto suivre = [](int position, int taille, int& defilement) {
    int ecran = position + margeEditeur - defilement;
    if (ecran <= 9)
      defilement = position + margeEditeur - 40;
    else if (ecran >= taille - 10)
      defilement = position + margeEditeur - (taille - 80);
    if (defilement < 0) defilement = 0;
  };
  suivre(l.x, image_.width(), defilementX_);
  suivre(l.y, image_.height(), defilementY_);
}

namespace {
constexpr int placeLibre = 100; // pixels of room that a view keeps past the expression
}

BarreDefilement TEdit2D::BarreHorizontale() const {
  BarreDefilement b;
  int contenu = calques_ != nullptr ? calques_->Largeur() + 2 * margeEditeur : 0;
  // With an image of 500, contents of 300 leave 200 free and hide the bar. Contents of 450 leave
  // 50, which shows it with a maximum of 100, and contents of 700 give 200 + 100 = 300.
  b.visible = image_.width() - contenu < placeLibre;
  b.maximum = std::max(0, contenu - image_.width()) + placeLibre;
  b.pas = 2 * taille_;
  b.page = std::max(image_.width() / 2 - epaisseurBarre, 4 * taille_);
  return b;
}

BarreDefilement TEdit2D::BarreVerticale() const {
  BarreDefilement b;
  int contenu = calques_ != nullptr ? calques_->HauteurTotale() + 2 * margeEditeur : 0;
  b.visible = image_.height() - contenu < placeLibre;
  b.maximum = std::max(0, contenu - image_.height()) + placeLibre;
  b.pas = 5 * taille_;
  b.page = std::max(image_.height() * 4 / 5 - epaisseurBarre, 15 * taille_);
  return b;
}

// Turns image coordinates into two positions: the node, used for selecting, and the cursor, used
// for placing and dropping. Either may be rien, and a node can come without a valid cursor, so
// callers test both when they need both.
TEdit2D::Point TEdit2D::PointSous(int x, int y) {
  Point p{sym::rien, sym::rien};
  Alo* e = session_.expression();
  Alo* pos = expression_->PositionProche(x + defilementX_ - margeEditeur, y + defilementY_ - margeEditeur);
  if (!reelle(pos) || !est_position_normale(pos, e)) return p;
  Alo* fin = estListe(pos) && pos != nullptr ? dernierElement(pos) : nullptr;
  // On an operator sign the node keeps the operateur mark, while the cursor takes the same path
  // with devant.
  if (fin == sym::operateur) {
    p.noeud = pos;
    p.curseur = avecFin(pos, sym::devant);
    return p;
  }
  p.noeud = sansMarqueFinale(pos);
  if (estMarqueDeCote(fin))
    p.curseur = pos;
  else
    p.curseur = concatener(
        pos, liste1(ExpressionEnPosition(pos, e) == expInterrogation() ? sym::dedans : sym::derriere));
  if (!est_position_normale(p.curseur, e)) p.curseur = sym::rien;
  return p;
}

// A press or release of this editor, kept while an operation runs.
EvenementSouris TEdit2D::evenementDiffere(int x, int y, bool ctrl, BoutonSouris bouton) const {
  EvenementSouris e;
  e.bouton = bouton;
  e.ctrl = ctrl;
  e.x = x;
  e.y = y;
  e.proprietaire = this;
  return e;
}

void TEdit2D::SourisEnfoncee(int x, int y, bool ctrl) { SourisEnfoncee(x, y, ctrl, BoutonSouris::gauche); }

// During a running operation the press is stored instead of handled. Its replay enters here again,
// so the button and busy checks are made anew at that time.
void TEdit2D::SourisEnfoncee(int x, int y, bool ctrl, BoutonSouris bouton) {
  if (bouton == BoutonSouris::droit || enObservation()) return;
  if (operationOccupee()) {
    EvenementSouris e = evenementDiffere(x, y, ctrl, bouton);
    e.etatMouseMove = etatMouseMove_;
    e.rejouer = [this](const EvenementSouris& d) { SourisEnfoncee(d.x, d.y, d.ctrl, d.bouton); };
    differerEnfoncement(std::move(e));
    return;
  }
  // The object has a name so that it lives until Enfoncer returns.
  OperationNommee nom("MouseDownImageEcran");
  Enfoncer(x, y, ctrl, bouton);
}

void TEdit2D::Enfoncer(int x, int y, bool ctrl, BoutonSouris bouton) {
  try {
    Alo* e = session_.expression();
    // Relacher uses this to rebuild the product that held the cursor before the click, so it is
    // read before the cursor moves.
    curseurPrecedent_ = session_.curseur();
    xEnfonce_ = x;
    yEnfonce_ = y;
    enfonce_ = true;
    Point p = PointSous(x, y);
    Alo* selection = session_.selection();
    // A press inside the selection starts a drag and leaves the selection alone, since it is the
    // source of the drop. A selected expInterrogation() is not dragged and is treated as a plain
    // click.
    if (dedansOuEgal(p.noeud, selection) && ExpressionEnPosition(selection, e) != expInterrogation()) {
      glisser_ = true;
      return;
    }
    if (ctrl) {
      // The first ctrl press takes the current selection as the base to extend; later ones keep
      // the base already there.
      if (!reelle(baseSelection_)) baseSelection_ = selection;
    } else {
      baseSelection_ = sym::rien;
      session_.fixerPositions(session_.curseur(), sym::rien);
    }
    // Without a usable node and cursor, or with the middle button, no new selection is begun;
    // without ctrl the old one has just been dropped.
    if (bouton == BoutonSouris::milieu || !reelle(p.noeud) || !reelle(p.curseur)) {
      Montrer();
      return;
    }
    if (etatMouseMove_ == 1) erreur("EtatMouseMove=SelectionEnConstruction dans MouseDown");
    selectionEnCours_ = true;
    point_ = ancre_ = p.noeud;
    if (ctrl) {
      // The stretch from anchor to point is corrected by itself, then joined to the base selection
      // and corrected again.
      Alo* s =
          CorrigerSelection(pppe(baseSelection_, CorrigerSelection(pppeConnexe(ancre_, point_, e), e), e), e);
      s = CurseurPasMoinsSeul(s, e);
      if (reelle(s)) {
        session_.fixerPositions(PositionDeBoutDeSelection(e, s, sym::droite), s);
        etatMouseMove_ = 1;
      }
    } else {
      session_.fixerPositions(DescendreCurseur(p.curseur, e), sym::rien);
    }
    Montrer();
  } catch (const erreur_gene&) {
    razApresPlantage("MouseDown");
  }
}

void TEdit2D::SourisDeplacee(int x, int y, bool ctrl) {
  // Moves are dropped while an operation runs, unlike presses and releases, which are deferred.
  if (operationOccupee()) return;
  OperationNommee nom("MouseMoveImageEcran");
  Deplacer(x, y, ctrl);
}

void TEdit2D::Deplacer(int x, int y, bool ctrl) {
  try {
    // Set again below when this move yields a selection. A move back inside the dead zone
    // therefore leaves 0, and the release counts as a click.
    etatMouseMove_ = 0;
    marque_ = {};
    if (EnArbre()) {
      bool videPermis = session_.representation() == Representation::toutArbre && !session_.etayage();
      marque_ = chercherMarqueArbre(noeuds_, x + defilementX_ - margeEditeur, y + defilementY_ - margeEditeur,
                                    session_.selection(), glisser_, videPermis);
    }
    // With no button down, just the mark under the mouse can have changed.
    if (!enfonce_) {
      Montrer();
      return;
    }
    Alo* e = session_.expression();
    Point p = PointSous(x, y);
    if (!reelle(p.noeud)) return;
    if (std::abs(x - xEnfonce_) <= zoneMorte && std::abs(y - yEnfonce_) <= zoneMorte) {
      // Inside the dead zone the anchor follows the mouse, so the selection starts from the last
      // node met before leaving it.
      if (selectionEnCours_) ancre_ = p.noeud;
      return;
    }
    if (glisser_) {
      // the cursor shows where the drop will go
      copie_ = ctrl;
      // The session's cursor is the drop target that Deposer reads later, and the selection stays
      // as its source.
      if (reelle(p.curseur)) session_.fixerPositions(p.curseur, session_.selection());
    } else if (selectionEnCours_) {
      // The selection is computed from the anchor and the base each time, not from the last
      // result, so moving back makes it smaller.
      point_ = p.noeud;
      Alo* s =
          CorrigerSelection(pppe(baseSelection_, CorrigerSelection(pppeConnexe(ancre_, point_, e), e), e), e);
      s = CurseurPasMoinsSeul(s, e);
      if (reelle(s)) {
        session_.fixerPositions(PositionDeBoutDeSelection(e, s, sym::droite), s);
        etatMouseMove_ = 1;
      }
    }
    Montrer();
  } catch (const erreur_gene&) {
    razApresPlantage("MouseMove");
  }
}

std::string TEdit2D::SourisRelachee(int x, int y, bool ctrl) {
  return SourisRelachee(x, y, ctrl, BoutonSouris::gauche);
}

std::string TEdit2D::SourisRelachee(int x, int y, bool ctrl, BoutonSouris bouton) {
  if (bouton == BoutonSouris::droit || enObservation()) return {};
  if (operationOccupee()) {
    EvenementSouris e = evenementDiffere(x, y, ctrl, bouton);
    e.rejouer = [this](const EvenementSouris& d) { SourisRelachee(d.x, d.y, d.ctrl, d.bouton); };
    differerRelachement(std::move(e));
    return {};
  }
  OperationNommee nom("MouseUpImageEcran");
  return Relacher(x, y, ctrl);
}

// Ends the gesture in one of four ways: close a selection, drop in the tree, drop in the formula,
// or treat it as a click. The returned string names the outcome.
std::string TEdit2D::Relacher(int x, int y, bool ctrl) {
  std::string resultat = "placerCurseur";
  try {
    enfonce_ = false;
    Alo* e = session_.expression();
    if (etatMouseMove_ == 1) {
      // Kept so that a later ctrl press can extend this selection.
      baseSelection_ = session_.selection();
      etatMouseMove_ = 0;
      resultat = "selection";
    } else if (glisser_ && EnArbre() &&
               !(session_.representation() == Representation::mixte && marque_.mode == modeNoeud)) {
      resultat = marque_.mode != 0 ? DeposerDansArbre(ctrl) : "placerCurseur";
    } else if (glisser_) {
      Point p = PointSous(x, y);
      if (dedansOuEgal(p.noeud, session_.selection())) {
        // released on itself: only the cursor moves
        session_.fixerPositions(reelle(p.curseur) ? DescendreCurseur(p.curseur, e) : session_.curseur(),
                                sym::rien);
        baseSelection_ = sym::rien;
      } else {
        resultat = Deposer(ctrl);
      }
    } else {
      baseSelection_ = session_.selection();
      if (marque_.mode >= modeParentDessus) resultat = ActionMarque();
    }
    // the product that held the cursor before the click loses the signs
    // the cursor imposed on it
    if (resultat != "Deposer" && !EnArbre() && reelle(curseurPrecedent_))
      session_.recreerProduitDuCurseur(curseurPrecedent_);
    selectionEnCours_ = glisser_ = copie_ = false;
    marque_ = {};
    Alo* c = session_.curseur();
    // The expression is read again because a drop or a mark action may have replaced e.
    if (reelle(c)) session_.fixerPositions(DescendreCurseur(c, session_.expression()), session_.selection());
    curseurPrecedent_ = sym::rien;
    Montrer();
  } catch (const erreur_gene&) {
    razApresPlantage("MouseUp");
  }
  return resultat;
}

// Moves the selection to the cursor, or copies it with ctrl. The session's expression is replaced
// at the very end, so a refusal leaves it as it was.
std::string TEdit2D::Deposer(bool ctrl) {
  Alo* e = session_.expression();
  Alo* source = session_.selection();
  Alo* cible = reelle(session_.curseur()) ? DescendreCurseur(session_.curseur(), e) : sym::rien;
  auto refus = [&] {
    session_.fixerPositions(reelle(cible) ? cible : session_.curseur(), sym::rien);
    baseSelection_ = sym::rien;
    return std::string("placerCurseur");
  };
  if (!reelle(source) || !reelle(cible)) return refus();
  Alo* r = comparePositions(sansMarqueFinale(cible), source);
  if (r == sym::disjoint || r == sym::contient) {
    // A place between two nodes has two positions. The neighbouring one is preferred when it lies
    // outside a source that the first is an ancestor of, or when it shows that the place is really
    // inside the source, which makes the next test refuse the drop.
    Alo* voisine = PositionVoisine(cible, e);
    if (reelle(voisine)) {
      Alo* r2 = comparePositions(sansMarqueFinale(voisine), source);
      if ((r == sym::contient && r2 == sym::disjoint) || (r == sym::disjoint && r2 == sym::contenu)) {
        cible = voisine;
        r = r2;
      }
    }
  }
  if (r != sym::disjoint && r != sym::contient) return refus();
  bool copie = ctrl;
  Alo* f = MarquerDev(ExpressionEnPosition(source, e), false);
  // Both paths belong to e, so this is asked before the source is taken out.
  Alo* commun = OperateurCommunCommutable(e, cible, source);
  Alo* base = e;
  if (!copie) {
    // the target carried by a cursor marker while the source goes
    Alo* marque = remplace(PlacerCurseur(cible, e), source, nullptr, false, true);
    cible = PositionCurseur(marque);
    base = SansMarqueurCurseur(marque);
    if (!reelle(cible)) return refus();
    cible = DescendreCurseur(cible, base);
  }
  Alo* nouvelle = nullptr;
  Alo* selection = sym::rien;
  Alo* curseur = sym::rien;
  // Among the digits of a number the source goes in as text at the cursor, and nothing is selected
  // afterwards; elsewhere it is inserted as a node.
  if (DansNombre(cible, base)) {
    ResultatCommande t = insertExp1(base, cible, ExpToStr(f), false);
    nouvelle = t.expression;
    curseur = t.curseur;
  } else {
    ResultatEdition ins = InsererOperateur(base, cible, f, commun, e);
    if (ins.expression == nullptr) return refus();
    nouvelle = ins.expression;
    selection = ins.selection;
    curseur = reelle(selection) ? PositionDeBoutDeSelection(nouvelle, selection, sym::droite)
                                : liste1(sym::derriere);
  }
  session_.fixer(nouvelle, DescendreCurseur(curseur, nouvelle), selection);
  baseSelection_ = selection;
  return "Deposer";
}

namespace {

// The source's path after an empty parent or child was put at `noeud`.
Alo* apresInsertion(Alo* source, Alo* noeud, int mode, int indice) {
  std::vector<Alo*> s = versVecteur(source), n = versVecteur(noeud);
  if (s.size() < n.size()) return source;
  // A source that is not at or below noeud keeps its path.
  for (size_t k = 0; k < n.size(); ++k)
    if (!egal(s[k], n[k])) return source;
  if (mode == modeFils) {
    // A new child shifts the siblings at or after it: with noeud (1) and indice 1, source (1 2)
    // becomes (1 3), while (1 0) stays.
    if (s.size() > n.size() && estEntier(s[n.size()]) && valeurEntiere(s[n.size()]) >= indice)
      s[n.size()] = entier(valeurEntiere(s[n.size()]) + 1);
  } else {
    // A new parent adds one level at noeud's depth: with noeud (1), source (1 2) becomes (1 1 2)
    // for modeParentADroite and (1 0 2) otherwise. DeposerDansArbre uses the other index for the
    // empty place.
    s.insert(s.begin() + static_cast<long>(n.size()), entier(mode == modeParentADroite ? 1 : 0));
  }
  return versListe(s);
}

} // namespace

std::string TEdit2D::DeposerDansArbre(bool ctrl) {
  Alo* e = session_.expression();
  Alo* source = session_.selection();
  Alo* noeud = marque_.noeud.position;
  int mode = marque_.mode;
  // Dropping on a node itself is allowed just when that node is empty, as its contents are
  // replaced.
  bool surVide = mode == modeNoeud && EstVide(ExpressionEnPosition(noeud, e));
  // A missing source counts as egal, which the test below refuses.
  Alo* r = reelle(source) ? comparePositions(noeud, source) : sym::egal;
  bool permis = (r == sym::disjoint || r == sym::contient) &&
                (mode == modeFils || mode == modeParentADroite || mode == modeParentAGauche || surVide);
  if (!permis) {
    session_.fixerPositions(session_.curseur(), sym::rien);
    return "placerCurseur";
  }
  Alo* f = ExpressionEnPosition(source, e);
  if (session_.representation() == Representation::toutArbre) f = MarquerDev(f, true);
  bool usuel = session_.representation() != Representation::toutArbre;
  Alo* x = e;
  Alo* cible = noeud;
  if (mode == modeFils) {
    ResultatPosition p =
        InsertionFilsVidePos(e, noeud, usuel ? sym::Mixte : sym::ToutArbre, marque_.indiceEnfant);
    x = p.expression;
    cible = p.position;
  } else if (mode != modeNoeud) {
    ResultatPosition p = InsertionPereVidePos(e, noeud, mode, usuel);
    x = p.expression;
    // The old node sits under the new parent beside the empty place, which is child 0 for
    // modeParentADroite and child 1 otherwise.
    cible = concatener(p.position, liste1(entier(mode == modeParentADroite ? 0 : 1)));
  }
  x = ChangeExpressionPos(x, cible, f);
  if (!ctrl) {
    // the source goes, once the target has been built around the paths
    Alo* s = mode == modeNoeud ? source : apresInsertion(source, noeud, mode, marque_.indiceEnfant);
    Alo* avecCible = PlacerCurseur(concatener(cible, liste1(sym::derriere)), x);
    ResultatCommande sans =
        ::effacer(avecCible, s, ModeEdition::structure, SorteEffacement::arbreLibre, true);
    Alo* c = PositionCurseur(sans.expression);
    x = SansMarqueurCurseur(sans.expression);
    if (reelle(c)) cible = sansMarqueFinale(c);
  }
  session_.fixer(x, concatener(cible, liste1(sym::derriere)), sym::rien);
  return "Deposer";
}

bool TEdit2D::Coller() {
  if (!EnArbre() || marque_.mode == 0) return session_.coller();
  bool fait = session_.collerSurMarque(marque_.mode, marque_.noeud.position, marque_.indiceEnfant);
  // the mark stood where the tree was before the paste
  if (fait) marque_ = {};
  return fait;
}

// Carries out a click on a tree mark. A mark on a node changes nothing here; the others first
// insert an empty child or parent and put the cursor at it.
std::string TEdit2D::ActionMarque() {
  Alo* e = session_.expression();
  Alo* noeud = marque_.noeud.position;
  bool usuel = session_.representation() != Representation::toutArbre;
  switch (marque_.mode) {
  case modeNoeud: return "lanceEdition";
  case modeFils: {
    ResultatPosition p =
        InsertionFilsVidePos(e, noeud, usuel ? sym::Mixte : sym::ToutArbre, marque_.indiceEnfant);
    session_.fixer(p.expression, concatener(p.position, liste1(sym::dedans)), sym::rien);
    return "lanceEdition";
  }
  default: {
    ResultatPosition p = InsertionPereVidePos(e, noeud, marque_.mode, usuel);
    Alo* c = concatener(p.position, liste1(sym::devant));
    // When the new node takes no cursor in front, the cursor goes behind the whole expression.
    if (!est_position_normale(c, p.expression)) c = liste1(sym::derriere);
    session_.fixer(p.expression, c, sym::rien);
    return "lanceEdition";
  }
  }
}

// Forgets the gesture in progress but keeps the expression and the cursor. Waiting presses and
// releases are dropped too, or they would be replayed on the reset state.
void TEdit2D::RazEtatTransitoire() {
  enfonce_ = selectionEnCours_ = glisser_ = copie_ = false;
  marque_ = {};
  ancre_ = point_ = baseSelection_ = sym::rien;
  etatMouseMove_ = 0;
  oublierEvenementsDifferes();
  session_.fixerPositions(session_.curseur(), sym::rien);
}

namespace {

// steady_clock never runs backwards, so differences stay right when the system time is changed.
long long maintenant() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// The recovery dialog: refresh (yes), stop the exercise (no), quit (escape).
// No exercise runs in this editor, so stopping it refreshes too.
void demanderReprise() {
  std::string saisie;
  std::string texte =
      texteDe("Rafraichir") + "\r" + texteDe("ArretExercice") + "\r" + texteDe("QuitterApplication");
  ResultatDialogue r = montrerDialogue(couleurBoutons, texteDe("attention"), saisie, false, "oui",
                                       texteDe("ArretExercice"), texteDe("Rafraichir"), "ouinonesc", texte);
  // Quitting is asked for on Annuler alone; after the other answers the caller goes on with its
  // rebuild.
  if (r == ResultatDialogue::Annuler) demanderArretApplication();
}

} // namespace

// Recovers by dropping the gesture, both images and both generations of boxes, then building anew.
// A second failure within a second, such as 600 ms after the first, asks the user before the
// rebuild; otherwise the question comes if the rebuild itself fails, so one call asks at most
// once.
void TEdit2D::razApresPlantage(const std::string&) {
  long long t = maintenant();
  bool rapprochee = t - derniereReprise_ < 1000;
  derniereReprise_ = t;
  RazEtatTransitoire();
  if (rapprochee) demanderReprise();
  imageCourante_ = {};
  imagePrecedente_ = {};
  try {
    LibererBoites(precedent_.calques);
    // Both owners are cleared after freeing, because ReconstruireBoites would otherwise reuse or
    // free the same boxes again.
    precedent_ = {};
    LibererBoites(calques_);
    calques_ = nullptr;
    ReconstruireBoites();
    Montrer();
  } catch (const erreur_gene&) {
    if (!rapprochee) demanderReprise();
  }
}
