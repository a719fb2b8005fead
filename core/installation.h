// The installation paths and language settings, set once at start-up and
// read-only afterwards.
#pragma once

#include <string>

struct CheminsInstallation {
  std::string dossierAppli;
  std::string dossierRessources;
  std::string dossierAlgebre;
  std::string dossierClasses;
  std::string dossierProfs;
  std::string dossierExercices;
  std::string lecteurAppli;
  std::string fichierEtablissement;
  bool cheminsAbsent = false;
};
extern CheminsInstallation cheminsInstallation;

struct ReglagesLangue {
  std::string codeLangue;
  bool langueJaponaise = false;
  bool langueArabe = false;
  std::string policeTextes = "ms sans serif";
  int taillePolice = 8;
  bool justificationDroite = false;
  bool ecritureDroiteAGauche = false;
  std::string nomFonteAlg;
  int jeuCaracteres = 1;
};
extern ReglagesLangue reglagesLangue;
