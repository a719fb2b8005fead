// The question row of a section (result titles, the validation button),
// the prompts of empty comments, the duplication arrow of the step outline
// and pictures of section texts that cannot be found.
#include <gtest/gtest.h>

#include <QPainter>
#include <filesystem>

#include "boutons.h"
#include "calques.h"
#include "chaine.h"
#include "documents_boites.h"
#include "lecteur.h"
#include "nombres.h"
#include "objet.h"
#include "outils_boites.h"
#include "preferences.h"
#include "symboles_predefinis.h"
#include "texte_mixte_boites.h"
#include "toile_qt.h"

namespace {

// The question row of the only section of a problem whose section has no
// text: [blank 5, row, blank 4, rule, blank 4].
TBoite* rangeeQuestion(TBoite* document) {
  // The document has one section, its first child; rank 1 skips the blank that opens the section.
  TBoite* section = fille(document, 0);
  return fille(section, 1);
}

ArbreBoites document(const std::string& section) {
  // The text given is the inside of one section; the problem around it is added here, so a test
  // writes only the properties it is about. The tree comes back already measured.
  ArbreBoites b(ConstruireBoiteDocument(lireTexte("{[Type Probleme] [Sections (" + section + ")]}"), ""));
  Mesurer(b.get());
  return b;
}

std::vector<std::string> classes(TBoite* b) {
  std::vector<std::string> r;
  // Only direct children are listed, and b must be a container: conteneur returns null for another
  // box.
  for (TBoite* x : conteneur(b)->Filles()) r.push_back(x->NomClasse());
  return r;
}

TEST(SectionsBoites, TitresDeResultatAutourDeLaReponse) {
  ArbreBoites b = document("{[Type Section] [PreInvite (\"L'équation est \")] [PostInvite (\".\")] "
                           "[ExprSchema <<?=50>>] [ExprProf <<x^2=50>>]}");
  TBoite* rangee = rangeeQuestion(b.get());
  // The titles surround the answer in the order of reading, and the blank comes after the second
  // title.
  ASSERT_EQ(classes(rangee), (std::vector<std::string>{"TBoiteChaineTitreResultat", "TBoitesFilees",
                                                        "TBoiteChaineTitreResultat", "TBoiteDessinBlanc"}));
  auto* avant = dynamic_cast<TBoiteChaine*>(fille(rangee, 0));
  EXPECT_EQ(avant->Texte(), "L'équation est "); // as the teacher typed it
  // Titles are drawn 8 smaller than the default size: 10 for 18.
  EXPECT_EQ(avant->Taille(), 18 - 8);
  EXPECT_EQ(fille(rangee, 3)->Largeur(), 4); // blank 5 closes the row
  EXPECT_EQ(fille(rangee, 3)->Hauteur(), 3);
}

TEST(SectionsBoites, TitreVideEtSansTitres) {
  ArbreBoites vide = document("{[Type Section] [PreInvite (\"x =\")] [ExprProf <<3>>]}");
  // With a first title only, rank 2 still holds an empty box, so the row keeps four children. With
  // neither title, as in the next case, the places for titles disappear and two children remain.
  EXPECT_EQ(classes(rangeeQuestion(vide.get()))[2], "TBoiteDessinVide");
  ArbreBoites sans = document("{[Type Section] [ExprProf <<3>>]}");
  EXPECT_EQ(classes(rangeeQuestion(sans.get())), (std::vector<std::string>{"TBoitesFilees", "TBoiteDessinBlanc"}));
}

TEST(SectionsBoites, BoutonDeValidationDeLaZoneDeCalculs) {
  ArbreBoites b = document("{[Type Section] [consigne \"Développer\"] [TypeProbleme TpbDevelopper] "
                           "[ExprEleve <<x(x+5)>>]}");
  TBoite* rangee = rangeeQuestion(b.get());
  // the question has its problem type above it
  ASSERT_EQ(classes(rangee), (std::vector<std::string>{"TBoitesEmpilees", "TBoiteDessinBlanc",
                                                        "TBoiteBoutonValidationEtapeExercice"}));
  EXPECT_EQ(fille(rangee, 1)->Largeur(), 50); // blank 3
  auto* bouton = dynamic_cast<TBoiteBouton*>(fille(rangee, 2));
  EXPECT_EQ(bouton->Libelle(), "J'ai fini");
  // The button's text is 6 smaller than the size of the expression, 12 for 18.
  EXPECT_EQ(bouton->Taille(), 18 - 6);
  EXPECT_EQ(bouton->Hauteur() + bouton->Profondeur(), 15);
  // the transform kinds are answers: no button
  ArbreBoites arbre = document("{[Type Section] [TypeProbleme TpbEnArbre] [ExprProf <<a+b>>]}");
  // Two children are the question and its blank; the button would be the third.
  EXPECT_EQ(classes(rangeeQuestion(arbre.get())).size(), 2u);
}

// ------------------------------------------------------------- prompts

struct PreferencesDeTest {
  // Initialised before the constructor's body runs, so it holds the real preferences when the body
  // puts an empty object in their place. The destructor puts them back even if a fatal check
  // leaves the test early.
  Alo* avant = etatPreferences.objet;
  PreferencesDeTest() { etatPreferences.objet = nouvelObjet(); }
  ~PreferencesDeTest() { etatPreferences.objet = avant; }
};

TEST(InvitesCommentaires, CouleurSelonLaPreferenceEtLInvitation) {
  struct Cas {
    const char* preference; // null: unset
    Alo* invitation;
    // The first index is stored on the owner, the second is that of the box; a prompt of kind
    // donne shows only where the two are equal.
    int indiceDonne, indice;
    Couleur attendue;
  };
  const Couleur gris = couleurs::grisGarde, invisible = couleurs::quasiBlanc;
  // An etape invitation shows for Partout and EtapeCourante, a donne invitation for Partout and
  // TransitionCourante. Index 1 against 2 hides the prompt even with Partout, and so does a
  // missing invitation. An unset preference acts like NullePart.
  for (Cas c : {Cas{nullptr, sym::etape, 0, 0, invisible}, Cas{"Partout", sym::etape, 0, 0, gris},
                Cas{"EtapeCourante", sym::etape, 0, 0, gris}, Cas{"TransitionCourante", sym::etape, 0, 0, invisible},
                Cas{"NullePart", sym::etape, 0, 0, invisible}, Cas{"Partout", sym::donne, 2, 2, gris},
                Cas{"TransitionCourante", sym::donne, 2, 2, gris}, Cas{"Partout", sym::donne, 1, 2, invisible},
                Cas{"EtapeCourante", sym::donne, 2, 2, invisible}, Cas{"Partout", nullptr, 0, 0, invisible}}) {
    // Made anew for each case, so the preference written by one case cannot reach the next, and
    // the unset case is truly unset.
    PreferencesDeTest preferences;
    if (c.preference != nullptr)
      EcrirePreference(sym::PositionIncitationCommentaire, symbole(c.preference));
    Alo* proprietaire = nouvelObjet();
    put_prop(proprietaire, c.invitation, sym::IncitationCommentaire);
    put_prop(proprietaire, entier(c.indiceDonne), sym::IndiceCommentaireDonne);
    ArbreBoites b(new TBoiteChaineCommentaireTransition("", couleurs::encre, 10, c.indice, proprietaire));
    // The box is built with the ink colour; this call is what chooses between grey and invisible.
    b->Actualiser();
    std::string cas = std::string(c.preference ? c.preference : "(unset)") + " " + std::to_string(c.indice);
    EXPECT_EQ(b->CouleurBoite(), c.attendue) << cas;
    // a prompt shown takes up the invitation
    EXPECT_EQ(get_prop(proprietaire, sym::IncitationCommentaire) == nullptr, c.attendue == gris || !c.invitation)
        << cas;
  }
}

TEST(InvitesCommentaires, UneInviteGriseSeVoit) {
  PreferencesDeTest preferences;
  EcrirePreference(sym::PositionIncitationCommentaire, sym::Partout);
  auto encre = [](const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) != qRgb(255, 255, 255);
    return n;
  };
  Alo* invite = nouvelObjet();
  put_prop(invite, sym::etape, sym::IncitationCommentaire);
  ArbreBoites grise(new TBoiteChaineCommentaireEtape("", couleurs::encre, 10, invite));
  // The owner of this prompt has no invitation, which hides it although the preference is Partout.
  ArbreBoites cachee(new TBoiteChaineCommentaireEtape("", couleurs::encre, 10, nouvelObjet()));
  EXPECT_GT(encre(Peindre(grise.get())), 0);
  EXPECT_EQ(encre(Peindre(cachee.get())), 0);
}

