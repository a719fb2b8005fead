/*
 * Turns a prepared list of words, markup, expressions and pictures into pieces with absolute
 * positions, then paints those pieces on demand. Layout goes line by line and walks each line
 * twice: the first walk finds the height and the axis offset, the second places the pieces with
 * them and records section tops. Both walks share the running style and the cached boxes and
 * pictures, and they must see the same widths so that they stop at the same element. A placed
 * expression box passes to its piece, which frees it; painting only reads the finished pieces.
 */
#include "mise_en_page_mixte.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "boite.h"
#include "construction.h"
#include "erreurs.h"
#include "expression.h"
#include "images_texte_mixte.h"
#include "installation.h"
#include "polices.h"
#include "preparation_mixte.h"
#include "rendu.h"
#include "symboles_predefinis.h"
#include "texte_qt.h"
#include "textes.h"
#include "toile_qt.h"
#include "valeurs.h"

// One placed piece: a word, an expression's box or a picture.
struct PieceMixte {
  enum class Sorte { mot, expression, image, vide } sorte = Sorte::mot;
  std::string mot;
  Police police;
  Couleur couleur = couleurs::encre;
  TBoite* boite = nullptr; // owned
  QImage image;
  int x = 0, y = 0, largeur = 0, hauteur = 0; // the rectangle painted
  int ligneDeBase = 0;                        // a word's baseline
  int ligne = 0;

  PieceMixte() = default;
  // A copy would share `boite` and both destructors would free it, so pieces move around only
  // behind their unique_ptr.
  PieceMixte(const PieceMixte&) = delete;
  PieceMixte& operator=(const PieceMixte&) = delete;
  ~PieceMixte() {
    if (boite != nullptr) LibererBoites(boite);
  }
};

namespace {

// The placeholder of a missing picture, and where its two shapes lie in it.
constexpr int coteImageVide = 40;
// An empty line is this much shorter than a full one.
constexpr int raccourciLigneVide = 2;
constexpr int margeBas = 10;

// A default Style is the state that a line break brings back, so a new attribute needs its neutral
// value here.
struct Style {
  Police police{FamillePolice::texte, tailleTexteDialogue};
  Couleur couleur = couleurs::encre;
};

QFontMetrics metriques(const Police& p) { return QFontMetrics(fontePour(p)); }
int largeurTexte(const Police& p, const std::string& t) { return metriques(p).horizontalAdvance(versQString(t)); }
int hauteurLp(const Police& p) { return metriques(p).ascent() + metriques(p).descent(); }

// What an element shows, built once and placed by the drawing pass.
struct Objet {
  TBoite* boite = nullptr; // an expression's box (handed to its piece)
  ImageChargee image;      // a picture
  bool estImage = false;
};

class Disposition {
public:
  Disposition(std::vector<ElementMixte> elements, int largeurClient, const std::string& dossierImages,
              std::vector<std::unique_ptr<PieceMixte>>& pieces)
      : elements_(std::move(elements)), objets_(elements_.size()), largeur_(largeurClient), dossier_(dossierImages),
        pieces_(pieces) {
    marge_ = 3 * largeurTexte(style_.police, " ");
    hauteurInitiale_ = hauteurLp(style_.police);
    // b, the line's offset, is where an expression's axis goes; a word's
    // baseline lies a third of the text's ascent below it, and on a line of
    // words alone the word's top stands one pixel above the line's top
    int ascent = metriques(style_.police).ascent();
    sousLAxe_ = ascent / 3 - 1;
    ligneDeBaseInitiale_ = ascent - ascent / 3;
  }
  // Frees the boxes that no piece took over, which happens when an error stops the layout between
  // building a box and placing it.
  ~Disposition() {
    for (Objet& o : objets_)
      if (o.boite != nullptr) LibererBoites(o.boite);
  }

  // Lays every line out; gives the picture's height.
  int disposer(int& nombreLignes, std::vector<int>& hauts, int& fin) {
    size_t i = 0;
    // At most two leading line breaks are dropped; a third one gives an empty line.
    for (int n = 0; n < 2 && i < elements_.size() && estRetour(elements_[i]); ++n) ++i;
    int y = marge_;
    while (i < elements_.size()) {
      // both passes start from the style of the line's start; the drawing
      // pass leaves the style of the line's end to the next line
      Style debut = style_;
      Ligne mesure = ligne(i, y, nullptr, hauts, fin);
      style_ = debut;
      ligneCourante_ = nombreLignes;
      Ligne dessin = ligne(i, y, &mesure, hauts, fin);
      i = dessin.fin;
      y = dessin.y + mesure.h;
      ++nombreLignes;
    }
    // Here y is already the end of the last line; a further initial line height and `margeBas` are
    // added below it.
    return y + hauteurInitiale_ + margeBas;
  }

private:
  // What a pass gives back: `fin` is the index of the first element of the next line, and `y` can
  // end above the requested top when the line is empty.
  struct Ligne {
    size_t fin = 0;
    int b = 0, h = 0, y = 0;
  };

