// The rule engine's trace: what the trace window sets (the rules and
// methods to trace, the marks, the line limit, the messages) and the lines
// the engine writes at its reasoning steps.
//
// Every line carries a mark, the word before its first comma: `tav` for
// the lines of rules and methods, `unif`, `eval`, `equiv` for those of the
// kernel. A line is written when its mark is among the marks to trace (or
// the marks hold "*"); the lines of rules and methods also need their rule
// or method in the matching list. After `maxiLignes` lines since the last
// reset, one line says so and the trace stops until the next reset.
// Written lines go to the installed window (the command-line tool collects
// them) and, while it is open, to the trace file `TraceTAV.txt`.
#pragma once

#include <string>

#include "alo.h"

struct ReglagesTrace {
  // Each a list of names, the symbol "*" for all, or null for none.
  Alo* reglesAppariement = nullptr;
  Alo* reglesApplication = nullptr;
  Alo* methodesAppariement = nullptr;
  Alo* methodesApplication = nullptr;
  Alo* marques = nullptr; // the symbols kept, in the reverse of the order typed
  bool toutesMarques = false;
  bool aucuneMarque = true;
  int maxiLignes = 500;
  bool avecMessages = false; // the errors that end a run are traced too
  long long debut = 0;       // time stamp of the last reset (ms)
  int lignes = 0;            // lines written since the last reset
  std::string fichier;       // the trace file, empty while it is closed
};
extern ReglagesTrace reglagesTrace;

// Where the lines go besides the file: the trace window, or the command-line
// tool.
class InterfaceTrace {
public:
  virtual ~InterfaceTrace() = default;
  virtual void ecrireLigneTrace(const std::string& ligne) = 0;
};
// Installs the receiver (null for none); gives the previous one.
InterfaceTrace* installerTrace(InterfaceTrace* trace);

// Which of the four lists.
enum class ListeTrace { reglesAppariement, reglesApplication, methodesAppariement, methodesApplication };
// The answer typed for a list: "*" gives the symbol "*", another non-empty
// text is read as a list (wrapped in parentheses when it is not already),
// an empty one gives null. Raises the reading error for a text that does
// not read.
Alo* lireListeTrace(const std::string& reponse);
// Sets a list; setting the rules whose matching is traced makes sure the
// mark `tav` is among the marks.
void reglerListeTrace(ListeTrace quelle, Alo* l);
Alo* listeTrace(ListeTrace quelle);
// The marks typed: read (wrapped in parentheses) and flattened; the
// symbols of fewer than 9 characters are kept. Gives the text the edit then
// shows (each name followed by a space); a text that does not read leaves
// the settings unchanged and gives false.
bool reglerMarques(const std::string& texte, std::string& texteAffiche);
// The marks as the edit shows them.
std::string texteMarques();
// A new start time stamp and no line written.
void razTrace();

// Opens (again) the trace file "TraceTAV.txt" in the first of the folders
// that can be written; false when none can.
bool ouvrirFichierTrace(const std::string& dossier, const std::string& dossierSecours);
void fermerFichierTrace();

// Writes one line of the given mark, when the settings let it through.
void tracer(const std::string& marque, const std::string& ligne);
// The hooks of the engine.
void tracerAppariementRegle(Alo* methode, Alo* regle, Alo* environnements);
void tracerApplicationRegle(Alo* methode, Alo* regle, Alo* resultat);
void tracerEntreeMethode(Alo* methode, Alo* arguments);
void tracerSortieMethode(Alo* methode, Alo* resultat);
void tracerErreur(const std::string& message);

// Installs the kernel's trace writer and the closing of the file at the
// program's stop.
void preparerTrace();
