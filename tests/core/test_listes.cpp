/*
 * Checks the list library, the equality and ordering of values, and the levels that decide when a
 * value may be reclaimed. The first part is a table: each row computes a value, and a single
 * parameterised test compares its written form with the expected text. Plain tests follow for
 * results that are not values, for shared cells and for error messages. The last group makes
 * values in loading mode and in normal mode, releases them, and reads the store's counters to see
 * which ones came back.
 */
#include <functional>
#include <random>

#include "allocation.h"
#include "memoire.h"
#include "objet.h"
#include "outils_test.h"
#include "symboles_predefinis.h"

namespace {

struct CasListe {
  const char* nom;
  // A function rather than a ready value, so the lists are built while the test runs and belong to
  // that test alone.
  std::function<Alo*()> calcul;
  const char* attendu;
};

// The tests of the table run under the name Bibliotheque/Listes, so they do not clash with the
// plain tests of the group Listes further down.
class Listes : public testing::TestWithParam<CasListe> {};

TEST_P(Listes, donneLeTexteAttendu) {
  const CasListe& c = GetParam();
  EXPECT_EQ(ecrit(c.calcul()), c.attendu) << c.nom;
}

// Builds new cells at each call, so an operation that relinks or overwrites them cannot disturb
// another row.
liste* abc() { return L({S("a"), S("b"), S("c")}); }

// Positions count from 0, and one outside the list is no error: elementNieme gives null, sansNieme
// and enleverNieme leave the elements as they are, inserer puts the new element at the end. For
// unionSansDoublons the second list is the base, and missing elements of the first go in front one
// by one: from (b z), a gives (a b z), b is already there, c gives (c a b z). aplatir keeps a null
// element instead of dropping it.
INSTANTIATE_TEST_SUITE_P(
    Bibliotheque, Listes,
    testing::Values(
        CasListe{"tete", [] { return tete(abc()); }, "a"},
        CasListe{"tete d'un non-liste", [] { return tete(S("a")); }, "()"},
        CasListe{"second", [] { return second(abc()); }, "b"},
        CasListe{"quatrieme absent", [] { return quatrieme(abc()); }, "()"},
        CasListe{"liste3 avec vide", [] { return liste3(E(1), nullptr, C("a")); }, "(1 () \"a\")"},
        CasListe{"ajouterSiAbsent present", [] { return ajouterSiAbsent(S("b"), abc()); }, "(a b c)"},
        CasListe{"ajouterSiAbsent absent", [] { return ajouterSiAbsent(S("z"), abc()); }, "(z a b c)"},
        CasListe{"mettreEnTete", [] { return mettreEnTete(S("c"), abc()); }, "(c a b)"},
        CasListe{"sansElement", [] { return sansElement(abc(), S("b")); }, "(a c)"},
        CasListe{"ajouterEnFin sur vide", [] { return ajouterEnFin(nullptr, S("x")); }, "(x)"},
        CasListe{"ajouterEnFin", [] { return ajouterEnFin(abc(), S("x")); }, "(a b c x)"},
        CasListe{"inverser", [] { return inverser(abc()); }, "(c b a)"},
        CasListe{"copylist d'un symbole", [] { return copylist(S("a")); }, "a"},
        CasListe{"copieProfonde", [] { return copieProfonde(L({L({E(1)}), E(2)})); }, "((1) 2)"},
        CasListe{"premiers", [] { return premiers(abc(), 2); }, "(a b)"},
        CasListe{"premiers 0", [] { return premiers(abc(), 0); }, "()"},
        CasListe{"sansDernier", [] { return sansDernier(abc()); }, "(a b)"},
        CasListe{"intervalleEntiers", [] { return intervalleEntiers(-1, 2); }, "(-1 0 1 2)"},
        CasListe{"intervalleEntiers vide", [] { return intervalleEntiers(3, 2); }, "()"},
        CasListe{"nieme", [] { return nieme(abc(), 1); }, "(b c)"},
        CasListe{"nieme negatif", [] { return nieme(abc(), -1); }, "()"},
        CasListe{"elementNieme au-dela", [] { return elementNieme(abc(), 3); }, "()"},
        CasListe{"sansNieme", [] { return sansNieme(abc(), 1); }, "(a c)"},
        CasListe{"sansNieme negatif", [] { return sansNieme(abc(), -1); }, "(a b c)"},
        CasListe{"enleverNieme 0", [] { return enleverNieme(abc(), 0); }, "(b c)"},
        CasListe{"enleverNieme au-dela", [] { return enleverNieme(L({S("a"), S("b")}), 5); }, "(a b)"},
        CasListe{"enleverNieme milieu", [] { return enleverNieme(abc(), 1); }, "(a c)"},
        CasListe{"enleverElement absent", [] { return enleverElement(abc(), S("z")); }, "(a b c)"},
        CasListe{"enleverElement", [] { return enleverElement(abc(), S("c")); }, "(a b)"},
        CasListe{"inserer 0", [] { return inserer(abc(), 0, S("x")); }, "(x a b c)"},
        CasListe{"inserer milieu", [] { return inserer(abc(), 2, S("x")); }, "(a b x c)"},
        CasListe{"inserer au-dela", [] { return inserer(abc(), 9, S("x")); }, "(a b c x)"},
        CasListe{"inserer vide", [] { return inserer(nullptr, 3, S("x")); }, "(x)"},
        CasListe{"membre", [] { return membre(S("b"), abc()); }, "(b c)"},
        CasListe{"membreEgal souple", [] { return membreEgal(C("B"), L({C("a"), C("b")})); }, "(\"b\")"},
        CasListe{"dernier", [] { return dernier(abc()); }, "(c)"},
        CasListe{"concatener", [] { return concatener(abc(), L({E(1)})); }, "(a b c 1)"},
        CasListe{"unionSansDoublons", [] { return unionSansDoublons(abc(), L({S("b"), S("z")})); },
                 "(c a b z)"},
        CasListe{"concatenerEnPlace vide", [] { return concatenerEnPlace(nullptr, abc()); }, "(a b c)"},
        CasListe{"aplatir", [] { return aplatir(L({S("a"), L({S("b"), L({nullptr, S("c")})})})); },
                 "(a b () c)"},
        CasListe{"aplatir d'un atome", [] { return aplatir(S("a")); }, "(a)"},
        CasListe{"trierSansDoublons", [] { return trierSansDoublons(L({S("b"), S("a"), S("b")})); },
                 "(a b)"},
        CasListe{"trier des nombres", [] { return trierSelonInf(L({E(10), D(2.5), E(-3), E(7)})); },
                 "(-3 2.500000000 7 10)"},
        CasListe{"fusionner",
                 [] { return fusionner([](void*, Alo* a, Alo* b) { return inf(a, b); }, nullptr,
                                       L({E(1), E(4), E(9)}), L({E(2), E(3)})); },
                 "(1 2 3 4 9)"}),
    [](const testing::TestParamInfo<CasListe>& info) {
      std::string n;
      // GoogleTest accepts only letters, digits and underscores in a test name, so "nieme negatif"
      // becomes nieme_negatif. Two names that differ only in punctuation would collide. The cast
      // is needed because isalnum is undefined for negative char values.
      for (const char* p = info.param.nom; *p; ++p) n += isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
      return n;
    });

TEST(Listes, requetesEtPredicats) {
  EXPECT_EQ(longueur(nullptr), 0);
  EXPECT_EQ(longueur(abc()), 3);
  EXPECT_EQ(position(S("c"), abc()), 2);
  // -1 means absent, since 0 is the position of the first element.
  EXPECT_EQ(position(S("z"), abc()), -1);
  // An empty list passes, as it holds no element that is not an integer.
  EXPECT_TRUE(tousEntiers(nullptr));
  EXPECT_FALSE(tousEntiers(L({E(1), S("a")})));
  EXPECT_TRUE(entiersConsecutifs(L({E(4), E(5), E(6)})));
  EXPECT_FALSE(entiersConsecutifs(L({E(4), E(6)})));
  // Cells of inner lists count too: two for the outer list and two for (1 2).
  EXPECT_EQ(nombreCellules(L({L({E(1), E(2)}), E(3)})), 4);
  EXPECT_TRUE(estListePlate(L({E(1), nullptr})));
  EXPECT_FALSE(estListePlate(L({L({E(1)})})));
  EXPECT_FALSE(estListePlate(S("a")));
  EXPECT_TRUE(disjointes(L({E(1)}), L({E(2)})));
  EXPECT_FALSE(disjointes(abc(), L({S("c")})));
  EXPECT_TRUE(estTrie(L({E(1), E(2), E(3)})));
  // The order must be strict, so two equal neighbours are enough to make a list unsorted.
  EXPECT_FALSE(estTrie(L({E(1), E(1)})));
}

TEST(Listes, operationsEnPlacePartagentLesCellules) {
  liste* suite = L({E(1)});
  liste* c = concatener(abc(), suite);
  // The pointers are compared, not the contents: a copy would be equal as text and still fail
  // here.
  EXPECT_EQ(dernier(c), suite) << "the second list is shared, not copied";
  liste* l = abc();
  liste* s = sansNieme(l, 0);
  EXPECT_EQ(s, l->reste) << "sansNieme shares the cells after the index";
  Alo* f = nullptr;
  // The holder is passed by reference and starts null, so the call must create the list itself:
  // three cells, with null in the two before index 2.
  fixerNieme(f, 2, S("x"));
  EXPECT_EQ(ecrit(f), "(() () x)");
  fixerNieme(f, 0, S("y"));
  EXPECT_EQ(ecrit(f), "(y () x)");
  Alo* acc = L({S("a")});
  // New elements are put in front of the accumulator one at a time: a is already there, b gives (b
  // a), c gives (c b a).
  unionDans(acc, L({S("a"), S("b"), S("c")}));
  EXPECT_EQ(ecrit(acc), "(c b a)");
}

TEST(Listes, comparerEnsembles) {
  struct Cas {
    liste* a;
    liste* b;
    Alo* attendu;
  };
  // The answer describes the first set relative to the second, so swapping the two turns contient
  // into contenu. Two empty sets are equal, although they could also pass for disjoint.
  const Cas cas[] = {
      {L({E(1), E(2), E(3)}), L({E(2), E(3)}), sym::contient},
      {L({E(2), E(3)}), L({E(1), E(2), E(3)}), sym::contenu},
      {L({E(1), E(2)}), L({E(3), E(4)}), sym::disjoint},
      {L({E(1), E(2)}), L({E(2), E(3)}), sym::chevauche},
      {nullptr, nullptr, sym::egal},
      {L({S("a"), S("b")}), L({S("a"), S("b")}), sym::egal},
  };
  for (const Cas& c : cas) EXPECT_EQ(comparerEnsembles(c.a, c.b), c.attendu) << ecrit(c.a) << " " << ecrit(c.b);
}

TEST(Listes, trierUneGrandeListeAleatoireDonneLOrdreDeInf) {
  // The fixed seed gives the same numbers at each run, so a failure can be reproduced.
  std::mt19937 hasard(7);
  std::vector<int> valeurs(2000);
  liste* l = nullptr;
  for (int& v : valeurs) {
    // The remainder is made an int before the subtraction, because an unsigned result would wrap
    // round. Values run from -250 to 249, so 2000 draws must contain duplicates, and the sort has
    // to keep them.
    v = static_cast<int>(hasard() % 500) - 250;
    l = cons(E(v), l);
  }
  l = trierSelonInf(l);
  std::sort(valeurs.begin(), valeurs.end());
  // Stops here on a wrong length, as the loop below would otherwise index past the end of valeurs.
  ASSERT_EQ(longueur(l), 2000);
  int i = 0;
  for (liste* c = l; c != nullptr; c = c->reste) EXPECT_EQ(valeurEntiere(c->tete), valeurs[i++]);
}

TEST(Egalites, egalEtEgalSouple) {
  EXPECT_TRUE(egal(nullptr, nullptr));
  EXPECT_TRUE(egal(C("ab"), C("ab")));
  EXPECT_FALSE(egal(C("ab"), C("AB")));
  EXPECT_TRUE(egalSouple(C("ab"), C("AB")));
  EXPECT_TRUE(egal(L({E(1), C("x")}), L({E(1), C("x")})));
  EXPECT_FALSE(egal(L({E(1)}), L({E(1), E(2)})));
  // egal demands the same class, so 1 and 1.0 differ; egalSouple goes by the value.
  EXPECT_FALSE(egal(E(1), D(1.0L)));
  EXPECT_TRUE(egalSouple(E(1), D(1.0L)));
  // The tolerance follows the size of the numbers: a gap of 0.00001 is accepted at one million,
  // while the smaller gap of 0.0000001 is refused at 0.1.
  EXPECT_TRUE(egalSouple(D(1000000.0L), D(1000000.00001L)));
  EXPECT_FALSE(egalSouple(D(0.1L), D(0.1000001L)));
  EXPECT_TRUE(memeTexte(C("Abc"), S("abc")));
  EXPECT_TRUE(memeTexte(nullptr, C("")));
}

TEST(Egalites, infOrdonneLesValeurs) {
  // inf is strict, so a value never comes before its equal; null comes before the number 0.
  EXPECT_FALSE(inf(nullptr, nullptr));
  EXPECT_TRUE(inf(nullptr, E(0)));
  EXPECT_FALSE(inf(E(0), nullptr));
  EXPECT_TRUE(inf(E(2), E(10)));
  EXPECT_TRUE(inf(D(2.5L), E(10)));
  EXPECT_TRUE(inf(E(2), D(10.5L)));
  EXPECT_FALSE(inf(E(10), D(2.5L))) << "an integer and a decimal compare by value";
  EXPECT_TRUE(inf(E(1), S("x"))) << "an expression comes before a symbol";
  EXPECT_FALSE(inf(S("x"), E(1)));
  EXPECT_TRUE(inf(S("abc"), S("abd")));
  // Case is ignored: by character codes "B" would come before "a".
  EXPECT_TRUE(inf(C("a"), C("B")));
  // When one list is the beginning of the other, the shorter comes first.
  EXPECT_TRUE(inf(L({E(1)}), L({E(1), E(0)})));
  EXPECT_TRUE(inf(L({E(1), E(2)}), L({E(1), E(3)})));
  // The list is written "(1)", and "(" has a lower code than "a".
  EXPECT_TRUE(inf(L({E(1)}), C("abc"))) << "different classes compare by their texts";
  EXPECT_FALSE(inf(C("abc"), L({E(1)})));
}

TEST(Egalites, textesDeValeurs) {
  // A null value is written "()" by versTexte and as an empty text by versTexteVide, so the choice
  // between them matters wherever null is possible.
  EXPECT_EQ(versTexte(nullptr), "()");
  EXPECT_EQ(versTexteVide(nullptr), "");
  EXPECT_EQ(texte(liste3(E(1), nullptr, C("a"))), "(1 () a)");
  EXPECT_EQ(versTexteMajuscules(S("abc")), "ABC");
  EXPECT_EQ(versTexteSansDelimiteurs(L({E(1), E(2)})), "1 2");
  EXPECT_EQ(versTexteAvecNiveaux(L({E(1), E(2)})), "<P>(1 [P]2)");
  EXPECT_EQ(versTexteAvecNiveaux(C("t")), "<P>t");
}

TEST(Erreurs, messagesDesOperationsSurLaMauvaiseClasse) {
  EXPECT_EQ(messageErreur([] { copylist(C("x")); }), "copylist, argument incorrect : x");
  // The method is called on a string, which does not support it; the message names the method, the
  // text of the value and its class.
  EXPECT_EQ(messageErreur([] { C("abc")->ExpoMin(); }),
            "dans la méthode ExpoMin, le paramètre n'est pas de la bonne classe\r"
            "le paramètre est abc\rclassname=chaine");
  EXPECT_EQ(messageErreur([] { nouvelObjet()->inf1(nouvelObjet()); }), "inf1 non implanté pour le type objet");
}

// ------------------------------------------------------------ reference levels

TEST(Niveaux, uneListeFaiteEnChargementResteApresSesDetenteurs) {
  liste* l = L({E(1), E(2)});
  // No EnModeNormal is in force here, and a list made in that state is permanent from the start.
  EXPECT_EQ(l->Zref(), niveauPermanent);
  Alo* detenteur = l;
  lacher(detenteur);
  EXPECT_EQ(detenteur, l) << "a permanent value stays in its holder";
  EXPECT_EQ(ecrit(l), "(1 2)");
}

TEST(Niveaux, uneListeFaiteEnModeNormalRendToutesSesCellules) {
  EnModeNormal normal;
  int32_t vivantes = chainesMagasin.listes.nbVivants;
  Alo* detenteur = nullptr;
  affecter(detenteur, L({E(1), L({E(2)}), E(3)}));
  // Four cells: three for the outer list and one for the inner list; the integers are not part of
  // this counter.
  EXPECT_EQ(chainesMagasin.listes.nbVivants, vivantes + 4);
  // Kept because lacher sets the holder to null, and the released cell is examined below. That is
  // possible because the store keeps the cell and puts a marker in its tete.
  liste* premiere = static_cast<liste*>(detenteur);
  lacher(detenteur);
  EXPECT_EQ(detenteur, nullptr);
  EXPECT_EQ(chainesMagasin.listes.nbVivants, vivantes) << "every cell, the inner list's too, is given back";
  EXPECT_EQ(premiere->tete, marqueLiberee());
  // A second release of the same cell is reported as an error instead of being counted again.
  EXPECT_EQ(messageErreur([&] { premiere->Libere0(); }), "Libere0, la liste est déjà libérée");
  // the returned cells are reused first
  liste* nouvelle = cons(E(9), nullptr);
  EXPECT_EQ(chainesMagasin.listes.nbVivants, vivantes + 1);
  EXPECT_EQ(ecrit(nouvelle), "(9)");
}

TEST(Niveaux, lacherUneChaineDurableLaLaisseDansSonDetenteur) {
  EnModeNormal normal;
  Alo* s = C("durable");
  // In normal mode a string is durable, so letting go of it does not reclaim it as it does a list;
  // that takes a call to LibererAlos.
  EXPECT_EQ(s->Zref(), niveauDurable);
  Alo* detenteur = s;
  lacher(detenteur);
  EXPECT_EQ(detenteur, s);
}

TEST(Niveaux, alignerNiveauSuitLeDetenteur) {
  EnModeNormal normal;
  Alo* porteurPermanent = S("porteur");
  Alo* valeur = L({C("a")});
  // The value takes the level of the thing that will hold it. Otherwise a permanent symbol could
  // keep a list that is given back while still in use.
  alignerNiveau(valeur, porteurPermanent);
  EXPECT_EQ(valeur->Zref(), niveauPermanent);
  EXPECT_EQ(tete(valeur)->Zref(), niveauPermanent) << "raising a level reaches every value under it";
  Alo* porteurDurable = nouvelObjet();
  Alo* autre = C("b");
  alignerNiveau(autre, porteurDurable);
  EXPECT_EQ(autre->Zref(), niveauDurable);
  Alo* temporaire = nouvelObjet();
  // rendreT puts the object, durable until then, at the temporary level.
  rendreT(temporaire);
  EXPECT_EQ(temporaire->Zref(), niveauTemporaire);
}

TEST(Niveaux, libererAlosRecupereLesValeursDurablesSeulement) {
  // Made before normal mode begins, hence permanent: neither of the two clean-ups below may touch
  // it.
  Alo* permanente = C("permanente");
  int32_t libres;
  {
    EnModeNormal normal;
    Alo* durable = C("durable");
    Alo* temporaire = C("temporaire");
    rendreT(temporaire);
    // Sweeps the strings of the given level only, so the one made temporary just above keeps its
    // text.
    LibererAlos(ClasseRecyclee::chaines, niveauDurable);
    // The pointer can still be read after the sweep because the object stays in the store as a
    // free one.
    EXPECT_EQ(static_cast<alo::chaine*>(durable)->texte, "") << "a reclaimed string loses its text";
    EXPECT_EQ(static_cast<alo::chaine*>(temporaire)->texte, "temporaire");
    EXPECT_EQ(static_cast<alo::chaine*>(permanente)->texte, "permanente");
    libres = chainesMagasin.chaines.nbLibres;
    EXPECT_GE(libres, 1);
    // The result is not used: making the string is enough to take one object from the free ones.
    C("neuve");
    EXPECT_EQ(chainesMagasin.chaines.nbLibres, libres - 1) << "a free object is reused first";
  }
  EnModeNormal normal;
  // Afterwards no free string or list cell is left in the store, whereas the sweep above had kept
  // its reclaimed strings for reuse.
  libererTout(31500);
  EXPECT_EQ(chainesMagasin.chaines.nbLibres, 0);
  EXPECT_EQ(chainesMagasin.listes.nbLibres, 0);
  EXPECT_EQ(static_cast<alo::chaine*>(permanente)->texte, "permanente");
}

} // namespace
