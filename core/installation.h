// The installation paths and language settings, set once at start-up by
// `installer` and read-only afterwards; the checks that stop a broken
// installation.
#pragma once

#include <string>

struct CheminsInstallation {
  std::string dossierAppli;         // the installation folder (see `trouverDossierAppli`)
  std::string dossierRessources;    // dossierAppli + "/Ressources"
  std::string dossierAlgebre;       // dossierAppli + "/algebre"
  std::string dossierClasses;       // "RepertoireClasses" resolved
  std::string dossierProfs;         // "RepertoireProfs" resolved
  std::string dossierExercices;     // "RepertoireExercices" resolved, else the user's home folder
  std::string lecteurAppli;         // the drive of dossierAppli ("d:"), empty without one
  std::string fichierEtablissement; // dossierClasses + "/Etablissement.tav"
  bool cheminsAbsent = false;       // "LesChemins.txt" is missing
};
extern CheminsInstallation cheminsInstallation;

struct ReglagesLangue {
  std::string codeLangue;                     // "CodeLangue", such as "fr"
  bool langueJaponaise = false;               // "langue_FR" contains "japonais"
  bool langueArabe = false;                   // "langue_FR" is "arabe"
  std::string policeTextes = "ms sans serif"; // "@nom_police"
  int taillePolice = 8;                       // "@taille_police"
  bool justificationDroite = false;           // "@JustificationTextes" is "droite"
  bool ecritureDroiteAGauche = false;         // "@SensEcriture" is "droiteagauche"
  std::string nomFonteAlg;                    // "@NomFonteAlg": the algebra font
  int jeuCaracteres = 1;                      // from codeLangue (`jeuCaracteresDe`)
};
extern ReglagesLangue reglagesLangue;

// The installation folder: `VELTRUM_HOME` when it is set; else the
// program's own folder when it holds "Ressources"; else "../share/veltrum"
// from the program's folder.
std::string trouverDossierAppli();

// Step 7 of the start-up: finds the installation (in `dossierAppli` when it
// is given, else through `trouverDossierAppli`), loads "Textes.txt" and
// "LesChemins.txt", fills `cheminsInstallation` and `reglagesLangue`.
// Every fault is reported in a dialog and asks the application to stop; the
// remaining steps still run (and may report more). False when any fault was
// found.
bool installer(const std::string& dossierAppli = {});

// Fills `reglagesLangue` from the loaded texts.
void reglerLangue();
// The character set of a language code (letter case ignored): 178 for
// Arabic, 161 for Greek, 162 for Turkish, 1 (the default) for any other.
int jeuCaracteresDe(const std::string& codeLangue);

// Orderly stop: closes the trace file (when a trace is open) and asks the
// application to end.
void arreterAppli();
// The hook that closes the trace file, installed by the rule engine.
extern void (*fermerTraceCrochet)();

// When the folder (or the file) does not exist, reports it and calls
// `arreterAppli`; true when it exists.
bool verifierDossier(const std::string& chemin);
bool verifierFichier(const std::string& chemin);
