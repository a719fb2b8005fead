// The editing commands driven through the step language: typing, deleting,
// cursor moves, selections, and refusals.
#include "imprimeur.h"
#include "outils_edition.h"
#include "parseur.h"
#include "positions.h"

namespace {

TEST(Frappe, unCaractereALaFoisDonneLArbreAttendu) {
  struct Cas {
    const char* etapes;
    const char* arbre;
    const char* texte;
  } cas[] = {
      {"key:2 key:x key:+ key:1", "plus(multiplier{(0)}(2,x),1)", "2x+1|"},
      {"key:x key:^ key:2 key:Right key:- key:4", "plus(puissance(x,2),-4)", "x{@^[2]}-4|"},
      {"key:( key:a key:+ key:b key:) key:/ key:2", "diviser(parenthese(plus(a,b)),2)", "{[(a+b)]/[2|]}"},
      {"key:r key:a key:c key:x key:+ key:1", "racine(plus(x,1))", "{rac[x+1|]}"},
      {"key:x key:= key:2 key:e key:t key:y key:= key:3", "et(egal(x,2),egal(y,3))", "x=2ety=3|"},
      // the fraction template, then down into the denominator
      {"key:Alt+/ key:a key:Down key:2", "diviser(a,2)", "{[a]/[2|]}"},
      // the square leaves the cursor after it
      {"key:x key:\xB2 key:+ key:1", "plus(puissance(x,2),1)", "x{@^[2]}+1|"},
      {"key:3 key:, key:5", "Dec(3,5)", "3,5|"},
  };
  for (const Cas& c : cas) {
    SessionEdition s = sessionDeTexte("|?", false);
    EXPECT_EQ(apresEtapes(s, c.etapes), c.texte) << c.etapes;
    EXPECT_EQ(texteArbre(s.expression()), c.arbre) << c.etapes;
  }
}

TEST(Frappe, parenthesesSeulesPuisAppariees) {
  const CasEdition cas[] = {
      {"a+b|", "key:(", "a+b(#|"},
      {"|a+b", "key:( key:End key:)", "(a+b)|"},
      {"a|", "key:Alt+5", "a(|)"},
      {"x=2|", "key:e key:t", "x=2et|"},
      {"x=2|", "ins:et", "x=2et|"},
  };
  verifierCas(std::begin(cas), std::end(cas));
}

TEST(Frappe, avecSelection) {
  const CasEdition cas[] = {
      {"a+b|", "select:(1) key:x", "a+x|"},
      {"a+b|", "select:(1) ins:{?/?}", "a+b|"},                 // refused: two holes
      {"a+b|", "select:(1) ins:{[\xA3]/[?]}", "a+{[b]/[|]}"},   // numerator, cursor below
      {"a+b|", "select:(1) ins:(?)", "a+(b)|"},
      {"-(-a)|", "select:(0 0) key:-", "-a|"},                  // double negation cancels
      {"a+b|", "select:(1) key:-", "a-b|"},
      {"a+b|", "select:(1) key:\xB2", "a+b{@^[2]}|"},           // the square of the selection
      {"a+b|", "select:(1) key:+", "a+b|"},                     // refused: an operator of two arguments
  };
  verifierCas(std::begin(cas), std::end(cas));
}

TEST(Effacement, reglesDuTexte) {
  const CasEdition cas[] = {
      {"2x+1|", "bs", "2x+|"},
      {"2x+|1", "del", "2x+|"},
      {"2x|+1", "del", "2x|*1"},           // the sign goes: 2x times 1
      {"(|a+b)", "bs", "|a+b"},                 // structure: both parentheses go
      {"(|a+b)", "bs@texte", "|a+b#)"},         // text: the closing one stays, unmatched
      {"(a+b)|", "bs", "a+b|"},
      {"(a+b)|", "bs@texte", "(#a+b|"},
      {"(|)", "del", "|"},                      // empty parentheses go with the placeholder
      {"{[a+b]/[2]}|", "bs", "|"},              // structure: the whole block
      {"{[a+b]/[2]}|", "bs@texte", "a+b|"},     // text: its principal argument stays
      {"{[a]/[|]}", "bs", "a|"},                // across the block boundary
      {"{[|]/[b]}", "del", "|b"},
      {"a+b|", "select:(1) del", "a|"},
      {"a+b+c|", "select:(1) bs", "a|+c"},
      {"a+b|", "select:() del", "|"},
  };
  verifierCas(std::begin(cas), std::end(cas));
}

TEST(Effacement, dansUnArbre) {
  const CasEdition cas[] = {
      {"a+b+c|", "select:(1) del-stayed", "a+|+c"},
      {"a+b+c|", "select:(1) del-free", "a+|_#0_° +c"},
  };
  verifierCas(std::begin(cas), std::end(cas));
}

TEST(Curseur, deplacements) {
  const CasEdition cas[] = {
      {"{[a+b|]/[c]}", "right", "{[a+b]/[c]}|"},   // the end of the numerator leaves the fraction
      {"{[a+b]/[c]}|", "left", "{[a+b|]/[c]}"},
      {"{[a]/[b]}|", "up", "{[a|]/[b]}"},           // up from after a fraction: its numerator
      {"x{@^[|2]}", "down", "x|{@^[2]}"},           // down from the exponent's start: end of the base
      {"x{@^[2]}|", "up", "x{@^[2|]}"},
      {"x|{@^[2]}", "right", "x{@^[|2]}"},
      {"a+b|", "key:Home", "|a+b"},
      {"|a+b", "key:End", "a+b|"},
      {"a+b|", "key:Left key:Left", "a|+b"},
      {"{[a|]/[b]}", "next", "{[a]/[|b]}"},
      {"a+b|", "select:(0) key:Right", "a|+b"},     // a selection collapses to its end
      {"a+b|", "select:(1) key:Left", "a+|b"},
  };
  verifierCas(std::begin(cas), std::end(cas));
}

TEST(Selection, ctrlAjouteALaSelection) {
  SessionEdition s = sessionDeTexte("a+b+c|", false);
  apresEtapes(s, "select:(0) add-select:(2)");
  EXPECT_EQ(texte(s.selection()), "((m 0 2))");
}

// A refused command changes nothing: expression, cursor, selection, undo.
TEST(Refus, neChangeRien) {
  const char* refusees[] = {"select:(1) ins:{?/?}", "select:(1) key:+", "select:(9)", "undo", "key:F12", "copy",
                            "select:(1) collage"};
  for (const char* etapes : refusees) {
    SessionEdition s = sessionDeTexte("a+b|", false);
    std::vector<std::string> v = decouper(etapes);
    for (size_t i = 0; i + 1 < v.size(); ++i) appliquerEtape(s, v[i]);
    Alo* e = s.expression();
    Alo* c = s.curseur();
    Alo* sel = s.selection();
    int indice = s.annulation().indice();
    ResultatEtape r = appliquerEtape(s, v.back());
    EXPECT_TRUE(r.refusee) << etapes;
    EXPECT_EQ(s.expression(), e) << etapes;
    EXPECT_TRUE(egal(s.curseur(), c)) << etapes;
    EXPECT_TRUE(egal(s.selection(), sel)) << etapes;
    EXPECT_EQ(s.annulation().indice(), indice) << etapes;
  }
}

TEST(Arbre, effacerUnTrouDansUnNoeudDuArbre) {
  const CasEdition cas[] = {
      {"a+|?+c", "bs", "a|+°c"},   // a tree-marked sum of three keeps two arguments
      {"a-|?", "bs", "-°a|"},      // a tree-marked difference becomes the opposite
      {"a+b+c|", "select:(1) del-stayed", "a+°|+°c"},
  };
  verifierCas(std::begin(cas), std::end(cas), true);
}

TEST(Arbre, lesTouchesDeFrappeNAgissentPas) {
  SessionEdition s = sessionDeTexte("a+b|", true);
  Alo* avant = s.expression();
  EXPECT_TRUE(appliquerEtape(s, "key:x").refusee);
  EXPECT_EQ(s.expression(), avant);
  // deleting a selection in a free tree leaves an empty leaf with the cursor in it
  EXPECT_FALSE(appliquerEtape(s, "select:(1)").refusee);
  EXPECT_FALSE(appliquerEtape(s, "key:Backspace").refusee);
  EXPECT_EQ(texteArbre(s.expression()), "plus\xB0(a,OpErr\xB0{})");
}

} // namespace

