/*
 * Checks that values written to a file come back the same, and pins the exact bytes on the way.
 * Typically a test opens a `FichierEcriture`, writes values one after another, closes it, then
 * compares the bytes or hands the file to the reader. Opening turns on two global flags, quoted
 * writing and exchange mode, which must be off again once the file is closed or an error has ended
 * the writing. Line cutting is also checked on plain text, against a slower walk.
 */
#include <random>

#include "brouillage.h"
#include "echange.h"
#include "ecrivain.h"
#include "lecteur.h"
#include "objet.h"
#include "outils_test.h"

namespace {

struct Ecrivain : testing::Test {
  DossierTemporaire dossier{"ecrivain"};

  // Writes each value with `ecrireValeur` into one file; gives its bytes.
  std::string ecrireValeurs(std::initializer_list<Alo*> valeurs) {
    FichierEcriture f;
    ouvrirEcriture(f, dossier / "f.txt");
    for (Alo* v : valeurs) ecrireValeur(f, v);
    // The file gets its contents only at the close, so this has to come before the bytes are read.
    fermerEcriture(f);
    return contenuFichier(dossier / "f.txt");
  }
};

// `put_prop` takes the value before the property name. The order of the two calls matters too:
// properties are written, and compared by `memeValeur`, in the order the object holds them.
objet* objetAB(Alo* a, Alo* b) {
  objet* o = nouvelObjet();
  put_prop(o, a, S("a"));
  put_prop(o, b, S("b"));
  return o;
}

TEST_F(Ecrivain, ceQuiEstEcritSeRelitPareil) {
  objet* o = objetAB(L({C("x \"y\""), D(-0.5)}), objetAB(date(12, 5, 2004), moment(9, 5, 0)));
  std::vector<Alo*> valeurs = {
      nullptr, E(-42), E(0), D(2.5), D(999999999.25L), C(""), C("a\"b"), C("x ; y"), C("été"), S("Nom_Lecture"),
      L({E(1), nullptr, L({S("a"), L({})}), C("b c")}), o, date(0, 5, 2004), date(0, 0, 2004), date(0, 0, 0),
      moment(23, 59, 59), L({S("DefExpression"), C("x+1")}),
  };
  FichierEcriture f;
  ouvrirEcriture(f, dossier / "f.txt");
  for (Alo* v : valeurs) ecrireValeur(f, v);
  fermerEcriture(f);
  Alo* relu = lireFichierListe(dossier / "f.txt", false);
  ASSERT_EQ(longueur(relu), static_cast<int>(valeurs.size()));
  for (size_t i = 0; i < valeurs.size(); ++i) {
    Alo* r = elementNieme(relu, static_cast<int>(i));
    EXPECT_TRUE(memeValeur(valeurs[i], r)) << ecrit(valeurs[i]) << " / " << ecrit(r);
    if (valeurs[i] != nullptr && r != nullptr) {
      EXPECT_EQ(r->sorte, valeurs[i]->sorte) << ecrit(valeurs[i]);
    }
  }
  // Index 11, counted from 0, is the nested object `o`; its number is written with nine decimals
  // and its inner quotes are doubled.
  EXPECT_EQ(ecrit(elementNieme(relu, 11)), "{[a (\"x \"\"y\"\"\" -0.500000000)] [b {[a \"¤12/5/2004\"] [b \"^9:5:0\"]}]}");
}

// Values the writer wrote in a form that read back as another value (or
// not at all): a string holding a line break, written raw; strings that read
// back as dates or moments; a date with a day and no month, whose day came
// back as its month; a decimal that rounds to zero, written "-0.000000000".
TEST_F(Ecrivain, valeursQuiNeSeRelisaientPas) {
  // Some of these strings already look like an escaped form: "§~x%41" must come back as those very
  // characters, not as "xA".
  std::vector<Alo*> valeurs = {
      C("ligne 1\r\nligne 2"), C("a\nb\tc"), C("\r\n"), C("100 % ; fin\n"), C("§12/5/2004"), C("¤5/2004"),
      C("^9:30:0"), C("§~x%41"), C("§ 3"), C("^2"), date(5, 0, 2004), date(5, 0, 0), date(0, 5, 2004),
      date(12, 5, 2004), D(-1e-12L), D(-0.0L),
  };
  FichierEcriture f;
  ouvrirEcriture(f, dossier / "f.txt");
  for (Alo* v : valeurs) ecrireValeur(f, v);
  fermerEcriture(f);
  Alo* relu = lireFichierListe(dossier / "f.txt", false);
  ASSERT_EQ(longueur(relu), static_cast<int>(valeurs.size()));
  for (size_t i = 0; i < valeurs.size(); ++i) {
    Alo* r = elementNieme(relu, static_cast<int>(i));
    // a decimal comes back to the 9 decimals written
    bool meme = estDecimal(valeurs[i]) ? egalSouple(valeurs[i], r) : memeValeur(valeurs[i], r);
    EXPECT_TRUE(meme && r->sorte == valeurs[i]->sorte) << ecrit(valeurs[i]) << " / " << ecrit(r);
    EXPECT_EQ(ecrit(r), ecrit(valeurs[i])) << "what is written is a fixpoint";
  }
  // -1e-12 is far below the ninth decimal, so every digit written is 0 and the minus sign has to
  // go with them.
  EXPECT_EQ(ecrit(D(-1e-12L)), "0.000000000");
  EXPECT_EQ(ecrit(date(5, 0, 2004)), "\"¤5/0/2004\"");
  EXPECT_EQ(ecrit(C("a\r\nb")), "\"§~a%0D%0Ab\"");
  EXPECT_EQ(ecrit(C("^2")), "\"^2\"") << "a string that reads back as itself is written as it is";
}

TEST_F(Ecrivain, octetsEcrits) {
  EXPECT_EQ(ecrireValeurs({C("a\"b"), C("été"), nullptr}), "\"a\"\"b\"\r\n\"\xE9t\xE9\"\r\n()\r\n")
      << "quotes doubled, Windows-1252, CR LF";
}

TEST_F(Ecrivain, longuesLignesCoupees) {
  liste* symboles = nullptr;
  for (int i = 0; i < 20; ++i) symboles = cons(S("sym" + std::to_string(10 + i)), symboles);
  std::string ecrit = ecrireValeurs({symboles});
  // Each symbol takes 5 characters and a space after the opening parenthesis, so 13 symbols make 1
  // + 78 = 79 characters and 14 make 85. The first space past 80 is there, and the break falls at
  // index 85. The 6 symbols left fit on the second line.
  size_t coupure = ecrit.find("\r\n");
  ASSERT_LT(coupure, ecrit.size() - 2) << "two lines";
  EXPECT_GT(coupure, 80u);
  EXPECT_EQ(ecrit[coupure - 1], ' ') << "the space stays at the end of the line";
  EXPECT_EQ(ecrit.find("\r\n", coupure + 2), ecrit.size() - 2);
  EXPECT_TRUE(egal(tete(lireFichierListe(dossier / "f.txt", false)), symboles));

  std::string long200(200, 'x');
  long200[100] = ' ';
  EXPECT_EQ(ecrireValeurs({C(long200)}), "\"" + long200 + "\"\r\n") << "strings are never cut";

  std::string expression = "<<" + std::string(60, 'a') + " + " + std::string(60, 'b') + ">>";
  // Each expression is 127 characters long with spaces inside it, yet the break waits for the
  // space between the two.
  EXPECT_EQ(couperLigne(expression + " " + expression), expression + " \r\n" + expression)
      << "nor expressions";
  EXPECT_EQ(couperLigne("(\"" + std::string(90, 'a') + "\" b c)"), "(\"" + std::string(90, 'a') + "\" \r\nb c)");

  // the same cuts as a walk that counts the characters of each line
  auto coupeAttendue = [](const std::string& t) {
    std::string r;
    size_t longueur = 0;
    bool chaine = false, expression = false;
    for (size_t i = 0; i < t.size(); ++i) {
      char c = t[i];
      r += c;
      ++longueur;
      if (c == '"') {
        // Quotes count inside an expression as well, so the ">>" within "q >> r" does not close
        // it.
        chaine = !chaine;
      } else if (!chaine && i + 1 < t.size() && c == (expression ? '>' : '<') && t[i + 1] == c) {
        expression = !expression;
        r += t[++i];
        ++longueur;
      } else if (c == ' ' && !chaine && !expression && longueur > 80) {
        r += "\r\n";
        longueur = 0;
      }
    }
    return r;
  };
  // The fixed seed gives the same 300 texts on every run. Loose pieces such as "<" can meet and
  // open an expression that may never close, and the cut has to treat it as the walk does.
  std::mt19937 hasard(5);
  const std::string morceaux[] = {"a", "bb", "ccc ", " ", " ", "\"x y\"", "\"\"", "<<p \"q >> r\" s>>", "<", "< ", ">>"};
  for (int essai = 0; essai < 300; ++essai) {
    std::string t;
    for (int k = 0; k < 200; ++k) t += morceaux[hasard() % std::size(morceaux)];
    ASSERT_EQ(couperLigne(t), coupeAttendue(t)) << t;
  }
}

TEST_F(Ecrivain, dispositionDesObjets) {
  FichierEcriture f;
  ouvrirEcriture(f, dossier / "o.txt");
  ecrire_objet(f, objetAB(E(1), nullptr));
  ecrire_objet(f, nouvelObjet());
  Alo* s = S("SymboleEcrit");
  // A symbol is written by `ecrire_objet` as its properties, without its name, so it reads back as
  // a plain object.
  put_prop(s, L({E(1), E(2)}), S("p"));
  ecrire_objet(f, s);
  ecrire_objet(f, E(7));
  fermerEcriture(f);
  EXPECT_EQ(contenuFichier(dossier / "o.txt"), "{[a 1]\r\n [b ()]}\r\n{}\r\n{[p (1 2)]}\r\n7\r\n");
  EXPECT_EQ(ecrit(lireFichierListe(dossier / "o.txt", false)), "({[a 1]} {} {[p (1 2)]} 7)");
}

TEST_F(Ecrivain, ecrireFichierEtLesDrapeaux) {
  // Both flags must start off, or finding them off after the writes would prove nothing.
  ASSERT_FALSE(reglagesMagasin.ecritureRelisible);
  ASSERT_FALSE(modeEchange.ecriture);
  EXPECT_TRUE(ecrireFichier("[ENTETE v1]", objetAB(E(1), C("z")), dossier / "e.txt"));
  EXPECT_EQ(contenuFichier(dossier / "e.txt"), "[ENTETE v1]\r\n{[a 1]\r\n [b \"z\"]}\r\n");
  EXPECT_TRUE(ecrireFichier("", L({E(1)}), dossier / "l.txt"));
  EXPECT_EQ(contenuFichier(dossier / "l.txt"), "\r\n(1)\r\n");
  EXPECT_FALSE(ecrireFichier("x", E(1), dossier / "absent/f.txt"));
  EXPECT_FALSE(reglagesMagasin.ecritureRelisible);
  EXPECT_FALSE(modeEchange.ecriture);

  FichierEcriture f;
  ouvrirEcriture(f, dossier / "f.txt");
  EXPECT_TRUE(reglagesMagasin.ecritureRelisible && modeEchange.ecriture) << "on while the file is open";
  fermerEcriture(f);
  EXPECT_FALSE(reglagesMagasin.ecritureRelisible || modeEchange.ecriture);
  // The same missing folder raises here, where `ecrireFichier` gives a false result; the flags go
  // off in both cases.
  EXPECT_THROW(ouvrirEcriture(f, dossier / "absent/f.txt"), erreur_gene);
  EXPECT_FALSE(reglagesMagasin.ecritureRelisible || modeEchange.ecriture);
}

// A value whose text form raises: the flags are put back all the same.
struct ValeurQuiEchoue : Alo {
  static inline bool relisibleVu = false, echangeVu = false;
  std::string ToStr(bool) override {
    relisibleVu = reglagesMagasin.ecritureRelisible;
    echangeVu = modeEchange.ecriture;
    erreur("illisible");
  }
};

TEST_F(Ecrivain, drapeauxRemisApresUneErreur) {
  ValeurQuiEchoue v;
  EXPECT_FALSE(ecrireFichier("x", &v, dossier / "f.txt"));
  // Shows that both flags were on while the text was being made, so that finding them off
  // afterwards means they were put back.
  EXPECT_TRUE(ValeurQuiEchoue::relisibleVu && ValeurQuiEchoue::echangeVu);
  EXPECT_FALSE(reglagesMagasin.ecritureRelisible || modeEchange.ecriture);
  // `texteValeurEcrite` lets the error through to its caller, while `ecrireFichier` above turns it
  // into a false result.
  EXPECT_EQ(messageErreur([&] { texteValeurEcrite(&v); }), "illisible");
  EXPECT_FALSE(reglagesMagasin.ecritureRelisible || modeEchange.ecriture);
}

TEST_F(Ecrivain, fichierBrouilleRelu) {
  Alo* valeur = L({objetAB(C("x ; \"y\""), D(1.5)), date(1, 2, 2003), S("fin")});
  ASSERT_TRUE(ecrireFichier("; entete", valeur, dossier / "f.txt"));
  std::string brouille = brouillerTexte(contenuFichier(dossier / "f.txt"));
  EXPECT_EQ(brouille.find("fin"), std::string::npos);
  // The call is the one used for plain files: the reader finds out by itself that the text is
  // scrambled.
  Alo* relu = lireFichier(dossier.fichier("b.txt", brouille), false);
  EXPECT_EQ(ecrit(relu), ecrit(valeur));
}

} // namespace
