// The stop request of the application: the window system (or the command
// line tool) decides how it is delivered.
#pragma once

struct EtatApplication {
  bool arretDemande = false;
  void (*surArret)() = nullptr; // called once when the stop is first asked for
};
extern EtatApplication etatApplication;

// Asks the application to end; the request takes effect when the event loop
// next runs, so the caller goes on.
void demanderArretApplication();
