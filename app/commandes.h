// The commands of the command-line tool `veltrum`. Each takes its arguments
// (already converted to Windows-1252) and gives the exit status. The engines
// are started, as the editor starts them, before a command runs.
#pragma once

#include <string>
#include <vector>

using Arguments = std::vector<std::string>;

// Exit statuses: done; failed (the system's message is on standard error);
// bad usage (the usage text follows the message).
constexpr int sortieReussie = 0;
constexpr int sortieEchec = 1;
constexpr int sortieUsage = 2;

struct Commande {
  const char* nom;
  const char* syntaxe; // the arguments, as shown in the usage text
  const char* aide;    // one line
  int (*executer)(const Arguments& arguments);
};

// Objects (commandes_objets.cpp).
// read FILE: every value of the file written back as the writer writes it.
// read --string TEXT: the one value of the text, written back the same way.
int commandeRead(const Arguments& arguments);

// Installation and texts (commandes_installation.cpp).
// texte KEY...: the localised text of each key, one per line.
int commandeTexte(const Arguments& arguments);
// paths: every installation path and language setting as name=value.
int commandePaths(const Arguments& arguments);

// The algebra kernel (commandes_algebre.cpp).
// operateurs: every operator symbol defined, its name then its descriptor.
int commandeOperateurs(const Arguments& arguments);
// expr [--edit] [--exchange] TEXT...: one JSON line per text: stored and
// display forms, tree, status, type, variables and (with --edit) cursor.
int commandeExpr(const Arguments& arguments);

// Syntax verification (commandes_verification.cpp).
// check [--missing] TEXT: one line per fault of the expression, its position,
// a tab and its message (missing arguments with --missing), then the line
// "bienFormee=true|false convertible=true|false".
int commandeCheck(const Arguments& arguments);
// The knowledge bases (commandes_connaissances.cpp).
// kb [--verbose] PROJECT.psi: loads the project as the program does and
// writes the taxonomy from superClasse, one node per line indented by two
// spaces per depth; --verbose writes first the console lines of the load.
int commandeKb(const Arguments& arguments);
// types: the problem types the windows offer, one per line: the symbol, a
// tab, its localised text.
int commandeTypes(const Arguments& arguments);
// Polynomials (commandes_polynomes.cpp).
// value TEXT: one JSON object: integer and real values, exponent range,
// normal fraction, formal degree, coefficients and canonical numeric type.
int commandeValue(const Arguments& arguments);
// Numbers and structural comparisons (commandes_nombres.cpp).
// compare MODE A B: "true" or "false", A and B compared as the mode says
// (idem, =Exp, =Asso, =AC, =AC01, idem-subst, =AC-subst, =AC01-subst).
int commandeCompare(const Arguments& arguments);
// calc OPERATION A...: the built-in on numbers of that name applied to the
// expressions, its result in stored form.
int commandeCalc(const Arguments& arguments);

// Equivalence (commandes_nombres.cpp).
// solve TEXT: the solution set of a relation in one variable.
int commandeSolve(const Arguments& arguments);
// system TEXT: the canonical form of a linear system.
int commandeSystem(const Arguments& arguments);

// Tree operations (commandes_arbres.cpp).
// tree OPERATION TEXT POSITION [ARGS...]: one tree operation on the
// expression, printed as expr prints it with the position the operation
// gives ("position", null when none); the conversions take TEXT only.
int commandeTree(const Arguments& arguments);
// Exercise sheets (commandes_feuilles.cpp).
// sheet list FILE: one line per row of the problem list: number, tab,
// title column, tab, expression column.
// sheet csv FILE [OUT]: the CSV export, on standard output without OUT.
// sheet save IN OUT: the sheet read (a first-version file converted) and
// written.
// sheet verify FILE: the verification report of the whole sheet as plain
// text and exit status 3, or the OK message and status 0 without fault.
// sheet preview [--level N] FILE: the preview of the whole sheet as plain
// text, with the comments up to level N (0 to 4, default 0).
int commandeSheet(const Arguments& arguments);

// Matching (commandes_unification.cpp).
// match [--anywhere] [--commut] PATTERN TEXT: every way the pattern matches
// the whole expression, one line each: the bindings as an association list;
// with --anywhere, every way it matches any sub-expression (sums, products
// and connectives also in part), the bindings, a tab and the position.
// Arguments are matched in order unless --commut is given.
int commandeMatch(const Arguments& arguments);

// The engine console (commandes_console.cpp).
// console [--project P.psi] [LINE...]: each line (or each line of standard
// input) run by the console's input language, the console's lines on
// standard output, the errors it swallows on standard error.
int commandeConsole(const Arguments& arguments);
