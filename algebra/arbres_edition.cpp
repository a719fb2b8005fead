// The node edits of the tree editor: retyping a node, adding and removing a
// child.
#include <optional>

#include "arbres.h"
#include "atomes.h"
#include "dialogues.h"
#include "imprimeur.h"
#include "interne_arbres.h"
#include "liste.h"
#include "nombres.h"
#include "objet.h"
#include "operateurs.h"
#include "parseur.h"
#include "symbole.h"
#include "symboles_noyau.h"
#include "symboles_predefinis.h"
#include "textes.h"
#include "verification_syntaxe.h"

namespace {

std::string sansBlancs(const std::string& s) {
  size_t debut = s.find_first_not_of(' ');
  if (debut == std::string::npos) return {};
  return s.substr(debut, s.find_last_not_of(' ') - debut + 1);
}

bool estChiffreTexte(char c) { return c >= '0' && c <= '9'; }

// The decimal separator the user types: the localised one, else the one the
// operator table reads.
std::string separateurDecimal() {
  std::string s = texteDirect("Dec");
  return s.empty() ? texteLu(op::Dec) : s;
}

// A typed number: an optional sign, digits, and optionally the separator and
// more digits. Gives the text the parser reads (without a leading "+", the
// separator as the operator table reads it), or nothing.
std::optional<std::string> texteDeNombre(const std::string& t) {
  size_t i = 0;
  std::string lu;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
    if (t[i] == '-') lu += '-';
    ++i;
  }
  auto chiffres = [&] {
    size_t debut = i;
    while (i < t.size() && estChiffreTexte(t[i])) lu += t[i++];
    return i > debut;
  };
  if (!chiffres()) return std::nullopt;
  std::string sep = separateurDecimal();
  if (i < t.size() && !sep.empty() && t.compare(i, sep.size(), sep) == 0) {
    i += sep.size();
    lu += texteLu(op::Dec);
    if (!chiffres()) return std::nullopt;
  }
  if (i != t.size()) return std::nullopt;
  return lu;
}

bool estVariableTexte(const std::string& t) {
  return t.size() == 1 && (estLettre(t[0]) || t[0] == '?' || static_cast<unsigned char>(t[0]) == 163);
}

// The operator a text names for a node of `n` arguments: `moins` with two
// is the difference, `Dif` with another count the opposite.
Alo* operateurPour(const std::string& texte, int n) {
  Alo* o = OperateurDeTexte(texte);
  if (o == op::moins && n == 2) return op::Dif;
  if (o == op::Dif && n != 2) return op::moins;
  return o;
}

// The leaf of an erroneous operator's text, or of a number or a letter:
// null when the text is none of these.
Alo* feuilleDeTexte(const std::string& t) {
  if (estVariableTexte(t)) return CreerVariable(t);
  if (std::optional<std::string> nombre = texteDeNombre(t)) return ExpressionDeTexte(*nombre, false);
  return nullptr;
}

std::string montrer(const std::string& message) {
  messageAttention(message);
  return message;
}

// --------------------------------------------------------------- retyping

struct Modification {
  bool strict;
  int type;
  std::string texte;
  std::string message; // what was shown, if anything

  // A node without arguments or a number: a new leaf.
  Alo* changerFeuille() {
    if (Alo* f = feuilleDeTexte(texte)) return f;
    if (!strict) return noeudErrone(texte, nullptr);
    if (Alo* o = OperateurDeTexte(texte)) {
      int r = AriteDe(o);
      Alo* args = r == 0 ? nullptr : r == 1 ? liste1(expInterrogation()) : liste2(expInterrogation(), expInterrogation());
      return appliquerOperateur(o, nullptr, args, true);
    }
    if (texte.empty()) return expInterrogation();
    message = montrer(texteAvecLignes("FeuilleIncorrecte", texte));
    return nullptr;
  }