  static bool estRetour(const ElementMixte& e) {
    return e.sorte == ElementMixte::Sorte::balise && e.valeur == sym::VLT_CR;
  }

  // One pass over the line that starts at element i: measuring (`mesure`
  // null) raises b and h; drawing places the pieces with the measured ones.
  Ligne ligne(size_t i, int y, const Ligne* mesure, std::vector<int>& hauts, int& fin) {
    Ligne l;
    l.b = ligneDeBaseInitiale_;
    l.h = hauteurInitiale_;
    l.y = y;
    if (mesure != nullptr) l.b = mesure->b, l.h = mesure->h;
    int x = marge_;
    int placees = 0;
    // a piece that does not fit ends the line before it, unless it comes first
    auto entre = [&](int w) { return placees == 0 || x + w + marge_ <= largeur_; };
    for (; i < elements_.size(); ++i) {
      const ElementMixte& e = elements_[i];
      if (e.sorte == ElementMixte::Sorte::balise) {
        Alo* s = e.valeur;
        if (s == sym::VLT_CR) {
          style_ = Style{};
          // An empty line moves up only while drawing, and the next top follows from it: at y =
          // 100 with h = 22, the next line starts at 120.
          if (mesure != nullptr && x == marge_) l.y -= raccourciLigneVide;
          l.fin = i + 1;
          return l;
        }
        if (s == sym::VLT_IMG) {
          if (i + 1 >= elements_.size()) continue;
          Objet& o = objetImage(i + 1);
          int w = o.image.image.isNull() ? coteImageVide : o.image.image.width();
          int hi = o.image.image.isNull() ? coteImageVide : o.image.image.height();
          // i still points at the tag here, so the tag and its path go to the next line together;
          // the loaded picture stays cached for it.
          if (!entre(w)) break;
          if (mesure == nullptr) {
            // A picture is centred on the axis: 60 pixels high, it raises b to at least 30, and
            // when b is exactly 30 its top falls on the line's top.
            l.b = std::max(l.b, hi / 2);
            l.h = std::max(l.h, hi + marge_);
          } else {
            placerImage(o, x, l.y + l.b - hi / 2, w, hi);
          }
          x += w;
          ++placees;
          ++i; // the path
          continue;
        }
        // Exactly one of the two pointers is set, so heights change only while measuring and tops
        // are recorded only while drawing. Style changes apply in both passes, otherwise the
        // widths and the end of the line would differ between them.
        appliquerBalise(s, mesure != nullptr ? &l : nullptr, mesure == nullptr ? &l : nullptr, hauts, fin);
        // An explicit space moves x without counting as a placed piece: an indented first word
        // still never breaks the line, but the line no longer counts as empty.
        if (s == sym::VLT_SP) x += largeurTexte(style_.police, " ");
        continue;
      }
      if (e.sorte == ElementMixte::Sorte::mot) {
        int w = largeurTexte(style_.police, e.mot);
        // The right margin is kept free: with a width of 400, a margin of 12 and x at 300, a word
        // of up to 88 pixels still fits.
        if (!entre(w)) break;
        if (mesure != nullptr) placerMot(e.mot, x, l.y + l.b + sousLAxe_, w);
        // An expression brings its own half margin on the left, so the word before it adds no
        // space.
        bool expressionSuit = i + 1 < elements_.size() && estExpression(elements_[i + 1].valeur);
        x += w + (expressionSuit ? 0 : largeurTexte(style_.police, " "));
        ++placees;
        continue;
      }
      if (!estExpression(e.valeur)) erreur("Type de donnée non prévu");
      TBoite* b = boiteDe(i);
      int w = b->Largeur() + 2 * marge_;
      if (!entre(w)) break;
      if (mesure == nullptr) {
        l.b = std::max(l.b, b->Hauteur());
        l.h = std::max(l.h, b->HauteurTotale() + marge_);
      } else {
        // the editor's bitmap, margins m all round, stands at x - m/2
        placerBoite(i, x + marge_ / 2, l.y + l.b - b->Hauteur() - 1);
      }
      // Leaves half a margin on each side of the box: with a margin of 12 and a box 100 wide at x
      // = 12, it is drawn from 18 to 118 and the next piece starts at 124.
      x += w - marge_;
      ++placees;
    }
    l.fin = i;
    return l;
  }

