// Loading projects: the taxonomy the passes build, complements, macros,
// deferred expressions, patterns, operators, reloading and the loading mode.
#include "atomes.h"
#include "base.h"
#include "operateurs.h"
#include "outils_regles.h"
#include "parseur.h"
#include "symboles_predefinis.h"
#include "taxinomie.h"
#include "textes.h"

namespace {

// Goes through S, which gives one symbol per name, so a result can be compared by address with
// S("rouge"); nullptr stands for an absent property, which several tests check for.
Alo* P(const std::string& objet, const std::string& propriete) { return get_prop(S(objet), S(propriete)); }
// The tests compare its result by address with what a load stored. They hold because parsing the
// same formula twice gives the same object, not just an equal one.
Alo* exp(const std::string& texte) { return ExpressionDeTexte(texte, true); }

TEST(Chargement, lesPassesBatissentLaTaxinomie) {
  ChargementTest t("taxinomie");
  // The text after << is evaluated when the assertion fails, so erreurs[0] is not read from the
  // empty list of a successful load.
  ASSERT_TRUE(t.bilan.reussi()) << t.bilan.erreurs[0];
  EXPECT_EQ(texteTaxinomie(S("Figure")), "Figure\n  Carre\n  Triangle\n  Disque\n");
  EXPECT_EQ(texte(lesInstances("connaissance")), "(Figure)");
  EXPECT_EQ(P("Carre", "nom"), S("Carre")) << "the name symbol carries the object read";
  EXPECT_EQ(texte(P("Carre", "Com")), "un carré");
  EXPECT_EQ(P("Carre", "Couleur"), S("rouge"));
  EXPECT_EQ(texte(P("Carre", "Sommets")), "(a b c d)") << "added by the complement of the other file";
  // A complement is read as an object of its own with its own NoDansFic and ComplementDe. The
  // merge hands Carre the useful properties, such as Sommets, and must leave these two behind.
  EXPECT_EQ(P("Carre", "NoDansFic"), nullptr) << "the complement's bookkeeping stays with it";
  EXPECT_EQ(P("Carre", "ComplementDe"), nullptr);
  EtatConnaissances& e = etatConnaissances;
  // Declaration lists grow at their head, unlike lists of instances. Figure, Carre, Triangle,
  // Disque declared in that order read back as (Disque Triangle Carre Figure), while the instances
  // of Figure keep the order Carre, Triangle, Disque.
  EXPECT_EQ(tete(e.proprietesDeclarees), S("Sommets")) << "the newest declaration first";
  EXPECT_EQ(second(e.proprietesDeclarees), S("Couleur"));
  EXPECT_EQ(texte(premiers(e.objetsDeclares, 4)), "(Disque Triangle Carre Figure)");
  EXPECT_EQ(dernierElement(lesInstances("propriete")), S("Sommets")) << "instances grow at their end";
  EXPECT_EQ(e.nomProjet, "projet.psi");
  EXPECT_EQ(e.dossierProjet, donnees("taxinomie"));
  EXPECT_TRUE(t.dialogues.demandes.empty());
}

TEST(Chargement, laConsoleSuitLeChargement) {
  ChargementTest t("taxinomie");
  std::string dossier = donnees("taxinomie");
  // The whole list is compared, so an extra line or a changed order fails the test: the project
  // first, then its files in project order, then the two lines around the analysis of the rules.
  std::vector<std::string> attendu{"CHARGEMENT DU PROJET projet.psi (" + dossier + "/projet.psi)",
                                   "chargement du fichier " + dossier + "/classes.tav",
                                   "chargement du fichier " + dossier + "/instances.tav",
                                   "---- Analyse des règles ----", "---- Fin de l'analyse des règles ----"};
  EXPECT_EQ(t.console.lignes, attendu);
  EXPECT_TRUE(t.console.rechargementActif);
  EXPECT_EQ(t.console.legendeRechargement, "&Recharger projet.psi");
  EXPECT_TRUE(t.console.diagnosticCache);
  // Called directly because t.charger builds a path from its argument and so could not pass an
  // empty name. The console of t is still installed and records the new state of the menu entry.
  ouvrirProjet("");
  EXPECT_FALSE(t.console.rechargementActif) << "an empty name disables the reload entry";
  EXPECT_EQ(t.console.legendeRechargement, "&Recharger projet");
}

TEST(Chargement, unChargementSeFaitEnModeChargement) {
  // Declared before t, so that the load starts from normal mode. The checks on Zref then show that
  // the load switched to its own mode by itself: what it creates is permanent, although the caller
  // was not in loading mode.
  EnModeNormal normal;
  ChargementTest t("taxinomie");
  ASSERT_TRUE(t.bilan.reussi());
  EXPECT_FALSE(enModeChargement()) << "the previous mode is put back";
  EXPECT_EQ(objetDe(S("Carre"), "test")->Zref(), niveauPermanent);
  EXPECT_EQ(P("Carre", "Sommets")->Zref(), niveauPermanent);
  EXPECT_EQ(P("Carre", "Com")->Zref(), niveauPermanent);
}

TEST(Chargement, macrosLocalesEtGlobales) {
  ChargementTest t("macros");
  ASSERT_TRUE(t.bilan.reussi()) << t.bilan.erreurs[0];
  // In the file of Carre the local macro deux gives 2 and the project macro cote gives 4, hence (2
  // 4 (2)). In the file of Rectangle deux is no longer a macro and stays a symbol, while cote
  // still gives 4.
  EXPECT_EQ(texte(P("Carre", "Mesures")), "(2 4 (2))") << "local and project macros, also nested in lists";
  EXPECT_EQ(texte(P("Carre", "Teinte")), "(255 0 0)") << "a global macro of a knowledge file";
  EXPECT_EQ(texte(P("Rectangle", "Mesures")), "(deux 4)") << "the local macro ended with its file";
  EXPECT_EQ(texte(P("Rectangle", "Teinte")), "(255 0 0)");
  EXPECT_FALSE(estObjet(S("deux"))) << "a local macro leaves a plain symbol";
  EXPECT_EQ(texte(get_prop(S("cote"), sym::MacroGlobale)), "4");
  EXPECT_NE(membre(S("rouge"), etatConnaissances.macrosGlobales), nullptr);
  // The second load goes into the same engine state. Had the macro rouge survived it, Couleur
  // would have been read as (255 0 0) instead of the symbol rouge.
  t.charger("taxinomie");
  EXPECT_EQ(get_prop(S("cote"), sym::MacroGlobale), nullptr) << "a project load forgets the global macros";
  EXPECT_EQ(get_prop(S("rouge"), sym::MacroGlobale), nullptr);
  EXPECT_EQ(P("Carre", "Couleur"), S("rouge")) << "rouge is a plain symbol again";
  EXPECT_EQ(etatConnaissances.macrosGlobales, nullptr);
}

TEST(Chargement, lesExpressionsDiffereesSontAnalyseesALaFin) {
  ChargementTest t("expressions");
  ASSERT_TRUE(t.bilan.reussi()) << t.bilan.erreurs[0];
  EXPECT_EQ(P("Developpement", "Formule"), exp("2*(x+1)"));
  // The value has the shape (a+b (3 "texte") x^2): expressions are replaced in place at each
  // depth, and the string between them stays as it was read.
  Alo* cas = P("Developpement", "Cas");
  EXPECT_EQ(tete(cas), exp("a+b"));
  EXPECT_EQ(tete(second(cas)), exp("3")) << "inside a nested list";
  EXPECT_EQ(texte(second(second(cas))), "texte");
  EXPECT_EQ(troisieme(cas), exp("x^2")) << "an expression over two lines";
  EXPECT_EQ(get_prop(P("Developpement", "Detail"), S("Formule")), exp("y=1")) << "inside a nested object";
  EXPECT_EQ(P("Developpement", "Formule")->Zref(), niveauPermanent);
}

TEST(Chargement, unMotifAjouteLesCompagnonsApresLesFichiers) {
  ChargementTest t("motifs");
  ASSERT_TRUE(t.bilan.reussi()) << t.bilan.erreurs[0];
  std::string dossier = donnees("motifs");
  std::vector<std::string> fichiers;
  // rfind with position 0 tests whether the line begins with the prefix, and the 22 characters cut
  // off are the length of that prefix, so the path remains.
  for (const std::string& l : t.console.lignes)
    if (l.rfind("chargement du fichier ", 0) == 0) fichiers.push_back(l.substr(22));
  // The companion aProf.tav comes after both a.tav and b.tav, not straight after the a.tav it goes
  // with.
  EXPECT_EQ(fichiers,
            (std::vector<std::string>{dossier + "/a.tav", dossier + "/b.tav", dossier + "/aProf.tav"}));
  EXPECT_EQ(texte(lesInstances("Alpha")), "(AlphaProf)");
  EXPECT_EQ(texte(lesInstances("connaissance")), "(Alpha Beta)");
}

// Declaring the object in a knowledge file is enough to register it with the parser: it gets an
// arity, can be found from its text and joins the instances of operateur.
TEST(Chargement, unObjetSorteDeOperateurEstUnOperateur) {
  ChargementTest t("operateur");
  ASSERT_TRUE(t.bilan.reussi()) << t.bilan.erreurs[0];
  Alo* op = S("opKb");
  EXPECT_EQ(AriteDe(op), 1);
  EXPECT_EQ(OperateurPourTexte("kb~x", 1, false), op) << "its text joins the token table";
  EXPECT_NE(membre(op, get_prop(sym::operateur, sym::instances)), nullptr);
}

TEST(Chargement, recharger) {
  ChargementTest t("taxinomie");
  // The two projects share no class, so whatever is left of Figure or Carre afterwards comes from
  // a base that was not emptied.
  t.charger("motifs");
  EXPECT_FALSE(estObjet(S("Figure"))) << "the previous taxonomy is forgotten";
  EXPECT_EQ(P("Carre", "Com"), nullptr);
  EXPECT_EQ(texte(lesInstances("connaissance")), "(Alpha Beta)");
  t.charger("taxinomie");
  // Without an argument the current project is loaded again. Its outcome is returned here and does
  // not replace t.bilan.
  BilanChargement encore = chargerProjet();
  EXPECT_TRUE(encore.reussi());
  EXPECT_EQ(texte(lesInstances("Figure")), "(Carre Triangle Disque)") << "nothing doubled by a reload";
  EXPECT_EQ(texte(lesInstances("connaissance")), "(Figure)");
  // This is an exact total, so a property declared twice or left over from motifs changes it. It
  // also has to follow when the taxinomie project gains a property.
  EXPECT_EQ(longueur(etatConnaissances.proprietesDeclarees), 31);
  EXPECT_EQ(texte(P("Carre", "Sommets")), "(a b c d)");
}

TEST(Chargement, unFichierSeulSAjouteALaBase) {
  ChargementTest t("taxinomie");
  // The file belongs to the motifs project, of which nothing else is loaded here. Unlike a project
  // load, this call does not empty the base first, so Figure keeps its instances.
  BilanChargement b = chargerFichierSeul(donnees("motifs/aProf.tav"));
  EXPECT_TRUE(b.reussi());
  EXPECT_EQ(etatConnaissances.nomFichier, "aProf.tav");
  EXPECT_EQ(texte(lesInstances("Alpha")), "(AlphaProf)");
  EXPECT_EQ(texte(lesInstances("Figure")), "(Carre Triangle Disque)") << "the base is kept";
}

TEST(Chargement, lesMetaObjets) {
  ChargementTest t("taxinomie");
  EXPECT_EQ(texte(lesInstances("superClasse")), "(connaissance propriete)");
  Alo* proprietes = lesInstances("propriete");
  EXPECT_EQ(tete(proprietes), sym::nom);
  EXPECT_EQ(elementNieme(proprietes, 28), S("ComplementDans"));
  EXPECT_EQ(P("instances", "multivalue"), sym::vrai);
  EXPECT_EQ(texte(P("propriete", "com")), "description des propriétés (méta)");
  EXPECT_TRUE(estPredefini(S("nom")));
  EXPECT_TRUE(estPredefini(S("connaissance")));
  // Having properties does not make an object predefined: PseudoMethode has a TypeFonctionnement
  // and a NiveauMaitrise, yet is not counted among the predefined ones.
  EXPECT_FALSE(estPredefini(S("PseudoMethode")));
  EXPECT_EQ(P("PseudoMethode", "TypeFonctionnement"), sym::Methode);
  EXPECT_EQ(get_prop2(S("PseudoMethode"), sym::NiveauMaitrise, S("ECRfin3e")), sym::Moyen);
}

TEST(Chargement, laDescriptionDUnePredefinieSurvitALaBase) {
  Alo* f = S("DupliquerHierarchie");
  std::string description = texte(get_prop(f, sym::comFonction));
  // Without this check the later comparisons would also pass with two empty texts and prove
  // nothing.
  ASSERT_FALSE(description.empty());
  ChargementTest t("fonction");
  ASSERT_TRUE(t.bilan.reussi()) << t.bilan.erreurs[0];
  // Com and comFonction are separate properties. The knowledge file writes the first, which goes
  // when the base is emptied; the built-in's own description is in the second and must outlive
  // each load.
  EXPECT_EQ(texte(get_prop(f, sym::Com)), "objet");
  EXPECT_EQ(texte(get_prop(f, sym::comFonction)), description) << "kept when the name is declared";
  t.charger("taxinomie");
  EXPECT_EQ(texte(get_prop(f, sym::comFonction)), description) << "kept when the base is emptied";
  EXPECT_EQ(get_prop(f, sym::Com), nullptr);
}

TEST(Chargement, leMoteurEstPretAuDemarrage) {
  // No project is loaded by this test: it reads the lines that main recorded and the state the
  // start-up left. The assertion guards the access to the first line.
  ASSERT_FALSE(lignesDuDemarrage.empty());
  EXPECT_EQ(lignesDuDemarrage[0], texteDe("BandeauTAV")) << "the banner comes first";
  EXPECT_NE(fonctionDe(S("DupliquerHierarchie")), nullptr);
  EXPECT_NE(fonctionDe(S("TransfererHierarchie")), nullptr);
  EXPECT_EQ(texteDe("TresFin"), "Très fin");
  EXPECT_EQ(texteDe("TresFort"), "Très fort");
  EchellesNiveaux& e = echellesNiveaux;
  EXPECT_EQ(texte(e.abstraction), "(TresFin Fin PeuAbstrait Abstrait TresAbstrait)");
  // The scale of force runs from strongest to weakest, the reverse of the scale of maitrise, so a
  // position in one cannot be used in the other.
  EXPECT_EQ(texte(e.forceInverse), "(TresFort Fort Moyen Faible TresFaible)");
  EXPECT_EQ(texte(e.maitrise), "(TresFaible Faible Moyen Bien TresBien)");
  EXPECT_EQ(e.abstraction->Zref(), niveauPermanent);
}

} // namespace
