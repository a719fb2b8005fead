/*
 * Checks the syntax checker on texts read by the parser and on trees built by hand, then the
 * command that shows its findings. ErreurSyntaxeExpression returns a list of messages with their
 * positions and two flags, bienFormee and convertible. Expected faults are written as text keys
 * and turned into messages by the same lookup functions, so the tables do not depend on the
 * wording. The command tests replace the dialogs and the syntax window with recorders, which must
 * be in place before VerifierSyntaxe is called.
 */
#include <functional>
#include <optional>

#include "lecteur.h"
#include "operateurs.h"
#include "outils_algebre.h"
#include "symboles_predefinis.h"
#include "textes.h"
#include "verification_syntaxe.h"

namespace {

// An expected fault: its position as written, its key and the parameter the
// key's text receives.
struct Faute {
  // A path of argument indices from the root, as printed: "()" is the root and "(0 1)" the second
  // argument of its first argument.
  std::string position;
  std::string cle;
  // Left out for a key whose text takes no parameter; attendues then uses texteDe in place of
  // texteAvecLignes.
  std::optional<std::string> parametre = std::nullopt;
};

// Joins position and message in one string, so that a failed comparison shows both at once.
std::string ligne(const std::string& position, const std::string& message) { return position + " " + message; }

std::vector<std::string> attendues(const std::vector<Faute>& fautes) {
  std::vector<std::string> r;
  // The parameter is put into the text here, while the test runs; the tables hold nothing but
  // keys.
  for (const Faute& f : fautes)
    r.push_back(ligne(f.position, f.parametre ? texteAvecLignes(f.cle, *f.parametre) : texteDe(f.cle)));
  return r;
}

std::vector<std::string> obtenues(Alo* erreurs) {
  std::vector<std::string> r;
  // The checker puts the message first and the position second in each pair; they are swapped here
  // to match the expected lines.
  for (Alo* paire : versVecteur(erreurs)) r.push_back(ligne(texte(second(paire)), texteAtome(tete(paire))));
  return r;
}

struct CasTexte {
  std::string texte;
  // Whether each placeholder is reported at its own place. For "a+", true gives UnArgumentManquant
  // at (1), false gives one ErreurDeSyntaxe at the root.
  bool manquants;
  std::vector<Faute> fautes;
  // Not the same as having no fault: "?" with manquants false lists none and is still not well
  // formed.
  bool bienFormee;
  // Stays true for missing arguments, undefined values, wrong types and overflow; it becomes false
  // for erroneous operators, unmatched brackets and a wrong number of arguments.
  bool convertible;
};

// Faults are compared in order. In the row "(#a+" with missing arguments reported, the bracket
// comes first, at the root and with the text a+?, then the placeholder at (0 1), inside the
// bracket's argument.
const std::vector<CasTexte> casTextes = {
    // unfinished: the placeholder is reported where it stands, or its status
    // is reported by the first node above it
    {"a+", true, {{"(1)", "UnArgumentManquant"}}, false, true},
    {"a+", false, {{"()", "ErreurDeSyntaxe"}}, false, true},
    {"?", true, {{"()", "UnArgumentManquant"}}, false, true},
    {"?", false, {}, false, true},
    {",5", true, {{"(0)", "UnArgumentManquant"}}, false, true},
    // an empty erroneous operator counts as a missing argument, not as an
    // erroneous one
    {"a+_#0_", true, {{"(1)", "UnArgumentManquant"}}, false, true},
    {"a+_#0_", false, {{"()", "ErreurDeSyntaxe"}}, false, true},
    // erroneous operators
    {"a_#n#_b", false, {{"()", "PasOperateur", "#"}}, false, false},
    {"_#0xyz_", false, {{"()", "FeuilleIncorrecte", "xyz"}}, false, false},
    {"a+_#0x_", false, {{"(1)", "FeuilleIncorrecte", "x"}}, false, false},
    {"a_#n_b", false, {{"()", "OperateurAbsent"}}, false, false},
    // a text naming an operator is checked against that operator's arity
    {"_#1+_(a)", false, {{"()", "AuMoinsDeuxExpressions", "\"+\""}}, false, false},
    {"_#1/_(a)", false, {{"()", "PorteSurDeuxExpressions", "\"/\""}}, false, false},
    {"a_#nnon_b", false, {{"()", "PorteSurUneExpression", "\"non\""}}, false, false},
    {"a_#n-_b_#n-_c", false, {{"()", "PorteSurUneOuDeuxExpressions", "\"-\""}}, false, false},
    {"a_#n+_b", false, {{"()", "ErreurDeSyntaxe"}}, false, false},
    // unmatched brackets
    {"(#a+b", false, {{"()", "ParentheseNonFermee", "a+b"}}, false, false},
    {"a+b#)", false, {{"()", "ParentheseNonOuverte", "a+b"}}, false, false},
    {"(#a+", true, {{"()", "ParentheseNonFermee", "a+?"}, {"(0 1)", "UnArgumentManquant"}}, false, false},
    // undefined
    {"0^0", false, {{"()", "ErreurDeSyntaxe"}}, false, true},
    {"0^(-1)", false, {{"(0)", "ArgumentIndefini"}}, false, true},
    {"a/0", false, {{"(1)", "ArgumentIndefini"}}, false, true},
    {"a+0^(-1)", true, {{"(1 0)", "ArgumentIndefini"}}, false, true},
    // arguments of a wrong type
    {"x=2 et 3", false, {{"(1)", "ArgumentIncorrect"}}, false, true},
    {"non(a)", false, {{"(0)", "ArgumentIncorrect"}}, false, true},
    // out of the domain through overflow, reported at the innermost node
    {"123456*654321", false, {{"()", "hors_domaine"}}, false, true},
    {"12345678901", false, {{"()", "hors_domaine"}}, false, true},
    {"1+123456*654321", false, {{"(1)", "hors_domaine"}}, false, true},
    // well formed
    {"2x+1", true, {}, true, true},
    {"3,5", true, {}, true, true},
};

TEST(VerificationSyntaxe, fautesDesTextesLus) {
  for (const CasTexte& c : casTextes) {
    // Names the row in any failure below, since the expectations are shared by the whole table.
    SCOPED_TRACE(c.texte + (c.manquants ? " (missing reported)" : ""));
    // A nullptr position makes the paths start at the root.
    VerificationSyntaxe v = ErreurSyntaxeExpression(lit(c.texte), nullptr, c.manquants);
    EXPECT_EQ(obtenues(v.erreurs), attendues(c.fautes));
    EXPECT_EQ(v.bienFormee, c.bienFormee);
    EXPECT_EQ(v.convertible, c.convertible);
  }
}

// A prefix operator whose argument must not be zero, on pain of a wrong
// argument rather than an undefined one.
const char* const operateurBleu =
    "{[nom opTestVerifBleu] [arite 1] [priorite 16] [prefixe \"vbleu\"] [lu \"vbleu~\"] "
    "[type_argument reel] [type_resultat reel] [constraintes_arguments ((0 non_nul bleu))]}";

struct CasArbre {
  std::string nom;
  // A function and not a tree, so that each tree is built only when its own row runs.
  std::function<Alo*()> arbre;
  std::vector<Faute> fautes;
  bool convertible;
};

// Trees the parser does not make but the tree editor and the rule engine can.
TEST(VerificationSyntaxe, fautesDesArbresConstruits) {
  Alo *a = V("a"), *b = V("b"), *c = V("c");
  // Declared ahead of the table because the last two rows build their trees from bleu.nom; it has
  // to live until the loop has run them.
  OperateurDeTest bleu(operateurBleu);
  const std::vector<CasArbre> cas = {
      {"unary with two", [&] { return N(op::non, {expVrai(), expFaux()}); },
       {{"()", "PorteSurUneExpression", "\"non\""}}, false},
      {"binary with one", [&] { return N(op::diviser, {a}); }, {{"()", "PorteSurDeuxExpressions", "\"/\""}}, false},
      {"n-ary with none", [&] { return N(op::plus, {}); }, {{"()", "AuMoinsDeuxExpressions", "\"+\""}}, false},
      {"minus with none", [&] { return N(op::moins, {}); },
       {{"()", "PorteSurUneOuDeuxExpressions", "\"-\""}}, false},
      // a difference written with moins (or the reverse) is accepted by the
      // check, but has no value: it is out of the domain
      {"minus with two", [&] { return N(op::moins, {a, b}); }, {{"()", "hors_domaine"}}, true},
      {"difference with one", [&] { return N(op::Dif, {a}); }, {{"()", "hors_domaine"}}, true},
      {"difference with three", [&] { return N(op::Dif, {a, b, c}); },
       {{"()", "PorteSurUneOuDeuxExpressions", "\"dif\""}}, false},
      {"arity fault below", [&] { return N(op::plus, {a, N(op::diviser, {b})}); },
       {{"(1)", "PorteSurDeuxExpressions", "\"/\""}}, false},
      {"variable out of the domain", [&] { return N(op::plus, {a, V("Z1")}); }, {{"(1)", "hors_domaine"}}, true},
      {"unfinished variable", [&] { return N(op::plus, {a, V("?a")}); }, {{"(1)", "ErreurDeSyntaxe"}}, true},
      {"blue constraint broken", [&] { return N(bleu.nom, {E(0)}); }, {{"(0)", "ArgumentIncorrect"}}, true},
      // an operator the kernel does not compute has no normal fraction
      {"blue constraint kept", [&] { return N(bleu.nom, {E(2)}); }, {{"()", "hors_domaine"}}, true},
  };
  for (const CasArbre& k : cas) {
    SCOPED_TRACE(k.nom);
    // Missing arguments are reported for all rows, and bienFormee is left unchecked: a tree built
    // by hand can be marked well formed and still have a wrong number of arguments.
    VerificationSyntaxe v = ErreurSyntaxeExpression(k.arbre(), nullptr, true);
    EXPECT_EQ(obtenues(v.erreurs), attendues(k.fautes));
    EXPECT_EQ(v.convertible, k.convertible);
  }
}

TEST(VerificationSyntaxe, positionsEtValeursHorsExpression) {
  VerificationSyntaxe v = ErreurSyntaxeExpression(lit("a+"), L({E(0)}), true);
  // The fault lies at (1) in a+, and the given (0) goes in front of it.
  EXPECT_EQ(obtenues(v.erreurs), attendues({{"(0 1)", "UnArgumentManquant"}})) << "the given position prefixes every path";
  // A null expression raises an error, unlike the bare symbol below, which gets an ordinary
  // answer.
  EXPECT_EQ(messageErreur([] { ErreurSyntaxeExpression(nullptr, nullptr, true); }),
            "ErreurSyntaxeExpression, l'expression est nil");
  v = ErreurSyntaxeExpression(S("abc"), nullptr, true);
  // No fault is listed for something that is not an expression, so a caller must look at
  // bienFormee and not take an empty list for success.
  EXPECT_EQ(v.erreurs, nullptr);
  EXPECT_FALSE(v.bienFormee);
}

TEST(VerificationSyntaxe, expressionVide) {
  const std::vector<std::pair<std::string, bool>> cas = {
      {"?", true}, {"_#0_", true}, {"_#0x_", false}, {"_#1_(a)", false}, {"a", false}, {"a+?", false},
  };
  // Only a placeholder standing alone is empty: in a+? it is one argument of a real sum, and _#0x_
  // holds the text x.
  for (const auto& [t, vide] : cas) EXPECT_EQ(EstVide(lit(t)), vide) << t;
  // Null and a bare number are answered with false and raise no error.
  EXPECT_FALSE(EstVide(nullptr));
  EXPECT_FALSE(EstVide(E(3)));
}

TEST(VerificationSyntaxe, chaqueCleADuTexte) {
  // The list covers the faults and also the title, button and messages of the command, where a
  // missing text would reach the user.
  for (const char* cle :
       {"UnArgumentManquant", "OperateurAbsent", "PasOperateur", "FeuilleIncorrecte", "ParentheseNonFermee",
        "ParentheseNonOuverte", "PorteSurUneExpression", "PorteSurDeuxExpressions", "AuMoinsDeuxExpressions",
        "PorteSurUneOuDeuxExpressions", "ArgumentIncorrect", "ArgumentIndefini", "hors_domaine", "ErreurDeSyntaxe",
        "expressionVide", "ExpressionCorrecte", "VerifSyntaxe", "ok", "ErreurDeSyntaxeChangementImpossible"})
    EXPECT_FALSE(texteDirect(cle).empty()) << cle;
  // The marker must come back in the text: without a slot for the parameter, the message would
  // lose the operator or the text at fault.
  for (const char* cle : {"PasOperateur", "FeuilleIncorrecte", "ParentheseNonFermee", "ParentheseNonOuverte",
                          "PorteSurUneExpression", "PorteSurDeuxExpressions", "AuMoinsDeuxExpressions",
                          "PorteSurUneOuDeuxExpressions"})
    EXPECT_NE(texteAvecLignes(cle, "@@").find("@@"), std::string::npos) << cle << " shows its parameter";
}

// Records what the syntax-check window is asked to show.
class FenetreEnregistree : public InterfaceVerifSyntaxe {
public:
  std::vector<DemandeVerifSyntaxe> demandes;
  // Takes the place of the current window and remembers it for the destructor.
  FenetreEnregistree() { avant_ = installerVerifSyntaxe(this); }
  // Puts the former window back, so that the global pointer never outlives this object. Nested
  // recorders must therefore be destroyed in the reverse order of their creation.
  ~FenetreEnregistree() override { installerVerifSyntaxe(avant_); }
  // Stores a copy, so the test can read the request after the command has returned.
  void montrer(const DemandeVerifSyntaxe& d) override { demandes.push_back(d); }

private:
  InterfaceVerifSyntaxe* avant_;
};

TEST(VerificationSyntaxe, commandeVerifierMessagesSimples) {
  const std::vector<std::pair<std::string, std::string>> cas = {{"?", "expressionVide"},
                                                                {"2x+1", "ExpressionCorrecte"}};
  for (const auto& [t, cle] : cas) {
    // New recorders for each row, so that the count of one dialog below belongs to this command
    // alone.
    DialoguesEnregistres dialogues;
    FenetreEnregistree fenetre;
    VerifierSyntaxe(lit(t));
    // Stops the test if nothing was recorded, since the next line reads the first element.
    ASSERT_EQ(dialogues.demandes.size(), 1u) << t;
    EXPECT_EQ(dialogues.demandes[0].texte, texteDe(cle));
    EXPECT_TRUE(fenetre.demandes.empty());
  }
}

TEST(VerificationSyntaxe, commandeVerifierMontreLaListe) {
  DialoguesEnregistres dialogues;
  FenetreEnregistree fenetre;
  VerifierSyntaxe(lit("(#a+"));
  // With faults to list, the command uses the window alone; the two simple answers of the previous
  // test use a dialog alone.
  EXPECT_TRUE(dialogues.demandes.empty());
  ASSERT_EQ(fenetre.demandes.size(), 1u);
  const DemandeVerifSyntaxe& d = fenetre.demandes[0];
  EXPECT_EQ(d.titre, texteDe("VerifSyntaxe"));
  EXPECT_EQ(d.texteBouton, texteDe("ok"));
  // The command gives no explanation. Other callers of montrerErreursSyntaxe can pass the key of
  // one.
  EXPECT_EQ(d.explication, "");
  ASSERT_EQ(d.lignes.size(), 2u) << "missing arguments are reported";
  EXPECT_EQ(d.lignes[0].message, texteAvecLignes("ParentheseNonFermee", "a+?"));
  EXPECT_EQ(texte(d.lignes[0].position), "()");
  // The lines keep the order of the checker, the bracket at the root before the placeholder inside
  // it.
  EXPECT_EQ(d.lignes[1].message, texteDe("UnArgumentManquant"));
  EXPECT_EQ(texte(d.lignes[1].position), "(0 1)");
}

TEST(VerificationSyntaxe, arbreBienFormeAvecFauteDAriteNEstPasCorrect) {
  // the status of a hand-made tree can be well formed despite a wrong number
  // of arguments; the check used to answer "correct" for it
  OperateurDeTest operateur("{[nom opTestVerifTexte] [arite 1] [priorite 16] [prefixe \"vtexte\"] [lu \"vtexte~\"] "
                           "[type_argument quelconque] [type_resultat textuel]}");
  Alo* unaire = operateur.nom;
  // Three arguments for an operator declared with arity 1.
  Alo* e = N(unaire, {V("a"), V("b"), V("c")});
  // The case means something only if the tree really is marked well formed; otherwise the command
  // could find the fault from the status alone.
  ASSERT_EQ(statut(e), "BienForme");
  DialoguesEnregistres dialogues;
  FenetreEnregistree fenetre;
  VerifierSyntaxe(e);
  EXPECT_TRUE(dialogues.demandes.empty());
  ASSERT_EQ(fenetre.demandes.size(), 1u);
  // One line, for the wrong number of arguments: the variables themselves add no fault.
  EXPECT_EQ(fenetre.demandes[0].lignes.size(), 1u);
}

TEST(VerificationSyntaxe, fenetreParDefautPasseParLesDialogues) {
  // No FenetreEnregistree is installed here, so the request goes to the default window, which
  // turns it into a single dialog.
  DialoguesEnregistres dialogues;
  VerificationSyntaxe v = ErreurSyntaxeExpression(lit("(#a+"), nullptr, true);
  montrerErreursSyntaxe(v.erreurs, "ErreurDeSyntaxeChangementImpossible");
  ASSERT_EQ(dialogues.demandes.size(), 1u);
  const DemandeDialogue& d = dialogues.demandes[0];
  EXPECT_EQ(d.titre, texteDe("VerifSyntaxe"));
  // One message per line, separated by "\r", then an empty line and the text of the explanation
  // key. Positions do not appear in the dialog.
  EXPECT_EQ(d.texte, texteAvecLignes("ParentheseNonFermee", "a+?") + "\r" + texteDe("UnArgumentManquant") + "\r\r" +
                         texteDe("ErreurDeSyntaxeChangementImpossible"));
}

} // namespace
