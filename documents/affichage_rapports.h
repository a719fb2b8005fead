// Showing the verification reports and previews of sheets, through one
// replaceable interface: the windows install the mixed text dialog; the
// default writes through the message dialogs (`dialogues.h`), so that the
// command-line tool and the tests see what would be shown.
#pragma once

#include <string>

#include "alo.h"

class InterfaceRapports {
public:
  virtual ~InterfaceRapports() = default;
  // The viewer of a mixed text list, with its button kind ("ok-imprimer"
  // for reports and previews).
  virtual void afficherMixte(Alo* texte, const std::string& boutons) = 0;
  // A plain message box.
  virtual void afficherMessage(const std::string& texte) = 0;
  // The preview of one target (an item, or the sheet's list): by default the
  // viewer of its text; a window may add what the item offers (the trial of
  // a pupil's answer).
  virtual void afficherApercu(Alo* /*cible*/, Alo* texte) { afficherMixte(texte, "ok-imprimer"); }
  // Whether the viewer is shown (a changed item's preview is then rebuilt),
  // and hiding it (the problem editor closes).
  virtual bool apercuVisible() const { return false; }
  virtual void cacherApercu() {}
};

// The display level of the previews asked from the main window: the problem
// editor's level list sets it; the highest level until then.
int niveauVisualisation();
void fixerNiveauVisualisation(int niveau);

// The interface in use; the default shows `TexteRapportEnClair` of a mixed
// text, and a message as it is, with `messageSeul`.
InterfaceRapports& interfaceRapports();
// Installs another interface (null restores the default); gives the previous
// one.
InterfaceRapports* installerRapports(InterfaceRapports* interface);

// A report or preview as plain text: `TexteMixteEnClair` of the list in
// which every step node stands for its transition comment followed by its
// expression, and a carriage return inside a string is a line break (a line
// feed is left out); the line breaks before the first line and after the
// last are left out.
std::string TexteRapportEnClair(Alo* rapport);
// The same with the line breaks at its ends, for a report written in pieces:
// the pieces' texts put end to end are the whole report's text.
std::string TexteRapportEnClairEntier(Alo* rapport);
