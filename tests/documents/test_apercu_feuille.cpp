// The preview of sheet items as the pupil sees them, with the comments of
// each display level, and reports as plain text.
#include <algorithm>

#include "allocation.h"
#include "apercu_feuille.h"
#include "arbre_texte.h"
#include "etape.h"
#include "expression.h"
#include "feuille.h"
#include "fichier_feuille.h"
#include "memoire.h"
#include "outils_algebre.h"
#include "outils_rapports.h"
#include "rapports.h"

namespace {

// Builds sheet items from object syntax, previews them at a display level and compares the result
// as written atoms, as the tree text of a step or as plain text. Level 0 shows what the pupil
// sees, and levels 1 to 4 add answers, errors, advice and remarks in turn. The fixture restores
// the step counter, so a test may set it freely. Other tests check that previews leave no integers
// or strings behind, which kinds of value are shown or refused, and how a report becomes plain
// text.
class Apercu : public AvecEtatDocuments {};

std::string reponse(const std::string& commentaire) { return ligne("reponse", commentaire); }
// Two labels are nested: the answer label, then the comparison label, then the name of the mode.
std::string comparaison(const char* cleMode) {
  return reponse(texteDe("comparaison") + "> " + texteDe(cleMode));
}

// The elements of a list, as a vector.
std::vector<Alo*> elements(Alo* l) { return versVecteur(l); }

// Each preview took a number per step from the process-wide counter, so a
// day of previews interned integers without bound.
TEST_F(Apercu, lesEtapesDUnApercuRendentLeursNumeros) {
  // One exercise and one section with a given expression, so steps are made on both paths.
  Alo* items = valeur(
      "({[Type exercice] [TypeProbleme TpbDevelopper] [expression <<(x+1)(x-2)>>]}"
      " {[Type Probleme] [titre \"P\"] [Sections ({[Type Section] [TitreSection \"1.\"] [consigne \"Calculer\"]"
      " [TypeProbleme TpbCalculer] [ExprEleve <<2+3>>]})]})");
  // A fixed start makes the expected values exact: the counter still reads 1000000 after the
  // preview, and the next step made outside one takes that very number.
  etatDocuments.numeroEtape = 1000000;
  ASSERT_EQ(elements(VueListe(items, niveauComplet)).empty(), false);
  EXPECT_EQ(etatDocuments.numeroEtape, 1000000);
  // Counted after a first preview, so integers interned once do not weigh on the repeated ones.
  int32_t entiers = chainesMagasin.nbEntiers;
  for (int i = 0; i < 3; ++i) VueListe(items, niveauComplet);
  EXPECT_EQ(chainesMagasin.nbEntiers, entiers) << "previewing again interns no new integer";
  Alo* etape = CreerEtape({});
  EXPECT_EQ(get_prop(etape, sym::numeroEtape), entier(1000000)) << "a step made outside previews counts on";
}

// Each step of a preview made its texts permanent (one new string per call,
// even for a text already held by an equal node): previews grew without
// bound. Now a preview leaves nothing that the store does not reclaim.
TEST_F(Apercu, unApercuNeLaissePasDeTextesPermanents) {
  Alo* items = valeur(
      "({[Type exercice] [consigne \"Développer\"] [TypeProbleme TpbDevelopper] [expression <<(x+1)(x-2)>>]})");
  VueListe(items, niveauComplet); // what stays (the caches of the item's nodes) is made
  // The item and its caches are already counted here, so they stand on both sides of the
  // comparison; a difference comes from the three previews below.
  int32_t chaines = chainesMagasin.chaines.nbVivants;
  {
    EnModeNormal normal;
    for (int i = 0; i < 3; ++i) VueListe(items, niveauComplet);
    libererTout(niveauDurable);
  }
  EXPECT_EQ(chainesMagasin.chaines.nbVivants, chaines);
}

TEST_F(Apercu, uneSectionVideNeMontreQueSonErreur) {
  // An instruction alone, with neither text nor expression, counts as empty. Level 1 then gives
  // the bare head, without the title, and level 2 adds the error line.
  Alo* vide = valeur("{[Type Section] [TitreSection \"1.\"] [consigne \"Lire\"]}");
  EXPECT_EQ(ecritFichier(VueSection(vide, 1)), "(VLT:Head)");
  EXPECT_EQ(ecritFichier(VueSection(vide, 2)),
            ecritFichier(L({sym::VLT_Head, sym::VLT_clRed, C(texteDe("erreur") + "> "),
                            C(texteDe("section_vide")), sym::VLT_CR})));
}

TEST_F(Apercu, uneZoneDeCalculDonneeOuAttendue) {
  Alo* donnee = valeur(
      "{[Type Section] [TitreSection \"2.\"] [texte (\"Développer l'aire.\")] [consigne \"Développer\"]"
      " [TypeProbleme TpbDevelopper] [ExprEleve <<x(x+5)>>]}");
  std::vector<Alo*> v = elements(VueSection(donnee, niveauComplet));
  // Head, title, break, text, break, step: six elements and no comment, as the section has no
  // comparison and no fault.
  ASSERT_EQ(v.size(), 6u);
  EXPECT_EQ(v[0], sym::VLT_Head);
  EXPECT_EQ(texteAtome(v[1]), "2.");
  EXPECT_EQ(v[2], sym::VLT_CR);
  EXPECT_EQ(ecritFichier(v[3]), "(\"Développer l'aire.\")");
  EXPECT_EQ(v[4], sym::VLT_CR);
  EXPECT_EQ(texteArbre(v[5]),
            "etape(multiplier(x,parenthese{vrai}(plus(x,5))),\"Développer\",\"\",\"TpbDevelopper\","
            "\"usuelle\",\"vrai\")");

  // with a comparison the pupil must find the initial expression: the step
  // holds "?" and the expected one follows as an answer
  Alo* attendue = valeur("{[Type Section] [TitreSection \"2.\"] [consigne (\"Trouver \" <<x>>)]"
                         " [TypeProbleme TpbResoudre] [ExprEleve <<x=2>>] [comparaison Equiv]}");
  Alo* vue = VueSection(attendue, niveauComplet);
  // elementNieme counts from 0: head, title and break come first, so the step is element 3 and the
  // break string after it element 4.
  Alo* etape = elementNieme(vue, 3);
  EXPECT_EQ(texteArbre(etape), "etape(?,\"Trouver <<x>>\",\"\",\"TpbResoudre\",\"usuelle\",\"vrai\")");
  EXPECT_EQ(texteAtome(elementNieme(vue, 4)), "\n\r");
  // After the step come the expected expression, the comparison mode and whether variables may be
  // renamed; "Equiv" without "-subst" gives the no.
  EXPECT_EQ(enClair(vue), "2.\nTrouver <<x>> <<?>>\n" + reponse("<<x=2>>") + "\n" +
                              comparaison("K_Expr_Equivalentes") + "\n" + reponse(texteDe("change_var_non")));
}

TEST_F(Apercu, uneReponseAvecSonSchemaEtSesInvites) {
  Alo* section =
      valeur("{[Type Section] [TitreSection \"3.\"] [texte (\"Écrire l'équation que vérifie \" <<x>> \".\")]"
             " [PreInvite (\"L'équation est \")] [PostInvite (\".\")] [ExprSchema <<?=50>>]"
             " [ExprProf <<x^2+5x=50>>] [comparaison Equiv-subst]}");
  // Positions 0 to 4 are head, title, break, text and break. The prompt before, the step, the
  // prompt after and a break then fill 5 to 8, and the answer lines follow.
  std::vector<Alo*> v = elements(VueSection(section, niveauComplet));
  ASSERT_GE(v.size(), 9u);
  EXPECT_EQ(ecritFichier(v[5]), "(\"L'équation est \")");
  // With a schema the step holds the schema itself, its "?" being the part to fill in, instead of
  // a lone "?".
  EXPECT_EQ(texteArbre(v[6]), "etape(egal(?,50),\"\",\"\",\"\",\"usuelle\",\"vrai\")");
  EXPECT_EQ(ecritFichier(v[7]), "(\".\")");
  EXPECT_EQ(v[8], sym::VLT_CR);
  // Neighbouring elements are joined by one blank, which explains the blank before each full stop;
  // the blank already ending "vérifie " is not doubled.
  EXPECT_EQ(enClair(VueSection(section, niveauComplet)),
            "3.\nÉcrire l'équation que vérifie <<x>> .\nL'équation est <<?=50>> .\n" +
                reponse("<<x^2+5x=50>>") + "\n" + comparaison("K_Expr_Equivalentes") + "\n" +
                reponse(texteDe("change_var_oui")));
}

TEST_F(Apercu, lesLignesDeComparaison) {
  struct Cas {
    const char* proprietes;
    // Captureless lambdas convert to this plain function pointer; each row's text is built when
    // the row is compared.
    std::string (*suite)(); // what follows the answer line
  } cas[] = {
      {"[ExprProf <<3x>>] [comparaison idem]",
       [] { return comparaison("K_Expr_Identiques") + "\n" + reponse(texteDe("change_var_non")); }},
      {"[ExprProf <<3x>>] [comparaison =AC01-subst]",
       [] {
         // The part before "-subst" picks the message of the mode, and the suffix turns the
         // renaming line from no to yes. A missing or unknown mode gives an error instead of both
         // lines.
         return comparaison("K_Expr_syntaxiquement_proches") + "\n" + reponse(texteDe("change_var_oui"));
       }},
      {"[ExprProf <<3x>>] [comparaison \"Equiv\"]",
       [] { return comparaison("K_Expr_Equivalentes") + "\n" + reponse(texteDe("change_var_non")); }},
      // no variable: nothing to rename
      {"[ExprProf <<2+3>>] [comparaison Equiv]", [] { return comparaison("K_Expr_Equivalentes"); }},
      {"[ExprProf <<3x>>]", [] { return erreur("Mode_comparaison_inconnu", {C("")}); }},
      {"[ExprProf <<3x>>] [comparaison ModeInexistant]",
       [] { return erreur("Mode_comparaison_inconnu", {C("ModeInexistant")}); }},
  };
  for (const Cas& c : cas) {
    std::string section =
        std::string("{[Type Section] [TitreSection \"1.\"] [texte (\"Soit \" <<x>>)] ") + c.proprietes + "}";
    // No row has a schema, so the pupil's part is the same "?" throughout and rows differ from the
    // answer line on.
    std::string attendu = "1.\nSoit <<x>>\n<<?>>\n";
    // Reads the expected answer off the row itself: the row with 2+3 has no variable, the others
    // hold 3x.
    std::string prof = std::string(c.proprietes).find("2+3") != std::string::npos ? "<<2+3>>" : "<<3x>>";
    EXPECT_EQ(enClair(VueSection(valeur(section), niveauComplet)), attendu + reponse(prof) + "\n" + c.suite())
        << c.proprietes;
  }
}

TEST_F(Apercu, lesFautesDeLaSectionALaFin) {
  Alo* section = valeur("{[Type Section] [texte (\"Calculer.\")] [ExprProf <<y+?>>] [comparaison idem]}");
  // Two faults from one expression: y+? is incomplete, which is an error, and y does not occur in
  // the statement, which is advice.
  std::string fautes =
      erreur("ExpPasbienformee", {lit("y+?")}) + "\n" + conseil("K_CompareTexteExpr22", {C("<<y>>")});
  // The missing title is remarked on where the title would stand, while the other faults come
  // after the answer lines.
  EXPECT_EQ(enClair(VueSection(section, niveauComplet)),
            ligne("remarque", texteDe("Pas_titre_section")) + "\nCalculer.\n<<?>>\n" + reponse("<<y+?>>") +
                "\n" + comparaison("K_Expr_Identiques") + "\n" + reponse(texteDe("change_var_non")) + "\n" +
                fautes);
  // At level 0 the same section loses its remark, answers and faults, and the plain text ends
  // without a line break.
  EXPECT_EQ(enClair(VueSection(section, 0)), "Calculer.\n<<?>>");
}

// A sheet that has comments of every kind: answers, errors, advice and a
// remark (the section without title).
const char* feuilleComplete =
    "({[Type exercice] [consigne \"Calculer\"] [TypeProbleme TpbCalculer] [expression <<2x>>]}"
    " {[Type Probleme] [titre \"P\"] [Sections ("
    "   {[Type Section] [texte (\"Soit \" <<x>>)] [ExprProf <<y+1>>] [comparaison Equiv]}"
    "   {[Type Section] [TitreSection \"2.\"] [consigne \"Développer\"] [TypeProbleme TpbDevelopper]"
    "    [ExprEleve <<x(x+1)>>] [comparaison Equiv]})]})";

// The colours of the comment lines of a preview, and whether a label
// string is there.
std::vector<Alo*> couleurs(Alo* apercu, bool& etiquette) {
  // Each colour is kept once, in order of first appearance, so callers compare which kinds occur
  // and not how often. Top-level elements alone are looked at.
  std::vector<Alo*> r;
  // Reset on each call, which is why callers may pass an uninitialised flag.
  etiquette = false;
  std::vector<std::string> etiquettes;
  for (const char* cle : {"reponse", "erreur", "conseil", "remarque"})
    etiquettes.push_back(texteDe(cle) + "> ");
  for (Alo* x : versVecteur(apercu)) {
    for (SorteCommentaire s : {SorteCommentaire::reponse, SorteCommentaire::erreur, SorteCommentaire::conseil,
                               SorteCommentaire::remarque})
      if (x == couleurDe(s) && std::find(r.begin(), r.end(), x) == r.end()) r.push_back(x);
    // The whole string must equal a label with its "> ", so a text that merely contains the word
    // does not count.
    if (estChaine(x) && std::find(etiquettes.begin(), etiquettes.end(), texteAtome(x)) != etiquettes.end())
      etiquette = true;
  }
  return r;
}

TEST_F(Apercu, chaqueNiveauAjouteUneSorteDeCommentaire) {
  std::vector<Alo*> attendues;
  const SorteCommentaire sortes[] = {SorteCommentaire::reponse, SorteCommentaire::erreur,
                                     SorteCommentaire::conseil, SorteCommentaire::remarque};
  for (int niveau = 0; niveau <= 4; ++niveau) {
    // `attendues` grows from one round to the next, so levels must run upwards from 0: level 1
    // adds the answer colour, level 2 the error colour, up to the remark at level 4.
    if (niveau > 0) attendues.push_back(couleurDe(sortes[niveau - 1]));
    bool etiquette;
    std::vector<Alo*> vues = couleurs(VueListe(valeur(feuilleComplete), niveau), etiquette);
    // Sorted by address merely to compare the two as sets; the order itself means nothing.
    std::sort(vues.begin(), vues.end());
    std::vector<Alo*> triees = attendues;
    std::sort(triees.begin(), triees.end());
    EXPECT_EQ(vues, triees) << niveau;
    // level 0 has no comment line at all
    EXPECT_EQ(etiquette, niveau > 0) << niveau;
  }
}

TEST_F(Apercu, auNiveauZeroLesExemplesNOntAucunCommentaire) {
  for (const char* nom : {"feuille-mixte.exo", "premiere-version.exo", "en-usuelle.exo"}) {
    FeuilleOuverte f = OuvrirFeuille(std::string(VELTRUM_INSTALLATION) + "/Exercices/" + nom);
    ASSERT_NE(f.feuille, nullptr) << f.message;
    bool etiquette;
    // Must come before the next check, since this call fills `etiquette`.
    EXPECT_TRUE(couleurs(VueListe(itemsDe(f.feuille), 0), etiquette).empty()) << nom;
    EXPECT_FALSE(etiquette) << nom;
  }
}

TEST_F(Apercu, unProblemeSesSectionsSeparees) {
  Alo* probleme = valeur("{[Type Probleme] [titre \"Le jardin\"] [Sections ("
                         "{[Type Section] [TitreSection \"1.\"] [texte (\"Un.\")]}"
                         "{[Type Section] [TitreSection \"2.\"] [texte (\"Deux.\")]})]}");
  Alo* vue = VueProbleme(probleme, 0);
  // The problem's title is followed by two breaks and each section by three, the last section
  // included; these trailing breaks vanish in plain text.
  EXPECT_EQ(ecritFichier(vue),
            "(VLT:Head \"Le jardin\" VLT:CR VLT:CR VLT:Head \"1.\" VLT:CR (\"Un.\") VLT:CR VLT:CR "
            "VLT:CR VLT:Head \"2.\" VLT:CR (\"Deux.\") VLT:CR VLT:CR VLT:CR)");
}

TEST_F(Apercu, unExerciceEtSesFautes) {
  Alo* exercice =
      valeur("{[Type exercice] [consigne \"Résoudre\"] [TypeProbleme TpbResoudre] [expression <<x^5=1>>]}");
  Alo* vue = VueExercice(exercice, niveauComplet);
  EXPECT_EQ(texteArbre(tete(vue)),
            "etape(egal(puissance(x,5),1),\"Résoudre\",\"\",\"TpbResoudre\",\"usuelle\","
            "\"vrai\")");
  // The equation has degree 5 and the message names 4 as the maximum. The error follows the step
  // on the same line, and at level 1 the step stands alone.
  EXPECT_EQ(enClair(vue), "Résoudre <<x^5=1>> " + erreur("EquaMonoMaxDg", {E(4)}));
  EXPECT_EQ(longueur(VueExercice(exercice, 1)), 1);
  // without expression the step holds "?"
  EXPECT_EQ(texteArbre(tete(VueExercice(valeur("{[Type exercice]}"), 0))),
            "etape(?,\"\",\"\",\"\",\"usuelle\",\"vrai\")");
}

TEST_F(Apercu, laListeSauteCeQuiNEstPasUnItem) {
  Alo* items = valeur("({[Type exercice] [consigne \"A\"]} 12 {[Type Section] [texte (\"perdue\")]}"
                      " {[Type Probleme] [titre \"B\"]})");
  Alo* vue = VueListe(items, 0);
  // The exercise is 1 step plus 2 breaks; the problem is head, title and 2 breaks, plus 2 more.
  // The number 12 and the section outside a problem add nothing, so the total is 9.
  EXPECT_EQ(longueur(vue), 1 + 2 + 4 + 2);
  EXPECT_EQ(enClair(vue), "A <<?>>\n\nB");
  EXPECT_EQ(VueListe(nullptr, 4), nullptr);
}

TEST_F(Apercu, ceQuiEstMontre) {
  // Must exist before the calls below: it takes the place of the installed display until the end
  // of the test.
  RapportsEnregistres montres;
  Alo* section = valeur("{[Type Section] [TitreSection \"1.\"] [texte (\"Un.\")]}");
  VisualiserElements(section, 2);
  VisualiserElements(valeur("()"), 4);
  VisualiserElements(C("rien"), 4);
  VisualiserElements(valeur("{[Type ListeExercices]}"), 4);
  // Of the four calls, the section and the empty list are shown as mixed text, the latter as null;
  // the string and the whole sheet object each give the "unknown type" message.
  ASSERT_EQ(montres.mixtes.size(), 2u);
  EXPECT_EQ(montres.mixtes[0].boutons, "ok-imprimer");
  EXPECT_EQ(enClair(montres.mixtes[0].texte), enClair(VueSection(section, 2)));
  EXPECT_EQ(montres.mixtes[1].texte, nullptr);
  EXPECT_EQ(montres.messages, std::vector<std::string>(2, texteDe("Type non connu")));
  EXPECT_FALSE(ApercuDe(E(3), 0).cibleConnue);
}

TEST_F(Apercu, lesNomsDesNiveaux) {
  for (const char* cle : clesNiveauxApercu) EXPECT_FALSE(texteDirect(cle).empty()) << cle;
}

TEST_F(Apercu, enClairLesEtapesLesSautsEtLesBouts) {
  // The plain text of a step is its instruction followed by its expression; the problem type given
  // here does not show.
  Alo* etape = CreerEtape({lit("x+1"), C("Développer"), nullptr, C("TpbDevelopper")});
  struct Cas {
    Alo* rapport;
    // Compared with the converter's direct output, so breaks are "\r" here and not the "\n" that
    // enClair puts in. Leading and trailing breaks and colours are dropped, "\n\r" becomes one
    // break, nested lists are flattened, and a "\r" inside a string is kept.
    const char* texte;
  } cas[] = {
      {L({sym::VLT_CR, sym::VLT_CR, C("a"), sym::VLT_CR, sym::VLT_CR}), "a"},
      {L({etape, C("\n\r"), sym::VLT_clBlue, C("R> "), lit("x+1"), sym::VLT_CR}),
       "Développer <<x+1>>\rR> <<x+1>>"},
      {L({L({C("a"), L({CreerEtape({})})}), C("b\rc")}), "a <<?>> b\rc"},
      {L({sym::VLT_Head, C("Titre"), sym::VLT_CR, C("")}), "Titre"},
      {nullptr, ""},
  };
  for (const Cas& c : cas) EXPECT_EQ(TexteRapportEnClair(c.rapport), c.texte) << ecrit(c.rapport);
}

} // namespace
