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

// Exercise sheets (commandes_feuilles.cpp).
// sheet list FILE: one line per row of the problem list: number, tab,
// title column, tab, expression column.
// sheet csv FILE [OUT]: the CSV export, on standard output without OUT.
// sheet save IN OUT: the sheet read (a first-version file converted) and
// written.
int commandeSheet(const Arguments& arguments);
