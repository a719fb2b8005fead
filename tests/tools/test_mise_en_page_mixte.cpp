// The layout of mixed texts: line breaking, blanks between words and
// expressions, empty lines, headings, section marks, pictures and bad input.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <cstdlib>

#include "erreurs.h"
#include "apercu_feuille.h"
#include "chemins.h"
#include "feuille.h"
#include "fichier_feuille.h"
#include "images_jpeg.h"
#include "images_texte_mixte.h"
#include "installation.h"
#include "mise_en_page_mixte.h"
#include "preparation_mixte.h"
#include "outils_test.h"
#include "parseur.h"
#include "polices.h"
#include "symboles_predefinis.h"
#include "texte_qt.h"
#include "valeurs.h"

namespace {

using Place = MiseEnPageMixte::Place;

// Parses a text into an expression, which the layout places as one piece, whereas a C string is
// cut into words.
Alo* X(const std::string& texte) { return ExpressionDeTexte(texte, false); }

// Measured with the dialog's own font at run time, so that the expected positions follow the fonts
// installed on the machine instead of fixed pixel values.
int blanc() { return QFontMetrics(fontePour(Police{FamillePolice::texte, tailleTexteDialogue})).horizontalAdvance(' '); }
// Bold glyphs have other widths, so the flag has to be set before the font is made and measured.
int largeurMot(const std::string& mot, bool gras = false) {
  Police p{FamillePolice::texte, tailleTexteDialogue};
  p.gras = gras;
  return QFontMetrics(fontePour(p)).horizontalAdvance(versQString(mot));
}
int marge() { return 3 * blanc(); }

// Returns a copy, since the layout it comes from is a temporary. The default folder doesn't exist,
// so a test that needs a picture must pass its own.
std::vector<Place> places(Alo* texte, int largeur = 500, const std::string& dossier = "/nulle-part") {
  return DessinerTexteMixte(texte, largeur, dossier).places();
}

// Saves the picture under $VELTRUM_DESSINS, for a person to look at.
void montrer(const MiseEnPageMixte& mise, const std::string& nom) {
  if (const char* dossier = std::getenv("VELTRUM_DESSINS")) mise.image().save(QString(dossier) + "/" + nom.c_str() + ".png");
}

// A folder with a JPEG and a bitmap picture, and the warnings recorded.
struct Images : testing::Test {
  DossierTemporaire dossier{"images_mixte"};
  DialoguesEnregistres dialogues;
  Images() {
    // Warnings already shown are remembered beyond a single layout and aren't shown again.
    // Forgetting them here and in the destructor keeps one test from silencing a warning that
    // another expects.
    oublierAvertissements();
    QImage rouge(30, 20, QImage::Format_RGB32);
    rouge.fill(Qt::red);
    // EXPECT and not ASSERT: a fatal assertion returns from its function and can't be used in a
    // constructor.
    EXPECT_TRUE(ecrireJpeg(rouge, dossier / "rouge.jpg"));
    QImage bleu(24, 44, QImage::Format_RGB32);
    bleu.fill(Qt::blue);
    EXPECT_TRUE(bleu.save(QString::fromStdString(dossier / "bleu.bmp"), "BMP"));
    // The same blue picture is saved as BMP and as PNG so that a name without extension has two
    // candidates.
    EXPECT_TRUE(bleu.save(QString::fromStdString(dossier / "bleu.png"), "PNG"));
  }
  ~Images() override { oublierAvertissements(); }
  std::vector<std::string> avertissements() const {
    std::vector<std::string> r;
    for (const DemandeDialogue& d : dialogues.demandes) r.push_back(d.texte);
    return r;
  }
};

TEST(MiseEnPageMixte, motsEtExpressionsSurLaLigne) {
  int m = marge(), b = blanc();
  // two words: one blank between them; word then expression: none; the
  // expression's bitmap (margins m) stands m / 2 left of the pen
  std::vector<Place> p = places(L({C("deux mots"), X("x+1"), C("fin")}));
  // Four pieces for three elements, because "deux mots" is split at its blank.
  ASSERT_EQ(p.size(), 4u);
  EXPECT_EQ(p[0].x, m);
  EXPECT_EQ(p[1].x, m + largeurMot("deux") + b);
  int apresMots = p[1].x + largeurMot("mots");
  EXPECT_EQ(p[2].sorte, "expression");
  EXPECT_EQ(p[2].x, apresMots + m / 2);
  // The bitmap is the expression's width plus a margin m on each side, and half a margin is taken
  // back at both ends. With m = 12 and a width of 40, the expression starts 6 after the word, ends
  // at 46, and "fin" starts at 40 + 24 - 12 = 52, so both gaps are 6.
  EXPECT_EQ(p[3].x, apresMots + p[2].largeur + 2 * m - m);
  EXPECT_EQ(p[3].y, p[0].y) << "one line";
}

TEST(MiseEnPageMixte, coupureDesLignes) {
  int m = marge();
  struct Cas {
    const char* nom;
    Alo* texte;
    int largeur;
    std::vector<int> lignes; // the line of each piece, from 0
  } cas[] = {
      {"a word wider than the window stands alone", L({C("a Anticonstitutionnellement b")}), 120, {0, 1, 2}},
      {"words wrap", L({C("un deux trois quatre cinq six sept")}), 160, {0, 0, 0, 1, 1, 2, 2}},
      {"an expression wraps like a word", L({C("calculer"), X("(x+1)(x+2)(x+3)")}), 150, {0, 1}},
      {"a line break ends the line", L({C("a"), S("VLT:CR"), C("b")}), 500, {0, 1}},
      {"a carriage return inside a string", L({C("a\rb")}), 500, {0, 1}},
  };
  // The number of pieces is asserted first, since the loop uses the same index in both vectors.
  for (const Cas& c : cas) {
    std::vector<Place> p = places(c.texte, c.largeur);
    ASSERT_EQ(p.size(), c.lignes.size()) << c.nom;
    for (size_t i = 0; i < p.size(); ++i) {
      EXPECT_EQ(p[i].ligne, c.lignes[i]) << c.nom << ", piece " << i << " " << p[i].mot;
      // only the first piece of a line may overflow the window
      if (i > 0 && p[i - 1].ligne == p[i].ligne) {
        // The right margin m is reserved as well: a piece must end at least m before the window's
        // edge. The first piece of a line is left out, because a word too wide for the window has
        // no better line to go to.
        EXPECT_LE(p[i].x + p[i].largeur + m, c.largeur) << c.nom;
      }
    }
  }
}

TEST(MiseEnPageMixte, ligneVidePlusCourteDeDeuxPixels) {
  std::vector<Place> une = places(L({C("a"), S("VLT:CR"), C("b")}));
  std::vector<Place> deux = places(L({C("a"), S("VLT:CR"), S("VLT:CR"), C("b")}));
  // The distance between two neighbouring lines of this font, used as the unit for the rest of the
  // test.
  int hauteurLigne = une[1].y - une[0].y;
  EXPECT_EQ(deux[1].y - deux[0].y, 2 * hauteurLigne - 2);
  // one or two leading breaks are skipped, not a third
  EXPECT_EQ(places(L({S("VLT:CR"), S("VLT:CR"), C("a")}))[0].y, une[0].y);
  // Only the third break makes an empty line, so the word moves down by one shortened line and not
  // by three.
  EXPECT_EQ(places(L({S("VLT:CR"), S("VLT:CR"), S("VLT:CR"), C("a")}))[0].y, une[0].y + hauteurLigne - 2);
}

TEST(MiseEnPageMixte, titresStylesEtMarquesDeSections) {
  MiseEnPageMixte mise = DessinerTexteMixte(
      L({S("NouvelleSection"), S("VLT:Head"), C("Titre"), S("VLT:CR"), C("corps"), S("VLT:CR"),
         S("NouvelleSection"), S("VLT:clRed"), S("VLT:fsBold"), C("rouge"), S("VLT:CR"), C("noir"), S("VLT:CR"),
         S("FinProbleme")}),
      500, "/nulle-part");
  montrer(mise, "titres");
  std::vector<Place> p = mise.places();
  ASSERT_EQ(p.size(), 4u);
  EXPECT_TRUE(p[0].gras) << "a heading is bold";
  EXPECT_FALSE(p[1].gras) << "a line break returns to the normal style";
  EXPECT_TRUE(p[2].gras);
  EXPECT_FALSE(p[3].gras);
  ASSERT_EQ(mise.hautsSections().size(), 2u);
  // The first mark comes before any text, so its section starts at the top margin.
  EXPECT_EQ(mise.hautsSections()[0], marge());
  // The second mark and the two style marks come before "rouge", so that section must start above
  // the bottom of this word.
  EXPECT_LT(mise.hautsSections()[1], p[2].y + p[2].hauteur);
  EXPECT_GT(mise.finProbleme(), p[3].y);
  EXPECT_GE(p[1].y - p[0].y, QFontMetrics(fontePour(Police{FamillePolice::texte, tailleTexteDialogue})).height() * 7 / 6)
      << "a heading's line is 7/6 high";
  // The colour isn't among the values checked on the pieces, so it is looked for in the drawn
  // picture. One pixel of pure red is enough: the edges of the letters blend with the background
  // and would not match exactly.
  QImage image = mise.image();
  bool rouge = false;
  for (int y = p[2].y; y < p[2].y + p[2].hauteur && !rouge; ++y)
    for (int x = p[2].x; x < p[2].x + p[2].largeur; ++x)
      if (QColor(image.pixel(x, y)) == QColor(255, 0, 0)) rouge = true;
  EXPECT_TRUE(rouge) << "the red word is drawn in red";
  EXPECT_EQ(image.height(), mise.hauteur());
}

// Regression: a bold sentence that wraps lost its bold on the next line.
TEST(MiseEnPageMixte, styleGardeQuandLaLigneSeCoupe) {
  std::vector<Place> p = places(L({S("VLT:fsBold"), C("un deux trois quatre cinq six")}), 120);
  // Makes sure that the sentence did wrap at this width; on a single line the rest would prove
  // nothing.
  ASSERT_GT(p.back().y, p.front().y);
  for (const Place& x : p) EXPECT_TRUE(x.gras) << x.mot;
  // The width is compared with the bold one as well, so that a piece flagged bold but measured in
  // the normal style is noticed.
  EXPECT_EQ(p.back().largeur, largeurMot("six", true));
}

TEST_F(Images, imagesTrouveesAvecOuSansExtension) {
  std::string d = dossier.chemin.string();
  struct Cas {
    const char* chemin;
    const char* fichier;
    int largeur, hauteur;
  } cas[] = {
      {"rouge.jpg", "rouge.jpg", 30, 20}, {"rouge", "rouge.jpg", 30, 20}, {"bleu", "bleu.bmp", 24, 44},
      {"bleu.png", "bleu.png", 24, 44},   {".\\rouge.jpg", "rouge.jpg", 30, 20},
      {"absent\\..\\rouge.jpg", "rouge.jpg", 30, 20}, // climbs by name, through a folder that is not there
  };
  for (const Cas& c : cas) {
    std::vector<Place> p = places(L({S("VLT:IMG"), C(c.chemin)}), 500, d);
    ASSERT_EQ(p.size(), 1u) << c.chemin;
    EXPECT_EQ(p[0].sorte, "image") << c.chemin;
    // The word of a picture piece holds the full path of the file found, not the name written in
    // the text.
    EXPECT_EQ(p[0].mot, d + "/" + c.fichier) << c.chemin;
    EXPECT_EQ(p[0].largeur, c.largeur) << c.chemin;
    EXPECT_EQ(p[0].hauteur, c.hauteur) << c.chemin;
  }
  // the word "vlt:img" met in a text is the picture marker, blanks as %20
  std::filesystem::copy_file(dossier / "rouge.jpg", dossier / "un rouge.jpg");
  // The text is cut at blanks, so a blank in the file name has to be written %20. The file itself
  // is called "un rouge.jpg".
  std::vector<Place> p = places(L({C("voici VLT:IMG un%20rouge.jpg ici")}), 500, d);
  ASSERT_EQ(p.size(), 3u);
  EXPECT_EQ(p[1].sorte, "image");
  EXPECT_TRUE(avertissements().empty());
}

TEST_F(Images, imageAbsenteEtCheminDAutreMachine) {
  std::string d = dossier.chemin.string();
  // The same missing name comes twice, with an absolute path from elsewhere between the two uses.
  std::vector<Place> p = places(L({S("VLT:IMG"), C("absente.jpg"), S("VLT:IMG"), C("c:\\Users\\prof\\carre.jpg"),
                                   S("VLT:IMG"), C("absente.jpg")}),
                                500, d);
  ASSERT_EQ(p.size(), 3u);
  // Each missing picture still takes its place on the page, as an empty 40 x 40 piece, so the text
  // around it is laid out all the same.
  for (const Place& x : p) {
    EXPECT_EQ(x.sorte, "vide");
    EXPECT_EQ(x.largeur, 40);
    EXPECT_EQ(x.hauteur, 40);
  }
  EXPECT_EQ(avertissements(), (std::vector<std::string>{"impossible de charger l'image absente.jpg",
                                                         "impossible de charger l'image c:\\Users\\prof\\carre.jpg"}))
      << "each warning is shown once";
  dossier.fichier("pas-une-image.jpg", "du texte");
  // A file that exists but can't be read as a picture is treated like a missing one.
  EXPECT_EQ(places(L({S("VLT:IMG"), C("pas-une-image.jpg")}), 500, d)[0].sorte, "vide");
}

// A picture of 20000 x 20000 pixels is refused from its header, before
// anything is decoded.
TEST_F(Images, imageTropGrandeRefusee) {
  QImage petite(8, 8, QImage::Format_RGB32);
  petite.fill(Qt::green);
  ASSERT_TRUE(ecrireJpeg(petite, dossier / "geante.jpg"));
  std::string octets = contenuFichier(dossier / "geante.jpg");
  // FF C0 is the frame marker of a baseline JPEG. Two bytes of length and one of precision follow
  // it, which puts the height at offset 5 and the width at offset 7.
  size_t sof = octets.find("\xFF\xC0");
  ASSERT_NE(sof, std::string::npos);
  for (int i : {5, 7}) { // height, then width, big-endian
    // 20000 is 0x4E20, so the high byte 0x4E goes first and 0x20 after it.
    octets[sof + i] = static_cast<char>(20000 >> 8);
    octets[sof + i + 1] = static_cast<char>(20000 & 0xFF);
  }
  dossier.fichier("geante.jpg", octets);
  // Shows that the patched header is still read and gives the new width; a header broken by the
  // patch would also make lireJpeg fail, but for another reason.
  ASSERT_EQ(tailleJpeg(dossier / "geante.jpg")->largeur, 20000);
  EXPECT_TRUE(lireJpeg(dossier / "geante.jpg").isNull());
  std::vector<Place> p = places(L({S("VLT:IMG"), C("geante.jpg")}), 500, dossier.chemin.string());
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(p[0].sorte, "vide");
  ASSERT_EQ(avertissements().size(), 1u);
  // The warning names the picture as the text does, and it isn't the one used for a missing file.
  EXPECT_EQ(avertissements()[0], texteDe("ImageTropGrande") + " : geante.jpg");
}

TEST(MiseEnPageMixte, preparationDesElements) {
  // Joins the prepared elements with bars. A word gives its text and any other element the text of
  // its value, so that the order, the splitting and the markup can be compared in one string.
  auto mots = [](Alo* texte) {
    std::string r;
    for (const ElementMixte& e : PreparerTexteMixte(texte))
      r += (r.empty() ? "" : "|") + (e.sorte == ElementMixte::Sorte::mot ? e.mot : versTexteSansDelimiteurs(e.valeur));
    return r;
  };
  // nested lists flattened, other symbols as the words of their texts,
  // markup kept whatever its letter case
  EXPECT_EQ(mots(L({C("a  b"), L({S("TpbEnArbre"), S("vlt:cr")}), C("c\r\nd")})),
            "a|b|Transformer|en|arbre|VLT:CR|c|VLT:CR|d");
  // The writing direction is a global setting, so it is saved and put back before the result is
  // checked; otherwise the later tests would lay out from right to left.
  bool avant = reglagesLangue.ecritureDroiteAGauche;
  reglagesLangue.ecritureDroiteAGauche = true;
  std::string renverse = mots(L({C("a"), S("VLT:IMG"), C("p.jpg"), C("b")}));
  reglagesLangue.ecritureDroiteAGauche = avant;
  EXPECT_EQ(renverse, "b|VLT:IMG|p.jpg|a") << "the picture marker stays before its path";
}

// An exercise is neither text, symbol, expression nor list. It stops the whole layout with an
// error and isn't skipped, although a valid word comes before it.
TEST(MiseEnPageMixte, elementInconnuRefuse) {
  EXPECT_EQ(messageErreur([] { DessinerTexteMixte(L({C("a"), nouvelExercice()}), 500, "/"); }),
            "Type de donnée non prévu");
}

TEST(MiseEnPageMixte, apercuDUneFeuilleDessine) {
  MiseEnPageMixte mise = DessinerTexteMixte(
      L({S("VLT:Head"), C("Un carré"), S("VLT:CR"), C("Son aire est"), X("c^2"), C("et son périmètre"),
         X("{[4c]/[2]}"), S("VLT:CR"), S("VLT:clBlue"), S("VLT:fsItalic"), C("Conseil : simplifier la fraction."),
         S("VLT:CR"), S("VLT:CR"), S("VLT:IMG"), C("absente"), C("Fin.")}),
      360, "/nulle-part");
  montrer(mise, "apercu");
  QImage image = mise.image();
  EXPECT_EQ(image.width(), 360);
  // The picture is as wide as the window asked for, and its height follows from the layout.
  EXPECT_EQ(image.height(), mise.hauteur());
  EXPECT_EQ(mise.nombreLignes(), 6);
}

// The preview of a sample sheet at the highest comment level, as the viewer
// shows it: steps drawn as expressions, headings, comments in colour.
TEST(MiseEnPageMixte, apercuDUneFeuilleExemple) {
  std::string chemin = std::string(VELTRUM_INSTALLATION) + "/Exercices/feuille-mixte.exo";
  FeuilleOuverte f = OuvrirFeuille(chemin);
  ASSERT_NE(f.feuille, nullptr) << f.message;
  // Records the dialogs asked for while the sheet is laid out, so that a picture warning doesn't
  // stop the test.
  DialoguesEnregistres dialogues;
  oublierAvertissements();
  // The sheet's own folder is passed, since its pictures are named relative to it.
  MiseEnPageMixte mise = DessinerTexteMixte(ApercuDe(itemsDe(f.feuille), 4).texte, 600, dossierDe(chemin));
  montrer(mise, "feuille-mixte");
  int expressions = 0;
  // The comparison counts as 0 or 1, so this adds up the expression pieces.
  for (const Place& p : mise.places()) expressions += p.sorte == "expression";
  EXPECT_GE(expressions, 8);
  EXPECT_GT(mise.nombreLignes(), 20);
  oublierAvertissements();
}

} // namespace
