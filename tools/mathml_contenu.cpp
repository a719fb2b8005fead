#include "mathml_contenu.h"

#include <vector>

#include "atomes.h"
#include "erreurs.h"
#include "expression.h"
#include "imprimeur.h"
#include "liste.h"
#include "operateurs.h"
#include "parseur.h"
#include "symboles_noyau.h"
#include "texte_qt.h"

namespace {

struct NomMathML {
  Alo** operateur;
  const char* element;
};

// Writing uses the first row of an operator; reading takes every row.
const NomMathML noms[] = {
    {&op::puissance, "power"},
    {&op::non, "not"},
    {&op::et, "and"},
    {&op::moins, "minus"},
    {&op::ou, "or"},
    {&op::multiplier, "times"},
    {&op::diviser, "divide"},
    {&op::plus, "plus"},
    {&op::racine, "root"},
    {&op::egal, "eq"},
    {&op::superieurOuEgal, "geq"},
    {&op::different, "neq"},
    {&op::inferieurOuEgal, "leq"},
    {&op::superieur, "gt"},
    {&op::inferieur, "lt"},
    {&op::diviser, "quotient"},
    {&op::ou, "xor"},
};

std::string nomDe(const QDomElement& e) { return depuisQString(e.localName().isEmpty() ? e.tagName() : e.localName()); }

// A number written as `cn`: natural numbers and decimals; a negative one is
// the opposite of its absolute value.
bool estNaturel(Alo* e) {
  Alo* o = SansEnveloppes(e)->Operateur();
  return o == op::nat || o == op::chiffre;
}
bool estNombreEcrit(Alo* e) {
  if (estNaturel(e)) return true;
  // a decimal of two digit strings: "3,3,5" reads as a decimal of a decimal,
  // which is no number
  return e->Operateur() == op::Dec && NbArgs(e) == 2 && estNaturel(Argument(e, 0)) && estNaturel(Argument(e, 1));
}

// A number read from `cn` may carry its sign.
bool estNombreLu(Alo* e) {
  if (estNombreEcrit(e)) return true;
  return e->Operateur() == op::moins && NbArgs(e) == 1 && estNombreEcrit(SansEnveloppes(Argument(e, 0)));
}

void tropProfond() {
  erreur("MathML, expression trop profonde : plus de " + std::to_string(profondeurMaxXml) + " niveaux");
}

Alo* lireNombre(const QDomElement& cn) {
  std::string texte = depuisQString(cn.text().trimmed());
  std::string lu = texte;
  for (char& c : lu)
    if (c == '.') c = ',';
  Alo* e = nullptr;
  try {
    e = SansEnveloppes(ExpressionDeTexte(lu, false));
  } catch (const erreur_gene&) {
    e = nullptr;
  }
  if (e == nullptr || !e->EstExpression() || !estNombreLu(e)) erreur("import MathML, cn n'est pas un nombre : " + texte);
  return e;
}

// The kernel builds a node of any number of arguments, but a unary or
// binary node with another number cannot even be printed: such a document is
// refused. An n-ary operator takes one argument or more (one stands for
// itself); `minus` also takes two (a difference).
void verifierArite(Alo* o, const std::string& element, size_t n) {
  if (o == op::OpErr) return;
  int r = AriteDe(o);
  bool accepte = r == 1 ? n == 1 || (o == op::moins && n == 2) : r == 2 ? n == 2 : n >= 1;
  if (!accepte)
    erreur("import MathML, nombre d'arguments incorrect pour " + element + " : " + std::to_string(n));
}

QDomElement enfantNomme(const QDomElement& parent, const std::string& nom) {
  for (QDomElement e = parent.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
    if (nomDe(e) == nom) return e;
  return {};
}

} // namespace

const char* elementMathML(Alo* o) {
  for (const NomMathML& n : noms)
    if (*n.operateur == o) return n.element;
  return nullptr;
}

Alo* operateurMathML(const std::string& element) {
  for (const NomMathML& n : noms)
    if (element == n.element) return *n.operateur;
  return nullptr;
}

// ------------------------------------------------------------- export

void TMathMLContentDocument::create(Alo* e) {
  if (e == expErreur()) erreur("expression incorrecte pour export MathML");
  // the elements take the template's default namespace by inheritance
  QDomElement racine = documentElement();
  QDomElement semantique = createElement("semantics");
  QDomElement apply = createElement("apply");
  remplirApply(apply, SansEnveloppes(e), 0);
  semantique.appendChild(apply);
  racine.appendChild(semantique);
}

void TMathMLContentDocument::remplirApply(QDomElement apply, Alo* e, int profondeur) {
  // a written document must read again: the template's element, `semantics`,
  // the applies and the leaves under the deepest stay within the limit
  constexpr int niveauxHorsApplies = 3;
  if (profondeur + 1 + niveauxHorsApplies > profondeurMaxXml) tropProfond();
  if (e == nullptr || !e->EstExpression() || NbArgs(e) == 0 || estNombreEcrit(e) || e->Operateur() == op::var)
    erreur("Erreur expression à convertir en MathMl : " + (e == nullptr ? std::string("()") : ExpToStr(e)));
  const char* element = elementMathML(e->Operateur());
  if (element == nullptr) erreur("export MathML, opérateur sans élément MathML : " + texteAtome(e->Operateur()));
  apply.appendChild(createElement(element));
  for (Alo* l = e->Arguments(); estListe(l); l = reste(l)) {
    Alo* a = SansEnveloppes(tete(l));
    if (a != nullptr && a->EstExpression() && (a->Operateur() == op::var || estNombreEcrit(a))) {
      bool variable = a->Operateur() == op::var;
      QDomElement feuille = createElement(variable ? "ci" : "cn");
      feuille.appendChild(createTextNode(versQString(variable ? texteAtome(a->Arguments()) : ExpToStr(a))));
      apply.appendChild(feuille);
      continue;
    }
    QDomElement sous = createElement("apply");
    remplirApply(sous, a, profondeur + 1);
    apply.appendChild(sous);
  }
}

// ------------------------------------------------------------- import

void TMathMLContentDocument::parse() {
  QDomElement racine = documentElement();
  QDomElement apply;
  if (!racine.isNull() && nomDe(racine) == "apply") {
    apply = racine;
  } else if (!racine.isNull()) {
    QDomElement semantique = enfantNomme(racine, "semantics");
    apply = enfantNomme(semantique.isNull() ? racine : semantique, "apply");
  }
  if (apply.isNull()) erreur("MathML content mal formé");
  expression = lireApply(apply, 0);
}

Alo* TMathMLContentDocument::lireApply(const QDomElement& apply, int profondeur) {
  if (profondeur > profondeurMaxXml) tropProfond();
  QDomElement premier = apply.firstChildElement();
  if (premier.isNull()) erreur("MathML content mal formé");
  std::string nom = nomDe(premier);
  Alo* o = nullptr;
  Alo* infos = nullptr;
  if (nom == "mo") {
    o = op::OpErr;
    infos = chaine(depuisQString(premier.text()));
    rendrePermanent(infos);
  } else {
    o = operateurMathML(nom);
    if (o == nullptr) erreur("import MathML, élément non reconnu : " + nom);
  }
  std::vector<Alo*> arguments;
  for (QDomElement x = premier.nextSiblingElement(); !x.isNull(); x = x.nextSiblingElement()) {
    std::string n = nomDe(x);
    if (n == "apply")
      arguments.push_back(lireApply(x, profondeur + 1));
    else if (n == "ci")
      arguments.push_back(ExpressionDeTexte(depuisQString(x.text().trimmed()), false));
    else if (n == "cn")
      arguments.push_back(lireNombre(x));
    else
      erreur("import MathML, élément non reconnu : " + n);
  }
  verifierArite(o, nom, arguments.size());
  // a binary minus is a difference, written in usual notation
  if (o == op::moins && arguments.size() == 2)
    return CreerExpression(op::plus, nullptr, liste2(arguments[0], CreerExpression(op::moins, nullptr, liste1(arguments[1]))));
  return CreerExpression(o, infos, versListe(arguments));
}

// ---------------------------------------------------------------------

std::string ExporterEnMathML(Alo* expression) {
  GestionnaireXML gestionnaire("MathML Content");
  gestionnaire.document()->create(expression);
  return gestionnaire.document()->texte();
}

Alo* ImporterMathML(const std::string& octets) {
  TMathMLContentDocument document;
  document.lire(QByteArray::fromStdString(octets));
  document.parse();
  return document.expression;
}