  // Markup; `mesure` is the line being measured, `dessin` the one drawn.
  void appliquerBalise(Alo* s, Ligne* dessin, Ligne* mesure, std::vector<int>& hauts, int& fin) {
    if (s == sym::NouvelleSection) {
      if (dessin != nullptr) hauts.push_back(dessin->y);
    } else if (s == sym::FinProbleme) {
      if (dessin != nullptr) fin = dessin->y;
    } else if (s == sym::VLT_Head) {
      style_.police.gras = true;
      // A heading's line is at least 7/6 of the bold text height, for example 28 for 24.
      if (mesure != nullptr) mesure->h = std::max(mesure->h, hauteurLp(style_.police) * 7 / 6);
    } else if (s == sym::VLT_clRed) {
      style_.couleur = Couleur{255, 0, 0};
    } else if (s == sym::VLT_clPurple) {
      style_.couleur = Couleur{128, 0, 128};
    } else if (s == sym::VLT_clBlue) {
      style_.couleur = Couleur{0, 0, 255};
    } else if (s == sym::VLT_clGreen) {
      style_.couleur = Couleur{0, 128, 0};
    } else if (s == sym::VLT_clBlack) {
      style_.couleur = couleurs::encre;
    } else if (s == sym::VLT_fsItalic) {
      style_.police.italique = true;
    } else if (s == sym::VLT_fsBold) {
      style_.police.gras = true;
    } else if (s == sym::VLT_fsUnderline) {
      style_.police.souligne = true;
    } else if (s == sym::VLT_fsNormal) {
      // Drops bold, italic and underline together, a heading's bold included, but keeps the
      // colour.
      style_.police = Style{}.police;
    }
  }

  // Lines are always laid out from the left and only the final x is mirrored: in a width of 400, a
  // piece 50 wide at 12 lands at 338. Line breaks are therefore the same in both directions.
  int miroir(int x, int w) const { return reglagesLangue.ecritureDroiteAGauche ? largeur_ - x - w : x; }

  void placerMot(const std::string& mot, int x, int ligneDeBase, int w) {
    auto p = std::make_unique<PieceMixte>();
    p->mot = mot;
    p->police = style_.police;
    p->couleur = style_.couleur;
    p->x = miroir(x, w);
    p->y = ligneDeBase - metriques(style_.police).ascent();
    p->largeur = w;
    p->hauteur = hauteurLp(style_.police);
    p->ligneDeBase = ligneDeBase;
    p->ligne = ligneCourante_;
    pieces_.push_back(std::move(p));
  }

  void placerBoite(size_t i, int x, int haut) {
    auto p = std::make_unique<PieceMixte>();
    p->sorte = PieceMixte::Sorte::expression;
    // The swap leaves null in the cache, so the box has one owner and ~Disposition skips it.
    std::swap(p->boite, objets_[i].boite);
    p->largeur = p->boite->Largeur();
    p->hauteur = p->boite->HauteurTotale();
    p->x = miroir(x, p->largeur);
    p->y = haut;
    p->ligne = ligneCourante_;
    pieces_.push_back(std::move(p));
  }

  void placerImage(const Objet& o, int x, int haut, int w, int h) {
    auto p = std::make_unique<PieceMixte>();
    p->sorte = o.image.image.isNull() ? PieceMixte::Sorte::vide : PieceMixte::Sorte::image;
    p->image = o.image.image;
    p->mot = o.image.fichier;
    p->x = miroir(x, w);
    p->y = haut;
    p->largeur = w;
    p->hauteur = h;
    p->ligne = ligneCourante_;
    pieces_.push_back(std::move(p));
  }

  TBoite* boiteDe(size_t i) {
    // Both passes ask for the box, and again on the next line if it did not fit, so it is built
    // and measured once.
    if (objets_[i].boite == nullptr) {
      ContexteConstruction c;
      c.taille = tailleBoitesMixte;
      c.position.clear();
      objets_[i].boite = ConstruireBoite(elements_[i].valeur, c);
      Mesurer(objets_[i].boite);
    }
    return objets_[i].boite;
  }

