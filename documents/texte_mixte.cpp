/*
 * Converts mixed text lists to and from their edit form, and flattens them into plain text for
 * reports. enTexteMixte comes first in both outward conversions, so a lone value is walked as a
 * list of one. The edit form is strict and raises an error on an element it cannot write, while
 * the plain form has a branch for each kind of element and recurses into nested lists.
 */
#include "texte_mixte.h"

#include "atomes.h"
#include "echange.h"
#include "erreurs.h"
#include "expression.h"
#include "imprimeur.h"
#include "parseur.h"
#include "reglage_temporaire.h"
#include "symbole.h"
#include "symboles_predefinis.h"
#include "textes.h"
#include "valeurs.h"

namespace {

constexpr const char* crlf = "\r\n";

std::string sansBlancsAuxBouts(const std::string& s) {
  // The cast keeps bytes above 127, such as those of accented letters, from counting as blanks.
  auto blanc = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
  size_t debut = 0, fin = s.size();
  while (debut < fin && blanc(s[debut])) ++debut;
  while (fin > debut && blanc(s[fin - 1])) --fin;
  return s.substr(debut, fin - debut);
}

bool estSautDeLigne(Alo* x) {
  if (x == sym::VLT_CR) return true;
  // The string form is recognised in upper or lower case.
  return estChaine(x) && minuscules(texteAtome(x)) == "vlt:cr";
}

std::string texteLineaire(Alo* e) { return "<<" + ToStrExpression(e, false) + ">>"; }

// Symbols that only change the look of what follows, or mark the parts of a
// problem: they carry no words.
bool estMiseEnForme(Alo* x) {
  for (Alo* s : {sym::VLT_Head, sym::VLT_clBlack, sym::VLT_clBlue, sym::VLT_clRed, sym::VLT_clPurple,
                 sym::VLT_clGreen, sym::VLT_fsNormal, sym::VLT_fsItalic, sym::VLT_fsBold, sym::VLT_fsUnderline,
                 sym::NouvelleSection, sym::FinProbleme})
    if (x == s) return true;
  return false;
}

// Pieces of plain text joined by one blank, lines by "\r".
class TexteEnClair {
public:
  void mot(const std::string& t) {
    if (t.empty()) return;
    // A blank goes in only when neither side has one and the line is not just starting: "a" then
    // "b" gives "a b", "a " then "b" stays "a b".
    bool blancAvant = !texte_.empty() && texte_.back() != ' ' && texte_.back() != sautDeLigne && t.front() != ' ';
    if (blancAvant) texte_ += ' ';
    texte_ += t;
  }
  void blanc() { texte_ += ' '; }
  void ligne() { texte_ += sautDeLigne; }
  const std::string& texte() const { return texte_; }

private:
  std::string texte_;
};

void ajouterEnClair(TexteEnClair& r, Alo* texte) {
  bool image = false;
  for (Alo* l = enTexteMixte(texte); l != nullptr; l = reste(l)) {
    Alo* x = tete(l);
    // Tested first, because the element after VLT_IMG is the path and must not be handled as an
    // ordinary string. The flag is local, so it does not reach into or out of nested lists.
    if (image) {
      r.mot("vlt:img " + texteAtome(x));
      image = false;
    } else if (estSautDeLigne(x)) {
      r.ligne();
    } else if (x == sym::VLT_SP) {
      r.blanc();
    } else if (x == sym::VLT_IMG) {
      image = true;
    } else if (estListe(x)) {
      ajouterEnClair(r, x);
    } else if (estChaine(x)) {
      r.mot(texteAtome(x));
    } else if (estExpression(x)) {
      r.mot("<<" + texteAffiche(x) + ">>");
    } else if (estSymbole(x)) {
      if (!estMiseEnForme(x)) r.mot(texteDe(x));
    } else if (x != nullptr) {
      r.mot(versTexte(x));
    }
  }
}

} // namespace

std::string texteAffiche(Alo* x) {
  // Holds the exchange switch off until the function returns, so that callers can add their own
  // "<<" and ">>" without doubling them.
  ReglageTemporaire sansEchange(modeEchange.ecriture, false);
  return TexteAffichage(x);
}

Alo* enTexteMixte(Alo* valeur) {
  if (valeur == nullptr || estListe(valeur)) return valeur;
  return liste1(valeur);
}

Alo* EditionVersTexteMixte(const std::string& edition) {
  std::string t = sansBlancsAuxBouts(edition);
  ListeEnFin elements;
  auto ajouterTexte = [&](size_t debut, size_t fin) {
    // Skips empty pieces, as between two adjacent expressions or line breaks.
    if (fin > debut) elements.ajouter(chaine(t.substr(debut, fin - debut)));
  };
  size_t pos = 0;
  try {
    for (;;) {
      size_t saut = t.find(crlf, pos);
      size_t ouvre = t.find("<<", pos);
      size_t ferme = ouvre == std::string::npos ? std::string::npos : t.find(">>", ouvre + 2);
      // An opening mark that is never closed counts as ordinary text.
      if (ferme == std::string::npos) ouvre = std::string::npos;
      // In "a", CR LF, "b<<x>>", the break at 1 comes before the mark at 4: "a" and VLT_CR are
      // added and pos becomes 3. The next turn adds "b" and the expression x, and the last one
      // finds nothing left. A break between the marks comes after the opening one, so it goes to
      // the expression reader.
      if (saut != std::string::npos && (ouvre == std::string::npos || saut < ouvre)) {
        ajouterTexte(pos, saut);
        elements.ajouter(sym::VLT_CR);
        pos = saut + 2;
      } else if (ouvre != std::string::npos) {
        ajouterTexte(pos, ouvre);
        elements.ajouter(ExpressionDeTexte(t.substr(ouvre + 2, ferme - ouvre - 2), false));
        pos = ferme + 2;
      } else {
        ajouterTexte(pos, t.size());
        return elements.debut();
      }
    }
  } catch (const erreur_gene&) {
    // The elements gathered so far are dropped: one unreadable expression rejects the whole text.
    return nullptr;
  }
}

std::string TexteMixteVersEdition(Alo* texte) {
  std::string r;
  // A nested list, a null element or any symbol other than the line break ends in the error below.
  for (Alo* l = enTexteMixte(texte); l != nullptr; l = reste(l)) {
    Alo* x = tete(l);
    if (estSautDeLigne(x))
      r += crlf;
    else if (estChaine(x))
      r += texteAtome(x);
    else if (estExpression(x))
      r += texteLineaire(x);
    else
      erreur("TransformeTexte, cas non traité");
  }
  return r;
}

std::string TexteMixteEnClair(Alo* texte) {
  TexteEnClair r;
  ajouterEnClair(r, texte);
  return r.texte();
}