namespace {

// Edits that once left a tree whose text read back to another node.
TEST(Relecture, lesEditionsDonnentDesArbresQuiSeRelisent) {
  const CasEdition cas[] = {
      // a product rebuilt from part of another kept a sign before its first factor
      {"xa*bb|", "select:((m 2 3)) key:Alt+5", "xa*(bb)|"},
      // a selected digit of a negative integer gave a selection that was no position
      {"-12|", "select:(0 1) key:x", "-1x|"},
      // a move out of a number left a bare digit in a product
      {"222|", "select:(2) cut key:Home paste", "2|22"},
  };
  for (const CasEdition& c : cas) {
    SessionEdition s = sessionDeTexte(c.depart, false);
    EXPECT_EQ(apresEtapes(s, c.etapes), c.attendu) << c.depart << " then " << c.etapes;
    Alo* e = s.expression();
    EXPECT_EQ(ExpressionDeTexte(ExpToStr(e), false), e) << ExpToStr(e) << " " << texteArbre(e);
    EXPECT_TRUE(est_position_normale(s.curseur(), e) && est_position_normale(s.selection(), e));
  }
}

} // namespace

namespace {

// "/" types the division sign: on an empty step it has no left operand,
// and the editing reader drops an operator met before any operand, so the
// step stays empty; the fraction template is Alt+/.
TEST(Frappe, barreSurEtapeVideNeDonnePasDeFraction) {
  const CasEdition cas[] = {
      {"|?", "key:/", "|"},
      {"|?", "key:Alt+/", "{[|]/[?]}"},
      {"a|", "key:/", "{[a]/[|]}"},
  };
  verifierCas(std::begin(cas), std::end(cas));
}

} // namespace