  // Any other node: a new operator over its arguments.
  Alo* changerOperateur(Alo* x) {
    std::vector<Alo*> args = versVecteur(x->Arguments());
    int c = static_cast<int>(args.size());
    Alo* o = operateurPour(texte, c);
    if (o == nullptr) {
      if (!strict) return noeudErrone(texte, x->Arguments());
      message = montrer(texteAvecLignes("PasOperateur", texte));
      return nullptr;
    }
    if (o == op::parenthese || o == op::ouvrante || o == op::fermante || o == x->Operateur()) return x;
    if (accepteArguments(o, c)) return appliquerOperateur(o, nullptr, versListe(args), true);
    int r = AriteDe(o);
    int voulus = r > 2 ? 2 : r;
    if (c < voulus) {
      if (!strict) return x;
      while (static_cast<int>(args.size()) < voulus)
        args.insert(type == modeParentADroite ? args.begin() : args.end(), expInterrogation());
      return appliquerOperateur(o, nullptr, versListe(args), true);
    }
    if (!strict) return x;
    message = montrer(texteAvecLignes(cleTropDArguments(o), textesOperateur(o)));
    return nullptr;
  }

  static std::string cleTropDArguments(Alo* o) {
    if (o == op::moins || o == op::Dif) return "PorteSurUneOuDeuxExpressions";
    switch (AriteDe(o)) {
    case 0: return "PorteSurAucuneExpression";
    case 1: return "PorteSurUneExpression";
    case 2: return "PorteSurDeuxExpressions";
    default: return "AuMoinsDeuxExpressions";
    }
  }
};

bool changeSaFeuille(Alo* x) {
  if (NbArgs(x) == 0 || estNombreExpression(x)) return true;
  // the sign of a natural number too large for an integer
  Alo* o = x->Operateur();
  Alo* a = Argument(x, 0);
  return (o == op::moins || o == op::plus) && NbArgs(x) == 1 && estNoeud(a) && a->Operateur() == op::nat;
}

// -------------------------------------------------------------- children

// The read text of an operator that cannot take the arguments it gets.
std::string etiquette(Alo* o, bool mixte) {
  if (mixte) {
    std::string t = texteAtome(get_prop(o, sym::AfficheArbre));
    if (!t.empty()) return t;
  }
  return texteLu(o);
}

// A product's explicit signs after argument k is inserted (ecart 1) or
// removed (ecart -1).
Alo* signesDecales(Alo* o, Alo* infos, int k, int ecart) {
  if (o != op::multiplier) return infos;
  std::vector<Alo*> r;
  for (Alo* i : versVecteur(infos)) {
    int v = valeurEntiere(i);
    if (ecart < 0 && v == k) continue;
    r.push_back(entier(v >= k + (ecart < 0 ? 1 : 0) ? v + ecart : v));
  }
  return versListe(r);
}

// Node `x` with the hole inserted among its arguments at k (clamped).
Alo* avecFilsInsere(Alo* x, bool mixte, int& k, Alo* trou) {
  Alo* o = x->Operateur();
  std::vector<Alo*> args = versVecteur(x->Arguments());
  int c = static_cast<int>(args.size());
  k = k < 0 ? 0 : k > c ? c : k;
  args.insert(args.begin() + k, trou);
  Alo* nouveau;
  if (o == op::moins && c == 1) {
    nouveau = appliquerOperateur(op::Dif, nullptr, versListe(args), true);
  } else if (o == op::OpErr) {
    // a text naming an operator that takes the new count becomes it
    Alo* nomme = operateurPour(texteErrone(x), c + 1);
    nouveau = nomme != nullptr && accepteArguments(nomme, c + 1)
                  ? appliquerOperateur(nomme, nullptr, versListe(args), true)
                  : noeudErrone(texteErrone(x), versListe(args));
  } else if (accepteArguments(o, c + 1)) {
    nouveau = appliquerOperateur(o, signesDecales(o, x->OperInfos(), k, 1), versListe(args), true);
  } else {
    nouveau = noeudErrone(etiquette(o, mixte), versListe(args));
  }
  return nouveau;
}

ResultatNoeud insererFils(Alo* x, bool mixte, int k) {
  Alo* trou = mixte ? expInterrogation() : feuilleVide();
  Alo* o = x->Operateur();
  Alo* nouveau;
  if (estNombreExpression(x) || (estFeuille(x) && o != op::OpErr)) {
    nouveau = noeudErrone(ExpToStr(x), liste1(trou));
    k = 0;
  } else {
    nouveau = avecFilsInsere(x, mixte, k, trou);
  }
  std::vector<Alo*> chemin{entier(k)};
  Alo* a = Argument(nouveau, k);
  if (a != trou && estNoeud(a) && a->Operateur() == op::parenthese && Argument(a, 0) == trou)
    chemin.push_back(entier(0));
  return {nouveau, chemin};
}

