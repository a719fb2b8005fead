// The program's one exception class and the ways errors are raised, shown
// and made fatal.
#pragma once

#include <exception>
#include <string>

class Alo;

// Raised by every engine failure; carries the message text only.
class erreur_gene : public std::exception {
public:
  explicit erreur_gene(std::string message) : message_(std::move(message)) {}
  const char* what() const noexcept override { return message_.c_str(); }
  const std::string& message() const { return message_; }

private:
  std::string message_;
};

struct EtatErreurs {
  bool montrerErreurs = false;     // show every error at the moment it is raised
  Alo* etatProgramme = nullptr;    // the symbol `Fin` once a fatal error has stopped the program
};
extern EtatErreurs etatErreurs;

// Shows "ERREUR, " + texte when `montrerErreurs` is on, then raises.
[[noreturn]] void erreur(const std::string& texte);
// Raises texte + " : " + the value's text; while a file is being read the
// error carries the marked line of the reader.
[[noreturn]] void erreurAvecValeur(const std::string& texte, Alo* x);
// Raises the reading error: with the file name, line and caret while a file
// is being read, as a plain error otherwise.
[[noreturn]] void erreurLecture(const std::string& texte);
// Shows the message, sets the program state to `Fin` and asks the
// application to end.
void erreurFatale(const std::string& texte);
// Inverts `montrerErreurs` and says so in the system's plain message box.
void basculerMontrerErreurs();

// Installed by the object reader.
struct CrochetsLecture {
  bool (*fichierEnCours)() = nullptr;                 // a file is being read
  void (*erreurLecture)(const std::string&) = nullptr; // raises the reading error
};
extern CrochetsLecture crochetsLecture;
