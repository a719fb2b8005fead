/*
 * Checks how properties are stored on objects, symbols and integers, and how they are read,
 * inherited, copied, rewritten and verified. Most tests build an object with put_prop, apply one
 * operation and compare its written form, which shows names, values and order at once. Pointer
 * comparisons are kept for questions of sharing, such as whether a copy holds the same list. The
 * level tests follow a value as it takes on the lifetime of the object that stores it.
 */
#include "objet.h"
#include "outils_test.h"
#include "symboles_predefinis.h"

namespace {

TEST(Objets, putPropGardeLaPremierePositionEtLesValeursNulles) {
  objet* o = nouvelObjet();
  put_prop(o, E(1), S("a"));
  put_prop(o, E(2), S("b"));
  // Storing under an existing name replaces the value in place: a becomes 3 but stays ahead of b.
  put_prop(o, E(3), S("a"));
  EXPECT_EQ(ecrit(o), "{[a 3] [b 2]}");
  // A null value does not remove the name: c is still listed, and the plain text shows it as (). A
  // null from get_prop therefore does not tell an absent name from a null value.
  put_prop(o, nullptr, S("c"));
  EXPECT_EQ(ecrit(o), "{[a 3] [b 2]}") << "with quoting on, null values are left out";
  EXPECT_EQ(texte(o), "{[a 3] [b 2] [c ()]}");
  EXPECT_EQ(texte(nomsProprietes(o)), "(a b c)");
  EXPECT_EQ(get_prop(o, S("b")), E(2));
  EXPECT_EQ(get_prop(o, S("z")), nullptr);
  EXPECT_EQ(get_prop(nullptr, S("a")), nullptr);
  // A null target or a null name makes put_prop do nothing, which the count of 3 below confirms.
  put_prop(nullptr, E(1), S("a"));
  put_prop(o, E(1), nullptr);
  EXPECT_EQ(longueur(nomsProprietes(o)), 3);
}

TEST(Objets, erreursDesValeursQuiNeSontPasDesObjets) {
  // A null target merely reads as null in the test above, but a string is an error.
  EXPECT_EQ(messageErreur([] { get_prop(C("texte"), S("a")); }),
            "get_prop sur une chose qui n'est pas un objet : texte");
  EXPECT_EQ(messageErreur([] { objetDe(nullptr, "get_prop"); }), "get_prop, l'objet est vide : ()");
  EXPECT_EQ(messageErreur([] { SetProprietes(C("x"), nullptr); }),
            "SetProprietes, le 1er argument n'est pas un AloAvecProp : x");
  EXPECT_EQ(messageErreur([] { SetProprietes(S("x"), E(1)); }), "SetProprietes, la valeur n'est pas un objet : 1");
  Alo* porteur = nouvelObjet();
  put_prop(porteur, E(4), S("ctx"));
  // The call first fetches the value of ctx in porteur and would store a in it. That value is 4,
  // so the message names 4 and not the 1 being stored.
  EXPECT_EQ(messageErreur([&] { put_prop_ctxt(porteur, E(1), S("ctx"), S("a")); }),
            "put_prop_ctxt, la valeur n'est pas un objet : 4");
}

TEST(Objets, proprietesDesSymbolesEtDesEntiers) {
  Alo* s = symboleNeuf("symboleAProprietes");
  // A symbol counts as an object once it has received a property, not from its creation.
  EXPECT_FALSE(estObjet(s));
  EXPECT_FALSE(aDesProprietes(s));
  put_prop(s, C("v"), S("p"));
  EXPECT_TRUE(estObjet(s));
  EXPECT_TRUE(aDesProprietes(s));
  EXPECT_EQ(objetDe(s, "test")->Zref(), niveauPermanent);
  Alo* f = symboleNeuf("fonctionSeulement");
  put_prop(f, C("doc"), sym::comFonction);
  EXPECT_FALSE(aDesProprietes(f)) << "comFonction alone does not count";
  // Both E(77) below are the same shared integer, which is why the property is found again.
  put_prop(E(77), S("marque"), S("p"));
  EXPECT_EQ(get_prop(E(77), S("p")), S("marque"));
}

TEST(Objets, heritageLeLongDeSorteDe) {
  Alo* grandParent = S("GrandParentTest");
  Alo* parent = S("ParentTest");
  Alo* enfant = nouvelObjet();
  put_prop(grandParent, E(42), S("age"));
  put_prop(parent, grandParent, sym::sorteDe);
  put_prop(enfant, parent, sym::sorteDe);
  // get_prop looks at the object alone. get_prop_herite climbs sorteDe, here from enfant to
  // ParentTest to GrandParentTest, where it finds 42.
  EXPECT_EQ(get_prop(enfant, S("age")), nullptr);
  EXPECT_EQ(get_prop_herite(enfant, S("age")), E(42));
  EXPECT_EQ(get_prop_herite(enfant, S("absent")), nullptr);
  // Rewires the links into a loop, enfant to GrandParentTest and back. Looking up an absent name
  // must still stop, since no link in the loop ends the climb.
  put_prop(enfant, get_prop(parent, sym::sorteDe), sym::sorteDe);
  put_prop(grandParent, enfant, sym::sorteDe);
  EXPECT_EQ(get_prop_herite(enfant, S("absent")), nullptr) << "a cycle of sorteDe ends";
}

TEST(Objets, copieEtTransfert) {
  objet* o = nouvelObjet();
  put_prop(o, S("n"), sym::nom);
  put_prop(o, S("p"), sym::sorteDe);
  // The value is a list within a list, so that a deep copy can be told from a copy of the outer
  // cells.
  put_prop(o, L({L({E(1)})}), S("l"));
  objet* c = copierObjet(o);
  EXPECT_EQ(ecrit(c), ecrit(o));
  EXPECT_EQ(get_prop(c, S("l")), get_prop(o, S("l"))) << "values are shared";
  objet* d = nouvelObjet();
  // The third argument names the properties to leave out; further down, a lone symbol does the
  // same job as a list of names.
  transfererProprietes(o, d, L({sym::nom, sym::sorteDe}));
  EXPECT_EQ(ecrit(d), "{[l ((1))]}");
  objet* e = nouvelObjet();
  transfererProprietesEnCopiant(o, e, sym::nom);
  EXPECT_EQ(ecrit(e), "{[sorteDe p] [l ((1))]}");
  EXPECT_NE(get_prop(e, S("l")), get_prop(o, S("l")));
  EXPECT_NE(tete(get_prop(e, S("l"))), tete(get_prop(o, S("l")))) << "copied deeply";
  EXPECT_TRUE(comparerSelonPropriete(S("rang"), nullptr, o) == false);
}

TEST(Objets, instancierEtVisite) {
  objet* o = nouvelObjet();
  put_prop(o, S("?x"), S("a"));
  put_prop(o, L({S("?x"), S("y")}), S("b"));
  // The argument is a list of (variable value) pairs. The object is changed in place, and ?x is
  // replaced both as a direct value and inside a list.
  o->Instancier(L({L({S("?x"), E(5)})}));
  EXPECT_EQ(ecrit(o), "{[a 5] [b (5 y)]}");
  int compteur = 0;
  Alo* l = L({E(1), L({E(2), o}), S("s")});
  // The walk meets 1, 2, 5 and 5. par is filled in for each integer but matters only where
  // remplace is set, so 2 becomes 20 and the other three are counted. The default Visite lets the
  // walk go on into lists and objects.
  parcourir(l, nullptr, compteur, [](void*, Alo* x) {
    Visite v;
    if (estEntier(x)) {
      v.traite = true;
      v.remplace = valeurEntiere(x) == 2;
      v.par = E(20);
    }
    return v;
  });
  EXPECT_EQ(compteur, 3) << "the integers 1, 5 and 5 are handled without replacement";
  EXPECT_EQ(ecrit(l), "(1 (20 {[a 5] [b (5 y)]}) s)");
}

TEST(Objets, niveauxDesValeursStockees) {
  EnModeNormal normal;
  objet* o = nouvelObjet();
  EXPECT_EQ(o->Zref(), niveauDurable);
  Alo* l = L({E(1)});
  put_prop(o, l, S("a"));
  EXPECT_EQ(l->Zref(), niveauDurable) << "a property value is never counted";
  // Once the object is permanent, a value stored in it must become permanent too, down to the
  // elements of a list and not just its cells.
  rendrePermanent(o);
  Alo* m = L({C("z")});
  put_prop(o, m, S("b"));
  EXPECT_EQ(m->Zref(), niveauPermanent);
  EXPECT_EQ(tete(m)->Zref(), niveauPermanent);
}

TEST(Objets, verifierProprietesSignaleNomsInconnusEtMultiValeurs) {
  Alo* multi = S("lesFilsTest");
  put_prop(multi, sym::vrai, sym::multivalue);
  objet* o = nouvelObjet();
  put_prop(o, S("Carre"), sym::nom);
  put_prop(o, L({E(1)}), multi);
  EXPECT_TRUE(verifierProprietes(L({sym::nom, multi}), o));
  EXPECT_EQ(messageErreur([&] { verifierProprietes(L({sym::nom}), o); }),
            "LESFILSTEST n'est pas le nom d'une propriete dans CARRE");
  // A property marked multivalue must hold a list, so replacing (1) by a bare 3 makes the same
  // check fail. The messages write symbol names in capitals.
  put_prop(o, E(3), multi);
  EXPECT_EQ(messageErreur([&] { verifierProprietes(L({sym::nom, multi}), o); }),
            "la valeur de la multiPropriete LESFILSTEST de CARRE n'est pas une liste : 3");
}

} // namespace