// ------------------------------------------------------------- duplication arrow

TEST(ContourEtape, FlecheDeDuplicationSousLeCoinDroit) {
  QImage image(200, 120, QImage::Format_RGB32);
  image.fill(Qt::white);
  ArbreBoites contour(new TBoiteContourEtape(100, 20, 10));
  {
    QPainter peintre(&image);
    ToileQt toile(peintre);
    contour->Dessiner(toile, 30, 40);
  }
  // the outline runs from y 40 to 40 + 30; the arrow's square starts at
  // (30 + 100 - 20, 40 + 30 + 2)
  const QRgb noir = qRgb(0, 0, 0);
  // Worked out, the corner is x 30 + 100 - 20 = 110 and y 40 + 30 + 2 = 72. The square is 16
  // pixels wide, so its far corner is 15 further on each axis, and the white pixel at x 109 shows
  // that nothing spills to the left.
  EXPECT_EQ(image.pixel(110, 72), noir);
  EXPECT_EQ(image.pixel(110 + 15, 72 + 15), noir);
  EXPECT_EQ(image.pixel(110 + 8, 72 + 8), noir); // the shaft
  EXPECT_EQ(image.pixel(109, 72), qRgb(255, 255, 255));
  // at (0, 0) nothing is drawn, the arrow neither
  QImage vide(200, 120, QImage::Format_RGB32);
  vide.fill(Qt::white);
  {
    QPainter peintre(&vide);
    ToileQt toile(peintre);
    contour->Dessiner(toile, 0, 0);
  }
  // This is where the middle of the shaft would fall with the outline at (0, 0): 100 - 20 + 8 = 88
  // and 30 + 2 + 8 = 40.
  EXPECT_EQ(vide.pixel(80 + 8, 32 + 8), qRgb(255, 255, 255));
}

