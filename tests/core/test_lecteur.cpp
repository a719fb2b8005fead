/*
 * Feeds small texts to the reader and checks the values it builds, the errors it raises and the
 * state it leaves. The fixture writes the text to a file, reads it back as a list of values and
 * turns each value into text again, so that expectations stay plain strings. After a failure the
 * tests also look at etatLecteur, which keeps the line number and the context, and at
 * messageErreurLecture, which composes the full report from them. Later tests cover reading from a
 * string, byte encodings, the hook that parses expressions, the return of half-built values and
 * scrambled lines.
 */
#include "allocation.h"
#include "brouillage.h"
#include "echange.h"
#include "lecteur.h"
#include "objet.h"
#include "outils_test.h"

namespace {

// Reads `contenu` as a file; gives every value of it written with quoting
// on, separated by " | ".
struct Lecteur : testing::Test {
  DossierTemporaire dossier{"lecteur"};
  TextesIsoles textes;

  // The same name is used at each call, so a test has one file at a time, and the expected
  // contexts can name dossier / "f.txt" without keeping the path.
  std::string fichier(const std::string& contenu) { return dossier.fichier("f.txt", contenu); }
  // The false argument leaves the error to the exception alone; with true the reader also shows it
  // in a dialog.
  liste* lire(const std::string& contenu) { return lireFichierListe(fichier(contenu), false); }
  std::string valeurs(const std::string& contenu) {
    std::string s;
    // An empty s marks the first value. This works because a null value is written "()", not as an
    // empty text: ") a" gives "() | a".
    for (Alo* l = lire(contenu); l != nullptr; l = reste(l)) s += (s.empty() ? "" : " | ") + ecrit(tete(l));
    return s;
  }
  // The first message of the error of a file read (with its marked line).
  std::string erreurDe(const std::string& contenu) {
    return messageErreur([&] { lire(contenu); });
  }
};

// Builds the tail of a message: the line, then a cursor under it. Columns count from 1, so
// marque("(a }", 4) ends with three dashes and "^". A column of 0 must not get here, as the count
// of dashes would wrap round to a huge size.
std::string marque(const std::string& ligne, int colonne) {
  return "\r" + ligne + "\r" + std::string(colonne - 1, '-') + "^";
}

TEST_F(Lecteur, valeursDeChaqueSorte) {
  // What the rows fix: a doubled quote inside a string stands for one quote; ";" starts a comment
  // only outside strings; a word that is not entirely a number, such as 1.2.3 or 1e5, is a symbol;
  // a property given twice keeps its first place and its last value; a stray ")" at the top level
  // reads as the empty list; symbols match whatever their case, so nom_LECTEUR comes out as
  // Nom_Lecteur.
  struct Cas {
    const char* entree;
    const char* attendu;
  } cas[] = {
      {"{[nom x] [val (1 2.5 \"a b\" ())]} ; un commentaire", "{[nom x] [val (1 2.500000000 \"a b\" ())]}"},
      {"(a () b)", "(a () b)"},
      {"()", "()"},
      {"\"a\"\"b\"", "\"a\"\"b\""},
      {"\"\"", "\"\""},
      {"\"x ; pas un commentaire\" ; mais ceci \"oui\"", "\"x ; pas un commentaire\""},
      {"-5 +7 1.25 .5 -.5 1. 0", "-5 | 7 | 1.250000000 | 0.500000000 | -0.500000000 | 1.000000000 | 0"},
      {"- + . 1.2.3 1e5 a-b", "- | + | . | 1.2.3 | 1e5 | a-b"},
      {"(< <= > >=)", "(< <= > >=)"},
      {"(a\"b\"c)", "(a \"b\" c)"},
      {"{[a 1] [b 2] [a 3]}", "{[a 3] [b 2]}"},
      {"{[a {[b (1 {})]}]}", "{[a {[b (1 {})]}]}"},
      {"(a<<x+1>>b)", "(a (DefExpression \"x+1\") b)"},
      {") a", "() | a"},
      {"Nom_Lecteur nom_LECTEUR X", "Nom_Lecteur | Nom_Lecteur | x"},
  };
  for (const Cas& c : cas) EXPECT_EQ(valeurs(c.entree), c.attendu) << c.entree;
}

TEST_F(Lecteur, datesEtMoments) {
  // After "§", slashes make a date and colons a time, and missing parts are allowed: "§5/04" is a
  // month and a year completed to 2004, "§9:30" gets zero seconds. The other two markers demand
  // the full form, so "^9:5" stays a string while "^9:5:0" is a time.
  struct Cas {
    const char* entree;
    const char* texte; // without quoting
    Sorte sorte;
  } cas[] = {
      {"\"§12/5/2004\"", "12/5/2004", Sorte::date},
      {"\"§5/04\"", "5/2004", Sorte::date},
      {"\"§2004\"", "2004", Sorte::date},
      {"\"§9:30\"", "9:30:0", Sorte::moment},
      {"\"§9:30:15\"", "9:30:15", Sorte::moment},
      // the writer's own markers read back as what was written
      {"\"¤12/5/2004\"", "12/5/2004", Sorte::date},
      {"\"¤0\"", "", Sorte::date},
      {"\"^9:5:0\"", "9:5:0", Sorte::moment},
      // ... and only in the writer's exact form
      {"\"^12\"", "^12", Sorte::chaine},
      {"\"^9:5\"", "^9:5", Sorte::chaine},
      {"\"¤12:5\"", "¤12:5", Sorte::chaine},
      {"\"¤99999\"", "¤99999", Sorte::chaine},
      {"\"§12/5x\"", "§12/5x", Sorte::chaine},
      // a string that merely begins with "§" reads back as the string written
      {"\"§ 3\"", "§ 3", Sorte::chaine},
      {"\"§a\"", "§a", Sorte::chaine},
      {"\"§\"", "§", Sorte::chaine},
      {"\"§1/\"", "§1/", Sorte::chaine},
  };
  for (const Cas& c : cas) {
    Alo* v = tete(lire(c.entree));
    ASSERT_NE(v, nullptr) << c.entree;
    EXPECT_EQ(v->sorte, c.sorte) << c.entree;
    EXPECT_EQ(texte(v), c.texte) << c.entree;
  }
  // The cast is not checked; it relies on this same text having given Sorte::date in the first row
  // above.
  auto* d = static_cast<alo::date*>(lireTexte("\"§12/5/2004\""));
  EXPECT_EQ(d->jour, 12);
  EXPECT_EQ(d->mois, 5);
  EXPECT_EQ(d->annee, 2004);
}

TEST_F(Lecteur, chaqueErreurAvecSaLigneEtSonCurseur) {
  struct Cas {
    const char* nom;
    std::string entree;
    std::string message;
    int ligne;                // the line number of the heading
    std::string ligneMarquee; // empty when the end of the file was reached
    // Counted from 1, at the start of the item that was refused: in "{[a 1 2]}" the second value
    // stands at column 7. It is 0 in the rows with no marked line, where it is not used.
    int colonne;
  } cas[] = {
      {"fin dans une liste", "(a b\n", "fin de fichier inattendue", 1, "", 0},
      {"fin dans un objet", "; c\n\n{[a 1]\n", "fin de fichier inattendue", 3, "", 0},
      {"fin avant une valeur", "{[a", "fin de fichier inattendue", 1, "", 0},
      {"crochet hors objet", "  [a 1]", "\"[\" en dehors d'un objet", 1, "  [a 1]", 3},
      {"accolade dans une liste", "(a }", "\")\" attendue", 1, "(a }", 4},
      {"crochet dans une liste", "(a\n  b ] c)", "\")\" attendue", 2, "  b ] c)", 5},
      {"fin d'expression dans une liste", "(a >> b)", "\")\" attendue", 1, "(a >> b)", 4},
      {"ni crochet ni accolade", "{[a 1]\n ; rien\n b}", "\"[\" ou \"}\" attendu", 3, " b}", 2},
      {"nom qui n'est pas un symbole", "{[1 2]}", "le nom de propriete n'est pas un symbole : 1", 1, "{[1 2]}", 3},
      {"nom vide", "{[() 2]}", "le nom de propriete n'est pas un symbole : ()", 1, "{[() 2]}", 3},
      {"propriete non fermee", "{[a 1 2]}", "\"]\" attendu", 1, "{[a 1 2]}", 7},
      {"chaine non fermee", "(a \"bc   ", "chaine dépassant la fin de la ligne", 1, "(a \"bc   ", 4},
      {"chaine jusqu'au bout de la ligne", "(a\n\"bc\" \"d ; e", "chaine dépassant la fin de la ligne", 2,
       "\"bc\" \"d ; e", 6},
      {"date incorrecte", "x \"§1-2\"", "date ou moment incorrect", 1, "x \"§1-2\"", 3},
      {"date trop grande", "\"§1/40000\"", "date ou moment incorrect", 1, "\"§1/40000\"", 1},
      {"expression non terminee", "(<<x+1\n  y", "expression algébrique non terminée", 2, "", 0},
      {"decimal trop grand", "(1 1000000001.5)", "nombre decimal trop grand", 1, "(1 1000000001.5)", 4},
      {"entier trop grand", "\n(1 99999999999)", "nombre entier trop grand", 2, "(1 99999999999)", 4},
      {"apostrophe", "(a 'b)", "nombre entier trop grand", 1, "(a 'b)", 4},
      {"propriete sans valeur", "{[a]}", "nombre entier trop grand", 1, "{[a]}", 4},
  };
  for (const Cas& c : cas) {
    // An error at the end of the file has no line to show, so marque is called only for rows that
    // give one.
    std::string attendu = c.message + (c.ligneMarquee.empty() ? "" : marque(c.ligneMarquee, c.colonne));
    EXPECT_EQ(erreurDe(c.entree), attendu) << c.nom;
    // The state is read after the exception, so the reader must leave the line number as it was at
    // the error. At the end of the file it is still the number of the last line.
    EXPECT_EQ(etatLecteur.numeroLigne, c.ligne) << c.nom;
  }
}

TEST_F(Lecteur, messageCompose) {
  // The headings come from the text table, so the test supplies its own wording to compare with.
  ajouterTexte("ErreurChargement", "Erreur de chargement");
  ajouterTexte("ligne", ", ligne");
  std::string chemin = fichier("; en-tete\n\n  ; commentaire seul\n(a\n  b\n  (c d }\n");
  EXPECT_EQ(messageErreur([&] { lireFichierListe(chemin, false); }), "\")\" attendue" + marque("  (c d }", 8));
  std::string attendu = "Erreur de chargement : " + chemin + ", ligne 6\r\")\" attendue" + marque("  (c d }", 8) +
                        "\rfichier : " + chemin + "\rErreur dans une liste commençant ligne 6\r(c ...";
  EXPECT_EQ(messageErreurLecture(false), attendu);
  EXPECT_EQ(messageErreurLecture(false), attendu) << "composed once";

  DialoguesEnregistres dialogues;
  EXPECT_THROW(lireFichier(fichier("{[a 1]\n [b (1\n 2 3 ]}"), true), erreur_gene);
  ASSERT_EQ(dialogues.demandes.size(), 1u) << "shown when asked";
  const std::string& montre = dialogues.demandes[0].texte;
  EXPECT_NE(montre.find(", ligne 3\r\")\" attendue"), std::string::npos) << montre;
  EXPECT_NE(montre.find("Erreur dans une liste commençant ligne 2\r(1 ..."), std::string::npos) << montre;
}

TEST_F(Lecteur, contexteDesObjetsEtDesExpressions) {
  // The file ends inside the expression; the context shows the part gathered from its first line,
  // "<<x+", and not the "1" that follows.
  std::string chemin = fichier("{[titre \"t\"]\n [corps <<x+\n1");
  EXPECT_THROW(lireFichier(chemin, false), erreur_gene);
  EXPECT_EQ(etatLecteur.contexte, "fichier : " + chemin +
                                      "\rErreur dans une expression algébrique commençant ligne 2 : <<x+");
  // A list left open inside a property is reported rather than the object around it. In the next
  // case the fault lies in the property itself, so the object is named, by its first property and
  // its first line.
  EXPECT_THROW(lireFichier(fichier("{[titre \"t\"]\n [corps (a ]\n}"), false), erreur_gene);
  EXPECT_EQ(etatLecteur.contexte, "fichier : " + dossier / "f.txt" + "\rErreur dans une liste commençant ligne 2\r(a ...");
  EXPECT_THROW(lireFichier(fichier("{[titre \"t\"]\n [corps a b]\n}"), false), erreur_gene);
  EXPECT_EQ(etatLecteur.contexte,
            "fichier : " + dossier / "f.txt" + "\rErreur dans un objet commençant ligne 1\r{[titre ...");
}

TEST_F(Lecteur, lectureDepuisUneChaine) {
  EXPECT_EQ(lireTexte("   "), nullptr);
  EXPECT_EQ(lireTexte(""), nullptr);
  // Reading stops after one complete value, and what follows it is ignored without error.
  EXPECT_EQ(ecrit(lireTexte("  (a \"b c\" 2.5) reste ignore")), "(a \"b c\" 2.500000000)");
  EXPECT_EQ(ecrit(lireTexte("a;b")), "a;b") << "no comments in a string";
  // A string that ends too early has its own message, different from the one for the end of a
  // file, and the report gives "#+string+#" where a file path would stand.
  EXPECT_EQ(messageErreur([] { lireTexte("(a (b"); }), "expression inachevée");
  EXPECT_EQ(messageErreurLecture(false), "Erreur en conversion d'une chaine :\rexpression inachevée\r"
                                         "fichier : #+string+#\rErreur dans une liste commençant ligne 1\r(b ...");
  EXPECT_EQ(messageErreur([] { lireTexte("<<x"); }), "expression inachevée");
  EXPECT_EQ(messageErreur([] { lireTexte("{[1 a]}"); }), "le nom de propriete n'est pas un symbole : 1")
      << "no marked line for a string";
}

TEST_F(Lecteur, fichiersVidesOuAbsents) {
  // Null means that no value was found; a file of comments and blank lines gives the same result
  // as an empty one.
  EXPECT_EQ(lireFichier(fichier(""), false), nullptr);
  EXPECT_EQ(lireFichier(fichier("; rien\n\n   \n"), false), nullptr);
  EXPECT_EQ(lire("; rien\n"), nullptr);
  EXPECT_EQ(ecrit(lireFichier(fichier("a b c"), false)), "a") << "the first value only";

  ajouterTexte("fichier_existe_pas", "Ce fichier est introuvable");
  std::string absent = dossier / "absent.txt";
  EXPECT_EQ(messageErreur([&] { lireFichierListe(absent, false); }), "Ce fichier est introuvable : " + absent);
  // The file was never opened, so the heading carries no line number.
  EXPECT_EQ(messageErreurLecture(false), "Erreur : \rCe fichier est introuvable : " + absent);
  // The failed opening must not leave the exchange mode on, or later code would run as if a read
  // were in progress.
  EXPECT_FALSE(modeEchange.lecture);
}

TEST_F(Lecteur, lignesEtCodages) {
  // CR LF and LF, control characters as spaces, UTF-8 decoded, other bytes
  // kept as they are
  EXPECT_EQ(valeurs("(a\r\nb)\n(c\td\x01" "e\x19" "f)\r\n"), "(a b) | (c d e f)");
  // The literal is cut after \x1F because the "a" that follows would otherwise be taken as another
  // hexadecimal digit. The lone carriage return near the end does not end the line but counts as a
  // space.
  EXPECT_EQ(valeurs("(\xE9\xE9\xE9\xE9\xE9\xE9\xE9\x1F" "a\x80\x80\x80\x80\x80\x80\x80\tb\xFF\xFF\r" "c)"),
            "(ééééééé a€€€€€€€ bÿÿ c)")
      << "control characters among bytes above 127, past the first eight bytes";
  EXPECT_EQ(valeurs("\"\xC3\xA9t\xC3\xA9\" ; \xE2\x82\xAC"), "\"été\"");
  EXPECT_EQ(valeurs("\xEF\xBB\xBF\"\xC3\xA9\""), "\"é\"") << "a byte order mark is dropped";
  EXPECT_EQ(valeurs("\"\xE9t\xE9 \x80\""), "\"été €\"") << "Windows-1252";
  // C3 followed by 28 is not valid UTF-8, and 81 has no character in Windows-1252, so neither
  // decoding applies.
  std::string octets = "\"\x81\xC3\x28\xFF\"";
  EXPECT_EQ(texte(tete(lire(octets))), "\x81\xC3\x28\xFF") << "neither UTF-8 nor text: byte for byte";
  EXPECT_EQ(erreurDe("\n\n\t(a ]"), "\")\" attendue" + marque(" (a ]", 5)) << "line 3, the tab a space";
}

TEST_F(Lecteur, expressionsSurPlusieursLignes) {
  // Each line loses its comment and the blanks at its ends, then the pieces are joined with
  // nothing between them: "x +", "1" and "* 2" give "x +1* 2".
  EXPECT_EQ(valeurs("<<x +\n   1 ; commentaire\n * 2>> suite"),
            "(DefExpression \"x +1* 2\") | suite");
  EXPECT_EQ(valeurs("<<a>><<b>>"), "(DefExpression \"a\") | (DefExpression \"b\")");
  EXPECT_EQ(valeurs("< <"), "< | <") << "\"<\" alone at the end of a line is an atom";
}

// The parser hook: sees the text, is called while the file is open, and its
// errors come out as reading errors with the marked line.
struct Analyseur {
  // Static, because analyser is a static function with no object to write to. The values therefore
  // outlive a test, and the constructor empties the list.
  static inline std::vector<std::string> textes;
  static inline bool echangeVu = false;
  static Alo* analyser(const std::string& t) {
    textes.push_back(t);
    // Overwritten at each call, so it tells what the latest expression saw.
    echangeVu = modeEchange.lecture && etatLecteur.lectureEnCours;
    if (t == "faux") erreur("syntaxe incorrecte");
    if (t == "valeur") erreurAvecValeur("mauvaise valeur", chaine("v"));
    // Starts a second read while the file is still being read, which forces the reader to save its
    // state and put it back.
    if (t == "imbrique") return lireTexte("(dedans)");
    return chaine("analyse:" + t);
  }
  Analyseur() {
    textes.clear();
    analyserExpressionCrochet = analyser;
  }
  // Takes the hook away again, so that later tests get expressions as DefExpression values.
  ~Analyseur() { analyserExpressionCrochet = nullptr; }
};

TEST_F(Lecteur, expressionsDonneesALAnalyseur) {
  Analyseur analyseur;
  EXPECT_EQ(valeurs("(<<x+1>> <<imbrique>> b)"), "(\"analyse:x+1\" (dedans) b)");
  EXPECT_TRUE(Analyseur::echangeVu);
  EXPECT_EQ(etatLecteur.source, "") << "the nested read gave the outer one back, then it ended";
  // For an error raised by the hook, the cursor stands just after the closing ">>", not at the
  // start of the expression: here ">>" fills columns 8 and 9, hence 10.
  EXPECT_EQ(erreurDe("(a\n <<faux>> b)"), "syntaxe incorrecte" + marque(" <<faux>> b)", 10));
  EXPECT_EQ(etatLecteur.contexte, "fichier : " + dossier / "f.txt" +
                                      "\rErreur dans une expression algébrique commençant ligne 2 : <<faux>> b");
  EXPECT_EQ(erreurDe("<<valeur>>"), "mauvaise valeur : v" + marque("<<valeur>>", 11));

  {
    // The hook is still installed, but with this setting off it is not called: "faux" would raise
    // an error, and instead comes back as an unparsed DefExpression.
    ReglageTemporaire analyser(etatLecteur.analyserExpressions, false);
    EXPECT_EQ(valeurs("<<faux>>"), "(DefExpression \"faux\")");
  }
  // Checked after reads that succeeded and reads that failed: both flags must be off again in
  // either case.
  EXPECT_FALSE(modeEchange.lecture);
  EXPECT_FALSE(etatLecteur.lectureEnCours);
}

TEST_F(Lecteur, valeurPartielleRendue) {
  EnModeNormal normal;
  // Normal mode matters for this count: lists made while loading are permanent and would not be
  // given back.
  int32_t avant = chainesMagasin.listes.nbVivants;
  // Each text fails with finished values and half-built ones in hand, at several depths. All their
  // cells must go back to the store, or the count at the end would be higher than before.
  EXPECT_THROW(lire("(a b) ((c d) (e f) (g"), erreur_gene);
  EXPECT_THROW(lire("(1 2 {[a 1] [b c d]})"), erreur_gene);
  EXPECT_THROW(lire("((1 2) . 1000000001.0)"), erreur_gene);
  EXPECT_THROW(lire("{[(x y) 1]}"), erreur_gene);
  EXPECT_EQ(chainesMagasin.listes.nbVivants, avant);
}

TEST_F(Lecteur, imbricationBornee) {
  std::string profond(1000, '(');
  profond += std::string(1000, ')');
  EXPECT_EQ(longueur(lire(profond)), 1);
  // A limit lies somewhere between the 1000 levels accepted above and this depth; beyond it the
  // reader raises an error of its own.
  std::string tropProfond = std::string(100000, '(');
  // rfind with position 0 tests the beginning only; the rest of the message would hold the marked
  // line.
  EXPECT_EQ(erreurDe(tropProfond).rfind("structure trop profonde\r", 0), 0u);
}

TEST_F(Lecteur, grandObjetCommePutProp) {
  std::string t = "{";
  for (int i = 0; i < 100; ++i) t += "[p" + std::to_string(i) + " " + std::to_string(i) + "] ";
  // "P5" differs from p5 only by case, so it replaces that property, as the second p99 does; the
  // object still has 100 names.
  t += "[P5 x] [p99 y]}";
  Alo* o = tete(lire(t));
  EXPECT_EQ(longueur(nomsProprietes(o)), 100);
  EXPECT_EQ(get_prop(o, S("p5")), S("x"));
  EXPECT_EQ(get_prop(o, S("p99")), S("y"));
  EXPECT_EQ(elementNieme(nomsProprietes(o), 5), S("p5")) << "a name given twice keeps its first place";
}

TEST_F(Lecteur, lignesBrouillees) {
  std::string brouille = brouillerTexte("; commentaire\r\n{[nom \"x ; y\"]\n [val (1 2.5 <<a+b>>)]}\n");
  // Makes sure that the text really was changed; otherwise the next check would pass on plain
  // text.
  EXPECT_EQ(brouille.find("nom"), std::string::npos);
  EXPECT_EQ(valeurs(brouille), "{[nom \"x ; y\"] [val (1 2.500000000 (DefExpression \"a+b\"))]}");
  EXPECT_EQ(valeurs("(a\n" + brouillerLigne("b c") + "\nd)"), "(a b c d)") << "mixed with plain lines";
  // Takes every byte except zero and the two line-end characters, which cannot stand inside a
  // line.
  std::string tous;
  for (int c = 1; c < 256; ++c)
    if (c != '\n' && c != '\r') tous += static_cast<char>(c);
  EXPECT_EQ(debrouillerLigne(brouillerLigne(tous)), tous);
  // The first four bytes are skipped because they come before the content of a scrambled line.
  EXPECT_EQ(brouillerLigne("é").substr(4), "é") << "bytes above 126 stay as they are";
}

TEST_F(Lecteur, uneLigneEcriteNEstJamaisPrisePourUneLigneBrouillee) {
  // a symbol could begin with the marker once chosen ("%~%"); no written
  // line can begin with ")"
  EXPECT_EQ(std::string(marqueBrouillage)[0], ')');
  // The second line of this file begins with "%~%" and must still be read as a plain symbol.
  EXPECT_EQ(valeurs("(%~%t\n%~%u)"), "(%~%t %~%u)");
}

} // namespace
