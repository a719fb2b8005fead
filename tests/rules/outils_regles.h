// Helpers of the rules tests: the test projects of tests/data/rules, a
// console that records its lines, and one load with its dialogs recorded.
#pragma once

#include <string>
#include <vector>

#include "application.h"
#include "chargement.h"
#include "console.h"
#include "erreurs.h"
#include "objet.h"
#include "outils_test.h"

// The console lines of the start-up (main.cpp).
extern std::vector<std::string> lignesDuDemarrage;

// A path under tests/data/rules.
inline std::string donnees(const std::string& chemin) {
  return std::string(VELTRUM_DONNEES_TEST) + "/rules/" + chemin;
}

// Records every console line and the state of the two menu entries.
class ConsoleEnregistree : public InterfaceConsole {
public:
  std::vector<std::string> lignes;
  bool rechargementActif = false;
  std::string legendeRechargement;
  bool diagnosticCache = false;

  ConsoleEnregistree() { avant_ = installerConsole(this); }
  ~ConsoleEnregistree() override { installerConsole(avant_); }
  void ecrireLigne(const std::string& ligne) override { lignes.push_back(ligne); }
  void activerRechargementProjet(bool actif, const std::string& legende) override {
    rechargementActif = actif;
    legendeRechargement = legende;
  }
  void cacherDiagnostic() override { diagnosticCache = true; }

private:
  InterfaceConsole* avant_;
};

// Loads test projects with the dialogs and the console recorded; withdraws
// at the end the stop that a fatal error asks for.
struct ChargementTest {
  DialoguesEnregistres dialogues;
  ConsoleEnregistree console;
  BilanChargement bilan;

  ChargementTest() = default;
  explicit ChargementTest(const std::string& cas) { charger(cas); }
  ~ChargementTest() {
    etatApplication.arretDemande = false;
    etatErreurs.etatProgramme = nullptr;
  }
  // The project `cas`/projet.psi.
  const BilanChargement& charger(const std::string& cas) {
    bilan = ouvrirProjet(donnees(cas + "/projet.psi"));
    return bilan;
  }
  std::vector<std::string> textesDialogues() const {
    std::vector<std::string> t;
    for (const DemandeDialogue& d : dialogues.demandes) t.push_back(d.texte);
    return t;
  }
};

inline Alo* lesInstances(const std::string& nom) { return get_prop(S(nom), S("instances")); }