  Objet& objetImage(size_t i) {
    Objet& o = objets_[i];
    if (!o.estImage) {
      // Set even when no picture is found, so that a missing file is looked for only once.
      o.estImage = true;
      const ElementMixte& e = elements_[i];
      std::string chemin = e.sorte == ElementMixte::Sorte::mot ? e.mot : versTexteSansDelimiteurs(e.valeur);
      o.image = chargerImageMixte(chemin, dossier_);
    }
    return o;
  }

  // Must stay declared before `objets_`, whose size is taken from it during construction.
  std::vector<ElementMixte> elements_;
  // Parallel to `elements_`; a picture is kept at the index of its path, not of its tag.
  std::vector<Objet> objets_;
  int largeur_;
  std::string dossier_;
  std::vector<std::unique_ptr<PieceMixte>>& pieces_;
  Style style_;
  int marge_ = 0, hauteurInitiale_ = 0, ligneDeBaseInitiale_ = 0, sousLAxe_ = 0;
  int ligneCourante_ = 0;
};

} // namespace

// These are defined here because destroying the unique_ptrs needs the complete PieceMixte, which
// the header only declares.
MiseEnPageMixte::MiseEnPageMixte() = default;
MiseEnPageMixte::~MiseEnPageMixte() = default;
MiseEnPageMixte::MiseEnPageMixte(MiseEnPageMixte&&) noexcept = default;
MiseEnPageMixte& MiseEnPageMixte::operator=(MiseEnPageMixte&&) noexcept = default;

MiseEnPageMixte DessinerTexteMixte(Alo* texte, int largeurClient, const std::string& dossierImages) {
  MiseEnPageMixte mise;
  mise.largeur_ = largeurClient;
  Disposition disposition(PreparerTexteMixte(texte), largeurClient, dossierImages, mise.pieces_);
  mise.hauteur_ = disposition.disposer(mise.nombreLignes_, mise.hautsSections_, mise.finProbleme_);
  return mise;
}

void MiseEnPageMixte::peindre(QPainter& peintre, int haut, int hauteurBande) const {
  peintre.save();
  peintre.translate(0, -haut);
  ToileQt toile(peintre);
  for (const auto& p : pieces_) {
    // A piece that crosses the edge between two bands is painted for both of them.
    if (p->y + p->hauteur < haut || p->y > haut + hauteurBande) continue;
    switch (p->sorte) {
    case PieceMixte::Sorte::mot: toile.texte(p->x, p->ligneDeBase, p->mot, p->police, p->couleur); break;
    case PieceMixte::Sorte::expression: p->boite->Dessiner(toile, p->x, p->y); break;
    case PieceMixte::Sorte::image: toile.image(p->x, p->y, p->image, 0, 0, p->largeur, p->hauteur); break;
    case PieceMixte::Sorte::vide:
      toile.stylo(couleurs::encre, 1);
      // The offsets of both shapes stay between 5 and 35, inside the square of `coteImageVide`;
      // change them together.
      toile.arc(p->x + 5, p->y + 5, p->x + 20, p->y + 30, 0, 360);
      toile.rectangle(p->x + 20, p->y + 15, p->x + 35, p->y + 35);
      break;
    }
  }
  peintre.restore();
}

QImage MiseEnPageMixte::image() const {
  // The product is taken in long long because two large sides could overflow an int; the test
  // comes before the picture is allocated.
  if (largeur_ > coteMaxImage || hauteur_ > coteMaxImage ||
      static_cast<long long>(largeur_) * hauteur_ > pixelsMaxImage)
    erreur(texteDe("ImageTropGrande") + " : " + std::to_string(largeur_) + " x " + std::to_string(hauteur_));
  // A QImage with a zero side is null and cannot be painted on, hence at least one pixel each way.
  QImage image(std::max(1, largeur_), std::max(1, hauteur_), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter peintre(&image);
  peindre(peintre, 0, hauteur_);
  return image;
}

std::vector<MiseEnPageMixte::Place> MiseEnPageMixte::places() const {
  // Indexed by the value of `Sorte`, so the names must keep the order of that enumeration.
  static const char* const noms[] = {"mot", "expression", "image", "vide"};
  std::vector<Place> r;
  for (const auto& p : pieces_)
    r.push_back({noms[static_cast<int>(p->sorte)], p->mot, p->x, p->y, p->largeur, p->hauteur, p->police.gras, p->ligne});
  return r;
}
