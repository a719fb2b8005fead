// Verification of sheet items: the problem-type check, answers and their
// schemes, the variables outside the text, and the reports of exercises,
// sections, problems and whole sheets.
#include "arbre_texte.h"
#include "feuille.h"
#include "fichier_feuille.h"
#include "outils_algebre.h"
#include "outils_rapports.h"
#include "rapports.h"
#include "verification_feuille.h"

namespace {

// ------------------------------------------------------ VerifierCapacite

struct CasCapacite {
  // Name of the problem type symbol, turned into a symbol when the test runs.
  const char* type;
  const char* expression;
  const char* cle; // null: accepted
  // Builds the argument quoted by the message, or is null when the message takes none. As a
  // function, it runs during the test and not during static initialisation.
  Alo* (*parametre)(const char* expression);
};

// Parses the text again, for messages that quote the refused expression.
Alo* laMeme(const char* e) { return lit(e); }
// The highest degree accepted when solving: x^4 passes, x^5 does not.
Alo* quatre(const char*) { return E(4); }
// The largest number of unknowns: a to j pass, and adding k is refused.
Alo* dix(const char*) { return E(10); }

// The cases also fix the order of the checks. 2+? is refused as badly formed before its type is
// considered, but 99999999999*x under TpbCalculer is refused for its variable, not for its size.
// Connectives do not hide their parts: x^5<2 inside a conjunction still breaks the degree limit.
const CasCapacite casCapacite[] = {
    // solving: relations, their degree, systems and connectives
    {"TpbResoudre", "x^2+1=0", nullptr, nullptr},
    {"TpbResoudre", "x^4-1=0", nullptr, nullptr},
    {"TpbResoudre", "x^5=1", "EquaMonoMaxDg", quatre},
    {"TpbResoudre", "x^5<1", "InequaMonoMaxDg", quatre},
    {"TpbResoudre", "2x+1<5", nullptr, nullptr},
    {"TpbResoudre", "2x+1", "ResoudreDemandeBooleen", nullptr},
    {"TpbResoudre", "1/x=2", "", nullptr},
    {"TpbResoudre", "x+y=2 et x-y=0", nullptr, nullptr},
    {"TpbResoudre", "x*y=1", "ResoudreMuliVarDemandeSysLin", nullptr},
    {"TpbResoudre", "x+y<2", "ResoudreMuliVarDemandeSysLin", nullptr},
    {"TpbResoudre", "a+b+c+d+e+f+g+h+i+j=0", nullptr, nullptr},
    {"TpbResoudre", "a+b+c+d+e+f+g+h+i+j+k=0", "SystMultiMaxInconnues", dix},
    {"TpbResoudre", "x=1 et x<2", nullptr, nullptr},
    {"TpbResoudre", "(x=1) et (x<2)", nullptr, nullptr},
    {"TpbResoudre", "(x=1) et (x^5<2)", "InequaMonoMaxDg", quatre},
    {"TpbResoudre", "non(x^5=1)", "EquaMonoMaxDg", quatre},
    {"TpbResoudre", "vrai", nullptr, nullptr},
    // proving: an equality, judged with the proof-mode status
    {"TpbProuver", "(a+b)^2=a^2+2a*b+b^2", nullptr, nullptr},
    {"TpbProuver", "(x+1)^2-(x-1)^2=4x", nullptr, nullptr},
    {"TpbProuver", "x<1", "ProuverDemandeEgalite", nullptr},
    {"TpbProuver", "vrai", "ProuverDemandeEgalite", nullptr},
    {"TpbProuver", "99999999999=x", "ExpHorsDomaine", laMeme},
    {"TpbProuver", "x=?", "ExpPasbienformee", laMeme},
    // the other types work on expressions
    {"TpbDevelopper", "(x+3)(x-3)", nullptr, nullptr},
    {"TpbDevelopper", "1/x", "DevSurPoly", nullptr},
    {"TpbDevelopper", "x=1", "PasResoudreDemandePasBooleen", nullptr},
    {"TpbFactoriser", "x^3-1", nullptr, nullptr},
    {"TpbFactoriser", "x^2-y^2", nullptr, nullptr},
    {"TpbFactoriser", "x^3-y^3", "FactoSurPoly1var", nullptr},
    {"TpbFactoriser", "x+y+z", "FactoSurPoly1var", nullptr},
    {"TpbFactoriser", "1/x+1", "FactoSurPoly1var", nullptr},
    {"TpbCalculer", "1/2+1/4", nullptr, nullptr},
    {"TpbCalculer", "2x", "CalculMaxi0Var", nullptr},
    {"TpbEnArbre", "3*(x+2)", nullptr, nullptr},
    {"TpbEnUsuelle", "3x+6", nullptr, nullptr},
    {"TpbAutre", "2x", "TypePBinconnu", nullptr},
    // statuses: unfinished or undefined refused first, out of the domain last
    {"TpbCalculer", "2+?", "ExpPasbienformee", laMeme},
    {"TpbCalculer", "1/0", "ExpPasbienformee", laMeme},
    {"TpbCalculer", "99999999999", "ExpHorsDomaine", laMeme},
    {"TpbResoudre", "99999999999*x=1", "ExpHorsDomaine", laMeme},
    {"TpbCalculer", "99999999999*x", "CalculMaxi0Var", nullptr},
};

TEST(VerifierCapacite, chaqueTypeDeProbleme) {
  for (const CasCapacite& c : casCapacite) {
    Capacite r = VerifierCapacite(lit(c.expression), S(c.type));
    // Names the case in failure messages, since the whole table runs in one test.
    std::string cas = std::string(c.type) + " " + c.expression;
    // Acceptance is checked in full here: the flag is set and the message is null, not merely
    // empty.
    if (c.cle == nullptr) {
      EXPECT_TRUE(r.acceptee) << cas << ": " << TexteMixteEnClair(r.message);
      EXPECT_EQ(r.message, nullptr) << cas;
      continue;
    }
    EXPECT_FALSE(r.acceptee) << cas;
    // Three expectations: an empty key means a refusal without text, a key with a parametre
    // function is filled with its value, and the others are the key's text as it stands.
    std::string attendu = *c.cle == '\0' ? ""
                          : c.parametre  ? message(c.cle, {c.parametre(c.expression)})
                                         : message(c.cle);
    // Messages may be strings or lists, so both are compared as plain text.
    EXPECT_EQ(TexteMixteEnClair(r.message), attendu) << cas;
  }
}

TEST(VerifierCapacite, lesMessagesPortentLExpressionOuLaLimite) {
  // Degree 5 against a limit of 4: the message must carry the limit, not the degree found.
  Alo* e = lit("x^5=1");
  Capacite degre = VerifierCapacite(e, sym::TpbResoudre);
  EXPECT_EQ(ecritFichier(degre.message), ecritFichier(texteEnListe("EquaMonoMaxDg", L({E(4)}))));
  Capacite forme = VerifierCapacite(lit("x+?"), sym::TpbCalculer);
  // The expression is an element of the message in its own right, not text merged into a string.
  EXPECT_TRUE(membre(lit("x+?"), forme.message)) << ecritFichier(forme.message);
  // the others are the key's text alone
  Capacite simple = VerifierCapacite(lit("2x"), sym::TpbCalculer);
  // Without an argument the message is a single string, so code that reads messages must accept
  // both shapes.
  EXPECT_TRUE(estChaine(simple.message));
  EXPECT_EQ(texteAtome(simple.message), texteDe("CalculMaxi0Var"));
}

TEST(VerifierCapacite, uneValeurQuiNEstPasUneExpressionEstRefusee) {
  // A string that looks like an expression, null and a list are all refused. The casts give the
  // braced list one element type, which the range loop needs.
  for (Alo* v : {static_cast<Alo*>(C("x+1")), static_cast<Alo*>(nullptr), static_cast<Alo*>(L({E(1)}))}) {
    Capacite r = VerifierCapacite(v, sym::TpbCalculer);
    EXPECT_FALSE(r.acceptee);
    // Even for null, the refusal is a message list that can be shown.
    EXPECT_TRUE(estListe(r.message));
  }
  // an integer is an expression
  EXPECT_TRUE(VerifierCapacite(E(12), sym::TpbCalculer).acceptee);
}

// ---------------------------------------------------- answers and schemes

TEST(Schema, correspondance) {
  // A question mark stands for one whole operand. 2x+3 fits ?x+? with 2 and 3, but not ?+x,
  // because the order counts, nor ?x+?+?, because the number of terms must agree. Brackets count
  // too: x+1 does not fit (x+1).
  struct Cas {
    const char* reponse;
    const char* schema;
    bool correspond;
  } cas[] = {
      {"2x+3", "?x+?", true},
      {"2x+3", "?+x", false},
      {"2x+3", "?", true},
      {"2x+3", "?x+?+?", false},
      {"x^2", "x^?", true},
      {"x^2", "y^?", false},
      {"12", "12", true},
      {"12", "13", false},
      {"2x-3", "2x+3", false},
      {"(x+1)*2", "?*2", true},
      {"x^2+5x=50", "?=50", true},
      {"x^2+5x=50", "?=?+?", false},
      {"12345678901", "12345678901", true},
      {"x+1", "(x+1)", false},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(CorrespondAuSchema(lit(c.reponse), lit(c.schema)), c.correspond)
        << c.reponse << " / " << c.schema;
}

TEST(Schema, sansTrousChaquePointDInterrogationDevientUn) {
  // Each hole becomes 1, so ?x+? turns into 1x+1, which can be handled like an ordinary
  // expression.
  EXPECT_EQ(texteArbre(SchemaSansTrous(lit("?x+?"))), "plus(multiplier{(0)}(1,x),1)");
  EXPECT_EQ(SchemaSansTrous(lit("?")), E(1));
  Alo* sansTrou = lit("x+1");
  // A scheme without holes comes back as the same object, not a copy.
  EXPECT_EQ(SchemaSansTrous(sansTrou), sansTrou);
}

TEST(Reponse, bonneForme) {
  // Null means there is no fault of form; otherwise the result is the message to show.
  EXPECT_EQ(FauteDeForme(lit("2x+3")), nullptr);
  EXPECT_EQ(TexteMixteEnClair(FauteDeForme(lit("99999999999"))),
            message("ExpHorsDomaine", {lit("99999999999")}));
  EXPECT_EQ(TexteMixteEnClair(FauteDeForme(lit("?"))), message("ExpPasbienformee", {lit("?")}));
  // An undefined value is reported with the same message as an unfinished one.
  EXPECT_EQ(TexteMixteEnClair(FauteDeForme(lit("1/0"))), message("ExpPasbienformee", {lit("1/0")}));
  // A string is not an expression, even if its text would parse; the message quotes it as given.
  EXPECT_EQ(TexteMixteEnClair(FauteDeForme(C("2x"))), message("ExpPasbienformee", {C("2x")}));
}

TEST(VariablesHorsTexte, cellesQueNiLeTexteNiLaQuestionNeNomment) {
  // Variables of ExprProf are dropped when texte or Question names them: with x in the text, 2x+y
  // leaves y. Holes are not variables. Strings are joined before the search, so brackets opened in
  // one and closed in the next still name x, while y$ does not read and leaves y outside.
  struct Cas {
    const char* section;
    const char* dehors; // the list as files write it
  } cas[] = {
      {"{[texte (\"Soit \" <<x>>)] [ExprProf <<2x+y>>]}", "(<<y>>)"},
      {"{[texte (\"rien\")] [ExprProf <<x+y>>]}", "(<<x>> <<y>>)"},
      {"{[texte (\"Soit \" <<x>>)] [Question (\"et \" <<y+1>>)] [ExprProf <<2x+y>>]}", "()"},
      // the edit form is searched: brackets inside a plain string count
      {"{[texte \"Soit <<x>> un nombre\"] [ExprProf <<3x>>]}", "()"},
      {"{[texte (\"Soit <<x\" \">> et <<y$>>\")] [ExprProf <<x+y>>]}", "(<<y>>)"},
      {"{[texte (VLT:Head \"Titre\" VLT:CR <<a>> (\"b\" <<b>>))] [ExprProf <<a+b+c>>]}", "(<<c>>)"},
      {"{[ExprProf <<2+3>>]}", "()"},
      {"{[ExprProf <<?x+?>>]}", "(<<x>>)"},
      {"{[texte (\"Soit \" <<x>>)]}", "()"},
  };
  // The order is compared as well, since the lists are matched in written form.
  for (const Cas& c : cas)
    EXPECT_EQ(ecritFichier(VariablesHorsTexte(valeur(c.section))), c.dehors) << c.section;
}

// ------------------------------------------------------------ the items

struct CasSection {
  // Appears only in failure messages, to tell which row failed.
  const char* nom;
  const char* section;
  std::vector<std::string> (*lignes)(); // the comment lines expected, in order
};

// Serves the clean cases; an empty result also means that no fault is expected.
std::vector<std::string> aucune() { return {}; }

// A section with ExprEleve is a calculation zone: its expression is checked against its type, and
// an unfinished ExprProf beside it goes unreported. Otherwise ExprProf is required, and a scheme
// alone does not replace it. The advice about variables has one key for a single variable and
// another for several. A mode ending in -subst, in either case and as symbol or string, silences
// that advice.
const CasSection casSections[] = {
    {"zone de calcul", "{[texte (\"Développer.\")] [TypeProbleme TpbDevelopper] [ExprEleve <<x(x+5)>>]}",
     aucune},
    {"zone sans type", "{[ExprEleve <<x(x+5)>>]}",
     [] { return std::vector<std::string>{erreur("Champ_Vide", {C(texteDe("TypeExercice"))})}; }},
    {"zone refusée", "{[TypeProbleme TpbCalculer] [ExprEleve <<2x>>] [ExprProf <<?>>]}",
     [] { return std::vector<std::string>{erreur("CalculMaxi0Var")}; }},
    {"type écrit en chaîne", "{[TypeProbleme \"TpbCalculer\"] [ExprEleve <<2x>>]}",
     [] { return std::vector<std::string>{erreur("CalculMaxi0Var")}; }},
    {"schéma suivi", "{[texte (\"Soit \" <<x>>)] [ExprSchema <<?x+?>>] [ExprProf <<2x+3>>]}", aucune},
    {"schéma pas suivi", "{[texte (\"Soit \" <<x>>)] [ExprSchema <<?+x>>] [ExprProf <<2x+3>>]}",
     [] {
       // The message takes the answer first, then the scheme.
       return std::vector<std::string>{erreur("MauvaisSchema", {lit("2x+3"), lit("?+x")})};
     }},
    {"réponse inachevée", "{[ExprProf <<?>>]}",
     [] { return std::vector<std::string>{erreur("ExpPasbienformee", {lit("?")})}; }},
    {"réponse hors du domaine", "{[ExprProf <<99999999999>>]}",
     [] { return std::vector<std::string>{erreur("ExpHorsDomaine", {lit("99999999999")})}; }},
    {"réponse et schéma mal formés", "{[ExprSchema <<?/0>>] [ExprProf <<1/0>>]}",
     [] {
       // Both faults of form are listed, answer first, and no mismatch is added, since badly
       // formed expressions are not compared.
       return std::vector<std::string>{erreur("ExpPasbienformee", {lit("1/0")}),
                                       erreur("ExpPasbienformee", {lit("?/0")})};
     }},
    {"schéma seul", "{[ExprSchema <<?x>>]}",
     [] { return std::vector<std::string>{erreur("ExprReponseAttendue")}; }},
    {"rien à répondre", "{[texte (\"Lire.\")]}",
     [] { return std::vector<std::string>{erreur("ExprReponseAttendue")}; }},
    {"une variable hors du texte", "{[texte (\"Soit \" <<x>>)] [ExprProf <<y+1>>] [comparaison Equiv]}",
     [] { return std::vector<std::string>{conseil("K_CompareTexteExpr22", {C("<<y>>")})}; }},
    {"deux variables hors du texte", "{[texte (\"Calculer.\")] [ExprProf <<x+y>>]}",
     [] { return std::vector<std::string>{conseil("K_CompareTexteExpr2", {C("<<x>>, <<y>>")})}; }},
    {"un mode -subst", "{[texte (\"Calculer.\")] [ExprProf <<x+y>>] [comparaison Equiv-subst]}", aucune},
    {"un mode -subst en chaîne", "{[texte (\"Calculer.\")] [ExprProf <<x+y>>] [comparaison \"idem-SUBST\"]}",
     aucune},
    {"mal formée et hors du texte", "{[ExprProf <<y+?>>]}",
     [] {
       // An unfinished answer does not stop the search for its variables: the error comes first,
       // then the advice.
       return std::vector<std::string>{erreur("ExpPasbienformee", {lit("y+?")}),
                                       conseil("K_CompareTexteExpr22", {C("<<y>>")})};
     }},
};

std::vector<std::string> lignesDe(Alo* rapport) {
  std::vector<std::string> r;
  std::string t = enClair(rapport);
  size_t debut = 0;
  // The test for empty text makes an empty report give no line at all, rather than one empty
  // string, so it equals the result of aucune.
  while (!t.empty() && debut <= t.size()) {
    size_t fin = t.find('\n', debut);
    r.push_back(t.substr(debut, fin == std::string::npos ? std::string::npos : fin - debut));
    // The last line has no break after it. Stopping here also avoids computing a start from npos.
    if (fin == std::string::npos) break;
    debut = fin + 1;
  }
  return r;
}

TEST(VerifierSection, chaqueSorteDeReponse) {
  for (const CasSection& c : casSections) {
    Verification v = VerifierSection(valeur(c.section), true, niveauComplet);
    std::vector<std::string> attendues = c.lignes();
    // Advice counts as a fault just as an error does, so the flag follows from whether any line is
    // expected.
    EXPECT_EQ(v.faute, !attendues.empty()) << c.nom;
    EXPECT_EQ(lignesDe(v.lignes), attendues) << c.nom;
  }
}

TEST(VerifierSection, uneLigneDeCommentaireACouleurEtiquetteEtFin) {
  Verification v = VerifierSection(valeur("{[ExprProf <<?>>]}"), true, niveauComplet);
  // One comment makes four elements: colour, label, text and line break. Reports are built by
  // joining such groups.
  ASSERT_EQ(longueur(v.lignes), 4);
  EXPECT_EQ(elementNieme(v.lignes, 0), sym::VLT_clRed);
  EXPECT_EQ(texteAtome(elementNieme(v.lignes, 1)), texteDe("erreur") + "> ");
  // This message has an argument, so it is nested as a list instead of being spread over the line.
  EXPECT_TRUE(estListe(elementNieme(v.lignes, 2)));
  EXPECT_EQ(elementNieme(v.lignes, 3), sym::VLT_CR);
  // There is no text to name y, so this gives advice, which has its own colour and label.
  Verification c = VerifierSection(valeur("{[ExprProf <<y>>]}"), true, niveauComplet);
  EXPECT_EQ(tete(c.lignes), sym::VLT_clPurple);
  EXPECT_EQ(texteAtome(second(c.lignes)), texteDe("conseil") + "> ");
}

TEST(VerifierSection, leNiveauChoisitLesLignesPasLaFaute) {
  // Chosen because it gives exactly one error and one advice.
  Alo* section = valeur("{[ExprProf <<y+?>>]}");
  struct Cas {
    int niveau;
    size_t lignes;
  } cas[] = {{0, 0}, {1, 0}, {2, 1}, {3, 2}, {4, 2}};
  // Level 2 shows the error and level 3 adds the advice. Below that nothing is shown, yet the
  // fault is still returned, so an empty report does not prove a clean section.
  for (const Cas& c : cas) {
    Verification v = VerifierSection(section, true, c.niveau);
    EXPECT_TRUE(v.faute) << c.niveau;
    EXPECT_EQ(lignesDe(v.lignes).size(), c.lignes) << c.niveau;
  }
  // With the report turned off the verdict is the same and the lines are null, even at the full
  // level.
  Verification sansRapport = VerifierSection(section, false, niveauComplet);
  EXPECT_TRUE(sansRapport.faute);
  EXPECT_EQ(sansRapport.lignes, nullptr);
}

TEST(VerifierExercice, sonExpressionEtSonType) {
  // An exercise without an expression needs no type. Once there is an expression, a missing type
  // is a fault, and a type that is neither symbol nor string, such as 3, is an unknown type.
  struct Cas {
    const char* exercice;
    std::vector<std::string> (*lignes)();
  } cas[] = {
      {"{[Type exercice] [consigne \"Lire\"]}", aucune},
      {"{[Type exercice] [TypeProbleme TpbDevelopper] [expression <<(x+3)(x-3)>>]}", aucune},
      {"{[Type exercice] [expression <<(x+3)(x-3)>>]}",
       [] { return std::vector<std::string>{erreur("Champ_Vide", {C(texteDe("TypeExercice"))})}; }},
      {"{[Type exercice] [TypeProbleme TpbResoudre] [expression <<x^5=1>>]}",
       [] { return std::vector<std::string>{erreur("EquaMonoMaxDg", {E(4)})}; }},
      {"{[Type exercice] [TypeProbleme TpbCalculer] [expression <<?>>]}",
       [] { return std::vector<std::string>{erreur("ExpPasbienformee", {lit("?")})}; }},
      {"{[Type exercice] [TypeProbleme \"\"] [expression <<2>>]}",
       [] { return std::vector<std::string>{erreur("Champ_Vide", {C(texteDe("TypeExercice"))})}; }},
      {"{[Type exercice] [TypeProbleme 3] [expression <<2>>]}",
       [] { return std::vector<std::string>{erreur("TypePBinconnu")}; }},
  };
  for (const Cas& c : cas) {
    Verification v = VerifierExercice(valeur(c.exercice), true, niveauComplet);
    std::vector<std::string> attendues = c.lignes();
    // As for sections, the flag must agree with the presence of lines.
    EXPECT_EQ(v.faute, !attendues.empty()) << c.exercice;
    EXPECT_EQ(lignesDe(v.lignes), attendues) << c.exercice;
  }
}

// Three sections: the first is clean, the second has no answer, and the third has an unfinished
// answer and no title.
const char* problemeFautif =
    "{[Type Probleme] [titre \"Le jardin\"] [Sections ("
    "{[Type Section] [TitreSection \"1.\"] [texte (\"Soit \" <<x>>)] [ExprProf <<2x>>]}"
    "{[Type Section] [TitreSection \"2.\"] [texte (\"Lire.\")]}"
    "{[Type Section] [ExprProf <<?>>]})]}";

TEST(VerifierProbleme, lesSectionsFautivesSousLeurTitre) {
  // Only faulty sections get a heading, so "1." is absent from the report. The third has no title,
  // and its heading is the word for a section alone. The leading break separates the problem from
  // what comes before it in a sheet report.
  Verification v = VerifierProbleme(valeur(problemeFautif), true, niveauComplet);
  EXPECT_TRUE(v.faute);
  std::string probleme = texteDe("Probleme"), section = texteDe("Section");
  // the headings and lines, in the object syntax
  EXPECT_EQ(ecritFichier(v.lignes), ecritFichier(L({sym::VLT_CR,
                                                    sym::VLT_Head,
                                                    C(probleme),
                                                    C("Le jardin"),
                                                    sym::VLT_CR,
                                                    sym::VLT_Head,
                                                    C(section),
                                                    C("2."),
                                                    sym::VLT_CR,
                                                    sym::VLT_clRed,
                                                    C(texteDe("erreur") + "> "),
                                                    C(texteDe("ExprReponseAttendue")),
                                                    sym::VLT_CR,
                                                    sym::VLT_Head,
                                                    C(section),
                                                    sym::VLT_CR,
                                                    sym::VLT_clRed,
                                                    C(texteDe("erreur") + "> "),
                                                    texteEnListe("ExpPasbienformee", L({lit("?")})),
                                                    sym::VLT_CR})));
  Verification propre = VerifierProbleme(
      valeur("{[Type Probleme] [titre \"T\"] [Sections ({[Type Section] [ExprProf <<2>>]})]}"), true,
      niveauComplet);
  EXPECT_FALSE(propre.faute);
  // Without a fault the problem heading is left out too, and the lines are null, not an empty
  // list.
  EXPECT_EQ(propre.lignes, nullptr);
  // A problem without a Sections field is accepted.
  EXPECT_FALSE(VerifierProbleme(valeur("{[Type Probleme] [titre \"Vide\"]}"), true, niveauComplet).faute);
}

// ----------------------------------------------------- whole targets

const char* feuilleMelangee =
    "({[Type exercice] [consigne \"Calculer\"] [TypeProbleme TpbCalculer] [expression <<2x>>]}"
    " {[Type exercice] [consigne \"Calculer\"] [TypeProbleme TpbCalculer] [expression <<2+3>>]}"
    " {[Type Section] [ExprProf <<?>>]}"
    " 12"
    " {[Type Probleme] [titre \"P\"] [Sections ({[Type Section] [TitreSection \"1.\"]})]}"
    " {[Type exercice] [expression <<x>>]})";

TEST(VerificationDe, uneListeSuitLOrdreDeLaFeuille) {
  // The first exercise fails because 2x has a variable; the second is clean and adds nothing. The
  // blank line in the expected text comes from the break that ends the error plus the one that
  // opens the problem. The last exercise has an expression but no type.
  VerificationElements v = VerificationDe(valeur(feuilleMelangee));
  EXPECT_TRUE(v.cibleConnue);
  EXPECT_TRUE(v.faute);
  // A list is treated as the whole sheet, whatever items it holds.
  EXPECT_EQ(v.nature, sym::tout);
  // the section and the number are no items of a sheet: skipped
  EXPECT_EQ(enClair(v.rapport), erreur("CalculMaxi0Var") + "\n\n" + texteDe("Probleme") + " P\n" +
                                    texteDe("Section") + " 1.\n" + erreur("ExprReponseAttendue") + "\n" +
                                    erreur("Champ_Vide", {C(texteDe("TypeExercice"))}));
}

TEST(VerificationDe, laNatureDeLaCible) {
  // An empty list is a known target without fault. A section is verified when given alone,
  // although it is skipped inside a list.
  struct Cas {
    const char* cible;
    Alo* nature;
    bool faute;
  } cas[] = {
      {"()", sym::tout, false},
      {"({[Type exercice] [TypeProbleme TpbCalculer] [expression <<2+3>>]})", sym::tout, false},
      {"{[Type exercice]}", sym::exercice, false},
      {"{[Type Probleme]}", sym::Probleme, false},
      {"{[Type Section] [ExprProf <<2>>]}", sym::Section, false},
      {"{[Type Section]}", sym::Section, true},
  };
  for (const Cas& c : cas) {
    VerificationElements v = VerificationDe(valeur(c.cible));
    EXPECT_TRUE(v.cibleConnue) << c.cible;
    EXPECT_EQ(v.nature, c.nature) << c.cible;
    EXPECT_EQ(v.faute, c.faute) << c.cible;
  }
  // A whole ListeExercices object is not a target either: the caller must first take out its
  // items.
  for (const char* inconnue :
       {"12", "\"texte\"", "{[Type ListeExercices]}", "{[titre \"sans type\"]}", "<<x+1>>"})
    EXPECT_FALSE(VerificationDe(valeur(inconnue)).cibleConnue) << inconnue;
}

TEST(VerifierElements, ceQuiEstMontre) {
  // Declared before the calls so that it records what they would show.
  RapportsEnregistres montres;
  VerifierElements(valeur("({[Type exercice] [TypeProbleme TpbCalculer] [expression <<2+3>>]})"));
  VerifierElements(valeur("{[Type Section] [ExprProf <<2>>]}"));
  VerifierElements(valeur(feuilleMelangee));
  VerifierElements(E(12));
  // Four calls give three messages and one mixed report. The third call is the faulty one and goes
  // to mixtes, so index 2 here belongs to the fourth call.
  ASSERT_EQ(montres.messages.size(), 3u);
  // a clean sheet: the OK message naming the whole sheet
  EXPECT_EQ(montres.messages[0], message("K_Verification_Ok", {C(texteDe("tout"))}));
  EXPECT_NE(montres.messages[0].find(texteDe("tout")), std::string::npos);
  EXPECT_EQ(montres.messages[1], messageVerificationOk(sym::Section));
  // An unknown target is answered with a message, not silently ignored.
  EXPECT_EQ(montres.messages[2], texteDe("Type non connu"));
  ASSERT_EQ(montres.mixtes.size(), 1u);
  EXPECT_EQ(montres.mixtes[0].boutons, "ok-imprimer");
  // The report shown is the one VerificationDe computes, unchanged.
  EXPECT_EQ(enClair(montres.mixtes[0].texte), enClair(VerificationDe(valeur(feuilleMelangee)).rapport));
}

TEST(VerifierElements, sansFenetreLeRapportPasseParLesDialogues) {
  // Only the dialogues are recorded here, not the reports, so the text has to arrive by this other
  // path.
  DialoguesEnregistres dialogues;
  VerifierElements(valeur("{[Type Section] [ExprProf <<?>>]}"));
  VerifierElements(valeur("()"));
  // Both outcomes use the dialogues: the faulty section sends its report, and the empty list sends
  // the OK message for the whole sheet.
  ASSERT_EQ(dialogues.demandes.size(), 2u);
  EXPECT_EQ(dialogues.demandes[0].texte, erreur("ExpPasbienformee", {lit("?")}));
  EXPECT_EQ(dialogues.demandes[1].texte, messageVerificationOk(sym::tout));
}

TEST(VerifierElements, lesExemplesDeLInstallation) {
  // every sample sheet opens and is verified; the clean ones give no fault
  std::string dossier = std::string(VELTRUM_INSTALLATION) + "/Exercices/";
  for (const char* nom :
       {"calculer.exo", "developper.exo", "en-arbre.exo", "factoriser.exo", "prouver.exo", "resoudre.exo"}) {
    FeuilleOuverte f = OuvrirFeuille(dossier + nom);
    // A null sheet must not reach itemsDe. A failure here ends the whole test, so the files after
    // it are not tried.
    ASSERT_NE(f.feuille, nullptr) << f.message;
    // The items are taken out first, because VerificationDe does not accept the sheet object
    // itself.
    VerificationElements v = VerificationDe(itemsDe(f.feuille));
    EXPECT_FALSE(v.faute) << nom << "\n" << enClair(v.rapport);
  }
}

} // namespace
