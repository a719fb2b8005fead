// Helpers of the verification and preview tests: reports as plain text,
// the lines they should hold built from the text keys, and a recording of
// what would be shown.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "affichage_rapports.h"
#include "outils_documents.h"
#include "symboles_feuilles.h"
#include "texte_mixte.h"
#include "textes.h"

// A report as plain text, "\n" between its lines.
inline std::string enClair(Alo* rapport) {
  std::string t = TexteRapportEnClair(rapport);
  for (char& c : t)
    if (c == sautDeLigne) c = '\n';
  return t;
}

// The plain text of the message of `cle` with its parameters.
inline std::string message(const char* cle, std::initializer_list<Alo*> parametres = {}) {
  return TexteMixteEnClair(texteEnListe(cle, L(parametres)));
}

// A comment line of a report as plain text: the label, then the comment.
inline std::string ligne(const char* etiquette, const std::string& commentaire) {
  return texteDe(etiquette) + "> " + commentaire;
}
inline std::string erreur(const char* cle, std::initializer_list<Alo*> parametres = {}) {
  return ligne("erreur", message(cle, parametres));
}
inline std::string conseil(const char* cle, std::initializer_list<Alo*> parametres = {}) {
  return ligne("conseil", message(cle, parametres));
}

// Records what verification and preview would show.
class RapportsEnregistres : public InterfaceRapports {
public:
  struct Mixte {
    Alo* texte;
    std::string boutons;
  };
  std::vector<Mixte> mixtes;
  std::vector<std::string> messages;

  RapportsEnregistres() { avant_ = installerRapports(this); }
  ~RapportsEnregistres() override { installerRapports(avant_); }
  void afficherMixte(Alo* texte, const std::string& boutons) override { mixtes.push_back({texte, boutons}); }
  void afficherMessage(const std::string& texte) override { messages.push_back(texte); }

private:
  InterfaceRapports* avant_;
};

// The process-wide state of the documents (the step counter) comes back
// after the test.
class AvecEtatDocuments : public testing::Test {
protected:
  EtatDocuments avant_ = etatDocuments;
  ~AvecEtatDocuments() override { etatDocuments = avant_; }
};
