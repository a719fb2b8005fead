// The rule engine's console, seen from the engine: the lines the loader and
// the console itself write, and the two menu entries the loader changes.
// One replaceable interface, as for the dialogs: the console window installs
// itself, the command-line tool prints the lines, tests record them.
#pragma once

#include <string>

class InterfaceConsole {
public:
  virtual ~InterfaceConsole() = default;
  // Appends one line (Windows-1252 text, no line break inside).
  virtual void ecrireLigne(const std::string& ligne) = 0;
  // The project's reload entry: enabled with its caption, or disabled.
  virtual void activerRechargementProjet(bool actif, const std::string& legende) {
    (void)actif;
    (void)legende;
  }
  // Hides the "Diagnostic" menu entry.
  virtual void cacherDiagnostic() {}
  // An error that a console input or a top-level method run raised and
  // swallowed: the console window shows nothing of it, the command-line
  // tool writes it on standard error.
  virtual void signalerErreur(const std::string& message) { (void)message; }
};

// The interface in use; the default one forgets every line.
InterfaceConsole& console();
// Installs another interface (null restores the default); gives the previous
// one.
InterfaceConsole* installerConsole(InterfaceConsole* interface);

// The console's settings.
struct EtatConsole {
  bool afficherGuillemets = false; // quoting used when the console writes values
};
extern EtatConsole etatConsole;

// `ecrireConsole` of the engine: one line per line of `texte` (lines
// separated by "\r", "\n" or CR LF).
void ecrireConsole(const std::string& texte);
