/*
 * Turns a mixed text into one tall picture held in the shared `banniere`, of which each section
 * box shows a slice. `MettreEnPageBanniere` feeds the text to a `Mise`, which measures pieces and
 * breaks them into lines; it then converts line indices to heights and paints.
 * `MaJHauteurProfondeurBoiteSection` must come after that, as it reads the recorded section tops,
 * and before the section boxes are drawn, as it gives them their depth.
 */
#include "texte_mixte_boites.h"

#include <QFontMetrics>
#include <QPainter>
#include <memory>

#include "construction.h"
#include "encodage.h"
#include "erreurs.h"
#include "liste.h"
#include "polices.h"
#include "rendu.h"
#include "symboles_predefinis.h"
#include "texte_qt.h"
#include "textes.h"
#include "toile_qt.h"
#include "valeurs.h"

Banniere banniere;

namespace {

// The picture the path names, trying the usual endings when the path has
// none that exists.
QImage chargerImage(const std::string& chemin) {
  // The path is tried as it stands first; the endings are then appended, not substituted. A null
  // image comes back when all of them fail.
  QImage image;
  for (const char* fin : {"", ".JPG", ".jpg", ".jpeg", ".JPEG", ".BMP", ".bmp"})
    if (image.load(QString::fromStdString(cheminSysteme(chemin + fin)))) return image;
  return {};
}

// What stands for a picture that cannot be loaded: 40 x 40, an ellipse and
// a square.
QImage imageRemplacante() {
  QImage image(40, 40, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter peintre(&image);
  peintre.setPen(Qt::black);
  peintre.drawEllipse(QRect(QPoint(5, 5), QPoint(19, 29)));
  peintre.drawRect(QRect(QPoint(20, 15), QPoint(34, 34)));
  return image;
}


// Space between lines, and the height of a heading line (7 / 6).
constexpr int interligne = 4;
constexpr int margeBanniere = 4;

// One piece placed on a line: a word, an expression box or a picture.
struct Piece {
  // `sorte` tells which fields count: `mot`, `police` and `couleur` for a word, `boite` for an
  // expression, `image` for a picture.
  enum class Sorte { mot, expression, image } sorte = Sorte::mot;
  std::string mot;
  Police police;
  Couleur couleur = couleurs::encre;
  std::shared_ptr<TBoite> boite;
  QImage image;
  int largeur = 0, dessus = 0, dessous = 0; // above and below the line's baseline
  // Measured from the left of the text area; the banner margin is added when painting.
  int x = 0;
};

// Both extents are the maxima over the pieces, kept up to date by `placer`, so pieces of different
// heights share a baseline.
struct Ligne {
  std::vector<Piece> pieces;
  int dessus = 0, dessous = 0;
};

// Reads the text in order while holding the current style, colour and pen position. `finir` moves
// the lines out, so it is to be called once, after the last `element`.
class Mise {
public:
  explicit Mise(int taille) { style_.taille = taille, style_.famille = FamillePolice::texte; }

  void element(Alo* x) {
    if (x == nullptr) return;
    // Nested lists are flattened, so nesting has no effect on the layout or the style.
    if (estListe(x)) {
      for (Alo* l = x; estListe(l); l = reste(l)) element(tete(l));
      return;
    }
    // Tested before the symbol case so that a path written as a symbol is taken as a path and not
    // as markup or words.
    if (imageSuit_) {
      imageSuit_ = false;
      image(versTexteSansDelimiteurs(x));
      return;
    }
    if (estSymbole(x)) {
      symbole(x);
      return;
    }
    if (estExpression(x)) {
      expression(x);
      return;
    }
    mots(versTexteSansDelimiteurs(x));
  }

  std::vector<Ligne> finir(std::vector<int>& hauts, int& fin) {
    // Without this last break, the line still being filled would be lost.
    couper();
    hauts = hauts_;
    fin = fin_;
    return std::move(lignes_);
  }

  // marks recorded as line indices, turned into y once lines are measured
  std::vector<int> hauts_;
  int fin_ = 0;

private:
  void symbole(Alo* s) {
    if (s == sym::VLT_CR) {
      couper();
      // This break also drops style, colour and heading, whereas a newline inside a string only
      // ends the line.
      style_ = Police{FamillePolice::texte, style_.taille};
      couleur_ = couleurs::encre;
      tete_ = false;
    } else if (s == sym::VLT_SP) {
      espace();
    } else if (s == sym::VLT_Head) {
      style_.gras = true;
      tete_ = true;
    } else if (s == sym::VLT_IMG) {
      imageSuit_ = true;
    } else if (s == sym::VLT_clBlack) {
      couleur_ = couleurs::encre;
    } else if (s == sym::VLT_clBlue) {
      couleur_ = Couleur{0, 0, 255};
    } else if (s == sym::VLT_clRed) {
      couleur_ = Couleur{255, 0, 0};
    } else if (s == sym::VLT_clPurple) {
      couleur_ = Couleur{128, 0, 128};
    } else if (s == sym::VLT_clGreen) {
      couleur_ = Couleur{0, 128, 0};
    } else if (s == sym::VLT_fsNormal) {
      // Clears bold, italic and underline but not `tete_`, so heading text keeps its larger size
      // until the next `VLT_CR`.
      style_ = Police{FamillePolice::texte, style_.taille};
    } else if (s == sym::VLT_fsItalic) {
      style_.italique = true;
    } else if (s == sym::VLT_fsBold) {
      style_.gras = true;
    } else if (s == sym::VLT_fsUnderline) {
      style_.souligne = true;
    } else if (s == sym::NouvelleSection) {
      couper();
      // After the break, the size of `lignes_` is the index of the line to come, which is the
      // section's first. Clearing `dernierCoupe_` keeps a single break after the marker from
      // adding a blank line.
      hauts_.push_back(static_cast<int>(lignes_.size()));
      dernierCoupe_ = false;
    } else if (s == sym::FinProbleme) {
      couper();
      fin_ = static_cast<int>(lignes_.size());
      dernierCoupe_ = false;
    } else {
      mots(texteDe(s));
    }
  }

  void mots(const std::string& t) {
    std::string mot;
    for (size_t i = 0; i <= t.size(); ++i) {
      // The loop runs one step past the end with a made-up space, which flushes the last word; the
      // test on i further down keeps that space from taking any width.
      char c = i < t.size() ? t[i] : ' ';
      if (c == '\r' || c == '\n') {
        if (!mot.empty()) motSeul(mot);
        mot.clear();
        couper();
        continue;
      }
      if (c == ' ') {
        if (!mot.empty()) {
          // "vlt:img PATH" inside a string is a picture
          if (minuscules(mot) == "vlt:img") {
            // The path ends at the next space. In "see vlt:img a.png end", i is 11, the path is
            // the 5 characters from 12, and reading resumes after the space at 17. A path with
            // spaces has to write them as %20.
            size_t fin = t.find(' ', i + 1);
            image(t.substr(i + 1, fin == std::string::npos ? std::string::npos : fin - i - 1));
            i = fin == std::string::npos ? t.size() : fin;
          } else {
            motSeul(mot);
          }
        }
        mot.clear();
        if (i < t.size()) espace();
        continue;
      }
      mot += c;
    }
  }

  Police police() const {
    Police p = style_;
    // Applied to a copy, so the enlargement does not build up from word to word: size 24 gives 28
    // every time.
    if (tete_) p.taille = p.taille * 7 / 6;
    return p;
  }

  void motSeul(const std::string& mot) {
    Piece p;
    p.mot = mot;
    p.police = police();
    p.couleur = couleur_;
    // Measured with the same font that is stored for painting, or words would overlap or drift
    // apart.
    QFontMetrics fm(fontePour(p.police));
    p.largeur = fm.horizontalAdvance(versQString(mot));
    p.dessus = fm.ascent();
    p.dessous = fm.descent();
    placer(std::move(p));
  }

  void espace() {
    QFontMetrics fm(fontePour(police()));
    // A space only moves the pen and makes no piece, so the one before a word that wraps vanishes
    // when `couper` resets `x_`.
    x_ += fm.horizontalAdvance(QChar(' '));
  }

  void expression(Alo* e) {
    TBoite* b = ConstruireBoiteExpression(e, pixelsDePoints(police().taille) * 3 / 4 + 4, false);
    // The box has no usable width, height or depth until it is measured.
    Mesurer(b);
    Piece p;
    p.sorte = Piece::Sorte::expression;
    // The piece owns the box tree from here on, and the deleter frees it when the last copy of the
    // piece goes.
    p.boite.reset(b, [](TBoite* x) { LibererBoites(x); });
    p.largeur = b->Largeur();
    // the expression's axis sits a third of the text's ascent above the baseline
    int axe = QFontMetrics(fontePour(police())).ascent() / 3;
    // Raising the box by `axe` adds to the space above and takes from that below. With ascent 18,
    // `axe` is 6, and a box of height 12 and depth 10 needs 18 above and 4 below.
    p.dessus = b->Hauteur() + axe;
    p.dessous = std::max(0, b->Profondeur() - axe);
    placer(std::move(p));
  }

  void image(const std::string& chemin) {
    std::string c = chemin;
    for (size_t i; (i = c.find("%20")) != std::string::npos;) c.replace(i, 3, " ");
    // Backslashes are converted before the test for a leading slash, so a path starting with
    // either one is not prefixed with the folder.
    for (char& ch : c)
      if (ch == '\\') ch = '/';
    if (!c.empty() && c[0] != '/' && !banniere.dossierImages.empty()) c = banniere.dossierImages + "/" + c;
    Piece p;
    p.sorte = Piece::Sorte::image;
    p.image = chargerImage(c);
    if (p.image.isNull()) p.image = imageRemplacante();
    // A picture wider than the text area is shrunk in proportion; at the default panel width of
    // 500 the limit is 492. `dessous` stays 0, so pictures stand on the baseline.
    if (p.image.width() > banniere.largeurPanneau - 2 * margeBanniere)
      p.image = p.image.scaledToWidth(banniere.largeurPanneau - 2 * margeBanniere, Qt::SmoothTransformation);
    p.largeur = p.image.width();
    p.dessus = p.image.height();
    placer(std::move(p));
  }

  void placer(Piece p) {
    int limite = banniere.largeurPanneau - 2 * margeBanniere;
    // With a limit of 492, a piece of 30 at 480 wraps. A piece too wide for any line is still
    // placed, alone, since an empty line is not broken again. The break comes before `p.x` is set
    // because it resets `x_`.
    if (x_ + p.largeur > limite && !courante_.pieces.empty()) couper();
    p.x = x_;
    x_ += p.largeur;
    dernierCoupe_ = false;
    courante_.dessus = std::max(courante_.dessus, p.dessus);
    courante_.dessous = std::max(courante_.dessous, p.dessous);
    courante_.pieces.push_back(std::move(p));
  }

  // A break ends the line; a second break in a row leaves a blank line.
  void couper() {
    if (!courante_.pieces.empty()) {
      lignes_.push_back(std::move(courante_));
    } else if (dernierCoupe_) {
      // A blank line has no pieces to give it a height, so it takes that of the current font.
      QFontMetrics fm(fontePour(police()));
      courante_.dessus = fm.ascent();
      courante_.dessous = fm.descent();
      lignes_.push_back(std::move(courante_));
    }
    // The line may just have been moved from, so it is replaced by a fresh one before reuse.
    courante_ = Ligne{};
    x_ = 0;
    dernierCoupe_ = true;
  }

  Police style_;
  Couleur couleur_ = couleurs::encre;
  bool tete_ = false;
  bool imageSuit_ = false;
  int x_ = 0;
  // Starts false, so a break at the very beginning leaves no blank line.
  bool dernierCoupe_ = false;
  Ligne courante_;
  std::vector<Ligne> lignes_;
};

} // namespace

void MettreEnPageBanniere(Alo* texteMixte, int taille) {
  Mise mise(taille);
  mise.element(texteMixte);
  std::vector<int> indicesHauts;
  int indiceFin = 0;
  std::vector<Ligne> lignes = mise.finir(indicesHauts, indiceFin);
  // One entry more than there are lines: the last is the height just after the final line. Two
  // lines of 15 above and 5 below give 4, 28 and 52. A section marker with no text after it has
  // the index of that extra entry.
  std::vector<int> y(lignes.size() + 1, margeBanniere);
  for (size_t i = 0; i < lignes.size(); ++i)
    y[i + 1] = y[i] + lignes[i].dessus + lignes[i].dessous + interligne;
  banniere.hautsSections.clear();
  for (int i : indicesHauts) banniere.hautsSections.push_back(y[i]);
  banniere.finProbleme = y[std::min<size_t>(indiceFin, lignes.size())];
  int hauteur = std::max(1, y.back() + margeBanniere);
  // Tested before the picture is allocated.
  if (hauteur > coteMaxImage) erreur(texteDe("ImageTropGrande"));
  banniere.image = QImage(banniere.largeurPanneau, hauteur, QImage::Format_RGB32);
  banniere.image.fill(Qt::white);
  QPainter peintre(&banniere.image);
  ToileQt toile(peintre);
  for (size_t i = 0; i < lignes.size(); ++i) {
    // The baseline of the line; words are drawn on it, while boxes and pictures are placed by
    // their top, `dessus` higher.
    int base = y[i] + lignes[i].dessus;
    for (const Piece& p : lignes[i].pieces) {
      int x = margeBanniere + p.x;
      if (p.sorte == Piece::Sorte::mot) {
        toile.texte(x, base, p.mot, p.police, p.couleur);
      } else if (p.sorte == Piece::Sorte::expression) {
        p.boite->Dessiner(toile, x, base - p.dessus);
      } else {
        toile.image(x, base - p.dessus, p.image, 0, 0, p.image.width(), p.image.height());
      }
    }
  }
}

TBoiteTexteMixteTexteSection::TBoiteTexteMixteTexteSection(int numero)
    : TBoiteDessin(tailleParDefaut, couleurs::encre, banniere.largeurPanneau, 0, 0), numero_(numero) {}

// Only marks the box as measured, so the depth given by `MaJHauteurProfondeurBoiteSection` stays.
void TBoiteTexteMixteTexteSection::Actualiser() { FixerMesuree(true); }

void TBoiteTexteMixteTexteSection::Tracer(Toile& toile, int x, int y) {
  // Draws nothing when the current banner has no such section or no picture yet.
  if (numero_ < 0 || numero_ >= static_cast<int>(banniere.hautsSections.size()) || banniere.image.isNull())
    return;
  int haut = banniere.hautsSections[numero_];
  toile.image(x, y, banniere.image, 0, haut, Largeur(), HauteurTotale());
}

void MaJHauteurProfondeurBoiteSection(const std::vector<TBoiteTexteMixteTexteSection*>& boites) {
  const auto& hauts = banniere.hautsSections;
  // Tested before the counts are compared, so no boxes and no sections raises this message
  // although the counts agree.
  if (boites.empty()) erreur("MaJHauteurProfondeurBoiteSection, incoherence section : texte ");
  if (hauts.size() != boites.size()) erreur("probleme interne inadequation nombre de section de texte");
  for (size_t i = 0; i < boites.size(); ++i) {
    // Tops 4 and 52 with the problem ending at 100 give two depths of 48.
    int fin = i + 1 < hauts.size() ? hauts[i + 1] : banniere.finProbleme;
    boites[i]->FixerProfondeur(fin - hauts[i]);
  }
}
