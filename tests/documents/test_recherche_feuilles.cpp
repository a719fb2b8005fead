// Structural search over the expressions of sheets, and the sheet files of
// folders.
#include "dossiers_feuilles.h"
#include "outils_documents.h"
#include "parseur.h"
#include "rapports.h"
#include "recherche_feuilles.h"
#include "symbole.h"

namespace {

// Each match as "number field position bindings".
std::string correspondances(const std::string& feuille, const std::string& motif, bool commutatif = false) {
  std::string r;
  // The pattern is parsed as an expression; each match then becomes one line, so both the content
  // and the order of the results are compared.
  for (const Correspondance& c : ChercherDansFeuille(valeur(feuille), ExpressionDeTexte(motif, false), commutatif))
    r += c.numero + " " + c.champ + " " + versTexte(c.position) + " " + versTexte(c.liaisons) + "\n";
  return r;
}

TEST(RechercheFeuilles, chaqueChampDesExercicesEtDesSections) {
  // Numbers give the item, then the section: 2.1 is the first section of the second item. The
  // index after texte counts expressions from 1, nested ones included: t is 1, (a+2)^2 is 2 and
  // (b+c)^2=0 is 3.
  const std::string feuille =
      "{[Type ListeExercices] [Exercices ("
      "{[Type exercice] [expression <<3(x+1)^2>>] [consigne <<(y+1)^2>>]}"
      "{[Type Probleme] [titre \"P\"] [Sections ("
      "{[Type Section] [texte (\"soit \" <<t>> \" et \" (<<(a+2)^2>>) VLT:CR <<(b+c)^2=0>>)]"
      " [PreInvite (<<(p+q)^2>>)] [ExprProf \"(r+s)^2\"]}"
      "{[Type Section] [ExprEleve <<(m+n)^2-1>>] [ExprProf <<(m+n)^2>>] [ExprSchema <<(?+n)^2>>]})]}"
      "{[Type exercice] [expression <<x+1>>]})]}";
  // the statement, the answer prompts and a value that is not an expression
  // are not searched
  EXPECT_EQ(correspondances(feuille, "(u+v)^2"), "1 expression (1) ((v 1) (u x))\n"
                                                "2.1 texte[2] () ((v 2) (u a))\n"
                                                "2.1 texte[3] (0) ((v c) (u b))\n"
                                                "2.2 ExprEleve (0) ((v n) (u m))\n"
                                                "2.2 ExprProf () ((v n) (u m))\n"
                                                "2.2 ExprSchema () ((v n) (u ?))\n");
  // A position is a path of operand indexes from 0. In 3(x+1)^2, 1 takes the power, 0 its
  // bracketed base and 0 the sum inside.
  EXPECT_EQ(correspondances(feuille, "u+1"), "1 expression (1 0 0) ((u x))\n"
                                            "3 expression () ((u x))\n");
  // A pattern with more terms than the sum does not match.
  EXPECT_EQ(correspondances(feuille, "u+v+w"), "");
}

TEST(RechercheFeuilles, sommesEnPartieEtDansTousLesOrdres) {
  // The m entry lists the operands used: (m 0 2) takes x and 1 out of x+2y+1, so a is x; (m 1 2)
  // takes 2y and 1.
  const std::string feuille = "{[Type ListeExercices] [Exercices ({[Type exercice] [expression <<x+2y+1>>]})]}";
  const std::string deuxTermes = "1 expression ((m 0 2)) ((a x))\n"
                                 "1 expression ((m 1 2)) ((a 2y))\n";
  EXPECT_EQ(correspondances(feuille, "a+1"), deuxTermes);
  EXPECT_EQ(correspondances(feuille, "1+a"), "") << "in order, 1 comes last";
  // With the commutative flag, the terms may be taken in another order, and the results equal
  // those of a+1.
  EXPECT_EQ(correspondances(feuille, "1+a", true), deuxTermes);
}

class DossiersFeuilles : public AvecDossierTemporaire {};

std::vector<std::string> relatifs(const FichiersFeuilles& f, const std::filesystem::path& base) {
  // Paths are made relative by text alone, so symbolic links are not resolved and absent files
  // keep their names.
  std::vector<std::string> r;
  for (const std::string& x : f.fichiers) r.push_back(std::filesystem::path(x).lexically_relative(base).string());
  return r;
}

TEST_F(DossiersFeuilles, fichiersExoATouteProfondeurChacunUneFois) {
  namespace fs = std::filesystem;
  fs::create_directories(dossier / "b" / "c");
  for (const char* nom : {"b/c/z.exo", "b/a.EXO", "a.exo", "notes.txt", "b/c/sans"}) ecrire(nom, "");
  // This link leads back to its own ancestor; following it would go round without end.
  fs::create_directory_symlink(dossier / "b", dossier / "b" / "c" / "boucle");
  // A second name for a.exo, which must not appear in the result.
  fs::create_symlink(dossier / "a.exo", dossier / "b" / "lien.exo");
  // Folders give only their .exo files, in either case. A file named directly is kept whatever its
  // extension, even if it does not exist.
  FichiersFeuilles f = FichiersDeFeuilles({dossier.string(), chemin("notes.txt"), chemin("absente.exo")});
  EXPECT_EQ(relatifs(f, dossier), (std::vector<std::string>{"a.exo", "b/a.EXO", "b/c/z.exo", "notes.txt", "absente.exo"}));
  // The absent file is not reported as an unreadable folder.
  EXPECT_TRUE(f.dossiersIllisibles.empty());
}

TEST(Rapports, nombreDeFautesDUnRapport) {
  // Only calls to faute count, whatever their kind: error, advice and remark make 3, while plain
  // text and the comment of kind reponse add nothing.
  Rapport r(niveauComplet);
  r.ajouter(chaine("texte"));
  r.faute(SorteCommentaire::erreur, chaine("e"));
  r.faute(SorteCommentaire::conseil, chaine("c"));
  r.commentaire(SorteCommentaire::reponse, chaine("r"));
  r.faute(SorteCommentaire::remarque, chaine("m"));
  EXPECT_EQ(NombreDeFautes(r.lignes()), 3);
  EXPECT_EQ(NombreDeFautes(nullptr), 0);
}

} // namespace