// The node `x` left with `args` in tree mode, when its operator does not
// take them: an erroneous operator is read again from its text first.
Alo* sansFilsEnArbre(Alo* x, const std::vector<Alo*>& args) {
  Alo* o = x->Operateur();
  int n = static_cast<int>(args.size());
  if (o == op::OpErr) {
    std::string t = texteErrone(x);
    Alo* nomme = operateurPour(t, n);
    if (nomme != nullptr && accepteArguments(nomme, n)) return appliquerOperateur(nomme, nullptr, versListe(args), true);
    if (n == 0)
      if (Alo* f = feuilleDeTexte(t)) return f;
    return noeudErrone(t, versListe(args));
  }
  if (accepteArguments(o, n)) return appliquerOperateur(o, x->OperInfos(), versListe(args), true);
  return noeudErrone(texteLu(o), versListe(args));
}

struct Suppression {
  bool usuel;
  int k;
  bool garderTrou;
};

Alo* supprimerFils(Alo* x, const Suppression& s, const OperationArbre& operation, Alo* position) {
  std::vector<Alo*> args = versVecteur(estFeuille(x) ? nullptr : x->Arguments());
  int c = static_cast<int>(args.size());
  if (s.k < 0 || s.k >= c) erreurDePosition(operation, position);
  Alo* o = x->Operateur();
  bool dev = s.usuel ? x->Dev() : true;
  Alo* enfant = sansParentheses(args[s.k]);
  if (NbArgs(enfant) == 1 && !estNombreExpression(enfant)) {
    // the child goes, its own argument takes its place
    args[s.k] = sansParentheseRequise(Argument(enfant, 0));
    return appliquerOperateur(o, x->OperInfos(), versListe(args), dev);
  }
  std::vector<Alo*> restants = args;
  restants.erase(restants.begin() + s.k);
  Alo* infos = signesDecales(o, x->OperInfos(), s.k, -1);
  // in tree mode an erroneous operator is first read again from its text
  bool relire = !s.usuel && o == op::OpErr;
  if (!relire && accepteArguments(o, c - 1)) return appliquerOperateur(o, infos, versListe(restants), dev);
  if (o == op::Dif && c == 2) return appliquerOperateur(op::moins, nullptr, versListe(restants), dev);
  if (c == 2 && aPropriete(o, sym::commutatif) && aPropriete(o, sym::associatif) && s.garderTrou) {
    args[s.k] = expInterrogation();
    return appliquerOperateur(o, x->OperInfos(), versListe(args), dev);
  }
  if (!s.usuel) return sansFilsEnArbre(x, restants);
  if (c == 2) return sansParentheseRequise(restants[0]);
  return expInterrogation();
}

} // namespace

ResultatModification ArbreModifiePos(Alo* e, Alo* position, bool strict, int type, const std::string& texte) {
  Modification m{strict, type, sansBlancs(texte), {}};
  OperationArbre o{"ArbreModifiePos,position erronee ", "ArbreModifiePos,position erronee dans \"non unique\" ",
                   [&m](Alo* x) {
                     return ResultatNoeud{changeSaFeuille(x) ? m.changerFeuille() : m.changerOperateur(x), {}};
                   },
                   nullptr};
  Alo* resultat = appliquerAPosition(e, position, o).expression;
  return {resultat, m.message};
}

ResultatPosition InsertionFilsVidePos(Alo* e, Alo* position, Alo* sorte, int indice) {
  bool mixte = sorte == sym::Mixte;
  OperationArbre o{"InsertionFilsVidePos,position erronee ",
                   "InsertionFilsVidePos,position erronee dans \"non unique\" ",
                   [mixte, indice](Alo* x) { return insererFils(x, mixte, indice); }, nullptr};
  return appliquerAPosition(e, position, o);
}

Alo* SuppressionFilsPos(Alo* e, Alo* position, bool usuel, int indice, bool garderTrou) {
  OperationArbre o{"SuppressionFilsPos,position erronee ", "SuppressionFilsPos,position erronee dans \"non unique\" ",
                   nullptr, nullptr};
  Suppression s{usuel, indice, garderTrou};
  o.appliquer = [&o, &s, position](Alo* x) { return ResultatNoeud{supprimerFils(x, s, o, position), {}}; };
  return appliquerAPosition(e, position, o).expression;
}
