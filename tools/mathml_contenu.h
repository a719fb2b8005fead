// Expressions as MathML content markup: operators become content elements
// inside `apply` elements, variables `ci` and numbers `cn`.
//
//   x^2+3   <math><semantics><apply><plus/>
//             <apply><power/><ci>x</ci><cn>2</cn></apply><cn>3</cn>
//           </apply></semantics></math>
//
// The operators written and read, with their elements: plus "plus",
// multiplier "times", diviser "divide", puissance "power", racine "root",
// moins (the opposite) "minus", egal "eq", different "neq", inferieur "lt",
// superieur "gt", inferieurOuEgal "leq", superieurOuEgal "geq", et "and",
// ou "or", non "not"; reading also takes "quotient" (diviser) and "xor"
// (ou). Parentheses and the editing marks carry nothing in content markup:
// they are looked through when writing, and the required parentheses come
// back when the expression is built again.
#pragma once

#include <QDomElement>
#include <string>

#include "alo.h"
#include "documents_xml.h"

class TMathMLContentDocument : public TGenericXMLDoc {
public:
  // The expression that `parse` read (null before).
  Alo* expression = nullptr;

  // The `apply` element of the document (the document element itself, or
  // the one inside its `semantics` child, or its own `apply` child) read as
  // an expression:
  // - the first element child names the operator; "mo" gives an erroneous
  //   operator (`OpErr`) carrying the child's text;
  // - each further child is an argument: "apply" read the same way, "ci"
  //   its text read as linear text, "cn" its text read as a number ("," or
  //   "." before the decimals);
  // - "minus" with two arguments is the difference a + (-b).
  // Raises "MathML content mal formé" without an `apply` element or for an
  // `apply` without element child; "import MathML, élément non reconnu : "
  // + the name for any other element, and "import MathML, cn n'est pas un
  // nombre : " + the text.
  void parse() override;

  // Adds `semantics` › `apply` under the document element and fills the
  // `apply` with the expression's operator element and its arguments. The
  // shared error value raises "expression incorrecte pour export MathML";
  // a number or variable where an `apply` is expected, or a leaf of another
  // kind as an argument (a Boolean, a text), "Erreur expression à convertir
  // en MathMl : " + its text; an operator without element (a difference
  // `Dif`, an implicit product...) "export MathML, opérateur sans élément
  // MathML : " + its name.
  void create(Alo* expression) override;

private:
  void remplirApply(QDomElement apply, Alo* e, int profondeur);
  Alo* lireApply(const QDomElement& apply, int profondeur);
};

// The element of an operator, or null (`op` is the operator symbol).
const char* elementMathML(Alo* op);
// The operator of an element name, or null.
Alo* operateurMathML(const std::string& element);

// The content document of an expression, as text (UTF-8).
std::string ExporterEnMathML(Alo* expression);
// The expression of a content document given as its bytes.
Alo* ImporterMathML(const std::string& octets);
