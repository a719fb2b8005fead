/*
 * Exercises the operator table and the hierarchy of value types. Bracketed descriptions are read
 * by lireTexte and handed to DefinirOperateur or DefinirHierarchie; what they stored is then read
 * back through properties and accessors, and refused descriptions are compared with their exact
 * message. The remaining tests look operators up by their text and compare types and priorities.
 * Operators made for a test are held by OperateurDeTest objects, and the one defined outside such
 * an object is retired by hand.
 */
#include "objet.h"
#include "lecteur.h"
#include "operateurs.h"
#include "outils_algebre.h"
#include "symboles_predefinis.h"

namespace {

Alo* descripteur(const std::string& texte) { return lireTexte(texte); }

TEST(Operateurs, definirVerifieLesChamps) {
  // The arity written as the symbol n is stored as 99, and positionnement, which the description
  // does not give, is derived from the presence of infixe.
  OperateurDeTest opN("{[nom opTestN] [arite n] [priorite 8] [infixe \"+\"] [lu \"+~+\"]}");
  Alo* n = opN.nom;
  EXPECT_EQ(AriteDe(n), 99);
  EXPECT_EQ(texte(get_prop(n, sym::positionnement)), "infixe");
  // The description gives priorite 12, yet the external priority comes out as 100 with forme_2D
  // bloc.
  OperateurDeTest opBloc("{[nom opTestBloc] [arite 2] [forme_2D bloc] [priorite 12] [lu \"//~\"]}");
  Alo* bloc = opBloc.nom;
  EXPECT_EQ(AriteDe(bloc), 2);
  EXPECT_EQ(PrioriteExterne(bloc), 100);
  // Faults are collected rather than stopping at the first: the message opens with the operator's
  // name, or () when there is none, then adds one \r-separated part for each fault. Arity 0 asks
  // for sorteDe and Hcode, arity 1 for prefixe or postfixe.
  EXPECT_EQ(messageErreur([] { DefinirOperateur(descripteur("{[nom opTestZero] [arite 0] [priorite 1]}")); }),
            "### Opérateur mal défini : opTestZero\rchamp sorteDe absent\rchamp Hcode absent");
  EXPECT_EQ(messageErreur([] { DefinirOperateur(descripteur("{[arite 1] [lu \"q\"]}")); }),
            "### Opérateur mal défini : ()\rchamp nom absent\rchamp priorite absent\r"
            "arité 1 : aucun champ d'affichage présent (ni prefixe, ni postfixe)");
  EXPECT_EQ(messageErreur([] { DefinirOperateur(descripteur("{[nom opTestUn] [arite 1] [priorite 3] [lu \"µµ\"]}")); }),
            "### Opérateur mal défini : opTestUn\rarité 1 : aucun champ d'affichage présent (ni prefixe, ni postfixe)");
  EXPECT_EQ(messageErreur([] { DefinirOperateur(L({E(1)})); }),
            "### Opérateur mal défini : ()\rla description n'est pas sous la forme {[][]}");
  OperateurDeTest opTypes(
      "{[nom opTestTypes] [arite 1] [priorite 3] [prefixe \"t\"] [lu \"tt~\"] [type_resultat (max entier)] [type_argument reel]}");
  Alo* types = opTypes.nom;
  // Both type fields end up as lists: the leading max of (max entier) is dropped, and the lone
  // symbol reel is wrapped.
  EXPECT_EQ(texte(get_prop(types, sym::type_resultat)), "(entier)");
  EXPECT_EQ(texte(get_prop(types, sym::type_argument)), "(reel)");
  EXPECT_EQ(messageErreur([] {
              DefinirOperateur(descripteur(
                  "{[nom opTestMauvaisType] [arite 1] [priorite 3] [prefixe \"t\"] [lu \"tm~\"] [type_resultat (inconnuTest 3)]}"));
            }),
            "### Opérateur mal défini : opTestMauvaisType\rinconnuTest n'est pas dans une hiérachie (pas de niveau)\r3 n'est pas un symbole");
  RetirerOperateur(S("opTestMauvaisType")); // its types are checked once it is defined
}

TEST(Operateurs, tableDesJetons) {
  OperateurDeTest lettre("{[nom opTestLettre] [arite 1] [priorite 5] [prefixe \"k\"] [lu \"k\"]}");
  int n = 0;
  // Positions count from 1, and n receives the length of the text matched: 3 for _k_ with its
  // underscores, 2 for <= found at position 2 of a<=b.
  EXPECT_EQ(OperateurPourTexte("_k_", 1, false, &n), S("opTestLettre"));
  EXPECT_EQ(n, 3);
  EXPECT_EQ(OperateurPourTexte("k", 1, false), nullptr) << "a letter operator never swallows a variable";
  EXPECT_EQ(OperateurPourTexte("a<=b", 2, false, &n), op::inferieurOuEgal);
  EXPECT_EQ(n, 2) << "the longest text is found first";
  EXPECT_EQ(OperateurPourTexte("a<b", 2, false), op::inferieur);
  EXPECT_EQ(OperateurPourTexte("x ET y", 3, false), op::et) << "letters compared without regard to case";
  EXPECT_EQ(OperateurFinissantEn("a<=", 3), op::inferieurOuEgal);
  EXPECT_EQ(OperateurFinissantEn("a ET", 4), nullptr) << "compared case-sensitively";
  EXPECT_EQ(OperateurDeTexte("+"), op::plus);
  EXPECT_EQ(OperateurDeTexte("~"), nullptr);
  EXPECT_EQ(OperateurDeTexte("(+"), nullptr);
}

TEST(Operateurs, hierarchieDesValeurs) {
  // The result is the nearest type above both arguments. quelconque behaves as the bottom of the
  // order: joined with decimal it gives decimal, and it is a subtype of naturel.
  EXPECT_EQ(SupDansHierarchie(type::entier, type::reel), type::reel);
  EXPECT_EQ(SupDansHierarchie(type::entier, type::booleen), type::NumOuBool);
  EXPECT_EQ(SupDansHierarchie(type::quelconque, type::decimal), type::decimal);
  EXPECT_EQ(SupDansHierarchie(type::textuel, type::naturel), type::ValeurGen);
  EXPECT_TRUE(EstSousType(type::naturel, type::numerique));
  EXPECT_FALSE(EstSousType(type::numerique, type::naturel));
  EXPECT_TRUE(EstSousType(type::quelconque, type::naturel));
  EXPECT_FALSE(EstSousType(type::booleen, type::numerique));
  EXPECT_EQ(valeurEntiere(get_prop(type::unchiffre, sym::niveau)), 10);
  EXPECT_EQ(valeurEntiere(get_prop(type::raisonnement, sym::niveau)), 2);
  EXPECT_EQ(valeurEntiere(get_prop(type::quelconque, sym::niveau)), 1000);
  EXPECT_EQ(get_prop(type::numerique, S("Abstrait")), sym::vrai);
  EXPECT_EQ(messageErreur([] { DefinirHierarchie(descripteur("{[nom h] [sommet s]}")); }),
            "erreur dans la définition d'une hiérarchie : h : pas d'échelles");
  EXPECT_EQ(messageErreur([] { DefinirHierarchie(descripteur("{[nom h] [sommet s] [echelles ((inconnuH a))]}")); }),
            "erreur dans la définition d'une hiérarchie : h : début d'échelle inconnu");
}

TEST(Operateurs, laTableSuitLOrdreUsuelDesPriorites) {
  // A larger number binds tighter. ou and et are each compared with egal but not with one another,
  // so their relative order is left open here.
  EXPECT_LT(PrioriteDe(op::ou), PrioriteDe(op::egal));
  EXPECT_LT(PrioriteDe(op::et), PrioriteDe(op::egal));
  EXPECT_LT(PrioriteDe(op::egal), PrioriteDe(op::plus));
  EXPECT_LT(PrioriteDe(op::plus), PrioriteDe(op::multiplier));
  EXPECT_LT(PrioriteDe(op::multiplier), PrioriteDe(op::puissance));
  for (Alo* o : {op::plus, op::moins, op::multiplier, op::multiplierImplicite, op::plusImplicite, op::Implicite,
                 op::diviser, op::puissance, op::racine, op::nat, op::Dec, op::Dif, op::egal, op::inferieur,
                 op::superieur, op::inferieurOuEgal, op::superieurOuEgal, op::different, op::tilde, op::et, op::ou,
                 op::non, op::etape, op::fraction, op::ouvrante, op::fermante, op::curseur, op::selection,
                 op::OpErr})
    EXPECT_NE(get_prop(o, sym::priorite), nullptr) << texte(o);
}

} // namespace
