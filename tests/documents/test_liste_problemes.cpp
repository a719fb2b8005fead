// The rows of the problem list and their changes: insert, remove, cut,
// copy, paste and delete of items, the author panel.
#include "feuille.h"
#include "liste_problemes.h"
#include "outils_documents.h"

namespace {

// A sheet of items written in the object syntax: "E" exercises, "P"
// problems whose sections are "P.1", "P.2"...
objet* feuilleDe(const std::string& items) {
  // The cast is unchecked: the items must be well-formed object syntax, so that the value read is
  // a sheet.
  return static_cast<objet*>(valeur("{[Type ListeExercices] [Exercices (" + items + ")]}"));
}
std::string ex(const std::string& c) {
  return "{[Type exercice] [consigne \"" + c + "\"] [expression <<x+1>>]}";
}
std::string sec(const std::string& t) { return "{[Type Section] [TitreSection \"" + t + "\"]}"; }
std::string pb(const std::string& t, std::initializer_list<std::string> sections) {
  std::string s;
  for (const std::string& x : sections) s += sec(x) + " ";
  return "{[Type Probleme] [titre \"" + t + "\"] [Sections (" + s + ")]}";
}

// The rows as "number title" separated by " | ".
std::string rangs(const ListeProblemes& l) {
  // A row without a title still shows its number and the blank, which is why an empty sheet reads
  // "1 ".
  std::string r;
  for (const LigneGrille& g : l.lignes()) r += (r.empty() ? "" : " | ") + g.numero + " " + g.titre;
  return r;
}
// Every problem's `Sections` as its titles: "A(A1 A2) B()".
std::string sectionsDesProblemes(const ListeProblemes& l) {
  // Reads the Sections property of the objects, not the section rows. Tests check it beside rangs
  // to catch rows and sheet falling out of step.
  std::string r;
  for (const LigneGrille& g : l.lignes()) {
    if (g.sorte != SorteLigne::probleme) continue;
    r += (r.empty() ? "" : " ") + g.titre + "(";
    std::string s;
    for (Alo* i = sectionsDe(g.element); estListe(i); i = reste(i))
      s += (s.empty() ? "" : " ") + texteDePropriete(tete(i), sym::TitreSection);
    r += s + ")";
  }
  return r;
}

struct Liste : testing::Test {
  ListeProblemes l;
  void montrer(const std::string& items) { l.montrerFeuille(feuilleDe(items)); }
};

TEST_F(Liste, uneFeuilleVideALaSeuleLigneVide) {
  // The list is never without a row: an empty sheet shows one empty row numbered 1. Inserting an
  // item takes its place, and removing the last item brings it back.
  EXPECT_EQ(rangs(l), "1 ");
  EXPECT_EQ(l.RangInsertion(), 0);
  l.InsererLigne(valeur(ex("E")), l.RangInsertion());
  EXPECT_EQ(rangs(l), "1 E");
  l.SupprimerLigne(0);
  EXPECT_EQ(rangs(l), "1 ");
}

TEST_F(Liste, lesProblemesEtLeursSectionsSeNumerotent) {
  montrer(ex("E") + pb("A", {"A1", "A2"}) + ex("F"));
  EXPECT_EQ(rangs(l), "1 E | 2 A | 2.1 A1 | 2.2 A2 | 3 F");
  Alo* p;
  // Row 3 is the section A2, whose problem stands at row 1; the problem is also returned through
  // the pointer, which may be left out. Row 4 is an exercise and gives -1.
  EXPECT_EQ(l.ProblemeDeLaLigne(3, &p), 1);
  EXPECT_EQ(p, l.elementDe(1));
  EXPECT_EQ(l.ProblemeDeLaLigne(4), -1);
  l.choisirLigne(2);
  EXPECT_EQ(l.RangInsertion(), 4); // after the problem's last section
  l.choisirLigne(0);
  EXPECT_EQ(l.RangInsertion(), 1);
  // Only E, A and F count as items here; the two sections are left out of the totals.
  ListeProblemes::Comptes c = l.ReconstruireListe();
  EXPECT_EQ(c.items, 3);
  EXPECT_EQ(c.problemes, 1);
  EXPECT_EQ(c.exercices, 2);
}

TEST_F(Liste, supprimer) {
  struct Cas {
    const char* nom;
    std::string items;
    // Row indexes from 0, with section rows counted. In the second case 1 to 4 are P, P1, P2 and
    // F, so E and G remain and G is renumbered 2.
    std::vector<int> selection;
    const char* rangs;
    const char* sections;
  } cas[] = {
      {"la seule section emporte son probleme",
       ex("E") + pb("S", {"seule"}) + pb("A", {"A1", "A2"}),
       {2},
       "1 E | 2 A | 2.1 A1 | 2.2 A2",
       "A(A1 A2)"},
      {"un probleme et ses deux sections puis un exercice",
       ex("E") + pb("P", {"P1", "P2"}) + ex("F") + ex("G"),
       {1, 2, 3, 4},
       "1 E | 2 G",
       ""},
      {"une section", ex("E") + pb("A", {"A1", "A2"}), {2}, "1 E | 2 A | 2.1 A2", "A(A2)"},
      {"un probleme seul emporte ses sections", pb("A", {"A1", "A2"}) + ex("F"), {0}, "1 F", ""},
      {"tout", pb("A", {"A1"}) + ex("F"), {0, 1, 2}, "1 ", ""},
  };
  for (const Cas& c : cas) {
    // The same list object serves all the cases; showing a new sheet replaces the rows left by the
    // previous one.
    montrer(c.items);
    l.supprimer(c.selection);
    EXPECT_EQ(rangs(l), c.rangs) << c.nom;
    EXPECT_EQ(sectionsDesProblemes(l), c.sections) << c.nom;
  }
}

// With rows E, A, A1, A2, F and the current row 2, a pasted problem or exercise may not split the
// sections, so Q goes to row 4 and its Q1 to row 5. A section goes directly below the current row,
// N at row 3. The current row ends on the last row pasted. A section with no problem above is
// dropped: the call still returns true and the current row stays at 0.
TEST_F(Liste, collerPlaceLesItemsAutourDesSections) {
  struct Cas {
    const char* nom;
    std::string presse;
    int courante;
    const char* rangs;
    const char* sections;
    int nouvelleCourante;
  } cas[] = {
      {"un probleme entre deux sections va apres la derniere", "(" + pb("Q", {"Q1"}) + ")", 2,
       "1 E | 2 A | 2.1 A1 | 2.2 A2 | 3 Q | 3.1 Q1 | 4 F", "A(A1 A2) Q(Q1)", 5},
      {"un exercice parmi des sections va apres la derniere", "(" + ex("X") + ")", 2,
       "1 E | 2 A | 2.1 A1 | 2.2 A2 | 3 X | 4 F", "A(A1 A2)", 4},
      {"une section rejoint le probleme au-dessus", "(" + sec("N") + ")", 2,
       "1 E | 2 A | 2.1 A1 | 2.2 N | 2.3 A2 | 3 F", "A(A1 N A2)", 3},
      {"une section sans probleme au-dessus disparait", "(" + sec("N") + ")", 0,
       "1 E | 2 A | 2.1 A1 | 2.2 A2 | 3 F", "A(A1 A2)", 0},
      {"un probleme sans ses sections dans le texte garde les siennes", "(" + pb("Q", {"Q1", "Q2"}) + ")", 4,
       "1 E | 2 A | 2.1 A1 | 2.2 A2 | 3 F | 4 Q | 4.1 Q1 | 4.2 Q2", "A(A1 A2) Q(Q1 Q2)", 7},
      {"un probleme prend les sections qui le suivent", "({[Type Probleme] [titre \"Q\"]} " + sec("S") + ")",
       0, "1 E | 2 Q | 2.1 S | 3 A | 3.1 A1 | 3.2 A2 | 4 F", "Q(S) A(A1 A2)", 2},
  };
  for (const Cas& c : cas) {
    montrer(ex("E") + pb("A", {"A1", "A2"}) + ex("F"));
    l.choisirLigne(c.courante);
    EXPECT_TRUE(l.coller(c.presse)) << c.nom;
    EXPECT_EQ(rangs(l), c.rangs) << c.nom;
    EXPECT_EQ(sectionsDesProblemes(l), c.sections) << c.nom;
    EXPECT_EQ(l.ligneCourante(), c.nouvelleCourante) << c.nom;
  }
}

TEST_F(Liste, collerUnTexteQuiNEstPasDesItemsNeFaitRien) {
  montrer(ex("E"));
  // An empty text, a bare word, a list of numbers and an unfinished object: each is refused before
  // any row changes.
  for (const char* t : {"", "bonjour", "(1 2)", "({[Type exercice]"}) {
    EXPECT_FALSE(l.coller(t)) << t;
    EXPECT_EQ(rangs(l), "1 E") << t;
  }
}

TEST_F(Liste, couperDeuxItemsEtLesCollerAilleurs) {
  montrer(ex("E") + pb("A", {"A1"}) + ex("F") + ex("G"));
  // Rows 0 and 1 are E and the problem A. Its section A1 is not in the selection, but leaves with
  // the problem and comes back with it on pasting.
  std::string texte = l.couper({0, 1});
  EXPECT_EQ(rangs(l), "1 F | 2 G");
  l.choisirLigne(1);
  EXPECT_TRUE(l.coller(texte));
  EXPECT_EQ(rangs(l), "1 F | 2 G | 3 E | 4 A | 4.1 A1");
  EXPECT_EQ(sectionsDesProblemes(l), "A(A1)");
}

TEST_F(Liste, copierUnProblemeSansSesSectionsChoisiesLesEmporteQuandMeme) {
  // copying the problem row alone used to paste a problem without its sections
  montrer(pb("A", {"A1", "A2"}) + ex("F"));
  std::string texte = l.copier({0});
  // Row 3 is F, the last row, so the copy lands at the end and does not mix with the original
  // problem.
  l.choisirLigne(3);
  l.coller(texte);
  EXPECT_EQ(rangs(l), "1 A | 1.1 A1 | 1.2 A2 | 2 F | 3 A | 3.1 A1 | 3.2 A2");
}

TEST_F(Liste, collerDansLaFeuilleVideRemplitSaLigne) {
  // No sheet is shown first: a newly built list already has its empty row, and the first pasted
  // item fills it instead of following it.
  l.coller("(" + ex("E") + ex("F") + ")");
  EXPECT_EQ(rangs(l), "1 E | 2 F");
  EXPECT_EQ(l.ligneCourante(), 1);
}

TEST_F(Liste, lePanneauDeLAuteurVaEtVient) {
  montrer(ex("E"));
  put_prop(l.feuille(), chaine("Anne"), sym::Auteur);
  put_prop(l.feuille(), sym::test, sym::ModeExecution);
  // The sheet keeps seconds and the panel whole minutes: 1830 seconds show as 30, the odd half
  // minute being dropped, and 12 minutes are stored as 720.
  put_prop(l.feuille(), entier(1830), sym::DureeDuTest);
  l.afficherPanneau();
  EXPECT_EQ(l.panneau.auteur, "Anne");
  EXPECT_EQ(l.panneau.mode, 1);
  EXPECT_EQ(l.panneau.dureeMinutes, 30);
  // Blanks around the author's name are trimmed when the panel is stored.
  l.panneau.auteur = "  Bea ";
  l.panneau.mode = 0;
  l.panneau.dureeMinutes = 12;
  l.stockerPanneau();
  // Mode 0 is expressed by the absence of the property, so going back to it must leave no
  // ModeExecution in the written sheet.
  EXPECT_EQ(ecritFichier(l.feuille()).find("[ModeExecution"), std::string::npos);
  EXPECT_EQ(texteDePropriete(l.feuille(), sym::Auteur), "Bea");
  EXPECT_EQ(valeurEntiere(get_prop(l.feuille(), sym::DureeDuTest)), 720);
}

TEST_F(Liste, laRegleDuMode) {
  for (auto [avant, apres] : {std::pair{0, 30}, {1, 30}, {2, 2}, {45, 45}}) {
    // The duration is set before each change of mode because the rule acts on the value present at
    // that moment: 0 and 1 become 30, while 2 and 45 are kept.
    l.panneau.dureeMinutes = avant;
    l.changerMode(2);
    EXPECT_EQ(l.panneau.dureeMinutes, apres) << avant;
    EXPECT_EQ(l.panneau.dureeMinimum, 1);
  }
  l.changerMode(1);
  // Set after the change of mode, which could otherwise replace the zero by a default duration.
  l.panneau.dureeMinutes = 0;
  EXPECT_TRUE(l.dureeTestManquante());
}

} // namespace
