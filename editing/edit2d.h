// The 2D editor of one step: its box tree, its layers (selection, cursor)
// and the picture they paint, and the mouse gestures on that picture
// (click, press-and-drag to select, Ctrl to extend, drag and drop as a move
// or, with Ctrl, as a copy). The document, cursor and selection are the
// editor session's (session_edition.h); the editor shows them.
//
// The picture is a view of `largeur` x `hauteur` pixels (by default the
// expression with a margin of `margeEditeur` pixels on every side, at most
// `vueMaxParDefaut`), scrolled so that the cursor stays in view; mouse
// points are pixels of that picture: expression coordinates are the point
// plus the scroll offset minus the margin.
#pragma once

#include <QImage>
#include <string>

#include "couleurs.h"

#include "alo.h"
#include "marques_arbre.h"
#include "operation_en_cours.h"
#include "session_edition.h"

class TBoite;
class TBoitesSuperposees;

constexpr int margeEditeur = 12;
constexpr int vueMaxParDefaut = 1600;
// Within this distance of the point pressed, a move selects nothing.
constexpr int zoneMorte = 2;

// The pen width of every canvas at a default font size.
int epaisseurTraitPour(int taille);
// The cursor's colour while dragging.
extern const Couleur couleurCurseurGlisse;

// The scroll bars a window shows around the editor's view: each shows when
// the expression leaves less than 100 pixels of free room across (down);
// its maximum is the overflow plus 100.
struct BarreDefilement {
  bool visible = false;
  int maximum = 0;
  int pas = 0;  // an arrow step
  int page = 0; // a page step
};
constexpr int epaisseurBarre = 16;

class TEdit2D {
public:
  // A view of 0 x 0 follows the expression's size.
  TEdit2D(SessionEdition& session, int taille, int largeur = 0, int hauteur = 0);
  ~TEdit2D();
  TEdit2D(const TEdit2D&) = delete;
  TEdit2D& operator=(const TEdit2D&) = delete;

  // Rebuilds the box tree when the document changed, then the layers and
  // the picture.
  // An unchanged display (the same expression, cursor, selection, scroll
  // and blink phase as one of the last two pictures) is not painted again.
  void Montrer();
  // Measures and paints everything anew, kept pictures or not.
  void RedessinerTout();
  const QImage& Image() const { return image_; }
  TBoite* RacineExpression() const { return expression_; }
  int DefilementX() const { return defilementX_; }
  int DefilementY() const { return defilementY_; }
  // Scrolls so that the cursor stays in view: a cursor within 9 pixels of
  // the left (top) edge comes 40 pixels in; one within 10 pixels of the
  // right (bottom) edge goes 80 pixels in.
  void AssurerVisible();
  BarreDefilement BarreHorizontale() const;
  BarreDefilement BarreVerticale() const;

  // The mouse, in pixels of the picture. A gesture ends with one of the
  // results "selection", "placerCurseur", "Deposer", "lanceEdition" (a node
  // label is to be typed in the window's one-line box). A move with no
  // button pressed is a hover: in the tree representations it offers the
  // tree-edit marks, which a click then carries out.
  //
  // The right button, and any button in the environment's `observation`
  // mode, do nothing (the result is empty). While another operation runs
  // (operation_en_cours.h) a press or a release is kept and replayed when
  // it ends, and a move is dropped; the result is then empty too.
  void SourisEnfoncee(int x, int y, bool ctrl);
  void SourisDeplacee(int x, int y, bool ctrl);
  std::string SourisRelachee(int x, int y, bool ctrl);
  void SourisEnfoncee(int x, int y, bool ctrl, BoutonSouris bouton);
  std::string SourisRelachee(int x, int y, bool ctrl, BoutonSouris bouton);
  // Paste at the selection or the cursor, or, in the tree representations,
  // at the tree-edit mark offered (an empty child, an empty parent's
  // argument, an empty node).
  bool Coller();
  // Clears the selecting, dragging and copy flags and the gesture's points.
  void RazEtatTransitoire();
  // After an error inside a handler: the transient state reset and the
  // display rebuilt. A second failure within a second asks the user what
  // to do (refresh, stop the exercise, quit), as does a rebuild that fails.
  void razApresPlantage(const std::string& gestionnaire);
  // The tree-edit mark offered (mode 0 when none).
  const MarqueArbre& Marque() const { return marque_; }
  // The colour the cursor is painted in: grey while a drag shows where the
  // drop goes, the ink otherwise.
  Couleur CouleurCurseur() const;
  bool Glisse() const { return glisser_; }

private:
  EvenementSouris evenementDiffere(int x, int y, bool ctrl, BoutonSouris bouton) const;
  struct Point {
    Alo* noeud = nullptr;   // the position of the node under the mouse (no final mark), or `rien`
    Alo* curseur = nullptr; // the cursor form of that place, or `rien`
  };
  Point PointSous(int x, int y);
  std::string Deposer(bool ctrl);
  std::string DeposerDansArbre(bool ctrl);
  std::string ActionMarque();
  bool EnArbre() const { return session_.representation() != Representation::usuelle; }
  void ReconstruireBoites();
  void Enfoncer(int x, int y, bool ctrl, BoutonSouris bouton);
  std::string Relacher(int x, int y, bool ctrl);
  void Deplacer(int x, int y, bool ctrl);
  void ColorerCurseur();

  SessionEdition& session_;
  int taille_;
  int largeurVue_, hauteurVue_;
  int defilementX_ = 0, defilementY_ = 0;
  Alo* expressionMontree_ = nullptr;
  TBoitesSuperposees* calques_ = nullptr; // owns the expression's box tree
  // The boxes of the expression shown before, kept for an undo or a redo.
  struct Affichage {
    TBoitesSuperposees* calques = nullptr;
    TBoite* expression = nullptr;
    Alo* montree = nullptr;
  };
  Affichage precedent_;
  // The picture of what was shown, and of what was shown before (with the
  // boxes kept for an undo or a redo): an unchanged display is not painted
  // again.
  struct ImageMontree {
    QImage image;
    Alo* expression = nullptr;
    Alo* curseur = nullptr;
    Alo* selection = nullptr;
    int defilementX = 0, defilementY = 0, mode = 0;
    bool glisser = false, curseurVisible = true, valide = false;
  };
  ImageMontree imageCourante_, imagePrecedente_;
  bool MemeAffichage(const ImageMontree& m) const;
  void GarderImage();
  TBoite* expression_ = nullptr;
  QImage image_;
  std::vector<NoeudDessine> noeuds_; // where the node boxes were last painted
  MarqueArbre marque_;

  Alo* curseurPrecedent_ = nullptr;
  Alo* ancre_ = nullptr;
  Alo* point_ = nullptr;
  Alo* baseSelection_ = nullptr;
  int etatMouseMove_ = 0; // 1: a selection was set or grown by the gesture
  bool enfonce_ = false, selectionEnCours_ = false, glisser_ = false, copie_ = false;
  int xEnfonce_ = 0, yEnfonce_ = 0;
  long long derniereReprise_ = -1000000; // milliseconds, steady clock
};