// ------------------------------------------------------------- pictures

int hauteurDuTexte(const std::string& texte, const std::string& dossier) {
  // The layout writes its results into the global banner, so the caller's copy is kept here and
  // put back before returning.
  Banniere avant = banniere;
  banniere.dossierImages = dossier;
  // The text stands between the marks of a new section and of the end of the problem; these set
  // the first top and the end from which the height is taken.
  MettreEnPageBanniere(lireTexte("(VLT:CR NouvelleSection VLT:CR " + texte + " VLT:CR FinProbleme)"), 10);
  // Read before the banner is restored, which would overwrite both values.
  int h = banniere.finProbleme - banniere.hautsSections.at(0);
  banniere = avant;
  return h;
}

TEST(ImagesDesTextes, ImageIntrouvableRemplaceeParUnCarreDe40) {
  namespace fs = std::filesystem;
  fs::path dossier = fs::temp_directory_path() / "veltrum-images-sections";
  fs::create_directories(dossier);
  // Taller than the 40 of the replacement square, so the height tells a found picture from a
  // missing one.
  QImage petite(20, 60, QImage::Format_RGB32);
  petite.fill(Qt::red);
  ASSERT_TRUE(petite.save(QString::fromStdString((dossier / "haute image.jpg").string())));
  int mot = hauteurDuTexte("\"mot\"", dossier.string());
  int absente = hauteurDuTexte("\"vlt:img absente.jpg\"", dossier.string());
  // The name is given with %20 for the space and without its extension; both must be resolved to
  // reach the saved file. A failure would give the replacement's height and not at least 60.
  int trouvee = hauteurDuTexte("\"vlt:img haute%20image\"", dossier.string()); // ".jpg" tried
  EXPECT_GE(absente, 40);
  // The missing picture must also be taller than one line of text, so that the 40 cannot come from
  // the line itself.
  EXPECT_GT(absente, mot);
  EXPECT_GE(trouvee, 60);
  EXPECT_GT(trouvee, absente);
  fs::remove_all(dossier);
}

} // namespace
