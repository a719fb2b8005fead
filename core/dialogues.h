// The program's message dialogs, shown through one replaceable interface:
// the windows install a modal dialog, the command-line tool writes to
// standard error, tests record what was asked.
#pragma once

#include <cstdint>
#include <string>

enum class ResultatDialogue { OK, Oui, Non, Annuler };

// Everything the general dialog shows.
struct DemandeDialogue {
  uint32_t couleur = 0;       // background colour, 0xRRGGBB
  std::string titre;          // heading, empty for none
  std::string texte;          // the message; "\r" separates lines
  std::string boutons;        // holds "ok", "oui", "non" and/or "esc"
  std::string boutonDefaut;   // "ok", "oui", "non" or "esc"
  std::string texteOui, texteNon; // captions replacing the standard ones when not empty
  bool avecSaisie = false;    // show the one-line edit
  std::string saisie;         // its initial text, then what the user typed
};

class InterfaceDialogues {
public:
  virtual ~InterfaceDialogues() = default;
  // Shows the dialog modally and gives the button chosen.
  virtual ResultatDialogue montrer(DemandeDialogue& demande) = 0;
  // The system's plain message box.
  virtual void messageSysteme(const std::string& texte) = 0;
};

// The interface in use; the default writes to standard error and answers
// with the default button.
InterfaceDialogues& dialogues();
// Installs another interface (null restores the default); gives the previous
// one.
InterfaceDialogues* installerDialogues(InterfaceDialogues* interface);
// True while a dialog is shown.
bool dialogueOuvert();

// The button-face colour of the standard dialogs.
constexpr uint32_t couleurBoutons = 0xF0F0F0;

ResultatDialogue montrerDialogue(uint32_t couleur, const std::string& titre, std::string& saisie,
                                 bool avecSaisie, const std::string& boutonDefaut,
                                 const std::string& texteNon, const std::string& texteOui,
                                 const std::string& boutons, const std::string& texte);
void messageSeul(const std::string& texte);
void messageAttention(const std::string& texte);
// A message beginning with "µ" is shown without heading and without it.
bool questionOuiNon(const std::string& texte, const std::string& boutonDefaut = "oui");
ResultatDialogue questionOuiNonAnnuler(const std::string& texte, const std::string& boutonDefaut = "oui");
bool demanderTexte(const std::string& titre, const std::string& texte, std::string& saisie);
