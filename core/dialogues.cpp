/*
 * Turns the program's messages and questions into one request and hands it to whichever interface
 * is installed. The short functions choose heading, buttons and default, then go through
 * `montrerDialogue`, which fills the request, marks a dialog as open during the call and brings
 * the typed text back. The current interface and the open mark are shared by the whole program.
 */
#include "dialogues.h"

#include <cstdio>

#include "encodage.h"
#include "reglage_temporaire.h"
#include "textes.h"

namespace {

// Writes every message to standard error and takes the default button.
class DialoguesConsole : public InterfaceDialogues {
public:
  // Leaves `d.saisie` alone, so a text request with the default "ok" succeeds with the proposed
  // text. A default other than "oui", "non" or "esc" counts as OK.
  ResultatDialogue montrer(DemandeDialogue& d) override {
    std::string s = d.titre.empty() ? d.texte : d.titre + "\r" + d.texte;
    ecrire(s);
    if (d.boutonDefaut == "oui") return ResultatDialogue::Oui;
    if (d.boutonDefaut == "non") return ResultatDialogue::Non;
    if (d.boutonDefaut == "esc") return ResultatDialogue::Annuler;
    return ResultatDialogue::OK;
  }
  void messageSysteme(const std::string& texte) override { ecrire(texte); }

private:
  // Takes its text by value, because the separators are replaced in place before the conversion to
  // UTF-8.
  static void ecrire(std::string s) {
    for (char& c : s)
      if (c == '\r') c = '\n';
    std::string u = windows1252VersUtf8(s) + "\n";
    std::fwrite(u.data(), 1, u.size(), stderr);
  }
};

DialoguesConsole dialoguesConsole;
// Never null, since `installerDialogues` replaces null by the console; `dialogues` can therefore
// dereference it unchecked.
InterfaceDialogues* interfaceCourante = &dialoguesConsole;
bool ouvert = false;

const unsigned char micro = 181; // "µ": no heading

} // namespace

InterfaceDialogues& dialogues() { return *interfaceCourante; }

// Nothing here deletes an interface: the caller keeps ownership and must keep it alive while
// installed. Passing the returned pointer back later reinstates the previous one.
InterfaceDialogues* installerDialogues(InterfaceDialogues* interface) {
  InterfaceDialogues* avant = interfaceCourante;
  interfaceCourante = interface == nullptr ? &dialoguesConsole : interface;
  return avant;
}

bool dialogueOuvert() { return ouvert; }

// `texteNon` comes before `texteOui` here; both are strings, so swapped arguments would still
// compile.
ResultatDialogue montrerDialogue(uint32_t couleur, const std::string& titre, std::string& saisie,
                                 bool avecSaisie, const std::string& boutonDefaut,
                                 const std::string& texteNon, const std::string& texteOui,
                                 const std::string& boutons, const std::string& texte) {
  DemandeDialogue d;
  d.couleur = couleur;
  d.titre = titre;
  d.texte = texte;
  d.boutons = boutons;
  d.boutonDefaut = boutonDefaut;
  d.texteOui = texteOui;
  d.texteNon = texteNon;
  d.avecSaisie = avecSaisie;
  d.saisie = saisie;
  ResultatDialogue r;
  {
    ReglageTemporaire dialogueOuvert(ouvert, true);
    r = dialogues().montrer(d);
  }
  // Copied back whatever button was chosen, so callers must check the result before using
  // `saisie`.
  if (avecSaisie) saisie = d.saisie;
  return r;
}

void messageSeul(const std::string& texte) {
  std::string saisie;
  montrerDialogue(couleurBoutons, "", saisie, false, "ok", "", "", "ok", texte);
}

void messageAttention(const std::string& texte) {
  std::string saisie;
  montrerDialogue(couleurBoutons, texteDe("attention"), saisie, false, "ok", "", "", "ok", texte);
}

namespace {
ResultatDialogue question(const std::string& texte, const std::string& boutonDefaut,
                          const std::string& boutons) {
  std::string saisie;
  std::string titre = texteDe("question");
  std::string message = texte;
  // Text is one byte per character here. The cast matters where char is signed: byte 181 would
  // read as -75 and never equal `micro`.
  if (!message.empty() && static_cast<unsigned char>(message[0]) == micro) {
    titre.clear();
    message.erase(0, 1);
  }
  return montrerDialogue(couleurBoutons, titre, saisie, false, boutonDefaut, "", "", boutons, message);
}
} // namespace

bool questionOuiNon(const std::string& texte, const std::string& boutonDefaut) {
  // Any answer other than Oui counts as no.
  return question(texte, boutonDefaut, "oui-non") == ResultatDialogue::Oui;
}

ResultatDialogue questionOuiNonAnnuler(const std::string& texte, const std::string& boutonDefaut) {
  return question(texte, boutonDefaut, "oui-non-esc");
}

bool demanderTexte(const std::string& titre, const std::string& texte, std::string& saisie) {
  return montrerDialogue(couleurBoutons, titre, saisie, true, "ok", "", "", "ok-esc", texte) ==
         ResultatDialogue::OK;
}
