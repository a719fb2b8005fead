// The commands of the command-line tool `veltrum`. Each takes its arguments
// (already converted to engine text by `depuisSysteme`: a character outside
// Windows-1252 travels as an escape, so a file name reaches the file system
// unchanged, and the expression parser refuses it as a foreign character)
// and gives the exit status. The engines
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
// `sheet verify` found faults: the report is on standard output.
constexpr int sortieFautes = 3;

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
// compare [--type T] MODE A B: "true" or "false", A and B compared as the
// mode says (idem, =Exp, =Asso, =AC, =AC01, their "-subst" forms, Equiv,
// Equiv-subst; the type goes with Equiv only).
// compare --all [--type T] A B: the trial of the answer B against the
// expected A in every mode, as one JSON object {"modes": {MODE: true|false,
// ...}, "status": B's status, "type": T or null}.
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
// written; status 4 when characters that the file cannot hold were
// written "?" (csv OUT too).
// sheet verify FILE: the verification report of the whole sheet as plain
// text and exit status 3, or the OK message and status 0 without fault.
// sheet verify [--json] PATH...: each sheet of the files and folders
// (`verifierFeuilles`).
// sheet find [--commut] PATTERN PATH...: `trouverDansFeuilles`.
// sheet preview [--level N] FILE: the preview of the whole sheet as plain
// text, with the comments up to level N (0 to 4, default 0).
int commandeSheet(const Arguments& arguments);
// Over many sheets (commandes_lots_feuilles.cpp); folders are walked for
// their ".exo" files at every depth, each folder once; a sheet that cannot be
// read has its message on standard error, the others go on, and the status
// is then 1.
// find: one line per match of the pattern anywhere in an expression of an
// exercise or section (`recherche_feuilles.h`): file, tab, row number as
// `sheet list` gives it, tab, field, tab, position, tab, bindings.
int trouverDansFeuilles(const Arguments& arguments);
// verify: for each sheet, a heading "=== FILE", its report (or the OK
// message) and an empty line; then the line "sheets=N withFaults=N faults=N
// unreadable=N". With --json one object {"sheets": [{"file", "faults",
// "report"} or {"file", "error"}...], "summary": {...}}. Status 3 when a
// sheet has faults (1 when one could not be read).
int verifierFeuilles(const Arguments& arguments);

// Matching (commandes_unification.cpp).
// match [--anywhere] [--commut] PATTERN TEXT: every way the pattern matches
// the whole expression, one line each: the bindings as an association list;
// with --anywhere, every way it matches any sub-expression (sums, products
// and connectives also in part), the bindings, a tab and the position.
// Arguments are matched in order unless --commut is given.
int commandeMatch(const Arguments& arguments);

// MathML content (commandes_mathml.cpp).
// mathml export TEXT: the content document of the expression on standard
// output (UTF-8).
// mathml import FILE: the expression of a content document, printed as expr
// prints it.
int commandeMathml(const Arguments& arguments);

// Editing (commandes_edition.cpp).
// edit [--tree] TEXT [--png OUT.png] STEP...: TEXT read in editing mode ("|" the cursor),
// each step applied in order, one JSON line after each: the step, whether
// it was refused, the text with the cursor, the tree, the cursor, the
// selection and the message shown.
int commandeEdit(const Arguments& arguments);
// The box engine (commandes_boites.cpp); they need a QGuiApplication.
// boxes [--tree] [--size N] TEXT: the measured box tree as one JSON object.
int commandeBoxes(const Arguments& arguments);
// render [--tree] [--size N] [--cursor POS] [--selection POS] [--scale K]
// TEXT OUT.png, or render --sheet FILE --item N OUT.png: the picture.
int commandeRender(const Arguments& arguments);
// hit [--tree] TEXT X Y: what the mouse finds at that pixel of the root.
int commandeHit(const Arguments& arguments);
// The engine console (commandes_console.cpp).
// console [--project P.psi] [LINE...]: each line (or each line of standard
// input) run by the console's input language, the console's lines on
// standard output, the errors it swallows on standard error.
int commandeConsole(const Arguments& arguments);
